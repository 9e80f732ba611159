#pragma once
// Reading helpers shared by the record tests.

#include <string>

#include <gtest/gtest.h>

#include "brevisto_api/codec.h"

namespace brevisto_api::test {

// Reads `text` as a T, failing the test (with the reader's error) when it
// does not read.
template <class T>
T read_ok(const std::string& text) {
  T v{};
  ReadError err;
  EXPECT_TRUE(from_json(text, v, err)) << text << ": " << err.text();
  return v;
}

}  // namespace brevisto_api::test

#pragma once
// Loading of the reference vector files for the zkp tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "elements/encoding.h"
#include "testing/paths/test_paths.h"
#include "zkp/error.h"

namespace zkp::testing {

inline nlohmann::json load_vectors(const std::string& name) {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/vectors/" + name);
  EXPECT_TRUE(in) << "missing vector file " << name;
  if (!in) return nlohmann::json::array();
  return nlohmann::json::parse(in);
}

inline elements::Bytes hex(const nlohmann::json& j) {
  auto b = elements::hex_decode(j.get<std::string>());
  EXPECT_TRUE(b) << j;
  return b.value_or(elements::Bytes{});
}

inline Bytes32 b32(const nlohmann::json& j) {
  Bytes32 out{};
  auto b = hex(j);
  EXPECT_EQ(b.size(), 32u) << j;
  if (b.size() == 32) std::copy(b.begin(), b.end(), out.begin());
  return out;
}

inline std::uint64_t u64(const nlohmann::json& j) { return std::stoull(j.get<std::string>()); }

template <std::size_t N>
std::string hexs(const std::array<std::uint8_t, N>& a) {
  return elements::hex_encode(a);
}
inline std::string hexs(const elements::Bytes& a) { return elements::hex_encode(a); }

}  // namespace zkp::testing

#pragma once
// Made-up asset ids for the selection and PSET tests: every byte the same.

#include <cstdint>

#include "elements/hash.h"

namespace brevisto_common::test {

inline elements::Hash256 id(std::uint8_t b) {
  elements::Hash256 h{};
  h.fill(b);
  return h;
}
inline const elements::Hash256 kLbtc = id(0x50);
inline const elements::Hash256 kUsdt = id(0x20);
inline const elements::Hash256 kEurx = id(0x30);

}  // namespace brevisto_common::test

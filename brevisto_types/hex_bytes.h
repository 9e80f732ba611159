#pragma once
// A byte string whose text form is its lower-case hex encoding.

#include <string>

#include "elements/encoding.h"

namespace brevisto_types {

struct HexBytes {
  elements::Bytes bytes;

  std::string to_hex() const { return elements::hex_encode(bytes); }
  friend bool operator==(const HexBytes&, const HexBytes&) = default;
};

}  // namespace brevisto_types

#pragma once
// The receive buffer of one Jade request: bytes arrive in arbitrary pieces and
// whole CBOR values are cut off the front once all their bytes are there.

#include <optional>

#include "brevisto_jade/cbor.h"

namespace brevisto_jade {

class JadeReader {
 public:
  void append(ByteView bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  bool empty() const { return data_.empty(); }
  std::size_t size() const { return data_.size(); }

  // The first whole value, taken out of the buffer with its bytes; the
  // decoder's error when it is not complete (or never can be), the bytes kept.
  std::expected<std::pair<CborValue, Bytes>, CborDecodeError> take_value();

 private:
  Bytes data_;
};

}  // namespace brevisto_jade

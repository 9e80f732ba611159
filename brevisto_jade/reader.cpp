#include "brevisto_jade/reader.h"

namespace brevisto_jade {

std::expected<std::pair<CborValue, Bytes>, CborDecodeError> JadeReader::take_value() {
  std::size_t used = 0;
  auto value = cbor_decode(data_, &used);
  if (!value) return std::unexpected(value.error());
  Bytes taken(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(used));
  data_.erase(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(used));
  return std::pair{std::move(*value), std::move(taken)};
}

}  // namespace brevisto_jade

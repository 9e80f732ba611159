#include "brevisto_common/signed_message.h"

#include "elements/serialize.h"

namespace brevisto_common {

elements::Hash256 signed_message_hash(std::string_view message) {
  constexpr std::string_view kPrefix = "\x18" "Bitcoin Signed Message:\n";
  elements::Bytes data(kPrefix.begin(), kPrefix.end());
  elements::write_compact_size(data, message.size());
  data.insert(data.end(), message.begin(), message.end());
  return elements::sha256d(data);
}

}  // namespace brevisto_common

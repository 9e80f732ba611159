#pragma once
// The digest of a text signed by the Bitcoin signed-message convention:
// SHA-256d of "\x18Bitcoin Signed Message:\n", the text's length as a
// compact size, and the text.

#include <string_view>

#include "elements/hash.h"

namespace brevisto_common {

elements::Hash256 signed_message_hash(std::string_view message);

}  // namespace brevisto_common

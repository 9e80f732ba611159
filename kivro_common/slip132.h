#pragma once
// SLIP-0132 extended public keys: the version prefix gives the network and
// the single-key script type.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "elements/bip32.h"
#include "elements/encoding.h"
#include "kivro_common/error.h"
#include "kivro_common/texts.h"

namespace kivro_common {

struct Slip132Decoded {
  bool mainnet = true;
  ScriptType script_type = ScriptType::P2pkh;
  elements::ExtendedKey xpub;
};
std::expected<Slip132Decoded, CommonError> decode_slip132_xpub(std::string_view text);

}  // namespace kivro_common

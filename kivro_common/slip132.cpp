#include "kivro_common/slip132.h"

#include <string>

namespace kivro_common {
namespace {

using K = CommonError::Kind;

ScriptType script_type_of(elements::Slip132Script s) {
  switch (s) {
    case elements::Slip132Script::P2pkh: return ScriptType::P2pkh;
    case elements::Slip132Script::P2shP2wpkh: return ScriptType::P2shP2wpkh;
    case elements::Slip132Script::P2wpkh: return ScriptType::P2wpkh;
  }
  return ScriptType::P2pkh;
}

}  // namespace

std::expected<Slip132Decoded, CommonError> decode_slip132_xpub(std::string_view text) {
  auto decoded = elements::decode_slip132_pubkey(text);
  if (!decoded) {
    switch (decoded.error()) {
      case elements::Slip132Error::Base58:
        return std::unexpected(CommonError::wrap(K::BtcBase58DecodingError, "invalid base58 character or checksum"));
      case elements::Slip132Error::InvalidVersion:
        return std::unexpected(CommonError::plain(K::InvalidSlip132Version));
      case elements::Slip132Error::Bip32:
        return std::unexpected(CommonError::wrap(K::BtcBip32Error, std::string(elements::text(decoded.error()))));
    }
  }
  return Slip132Decoded{decoded->form.mainnet, script_type_of(decoded->form.script), decoded->key};
}

}  // namespace kivro_common

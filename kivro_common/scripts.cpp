#include "kivro_common/scripts.h"

#include "elements/script.h"
#include "elements/slip77.h"

namespace kivro_common {

std::expected<PathTail, CommonError> path_tail_pointer(std::span<const std::uint32_t> path) {
  if (path.size() < 2) return std::unexpected(CommonError::generic("Unexpected derivation path"));
  const std::uint32_t branch = path[path.size() - 2];
  const std::uint32_t pointer = path[path.size() - 1];
  if (branch >= elements::kHardened || pointer >= elements::kHardened) {
    return std::unexpected(CommonError::generic("Unexpected derivation path"));
  }
  return PathTail{branch == 1, pointer};
}

elements::Bytes p2shwpkh_script_sig(const elements::PublicKey& pubkey) { return elements::p2sh_p2wpkh_script_sig(pubkey); }

MasterBlindingKey master_blinding_key_from_seed(elements::ByteView seed) {
  return elements::slip77_master_blinding_key(seed);
}

elements::SecretKey blinding_private_key(const MasterBlindingKey& master, elements::ByteView script_pubkey) {
  return elements::slip77_blinding_private_key(master, script_pubkey);
}

std::optional<elements::PublicKey> public_key_of(const elements::SecretKey& secret) {
  return elements::public_key_of(secret);
}

bool has_blinders(const std::array<std::uint8_t, 32>& asset_blinder, const std::array<std::uint8_t, 32>& value_blinder) {
  const std::array<std::uint8_t, 32> zero{};
  return asset_blinder != zero && value_blinder != zero;
}

}  // namespace kivro_common

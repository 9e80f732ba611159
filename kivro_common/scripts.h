#pragma once
// Script, path and SLIP-77 blinding helpers of watch-only accounts.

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

using MasterBlindingKey = std::array<std::uint8_t, 32>;

// The last two steps of a derivation path, both unhardened: is-internal when
// the first is 1, and the pointer; Generic("Unexpected derivation path") else.
struct PathTail {
  bool is_internal = false;
  std::uint32_t pointer = 0;
};
std::expected<PathTail, CommonError> path_tail_pointer(std::span<const std::uint32_t> path);

// One push of 0x00 0x14 HASH160(pubkey).
elements::Bytes p2shwpkh_script_sig(const elements::PublicKey& pubkey);

// SLIP-77 blinding keys: the master key of a seed, the blinding private key
// of one output script under it, the public key of a secret key (nullopt
// for a value that is no valid secret), and whether an unblinded output's
// asset and value blinding factors are both non-zero.
MasterBlindingKey master_blinding_key_from_seed(elements::ByteView seed);
elements::SecretKey blinding_private_key(const MasterBlindingKey& master, elements::ByteView script_pubkey);
std::optional<elements::PublicKey> public_key_of(const elements::SecretKey& secret);
bool has_blinders(const std::array<std::uint8_t, 32>& asset_blinder, const std::array<std::uint8_t, 32>& value_blinder);

}  // namespace kivro_common

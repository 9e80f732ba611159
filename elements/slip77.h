#pragma once
// SLIP-77 blinding keys for confidential outputs.

#include <array>
#include <cstdint>

#include "elements/encoding.h"
#include "elements/keys.h"

namespace elements {

using MasterBlindingKey = std::array<std::uint8_t, 32>;

// The SLIP-77 master blinding key of a BIP39 seed: the right half of the
// SLIP-21 node "SLIP-0077" under the root HMAC-SHA512("Symmetric key seed",
// seed). Intermediate nodes are wiped.
MasterBlindingKey slip77_master_blinding_key(ByteView seed);

// The blinding private key of one output script:
// HMAC-SHA256(master, script_pubkey). (A value outside [1, n-1] has
// probability below 2^-127; `public_key_of` then returns nullopt.)
SecretKey slip77_blinding_private_key(const MasterBlindingKey& master, ByteView script_pubkey);

// The blinding public key of one output script; nullopt in the negligible
// case above.
std::optional<PublicKey> slip77_blinding_public_key(const MasterBlindingKey& master,
                                                    ByteView script_pubkey);

}  // namespace elements

namespace elements {

// Deterministic output blinders of the libwally/Jade convention (not a
// consensus rule): hp = HMAC-SHA256(master, hash_prevouts), then
// abf = HMAC-SHA256(hp, "ABF" || be32(index)) and vbf the same with "VBF".
struct DeterministicBlinders {
  SecretKey abf;
  SecretKey vbf;
};
DeterministicBlinders deterministic_blinders(const MasterBlindingKey& master,
                                             ByteView hash_prevouts, std::uint32_t output_index);

}  // namespace elements

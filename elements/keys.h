#pragma once
// secp256k1 keys: validity checks and public keys of secrets.

#include <array>
#include <cstdint>
#include <optional>

#include "elements/encoding.h"

namespace elements {

using SecretKey = std::array<std::uint8_t, 32>;
using PublicKey = std::array<std::uint8_t, 33>;  // compressed
using XOnlyPublicKey = std::array<std::uint8_t, 32>;

// True for 32 bytes forming a scalar in [1, n-1].
bool is_valid_secret_key(ByteView secret);
// True for a 33-byte compressed point on the curve.
bool is_valid_public_key(ByteView pubkey);
// The compressed public key of `secret`; nullopt when the secret is invalid.
std::optional<PublicKey> public_key_of(ByteView secret);
// A compressed public key from a 33- or 65-byte encoding; nullopt if invalid.
std::optional<PublicKey> compress_public_key(ByteView pubkey);

}  // namespace elements

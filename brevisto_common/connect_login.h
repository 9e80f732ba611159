#pragma once
// The wallet's proof of identity to the connect service: a BIP-340 Schnorr
// signature over SHA-256 of "brevisto login, nonce: <nonce>".

#include <array>
#include <cstdint>
#include <string_view>

#include "brevisto_common/wallet_key.h"

namespace brevisto_common {

std::array<std::uint8_t, 32> connect_login_message_hash(std::string_view nonce);
// The key pair's x-only public key.
std::array<std::uint8_t, 32> connect_login_public_key(const WalletKeyPair& key);
// Signs the message hash with fresh auxiliary randomness.
std::array<std::uint8_t, 64> connect_login_sign(std::string_view nonce, const WalletKeyPair& key);

}  // namespace brevisto_common

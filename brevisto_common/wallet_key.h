#pragma once
// The wallet's own long-lived key pair, derived from secret wallet material
// (the master blinding key) so that one wallet gets one key on every device
// and a different key on each network.

#include <span>
#include <cstdint>

#include "brevisto_types/env.h"
#include "elements/keys.h"

namespace brevisto_common {

struct WalletKeyPair {
  elements::SecretKey secret_key{};
  elements::PublicKey public_key{};
};

// SHA-256 started from the midstate of a tagged hash (two copies of the
// tag's hash absorbed), then a per-network constant, then `input`. The
// constants must never change: a change gives every wallet a new key.
WalletKeyPair derive_wallet_key(std::span<const std::uint8_t> input, brevisto_types::Network network);

}  // namespace brevisto_common

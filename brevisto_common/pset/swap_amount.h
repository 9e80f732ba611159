#pragma once
// What a swap transaction assembled by the server really takes from the
// wallet and pays back to it: the inputs are matched against the UTXOs the
// wallet offered, and the wallet's receive and change outputs are opened
// with the ephemeral keys the server blinded them with. The caller compares
// the result with the quoted amounts before signing anything.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>

#include "brevisto_api/values.h"
#include "brevisto_types/asset_id.h"
#include "brevisto_types/debug_print.h"
#include "elements/address.h"
#include "elements/keys.h"
#include "elements/transaction.h"

namespace brevisto_common::pset {

struct SwapAmounts {
  brevisto_types::AssetId send_asset;
  std::uint64_t send_amount = 0;
  brevisto_types::AssetId recv_asset;
  std::uint64_t recv_amount = 0;
  friend bool operator==(const SwapAmounts&, const SwapAmounts&) = default;
  // SwapAmounts { send_asset: <hex>, send_amount: n, recv_asset: <hex>, recv_amount: n }
  std::string debug_string() const;
};

// The wallet's part of `tx`: inputs that spend one of `wallet_utxos` and
// outputs paying `receive_address` or `change_address`. The error is one of
// the fixed check texts ("no UTXO asset found", "unexpected output nonce", ...).
// Inputs that spend no offered UTXO are not counted here: the signer must
// refuse them separately.
std::expected<SwapAmounts, std::string> verify_swap_amounts(
    const elements::Transaction& tx, std::span<const brevisto_api::Utxo> wallet_utxos,
    const elements::Address& receive_address, const elements::Address& change_address,
    const elements::SecretKey& receive_ephemeral_sk, const std::optional<elements::SecretKey>& change_ephemeral_sk);

}  // namespace brevisto_common::pset

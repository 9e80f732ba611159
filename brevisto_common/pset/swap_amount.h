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
#include <vector>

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

// A script of the wallet that a maker swap may pay, with the blinding key
// that opens outputs paying it. `receive`: a receive address of the filled
// orders (else their change address).
struct OwnScript {
  elements::Bytes script_pubkey;
  elements::SecretKey blinding_key{};
  bool receive = false;
};

// What the filled orders allow: at most `max_send` of `send_asset` leaves
// the wallet, and at least `min_recv` of `recv_asset` reaches its receive
// addresses.
struct MakerTerms {
  brevisto_types::AssetId send_asset;
  std::uint64_t max_send = 0;
  brevisto_types::AssetId recv_asset;
  std::uint64_t min_recv = 0;
};

// The maker's side of a swap assembled by the server, checked against the
// terms: inputs that spend one of `wallet_utxos` (all of the send asset)
// and outputs paying one of `own`, each opened with its address's blinding
// key. The result is what the wallet really sends (inputs less what comes
// back in the send asset) and receives at its receive addresses. An output
// paying the wallet that does not open, or opens to other commitments, is
// an error, as is a send above or a receipt below the terms.
std::expected<SwapAmounts, std::string> verify_maker_amounts(const elements::Transaction& tx,
                                                             std::span<const brevisto_api::Utxo> wallet_utxos,
                                                             std::span<const OwnScript> own,
                                                             const MakerTerms& terms);

}  // namespace brevisto_common::pset

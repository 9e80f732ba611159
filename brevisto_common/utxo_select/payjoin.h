#pragma once
// The payjoin form of the UTXO selection: one L-BTC UTXO of the payjoin
// server pays the network fee, and the client pays the server a fee in
// another asset (the fee asset) at the server's price. The client's UTXOs
// keep the caller's order here.

#include <cstdint>
#include <optional>
#include <vector>

#include "brevisto_common/utxo_select.h"

namespace brevisto_common::utxo_select::payjoin {

struct Args {
  Hash256 policy_asset{};
  Hash256 fee_asset{};
  std::vector<Utxo> utxos;
  std::vector<Recipient> recipients;
  std::vector<Utxo> server_utxos;
  double price = 0;            // fee-asset units per L-BTC unit
  std::uint64_t fixed_fee = 0;  // fee-asset units
  std::optional<std::size_t> deduct_fee;  // recipient (in the fee asset) that pays the server fee
  ChangeWallets force_change_wallets;
  bool use_all_utxos = false;
  std::uint64_t extra_weight = 0;  // as in utxo_select::Args

  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

struct Res {
  std::vector<Utxo> inputs;
  std::vector<Recipient> updated_recipients;
  std::vector<Change> change;
  std::vector<Utxo> server_inputs;     // always one
  std::optional<Change> server_change;  // always set: the server input less the network fee
  std::uint64_t network_fee = 0;       // L-BTC units, paid by the server input
  std::uint64_t server_fee = 0;        // fee-asset units, paid to the server

  friend bool operator==(const Res&, const Res&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

using Result = std::expected<Res, UtxoSelectError>;

Result select_utxos_payjoin(const Args& args);

// The fee asset's units for `network_fee` L-BTC units at `price`, truncated
// toward zero (NaN and negative give 0, beyond 64 bits 2^64 - 1).
std::uint64_t convert_fee(std::uint64_t network_fee, double price);

}  // namespace brevisto_common::utxo_select::payjoin

#pragma once
// Choosing the wallet UTXOs that fund a set of payments, the change outputs
// they need and the network fee the transaction pays in the policy asset
// (L-BTC). Pure functions of their arguments apart from two debug log lines;
// the weights and the fee rule are network_fee.h, the subset search
// coin_select.h. The payjoin form, where the payjoin server's L-BTC pays the
// network fee, is utxo_select/payjoin.h.

#include <compare>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "brevisto_types/debug_print.h"
#include "brevisto_common/errors.h"
#include "elements/address.h"
#include "elements/hash.h"

namespace brevisto_common::utxo_select {

using elements::Hash256;

// The kind of wallet script, which sets an input's and a change output's
// weight. Ordered by value.
enum class WalletType : std::uint8_t { Native = 0, Nested = 1, AMP = 2 };
std::string_view wallet_type_name(WalletType wallet);  // "Native", "Nested", "AMP"
void debug_fmt(brevisto_types::DebugFormatter& f, WalletType wallet);

struct Utxo {
  WalletType wallet = WalletType::Native;
  Hash256 asset_id{};  // internal byte order, as all ids here
  std::uint64_t value = 0;
  Hash256 txid{};
  std::uint32_t vout = 0;

  // Field by field, wallet first.
  friend auto operator<=>(const Utxo&, const Utxo&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

// A recipient's address, or the wallet type of an address made later (only
// its weight matters to the selection).
struct RecipientAddress {
  std::variant<elements::Address, WalletType> value;

  static RecipientAddress known(elements::Address address) { return {std::move(address)}; }
  static RecipientAddress unknown(WalletType wallet) { return {wallet}; }
  const elements::Address* address() const { return std::get_if<elements::Address>(&value); }

  friend bool operator==(const RecipientAddress&, const RecipientAddress&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;  // Known(<address>) or Unknown(<wallet>)
};

struct Recipient {
  RecipientAddress address;
  Hash256 asset_id{};
  std::uint64_t amount = 0;

  friend bool operator==(const Recipient&, const Recipient&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

struct Change {
  Hash256 asset_id{};
  std::uint64_t value = 0;
  WalletType wallet = WalletType::Native;  // the wallet that receives it

  friend bool operator==(const Change&, const Change&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;  // prints wallet, asset_id, value
};

using ChangeWallets = std::map<Hash256, WalletType>;

struct Args {
  Hash256 policy_asset{};
  std::vector<Utxo> utxos;
  std::vector<Recipient> recipients;
  std::optional<std::size_t> deduct_fee;  // recipient that pays the network fee
  ChangeWallets force_change_wallets;     // change of these assets goes to the given wallet
  bool use_all_utxos = false;             // spend every UTXO given
  // Weight the per-item weights leave out, added to the transaction's: the
  // proofs of its confidential outputs, for a fee a node that does not
  // discount them relays. Not part of the debug form.
  std::uint64_t extra_weight = 0;

  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

struct Res {
  std::vector<Utxo> inputs;
  std::vector<Recipient> updated_recipients;  // the fee deducted where asked
  std::vector<Change> change;
  std::uint64_t network_fee = 0;  // L-BTC minimal units

  friend bool operator==(const Res&, const Res&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

using Result = std::expected<Res, UtxoSelectError>;

// Funds every asset of the recipients (and, with use_all_utxos, spends every
// UTXO), the policy asset last, where the network fee is chosen with it.
Result select_utxos(const Args& args);

// The steps both selections share.
namespace detail {

// Debug form of an asset id or txid: its 64 hex characters in display order.
struct HexId {
  const Hash256& id;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};
// Debug form of a map from asset id to wallet type: {<id>: Native, ...}.
struct ChangeWalletsText {
  const ChangeWallets& wallets;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

// Checks, in this order: no UTXO of value 0, no recipient amount of 0, a
// deduct_fee index that names a recipient in `deduct_asset`.
std::expected<void, UtxoSelectError> validate(std::span<const Utxo> utxos,
                                              std::span<const Recipient> recipients,
                                              std::optional<std::size_t> deduct_fee,
                                              const Hash256& deduct_asset);

// Sum of the recipients' amounts per asset.
std::expected<std::map<Hash256, std::uint64_t>, UtxoSelectError> targets_by_asset(
    std::span<const Recipient> recipients);

// Per asset with UTXOs the smallest wallet type among them, then `forced`
// replaces or adds entries.
ChangeWallets change_wallets_by_asset(std::span<const Utxo> utxos, const ChangeWallets& forced);

struct AssetsSelection {
  std::vector<Utxo> inputs;
  std::vector<Change> change;
};
// Funds each asset but `skip`, in ascending order of the asset id bytes:
// the assets of the recipients, and with use_all_utxos those of all UTXOs.
// Candidates are taken in the order of `utxos`.
std::expected<AssetsSelection, UtxoSelectError> select_for_assets(
    const Hash256& skip, std::span<const Utxo> utxos,
    const std::map<Hash256, std::uint64_t>& targets, const ChangeWallets& change_wallets,
    bool use_all_utxos);

// The candidates whose values make up `chosen` (a multiset of `values`,
// values[i] belonging to candidates[i]); equal values are taken in
// candidate order.
std::vector<Utxo> map_values_to_utxos(std::span<const std::uint64_t> chosen,
                                      std::span<const std::uint64_t> values,
                                      std::span<const Utxo> candidates);

// Subtracts `fee` from the deduct_fee recipient, which must keep more than 0.
std::expected<void, UtxoSelectError> deduct_fee_from_recipient(std::vector<Recipient>& recipients,
                                                               std::optional<std::size_t> deduct_fee,
                                                               std::uint64_t fee);

// Checked sum of UTXO values ("amount overflow").
std::expected<std::uint64_t, UtxoSelectError> total_value(std::span<const Utxo> utxos);

}  // namespace detail

}  // namespace brevisto_common::utxo_select

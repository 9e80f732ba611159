#pragma once
// One type for a Bitcoin or a Liquid transaction, with the wallet questions
// the wallet kit asks of it: outputs, spent outpoints, whether it spends or
// pays the wallet's scripts, the wallet's balance change and the fee.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "elements/bitcoin_tx.h"
#include "elements/transaction.h"
#include "kivro_common/be/types.h"
#include "kivro_common/error.h"
#include "kivro_common/network.h"

namespace kivro_common::be {

// The chain of a network id.
inline Chain chain_of(const NetworkId& id) {
  return id.chain == NetworkId::Chain::Bitcoin ? Chain::Bitcoin : Chain::Liquid;
}

struct OutPointLess {
  bool operator()(const elements::OutPoint& a, const elements::OutPoint& b) const {
    return a.txid != b.txid ? a.txid < b.txid : a.index < b.index;
  }
};

// What the wallet knows of one of its Liquid outputs.
struct Unblinded {
  elements::Hash256 asset{};
  elements::Hash256 asset_blinder{};
  elements::Hash256 value_blinder{};
  std::uint64_t value = 0;
};

class BETransaction;
using KnownTransactions = std::map<BETxid, BETransaction>;
using UnblindedOutputs = std::map<elements::OutPoint, Unblinded, OutPointLess>;
using WalletScripts = std::set<elements::Bytes>;
// Liquid: by asset id; Bitcoin: one entry under the all-zero key.
using Balances = std::map<elements::Hash256, std::int64_t>;

class BETransaction {
 public:
  BETransaction() = default;  // an empty Bitcoin transaction
  explicit BETransaction(elements::BitcoinTransaction tx) : tx_(std::move(tx)) {}
  explicit BETransaction(elements::Transaction tx) : tx_(std::move(tx)) {}

  // BtcEncodingError or ElementsEncodingError.
  static std::expected<BETransaction, CommonError> deserialize(elements::ByteView bytes, Chain chain);
  static std::expected<BETransaction, CommonError> deserialize(elements::ByteView bytes, const NetworkId& network) {
    return deserialize(bytes, chain_of(network));
  }
  Chain chain() const { return tx_.index() == 0 ? Chain::Bitcoin : Chain::Liquid; }
  elements::Bytes serialize() const;
  BETxid txid() const;

  std::size_t output_count() const;
  // An index out of range stops the process (a caller error).
  BEScript output_script(std::size_t index) const;
  std::optional<std::uint64_t> output_value(std::size_t index, const UnblindedOutputs& unblinded) const;
  std::optional<elements::Hash256> output_asset(std::size_t index, const UnblindedOutputs& unblinded) const;
  std::optional<elements::Hash256> output_asset_blinder(std::size_t index, const UnblindedOutputs& unblinded) const;
  std::optional<elements::Hash256> output_value_blinder(std::size_t index, const UnblindedOutputs& unblinded) const;
  bool output_is_confidential(std::size_t index) const;
  // The address the output pays to (on Liquid the unconfidential one), or
  // nullopt when its script has none. A network of the other chain stops
  // the process.
  std::optional<std::string> output_address(std::size_t index, const NetworkId& network) const;

  std::vector<BEOutPoint> previous_outputs() const;
  std::optional<BETxid> first_spent_txid() const;
  bool spends_wallet_script(const KnownTransactions& known, const WalletScripts& scripts) const;
  bool pays_wallet_script(const WalletScripts& scripts) const;
  bool is_redeposit(const KnownTransactions& known, const WalletScripts& scripts) const;
  Balances my_balances(const KnownTransactions& known, const UnblindedOutputs& unblinded,
                       const WalletScripts& scripts) const;
  // Generic("unexpected tx balance"), Generic("Missing policy asset").
  std::expected<std::uint64_t, CommonError> fee(const KnownTransactions& known, const UnblindedOutputs& unblinded,
                                                const std::optional<elements::Hash256>& policy_asset) const;
  // The kind 1 to 5 of `transaction_type` for this transaction's balance map.
  static std::uint8_t transaction_type(const Balances& balances, bool flag_a, bool flag_b) {
    return transaction_type_of(balance_signs(balances), flag_a, flag_b);
  }
  bool signals_rbf() const;

 private:
  bool is_coinbase() const;
  const elements::Bytes& script_bytes(std::size_t index) const;
  std::variant<elements::BitcoinTransaction, elements::Transaction> tx_;
};

// The same output questions about the output an outpoint names, looked up
// among the known transactions: nullopt when that transaction is unknown or
// has no output of that index.
std::optional<BEScript> output_script(const KnownTransactions& known, const BEOutPoint& outpoint);
std::optional<std::uint64_t> output_value(const KnownTransactions& known, const BEOutPoint& outpoint,
                                          const UnblindedOutputs& unblinded);
std::optional<elements::Hash256> output_asset(const KnownTransactions& known, const BEOutPoint& outpoint,
                                              const UnblindedOutputs& unblinded);
std::optional<elements::Hash256> output_asset_blinder(const KnownTransactions& known, const BEOutPoint& outpoint,
                                                      const UnblindedOutputs& unblinded);
std::optional<elements::Hash256> output_value_blinder(const KnownTransactions& known, const BEOutPoint& outpoint,
                                                      const UnblindedOutputs& unblinded);
std::optional<bool> output_is_confidential(const KnownTransactions& known, const BEOutPoint& outpoint);
std::optional<std::string> output_address(const KnownTransactions& known, const BEOutPoint& outpoint,
                                          const NetworkId& network);

}  // namespace kivro_common::be

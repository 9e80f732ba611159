/*
 * Answers wallet questions about a transaction held as either a Bitcoin or a Liquid variant,
 * mostly by visiting the variant or branching on which one it holds. A transaction carries only
 * outpoints for what it spends, so questions about inputs look the earlier transaction up in the
 * caller's KnownTransactions. Bitcoin amounts are read from the outputs themselves, while Liquid
 * amounts, assets and blinders come from the caller's UnblindedOutputs, keyed by outpoint. Output
 * methods stop the process on an index out of range; the free functions at the end check the
 * outpoint first and return nullopt instead.
 */
#include "kivro_common/be/transaction.h"

#include "base/log.h"
#include "base/panic.h"
#include "elements/address.h"
#include "elements/script.h"

namespace kivro_common::be {
namespace {

using K = CommonError::Kind;
constexpr std::string_view kTransactionTarget = "kivro_common::be::transaction";

// The transaction an outpoint names and whether it has that output.
const BETransaction* find_output(const KnownTransactions& known, const BEOutPoint& outpoint) {
  // Both checks are needed before a caller may use outpoint.index: with two outputs, index 1 is
  // found and index 2 gives null. The pointer returned refers to the map's own entry, so it lasts
  // only as long as that entry does.
  auto it = known.find(outpoint.txid);
  if (it == known.end() || outpoint.index >= it->second.output_count()) return nullptr;
  return &it->second;
}

// output_script returns a BEScript by value, so the caller supplies holder to keep it alive behind
// the returned pointer. Another call with the same holder replaces the script, so a result must be
// used before the next lookup.
const elements::Bytes* script_of(const KnownTransactions& known, const BEOutPoint& prevout, BEScript& holder) {
  const auto* tx = find_output(known, prevout);
  if (tx == nullptr) return nullptr;
  holder = tx->output_script(prevout.index);
  return &holder.bytes();
}

elements::AddressParams liquid_params(NetworkId::Net net) {
  switch (net) {
    case NetworkId::Net::Main: return elements::kLiquidParams;
    case NetworkId::Net::Test: return elements::kLiquidTestnetParams;
    case NetworkId::Net::Regtest: return elements::kElementsRegtestParams;
  }
  // Reached only by a value outside the enumerators, which is treated as the main network.
  return elements::kLiquidParams;
}

elements::BitcoinNetwork bitcoin_network(NetworkId::Net net) {
  switch (net) {
    case NetworkId::Net::Main: return elements::BitcoinNetwork::Main;
    case NetworkId::Net::Test: return elements::BitcoinNetwork::Testnet;
    case NetworkId::Net::Regtest: return elements::BitcoinNetwork::Regtest;
  }
  return elements::BitcoinNetwork::Main;
}

// P2PKH, P2SH and segwit outputs have a Bitcoin address; version 0 only with
// a 20- or 32-byte program, version 1 and above with 2 to 40 bytes.
std::optional<std::string> bitcoin_address(const elements::Bytes& script, elements::BitcoinNetwork network) {
  const auto m = elements::match_script(script);
  elements::BitcoinAddress a;
  a.network = network;
  a.payload = m.payload;
  switch (m.kind) {
    case elements::ScriptTemplate::P2pkh: a.kind = elements::AddressKind::P2pkh; break;
    case elements::ScriptTemplate::P2sh: a.kind = elements::AddressKind::P2sh; break;
    case elements::ScriptTemplate::Segwit:
      if (m.witness_version == 0 && m.payload.size() != 20 && m.payload.size() != 32) return std::nullopt;
      a.kind = elements::AddressKind::Segwit;
      a.witness_version = m.witness_version;
      break;
    default: return std::nullopt;
  }
  return a.to_string();
}

}  // namespace

// The caller's chain alone picks the parser; the bytes are not probed to find out which format
// they are in. The error kind follows the same choice.
std::expected<BETransaction, CommonError> BETransaction::deserialize(elements::ByteView bytes, Chain chain) {
  if (chain == Chain::Bitcoin) {
    auto tx = elements::BitcoinTransaction::parse(bytes);
    if (!tx) return std::unexpected(CommonError::wrap(K::BtcEncodingError, std::string(elements::text(tx.error()))));
    return BETransaction(std::move(*tx));
  }
  auto tx = elements::Transaction::parse(bytes);
  if (!tx) return std::unexpected(CommonError::wrap(K::ElementsEncodingError, std::string(elements::text(tx.error()))));
  return BETransaction(std::move(*tx));
}

elements::Bytes BETransaction::serialize() const {
  return std::visit([](const auto& tx) { return tx.serialize(); }, tx_);
}

// The id carries its chain along with the hash, and lookups in KnownTransactions use that pair as
// the key.
BETxid BETransaction::txid() const {
  return BETxid{chain(), std::visit([](const auto& tx) { return tx.txid(); }, tx_)};
}

std::size_t BETransaction::output_count() const {
  return std::visit([](const auto& tx) { return tx.outputs.size(); }, tx_);
}

const elements::Bytes& BETransaction::script_bytes(std::size_t index) const {
  BREVISTO_ASSERT(index < output_count());
  // The explicit reference return type matters: without it the lambda would return a copy and the
  // method a dangling reference. The result points into tx_, so it must not outlive this
  // transaction.
  return std::visit([&](const auto& tx) -> const elements::Bytes& { return tx.outputs[index].script_pubkey; }, tx_);
}

BEScript BETransaction::output_script(std::size_t index) const { return BEScript(chain(), script_bytes(index)); }

// On Liquid, nullopt means the map has no entry for this output, which is different from a value
// of zero. The output's own value field is not consulted, even when it is explicit.
std::optional<std::uint64_t> BETransaction::output_value(std::size_t index, const UnblindedOutputs& unblinded) const {
  BREVISTO_ASSERT(index < output_count());
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    return static_cast<std::uint64_t>(btc->outputs[index].value);
  }
  auto it = unblinded.find(elements::OutPoint{txid().bytes, static_cast<std::uint32_t>(index)});
  if (it == unblinded.end()) return std::nullopt;
  return it->second.value;
}

// Defines the three getters that differ only in the Unblinded member they read. The index is
// checked before the chain, so a bad index stops the process on Bitcoin too, where a valid one
// gives nullopt.
#define KIVRO_BE_SECRET(name, member)                                                                         \
  std::optional<elements::Hash256> BETransaction::name(std::size_t index, const UnblindedOutputs& unblinded) \
      const {                                                                                                 \
    BREVISTO_ASSERT(index < output_count());                                                                  \
    if (chain() == Chain::Bitcoin) return std::nullopt;                                                       \
    auto it = unblinded.find(elements::OutPoint{txid().bytes, static_cast<std::uint32_t>(index)});                  \
    if (it == unblinded.end()) return std::nullopt;                                                           \
    return it->second.member;                                                                                 \
  }
KIVRO_BE_SECRET(output_asset, asset)
KIVRO_BE_SECRET(output_asset_blinder, asset_blinder)
KIVRO_BE_SECRET(output_value_blinder, value_blinder)
#undef KIVRO_BE_SECRET

bool BETransaction::output_is_confidential(std::size_t index) const {
  BREVISTO_ASSERT(index < output_count());
  const auto* tx = std::get_if<elements::Transaction>(&tx_);
  if (tx == nullptr) return false;
  // Both fields must be commitments: an output that hides its value but shows its asset counts as
  // not confidential.
  return tx->outputs[index].asset.is_commitment() && tx->outputs[index].value.is_commitment();
}

std::optional<std::string> BETransaction::output_address(std::size_t index, const NetworkId& network) const {
  BREVISTO_ASSERT(index < output_count());
  // Checked before any encoding, since the script would otherwise be rendered with the other
  // chain's address parameters.
  if (chain_of(network) != chain()) base::panic("Invalid BETransaction and NetworkId combination");
  const auto& script = script_bytes(index);
  if (chain() == Chain::Bitcoin) return bitcoin_address(script, bitcoin_network(network.net));
  auto address = elements::address_from_script(script, liquid_params(network.net));
  if (!address) return std::nullopt;
  return address->to_string();
}

std::vector<BEOutPoint> BETransaction::previous_outputs() const {
  return std::visit(
      [this](const auto& tx) {
        std::vector<BEOutPoint> out;
        for (const auto& in : tx.inputs) out.push_back(BEOutPoint{BETxid{chain(), in.prevout.txid}, in.prevout.index});
        return out;
      },
      tx_);
}

// Null prevouts are skipped, so a coinbase gives nullopt.
std::optional<BETxid> BETransaction::first_spent_txid() const {
  return std::visit(
      [this](const auto& tx) -> std::optional<BETxid> {
        for (const auto& in : tx.inputs) {
          if (!in.prevout.is_null()) return BETxid{chain(), in.prevout.txid};
        }
        return std::nullopt;
      },
      tx_);
}

// Inputs whose previous transaction is not in known are passed over, so false means that no known
// input pays a wallet script, not that the wallet surely spends nothing.
bool BETransaction::spends_wallet_script(const KnownTransactions& known, const WalletScripts& scripts) const {
  BEScript holder;
  for (const auto& p : previous_outputs()) {
    if (const auto* s = script_of(known, p, holder); s != nullptr && scripts.contains(*s)) return true;
  }
  return false;
}

bool BETransaction::pays_wallet_script(const WalletScripts& scripts) const {
  for (std::size_t i = 0; i < output_count(); ++i) {
    if (scripts.contains(script_bytes(i))) return true;
  }
  return false;
}

// Stricter than spends_wallet_script: an input that cannot be looked up makes the answer false, as
// does a single foreign script on either side. With no inputs, the outputs alone decide.
bool BETransaction::is_redeposit(const KnownTransactions& known, const WalletScripts& scripts) const {
  BEScript holder;
  for (const auto& p : previous_outputs()) {
    const auto* s = script_of(known, p, holder);
    if (s == nullptr || !scripts.contains(*s)) return false;
  }
  const auto* liquid = std::get_if<elements::Transaction>(&tx_);
  for (std::size_t i = 0; i < output_count(); ++i) {
    // A Liquid fee is an output of its own that belongs to no wallet, so without this skip a
    // transaction paying a fee could not count as a redeposit.
    if (liquid != nullptr && liquid->outputs[i].is_fee()) continue;
    if (!scripts.contains(script_bytes(i))) return false;
  }
  return true;
}

// The two chains decide ownership differently. Bitcoin matches scripts against the wallet's set,
// while Liquid ignores known and scripts and counts every outpoint present in unblinded, so that
// map must hold only the wallet's own outputs.
Balances BETransaction::my_balances(const KnownTransactions& known, const UnblindedOutputs& unblinded,
                                    const WalletScripts& scripts) const {
  Balances out;
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    std::int64_t inputs = 0, outputs = 0;
    for (const auto& p : previous_outputs()) {
      const auto* prev = find_output(known, p);
      if (prev == nullptr || !scripts.contains(prev->script_bytes(p.index))) continue;
      inputs += static_cast<std::int64_t>(prev->output_value(p.index, unblinded).value_or(0));
    }
    for (const auto& o : btc->outputs) {
      if (scripts.contains(o.script_pubkey)) outputs += o.value;
    }
    // Positive means received. Spending a wallet output of 100000 with 60000 coming back as change
    // gives -40000. The entry is written even when the result is zero.
    out[elements::Hash256{}] = outputs - inputs;
    return out;
  }
  const auto& tx = std::get<elements::Transaction>(tx_);
  // Computed once, because it serves both the log lines and the outpoint of each output below.
  const auto id = tx.txid();
  const std::string id_hex = elements::hex_encode_reversed(id);
  base::log::trace(kTransactionTarget, "tx_id: {} my_balances elements all_unblinded.len(): {}", id_hex, unblinded.size());
  for (const auto& in : tx.inputs) {
    auto it = unblinded.find(in.prevout);
    if (it == unblinded.end()) continue;
    base::log::trace(kTransactionTarget, "tx_id: {} unblinded previous output {}:{} {}", id_hex,
                                elements::hex_encode_reversed(in.prevout.txid), in.prevout.index, it->second.value);
    // The index operator starts a new asset at zero, so spending 500 and getting 200 back of one
    // asset leaves -300. An asset that nets to zero keeps its entry.
    out[it->second.asset] -= static_cast<std::int64_t>(it->second.value);
  }
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    auto it = unblinded.find(elements::OutPoint{id, static_cast<std::uint32_t>(i)});
    if (it == unblinded.end()) continue;
    base::log::trace(kTransactionTarget, "tx_id: {} unblinded output {}:{} {}", id_hex, id_hex, i, it->second.value);
    out[it->second.asset] += static_cast<std::int64_t>(it->second.value);
  }
  return out;
}

bool BETransaction::is_coinbase() const {
  return std::visit([](const auto& tx) { return tx.inputs.size() == 1 && tx.inputs[0].prevout.is_null(); }, tx_);
}

std::expected<std::uint64_t, CommonError> BETransaction::fee(const KnownTransactions& known,
                                                             const UnblindedOutputs& unblinded,
                                                             const std::optional<elements::Hash256>& policy_asset) const {
  // A coinbase has no earlier output to look up, so its inputs would sum to zero and its outputs
  // would be reported as an unexpected balance.
  if (is_coinbase()) return 0;
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    std::uint64_t inputs = 0, outputs = 0;
    for (const auto& p : previous_outputs()) {
      // A previous output missing from known adds nothing, so the fee is exact only if all of them
      // are known. With inputs of 50000 and 30000 and outputs of 79000 the fee is 1000; if the
      // second input is unknown, 79000 exceeds 50000 and the result is an error.
      if (const auto* prev = find_output(known, p)) inputs += prev->output_value(p.index, unblinded).value_or(0);
    }
    for (const auto& o : btc->outputs) outputs += static_cast<std::uint64_t>(o.value);
    if (outputs > inputs) return std::unexpected(CommonError::generic("unexpected tx balance"));
    return inputs - outputs;
  }
  const auto& tx = std::get<elements::Transaction>(tx_);
  bool has_fee_output = false;
  std::uint64_t fee_sum = 0;
  for (const auto& o : tx.outputs) {
    if (!o.is_fee()) continue;
    // Set before the asset is compared, so that a fee output is noticed even without a policy
    // asset and leads to the error below. Fee outputs in another asset add nothing, which can make
    // the result 0.
    has_fee_output = true;
    if (policy_asset && o.asset.id() == *policy_asset) fee_sum += o.value.amount().value_or(0);
  }
  if (has_fee_output) {
    if (!policy_asset) return std::unexpected(CommonError::generic("Missing policy asset"));
    return fee_sum;
  }
  // Used only when a Liquid transaction has no fee output. The fee is then the difference between
  // the unblinded inputs and outputs; those absent from the map are left out of the sums, and
  // policy_asset is not needed.
  std::uint64_t inputs = 0, outputs = 0;
  for (const auto& in : tx.inputs) {
    if (auto it = unblinded.find(in.prevout); it != unblinded.end()) inputs += it->second.value;
  }
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    if (auto v = output_value(i, unblinded)) outputs += *v;
  }
  // The sums are unsigned, so this check must come before the subtraction, which would otherwise
  // wrap to a huge fee.
  if (outputs > inputs) return std::unexpected(CommonError::generic("unexpected tx balance"));
  return inputs - outputs;
}

bool BETransaction::signals_rbf() const {
  return std::visit(
      [](const auto& tx) {
        for (const auto& in : tx.inputs) {
          // This is the BIP 125 rule, and one such input is enough: 0xfffffffd signals
          // replaceability, while 0xfffffffe and 0xffffffff do not.
          if (in.sequence < 0xfffffffeu) return true;
        }
        return false;
      },
      tx_);
}

std::optional<BEScript> output_script(const KnownTransactions& known, const BEOutPoint& outpoint) {
  const auto* tx = find_output(known, outpoint);
  if (tx == nullptr) return std::nullopt;
  return tx->output_script(outpoint.index);
}

// Defines lookups by outpoint that forward to the BETransaction method of the same name. Their
// nullopt covers two cases a caller cannot tell apart: the output is not known, or the method
// itself had no answer for it.
#define KIVRO_BE_OUTPOINT(type, name)                                                                 \
  std::optional<type> name(const KnownTransactions& known, const BEOutPoint& outpoint,                 \
                           const UnblindedOutputs& unblinded) {                                        \
    const auto* tx = find_output(known, outpoint);                                                     \
    if (tx == nullptr) return std::nullopt;                                                            \
    return tx->name(outpoint.index, unblinded);                                                        \
  }
KIVRO_BE_OUTPOINT(std::uint64_t, output_value)
KIVRO_BE_OUTPOINT(elements::Hash256, output_asset)
KIVRO_BE_OUTPOINT(elements::Hash256, output_asset_blinder)
KIVRO_BE_OUTPOINT(elements::Hash256, output_value_blinder)
#undef KIVRO_BE_OUTPOINT

std::optional<bool> output_is_confidential(const KnownTransactions& known, const BEOutPoint& outpoint) {
  // The result has three states, so a caller must look at the value inside: an optional holding
  // false still tests as true.
  const auto* tx = find_output(known, outpoint);
  if (tx == nullptr) return std::nullopt;
  return tx->output_is_confidential(outpoint.index);
}

std::optional<std::string> output_address(const KnownTransactions& known, const BEOutPoint& outpoint,
                                          const NetworkId& network) {
  const auto* tx = find_output(known, outpoint);
  if (tx == nullptr) return std::nullopt;
  // A network of the other chain still stops the process here, but only once the outpoint has been
  // found.
  return tx->output_address(outpoint.index, network);
}

}  // namespace kivro_common::be

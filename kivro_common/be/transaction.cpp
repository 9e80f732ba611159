#include "kivro_common/be/transaction.h"

#include "brevisto_common/base/log.h"
#include "brevisto_common/base/panic.h"

namespace kivro_common::be {
namespace {

using K = CommonError::Kind;
constexpr std::string_view kTarget = "kivro_common::be::transaction";

const elements::Bytes* script_of(const KnownTransactions& known, const elements::OutPoint& prevout,
                                 elements::Bytes& holder) {
  auto it = known.find(prevout.txid);
  if (it == known.end() || prevout.index >= it->second.output_count()) return nullptr;
  holder = it->second.output_script(prevout.index);
  return &holder;
}

}  // namespace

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

elements::Hash256 BETransaction::txid() const {
  return std::visit([](const auto& tx) { return tx.txid(); }, tx_);
}

std::size_t BETransaction::output_count() const {
  return std::visit([](const auto& tx) { return tx.outputs.size(); }, tx_);
}

elements::Bytes BETransaction::output_script(std::size_t index) const {
  BREVISTO_ASSERT(index < output_count());
  return std::visit([&](const auto& tx) { return tx.outputs[index].script_pubkey; }, tx_);
}

std::optional<std::uint64_t> BETransaction::output_value(std::size_t index, const UnblindedOutputs& unblinded) const {
  BREVISTO_ASSERT(index < output_count());
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    return static_cast<std::uint64_t>(btc->outputs[index].value);
  }
  auto it = unblinded.find(elements::OutPoint{txid(), static_cast<std::uint32_t>(index)});
  if (it == unblinded.end()) return std::nullopt;
  return it->second.value;
}

#define KIVRO_BE_SECRET(name, member)                                                                         \
  std::optional<elements::Hash256> BETransaction::name(std::size_t index, const UnblindedOutputs& unblinded) \
      const {                                                                                                 \
    BREVISTO_ASSERT(index < output_count());                                                                  \
    if (chain() == Chain::Bitcoin) return std::nullopt;                                                       \
    auto it = unblinded.find(elements::OutPoint{txid(), static_cast<std::uint32_t>(index)});                  \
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
  return tx->outputs[index].asset.is_commitment() && tx->outputs[index].value.is_commitment();
}

std::vector<elements::OutPoint> BETransaction::previous_outputs() const {
  return std::visit(
      [](const auto& tx) {
        std::vector<elements::OutPoint> out;
        for (const auto& in : tx.inputs) out.push_back(in.prevout);
        return out;
      },
      tx_);
}

std::optional<elements::Hash256> BETransaction::first_spent_txid() const {
  for (const auto& p : previous_outputs()) {
    if (!p.is_null()) return p.txid;
  }
  return std::nullopt;
}

bool BETransaction::spends_wallet_script(const KnownTransactions& known, const WalletScripts& scripts) const {
  elements::Bytes holder;
  for (const auto& p : previous_outputs()) {
    if (const auto* s = script_of(known, p, holder); s != nullptr && scripts.contains(*s)) return true;
  }
  return false;
}

bool BETransaction::pays_wallet_script(const WalletScripts& scripts) const {
  for (std::size_t i = 0; i < output_count(); ++i) {
    if (scripts.contains(output_script(i))) return true;
  }
  return false;
}

bool BETransaction::is_redeposit(const KnownTransactions& known, const WalletScripts& scripts) const {
  elements::Bytes holder;
  for (const auto& p : previous_outputs()) {
    const auto* s = script_of(known, p, holder);
    if (s == nullptr || !scripts.contains(*s)) return false;
  }
  const auto* liquid = std::get_if<elements::Transaction>(&tx_);
  for (std::size_t i = 0; i < output_count(); ++i) {
    if (liquid != nullptr && liquid->outputs[i].is_fee()) continue;
    if (!scripts.contains(output_script(i))) return false;
  }
  return true;
}

Balances BETransaction::my_balances(const KnownTransactions& known, const UnblindedOutputs& unblinded,
                                    const WalletScripts& scripts) const {
  Balances out;
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    std::int64_t inputs = 0, outputs = 0;
    elements::Bytes holder;
    for (const auto& in : btc->inputs) {
      auto it = known.find(in.prevout.txid);
      if (it == known.end() || in.prevout.index >= it->second.output_count()) continue;
      if (!scripts.contains(it->second.output_script(in.prevout.index))) continue;
      inputs += static_cast<std::int64_t>(it->second.output_value(in.prevout.index, unblinded).value_or(0));
    }
    for (const auto& o : btc->outputs) {
      if (scripts.contains(o.script_pubkey)) outputs += o.value;
    }
    out[elements::Hash256{}] = outputs - inputs;
    return out;
  }
  const auto& tx = std::get<elements::Transaction>(tx_);
  const auto id = tx.txid();
  const std::string id_hex = elements::hex_encode_reversed(id);
  brevisto_common::log::trace(kTarget, "tx_id: {} my_balances elements all_unblinded.len(): {}", id_hex, unblinded.size());
  for (const auto& in : tx.inputs) {
    auto it = unblinded.find(in.prevout);
    if (it == unblinded.end()) continue;
    brevisto_common::log::trace(kTarget, "tx_id: {} unblinded previous output {}:{} {}", id_hex,
                                elements::hex_encode_reversed(in.prevout.txid), in.prevout.index, it->second.value);
    out[it->second.asset] -= static_cast<std::int64_t>(it->second.value);
  }
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    auto it = unblinded.find(elements::OutPoint{id, static_cast<std::uint32_t>(i)});
    if (it == unblinded.end()) continue;
    brevisto_common::log::trace(kTarget, "tx_id: {} unblinded output {}:{} {}", id_hex, id_hex, i, it->second.value);
    out[it->second.asset] += static_cast<std::int64_t>(it->second.value);
  }
  return out;
}

bool BETransaction::is_coinbase() const {
  const auto prevs = previous_outputs();
  return prevs.size() == 1 && prevs[0].is_null();
}

std::expected<std::uint64_t, CommonError> BETransaction::fee(const KnownTransactions& known,
                                                             const UnblindedOutputs& unblinded,
                                                             const std::optional<elements::Hash256>& policy_asset) const {
  if (is_coinbase()) return 0;
  if (const auto* btc = std::get_if<elements::BitcoinTransaction>(&tx_)) {
    std::uint64_t inputs = 0, outputs = 0;
    for (const auto& in : btc->inputs) {
      auto it = known.find(in.prevout.txid);
      if (it == known.end() || in.prevout.index >= it->second.output_count()) continue;
      inputs += it->second.output_value(in.prevout.index, unblinded).value_or(0);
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
    has_fee_output = true;
    if (policy_asset && o.asset.id() == *policy_asset) fee_sum += o.value.amount().value_or(0);
  }
  if (has_fee_output) {
    if (!policy_asset) return std::unexpected(CommonError::generic("Missing policy asset"));
    return fee_sum;
  }
  std::uint64_t inputs = 0, outputs = 0;
  for (const auto& in : tx.inputs) {
    if (auto it = unblinded.find(in.prevout); it != unblinded.end()) inputs += it->second.value;
  }
  const auto id = tx.txid();
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    if (auto v = output_value(i, unblinded)) outputs += *v;
    (void)id;
  }
  if (outputs > inputs) return std::unexpected(CommonError::generic("unexpected tx balance"));
  return inputs - outputs;
}

bool BETransaction::signals_rbf() const {
  return std::visit(
      [](const auto& tx) {
        for (const auto& in : tx.inputs) {
          if (in.sequence < 0xfffffffeu) return true;
        }
        return false;
      },
      tx_);
}

}  // namespace kivro_common::be

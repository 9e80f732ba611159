#include "brevisto_common/utxo_select.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/coin_select.h"
#include "brevisto_common/network_fee.h"
#include "elements/encoding.h"

namespace brevisto_common::utxo_select {

namespace {

constexpr std::string_view kUtxoSelectLog = "brevisto_common::utxo_select";

// One satoshi buys 40 weight units at 0.1 sat per vbyte: effective values and
// the L-BTC search target are counted in weight units.
constexpr std::uint64_t kWeightPerSat = 40;

UtxoSelectError overflow() { return UtxoSelectError::invalid_args("amount overflow"); }

std::uint64_t fee(std::uint64_t weight) {
  return network_fee::fee_from_weight(weight, network_fee::kFeeRate);
}

std::uint64_t inputs_weight(std::uint64_t weight, std::span<const Utxo> utxos) {
  for (const auto& u : utxos) weight = network_fee::add_input_weight(weight, u);
  return weight;
}

struct PolicySelection {
  std::vector<Utxo> inputs;
  std::optional<std::uint64_t> change;
  std::uint64_t fee = 0;
};

// The L-BTC inputs, change and network fee, once the other assets are funded.
std::expected<PolicySelection, UtxoSelectError> select_policy(
    const Args& args, std::span<const Utxo> sorted, std::uint64_t target,
    const ChangeWallets& change_wallets, std::uint64_t base) {
  std::vector<Utxo> candidates;
  for (const auto& u : sorted)
    if (u.asset_id == args.policy_asset) candidates.push_back(u);
  if (target == 0 && candidates.empty()) return std::unexpected(UtxoSelectError::no_utxos_for_network_fee());
  const auto wallet = change_wallets.find(args.policy_asset);
  if (wallet == change_wallets.end()) return std::unexpected(UtxoSelectError::insufficient_funds());
  const std::uint64_t change_weight = network_fee::wallet_output_weight(wallet->second);
  auto available = detail::total_value(candidates);
  if (!available) return std::unexpected(available.error());
  std::vector<std::uint64_t> values;
  for (const auto& u : candidates) values.push_back(u.value);

  PolicySelection out;
  if (args.deduct_fee) {
    if (*available < target) return std::unexpected(UtxoSelectError::insufficient_funds());
    if (args.use_all_utxos) {
      out.inputs = candidates;
    } else {
      auto chosen = coin_select::coin_select_values(target, values);
      if (!chosen) base::panic("must not fail");
      out.inputs = detail::map_values_to_utxos(*chosen, values, candidates);
    }
    const std::uint64_t total = *detail::total_value(out.inputs);
    BREVISTO_ASSERT(total >= target);
    const std::uint64_t change = total - target;
    if (change > 0) out.change = change;
    out.fee = fee(inputs_weight(base, out.inputs) + (change > 0 ? change_weight : 0));
    return out;
  }

  if (*available <= target) return std::unexpected(UtxoSelectError::insufficient_funds());
  const std::uint64_t surplus = *available - target;

  if (args.use_all_utxos) {
    const std::uint64_t weight = inputs_weight(base, candidates);
    if (surplus < fee(weight)) return std::unexpected(UtxoSelectError::insufficient_funds());
    out.inputs = candidates;
    const std::uint64_t fee_with_change = fee(weight + change_weight);
    if (surplus > fee_with_change) {
      out.change = surplus - fee_with_change;
      out.fee = fee_with_change;
    } else {
      out.fee = surplus;  // too little for a change output: all of it pays the fee
    }
    return out;
  }

  // Branch and bound over effective values (value in weight units less the
  // input's own weight) for a set that pays the fee without a change output,
  // wasting at most the weight of the change output it saves.
  std::vector<std::uint64_t> effective;
  std::vector<Utxo> positive;
  for (const auto& u : candidates) {
    std::uint64_t scaled = 0;
    if (__builtin_mul_overflow(u.value, kWeightPerSat, &scaled)) return std::unexpected(overflow());
    const std::uint64_t weight = network_fee::input_weight(u.wallet);
    if (scaled <= weight) continue;
    effective.push_back(scaled - weight);
    positive.push_back(u);
  }
  std::uint64_t search_target = 0;
  if (__builtin_mul_overflow(target, kWeightPerSat, &search_target) ||
      __builtin_add_overflow(search_target, base, &search_target))
    return std::unexpected(overflow());
  if (auto found = coin_select::coin_select_bnb(search_target, change_weight, 0, effective)) {
    out.inputs = detail::map_values_to_utxos(*found, effective, positive);
    const std::uint64_t fee_without_change = *detail::total_value(out.inputs) - target;
    const std::uint64_t min_fee_without_change = fee(inputs_weight(base, out.inputs));
    BREVISTO_ASSERT(fee_without_change >= min_fee_without_change);
    out.fee = fee_without_change;
    return out;
  }

  // Largest-last accumulation in sorted order, with a change output.
  std::uint64_t total = 0;
  std::uint64_t weight = base + change_weight;
  for (const auto& u : candidates) {
    out.inputs.push_back(u);
    total += u.value;  // bounded by `available`
    weight = network_fee::add_input_weight(weight, u);
    const std::uint64_t f = fee(weight);
    if (total >= target && total - target >= f) {  // total >= target + f, without overflow
      out.fee = f;
      // An exact fit leaves nothing for the change: no change output then,
      // rather than one of amount 0.
      if (total - target - f > 0) out.change = total - target - f;
      return out;
    }
  }
  return std::unexpected(UtxoSelectError::insufficient_funds());
}

Result run(const Args& args) {
  std::vector<Utxo> sorted = args.utxos;
  std::sort(sorted.begin(), sorted.end());
  if (auto ok = detail::validate(sorted, args.recipients, args.deduct_fee, args.policy_asset); !ok)
    return std::unexpected(ok.error());
  const ChangeWallets change_wallets = detail::change_wallets_by_asset(sorted, args.force_change_wallets);
  auto targets = detail::targets_by_asset(args.recipients);
  if (!targets) return std::unexpected(targets.error());

  auto assets = detail::select_for_assets(args.policy_asset, sorted, *targets, change_wallets,
                                          args.use_all_utxos);
  if (!assets) return std::unexpected(assets.error());
  std::uint64_t base = network_fee::base_weight(assets->inputs, args.recipients, assets->change);
  if (__builtin_add_overflow(base, args.extra_weight, &base)) return std::unexpected(UtxoSelectError::invalid_args("weight overflow"));

  const auto policy_target = targets->find(args.policy_asset);
  auto policy = select_policy(args, sorted, policy_target == targets->end() ? 0 : policy_target->second,
                              change_wallets, base);
  if (!policy) return std::unexpected(policy.error());

  Res res;
  res.inputs = std::move(assets->inputs);
  res.inputs.insert(res.inputs.end(), policy->inputs.begin(), policy->inputs.end());
  res.updated_recipients = args.recipients;
  if (args.deduct_fee) {
    if (auto ok = detail::deduct_fee_from_recipient(res.updated_recipients, args.deduct_fee, policy->fee); !ok)
      return std::unexpected(ok.error());
  }
  res.change = std::move(assets->change);
  if (policy->change)
    res.change.push_back({args.policy_asset, *policy->change, change_wallets.at(args.policy_asset)});
  res.network_fee = policy->fee;
  return res;
}

}  // namespace

std::string_view wallet_type_name(WalletType wallet) {
  switch (wallet) {
    case WalletType::Native: return "Native";
    case WalletType::Nested: return "Nested";
    case WalletType::AMP: return "AMP";
  }
  return "Native";
}

void debug_fmt(brevisto_types::DebugFormatter& f, WalletType wallet) { f.write(wallet_type_name(wallet)); }

void Utxo::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Utxo")
      .field("wallet", wallet)
      .field("asset_id", detail::HexId{asset_id})
      .field("value", value)
      .field("txid", detail::HexId{txid})
      .field("vout", vout)
      .finish();
}

void RecipientAddress::debug_fmt(brevisto_types::DebugFormatter& f) const {
  if (const auto* a = address()) {
    const std::string text = a->to_string();
    f.debug_tuple("Known").field(brevisto_types::DebugRaw{text}).finish();
  } else {
    f.debug_tuple("Unknown").field(std::get<WalletType>(value)).finish();
  }
}

void Recipient::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Recipient")
      .field("address", address)
      .field("asset_id", detail::HexId{asset_id})
      .field("amount", amount)
      .finish();
}

void Change::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Change")
      .field("wallet", wallet)
      .field("asset_id", detail::HexId{asset_id})
      .field("value", value)
      .finish();
}

void Args::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Args")
      .field("policy_asset", detail::HexId{policy_asset})
      .field("utxos", utxos)
      .field("recipients", recipients)
      .field("deduct_fee", deduct_fee)
      .field("force_change_wallets", detail::ChangeWalletsText{force_change_wallets})
      .field("use_all_utxos", use_all_utxos)
      .finish();
}

void Res::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Res")
      .field("inputs", inputs)
      .field("updated_recipients", updated_recipients)
      .field("change", change)
      .field("network_fee", network_fee)
      .finish();
}

Result select_utxos(const Args& args) {
  if (base::log::enabled(base::log::Level::Debug, kUtxoSelectLog)) base::log::debug(kUtxoSelectLog, "utxo select: {}", brevisto_types::debug_text(args));
  Result res = run(args);
  if (base::log::enabled(base::log::Level::Debug, kUtxoSelectLog)) {
    if (res) {
      base::log::debug(kUtxoSelectLog, "utxo res: Ok({})", brevisto_types::debug_text(*res));
    } else {
      base::log::debug(kUtxoSelectLog, "utxo res: Err({})", brevisto_types::debug_text(res.error()));
    }
  }
  return res;
}

namespace detail {

void HexId::debug_fmt(brevisto_types::DebugFormatter& f) const {
  const std::string text = elements::hex_encode_reversed(id);
  f.write(text);
}

void ChangeWalletsText::debug_fmt(brevisto_types::DebugFormatter& f) const {
  auto m = f.debug_map();
  for (const auto& [asset, wallet] : wallets) m.entry(HexId{asset}, wallet);
  m.finish();
}

std::expected<void, UtxoSelectError> validate(std::span<const Utxo> utxos,
                                              std::span<const Recipient> recipients,
                                              std::optional<std::size_t> deduct_fee,
                                              const Hash256& deduct_asset) {
  for (const auto& u : utxos)
    if (u.value == 0) return std::unexpected(UtxoSelectError::invalid_args("utxo value is 0"));
  for (const auto& r : recipients)
    if (r.amount == 0) return std::unexpected(UtxoSelectError::invalid_args("recipient amount is 0"));
  if (deduct_fee) {
    if (*deduct_fee >= recipients.size())
      return std::unexpected(
          UtxoSelectError::invalid_args("can't deduct network fee from the output, no such index"));
    if (recipients[*deduct_fee].asset_id != deduct_asset)
      return std::unexpected(
          UtxoSelectError::invalid_args("can't deduct network fee from the output, different asset"));
  }
  return {};
}

std::expected<std::map<Hash256, std::uint64_t>, UtxoSelectError> targets_by_asset(
    std::span<const Recipient> recipients) {
  std::map<Hash256, std::uint64_t> out;
  for (const auto& r : recipients) {
    auto& sum = out[r.asset_id];
    if (__builtin_add_overflow(sum, r.amount, &sum)) return std::unexpected(overflow());
  }
  return out;
}

ChangeWallets change_wallets_by_asset(std::span<const Utxo> utxos, const ChangeWallets& forced) {
  ChangeWallets out;
  for (const auto& u : utxos) {
    auto [it, added] = out.emplace(u.asset_id, u.wallet);
    if (!added) it->second = std::min(it->second, u.wallet);
  }
  for (const auto& [asset, wallet] : forced) out[asset] = wallet;
  return out;
}

std::expected<AssetsSelection, UtxoSelectError> select_for_assets(
    const Hash256& skip, std::span<const Utxo> utxos,
    const std::map<Hash256, std::uint64_t>& targets, const ChangeWallets& change_wallets,
    bool use_all_utxos) {
  std::set<Hash256> assets;
  for (const auto& [asset, amount] : targets) assets.insert(asset);
  if (use_all_utxos)
    for (const auto& u : utxos) assets.insert(u.asset_id);
  assets.erase(skip);

  AssetsSelection out;
  for (const auto& asset : assets) {
    const auto t = targets.find(asset);
    const std::uint64_t target = t == targets.end() ? 0 : t->second;
    std::vector<Utxo> candidates;
    std::vector<std::uint64_t> values;
    for (const auto& u : utxos) {
      if (u.asset_id != asset) continue;
      candidates.push_back(u);
      values.push_back(u.value);
    }
    auto available = total_value(candidates);
    if (!available) return std::unexpected(available.error());
    if (*available < target) return std::unexpected(UtxoSelectError::insufficient_funds());
    std::vector<Utxo> chosen;
    if (use_all_utxos) {
      chosen = candidates;
    } else {
      auto picked = coin_select::coin_select_values(target, values);
      if (!picked) return std::unexpected(UtxoSelectError::insufficient_funds());
      chosen = map_values_to_utxos(*picked, values, candidates);
    }
    const std::uint64_t total = *total_value(chosen);
    out.inputs.insert(out.inputs.end(), chosen.begin(), chosen.end());
    if (total != target) {
      const auto wallet = change_wallets.find(asset);
      if (wallet == change_wallets.end()) return std::unexpected(UtxoSelectError::insufficient_funds());
      out.change.push_back({asset, total - target, wallet->second});
    }
  }
  return out;
}

std::vector<Utxo> map_values_to_utxos(std::span<const std::uint64_t> chosen,
                                      std::span<const std::uint64_t> values,
                                      std::span<const Utxo> candidates) {
  BREVISTO_ASSERT(values.size() == candidates.size());
  std::multiset<std::uint64_t> wanted(chosen.begin(), chosen.end());
  std::vector<Utxo> out;
  for (std::size_t i = 0; i < candidates.size() && !wanted.empty(); ++i) {
    const auto it = wanted.find(values[i]);
    if (it == wanted.end()) continue;
    wanted.erase(it);
    out.push_back(candidates[i]);
  }
  BREVISTO_ASSERT(wanted.empty());
  return out;
}

std::expected<void, UtxoSelectError> deduct_fee_from_recipient(std::vector<Recipient>& recipients,
                                                               std::optional<std::size_t> deduct_fee,
                                                               std::uint64_t fee) {
  if (!deduct_fee) return {};
  auto& r = recipients.at(*deduct_fee);
  if (r.amount <= fee)
    return std::unexpected(
        UtxoSelectError::invalid_args("can't deduct fee because the recipient amount is too small"));
  r.amount -= fee;
  return {};
}

std::expected<std::uint64_t, UtxoSelectError> total_value(std::span<const Utxo> utxos) {
  std::uint64_t sum = 0;
  for (const auto& u : utxos)
    if (__builtin_add_overflow(sum, u.value, &sum)) return std::unexpected(overflow());
  return sum;
}

}  // namespace detail

}  // namespace brevisto_common::utxo_select

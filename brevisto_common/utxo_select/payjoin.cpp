/*
 * Funds a payment whose network fee comes out of one server UTXO while the client repays the
 * server in the fee asset. The entry point logs the arguments, passes them to run and logs the
 * outcome. run validates, funds the other assets with the shared selection steps, then tries
 * growing prefixes of the client's fee-asset UTXOs, first without and then with a change output,
 * and keeps the try with the lowest server fee. Each try's weight gives a network fee, which
 * convert_fee turns into fee-asset units. Nothing is kept between calls.
 */
#include "brevisto_common/utxo_select/payjoin.h"

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/network_fee.h"

namespace brevisto_common::utxo_select::payjoin {

namespace {

constexpr std::string_view kPayjoinLog = "brevisto_common::utxo_select::payjoin";

// The server's input and its two outputs (fee and change) are native segwit.
constexpr WalletType kServerWallet = WalletType::Native;

Result run(const Args& args) {
  // Passing the fee asset as the deduct asset means a deduct_fee index has to name a fee-asset
  // recipient, which the final deduction relies on.
  if (auto ok = detail::validate(args.utxos, args.recipients, args.deduct_fee, args.fee_asset); !ok)
    return std::unexpected(ok.error());
  // The server's L-BTC only pays the network fee: nothing here would fund a
  // payment in the policy asset, and the transaction would not balance.
  for (const auto& r : args.recipients)
    if (r.asset_id == args.policy_asset)
      return std::unexpected(UtxoSelectError::invalid_args("payjoin can't pay the policy asset"));
  auto targets = detail::targets_by_asset(args.recipients);
  if (!targets) return std::unexpected(targets.error());
  const ChangeWallets change_wallets = detail::change_wallets_by_asset(args.utxos, args.force_change_wallets);

  // The policy asset is the one skipped, so the fee asset is funded here as well and then taken
  // out again.
  auto assets = detail::select_for_assets(args.policy_asset, args.utxos, *targets, change_wallets,
                                          args.use_all_utxos);
  if (!assets) return std::unexpected(assets.error());
  // The fee asset is chosen again below, together with the server fee.
  std::erase_if(assets->inputs, [&](const Utxo& u) { return u.asset_id == args.fee_asset; });
  std::erase_if(assets->change, [&](const Change& c) { return c.asset_id == args.fee_asset; });

  // This check has to come before front(), which is undefined on an empty vector.
  if (args.server_utxos.empty()) return std::unexpected(UtxoSelectError::invalid_args("server_utxos is empty"));
  const Utxo* server_input = &args.server_utxos.front();
  // The largest server UTXO wins, and >= makes the last of equals win: values 5, 9, 9 give the
  // third.
  for (const auto& u : args.server_utxos)
    if (u.value >= server_input->value) server_input = &u;

  std::vector<Utxo> candidates;
  for (const auto& u : args.utxos)
    if (u.asset_id == args.fee_asset) candidates.push_back(u);
  if (candidates.empty()) return std::unexpected(UtxoSelectError::insufficient_funds());
  const auto fee_target = targets->find(args.fee_asset);
  const std::uint64_t target = fee_target == targets->end() ? 0 : fee_target->second;
  const auto wallet = change_wallets.find(args.fee_asset);
  // Candidates exist at this point, so change_wallets_by_asset has made an entry for the fee
  // asset.
  if (wallet == change_wallets.end()) base::panic("must be known");
  const WalletType fee_change_wallet = wallet->second;

  // Everything but the fee-asset inputs and the client's fee-asset change.
  std::uint64_t fixed_weight = network_fee::base_weight(assets->inputs, args.recipients, assets->change);
  // The placeholder UTXO carries just the wallet type, which is what sets an input's weight.
  fixed_weight = network_fee::add_input_weight(fixed_weight, Utxo{kServerWallet, {}, 0, {}, 0});
  fixed_weight += 2 * network_fee::wallet_output_weight(kServerWallet);
  if (__builtin_add_overflow(fixed_weight, args.extra_weight, &fixed_weight))
    return std::unexpected(UtxoSelectError::invalid_args("weight overflow"));

  std::optional<Res> best;
  for (const bool with_change : {false, true}) {
    std::uint64_t sum = 0;
    std::uint64_t weight = fixed_weight;
    if (with_change) weight += network_fee::wallet_output_weight(fee_change_wallet);
    // Candidates are added in the caller's order, so n inputs are always the first n. Sum and
    // weight grow along with n and have to be updated before any continue.
    for (std::size_t n = 1; n <= candidates.size(); ++n) {
      if (__builtin_add_overflow(sum, candidates[n - 1].value, &sum))
        return std::unexpected(UtxoSelectError::invalid_args("amount overflow"));
      weight = network_fee::add_input_weight(weight, candidates[n - 1]);
      // With use_all_utxos the full set is the one size considered, though the sum still has to
      // run over the smaller ones.
      if (args.use_all_utxos && n < candidates.size()) continue;
      // From here on sum - target cannot wrap below zero.
      if (sum < target) continue;

      const std::uint64_t network_fee = network_fee::fee_from_weight(weight, network_fee::kFeeRate);
      if (server_input->value <= network_fee)
        return std::unexpected(UtxoSelectError::invalid_args("server UTXO is too small"));
      std::uint64_t server_fee = 0;
      if (__builtin_add_overflow(convert_fee(network_fee, args.price), args.fixed_fee, &server_fee))
        return std::unexpected(UtxoSelectError::invalid_args("server fee overflow"));

      std::optional<std::uint64_t> change;
      // When a recipient pays the server fee, the inputs need to cover just the target. Recipient
      // 100, inputs 130 and fee 12 give change 30, and the recipient ends up with 88.
      if (args.deduct_fee) {
        if (!with_change && sum != target) continue;
        if (with_change) {
          if (sum == target) continue;
          change = sum - target;
        }
      } else if (!with_change) {
        // Target 100, inputs 115 and a computed fee of 10 leave a surplus of 15, all of which
        // becomes the server fee. With change, if the heavier transaction costs 12, the change is
        // 3 and that try wins, as 12 is below 15.
        if (sum - target < server_fee) continue;
        server_fee = sum - target;  // the whole surplus goes to the server
      } else {
        // A surplus equal to the fee is left to the try without change, since the change output
        // would be worth 0.
        if (sum - target <= server_fee) continue;
        change = sum - target - server_fee;
      }
      // On a tie the earlier try stays, so no change beats change, and fewer inputs beat more.
      if (best && server_fee >= best->server_fee) continue;

      Res res;
      res.inputs = assets->inputs;
      res.inputs.insert(res.inputs.end(), candidates.begin(), candidates.begin() + n);
      res.change = assets->change;
      if (change) res.change.push_back({args.fee_asset, *change, fee_change_wallet});
      res.server_inputs = {*server_input};
      // The check above has made sure that this value is greater than 0.
      res.server_change = Change{args.policy_asset, server_input->value - network_fee, server_input->wallet};
      res.network_fee = network_fee;
      res.server_fee = server_fee;
      best = std::move(res);
    }
  }
  if (!best) return std::unexpected(UtxoSelectError::insufficient_funds());
  best->updated_recipients = args.recipients;
  // The search worked with the full amounts, so the deduction comes last, using the fee of the try
  // that won.
  if (auto ok = detail::deduct_fee_from_recipient(best->updated_recipients, args.deduct_fee, best->server_fee); !ok)
    return std::unexpected(ok.error());
  return std::move(*best);
}

}  // namespace

void Args::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Args")
      .field("policy_asset", detail::HexId{policy_asset})
      .field("fee_asset", detail::HexId{fee_asset})
      .field("utxos", utxos)
      .field("recipients", recipients)
      .field("server_utxos", server_utxos)
      .field("price", price)
      .field("fixed_fee", fixed_fee)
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
      .field("server_inputs", server_inputs)
      .field("server_change", server_change)
      .field("network_fee", network_fee)
      .field("server_fee", server_fee)
      .finish();
}

std::uint64_t convert_fee(std::uint64_t network_fee, double price) {
  const double v = static_cast<double>(network_fee) * price;
  // Written as a negation so that NaN, for which every comparison is false, also gives 0.
  if (!(v > 0)) return 0;
  // The constant is 2^64. Converting a double that large to 64 bits would be undefined, so it is
  // capped first; below it, 45 at price 1.5 is 67.5 and gives 67.
  if (v >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<std::uint64_t>(v);  // truncates toward zero
}

Result select_utxos_payjoin(const Args& args) {
  // The level is tested first because the debug text would otherwise be built on every call, even
  // when it is not logged.
  if (base::log::enabled(base::log::Level::Debug, kPayjoinLog)) base::log::debug(kPayjoinLog, "utxo select: {}", brevisto_types::debug_text(args));
  Result res = run(args);
  if (base::log::enabled(base::log::Level::Debug, kPayjoinLog)) {
    if (res) {
      base::log::debug(kPayjoinLog, "utxo res: Ok({})", brevisto_types::debug_text(*res));
    } else {
      base::log::debug(kPayjoinLog, "utxo res: Err({})", brevisto_types::debug_text(res.error()));
    }
  }
  return res;
}

}  // namespace brevisto_common::utxo_select::payjoin

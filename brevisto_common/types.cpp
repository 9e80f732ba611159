#include "brevisto_common/types.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/panic.h"
#include "brevisto_types/decimal.h"
#include "elements/pset.h"

namespace brevisto_common {

namespace {

using brevisto_types::Decimal;
using brevisto_types::Rounding;

constexpr std::string_view kInvalidBitcoinValue = "invalid bitcoin value";

Amount checked_add(Amount a, Amount b) {
  Amount r;
  if (__builtin_add_overflow(a, b, &r)) base::panic("attempt to add with overflow");
  return r;
}

Amount checked_sub(Amount a, Amount b) {
  Amount r;
  if (__builtin_sub_overflow(a, b, &r)) base::panic("attempt to subtract with overflow");
  return r;
}

// The peg-out inputs come from the server's status, so they must not be able
// to stop the process: these saturate, and the range checks that follow
// turn an absurd result into their error.
Amount saturating_add(Amount a, Amount b) {
  Amount r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<Amount>::max() : std::numeric_limits<Amount>::min();
}

Amount saturating_sub(Amount a, Amount b) {
  Amount r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<Amount>::max() : std::numeric_limits<Amount>::min();
}

std::uint64_t checked_add_u(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_add_overflow(a, b, &r)) base::panic("attempt to add with overflow");
  return r;
}

std::uint64_t checked_mul_u(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_mul_overflow(a, b, &r)) base::panic("attempt to multiply with overflow");
  return r;
}

// round(x × n) with x read as its shortest decimal, exactly.
Amount round_product(double x, Amount n) {
  const auto d = Decimal::from_double(x);
  if (!d) return brevisto_types::round_i64(x * static_cast<double>(n));  // NaN or infinite
  const auto p = d->times(Decimal::from_int(n));
  if (!p) return brevisto_types::round_i64(x * static_cast<double>(n));
  return to_i64_saturating(*p, Rounding::HalfAwayFromZero);
}

// round(n × (1 - percent / 100)), exactly when the decimals allow.
Amount round_keep_share(double percent, Amount n) {
  const auto p = Decimal::from_double(percent);
  if (p) {
    if (const auto keep = Decimal::from_int(100).plus(p->negated())) {
      if (const auto product = keep->times(Decimal::from_int(n))) {
        return to_i64_saturating(product->shifted(-2), Rounding::HalfAwayFromZero);
      }
    }
  }
  return brevisto_types::round_i64((1.0 - percent / 100.0) * static_cast<double>(n));
}

}  // namespace

std::expected<PegOutAmounts, std::string> peg_out_amounts(const PegOutAmountReq& req) {
  if (!(req.amount > 0)) return std::unexpected(std::string("Condition failed: `req.amount > 0`"));
  const Amount network_fee = round_product(req.fee_rate, req.peg_out_bitcoin_tx_vsize);
  PegOutAmounts r;
  if (req.is_send_entered) {
    r.send_amount = req.amount;
    r.recv_amount =
        saturating_sub(round_keep_share(req.server_fee_percent, r.send_amount), network_fee);
  } else {
    r.recv_amount = req.amount;
    const double k = 1.0 - req.server_fee_percent / 100.0;
    r.send_amount =
        brevisto_types::round_i64(static_cast<double>(saturating_add(req.amount, network_fee)) / k);
  }
  if (r.send_amount < saturating_sub(req.min_peg_out_amount, kMinFee)) {
    return std::unexpected(
        "Min " + brevisto_types::display_f64(static_cast<double>(req.min_peg_out_amount) /
                                             static_cast<double>(kSatPerBitcoin)));
  }
  if (r.recv_amount <= 0) return std::unexpected(std::string("Amount to receive is negative"));
  return r;
}

std::expected<std::vector<Amount>, std::string> select_inputs(std::vector<Amount> inputs,
                                                              Amount amount) {
  BREVISTO_ASSERT(amount > 0);
  std::vector<Amount> chosen;
  Amount missing = amount;
  while (missing > 0) {
    // Closest to the missing amount last; ties keep their order.
    std::stable_sort(inputs.begin(), inputs.end(), [missing](Amount a, Amount b) {
      const Amount da = checked_sub(a, missing);
      const Amount db = checked_sub(b, missing);
      // key = -|d|: ascending key is descending distance
      const auto abs_a = da < 0 ? -static_cast<unsigned __int128>(da) : static_cast<unsigned __int128>(da);
      const auto abs_b = db < 0 ? -static_cast<unsigned __int128>(db) : static_cast<unsigned __int128>(db);
      return abs_a > abs_b;
    });
    if (inputs.empty()) return std::unexpected(std::string("not enough available inputs"));
    const Amount pick = inputs.back();
    inputs.pop_back();
    chosen.push_back(pick);
    missing = checked_sub(missing, pick);
  }
  std::sort(chosen.begin(), chosen.end(), std::greater<>());
  Amount sum = 0;
  for (Amount a : chosen) sum = checked_add(sum, a);
  while (!chosen.empty() && checked_sub(sum, chosen.back()) > amount) {
    sum = checked_sub(sum, chosen.back());
    chosen.pop_back();
  }
  return chosen;
}

Amount asset_amount_from_bitcoin(Amount bitcoin_amount, double price,
                                 brevisto_types::AssetPrecision precision, bool invert) {
  const double b = static_cast<double>(bitcoin_amount) / static_cast<double>(kSatPerBitcoin);
  return brevisto_types::scale_round_i64(invert ? b / price : b * price, precision.value());
}

Amount bitcoin_amount_from_asset(Amount asset_amount, double price,
                                 brevisto_types::AssetPrecision precision, bool invert) {
  const double v = static_cast<double>(asset_amount) / static_cast<double>(precision.scale());
  return brevisto_types::scale_round_i64(invert ? price * v : v / price, 8);
}

Amount fee_for_amount(Amount amount, double ratio) {
  // amount / 10^8 × ratio × 10^8, without the binary detour.
  return std::max(round_product(ratio, amount), kMinFee);
}

std::expected<Amount, std::string> max_amount_before_fee(Amount bitcoin_balance, double ratio) {
  if (bitcoin_balance < 0) base::panic("assertion failed: bitcoin_balance.to_sat() >= 0");
  if (bitcoin_balance < 2'500) return std::unexpected(std::string("balance is too low"));
  const double share = 1.0 - 1.0 / (ratio + 1.0);
  const Amount fee0 =
      std::max(brevisto_types::round_i64(share * static_cast<double>(bitcoin_balance)), kMinFee);
  Amount amount = checked_sub(bitcoin_balance, fee0);
  const Amount fee1 = fee_for_amount(amount, ratio);
  if (checked_add(amount, fee1) > bitcoin_balance) amount = checked_sub(amount, 1);
  return amount;
}

Amount bitcoin_value_to_amount(double value) { return brevisto_types::scale_round_i64(value, 8); }

std::expected<Amount, std::string> bitcoin_value_from_text(std::string_view text) {
  const auto parsed = Decimal::parse(text);
  if (!parsed) return std::unexpected(std::string(kInvalidBitcoinValue));
  const Decimal sat = parsed->shifted(8);
  if (sat.is_zero()) return Amount{0};
  if (sat.exponent < 0 || sat.exponent > 18) return std::unexpected(std::string(kInvalidBitcoinValue));
  unsigned __int128 magnitude = sat.coefficient;
  for (int i = 0; i < sat.exponent; ++i) {
    magnitude *= 10;
    if (magnitude > (static_cast<unsigned __int128>(1) << 64)) break;
  }
  const auto limit = static_cast<unsigned __int128>(std::numeric_limits<Amount>::max()) +
                     (sat.negative ? 1 : 0);
  if (magnitude > limit) return std::unexpected(std::string(kInvalidBitcoinValue));
  return sat.negative ? static_cast<Amount>(-magnitude) : static_cast<Amount>(magnitude);
}

std::expected<Amount, std::string> bitcoin_value_from_json(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return bitcoin_value_from_text(std::to_string(value.get<std::uint64_t>()));
  if (value.is_number_integer()) return bitcoin_value_from_text(std::to_string(value.get<std::int64_t>()));
  if (value.is_number_float()) {
    // The shortest decimal of the double is the text the node wrote.
    const auto d = Decimal::from_double(value.get<double>());
    if (!d) return std::unexpected(std::string(kInvalidBitcoinValue));
    return bitcoin_value_from_text(d->to_plain_string());
  }
  return std::unexpected(std::string(kInvalidBitcoinValue));
}

std::string bitcoin_value_text(Amount amount) {
  const bool negative = amount < 0;
  const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / kSatPerBitcoin);
  std::string frac = std::to_string(magnitude % kSatPerBitcoin);
  frac.insert(0, 8 - frac.size(), '0');
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) text += "." + frac;
  return text;
}

nlohmann::json bitcoin_value_to_json(Amount amount) { return bitcoin_value_text(amount); }

std::uint64_t now_ms() { return now_ms_at(std::chrono::system_clock::now()); }

std::uint64_t now_ms_at(brevisto_types::SystemTime time) {
  const auto t = brevisto_types::TimestampMs::from_system_time(time);
  if (!t) base::panic("called `Result::unwrap()` on an `Err` value");
  return t->value;
}

AssetInfo policy_asset_info(const brevisto_types::AssetId& policy_asset) {
  return AssetInfo{"Liquid Bitcoin", std::string("L-BTC"), policy_asset, 8};
}

std::uint64_t input_weight(InputKind kind) {
  switch (kind) {
    case InputKind::Native: return 275;
    case InputKind::Nested: return 367;
    case InputKind::Amp: return 526;
  }
  base::panic("must not fail");
}

std::uint64_t own_output_weight(bool flag) { return flag ? 270 : 266; }

std::uint64_t address_output_weight(std::size_t script_len) {
  return checked_add_u(178, checked_mul_u(4, script_len));
}

std::uint64_t tx_weight(std::span<const InputKind> inputs, std::span<const TxOutputShape> outputs) {
  std::uint64_t w = kBaseWeight;
  for (InputKind k : inputs) w = checked_add_u(w, input_weight(k));
  for (const TxOutputShape& o : outputs) {
    w = checked_add_u(w, o.own ? own_output_weight(o.flag) : address_output_weight(o.script_len));
  }
  return w;
}

std::uint64_t discounted_weight(const TxShape& s) {
  std::uint64_t w = checked_mul_u(275, s.c1);
  w = checked_add_u(w, kBaseWeight);
  w = checked_add_u(w, checked_mul_u(367, s.c2));
  w = checked_add_u(w, checked_mul_u(526, s.c3));
  w = checked_add_u(w, checked_mul_u(266, s.c4));
  w = checked_add_u(w, checked_mul_u(270, s.c5));
  return w;
}

std::uint64_t discounted_network_fee(const TxShape& shape) {
  const std::uint64_t weight = discounted_weight(shape);
  const std::uint64_t vsize = weight / 4 + (weight % 4 != 0 ? 1 : 0);
  // 0.1 sat/vB, rounded up, in whole numbers.
  return vsize / 10 + (vsize % 10 != 0 ? 1 : 0);
}

std::expected<RecipientOutput, std::string> recipient_output(brevisto_types::Network network,
                                                             std::string_view address,
                                                             const brevisto_types::AssetId& asset_id,
                                                             Amount amount,
                                                             std::uint32_t blinder_index) {
  const auto parsed =
      elements::parse_address(address, brevisto_types::network_data(network).address_params);
  if (!parsed) return std::unexpected(std::string(elements::text(parsed.error())));
  if (!parsed->is_confidential()) {
    return std::unexpected(std::string("only blinded addresses allowed"));
  }
  if (!(amount > 0)) return std::unexpected(std::string("Condition failed: `amount > 0`"));
  return RecipientOutput{parsed->script_pubkey(), static_cast<std::uint64_t>(amount), asset_id,
                         *parsed->blinding_pubkey, blinder_index};
}

void add_recipient_output(elements::Pset& pset, const RecipientOutput& output) {
  elements::PsetMap& out = pset.add_output(output.script_pubkey, output.amount, output.asset_id.bytes);
  out.set(elements::pset_elements_key(elements::pset_type::kElOutBlindingPubkey),
          elements::Bytes(output.blinding_pubkey.begin(), output.blinding_pubkey.end()));
  const std::uint32_t i = output.blinder_index;
  out.set(elements::pset_elements_key(elements::pset_type::kElOutBlinderIndex),
          elements::Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                          static_cast<std::uint8_t>(i >> 16), static_cast<std::uint8_t>(i >> 24)});
}

}  // namespace brevisto_common

#pragma once
// Small rules about amounts: bitcoin amounts against other units and prices,
// the minimum fee, peg-out amounts, input choice, bitcoin values from node
// JSON, the built-in policy-asset record and transaction weights and fees.
// Every real-to-count step rounds halves away from zero and saturates into
// the signed 64-bit range; scaling by powers of ten and by counts is exact in
// decimal (brevisto_types/decimal.h).

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "brevisto_types/asset_id.h"
#include "brevisto_types/env.h"
#include "brevisto_types/values.h"
#include "elements/address.h"

namespace elements {
class Pset;
}

namespace brevisto_common {

using Amount = std::int64_t;

inline constexpr Amount kMinFee = 500;
inline constexpr Amount kSatPerBitcoin = 100'000'000;

struct PegOutAmountReq {
  Amount amount = 0;       // what the user entered
  bool is_send_entered = true;  // true: the amount to send; false: the amount to receive
  double fee_rate = 0;     // of the bitcoin transaction, sat/vB
  // From the server status:
  Amount min_peg_out_amount = 0;
  double server_fee_percent = 0;
  std::int64_t peg_out_bitcoin_tx_vsize = 0;
};

struct PegOutAmounts {
  Amount send_amount = 0;
  Amount recv_amount = 0;
  friend bool operator==(const PegOutAmounts&, const PegOutAmounts&) = default;
};

// Fails with "Condition failed: `req.amount > 0`", "Min {bitcoins}" or
// "Amount to receive is negative".
std::expected<PegOutAmounts, std::string> peg_out_amounts(const PegOutAmountReq& req);

// Picks, one at a time, the input closest to what is still missing, then
// drops the smallest picks that are not needed; largest first. `amount` must
// be positive (the process stops otherwise). Fails with "not enough available inputs".
std::expected<std::vector<Amount>, std::string> select_inputs(std::vector<Amount> inputs,
                                                              Amount amount);

Amount asset_amount_from_bitcoin(Amount bitcoin_amount, double price,
                                 brevisto_types::AssetPrecision precision, bool invert);
Amount bitcoin_amount_from_asset(Amount asset_amount, double price,
                                 brevisto_types::AssetPrecision precision, bool invert);

// max(round(amount × ratio), 500).
Amount fee_for_amount(Amount amount, double ratio);
// The largest amount that fits in the balance together with its fee; fails
// with "balance is too low". A negative balance stops the process.
std::expected<Amount, std::string> max_amount_before_fee(Amount bitcoin_balance, double ratio);

// round(value × 100,000,000).
Amount bitcoin_value_to_amount(double value);
// A bitcoin value as a node writes it (a JSON number, plain or in exponent
// form, such as 0.12345678 or 1e-05) to satoshi, exactly. Fails with
// "invalid bitcoin value" for a string, more than 8 decimals or out of range.
std::expected<Amount, std::string> bitcoin_value_from_json(const nlohmann::json& value);
// The same from the number's text.
std::expected<Amount, std::string> bitcoin_value_from_text(std::string_view text);
// The amount in bitcoins as a decimal text (at most 8 decimals) in a JSON string.
nlohmann::json bitcoin_value_to_json(Amount amount);
std::string bitcoin_value_text(Amount amount);

// Milliseconds since the UNIX epoch; a clock before it stops the process.
std::uint64_t now_ms();
std::uint64_t now_ms_at(brevisto_types::SystemTime time);

struct AssetInfo {
  std::string name;
  std::optional<std::string> ticker;
  brevisto_types::AssetId asset_id;
  std::uint8_t precision = 8;
  friend bool operator==(const AssetInfo&, const AssetInfo&) = default;
};

// "Liquid Bitcoin", ticker "L-BTC", precision 8.
AssetInfo policy_asset_info(const brevisto_types::AssetId& policy_asset);

// Transaction weights before the transaction exists.
enum class InputKind : std::uint8_t { Native, Nested, Amp };  // the selection's kind order
inline constexpr std::uint64_t kBaseWeight = 222;
std::uint64_t input_weight(InputKind kind);                   // 275, 367, 526
std::uint64_t own_output_weight(bool flag);                   // 266, 270 when set
std::uint64_t address_output_weight(std::size_t script_len);  // 178 + 4 × script length

struct TxOutputShape {
  // An output to one of the wallet's own addresses (by its kind flag), or to
  // a given address (by the length of its script).
  bool own = true;
  bool flag = false;
  std::size_t script_len = 0;
};
// Base + inputs + outputs; an overflow stops the process.
std::uint64_t tx_weight(std::span<const InputKind> inputs, std::span<const TxOutputShape> outputs);

// The five counts of a transaction shape, in order.
struct TxShape {
  std::uint64_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
};
// 275·c1 + 222 + 367·c2 + 526·c3 + 266·c4 + 270·c5; an overflow stops the process.
std::uint64_t discounted_weight(const TxShape& shape);
// ⌈⌈weight / 4⌉ × 0.1⌉ satoshi.
std::uint64_t discounted_network_fee(const TxShape& shape);

// A PSET output paying `amount` of `asset_id` to a confidential address,
// to be blinded with the address's blinding key.
struct RecipientOutput {
  elements::Bytes script_pubkey;
  std::uint64_t amount = 0;  // explicit
  brevisto_types::AssetId asset_id;  // explicit
  elements::BlindingPubkey blinding_pubkey{};
  std::uint32_t blinder_index = 0;
  friend bool operator==(const RecipientOutput&, const RecipientOutput&) = default;
};

// Fails with the address parser's text, "only blinded addresses allowed" or
// "Condition failed: `amount > 0`" (checked in that order).
std::expected<RecipientOutput, std::string> recipient_output(brevisto_types::Network network,
                                                             std::string_view address,
                                                             const brevisto_types::AssetId& asset_id,
                                                             Amount amount,
                                                             std::uint32_t blinder_index);
// Appends the output to `pset` with its script, amount, asset, blinding key
// and blinder index.
void add_recipient_output(elements::Pset& pset, const RecipientOutput& output);

}  // namespace brevisto_common

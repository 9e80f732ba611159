#include "brevisto_common/rpc/amount.h"

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace brevisto_common::rpc {

namespace {
constexpr int kSatDecimals = 8;
constexpr int kMaxExponent = 100000;  // beyond this only zero is in range
}  // namespace

std::expected<std::int64_t, InvalidBitcoinValue> btc_text_to_sat(std::string_view text) {
  const auto fail = std::unexpected(InvalidBitcoinValue{});
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  std::string digits;  // integer and fraction digits, no point
  long long exponent = 0;
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    digits.push_back(text[i++]);
    ++int_digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      digits.push_back(text[i++]);
      ++frac_digits;
    }
    if (frac_digits == 0) return fail;
  }
  if (int_digits == 0) return fail;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) exp_negative = text[i++] == '-';
    std::size_t exp_start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (exponent < kMaxExponent) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == exp_start) return fail;
    if (exp_negative) exponent = -exponent;
  }
  if (i != text.size()) return fail;

  // value = digits × 10^(exponent − frac_digits) coins
  //       = digits × 10^(exponent − frac_digits + 8) satoshi.
  long long power = exponent - static_cast<long long>(frac_digits) + kSatDecimals;
  auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  digits.erase(0, first);
  while (power < 0 && !digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  if (power < 0) return fail;  // more than 8 decimal places
  if (power > 19) return fail;

  // Magnitude limit: 2^63 for a negative value, 2^63 − 1 otherwise.
  const unsigned long long limit =
      static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  unsigned long long magnitude = 0;
  for (char c : digits) {
    unsigned d = static_cast<unsigned>(c - '0');
    if (magnitude > (limit - d) / 10) return fail;
    magnitude = magnitude * 10 + d;
  }
  for (long long p = 0; p < power; ++p) {
    if (magnitude > limit / 10) return fail;
    magnitude *= 10;
  }
  if (negative) {
    if (magnitude == static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()) + 1)
      return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
  }
  return static_cast<std::int64_t>(magnitude);
}

std::expected<std::int64_t, InvalidBitcoinValue> bitcoin_value_from_json(
    const nlohmann::json& value) {
  if (!value.is_number()) return std::unexpected(InvalidBitcoinValue{});
  // The writer prints the shortest text that reads back as the same double,
  // which is the node's own decimal text for any value with 8 decimals.
  return btc_text_to_sat(value.dump());
}

}  // namespace brevisto_common::rpc

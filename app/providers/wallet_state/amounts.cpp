/*
 * Turns user text into minimal units and minimal units into display text, working in Decimal
 * throughout. Both parsers share one reading step and differ only in what they do with digits past
 * the precision: one rounds, the other refuses. On the way out, the sign is split off first and
 * the magnitude is then printed plainly or at a scale picked from its size. The mobile and index
 * price forms start from a Decimal instead and cut digits off rather than round them.
 */
#include "app/providers/wallet_state/amounts.h"

#include <algorithm>

namespace app::providers::wallet_state {

namespace {

// Blanks removed, then the whole text as an exact decimal; none for bad text.
std::optional<Decimal> amount_decimal(std::string_view text, int precision) {
  if (precision < 0 || precision > 8 || text.empty()) return std::nullopt;
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    // Only the space character is dropped: "1 000.5" is read as 1000.5, while a tab or a comma
    // stays and makes the parse fail.
    if (c != ' ') compact.push_back(c);
  }
  if (compact.empty()) return std::nullopt;
  return Decimal::parse(compact);
}

}  // namespace

std::optional<std::int64_t> SatoshiRepository::parseAssetAmount(std::string_view text, int precision) {
  const auto value = amount_decimal(text, precision);
  if (!value) return std::nullopt;
  // After rounding, no digit lies past the precision, so to_units can fail only when the result
  // does not fit 64 bits.
  return value->round(precision).to_units(precision);
}

std::optional<std::int64_t> SatoshiRepository::parseExactAmount(std::string_view text, int precision) {
  const auto value = amount_decimal(text, precision);
  if (!value || value->significant_places() > precision) return std::nullopt;
  return value->to_units(precision);
}

std::int64_t SatoshiRepository::satoshiForAmount(std::string_view text, const std::string& assetId) const {
  // An asset the map does not know is read at 8 places, so "1.5" gives 150000000. A result too
  // large for 64 bits also ends as 0.
  return parseAssetAmount(text, utils_.getPrecisionForAssetId(assetId)).value_or(0);
}

namespace {
std::string b(bool v) { return v ? "true" : "false"; }
}  // namespace

std::string AmountToStringParameters::text() const {
  return "AmountToStringParameters(amount: " + std::to_string(amount) + ", forceSign: " + b(forceSign) +
         ", precision: " + std::to_string(precision) + ", trailingZeroes: " + b(trailingZeroes) +
         ", useNumberFormatter: " + b(useNumberFormatter) + ")";
}

std::string AmountToStringNamedParameters::text() const {
  return "AmountToStringNamedParameters(amount: " + std::to_string(amount) + ", ticker: " + ticker +
         ", forceSign: " + b(forceSign) + ", precision: " + std::to_string(precision) +
         ", trailingZeroes: " + b(trailingZeroes) + ", useNumberFormatter: " + b(useNumberFormatter) + ")";
}

std::string AmountToString::amountToString(const AmountToStringParameters& p) {
  std::string sign;
  // Zero takes no sign, even with forceSign.
  if (p.amount < 0) sign = "-";
  else if (p.forceSign && p.amount > 0) sign = "+";
  // The magnitude of the smallest amount does not fit 64 signed bits.
  const BigInt magnitude = p.amount < 0 ? BigInt(-BigInt(p.amount)) : BigInt(p.amount);
  // A negative precision counts as 0, which prints the minimal units as a whole number.
  const int precision = std::clamp(p.precision, 0, 18);
  if (precision == 0) return sign + magnitude.str();
  const Decimal v(magnitude, precision);
  // With amount 150000000 at precision 8, trailing zeroes give "1.50000000" and without them
  // "1.5". The number-formatter form below does not look at trailingZeroes.
  if (!p.useNumberFormatter) return sign + (p.trailingZeroes ? v.to_fixed(precision) : v.to_string());
  // The number-formatter form: rounded to the scale worth showing, at least
  // min(2, precision) and at most `precision` decimals. Exact decimals all
  // the way, so no amount is rounded through a double.
  const int s = scaleForAmount(v, precision);
  // Stripping lets the lower bound decide: 150000000 at precision 8 is 1.5, rounded at scale 5 and
  // stripped to one decimal, then shown as "1.50". 123456789012 is 1234.56789012, which gets scale
  // 2 and shows as "1234.57".
  const Decimal rounded = v.round(s).stripped();
  const int places = std::clamp(rounded.scale(), std::min(2, precision), precision);
  return sign + rounded.to_fixed(places);
}

std::string AmountToString::amountToStringNamed(const AmountToStringNamedParameters& p) {
  return amountToString({p.amount, p.forceSign, p.precision, true, p.useNumberFormatter}) + " " + p.ticker;
}

// Larger values get fewer decimals, and the result never exceeds `precision`. The bounds are
// strict: exactly 1000 at precision 8 gets 3, not 2. Negative values match no step, so
// amountToString passes the magnitude.
int AmountToString::scaleForAmount(const Decimal& value, int precision) {
  if (value > Decimal::from_int(1000) && precision > 2) return 2;
  if (value > Decimal::from_int(100) && precision > 3) return 3;
  if (value > Decimal::from_int(10) && precision > 4) return 4;
  if (value > Decimal::from_int(1) && precision > 5) return 5;
  return precision;
}

std::string AmountToString::amountToMobileFormatted(const Decimal& value, int precision, bool forceScaleWithInteger) {
  Decimal v = value;
  if (v.significant_places() > precision) v = v.truncate(precision);
  const int places = v.significant_places();
  // Whole numbers keep one decimal: 5 shows as "5.0".
  if (places == 0) return v.stripped().to_fixed(1);
  if (places <= 4) return v.stripped().to_string();
  // Only values of one or more are cut to four decimals; 0.00001234 keeps its digits, which a cut
  // would turn into zero. The cut can leave no decimals, as with 12.000012, and max then gives
  // "12.0".
  if (forceScaleWithInteger && v.truncate(0).signum() > 0) {
    const Decimal t = v.truncate(4).stripped();
    return t.to_fixed(std::max(1, t.scale()));
  }
  return v.to_string();
}

std::string AmountToString::indexPriceFormatted(const Decimal& price, int precision) {
  // Cuts instead of rounding, so the text never shows more than the price: 1234.567 at precision 8
  // becomes "1234.56".
  return price.truncate(scaleForAmount(price, precision)).to_string();
}

}  // namespace app::providers::wallet_state

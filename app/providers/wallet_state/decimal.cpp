/*
 * Does exact decimal arithmetic on a big integer and a count of decimal places, the value being
 * unscaled / 10^scale. The constructor keeps the scale from going negative, which the printing and
 * scaling code counts on. One value can have several forms, such as 1.5 and 1.50, so comparison
 * brings both sides to a common scale, and to_string and to_units strip trailing zeros first.
 * Digits are lost only in round, truncate and divide, and in what is built on them, such as
 * to_fixed.
 */
#include "app/providers/wallet_state/decimal.h"

#include "base/number_text.h"

#include <charconv>
#include <cmath>

namespace app::providers::wallet_state {

// Gives 1 for zero or a negative n, so callers work out the sign of a shift first.
BigInt pow10(int n) {
  BigInt r = 1;
  static const BigInt ten = 10;
  for (int i = 0; i < n; ++i) r *= ten;
  return r;
}

Decimal::Decimal(BigInt unscaled, int scale) : unscaled_(std::move(unscaled)), scale_(scale) {
  // A negative scale is multiplied out: 5 at scale -3 becomes 5000 at scale 0.
  if (scale_ < 0) {
    unscaled_ *= pow10(-scale_);
    scale_ = 0;
  }
}

std::optional<Decimal> Decimal::parse(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') digits.push_back(s[i++]), ++int_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') digits.push_back(s[i++]), ++frac_digits;
  }
  // One digit on either side of the point is enough: "5." and ".5" parse, "." does not.
  if (int_digits + frac_digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      exponent = exponent * 10 + (s[i++] - '0');
      // Tested at each digit, so an overlong exponent is refused early.
      if (exponent > kMaxExponent) return std::nullopt;
    }
    if (i == start) return std::nullopt;
    if (exp_negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;
  // Leading zeros carry nothing; dropping them keeps the big integer small.
  std::size_t first = digits.find_first_not_of('0');
  // cpp_int would also read a leading 0 as the start of an octal number. Text made only of zeros
  // has no first nonzero digit and is handled apart.
  BigInt unscaled = first == std::string::npos ? BigInt(0) : BigInt(digits.substr(first));
  if (negative) unscaled = -unscaled;
  // "1.25e1" has digits 125, two of them fractional, and exponent 1, so the scale is 1 and the
  // value 12.5.
  const long long scale = static_cast<long long>(frac_digits) - exponent;
  // Limits the powers of ten that later steps must build. Too many fraction digits are refused
  // here even without an exponent.
  if (scale > kMaxExponent + 64 || scale < -kMaxExponent) return std::nullopt;
  return Decimal(std::move(unscaled), static_cast<int>(scale));
}

double Decimal::to_double() const { return base::parse_double(to_string()).value_or(0); }

std::optional<Decimal> Decimal::from_double(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 becomes exactly 0.1. It may use an exponent, which parse accepts.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return std::nullopt;
  return parse(std::string_view(buf, end - buf));
}

Decimal Decimal::round(int places) const {
  // Pads with zeros, so the result has `places` decimals either way; to_fixed relies on this.
  if (scale_ <= places) return Decimal(unscaled_ * pow10(places - scale_), places);
  const BigInt d = pow10(scale_ - places);
  BigInt mag = unscaled_ < 0 ? BigInt(-unscaled_) : unscaled_;
  BigInt q = mag / d;
  const BigInt r = mag % d;
  // Halves go away from zero because the magnitude is rounded: -1.25 at one place has q 12 and r
  // 5, giving -1.3.
  if (r * 2 >= d) ++q;
  return Decimal(unscaled_ < 0 ? BigInt(-q) : q, places);
}

Decimal Decimal::truncate(int places) const {
  // Unlike round, this adds no zeros: 1.5 cut at 4 places stays 1.5.
  if (scale_ <= places) return *this;
  const BigInt d = pow10(scale_ - places);
  return Decimal(unscaled_ / d, places);  // cpp_int division cuts toward zero
}

Decimal Decimal::stripped() const {
  Decimal r = *this;
  // Stops at scale 0, so the zeros of a whole number such as 100 stay.
  while (r.scale_ > 0 && r.unscaled_ % 10 == 0) {
    r.unscaled_ /= 10;
    --r.scale_;
  }
  if (r.unscaled_ == 0) r.scale_ = 0;
  return r;
}

std::optional<std::int64_t> Decimal::to_units(int places) const {
  // Stripping first means only digits that count can fail the test: 1.50 at one place gives 15,
  // 1.25 gives none.
  const Decimal s = stripped();
  if (s.scale_ > places) return std::nullopt;
  const BigInt v = s.unscaled_ * pow10(places - s.scale_);
  // The range is checked on the big integer, before narrowing could change the value.
  if (v > BigInt(INT64_MAX) || v < BigInt(INT64_MIN)) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int s = std::max(a.scale_, b.scale_);
  return Decimal(a.unscaled_ * pow10(s - a.scale_) + b.unscaled_ * pow10(s - b.scale_), s);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  // Scales add up under multiplication: 1.5 * 0.2 is 30 at scale 2, stripped to 0.3.
  return Decimal(a.unscaled_ * b.unscaled_, a.scale_ + b.scale_).stripped();
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int max_places, bool* exact) {
  if (b.is_zero()) {
    if (exact) *exact = true;
    return {};
  }
  // a/b = (ua * 10^(max_places + sb - sa)) / ub at scale max_places.
  int shift = max_places + b.scale_ - a.scale_;
  BigInt num = a.unscaled_, den = b.unscaled_;
  // A negative shift scales the divisor instead, keeping both sides whole numbers.
  if (shift >= 0) num *= pow10(shift);
  else den *= pow10(-shift);
  // The quotient is cut, not rounded: 1/3 at 4 places is 10000 / 3 = 3333, so 0.3333, and the
  // remainder makes `exact` false.
  const BigInt q = num / den;
  if (exact) *exact = (num % den) == 0;
  return Decimal(q, max_places).stripped();
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const int s = std::max(a.scale_, b.scale_);
  const BigInt x = a.unscaled_ * pow10(s - a.scale_);
  const BigInt y = b.unscaled_ * pow10(s - b.scale_);
  if (x < y) return std::strong_ordering::less;
  if (x > y) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

namespace {
std::string print(const BigInt& unscaled, int scale) {
  const bool negative = unscaled < 0;
  std::string digits = (negative ? BigInt(-unscaled) : unscaled).str();
  if (scale > 0) {
    // Pads so that a digit stands before the point: 5 at scale 4 becomes "00005", then "0.0005".
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale - digits.size() + 1, '0');
    digits.insert(digits.size() - scale, ".");
  }
  // The sign goes in last, so it does not count in the digit positions above.
  if (negative && unscaled != 0) digits.insert(0, "-");
  return digits;
}
}  // namespace

std::string Decimal::to_string() const {
  const Decimal s = stripped();
  return print(s.unscaled_, s.scale_);
}

std::string Decimal::to_fixed(int places) const {
  // Rounding can carry into the whole part: 1.999 at two places prints "2.00".
  const Decimal r = round(places);
  return print(r.unscaled_, r.scale_);
}

}  // namespace app::providers::wallet_state

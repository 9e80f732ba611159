#include "brevisto_types/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace brevisto_types {

namespace {

using u128 = unsigned __int128;

constexpr int kMaxPow = 38;  // 10^38 < 2^128 < 10^39

constexpr u128 pow10(int n) {
  u128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

constexpr u128 kMaxCoefficient = pow10(kMaxPow);
constexpr int kExponentLimit = 1'000'000;

std::string coefficient_digits(u128 c) {
  if (c == 0) return "0";
  std::string s;
  while (c != 0) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
    c /= 10;
  }
  return s;
}

void normalize(Decimal& d) {
  if (d.coefficient == 0) {
    d.exponent = 0;
    return;
  }
  while (d.coefficient % 10 == 0) {
    d.coefficient /= 10;
    ++d.exponent;
  }
}

// |d| rounded to a whole number; nullopt when it does not fit in 128 bits.
std::optional<u128> magnitude(const Decimal& d, Rounding rounding) {
  if (d.coefficient == 0) return u128{0};
  if (d.exponent >= 0) {
    if (d.exponent > kMaxPow) return std::nullopt;
    const u128 p = pow10(d.exponent);
    if (d.coefficient > std::numeric_limits<u128>::max() / p) return std::nullopt;
    return d.coefficient * p;
  }
  const int n = -d.exponent;
  if (n > kMaxPow) {
    // 0 < |d| < 10^-38 × 2^128 < 0.5
    if (rounding == Rounding::Ceiling && !d.negative) return u128{1};
    return u128{0};
  }
  const u128 p = pow10(n);
  u128 q = d.coefficient / p;
  const u128 r = d.coefficient % p;
  switch (rounding) {
    case Rounding::HalfAwayFromZero:
      if (r >= p - r) ++q;  // r ≥ p / 2 without overflow
      break;
    case Rounding::Ceiling:
      if (r != 0 && !d.negative) ++q;
      break;
  }
  return q;
}

}  // namespace

std::optional<Decimal> Decimal::from_double(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  if (res.ec != std::errc{}) return std::nullopt;
  return parse(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    d.negative = text[i] == '-';
    ++i;
  }
  bool any_digit = false;
  long long exponent = 0;
  auto take_digit = [&](char c, bool fraction) -> bool {
    any_digit = true;
    const int digit = c - '0';
    if (d.coefficient <= (kMaxCoefficient - 1 - static_cast<u128>(digit)) / 10) {
      d.coefficient = d.coefficient * 10 + static_cast<u128>(digit);
      if (fraction) --exponent;
      return true;
    }
    // Too many significant digits: only trailing zeros can be absorbed.
    if (digit != 0) return false;
    if (!fraction) ++exponent;
    return true;
  };
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (!take_digit(text[i], false)) return std::nullopt;
    ++i;
  }
  if (!any_digit) return std::nullopt;  // ".5" is not a number
  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (!take_digit(text[i], true)) return std::nullopt;
      ++i;
    }
    if (i == start) return std::nullopt;  // nor is "5."
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exp_negative = text[i] == '-';
      ++i;
    }
    const std::size_t start = i;
    long long e = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (e < kExponentLimit) e = e * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start) return std::nullopt;
    exponent += exp_negative ? -e : e;
  }
  if (i != text.size()) return std::nullopt;
  if (exponent > kExponentLimit) exponent = kExponentLimit;
  if (exponent < -kExponentLimit) exponent = -kExponentLimit;
  d.exponent = static_cast<int>(exponent);
  normalize(d);
  return d;
}

Decimal Decimal::from_int(std::int64_t value) {
  Decimal d;
  d.negative = value < 0;
  d.coefficient = value < 0 ? static_cast<u128>(-(value + 1)) + 1 : static_cast<u128>(value);
  normalize(d);
  return d;
}

Decimal Decimal::from_uint(std::uint64_t value) {
  Decimal d;
  d.coefficient = value;
  normalize(d);
  return d;
}

std::optional<Decimal> Decimal::times(const Decimal& other) const {
  Decimal d;
  d.negative = negative != other.negative;
  if (coefficient != 0 && other.coefficient > std::numeric_limits<u128>::max() / coefficient) {
    return std::nullopt;
  }
  d.coefficient = coefficient * other.coefficient;
  long long e = static_cast<long long>(exponent) + other.exponent;
  if (e > kExponentLimit) e = kExponentLimit;
  if (e < -kExponentLimit) e = -kExponentLimit;
  d.exponent = static_cast<int>(e);
  normalize(d);
  return d;
}

std::optional<Decimal> Decimal::plus(const Decimal& other) const {
  if (coefficient == 0) return other;
  if (other.coefficient == 0) return *this;
  // Align both on the smaller exponent.
  const Decimal& lo = exponent <= other.exponent ? *this : other;
  const Decimal& hi = exponent <= other.exponent ? other : *this;
  const long long gap = static_cast<long long>(hi.exponent) - lo.exponent;
  if (gap > kMaxPow) return std::nullopt;
  const u128 p = pow10(static_cast<int>(gap));
  if (hi.coefficient > std::numeric_limits<u128>::max() / p) return std::nullopt;
  const u128 a = lo.coefficient;
  const u128 b = hi.coefficient * p;
  Decimal d;
  d.exponent = lo.exponent;
  if (lo.negative == hi.negative) {
    if (a > std::numeric_limits<u128>::max() - b) return std::nullopt;
    d.coefficient = a + b;
    d.negative = lo.negative;
  } else if (a >= b) {
    d.coefficient = a - b;
    d.negative = lo.negative;
  } else {
    d.coefficient = b - a;
    d.negative = hi.negative;
  }
  if (d.coefficient == 0) d.negative = false;
  normalize(d);
  return d;
}

Decimal Decimal::negated() const {
  Decimal d = *this;
  d.negative = !negative;
  return d;
}

Decimal Decimal::shifted(int power) const {
  Decimal d = *this;
  long long e = static_cast<long long>(exponent) + power;
  if (e > kExponentLimit) e = kExponentLimit;
  if (e < -kExponentLimit) e = -kExponentLimit;
  d.exponent = static_cast<int>(e);
  normalize(d);
  return d;
}

std::string Decimal::to_plain_string() const {
  std::string digits = coefficient_digits(coefficient);
  std::string out = negative ? "-" : "";
  if (coefficient == 0 || exponent >= 0) {
    out += digits;
    if (coefficient != 0) out.append(static_cast<std::size_t>(exponent), '0');
    return out;
  }
  const std::size_t frac = static_cast<std::size_t>(-exponent);
  if (digits.size() <= frac) {
    out += "0.";
    out.append(frac - digits.size(), '0');
    out += digits;
  } else {
    out += digits.substr(0, digits.size() - frac);
    out += '.';
    out += digits.substr(digits.size() - frac);
  }
  return out;
}

std::int64_t to_i64_saturating(const Decimal& d, Rounding rounding) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const auto m = magnitude(d, rounding);
  if (!d.negative) {
    if (!m || *m > static_cast<u128>(kMax)) return kMax;
    return static_cast<std::int64_t>(*m);
  }
  if (!m || *m > static_cast<u128>(kMax) + 1) return kMin;
  if (*m == static_cast<u128>(kMax) + 1) return kMin;
  return -static_cast<std::int64_t>(*m);
}

std::uint64_t to_u64_saturating(const Decimal& d, Rounding rounding) {
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  const auto m = magnitude(d, rounding);
  if (d.negative) return 0;
  if (!m || *m > static_cast<u128>(kMax)) return kMax;
  return static_cast<std::uint64_t>(*m);
}

std::int64_t scale_round_i64(double x, int power) {
  if (std::isnan(x)) return 0;
  if (std::isinf(x)) {
    return x > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return to_i64_saturating(Decimal::from_double(x)->shifted(power), Rounding::HalfAwayFromZero);
}

std::uint64_t scale_round_u64(double x, int power) {
  if (std::isnan(x) || x < 0) return 0;
  if (std::isinf(x)) return std::numeric_limits<std::uint64_t>::max();
  return to_u64_saturating(Decimal::from_double(x)->shifted(power), Rounding::HalfAwayFromZero);
}

std::int64_t round_i64(double x) { return scale_round_i64(x, 0); }

std::uint64_t ceil_product_u64(double x, std::uint64_t n) {
  if (std::isnan(x) || x < 0 || n == 0) return 0;
  if (std::isinf(x)) return std::numeric_limits<std::uint64_t>::max();
  const auto product = Decimal::from_double(x)->times(Decimal::from_uint(n));
  // 17 significant digits times 20 always fit; the fallback is for safety only.
  if (!product) return std::numeric_limits<std::uint64_t>::max();
  return to_u64_saturating(*product, Rounding::Ceiling);
}

std::string display_f64(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return Decimal::from_double(value)->to_plain_string();
}

std::string debug_f64(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  const Decimal d = *Decimal::from_double(value);
  const double a = std::fabs(value);
  if (a != 0 && (a < 1e-4 || a >= 1e16)) {
    const std::string digits = coefficient_digits(d.coefficient);
    const long long sci = static_cast<long long>(d.exponent) + static_cast<long long>(digits.size()) - 1;
    std::string out = d.negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += std::to_string(sci);
    return out;
  }
  std::string out = d.to_plain_string();
  if (out.find('.') == std::string::npos) out += ".0";
  return out;
}

}  // namespace brevisto_types

#pragma once
// Exact decimal numbers for money: an unscaled big integer and a count of
// decimal places. No floating point is ever used to decide a digit.
#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app::providers::wallet_state {

using BigInt = boost::multiprecision::cpp_int;

class Decimal {
 public:
  // The largest exponent magnitude a text may carry ("1e999999999" is refused).
  static constexpr int kMaxExponent = 1000;

  Decimal() = default;
  Decimal(BigInt unscaled, int scale);
  static Decimal from_int(std::int64_t v) { return Decimal(BigInt(v), 0); }
  // amount / 10^precision, exact.
  static Decimal from_units(std::int64_t amount, int precision) { return Decimal(BigInt(amount), precision); }
  // Sign, digits, optional point and digits, optional exponent; the whole
  // text must match. None for anything else or an exponent beyond the bound.
  static std::optional<Decimal> parse(std::string_view text);
  // A double through its shortest decimal text; none for NaN and infinities.
  static std::optional<Decimal> from_double(double v);

  const BigInt& unscaled() const { return unscaled_; }
  int scale() const { return scale_; }
  int signum() const { return unscaled_.sign(); }
  bool is_zero() const { return unscaled_ == 0; }

  // Rounded to `places` decimals, halves away from zero.
  Decimal round(int places) const;
  // Cut toward zero to `places` decimals.
  Decimal truncate(int places) const;
  // Trailing zeros of the fraction dropped.
  Decimal stripped() const;
  // Decimals that carry a digit (after trailing zeros are dropped).
  int significant_places() const { return stripped().scale_; }
  // value * 10^places as an integer when it is whole and fits 64 bits.
  std::optional<std::int64_t> to_units(int places) const;

  Decimal abs() const { return Decimal(unscaled_ < 0 ? BigInt(-unscaled_) : unscaled_, scale_); }
  Decimal operator-() const { return Decimal(-unscaled_, scale_); }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Exact when the quotient ends within `max_places`; otherwise cut there.
  // Division by zero gives zero.
  static Decimal divide(const Decimal& a, const Decimal& b, int max_places, bool* exact = nullptr);

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

  // Shortest form: no trailing zeros, no point for a whole number.
  std::string to_string() const;
  // The nearest double, whatever the process locale; 0 when out of range.
  double to_double() const;
  // Exactly `places` decimals (rounded halves away from zero).
  std::string to_fixed(int places) const;

 private:
  BigInt unscaled_ = 0;
  int scale_ = 0;
};

BigInt pow10(int n);

}  // namespace app::providers::wallet_state

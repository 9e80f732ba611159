#pragma once
// Exact decimal arithmetic for the few places where a real number is scaled
// to a whole count (satoshi, sat/kvB, minimal units). A double is read as its
// shortest round-trip decimal form, so 1.1 × 100 is exactly 110 and 1.005 ×
// 100 is exactly 100.5, not the binary neighbours a plain product gives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevisto_types {

// ±coefficient × 10^exponent.
struct Decimal {
  bool negative = false;
  unsigned __int128 coefficient = 0;
  int exponent = 0;

  // Shortest decimal that reads back as `value`; nullopt for NaN and infinities.
  static std::optional<Decimal> from_double(double value);
  // "[+-]digits[.digits][(e|E)[+-]digits]" and nothing else (no ".5", no "5.").
  static std::optional<Decimal> parse(std::string_view text);
  static Decimal from_int(std::int64_t value);
  static Decimal from_uint(std::uint64_t value);

  bool is_zero() const { return coefficient == 0; }
  // Exact product; nullopt when the coefficient would not fit in 128 bits.
  std::optional<Decimal> times(const Decimal& other) const;
  // Exact sum; nullopt when the aligned coefficients would not fit in 128 bits.
  std::optional<Decimal> plus(const Decimal& other) const;
  Decimal negated() const;
  // × 10^power, exact (only the exponent moves).
  Decimal shifted(int power) const;
  // Plain decimal text without exponent and without trailing zeros ("0.001", "-12").
  std::string to_plain_string() const;
};

enum class Rounding { HalfAwayFromZero, Ceiling };

// The whole number nearest to `d` under `rounding`, clamped to the type's range.
std::int64_t to_i64_saturating(const Decimal& d, Rounding rounding);
// As above; negative results give 0.
std::uint64_t to_u64_saturating(const Decimal& d, Rounding rounding);

// round(x × 10^power), halves away from zero, with x read as its shortest
// decimal. NaN gives 0, values beyond the range saturate.
std::int64_t scale_round_i64(double x, int power);
std::uint64_t scale_round_u64(double x, int power);
// round(x), halves away from zero, saturating; NaN gives 0.
std::int64_t round_i64(double x);
// ⌈x × n⌉ with x read as its shortest decimal; negative or NaN gives 0,
// values above the range give the largest count.
std::uint64_t ceil_product_u64(double x, std::uint64_t n);

// A double as a display text: the shortest form that reads back, never with
// an exponent ("0.1", "1", "100000000000000000000", "NaN", "inf", "-inf").
std::string display_f64(double value);
// A double as a debug text: like display_f64 but integral values keep ".0",
// and values below 1e-4 or from 1e16 up use an exponent ("1e-7", "1.5e16").
std::string debug_f64(double value);

}  // namespace brevisto_types

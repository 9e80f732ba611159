#pragma once
// Small single-field value types that carry their unit in their name: time
// points, durations, fee rates, real numbers that are never NaN and an
// asset's decimal precision, with the fixed conversion rules between units.
// Scaling a real by a power of ten or by a size reads the real as its
// shortest decimal form (brevisto_types/decimal.h), so exact products stay
// exact: 1.1 sat/vB for 100 vB is 110 sat, not 111.

#include <chrono>
#include <compare>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace brevisto_types {

using SystemTime = std::chrono::system_clock::time_point;

// Milliseconds since 1970-01-01 00:00:00 UTC.
struct TimestampMs {
  std::uint64_t value = 0;

  // Stops the process with "invalid SystemTime" for a time before the epoch.
  static TimestampMs now();
  static TimestampMs now_at(SystemTime time);
  static std::optional<TimestampMs> from_system_time(SystemTime time);
  SystemTime to_system_time() const;
  // Whole seconds and the remaining milliseconds.
  std::pair<std::uint64_t, std::uint64_t> split() const { return {value / 1000, value % 1000}; }
  std::string debug_string() const;
  friend constexpr auto operator<=>(const TimestampMs&, const TimestampMs&) = default;
};

// Microseconds since the same epoch.
struct TimestampUs {
  std::uint64_t value = 0;

  static TimestampUs now();
  static TimestampUs now_at(SystemTime time);
  static std::optional<TimestampUs> from_system_time(SystemTime time);
  SystemTime to_system_time() const;
  std::pair<std::uint64_t, std::uint64_t> split() const {
    return {value / 1'000'000, value % 1'000'000};
  }
  std::string debug_string() const;
  friend constexpr auto operator<=>(const TimestampUs&, const TimestampUs&) = default;
};

struct DurationMs {
  std::uint64_t value = 0;

  // Whole milliseconds of seconds + nanoseconds, saturating at 2^64 - 1.
  static DurationMs from_secs_nanos(std::uint64_t secs, std::uint32_t nanos);
  static DurationMs from_duration(std::chrono::nanoseconds d);
  // The duration, saturating at the largest std::chrono::milliseconds.
  std::chrono::milliseconds to_duration() const;
  std::string debug_string() const;
  friend constexpr auto operator<=>(const DurationMs&, const DurationMs&) = default;
};

struct DurationSec {
  std::uint32_t value = 0;

  static DurationSec from_secs(std::uint64_t secs);  // saturating at 2^32 - 1
  std::chrono::seconds to_duration() const { return std::chrono::seconds(value); }
  std::string debug_string() const;
  friend constexpr auto operator<=>(const DurationSec&, const DurationSec&) = default;
};

struct FeeRateBitcoin;

// Satoshi per virtual byte.
struct FeeRateSats {
  double value = 0;

  FeeRateBitcoin to_bitcoin() const;
  // Smallest whole fee not below rate × vsize; negative or NaN gives 0,
  // saturating at 2^64 - 1.
  std::uint64_t fee(std::uint64_t vsize) const;
  // fee / vsize; a vsize of 0 stops the process.
  static FeeRateSats from_fee(std::uint64_t fee, std::uint64_t vsize);
  // "0.1 s/b"
  std::string to_string() const;
  std::string debug_string() const;
  friend constexpr bool operator==(const FeeRateSats&, const FeeRateSats&) = default;
};

// Bitcoin per 1000 virtual bytes.
struct FeeRateBitcoin {
  double value = 0;

  FeeRateSats to_sats() const;
  std::string debug_string() const;
  friend constexpr bool operator==(const FeeRateBitcoin&, const FeeRateBitcoin&) = default;
};

struct NotNormalError {
  double value;
  std::string text() const;  // "invalid float value: {}"
  std::string debug_string() const;
};

// A real that is zero or a normal number: never NaN, infinite or subnormal.
class NormalFloat {
 public:
  static std::expected<NormalFloat, NotNormalError> make(double value);
  double value() const { return value_; }
  std::string debug_string() const;

  // Numeric order; -0 and +0 are equal.
  friend std::strong_ordering operator<=>(const NormalFloat& a, const NormalFloat& b);
  friend bool operator==(const NormalFloat& a, const NormalFloat& b) { return a.value_ == b.value_; }

 private:
  explicit NormalFloat(double v) : value_(v) {}
  double value_;
};

struct OutOfRangeError {
  std::uint64_t value;
  std::string text() const;  // "asset precision value is out of range: {}, can't be more than 8"
  std::string debug_string() const;
};

// Decimal places of an asset's display value, 0 to 8.
class AssetPrecision {
 public:
  static constexpr std::uint8_t kMax = 8;
  static std::expected<AssetPrecision, OutOfRangeError> make(std::uint64_t value);
  static constexpr AssetPrecision bitcoin() { return AssetPrecision(8); }
  std::uint8_t value() const { return value_; }
  // 10^precision.
  std::uint32_t scale() const;
  std::string debug_string() const;
  friend constexpr auto operator<=>(const AssetPrecision&, const AssetPrecision&) = default;

 private:
  constexpr explicit AssetPrecision(std::uint8_t v) : value_(v) {}
  std::uint8_t value_ = 8;
};

// Minimal units from a display value: value × 10^precision, halves away from
// zero. Signed: NaN gives 0, saturating at both ends. Unsigned: NaN and
// negative values give 0, saturating at 2^64 - 1.
std::int64_t signed_amount_from_f64(double value, AssetPrecision precision);
std::uint64_t amount_from_f64(double value, AssetPrecision precision);
// Display value: amount / 10^precision.
double signed_amount_to_f64(AssetPrecision precision, std::int64_t amount);
double amount_to_f64(AssetPrecision precision, std::uint64_t amount);

// Satoshi to bitcoin (count / 100,000,000).
double sat_to_btc(std::uint64_t sat);
double sat_to_btc(std::int64_t sat);

}  // namespace brevisto_types

template <>
struct fmt::formatter<brevisto_types::FeeRateSats> : fmt::formatter<std::string_view> {
  auto format(const brevisto_types::FeeRateSats& v, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(v.to_string(), ctx);
  }
};
template <>
struct fmt::formatter<brevisto_types::NotNormalError> : fmt::formatter<std::string_view> {
  auto format(const brevisto_types::NotNormalError& e, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.text(), ctx);
  }
};
template <>
struct fmt::formatter<brevisto_types::OutOfRangeError> : fmt::formatter<std::string_view> {
  auto format(const brevisto_types::OutOfRangeError& e, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.text(), ctx);
  }
};

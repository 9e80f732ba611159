#include "brevisto_types/values.h"

#include <cmath>
#include <limits>

#include "base/panic.h"
#include "brevisto_types/decimal.h"

namespace brevisto_types {

namespace {

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

// Whole units of `per_sec` since the epoch; nullopt before the epoch or on overflow.
std::optional<std::uint64_t> since_epoch(SystemTime time, std::uint64_t per_sec) {
  const auto d = time.time_since_epoch();
  if (d < decltype(d)::zero()) return std::nullopt;
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(d);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(d - secs).count();
  const auto s = static_cast<std::uint64_t>(secs.count());
  if (s > kU64Max / per_sec) return std::nullopt;
  const std::uint64_t whole = s * per_sec;
  const auto part = static_cast<std::uint64_t>(nanos) / (1'000'000'000 / per_sec);
  if (whole > kU64Max - part) return std::nullopt;
  return whole + part;
}

template <typename Unit>
SystemTime from_epoch(std::uint64_t count) {
  // Clamp to what the clock can represent rather than overflow.
  using Dur = SystemTime::duration;
  const auto max_count = std::chrono::duration_cast<Unit>(Dur::max()).count();
  const auto c = count > static_cast<std::uint64_t>(max_count) ? max_count
                                                               : static_cast<decltype(max_count)>(count);
  return SystemTime(std::chrono::duration_cast<Dur>(Unit(c)));
}

}  // namespace

TimestampMs TimestampMs::now() { return now_at(std::chrono::system_clock::now()); }

TimestampMs TimestampMs::now_at(SystemTime time) {
  const auto t = from_system_time(time);
  if (!t) base::panic("invalid SystemTime");
  return *t;
}

std::optional<TimestampMs> TimestampMs::from_system_time(SystemTime time) {
  const auto v = since_epoch(time, 1000);
  if (!v) return std::nullopt;
  return TimestampMs{*v};
}

SystemTime TimestampMs::to_system_time() const { return from_epoch<std::chrono::milliseconds>(value); }

std::string TimestampMs::debug_string() const { return fmt::format("TimestampMs({})", value); }

TimestampUs TimestampUs::now() { return now_at(std::chrono::system_clock::now()); }

TimestampUs TimestampUs::now_at(SystemTime time) {
  const auto t = from_system_time(time);
  if (!t) base::panic("invalid SystemTime");
  return *t;
}

std::optional<TimestampUs> TimestampUs::from_system_time(SystemTime time) {
  const auto v = since_epoch(time, 1'000'000);
  if (!v) return std::nullopt;
  return TimestampUs{*v};
}

SystemTime TimestampUs::to_system_time() const { return from_epoch<std::chrono::microseconds>(value); }

std::string TimestampUs::debug_string() const { return fmt::format("TimestampUs({})", value); }

DurationMs DurationMs::from_secs_nanos(std::uint64_t secs, std::uint32_t nanos) {
  const std::uint64_t part = nanos / 1'000'000;
  if (secs > kU64Max / 1000) return DurationMs{kU64Max};
  const std::uint64_t whole = secs * 1000;
  if (whole > kU64Max - part) return DurationMs{kU64Max};
  return DurationMs{whole + part};
}

DurationMs DurationMs::from_duration(std::chrono::nanoseconds d) {
  if (d.count() <= 0) return DurationMs{0};
  const auto ns = static_cast<std::uint64_t>(d.count());
  return from_secs_nanos(ns / 1'000'000'000, static_cast<std::uint32_t>(ns % 1'000'000'000));
}

std::chrono::milliseconds DurationMs::to_duration() const {
  constexpr auto kMax = std::chrono::milliseconds::max().count();
  return std::chrono::milliseconds(value > static_cast<std::uint64_t>(kMax)
                                       ? kMax
                                       : static_cast<std::chrono::milliseconds::rep>(value));
}

std::string DurationMs::debug_string() const { return fmt::format("DurationMs({})", value); }

DurationSec DurationSec::from_secs(std::uint64_t secs) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  return DurationSec{static_cast<std::uint32_t>(secs > kMax ? kMax : secs)};
}

std::string DurationSec::debug_string() const { return fmt::format("DurationSec({})", value); }

FeeRateBitcoin FeeRateSats::to_bitcoin() const {
  // Whole sat/kvB first, then BTC/kvB.
  const auto sat_per_kvb = scale_round_i64(value, 3);
  return FeeRateBitcoin{static_cast<double>(sat_per_kvb) / 100'000'000.0};
}

std::uint64_t FeeRateSats::fee(std::uint64_t vsize) const { return ceil_product_u64(value, vsize); }

FeeRateSats FeeRateSats::from_fee(std::uint64_t fee, std::uint64_t vsize) {
  BREVISTO_ASSERT(vsize != 0);
  return FeeRateSats{static_cast<double>(fee) / static_cast<double>(vsize)};
}

std::string FeeRateSats::to_string() const { return display_f64(value) + " s/b"; }

std::string FeeRateSats::debug_string() const { return "FeeRateSats(" + debug_f64(value) + ")"; }

FeeRateSats FeeRateBitcoin::to_sats() const {
  const auto sat_per_kvb = scale_round_i64(value, 8);
  return FeeRateSats{static_cast<double>(sat_per_kvb) / 1000.0};
}

std::string FeeRateBitcoin::debug_string() const {
  return "FeeRateBitcoin(" + debug_f64(value) + ")";
}

std::string NotNormalError::text() const { return "invalid float value: " + display_f64(value); }

std::string NotNormalError::debug_string() const { return "NotNormalError(" + debug_f64(value) + ")"; }

std::expected<NormalFloat, NotNormalError> NormalFloat::make(double value) {
  const int c = std::fpclassify(value);
  if (c != FP_ZERO && c != FP_NORMAL) return std::unexpected(NotNormalError{value});
  return NormalFloat(value);
}

std::string NormalFloat::debug_string() const { return "NormalFloat(" + debug_f64(value_) + ")"; }

std::strong_ordering operator<=>(const NormalFloat& a, const NormalFloat& b) {
  const std::partial_ordering o = a.value_ <=> b.value_;
  if (o == std::partial_ordering::less) return std::strong_ordering::less;
  if (o == std::partial_ordering::greater) return std::strong_ordering::greater;
  if (o == std::partial_ordering::equivalent) return std::strong_ordering::equal;
  base::panic("must not fail");
}

std::string OutOfRangeError::text() const {
  return fmt::format("asset precision value is out of range: {}, can't be more than 8", value);
}

std::string OutOfRangeError::debug_string() const { return fmt::format("OutOfRangeError({})", value); }

std::expected<AssetPrecision, OutOfRangeError> AssetPrecision::make(std::uint64_t value) {
  if (value > kMax) return std::unexpected(OutOfRangeError{value});
  return AssetPrecision(static_cast<std::uint8_t>(value));
}

std::uint32_t AssetPrecision::scale() const {
  std::uint32_t s = 1;
  for (std::uint8_t i = 0; i < value_; ++i) s *= 10;
  return s;
}

std::string AssetPrecision::debug_string() const {
  return fmt::format("AssetPrecision({})", static_cast<unsigned>(value_));
}

std::int64_t signed_amount_from_f64(double value, AssetPrecision precision) {
  return scale_round_i64(value, precision.value());
}

std::uint64_t amount_from_f64(double value, AssetPrecision precision) {
  return scale_round_u64(value, precision.value());
}

double signed_amount_to_f64(AssetPrecision precision, std::int64_t amount) {
  return static_cast<double>(amount) / static_cast<double>(precision.scale());
}

double amount_to_f64(AssetPrecision precision, std::uint64_t amount) {
  return static_cast<double>(amount) / static_cast<double>(precision.scale());
}

double sat_to_btc(std::uint64_t sat) { return static_cast<double>(sat) / 100'000'000.0; }
double sat_to_btc(std::int64_t sat) { return static_cast<double>(sat) / 100'000'000.0; }

}  // namespace brevisto_types

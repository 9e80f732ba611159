#include "brevisto_types/values.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "brevisto_types/json.h"

namespace {

using namespace brevisto_types;
using namespace std::chrono;

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

TEST(FeeRate, UnitConversionsRoundTheSatPerKvbValue) {
  EXPECT_EQ(FeeRateSats{0.1}.to_bitcoin().value, 0.000001);
  EXPECT_EQ(FeeRateSats{0.0001}.to_bitcoin().value, 0.0);  // 0.1 sat/kvB rounds to 0
  EXPECT_EQ(FeeRateSats{0.0005}.to_bitcoin().value, 0.00000001);  // half rounds up
  EXPECT_EQ(FeeRateSats{2.0}.to_bitcoin().value, 0.00002);
  EXPECT_EQ(FeeRateBitcoin{0.00001}.to_sats().value, 1.0);
  EXPECT_EQ(FeeRateBitcoin{0.000001}.to_sats().value, 0.1);
  EXPECT_EQ(FeeRateBitcoin{0.000000015}.to_sats().value, 0.002);
}

TEST(FeeRate, FeeIsTheCeilingOfTheExactProduct) {
  const struct {
    double rate;
    std::uint64_t vsize;
    std::uint64_t fee;
  } cases[] = {
      {0.1, 141, 15},   // 14.1
      {1.1, 100, 110},  // exactly 110, not 111 through binary error
      {0.1, 1000, 100},
      {0.1, 110, 11},
      {2.3, 100, 230},
      {0.15, 20, 3},
      {1.0, 0, 0},
      {0.0, 500, 0},
      {-1.0, 100, 0},
      {std::nan(""), 100, 0},
      {1e300, 1000, kU64Max},
      {std::numeric_limits<double>::infinity(), 1, kU64Max},
      {1e-300, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FeeRateSats{c.rate}.fee(c.vsize), c.fee) << c.rate << " x " << c.vsize;
  }
}

TEST(FeeRate, RateOfATransaction) {
  EXPECT_EQ(FeeRateSats::from_fee(141, 1410).value, 0.1);
  EXPECT_EQ(FeeRateSats{0.1}.to_string(), "0.1 s/b");
  EXPECT_EQ(FeeRateSats{12.0}.to_string(), "12 s/b");
  EXPECT_EQ(fmt::format("{}", FeeRateSats{0.25}), "0.25 s/b");
}

TEST(FeeRateDeathTest, ZeroSizeStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FeeRateSats::from_fee(100, 0), "assertion failed: vsize != 0");
}

TEST(NormalFloat, RefusesNanInfinitiesAndSubnormals) {
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e-310, -4.9e-324}) {
    const auto v = NormalFloat::make(bad);
    ASSERT_FALSE(v) << bad;
    EXPECT_EQ(v.error().text().rfind("invalid float value: ", 0), 0u);
  }
  EXPECT_EQ(NormalFloat::make(std::nan("")).error().text(), "invalid float value: NaN");
  EXPECT_EQ(NormalFloat::make(-HUGE_VAL).error().text(), "invalid float value: -inf");
  const auto zero = NormalFloat::make(0.0);
  const auto neg_zero = NormalFloat::make(-0.0);
  ASSERT_TRUE(zero && neg_zero);
  EXPECT_EQ(*zero, *neg_zero);
  EXPECT_EQ(*zero <=> *neg_zero, std::strong_ordering::equal);
  EXPECT_LT(*NormalFloat::make(-1.5), *zero);
  EXPECT_GT(*NormalFloat::make(2.2250738585072014e-308), *zero);  // smallest normal
}

TEST(AssetPrecision, RangeScaleAndAmounts) {
  const auto nine = AssetPrecision::make(9);
  ASSERT_FALSE(nine);
  EXPECT_EQ(nine.error().text(), "asset precision value is out of range: 9, can't be more than 8");
  EXPECT_EQ(AssetPrecision::make(0)->scale(), 1u);
  EXPECT_EQ(AssetPrecision::make(2)->scale(), 100u);
  EXPECT_EQ(AssetPrecision::make(8)->scale(), 100'000'000u);

  const struct {
    double value;
    unsigned precision;
    std::int64_t signed_amount;
    std::uint64_t unsigned_amount;
  } cases[] = {
      {0.125, 2, 13, 13},
      {-0.125, 2, -13, 0},
      {1.005, 2, 101, 101},  // the decimal 1.005 is a half, not 100.4999...
      {0.1, 8, 10'000'000, 10'000'000},
      {21e6, 8, 2'100'000'000'000'000, 2'100'000'000'000'000},
      {0.3, 0, 0, 0},
      {2.5, 0, 3, 3},
      {-2.5, 0, -3, 0},
      {std::nan(""), 8, 0, 0},
      {1e30, 8, kI64Max, kU64Max},
      {-1e30, 8, kI64Min, 0},
  };
  for (const auto& c : cases) {
    const auto p = *AssetPrecision::make(c.precision);
    EXPECT_EQ(signed_amount_from_f64(c.value, p), c.signed_amount) << c.value;
    EXPECT_EQ(amount_from_f64(c.value, p), c.unsigned_amount) << c.value;
  }
  EXPECT_EQ(signed_amount_to_f64(*AssetPrecision::make(2), 13), 0.13);
  EXPECT_EQ(amount_to_f64(*AssetPrecision::make(2), 13), 0.13);
  EXPECT_EQ(signed_amount_to_f64(*AssetPrecision::make(8), -150'000'000), -1.5);
  EXPECT_EQ(sat_to_btc(std::uint64_t{100'000}), 0.001);
  EXPECT_EQ(sat_to_btc(std::int64_t{-50'000'000}), -0.5);
}

TEST(Durations, ConversionsSaturate) {
  EXPECT_EQ(DurationMs::from_secs_nanos(2, 999'999'999).value, 2999u);
  EXPECT_EQ(DurationMs::from_secs_nanos(kU64Max / 1000 + 1, 0).value, kU64Max);
  EXPECT_EQ(DurationMs::from_secs_nanos(kU64Max / 1000, 999'000'000).value, kU64Max);
  EXPECT_EQ(DurationMs::from_duration(nanoseconds(1'500'000)).value, 1u);
  EXPECT_EQ(DurationMs{1234}.to_duration(), milliseconds(1234));
  EXPECT_EQ(DurationMs{kU64Max}.to_duration(), milliseconds::max());
  EXPECT_EQ(DurationSec::from_secs(1ull << 40).value, 4294967295u);
  EXPECT_EQ(DurationSec::from_secs(90).to_duration(), seconds(90));
}

TEST(Timestamps, FromAndToSystemTime) {
  const SystemTime t = SystemTime(seconds(1'700'000'000) + nanoseconds(123'456'789));
  EXPECT_EQ(TimestampMs::now_at(t).value, 1'700'000'000'123u);
  EXPECT_EQ(TimestampUs::now_at(t).value, 1'700'000'000'123'456u);
  EXPECT_EQ(TimestampMs{5}.to_system_time(), SystemTime(milliseconds(5)));
  EXPECT_EQ(TimestampMs{1'700'000'000'123}.split(), (std::pair<std::uint64_t, std::uint64_t>{1'700'000'000, 123}));
  EXPECT_EQ(TimestampUs{2'000'001}.split(), (std::pair<std::uint64_t, std::uint64_t>{2, 1}));
  EXPECT_FALSE(TimestampMs::from_system_time(SystemTime(-milliseconds(1))));
  EXPECT_GT(TimestampMs::now().value, 1'600'000'000'000u);
}

TEST(TimestampsDeathTest, ClockBeforeTheEpochStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(TimestampMs::now_at(SystemTime(-seconds(1))), "invalid SystemTime");
  EXPECT_DEATH(TimestampUs::now_at(SystemTime(-nanoseconds(1))), "invalid SystemTime");
}

TEST(ValueTypes, DebugForms) {
  EXPECT_EQ(TimestampMs{5}.debug_string(), "TimestampMs(5)");
  EXPECT_EQ(TimestampUs{7}.debug_string(), "TimestampUs(7)");
  EXPECT_EQ(DurationMs{30000}.debug_string(), "DurationMs(30000)");
  EXPECT_EQ(DurationSec{3}.debug_string(), "DurationSec(3)");
  EXPECT_EQ(FeeRateSats{0.1}.debug_string(), "FeeRateSats(0.1)");
  EXPECT_EQ(FeeRateSats{1}.debug_string(), "FeeRateSats(1.0)");
  EXPECT_EQ(NormalFloat::make(-0.0)->debug_string(), "NormalFloat(-0.0)");
  EXPECT_EQ(AssetPrecision::bitcoin().debug_string(), "AssetPrecision(8)");
  EXPECT_EQ(NotNormalError{std::nan("")}.debug_string(), "NotNormalError(NaN)");
  EXPECT_EQ(OutOfRangeError{9}.debug_string(), "OutOfRangeError(9)");
}

TEST(ValueTypesJson, BareValuesRoundTrip) {
  EXPECT_EQ(nlohmann::json(TimestampMs{5}).dump(), "5");
  EXPECT_EQ(nlohmann::json(FeeRateSats{0.1}).dump(), "0.1");
  EXPECT_EQ(nlohmann::json(*AssetPrecision::make(2)).dump(), "2");
  EXPECT_EQ(nlohmann::json(HexBytes{{0xab, 0x01}}).dump(), "\"ab01\"");
  EXPECT_EQ(nlohmann::json::parse("18446744073709551615").get<DurationMs>().value, kU64Max);
  EXPECT_EQ(nlohmann::json::parse("3").get<FeeRateSats>().value, 3.0);
  EXPECT_EQ(nlohmann::json::parse("\"AB01\"").get<HexBytes>(), (HexBytes{{0xab, 0x01}}));
  EXPECT_EQ(nlohmann::json::parse("1.5").get<NormalFloat>().value(), 1.5);
}

TEST(ValueTypesJson, ReadErrorsNameWhatWasExpected) {
  using nlohmann::json;
  EXPECT_EQ(read_json<TimestampMs>(json("x")).error(),
            "invalid type: string \"x\", expected tuple struct TimestampMs");
  EXPECT_EQ(read_json<TimestampUs>(json(1.5)).error(),
            "invalid type: floating point `1.5`, expected tuple struct TimestampUs");
  EXPECT_EQ(read_json<DurationMs>(json(-1)).error(),
            "invalid value: integer `-1`, expected tuple struct DurationMs");
  EXPECT_EQ(read_json<DurationSec>(json(4294967296ull)).error(),
            "invalid value: integer `4294967296`, expected tuple struct DurationSec");
  EXPECT_EQ(read_json<FeeRateSats>(json(nullptr)).error(),
            "invalid type: null, expected tuple struct FeeRateSats");
  EXPECT_EQ(read_json<FeeRateBitcoin>(json::array()).error(),
            "invalid type: sequence, expected tuple struct FeeRateBitcoin");
  EXPECT_EQ(read_json<AssetPrecision>(json(9)).error(),
            "asset precision value is out of range: 9, can't be more than 8");
  EXPECT_EQ(read_json<NormalFloat>(json(1e-310)).error().rfind("invalid float value: 0.0000", 0), 0u);
  EXPECT_EQ(read_json<HexBytes>(json("abc")).error(),
            "invalid value: string \"abc\", expected a hex-encoded string");
  EXPECT_EQ(read_json<HexBytes>(json(true)).error(),
            "invalid type: boolean `true`, expected a hex-encoded string");
}

}  // namespace

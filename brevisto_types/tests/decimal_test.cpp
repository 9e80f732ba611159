#include "brevisto_types/decimal.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using brevisto_types::Decimal;
using brevisto_types::Rounding;

TEST(Decimal, ParsesPlainAndExponentForms) {
  const struct {
    std::string text;
    std::string plain;
  } cases[] = {
      {"0", "0"},         {"-0.5", "-0.5"},       {"1e-5", "0.00001"},  {"1E+2", "100"},
      {"0.00100", "0.001"}, {"+12.340e1", "123.4"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"1" + std::string(40, '0'), "1" + std::string(40, '0')},  // zeros beyond 38 digits
  };
  for (const auto& c : cases) {
    const auto d = Decimal::parse(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->to_plain_string(), c.plain) << c.text;
  }
  for (const char* bad : {"", ".", "-", ".25", "5.", "1e", "1e+", "1.2.3", "abc", "+-1", "1 ", " 1", "0x10",
                          "1234567890123456789012345678901234567891"}) {
    EXPECT_FALSE(Decimal::parse(bad)) << bad;
  }
}

TEST(Decimal, RoundingAndSaturation) {
  const struct {
    const char* text;
    std::int64_t half_away;
    std::int64_t ceiling;
  } cases[] = {
      {"2.5", 3, 3},     {"-2.5", -3, -2},  {"2.4999", 2, 3}, {"-0.1", 0, 0}, {"0.1", 0, 1},
      {"1e-100", 0, 1},  {"7", 7, 7},       {"1e30", std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(),
       std::numeric_limits<std::int64_t>::min()},
      {"-1e30", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) {
    const auto d = *Decimal::parse(c.text);
    EXPECT_EQ(to_i64_saturating(d, Rounding::HalfAwayFromZero), c.half_away) << c.text;
    EXPECT_EQ(to_i64_saturating(d, Rounding::Ceiling), c.ceiling) << c.text;
  }
  EXPECT_EQ(to_u64_saturating(*Decimal::parse("-5"), Rounding::Ceiling), 0u);
  EXPECT_EQ(to_u64_saturating(*Decimal::parse("1e20"), Rounding::Ceiling),
            std::numeric_limits<std::uint64_t>::max());
}

TEST(Decimal, ScalingReadsTheShortestDecimalOfADouble) {
  // Plain binary products get these wrong.
  EXPECT_EQ(std::ceil(1.1 * 100), 111.0);
  EXPECT_EQ(brevisto_types::ceil_product_u64(1.1, 100), 110u);
  EXPECT_EQ(std::round(1.005 * 100), 100.0);
  EXPECT_EQ(brevisto_types::scale_round_i64(1.005, 2), 101);
  EXPECT_EQ(brevisto_types::scale_round_i64(0.29, 8), 29'000'000);
  EXPECT_EQ(brevisto_types::scale_round_i64(-0.000000005, 8), -1);
  EXPECT_EQ(brevisto_types::round_i64(-0.5), -1);
  EXPECT_EQ(brevisto_types::round_i64(std::nan("")), 0);
  EXPECT_EQ(brevisto_types::scale_round_u64(-1, 0), 0u);
}

TEST(Decimal, DisplayAndDebugTextsOfDoubles) {
  const struct {
    double value;
    const char* display;
    const char* debug;
  } cases[] = {
      {0.1, "0.1", "0.1"},
      {1.0, "1", "1.0"},
      {-0.0, "-0", "-0.0"},
      {0.001, "0.001", "0.001"},
      {1e-5, "0.00001", "1e-5"},
      {1.5e16, "15000000000000000", "1.5e16"},
      {123.456, "123.456", "123.456"},
      {std::nan(""), "NaN", "NaN"},
      {-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(brevisto_types::display_f64(c.value), c.display);
    EXPECT_EQ(brevisto_types::debug_f64(c.value), c.debug);
  }
}

}  // namespace

namespace {

TEST(Decimal, ExactSums) {
  const struct {
    const char* a;
    const char* b;
    const char* sum;
  } cases[] = {
      {"100", "-0.1", "99.9"}, {"0.1", "0.2", "0.3"}, {"-5", "5", "0"},
      {"1e-8", "21000000", "21000000.00000001"}, {"-0.5", "-0.25", "-0.75"},
  };
  for (const auto& c : cases) {
    const auto s = Decimal::parse(c.a)->plus(*Decimal::parse(c.b));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->to_plain_string(), c.sum);
  }
  EXPECT_FALSE(Decimal::parse("1e30")->plus(*Decimal::parse("1e-30")));
  EXPECT_EQ(Decimal::parse("2.5")->negated().to_plain_string(), "-2.5");
}

}  // namespace

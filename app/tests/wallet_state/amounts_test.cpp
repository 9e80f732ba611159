/*
 * Pins how decimal text becomes a signed 64-bit count of an asset's smallest units and how such a
 * count becomes text again, mostly through tables of input and expected output. Parsing comes in a
 * rounding and an exact form, and a repository call picks the precision from the asset map.
 * Formatting is checked next, then tied back to parsing by a round trip. The last tests cover
 * display rules that depend on the size of the value, and the decimal arithmetic itself.
 */
#include "app/providers/wallet_state/amounts.h"

#include <gtest/gtest.h>

namespace app::providers::wallet_state {
namespace {

// The parse result is dereferenced unchecked, so a literal passed here must be valid decimal text.
Decimal dec(const char* s) { return *Decimal::parse(s); }

TEST(ParseAssetAmount, Table) {
  struct Case {
    const char* text;
    int precision;
    // An empty optional means the text was refused, which differs from a parsed zero: "1e-9" at
    // precision 8 is accepted and gives 0.
    std::optional<std::int64_t> want;
  };
  // The range check applies to the rounded value: 92233720368.547758074 rounds down to INT64_MAX
  // and passes, while a final 5 rounds up to one past it and is refused. "1.005" at precision 2 is
  // 100.5 units and must give 101; a binary double holds slightly less than 1.005 and would give
  // 100. Plain spaces may group digits, but a tab or a no-break space is refused. The no-break
  // space literal is split because the hex escape would otherwise take in the following 5.
  const Case cases[] = {
      {"1.5", 8, 150000000},
      {"1 000.5", 8, 100050000000},
      // Rounded to the precision, halves away from zero for both signs.
      {"0.123456789", 8, 12345679},
      {"0.000000005", 8, 1},
      {"-0.000000005", 8, -1},
      {"0.0000000049", 8, 0},
      {"-0.123456784", 8, -12345678},
      {"0.1234567800", 8, 12345678},
      {"1.005", 2, 101},
      {"1e-9", 8, 0},
      {"0.000123456789", 8, 12346},
      {"92233720368.547758074", 8, INT64_MAX},
      {"92233720368.547758075", 8, std::nullopt},
      {".5", 8, 50000000},
      {"5.", 8, 500000000},
      {"1e-8", 8, 1},
      {"1e3", 8, 100000000000},
      {"1.5", 2, 150},
      {"0.5", 0, 1},
      {"-0.5", 0, -1},
      {"5.0", 0, 5},
      {"92233720368.54775807", 8, INT64_MAX},
      {"-92233720368.54775808", 8, INT64_MIN},
      {"92233720368.54775808", 8, std::nullopt},
      {"-92233720368.54775809", 8, std::nullopt},
      {"9223372036854775807", 0, INT64_MAX},
      {"1,5", 8, std::nullopt},
      {"1.5", 9, std::nullopt},
      {"1.5", -1, std::nullopt},
      {"", 8, std::nullopt},
      {"   ", 8, std::nullopt},
      {"1\t5", 8, std::nullopt},
      {"1\xc2\xa0" "5", 8, std::nullopt},
      {"+", 8, std::nullopt},
      {".", 8, std::nullopt},
      {"1.2.3", 8, std::nullopt},
      {"abc", 8, std::nullopt},
      {"1e", 8, std::nullopt},
      // The exponent is bounded: huge exponents are refused without work.
      {"1e999999999", 8, std::nullopt},
      {"1e-999999999", 8, std::nullopt},
      {"1e1000", 8, std::nullopt},
      {"0.00000000000000000001e20", 0, 1},
      {"000000000000000000000000000000001", 0, 1},
  };
  // The message carries the precision because the same text appears in several rows: "1.5" is
  // tried at 8, 2, 9 and -1.
  for (const auto& c : cases) {
    EXPECT_EQ(SatoshiRepository::parseAssetAmount(c.text, c.precision), c.want) << c.text << " @" << c.precision;
  }
}

// What a person or another program wrote is sent as written or not at all.
TEST(ParseExactAmount, RefusesADigitPastThePrecision) {
  struct Case {
    const char* text;
    int precision;
    std::optional<std::int64_t> want;
  };
  // What counts is the value and not the number of digits: "0.1234567800" has ten decimals but its
  // last two are zeros, so it still fits precision 8.
  const Case cases[] = {
      {"0.123456789", 8, std::nullopt},
      {"0.000000005", 8, std::nullopt},
      {"-0.000000005", 8, std::nullopt},
      {"1.005", 2, std::nullopt},
      {"1e-9", 8, std::nullopt},
      {"0.5", 0, std::nullopt},
      {"0.1234567800", 8, 12345678},
      {"1 000.5", 8, 100050000000},
      {"1e-8", 8, 1},
      {"5.0", 0, 5},
      {"92233720368.54775807", 8, INT64_MAX},
      {"92233720368.54775808", 8, std::nullopt},
      {"1,5", 8, std::nullopt},
      {"1.5", 9, std::nullopt},
      {"", 8, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SatoshiRepository::parseExactAmount(c.text, c.precision), c.want) << c.text << " @" << c.precision;
  }
}

TEST(SatoshiForAmount, UsesAssetPrecisionAndZeroForBadText) {
  AssetMap map;
  pb::Asset a;
  a.set_asset_id("aa");
  a.set_precision(0);
  a.set_ticker("EXO");
  map.put(a);
  SatoshiRepository repo{AssetUtils(map)};
  EXPECT_EQ(repo.satoshiForAmount("12", "aa"), 12);
  // An asset missing from the map falls back to precision 8, so 12 becomes 12 * 10^8.
  EXPECT_EQ(repo.satoshiForAmount("12", "unknown"), 1200000000);
  // Unreadable text yields 0 here, so a caller cannot tell it from a real zero amount.
  EXPECT_EQ(repo.satoshiForAmount("x", "aa"), 0);
  EXPECT_EQ(repo.satoshiForAmount("12.5", "aa"), 13);
}

// The formatter column keeps fewer decimals as the amount grows, rounds, then strips zeros down to
// two decimals: 12.3456789 is held to four and shows 12.3457, while 1.50000000 shows 1.50.
TEST(AmountToString, WorkedExamplesAtPrecision8) {
  struct Case {
    std::int64_t amount;
    const char *shortest, *fixed, *formatter;
  };
  const Case cases[] = {
      {0, "0", "0.00000000", "0.00"},
      {1, "0.00000001", "0.00000001", "0.00000001"},
      {100000, "0.001", "0.00100000", "0.001"},
      {100000000, "1", "1.00000000", "1.00"},
      {150000000, "1.5", "1.50000000", "1.50"},
      {123456789, "1.23456789", "1.23456789", "1.23457"},
      {1234567890, "12.3456789", "12.34567890", "12.3457"},
      {123456789012, "1234.56789012", "1234.56789012", "1234.57"},
      {250000000000, "2500", "2500.00000000", "2500.00"},
      {-150000000, "-1.5", "-1.50000000", "-1.50"},
      {INT64_MAX, "92233720368.54775807", "92233720368.54775807", "92233720368.55"},
      {INT64_MIN, "-92233720368.54775808", "-92233720368.54775808", "-92233720368.55"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountToString::amountToString({c.amount, false, 8, false, false}), c.shortest) << c.amount;
    EXPECT_EQ(AmountToString::amountToString({c.amount, false, 8, true, false}), c.fixed) << c.amount;
    EXPECT_EQ(AmountToString::amountToString({c.amount, false, 8, false, true}), c.formatter) << c.amount;
    // With both flags set the formatter wins, and the fixed zero padding has no effect.
    EXPECT_EQ(AmountToString::amountToString({c.amount, false, 8, true, true}), c.formatter) << c.amount;
  }
  EXPECT_EQ(AmountToString::amountToString({150000000, true, 8, false, false}), "+1.5");
  // Zero takes no plus sign even when one is asked for.
  EXPECT_EQ(AmountToString::amountToString({0, true, 8, false, false}), "0");
  EXPECT_EQ(AmountToString::amountToString({12345, false, 2, false, true}), "123.45");
  EXPECT_EQ(AmountToString::amountToString({15, false, 1, false, true}), "1.5");
  // The two-decimal minimum is itself capped by the precision, so ten units at precision 1 show
  // one decimal.
  EXPECT_EQ(AmountToString::amountToString({10, false, 1, false, true}), "1.0");
  for (bool tz : {false, true}) {
    for (bool nf : {false, true}) EXPECT_EQ(AmountToString::amountToString({12345, false, 0, tz, nf}), "12345");
  }
  // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negated the
  // amount would overflow here.
  EXPECT_EQ(AmountToString::amountToString({INT64_MIN, false, 0, false, false}), "-9223372036854775808");
  // The separating space stays even when the ticker is empty.
  EXPECT_EQ(AmountToString::amountToStringNamed({150000000, "", false, 8, true, false}), "1.50000000 ");
  EXPECT_EQ(AmountToString::amountToStringNamed({150000000, "L-BTC", false, 8, true, false}), "1.50000000 L-BTC");
}

TEST(AmountToString, RoundTripsThroughParseAtEveryPrecision) {
  const std::int64_t amounts[] = {0, 1, -1, 99, 123456789, INT64_MAX, INT64_MIN, INT64_MAX - 1};
  for (int p = 0; p <= 8; ++p) {
    for (auto a : amounts) {
      for (bool tz : {false, true}) {
        // The formatter flag stays off because it drops digits: 123456789 would print as 1.23457
        // and read back as 123457000.
        const auto text = AmountToString::amountToString({a, false, p, tz, false});
        EXPECT_EQ(SatoshiRepository::parseAssetAmount(text, p), a) << text << " @" << p;
      }
    }
  }
}

// Thresholds are strict, so exactly 1000 still gets three decimals and exactly 1 gets eight; just
// above them the scale drops to two and five. The asset's precision caps the result, as 5000 at
// precision 1 shows.
TEST(AmountToString, ScaleForAmountThresholds) {
  EXPECT_EQ(AmountToString::scaleForAmount(dec("1000.00000001"), 8), 2);
  EXPECT_EQ(AmountToString::scaleForAmount(dec("1000"), 8), 3);
  EXPECT_EQ(AmountToString::scaleForAmount(dec("1"), 8), 8);
  EXPECT_EQ(AmountToString::scaleForAmount(dec("1.1"), 8), 5);
  EXPECT_EQ(AmountToString::scaleForAmount(dec("5000"), 2), 2);
  EXPECT_EQ(AmountToString::scaleForAmount(dec("5000"), 1), 1);
}

TEST(AmountToString, MobileFormattedTruncatesOnly) {
  struct Case {
    const char* value;
    int precision;
    const char *forced, *unforced;
  };
  // Forcing cuts values above 1 to four decimals without rounding, so 1.99999 gives 1.9999. The
  // comparison is signed, which leaves -3.123456 whole. One decimal is kept even at precision 0,
  // where 5.7 is cut to 5 and shown as 5.0.
  const Case cases[] = {
      {"5", 8, "5.0", "5.0"},
      {"0", 8, "0.0", "0.0"},
      {"0.5", 8, "0.5", "0.5"},
      {"12.3456", 8, "12.3456", "12.3456"},
      {"12.3456789", 8, "12.3456", "12.3456789"},
      {"12.10001", 8, "12.1", "12.10001"},
      {"12.00001", 8, "12.0", "12.00001"},
      {"1.99999", 8, "1.9999", "1.99999"},
      {"0.12345678", 8, "0.12345678", "0.12345678"},
      {"-3.123456", 8, "-3.123456", "-3.123456"},
      {"5.000", 8, "5.0", "5.0"},
      {"1.23456", 2, "1.23", "1.23"},
      {"5.7", 0, "5.0", "5.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountToString::amountToMobileFormatted(dec(c.value), c.precision, true), c.forced) << c.value;
    EXPECT_EQ(AmountToString::amountToMobileFormatted(dec(c.value), c.precision, false), c.unforced) << c.value;
  }
}

// Prices get fewer decimals as they grow but are cut, not rounded: 1234.56789 gives 1234.56 where
// rounding would give 1234.57. No zeros are added, so 1000 stays bare.
TEST(AmountToString, IndexPrice) {
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("1234.56789"), 8), "1234.56");
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("15.123456789"), 8), "15.1234");
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("1.5"), 8), "1.5");
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("1000"), 8), "1000");
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("0.123456789"), 8), "0.12345678");
  EXPECT_EQ(AmountToString::indexPriceFormatted(dec("123.456789"), 2), "123.45");
}

TEST(Decimal, ArithmeticAndDoubles) {
  EXPECT_EQ((dec("0.1") + dec("0.2")).to_string(), "0.3");
  EXPECT_EQ((dec("0.5") * dec("100")).to_string(), "50");
  // The double nearest 0.1 is not exactly 0.1, so the conversion must yield the short decimal form
  // and not the full binary expansion.
  EXPECT_EQ(Decimal::from_double(0.1)->to_string(), "0.1");
  EXPECT_EQ(Decimal::from_double(1e-7)->to_string(), "0.0000001");
  EXPECT_FALSE(Decimal::from_double(std::numeric_limits<double>::quiet_NaN()));
  bool exact = false;
  // The quotient is held to eight decimals, and the flag reports whether anything was lost: 1/3 is
  // inexact, 1/4 ends at 0.25.
  EXPECT_EQ(Decimal::divide(dec("1"), dec("3"), 8, &exact).to_string(), "0.33333333");
  EXPECT_FALSE(exact);
  EXPECT_EQ(Decimal::divide(dec("1"), dec("4"), 8, &exact).to_string(), "0.25");
  EXPECT_TRUE(exact);
  EXPECT_EQ(dec("0.005").to_fixed(2), "0.01");
  EXPECT_EQ(dec("-0.005").to_fixed(2), "-0.01");
  EXPECT_EQ(dec("0.004").to_fixed(2), "0.00");
}

}  // namespace
}  // namespace app::providers::wallet_state

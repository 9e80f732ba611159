// Numbers to text and back with "." as the point, whatever the process locale.
#include "base/number_text.h"
#include "testing/locale/comma_locale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

void check_all() {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.025", 1.025}, {"0.00002", 0.00002}, {"-3", -3.0}, {"2e-5", 2e-5}, {"1,025", std::nullopt},
      {"", std::nullopt}, {" 1", std::nullopt}, {"+1", std::nullopt}, {"1.5x", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e400", std::nullopt},
  };
  // "1,025" and "1.5x" fail because parsing stops before the end of the text; "nan" and "inf"
  // parse but are not finite.
  for (const auto& c : cases) EXPECT_EQ(base::parse_double(c.text), c.value) << c.text;
  EXPECT_EQ(base::double_text(0.1), "0.1");
  EXPECT_EQ(base::double_text(1.025), "1.025");
  EXPECT_EQ(base::fixed_text(1.005, 2), "1.00");  // 1.005 is 1.00499999...
  EXPECT_EQ(base::fixed_text(-1.256, 2), "-1.26");
  // 98.5 is exact in binary, so it is a true tie and goes to the even digit.
  EXPECT_EQ(base::fixed_text(98.5, 0), "98");
  // Negative places count as 0.
  EXPECT_EQ(base::fixed_text(2.5, -1), "2");
  // The largest double has 309 integer digits; the point and 8 decimals add 9.
  EXPECT_EQ(base::fixed_text(std::numeric_limits<double>::max(), 8).size(), 309u + 9u);
}

TEST(NumberText, PointIsAlwaysADot) { check_all(); }

TEST(NumberText, PointIsADotUnderACommaLocale) {
  brevisto_testing::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.missing();
  check_all();
}

}  // namespace

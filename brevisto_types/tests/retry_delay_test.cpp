#include "brevisto_types/retry_delay.h"

#include <random>

#include <gtest/gtest.h>

namespace {

using brevisto_types::RetryDelay;

double secs(std::chrono::nanoseconds d) { return static_cast<double>(d.count()) / 1e9; }

// Always gives the same raw value, to hit the ends of the jitter range.
struct FixedBits {
  using result_type = std::uint64_t;
  result_type value;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() { return value; }
};

TEST(RetryDelay, StartsAtTheTableValues) {
  const RetryDelay d;
  EXPECT_EQ(d.initial, 1.0);
  EXPECT_EQ(d.current, 1.0);
  EXPECT_EQ(d.max, 15.0);
  EXPECT_EQ(d.factor, 2.0);
  EXPECT_EQ(d.jitter, 0.3);
}

TEST(RetryDelay, ExtremeJitterGivesTheBoundsExactly) {
  FixedBits low{0};
  RetryDelay a;
  EXPECT_NEAR(secs(a.next_delay(low)), 0.7, 1e-9);
  EXPECT_NEAR(secs(a.next_delay(low)), 0.98, 1e-9);  // 0.7 × 1.4
  FixedBits high{FixedBits::max()};
  RetryDelay b;
  EXPECT_NEAR(secs(b.next_delay(high)), 1.3, 1e-9);
  EXPECT_NEAR(secs(b.next_delay(high)), 3.38, 1e-9);  // 1.3 × 2.6
  for (int i = 0; i < 10; ++i) b.next_delay(high);
  EXPECT_NEAR(secs(b.next_delay(high)), 19.5, 1e-9);
  b.reset();
  EXPECT_NEAR(secs(b.next_delay(high)), 1.3, 1e-9);
}

TEST(RetryDelay, EveryDelayStaysInsideItsBounds) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    std::mt19937_64 gen(seed);
    RetryDelay d;
    const double first = secs(d.next_delay(gen));
    ASSERT_GE(first, 0.7 - 1e-9);
    ASSERT_LE(first, 1.3 + 1e-9);
    bool capped = false;
    for (int i = 0; i < 40; ++i) {
      const double before = d.current;
      const double delay = secs(d.next_delay(gen));
      ASSERT_GE(delay, 0.7 * before - 1e-9);
      ASSERT_LE(delay, 1.3 * before + 1e-9);
      ASSERT_LE(delay, 19.5 + 1e-9);
      ASSERT_LE(d.current, 15.0);
      if (capped) {
        ASSERT_GE(delay, 10.5 - 1e-9);
      }
      capped = capped || d.current == 15.0;
    }
    EXPECT_TRUE(capped) << "seed " << seed;
  }
  // The thread's own generator obeys the same bounds.
  RetryDelay own;
  const double first = secs(own.next_delay());
  EXPECT_GE(first, 0.7 - 1e-9);
  EXPECT_LE(first, 1.3 + 1e-9);
}

}  // namespace

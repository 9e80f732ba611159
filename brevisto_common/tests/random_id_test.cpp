#include "brevisto_common/random_id.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <gtest/gtest.h>

using namespace brevisto_common;

TEST(RandomId, HexIds) {
  for (std::size_t len : {0u, 2u, 4u, 64u}) {
    const std::string id = random_hex_id(len);
    ASSERT_EQ(id.size(), len);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    })) << id;
  }
  EXPECT_NE(random_hex_id(32), random_hex_id(32));
}

TEST(RandomId, DecimalIdsKeepLeadingZeros) {
  // Over many draws of 1 digit every digit shows up, and 18-digit ids are
  // always exactly 18 digits, leading zeros included.
  std::set<char> seen;
  for (int i = 0; i < 500; ++i) seen.insert(random_decimal_id(1)[0]);
  EXPECT_EQ(seen.size(), 10u);
  bool leading_zero = false;
  for (int i = 0; i < 300; ++i) {
    const std::string id = random_decimal_id(2);
    ASSERT_EQ(id.size(), 2u);
    leading_zero |= id[0] == '0';
    const std::string long_id = random_decimal_id(18);
    ASSERT_EQ(long_id.size(), 18u);
    EXPECT_TRUE(std::all_of(long_id.begin(), long_id.end(), ::isdigit));
  }
  EXPECT_TRUE(leading_zero);
}

TEST(RandomId, Alphanumeric) {
  const std::string text = random_alnum(2000);
  ASSERT_EQ(text.size(), 2000u);
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), ::isalnum));
  EXPECT_EQ(std::set<char>(text.begin(), text.end()).size(), 62u);
  EXPECT_NE(random_bytes_32(), random_bytes_32());
  EXPECT_NE(random_bytes_16(), random_bytes_16());
}

TEST(RandomIdDeathTest, MisuseStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(random_hex_id(3), "assertion failed: len % 2 == 0");
  EXPECT_DEATH(random_decimal_id(19), "assertion failed: len <= 18");
}

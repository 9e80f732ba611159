#include "brevisto_common/dealer_ticker.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using brevisto_common::DealerTicker;
using brevisto_common::ExchangePair;

DealerTicker ticker(std::string_view s) { return *DealerTicker::from_text(s); }

TEST(DealerTicker, BytesAndText) {
  const struct {
    std::string text;
    std::array<char, 8> bytes;
    std::string back;
  } cases[] = {
      {"USDT", {'U', 'S', 'D', 'T', 0, 0, 0, 0}, "USDT"},
      {"ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
      {"", {}, ""},
      {std::string("BTC\0\0", 5), {'B', 'T', 'C', 0, 0, 0, 0, 0}, "BTC"},
      {std::string("A\0B", 3), {'A', 0, 'B', 0, 0, 0, 0, 0}, std::string("A\0B", 3)},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", {'\xC3', '\xA9', '\xC3', '\xA9', '\xC3', '\xA9', '\xC3', '\xA9'},
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const auto& c : cases) {
    const auto t = DealerTicker::from_text(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->bytes(), c.bytes);
    EXPECT_EQ(t->text(), c.back);
  }
  EXPECT_EQ(ticker(std::string("BTC\0", 4)), ticker("BTC"));
}

TEST(DealerTicker, RefusesMoreThanEightBytes) {
  const auto nine = DealerTicker::from_text("ABCDEFGHI");
  ASSERT_FALSE(nine);
  EXPECT_EQ(nine.error().text(), "Invalid ticker: ABCDEFGHI, must be less than 8 bytes");
  EXPECT_EQ(fmt::format("{}", nine.error()), "Invalid ticker: ABCDEFGHI, must be less than 8 bytes");
  // Five two-byte characters are 10 bytes.
  EXPECT_FALSE(DealerTicker::from_text("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
  // Bytes that are not UTF-8 never become a ticker whose text would stop the process.
  EXPECT_FALSE(DealerTicker::from_text("AB\xC3"));
  EXPECT_FALSE(DealerTicker::from_text("\xFF"));
}

TEST(DealerTicker, TextFormsAndMapKey) {
  const ExchangePair pair{ticker("BTC"), ticker("EUR")};
  EXPECT_EQ(fmt::format("{}", pair), "BTC/EUR");
  EXPECT_EQ(brevisto_types::debug_text(ExchangePair{ticker("BTC"), ticker("USDT")}),
            "ExchangePair { base: BTC, quote: USDT }");
  EXPECT_EQ(fmt::format("[{:>6}]", ticker("BTC")), "[   BTC]");
  EXPECT_EQ(fmt::format("[{:<5}]", ticker("EUR")), "[EUR  ]");
  std::map<DealerTicker, int> table{{ticker("USDT"), 1}, {ticker("BTC"), 2}};
  EXPECT_EQ(table.at(ticker("BTC")), 2);
  EXPECT_EQ(table.count(ticker("USD")), 0u);
}

}  // namespace

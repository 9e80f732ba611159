// The STOKR country table: its rows, the countries a restriction leaves out
// and the search over them by English or own-language name.
#include "app/providers/amp/countries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace app::providers::amp {
namespace {

std::vector<std::string> english_of(const std::vector<CountryCode>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.emplace_back(c.english);
  return out;
}

const CountryCode* row(std::string_view iso3) {
  for (const auto& c : countries())
    if (c.iso3Code == iso3) return &c;
  return nullptr;
}

TEST(Countries, TableHoldsEveryCountryOnceWithItsNativeNameDialCodeAndCurrency) {
  const auto all = countries();
  ASSERT_EQ(all.size(), 249u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                             [](const CountryCode& a, const CountryCode& b) { return a.iso3Code < b.iso3Code; }));
  std::set<std::string_view> iso3, iso2;
  for (const auto& c : all) {
    iso3.insert(c.iso3Code);
    iso2.insert(c.countryCode);
    EXPECT_FALSE(c.name.empty() || c.english.empty() || c.dialCode.empty() || c.currencyName.empty()) << c.text();
    EXPECT_EQ(c.iso3Code.size(), 3u) << c.text();
    EXPECT_EQ(c.countryCode.size(), 2u) << c.text();
    EXPECT_EQ(c.currencyCode.size(), 3u) << c.text();
  }
  EXPECT_EQ(iso3.size(), all.size());
  EXPECT_EQ(iso2.size(), all.size());
  EXPECT_EQ(row("ATA"), nullptr) << "Antarctica is left out";
  ASSERT_NE(row("XKX"), nullptr);
  EXPECT_EQ(row("XKX")->countryCode, "XK");

  const struct {
    const char* iso3;
    const char* dial;
    const char* currency;
  } named[] = {{"AFG", "93", "AFN"}, {"ALA", "+358-18", "EUR"}, {"ALB", "355", "ALL"},
               {"DZA", "213", "DZD"}, {"ASM", "+1-684", "USD"}, {"DEU", "49", "EUR"}};
  for (const auto& n : named) {
    ASSERT_NE(row(n.iso3), nullptr) << n.iso3;
    EXPECT_EQ(row(n.iso3)->dialCode, n.dial) << n.iso3;
    EXPECT_EQ(row(n.iso3)->currencyCode, n.currency) << n.iso3;
  }
  EXPECT_EQ(row("AFG")->text(),
            "CountryCode(name: افغانستان, english: Afghanistan, countryCode: AF, dialCode: 93, currencyCode: AFN, "
            "currencyName: Afghan afghani, iso3Code: AFG)");
  EXPECT_EQ(row("DEU")->name, "Deutschland");
  EXPECT_EQ(row("ASM")->currencyName, "United State Dollar");
}

TEST(Countries, BlockedAreAllButTheAllowedByEnglishName) {
  const auto blocked = blocked_countries({"USA", "CAN"});
  EXPECT_EQ(blocked.size(), 247u);
  const auto names = english_of(blocked);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "United States"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Canada"), 0);
  EXPECT_EQ(names.front(), "Afghanistan");
  EXPECT_EQ(names[1], "Aland Islands");
  EXPECT_EQ(blocked_countries({}).size(), 249u) << "an empty allowed list blocks every country";
}

TEST(Countries, SearchByEnglishOrOwnNameInAnyCase) {
  const std::optional<std::vector<CountryCode>> blocked = blocked_countries({"USA"});
  const struct {
    const char* search;
    std::vector<std::string> want;
  } cases[] = {
      {"united", {"United Arab Emirates", "United Kingdom", "United States Minor Outlying Islands"}},
      {"UNITED", {"United Arab Emirates", "United Kingdom", "United States Minor Outlying Islands"}},
      {"россия", {"Russian Federation"}},
      {"РОССИЯ", {"Russian Federation"}},
      {"deutsch", {"Germany"}},
      {"nowhere", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(english_of(CountryBlacklistSearch(c.search).over(blocked)), c.want) << c.search;
  EXPECT_EQ(CountryBlacklistSearch("").over(blocked).size(), 248u);
  // No blocked list yet (no market, or no restriction): nothing, for any text.
  EXPECT_TRUE(CountryBlacklistSearch("").over(std::nullopt).empty());
  EXPECT_TRUE(CountryBlacklistSearch("united").over(std::nullopt).empty());
}

TEST(Countries, SearchMembersAreKeyedByTheirText) {
  EXPECT_EQ(CountryBlacklistSearch("uni").text(), "stokrCountryBlacklistSearchProvider(uni)");
  EXPECT_EQ(CountryBlacklistSearch::kFamily, "stokrCountryBlacklistSearchProvider");
  EXPECT_EQ(CountryBlacklistSearch("uni"), CountryBlacklistSearch("uni"));
  EXPECT_NE(CountryBlacklistSearch("uni"), CountryBlacklistSearch("Uni"));
}

}  // namespace
}  // namespace app::providers::amp

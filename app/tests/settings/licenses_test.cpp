// Grouping of the licence entries shown from the about dialog.
#include "app/providers/settings/licenses.h"

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

using K = LicenseView::Kind;

TEST(Licenses, SamePackagesShareOneGroupInOrder) {
  const std::vector<LicensesData> entries = {
      {{"zlib"}, {{"Zlib", -1}}},
      {{"a", "b"}, {{"First", -1}, {"body", 2}}},
      {{"a", "b"}, {{"Second", 0}}},
      {{"B"}, {{"upper", 0}}},
  };
  const auto groups = group_licenses(entries);
  ASSERT_EQ(groups.size(), 3u);
  // Code order: "B" (0x42) before "a, b" (0x61) before "zlib".
  EXPECT_EQ(groups[0].key, "B");
  EXPECT_EQ(groups[1].key, "a, b");
  EXPECT_EQ(groups[1].count, 2);
  const std::vector<K> kinds = {K::separator, K::paragraph, K::paragraph, K::divider,
                                K::separator, K::paragraph, K::divider};
  ASSERT_EQ(groups[1].views.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(groups[1].views[i].kind, kinds[i]) << i;
  EXPECT_EQ(groups[1].views[0].text, "\u2618");
  EXPECT_EQ(groups[1].views[2].indent, 2);
  EXPECT_EQ(groups[1].views[5].text, "Second");
  EXPECT_EQ(groups[2].key, "zlib");
}

TEST(Licenses, OwnAndWalletKitGroupsLead) {
  const std::vector<LicensesData> with_own = {
      {{"a"}, {}}, {{kWalletKitPackage}, {}}, {{kOwnPackage}, {}}};
  auto g = group_licenses(with_own);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].key, kOwnPackage);
  EXPECT_EQ(g[1].key, kWalletKitPackage);
  EXPECT_EQ(g[2].key, "a");

  const std::vector<LicensesData> without_own = {{{"a"}, {}}, {{kWalletKitPackage}, {}}};
  g = group_licenses(without_own);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].key, kWalletKitPackage) << "without the app's own group the wallet kit's comes first";
  EXPECT_TRUE(group_licenses({}).empty());
}

}  // namespace
}  // namespace app::providers::settings

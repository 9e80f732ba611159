// Grouping of the licence entries shown from the about dialog.
#include "app/providers/settings/licenses.h"

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

using LicenseKind = LicenseView::Kind;

// Entries with the same package list, here {"a", "b"} twice, fall into one group whose key joins
// the names with ", " and whose count is the number of entries, not of packages.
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
  // Each entry gives a separator, its paragraphs and a divider: four views for the first entry
  // with two paragraphs, three for the second, seven in all. So index 2 is "body" and index 5 is
  // "Second".
  const std::vector<LicenseKind> kinds = {LicenseKind::separator, LicenseKind::paragraph, LicenseKind::paragraph,
                                          LicenseKind::divider,   LicenseKind::separator, LicenseKind::paragraph,
                                          LicenseKind::divider};
  ASSERT_EQ(groups[1].views.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(groups[1].views[i].kind, kinds[i]) << i;
  EXPECT_EQ(groups[1].views[0].text, "\u2618");
  EXPECT_EQ(groups[1].views[2].indent, 2);
  EXPECT_EQ(groups[1].views[5].text, "Second");
  EXPECT_EQ(groups[2].key, "zlib");
}

// The input runs against the wanted order, so the two leading groups cannot come first by chance.
// Entries without paragraphs still make a group, while an empty list makes none.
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

TEST(Licenses, ParagraphsOfACopyrightFile) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, int>> paragraphs;
  };
  const Case cases[] = {
      {"blank lines part paragraphs, lines of one stay together",
       "Files: *\nCopyright: 2017 A\n\n\nLicense: MIT\n",
       {{"Files: *\nCopyright: 2017 A", 0}, {"License: MIT", 0}}},
      {"a licence body is indented and its dot lines part it",
       "License: X\n Permission is granted\n to all.\n .\n No warranty.\n",
       {{"License: X", 0}, {"Permission is granted to all.", 1}, {"No warranty.", 1}}},
      {"a paragraph whose first line alone is indented",
       "  The licence is free,\nfor software.\n\n  Next one.\n",
       {{"The licence is free, for software.", 1}, {"Next one.", 1}}},
      {"Windows line ends and a missing last newline", "a\r\nb\r\n\r\nc", {{"a b", 0}, {"c", 0}}},
      {"nothing but space", " \n\t\n .\n", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, int>> got;
    // Text and indent are compared as an ordered list, so a missing, extra or moved paragraph
    // fails too.
    for (const auto& p : license_paragraphs(c.text)) got.emplace_back(p.text, p.indent);
    EXPECT_EQ(got, c.paragraphs) << c.name;
  }
}

// Joins the texts of the group with exactly this key, one view per line. An unknown key gives an
// empty string, which fails a search that must find something but passes one that must not.
std::string group_text(const std::vector<LicenseGroup>& groups, const std::string& key) {
  for (const auto& g : groups) {
    if (g.key != key) continue;
    std::string all;
    for (const auto& v : g.views) all += v.text + "\n";
    return all;
  }
  return {};
}

// Names come in the order of first appearance, each once. A dot inside a name stays ("LGPL-2.1")
// while one that ends the sentence is cut ("GPL-2."), a quote ends the name, and the bare
// directory names nothing.
TEST(Licenses, CommonLicenceReferencesAreReadByName) {
  const struct {
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"see /usr/share/common-licenses/GPL-2.", {"GPL-2"}},
      {"in /usr/share/common-licenses/LGPL-2.1 and /usr/share/common-licenses/LGPL-2.1\n", {"LGPL-2.1"}},
      {"/usr/share/common-licenses/Apache-2.0'. Also /usr/share/common-licenses/LGPL", {"Apache-2.0", "LGPL"}},
      {"no reference, /usr/share/common-licenses/", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(common_licence_references(c.text), c.names) << c.text;
}

// Every package the app ships is listed with the text of its own copyright
// file, the common licences those files point to beside them.
TEST(Licenses, BundledListCoversTheShippedPackages) {
  const auto groups = group_licenses(bundled_licenses());
  // Stops the test before the fixed indexes below could run past the end.
  ASSERT_GE(groups.size(), 3u);
  EXPECT_EQ(groups[0].key, kOwnPackage);
  EXPECT_EQ(groups[1].key, kWalletKitPackage);
  const std::pair<const char*, const char*> expected[] = {
      {kOwnPackage, "GNU GENERAL PUBLIC LICENSE"},
      {kWalletKitPackage, "GNU GENERAL PUBLIC LICENSE"},
      {"qt6-base", "Upstream-Name: qtbase"},
      {"qt6-declarative", "Upstream-Name: qtdeclarative"},
      {"qt6-svg", "qtsvg"},
      {"libqrencode", "Kentaro Fukuchi"},
      {"secp256k1", "License: Expat"},
      {"openssl", "Apache"},
      {"boost", "License: BSL-1.0"},
      {"protobuf", "Google"},
      {"nlohmann-json", "Niels Lohmann"},
      {"roboto", "Apache License 2.0"},
  };
  for (const auto& [key, needle] : expected) {
    const std::string text = group_text(groups, key);
    EXPECT_NE(text.find(needle), std::string::npos) << key << " lacks \"" << needle << "\"";
  }
  // A common licence is listed under the packages that point to it; every
  // group names packages, none a licence file.
  const auto group_with = [&](const std::string& needle) -> const LicenseGroup* {
    // The comma in the key limits the search to groups of several packages; without it the app's
    // own group, which also holds a licence text, could match. The pointer returned points into
    // `groups`.
    for (const auto& g : groups) {
      for (const auto& v : g.views) {
        if (v.text.find(needle) != std::string::npos && g.key.find(',') != std::string::npos) return &g;
      }
    }
    return nullptr;
  };
  const LicenseGroup* apache = group_with("TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION");
  ASSERT_NE(apache, nullptr);
  for (const char* package : {"boost", "openssl", "qt6-base", "roboto"}) {
    EXPECT_NE(apache->key.find(package), std::string::npos) << apache->key << " lacks " << package;
  }
  const LicenseGroup* lgpl = group_with("GNU LESSER GENERAL PUBLIC LICENSE");
  ASSERT_NE(lgpl, nullptr);
  // The keys are compared whole, so a package name that merely contains such a name would pass.
  for (const auto& g : groups) {
    for (const char* file : {"Apache-2.0", "GPL-2", "GPL-3", "LGPL-2.1", "LGPL-3", "CC0-1.0"}) EXPECT_NE(g.key, file);
  }
  // The long per-file list of a large copyright file is left out.
  EXPECT_EQ(group_text(groups, "boost").find("Files: boost/"), std::string::npos);
}

}  // namespace
}  // namespace app::providers::settings

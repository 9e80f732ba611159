#pragma once
// The open-source licences shown from the about dialog, grouped by the
// packages they cover.
#include <string>
#include <vector>

namespace app::providers::settings {

struct LicenseParagraph {
  std::string text;
  int indent = 0;  // -1: centred
};
struct LicensesData {
  std::vector<std::string> packages;
  std::vector<LicenseParagraph> paragraphs;
};

// One view of a group's list: a "☘" separator line, a paragraph, or a divider.
struct LicenseView {
  enum class Kind { separator, paragraph, divider } kind = Kind::paragraph;
  std::string text;
  int indent = 0;
};
struct LicenseGroup {
  std::string key;  // the package names joined with ", "
  int count = 0;    // licence entries in the group
  std::vector<LicenseView> views;
};

// The app's own package and the wallet kit's, which lead the list.
inline constexpr const char* kOwnPackage = "brevisto";
inline constexpr const char* kWalletKitPackage = "liquid wallet kit";

// Groups the entries by their package names: keys in ascending code order,
// then the app's own group first and the wallet kit's next.
std::vector<LicenseGroup> group_licenses(const std::vector<LicensesData>& entries);

// The licences this build ships.
const std::vector<LicensesData>& bundled_licenses();

}  // namespace app::providers::settings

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

// A licence file's text as paragraphs: blank lines and the " ." lines of a
// Debian copyright file end one, as does an indented line after a plain
// one; a paragraph that starts indented is indented one level. Lines flow
// together with a space, field lines ("Copyright: ...") stay on their own.
std::vector<LicenseParagraph> license_paragraphs(const std::string& text);

// The common licences ("/usr/share/common-licenses/GPL-3") a copyright
// file points to, by name ("GPL-3"), each once, in the order they appear.
std::vector<std::string> common_licence_references(const std::string& text);

// The licences this build ships: the app's own and the wallet kit's, then
// every ":/licenses/<package>.txt" the build copied from the packages; a
// common licence's entry names the packages that point to it.
const std::vector<LicensesData>& bundled_licenses();

}  // namespace app::providers::settings

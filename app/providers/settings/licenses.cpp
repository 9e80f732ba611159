/*
 * Builds the list of licence texts from the embedded resources and arranges such lists into groups
 * of display rows. `bundled_licenses` reads each text, has `license_paragraphs` split it, and uses
 * `common_licence_references` to find which packages a shared licence belongs to. `group_licenses`
 * then merges entries that name the same packages.
 */
#include "app/providers/settings/licenses.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <map>

namespace app::providers::settings {

// The group key is the joined package list, so {"a", "b"} becomes "a, b" and the same names in
// another order form a separate group. `count` is the number of entries merged, each adding a
// separator, its paragraphs and a divider.
std::vector<LicenseGroup> group_licenses(const std::vector<LicensesData>& entries) {
  std::map<std::string, LicenseGroup> groups;  // std::string orders by code unit
  for (const auto& e : entries) {
    std::string key;
    for (std::size_t i = 0; i < e.packages.size(); ++i) key += (i ? ", " : "") + e.packages[i];
    LicenseGroup& g = groups[key];
    g.key = key;
    ++g.count;
    g.views.push_back({LicenseView::Kind::separator, "\u2618", 0});
    for (const auto& p : e.paragraphs) g.views.push_back({LicenseView::Kind::paragraph, p.text, p.indent});
    g.views.push_back({LicenseView::Kind::divider, {}, 0});
  }
  std::vector<LicenseGroup> out;
  // Moves a group out and erases it, so the final loop over the map cannot list it a second time;
  // an absent key is skipped.
  auto take = [&](const std::string& key) {
    auto it = groups.find(key);
    if (it == groups.end()) return;
    out.push_back(std::move(it->second));
    groups.erase(it);
  };
  take(kOwnPackage);
  take(kWalletKitPackage);
  for (auto& [key, g] : groups) out.push_back(std::move(g));
  return out;
}

namespace {
// True when only letters, digits and hyphens stand before the first colon: "Upstream-Name: x"
// passes, "See also: x" fails on its space.
bool is_field_line(const std::string& line) {
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string::npos) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = line[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) return false;
  }
  return true;
}
}  // namespace

// Splits a text into paragraphs with their indent, 0 or 1. "License: MIT", " Permission is", "
// granted" gives "License: MIT" at 0 and "Permission is granted" at 1, since the deeper second
// line closes the first paragraph and the third joins with a space.
std::vector<LicenseParagraph> license_paragraphs(const std::string& text) {
  std::vector<LicenseParagraph> out;
  LicenseParagraph current;
  bool open = false;
  auto close = [&] {
    if (open) out.push_back(std::move(current));
    current = {};
    open = false;
  };
  std::size_t pos = 0;
  // `<=` lets the last line through with or without a newline; `pos` then becomes size + 1 and
  // ends the loop.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t\f");
    if (first == std::string::npos || line.substr(first) == ".") {
      close();
      continue;
    }
    const int indent = first > 0 ? 1 : 0;
    const std::string body = line.substr(first);
    // An indented body under a field line starts a paragraph of its own; a
    // paragraph whose first line alone is indented goes on.
    if (open && indent > current.indent) close();
    if (!open) {
      current.indent = indent;
      open = true;
    } else {
      // Lines flow into one another; a field line ("Copyright: ...") keeps its own.
      current.text += is_field_line(body) ? '\n' : ' ';
    }
    current.text += body;
  }
  close();
  return out;
}

// Collects each name once, in order of first mention. A text with
// "/usr/share/common-licenses/GPL-2." yields "GPL-2"; the bare directory path yields an empty
// name, which is dropped.
std::vector<std::string> common_licence_references(const std::string& text) {
  static constexpr std::string_view kCommonLicences = "/usr/share/common-licenses/";
  std::vector<std::string> out;
  for (std::size_t at = text.find(kCommonLicences); at != std::string::npos; at = text.find(kCommonLicences, at + 1)) {
    std::size_t end = at + kCommonLicences.size();
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == '+' || text[end] == '-')) {
      ++end;
    }
    // A sentence's full stop after the name is not part of it.
    while (end > at + kCommonLicences.size() && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
    std::string name = text.substr(at + kCommonLicences.size(), end - at - kCommonLicences.size());
    if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
  }
  return out;
}

namespace {
// A resource that cannot be opened reads as empty text, which later gives no paragraphs.
std::string resource_text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}
}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<LicensesData>& bundled_licenses() {
  static const std::vector<LicensesData> list = [] {
    std::vector<LicensesData> out;
    const std::string gpl = resource_text(QStringLiteral(":/assets/terms/gpl-3.0.txt"));
    LicensesData own{{kOwnPackage}, {{"BreVisto", -1}, {"Copyright the BreVisto developers.", 0}}};
    LicensesData kit{{kWalletKitPackage},
                     {{"The Liquid wallet kit is part of BreVisto and is licensed with it.", 0}}};
    for (auto& p : license_paragraphs(gpl)) {
      // The copy must come before the move, which leaves `p` without its text.
      own.paragraphs.push_back(p);
      kit.paragraphs.push_back(std::move(p));
    }
    out.push_back(std::move(own));
    out.push_back(std::move(kit));
    const QDir dir(QStringLiteral(":/licenses"));
    std::vector<std::pair<std::string, std::string>> files;  // name, text
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      if (!name.endsWith(QLatin1String(".txt"))) continue;
      files.emplace_back(name.chopped(4).toStdString(), resource_text(dir.filePath(name)));
    }
    // A common licence is listed under the packages that point to it.
    std::map<std::string, std::vector<std::string>> users;
    // This map has to be complete before the entries are made, because a licence file can sort
    // ahead of the packages that refer to it.
    for (const auto& [name, text] : files) {
      for (const auto& licence : common_licence_references(text)) users[licence].push_back(name);
    }
    // The fonts' notice names the Apache License 2.0 in words, not by its path.
    if (std::any_of(files.begin(), files.end(), [](const auto& f) { return f.first == "roboto"; })) {
      users["Apache-2.0"].push_back("roboto");
    }
    for (auto& [name, text] : files) {
      // If "a" and "b" point to "GPL-2", the text of GPL-2.txt is listed under both; a file that
      // no other names is listed under its own name.
      auto it = users.find(name);
      LicensesData entry{it != users.end() ? it->second : std::vector<std::string>{name}, license_paragraphs(text)};
      if (!entry.paragraphs.empty()) out.push_back(std::move(entry));
    }
    return out;
  }();
  return list;
}

}  // namespace app::providers::settings

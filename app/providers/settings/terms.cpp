#include "app/providers/settings/terms.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace app::providers::settings {

namespace {

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool heading(const std::string& line) {
  bool letters = false, lower = false;
  for (char c : line) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      letters = true;
      if (std::islower(static_cast<unsigned char>(c))) lower = true;
    }
  }
  if (letters && !lower) return true;
  if (line == "Preamble" || line.starts_with("Version ")) return true;
  // "12. No Surrender of Others' Freedom."
  std::size_t i = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  return i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ' && line.size() < 60 && line.back() == '.';
}

}  // namespace

std::vector<TermsEntry> terms_entries(const std::string& text) {
  std::vector<TermsEntry> out;
  std::vector<std::string> lines;
  // The text centres its headings: a line alone and indented this far is one,
  // whatever its case ("How to Apply These Terms to Your New Programs").
  constexpr std::size_t kCentred = 8;
  std::size_t first_indent = 0;
  auto flush = [&] {
    if (lines.empty()) return;
    if ((lines.size() == 1 && first_indent >= kCentred) || std::all_of(lines.begin(), lines.end(), heading)) {
      std::string t;
      for (const auto& l : lines) {
        if (!t.empty()) t.push_back('\n');
        t += l;
      }
      out.push_back({t, {}});
    } else {
      std::string p;
      for (const auto& l : lines) {
        if (!p.empty()) p.push_back(' ');
        p += l;
      }
      out.push_back({{}, p});
    }
    lines.clear();
  };
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::string t = trimmed(line);
    if (t.empty()) {
      flush();
    } else {
      if (lines.empty()) first_indent = line.find_first_not_of(" \t");
      lines.push_back(t);
    }
  }
  flush();
  return out;
}

}  // namespace app::providers::settings

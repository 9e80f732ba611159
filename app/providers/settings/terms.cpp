/*
 * Turns a plain-text licence into entries and those into styled text for display. terms_entries()
 * cuts the text at blank lines and makes each block either a title or a paragraph, ending after
 * the closing line of the terms. terms_markup() returns one string per entry in the same order,
 * escaping the text and adding bold, underline and line breaks. It relies on a title entry having
 * a non-empty title and a paragraph an empty one.
 */
#include "app/providers/settings/terms.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace app::providers::settings {

namespace {

std::string trimmed(const std::string& s) {
  // The carriage return is included so that a blank line in a file with Windows line ends still
  // comes out empty and ends its block.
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
  // A short line in capitals ("TERMS AND CONDITIONS"); the disclaimers are
  // whole paragraphs in capitals, and their lines are long.
  if (letters && !lower && line.size() < 40) return true;
  if (line == "Preamble" || line.starts_with("Version ")) return true;
  // "12. No Surrender of Others' Freedom."
  std::size_t i = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  // In the example, i stops at 2, the dot and the space follow, and the line ends in a dot. The
  // closing dot and the length limit keep out numbered sentences that run on to another line.
  return i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ' && line.size() < 60 && line.back() == '.';
}

constexpr const char* kEndOfTerms = "END OF TERMS AND CONDITIONS";

std::string escaped(std::string_view s) {
  std::string out;
  // One pass over the input, so the ampersands this writes are not escaped again.
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

bool all_capitals(const std::string& text) {
  bool letters = false;
  for (char c : text) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    if (std::isalpha(static_cast<unsigned char>(c))) letters = true;
  }
  // Text without letters, such as a row of dashes, does not count as capitals.
  return letters;
}

// A paragraph's styled text: the quoted names in bold when `defining`, the
// addresses in angle brackets ("<https://fsf.org/>") underlined.
std::string paragraph_markup(const std::string& text, bool defining) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // An unclosed bracket, or one around something other than a web address, falls through and
      // is escaped like any other character.
      const auto end = text.find('>', i + 1);
      const std::string_view inner = end == std::string::npos ? std::string_view{}
                                                              : std::string_view(text).substr(i + 1, end - i - 1);
      if (inner.starts_with("http://") || inner.starts_with("https://")) {
        out += "&lt;<u>" + escaped(inner) + "</u>&gt;";
        i = end + 1;
        continue;
      }
    }
    if (defining && text[i] == '"') {
      const auto end = text.find('"', i + 1);
      // Needs a closing quote in the same paragraph and at least one character between; otherwise
      // the quote is copied as it is.
      if (end != std::string::npos && end > i + 1) {
        out += "\"<b>" + escaped(std::string_view(text).substr(i + 1, end - i - 1)) + "</b>\"";
        i = end + 1;
        continue;
      }
    }
    // Going byte by byte keeps UTF-8 intact, since the escaped characters are ASCII and never
    // occur inside a longer sequence.
    out += escaped(std::string_view(text).substr(i, 1));
    ++i;
  }
  return out;
}

}  // namespace

std::vector<std::string> terms_markup(const std::vector<TermsEntry>& entries) {
  std::vector<std::string> out;
  out.reserve(entries.size());
  bool defining = false;
  for (const auto& e : entries) {
    if (!e.title.empty()) {
      // Holds for all paragraphs up to the next title. The dot and space are part of the test, so
      // "10. " does not pass for section 1.
      defining = e.title.starts_with("0. ") || e.title.starts_with("1. ");
      std::string t;
      std::size_t from = 0;
      // Each line of the title is escaped on its own, so the break tags between them stay markup.
      // The loop ends after the piece that has no newline behind it.
      for (auto nl = e.title.find('\n'); ; nl = e.title.find('\n', from)) {
        if (!t.empty()) t += "<br>";
        t += escaped(std::string_view(e.title).substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos) break;
        from = nl + 1;
      }
      out.push_back(t);
    } else if (all_capitals(e.text)) {
      // The paragraph is bold as a whole, so quoted names get no bold of their own.
      out.push_back("<b>" + paragraph_markup(e.text, false) + "</b>");
    } else {
      out.push_back(paragraph_markup(e.text, defining));
    }
  }
  return out;
}

std::vector<TermsEntry> terms_entries(const std::string& text) {
  std::vector<TermsEntry> out;
  std::vector<std::string> lines;
  // The text centres its headings: a line alone and indented this far is one,
  // whatever its case ("How to Apply These Terms to Your New Programs").
  constexpr std::size_t kCentred = 8;
  std::size_t first_indent = 0;
  auto flush = [&] {
    if (lines.empty()) return;
    // A block of several lines is a title only if each line looks like a heading; one ordinary
    // line makes it a paragraph. The indent counts for single lines alone.
    if ((lines.size() == 1 && first_indent >= kCentred) || std::all_of(lines.begin(), lines.end(), heading)) {
      std::string t;
      for (const auto& l : lines) {
        if (!t.empty()) t.push_back('\n');
        t += l;
      }
      out.push_back({t, {}});
    } else {
      // Wrapped lines are joined with spaces, so the display can break them anew.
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
      // The test follows flush(), so the closing line is itself kept as the last entry, and what
      // comes after it is left out.
      if (!out.empty() && out.back().title == kEndOfTerms) return out;
    } else {
      // Measured on the untrimmed line, and just for the first line of a block.
      if (lines.empty()) first_indent = line.find_first_not_of(" \t");
      lines.push_back(t);
    }
  }
  // The last block may have no blank line after it.
  flush();
  return out;
}

}  // namespace app::providers::settings

#pragma once
// The terms of use shown before the first wallet: the published licence
// text, cut into entries of a title or a paragraph each.
#include <string>
#include <vector>

namespace app::providers::settings {

struct TermsEntry {
  std::string title;  // a heading ("Preamble", "0. Definitions.")
  std::string text;   // a paragraph, its lines joined by single spaces
  bool operator==(const TermsEntry&) const = default;
};

// Paragraphs are separated by blank lines; a paragraph whose every line is a
// heading (written in capitals, the version line, or a numbered section name)
// becomes a title, its lines kept apart; so does a line alone that the text
// centres (indented by eight or more).
std::vector<TermsEntry> terms_entries(const std::string& text);

}  // namespace app::providers::settings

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
// centres (indented by eight or more). The entries end with the title "END
// OF TERMS AND CONDITIONS": the advice on applying the licence that follows
// it in the published text is not part of the terms.
std::vector<TermsEntry> terms_entries(const std::string& text);

// Each entry's text as styled text for the page: '&', '<' and '>' escaped,
// the defined terms (the quoted names of the two defining sections, "0." and
// "1.") in <b>, a paragraph written all in capitals (the disclaimers) in
// <b>, and every web address in angle brackets in <u>. Titles are escaped
// only; their lines are joined by <br>.
std::vector<std::string> terms_markup(const std::vector<TermsEntry>& entries);

}  // namespace app::providers::settings

#include "base/json.h"

#include <fmt/format.h>

#include <cstring>

namespace base {

std::optional<std::string> json_nesting_error(std::string_view text, int budget) {
  int left = budget;
  bool in_string = false;
  bool escaped = false;
  std::size_t line = 1;
  std::size_t column = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (in_string && !escaped) {
      // Long strings (transactions in hex) are most of a peer's reply: their
      // plain characters are skipped in one go, up to a quote, a backslash
      // or a line break.
      const char* from = text.data() + i;
      std::size_t n = text.size() - i;
      if (const void* q = std::memchr(from, '"', n)) n = static_cast<std::size_t>(static_cast<const char*>(q) - from);
      if (const void* b = std::memchr(from, '\\', n)) n = static_cast<std::size_t>(static_cast<const char*>(b) - from);
      if (const void* l = std::memchr(from, '\n', n)) n = static_cast<std::size_t>(static_cast<const char*>(l) - from);
      column += n;
      i += n;
      if (i == text.size()) break;
    }
    const char c = text[i];
    if (c == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (--left <= 0) return fmt::format("recursion limit exceeded at line {} column {}", line, column);
    } else if (c == ']' || c == '}') {
      // More closing than opening brackets is a syntax error the parser
      // reports; it must not buy extra levels for what follows.
      if (left < budget) ++left;
    }
  }
  return std::nullopt;
}

std::expected<nlohmann::json, std::string> parse_json(std::string_view text, int budget) {
  if (auto deep = json_nesting_error(text, budget)) return std::unexpected(std::move(*deep));
  auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_discarded()) return value;
  // Parse again for the parser's message; only broken texts get here.
  try {
    (void)nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  return std::unexpected(std::string("invalid JSON"));
}

}  // namespace base

#include "brevisto_common/ws/frame_log.h"

#include <array>

#include <fmt/format.h>

namespace brevisto_common::ws {
namespace {

constexpr std::size_t kPrefixMax = 64;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The kind a description starts with: "string" of `string "x"`, "integer"
// of "integer `5`"; descriptions without a quoted value stay as they are.
std::string_view kind_only(std::string_view what) {
  what = what.substr(0, what.find_first_of("\"`"));
  while (!what.empty() && is_space(what.back())) what.remove_suffix(1);
  return what;
}

std::string scrubbed_message(std::string_view m) {
  for (std::string_view head : {std::string_view("invalid type: "), std::string_view("invalid value: ")}) {
    if (!m.starts_with(head)) continue;
    std::string_view rest = m.substr(head.size());
    // The expected part comes last and is the decoder's own text.
    const auto at = rest.rfind(", expected ");
    const std::string_view what = at == std::string_view::npos ? rest : rest.substr(0, at);
    const std::string_view tail = at == std::string_view::npos ? std::string_view() : rest.substr(at);
    return fmt::format("{}{}{}", head, kind_only(what), tail);
  }
  // The name of an unknown variant may be a value (an enumeration is a bare
  // string); the list of known names after it is the decoder's own.
  constexpr std::string_view kUnknown = "unknown variant `";
  if (m.starts_with(kUnknown)) {
    for (std::string_view tail : {std::string_view("`, expected "), std::string_view("`, there are no variants")}) {
      const auto at = m.rfind(tail);
      if (at != std::string_view::npos && at >= kUnknown.size()) {
        return fmt::format("unknown variant{}", m.substr(at + 1));
      }
    }
    return "unknown variant";
  }
  return std::string(m);
}

}  // namespace

std::string scrubbed_read_error(const brevisto_api::ReadError& error) {
  return fmt::format("{} at line {} column {}", scrubbed_message(error.message), error.line, error.column);
}

std::string frame_prefix_before_values(std::string_view frame) {
  std::size_t keep = 0;
  std::size_t i = 0;
  while (i < frame.size()) {
    const char c = frame[i];
    if (c == '{' || c == '[' || is_space(c)) {
      ++i;
    } else if (c == '"') {
      // A string is kept only as a key: plain printable text with a ':' after it.
      std::size_t j = i + 1;
      while (j < frame.size() && frame[j] != '"' && frame[j] != '\\' && frame[j] >= 0x20 && frame[j] < 0x7f) ++j;
      if (j >= frame.size() || frame[j] != '"') break;
      std::size_t k = j + 1;
      while (k < frame.size() && is_space(frame[k])) ++k;
      if (k >= frame.size() || frame[k] != ':') break;
      i = k + 1;
    } else {
      break;
    }
    if (i > kPrefixMax) break;
    keep = i;
  }
  std::string_view prefix = frame.substr(0, keep);
  while (!prefix.empty() && is_space(prefix.back())) prefix.remove_suffix(1);
  std::string out;
  // Line breaks between the brackets would split the log line.
  for (char c : prefix) out += is_space(c) ? ' ' : c;
  return out;
}

std::string undecodable_frame_text(std::string_view frame, const brevisto_api::ReadError& error) {
  std::string out = fmt::format("{}: {} bytes", scrubbed_read_error(error), frame.size());
  if (auto prefix = frame_prefix_before_values(frame); !prefix.empty()) {
    out += ", starting ";
    out += prefix;
  }
  return out;
}

}  // namespace brevisto_common::ws

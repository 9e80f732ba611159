#pragma once
// Numbers to text and back, always with "." as the decimal point. The C and
// C++ stream and printf routines follow the process locale, which the UI
// sets from the user's language: under a comma locale std::stod("1.025") is
// 1. Everything that reaches a peer, a file or a parser goes through these.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace base {

// The whole text as a finite double ("1.025", "-3", "2e-5"); none for any
// other text, for a leading "+" or space, and for values out of range.
inline std::optional<double> parse_double(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The shortest text that reads back as the same double ("0.1", "1e+21").
inline std::string double_text(double v) {
  char buf[64];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return {};
  return std::string(buf, ptr);
}

// Exactly `places` decimals, rounded as printf's "%.*f" rounds.
inline std::string fixed_text(double v, int places) {
  char buf[400];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places < 0 ? 0 : places);
  if (ec != std::errc()) return {};
  return std::string(buf, ptr);
}

}  // namespace base

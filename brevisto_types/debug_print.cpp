#include "brevisto_types/debug_print.h"

#include <fmt/format.h>

#include "brevisto_types/decimal.h"

namespace brevisto_types {

namespace {

bool is_continuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

std::size_t encode_utf8(char32_t c, char (&buf)[4]) {
  if (c < 0x80) {
    buf[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    buf[0] = static_cast<char>(0xC0 | (c >> 6));
    buf[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    buf[0] = static_cast<char>(0xE0 | (c >> 12));
    buf[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    buf[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  buf[0] = static_cast<char>(0xF0 | (c >> 18));
  buf[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  buf[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  buf[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// Decodes one character at `i`; an invalid sequence gives U+FFFD and one byte.
char32_t decode_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    c = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!is_continuation(b)) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  const bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return c;
}

// The escape of `c` inside a quoted text, or empty when it stands as it is.
std::string escape(char32_t c, char32_t quote) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\\': return "\\\\";
    case '\0': return "\\0";
    default: break;
  }
  if (c == quote) return quote == '"' ? "\\\"" : "\\'";
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(c));
  return {};
}

}  // namespace

bool BoundedWriter::write(std::string_view piece) {
  if (remaining_ == 0) {
    cut_ = true;
    return false;
  }
  if (remaining_ >= piece.size()) {
    out_.append(piece);
    remaining_ -= piece.size();
    return true;
  }
  std::size_t i = remaining_;
  while (i > 0 && is_continuation(static_cast<unsigned char>(piece[i]))) --i;
  out_.append(piece.substr(0, i));
  remaining_ = 0;
  cut_ = true;
  return false;
}

bool BoundedWriter::write_char(char32_t c) {
  char buf[4];
  const std::size_t n = encode_utf8(c, buf);
  return write(std::string_view(buf, n));
}

void DebugFormatter::write_quoted(std::string_view s) {
  if (!write("\"")) return;
  std::size_t run_start = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t at = i;
    const char32_t c = decode_utf8(s, i);
    std::string esc = c == 0xFFFD && !(i - at == 3) ? std::string("\\u{fffd}") : escape(c, '"');
    if (esc.empty()) continue;
    if (at > run_start && !write(s.substr(run_start, at - run_start))) return;
    if (!write(esc)) return;
    run_start = i;
  }
  if (s.size() > run_start && !write(s.substr(run_start))) return;
  write("\"");
}

void DebugFormatter::write_char_quoted(char32_t c) {
  if (!write("'")) return;
  std::string esc = escape(c, '\'');
  if (esc.empty()) {
    char buf[4];
    esc.assign(buf, encode_utf8(c, buf));
  }
  if (!write(esc)) return;
  write("'");
}

namespace debug_detail {
std::string integer_text(long long v) { return fmt::format("{}", v); }
std::string unsigned_text(unsigned long long v) { return fmt::format("{}", v); }
std::string real_text(double v) { return brevisto_types::debug_f64(v); }
}  // namespace debug_detail

}  // namespace brevisto_types

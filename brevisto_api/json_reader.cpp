/*
 * Reads JSON text in one forward pass, with the caller asking for the type it expects and no tree
 * being built. peek skips whitespace and classifies the next value by its first character; the
 * read functions then check the value and move the cursor past it. The first failure is stored
 * with its position and later reads return false, so callers can chain steps and look at the error
 * once. Containers are walked with begin_object or begin_array, then next_key or next_element
 * until done, with one value read after each call that isn't done.
 */
#include "brevisto_api/json_reader.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "elements/encoding.h"

namespace brevisto_api {

std::string ReadError::text() const { return fmt::format("{} at line {} column {}", message, line, column); }

void Reader::skip_ws() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
    ++pos_;
  }
}

bool Reader::fail(std::string message) {
  // The first failure is kept, because errors raised while callers unwind would hide the cause.
  if (failed_) return false;
  failed_ = true;
  std::size_t line = 1, column = 0;
  for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  error_ = ReadError{std::move(message), line, column};
  return false;
}

Reader::Kind Reader::peek() {
  if (failed_) return Kind::Invalid;
  skip_ws();
  if (pos_ >= text_.size()) return Kind::End;
  // One character decides the kind, so "nope" counts as Null here and is refused later by
  // expect_literal.
  switch (text_[pos_]) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default: {
      const char c = text_[pos_];
      if (c == '-' || (c >= '0' && c <= '9')) return Kind::Number;
      return Kind::Invalid;
    }
  }
}

bool Reader::expect_literal(std::string_view lit) {
  if (text_.substr(pos_, lit.size()) != lit) {
    // Text that ends too early for the literal, such as a final "nul", is reported as EOF.
    return fail(pos_ + lit.size() > text_.size() ? "EOF while parsing a value" : "expected value");
  }
  pos_ += lit.size();
  first_ = false;
  return true;
}

// Leaves the cursor at the start of the number, so that a caller can still quote the token in an
// error. After accepting the token, the caller must advance by its size.
bool Reader::scan_number(std::string_view& token, bool& integer) {
  const std::size_t start = pos_;
  std::size_t p = pos_;
  integer = true;
  auto digit = [&](std::size_t i) { return i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; };
  if (p < text_.size() && text_[p] == '-') ++p;
  if (!digit(p)) return fail("invalid number");
  // A leading zero ends the integer part: 01 gives the token 0, and the left-over 1 is then
  // refused by next_key, next_element or finish.
  if (text_[p] == '0') {
    ++p;
  } else {
    while (digit(p)) ++p;
  }
  if (p < text_.size() && text_[p] == '.') {
    // The spelling decides, not the value: 1.0 and 1e2 are no integers and fail in read_i64 and
    // read_u64.
    integer = false;
    ++p;
    if (!digit(p)) return fail("invalid number");
    while (digit(p)) ++p;
  }
  if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
    integer = false;
    ++p;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
    if (!digit(p)) return fail("invalid number");
    while (digit(p)) ++p;
  }
  token = text_.substr(start, p - start);
  return true;
}

// Looks ahead just to word an error. The cursor and first_ are put back, so the failure that
// follows is placed at the value itself and not behind it.
std::string Reader::describe_next() {
  const std::size_t save = pos_;
  std::string out;
  switch (peek()) {
    case Kind::Null: out = "null"; break;
    case Kind::Bool: out = text_.substr(pos_, 4) == "true" ? "boolean `true`" : "boolean `false`"; break;
    case Kind::Array: out = "sequence"; break;
    case Kind::Object: out = "map"; break;
    case Kind::Number: {
      std::string_view token;
      bool integer = false;
      const bool ok = failed_ ? false : [&] {
        // scan without recording an error
        const bool was = failed_;
        const bool r = scan_number(token, integer);
        if (!r && !was) failed_ = false;
        return r;
      }();
      out = ok ? fmt::format("{} `{}`", integer ? "integer" : "floating point", token) : "number";
      break;
    }
    case Kind::String: {
      std::string s;
      const bool was_first = first_;
      if (read_string(s)) {
        out = fmt::format("string \"{}\"", s);
      } else {
        // Clears the failure raised by this look-ahead; otherwise fail would ignore the type error
        // that invalid_type is about to record.
        failed_ = false;
        out = "string";
      }
      first_ = was_first;
      break;
    }
    default: out = "end of input"; break;
  }
  pos_ = save;
  return out;
}

bool Reader::invalid_type(std::string_view expected) {
  if (failed_) return false;
  std::string what = describe_next();
  return fail(fmt::format("invalid type: {}, expected {}", what, expected));
}

bool Reader::invalid_value(std::string_view what, std::string_view expected) {
  return fail(fmt::format("invalid value: {}, expected {}", what, expected));
}

bool Reader::read_null() {
  if (peek() != Kind::Null) return invalid_type("unit");
  return expect_literal("null");
}

bool Reader::read_bool(bool& out) {
  if (peek() != Kind::Bool) return invalid_type("a boolean");
  out = text_[pos_] == 't';
  return expect_literal(out ? "true" : "false");
}

bool Reader::read_i64(std::int64_t& out, std::string_view expected) {
  if (peek() != Kind::Number) return invalid_type(expected);
  std::string_view token;
  bool integer = false;
  if (!scan_number(token, integer)) return false;
  if (!integer) return invalid_type(expected);
  auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
  // 9223372036854775808, one above the largest int64, ends here.
  if (ec != std::errc() || p != token.data() + token.size()) return fail("number out of range");
  pos_ += token.size();
  first_ = false;
  return true;
}

bool Reader::read_u64(std::uint64_t& out, std::string_view expected) {
  if (peek() != Kind::Number) return invalid_type(expected);
  std::string_view token;
  bool integer = false;
  if (!scan_number(token, integer)) return false;
  if (!integer) return invalid_type(expected);
  // from_chars takes no minus sign for an unsigned type, so negatives are sorted out first: -0
  // reads as 0, while -5 is an invalid value and not a range error.
  if (token.front() == '-') {
    if (token == "-0") {
      out = 0;
    } else {
      return invalid_value(fmt::format("integer `{}`", token), expected);
    }
  } else {
    auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    if (ec != std::errc() || p != token.data() + token.size()) return fail("number out of range");
  }
  pos_ += token.size();
  first_ = false;
  return true;
}

bool Reader::read_f64(double& out) {
  if (peek() != Kind::Number) return invalid_type("f64");
  std::string_view token;
  bool integer = false;
  if (!scan_number(token, integer)) return false;
  auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves `out` untouched here. Too small a magnitude reads as
    // zero; too large is an error.
    const bool negative = token.front() == '-';
    const auto e = token.find_first_of("eE");
    const std::string_view mantissa = token.substr(negative ? 1 : 0, e == std::string_view::npos ? token.npos : e - (negative ? 1 : 0));
    const bool underflow = e != std::string_view::npos ? token.substr(e + 1).starts_with('-')
                                                        : mantissa.starts_with("0");
    if (!underflow) return fail("number out of range");
    // The sign survives: -1e-400 reads as -0.0, whereas 1e400 has failed above.
    out = negative ? -0.0 : 0.0;
  } else if (ec != std::errc() || p != token.data() + token.size()) {
    return fail("invalid number");
  }
  pos_ += token.size();
  first_ = false;
  return true;
}

bool Reader::read_string(std::string& out) {
  if (peek() != Kind::String) return invalid_type("a string");
  out.clear();
  // Scanning runs on a local index; pos_ moves only past the closing quote or to the place of an
  // error. On failure, out may hold the part decoded so far.
  std::size_t p = pos_ + 1;
  while (true) {
    if (p >= text_.size()) {
      pos_ = p;
      return fail("EOF while parsing a string");
    }
    const char c = text_[p];
    if (c == '"') break;
    if (static_cast<unsigned char>(c) < 0x20) {
      pos_ = p;
      return fail("control character (\\u0000-\\u001F) found while parsing a string");
    }
    if (c == '\\') {
      if (p + 1 >= text_.size()) {
        pos_ = p + 1;
        return fail("EOF while parsing a string");
      }
      const char e = text_[p + 1];
      p += 2;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          const auto v = elements::hex4_value(text_, p);
          if (!v) {
            pos_ = p;
            return fail("invalid escape");
          }
          p += 4;
          std::uint32_t cp = *v;
          // Characters above U+FFFF are escaped as two units. A high one must be followed at once
          // by an escape with a low one, since neither half is a character alone.
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            const auto lo = (p + 1 < text_.size() && text_[p] == '\\' && text_[p + 1] == 'u')
                                ? elements::hex4_value(text_, p + 2)
                                : std::nullopt;
            if (!lo || *lo < 0xDC00 || *lo > 0xDFFF) {
              pos_ = p;
              return fail("lone leading surrogate in hex escape");
            }
            p += 6;
            // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(*lo) - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            pos_ = p;
            return fail("lone leading surrogate in hex escape");
          }
          elements::append_utf8(out, cp);
          break;
        }
        default:
          pos_ = p;
          return fail("invalid escape");
      }
      continue;
    }
    // Unescaped characters are copied a whole UTF-8 sequence at a time, so continuation bytes are
    // never examined as characters of their own.
    const std::size_t n = elements::utf8_sequence_length(text_, p);
    if (n == 0) {
      pos_ = p;
      return fail("invalid unicode code point");
    }
    out.append(text_.substr(p, n));
    p += n;
  }
  pos_ = p + 1;
  first_ = false;
  return true;
}

bool Reader::enter() {
  // Bounds the nesting, and with it the recursion of skip_value. A budget of 3 lets two containers
  // be open at once and refuses the third.
  if (depth_budget_ <= 1) return fail("recursion limit exceeded");
  --depth_budget_;
  ++pos_;
  // One flag serves all levels: it is true only until the first key or value in the newly opened
  // container has been read.
  first_ = true;
  return true;
}

bool Reader::begin_object() {
  if (peek() != Kind::Object) return invalid_type("a map");
  return enter();
}

bool Reader::begin_array() {
  if (peek() != Kind::Array) return invalid_type("a sequence");
  return enter();
}

bool Reader::next_key(std::string& key, bool& done) {
  done = false;
  if (failed_) return false;
  skip_ws();
  if (pos_ >= text_.size()) return fail("EOF while parsing an object");
  if (text_[pos_] == '}') {
    ++pos_;
    // Gives back the level taken by enter. The closed object is itself a value of its parent, so
    // first_ goes false and the parent then requires a comma.
    ++depth_budget_;
    first_ = false;
    done = true;
    return true;
  }
  if (!first_) {
    if (text_[pos_] != ',') return fail("expected `,` or `}`");
    ++pos_;
    skip_ws();
    if (pos_ < text_.size() && text_[pos_] == '}') return fail("trailing comma");
  }
  if (peek() != Kind::String) return fail(pos_ >= text_.size() ? "EOF while parsing an object" : "key must be a string");
  if (!read_string(key)) return false;
  skip_ws();
  if (pos_ >= text_.size()) return fail("EOF while parsing an object");
  if (text_[pos_] != ':') return fail("expected `:`");
  ++pos_;
  return true;
}

bool Reader::next_element(bool& done) {
  done = false;
  if (failed_) return false;
  skip_ws();
  if (pos_ >= text_.size()) return fail("EOF while parsing a list");
  if (text_[pos_] == ']') {
    ++pos_;
    ++depth_budget_;
    first_ = false;
    done = true;
    return true;
  }
  if (!first_) {
    if (text_[pos_] != ',') return fail("expected `,` or `]`");
    ++pos_;
    skip_ws();
    // Looking past the comma lets [1,] be reported as a trailing comma, not as a bad value by the
    // next read.
    if (pos_ < text_.size() && text_[pos_] == ']') return fail("trailing comma");
  }
  // The cursor is now at an element that the caller must read or skip. That read clears first_;
  // without it the next call wouldn't ask for a comma.
  return true;
}

// Checks syntax as the read functions do, but not number ranges: 1e400 passes here and fails in
// read_f64.
bool Reader::skip_value() {
  switch (peek()) {
    case Kind::Null: return expect_literal("null");
    case Kind::Bool: return expect_literal(text_[pos_] == 't' ? "true" : "false");
    case Kind::Number: {
      std::string_view token;
      bool integer = false;
      if (!scan_number(token, integer)) return false;
      pos_ += token.size();
      first_ = false;
      return true;
    }
    case Kind::String: {
      std::string s;
      return read_string(s);
    }
    case Kind::Array: {
      if (!begin_array()) return false;
      bool done = false;
      while (next_element(done) && !done) {
        if (!skip_value()) return false;
      }
      // The loop ends both at the closing bracket and on an error, and failed_ tells the two
      // apart.
      return !failed_;
    }
    case Kind::Object: {
      if (!begin_object()) return false;
      bool done = false;
      std::string key;
      while (next_key(key, done) && !done) {
        if (!skip_value()) return false;
      }
      return !failed_;
    }
    case Kind::End: return fail("EOF while parsing a value");
    default: return fail("expected value");
  }
}

// Call it when next_element has just found an element beyond the expected ones. It skips the rest
// to report the true length: with 2 read from [1,2,3,4], the error says length 4. It returns false
// in every case.
bool Reader::fail_extra_elements(std::size_t read) {
  std::size_t total = read;
  bool done = false;
  do {
    if (!skip_value()) return false;
    ++total;
  } while (next_element(done) && !done);
  if (failed_) return false;
  return fail("invalid length " + std::to_string(total) + ", expected fewer elements in array");
}

// Gives the value's source text unchanged, inner whitespace and escapes included, but without the
// whitespace before it. out is left alone if the value is malformed.
bool Reader::read_raw(std::string& out) {
  if (failed_) return false;
  skip_ws();
  const std::size_t start = pos_;
  if (!skip_value()) return false;
  out.assign(text_.substr(start, pos_ - start));
  return true;
}

// Call it after the outermost value; nothing but whitespace may remain, so "1 2" fails here.
bool Reader::finish() {
  if (failed_) return false;
  skip_ws();
  if (pos_ != text_.size()) return fail("trailing characters");
  return true;
}

}  // namespace brevisto_api

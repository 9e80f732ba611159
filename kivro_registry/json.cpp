#include "kivro_registry/json.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_map>

#include <fmt/format.h>

#include "elements/encoding.h"

namespace kivro_registry {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::expected<JsonValue, std::string> parse_document() {
    JsonValue v;
    skip_ws();
    if (!value(v, 0)) return std::unexpected(error_);
    skip_ws();
    if (pos_ != s_.size()) return fail_unexpected("trailing characters");
    return v;
  }

  std::expected<std::vector<JsonMemberSpan>, std::string> scan_members() {
    std::vector<JsonMemberSpan> out;
    skip_ws();
    if (!consume('{')) return fail_unexpected("expected an object");
    skip_ws();
    if (consume('}')) return finish_scan(std::move(out));
    for (;;) {
      skip_ws();
      std::string name;
      if (peek() != '"') return fail_unexpected("expected a member name");
      if (!string(name)) return std::unexpected(error_);
      skip_ws();
      if (!consume(':')) return fail_unexpected("expected ':'");
      skip_ws();
      const std::size_t start = pos_;
      if (!skip_value(1)) return std::unexpected(error_);
      out.push_back({std::move(name), start, pos_ - start});
      skip_ws();
      if (consume(',')) continue;
      if (consume('}')) return finish_scan(std::move(out));
      return fail_unexpected("expected ',' or '}'");
    }
  }

 private:
  std::expected<std::vector<JsonMemberSpan>, std::string> finish_scan(std::vector<JsonMemberSpan> out) {
    skip_ws();
    if (pos_ != s_.size()) return fail_unexpected("trailing characters");
    return out;
  }

  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  bool consume(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void skip_ws() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }

  bool set_error(std::string_view what) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    error_ = fmt::format("{} at line {} column {}", what, line, col);
    return false;
  }
  std::unexpected<std::string> fail_unexpected(std::string_view what) {
    set_error(pos_ >= s_.size() ? "EOF while parsing a value" : what);
    return std::unexpected(error_);
  }

  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return set_error("expected value");
    pos_ += word.size();
    return true;
  }

  bool number_span(std::size_t& start) {
    start = pos_;
    consume('-');
    if (consume('0')) {
    } else if (peek() >= '1' && peek() <= '9') {
      while (peek() >= '0' && peek() <= '9') ++pos_;
    } else {
      return set_error("invalid number");
    }
    if (consume('.')) {
      if (!(peek() >= '0' && peek() <= '9')) return set_error("invalid number");
      while (peek() >= '0' && peek() <= '9') ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!(peek() >= '0' && peek() <= '9')) return set_error("invalid number");
      while (peek() >= '0' && peek() <= '9') ++pos_;
    }
    return true;
  }

  bool hex4(std::uint32_t& v) {
    if (pos_ + 4 > s_.size()) return set_error("invalid escape");
    if (const auto value = elements::hex4_value(s_, pos_)) {
      v = *value;
      pos_ += 4;
      return true;
    }
    // The error points just past the first character that is not a hex digit.
    while (std::isxdigit(static_cast<unsigned char>(s_[pos_])) != 0) ++pos_;
    ++pos_;
    return set_error("invalid escape");
  }

  // Reads a string starting at '"'; checks UTF-8 of raw bytes.
  bool string(std::string& out) {
    ++pos_;  // opening quote
    for (;;) {
      // Copy a run of plain bytes at once.
      const std::size_t run = pos_;
      while (pos_ < s_.size()) {
        const auto c = static_cast<unsigned char>(s_[pos_]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++pos_;
      }
      out.append(s_.data() + run, pos_ - run);
      if (pos_ >= s_.size()) return set_error("EOF while parsing a string");
      const auto c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return set_error("control character in string");
      if (c >= 0x80) {
        std::size_t len = (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 0;
        if (len == 0 || pos_ + len > s_.size()) return set_error("invalid UTF-8");
        std::uint32_t cp = c & (len == 2 ? 0x1f : len == 3 ? 0x0f : 0x07);
        for (std::size_t k = 1; k < len; ++k) {
          const auto cc = static_cast<unsigned char>(s_[pos_ + k]);
          if ((cc & 0xc0) != 0x80) return set_error("invalid UTF-8");
          cp = (cp << 6) | (cc & 0x3f);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10ffff ||
            (cp >= 0xd800 && cp <= 0xdfff)) {
          return set_error("invalid UTF-8");
        }
        out.append(s_.data() + pos_, len);
        pos_ += len;
        continue;
      }
      // Backslash escape.
      ++pos_;
      if (pos_ >= s_.size()) return set_error("EOF while parsing a string");
      const char e = s_[pos_++];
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
          std::uint32_t cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xd800 && cp <= 0xdbff) {
            std::uint32_t lo = 0;
            if (!(consume('\\') && consume('u')) || !hex4(lo) || lo < 0xdc00 || lo > 0xdfff) {
              return set_error("lone leading surrogate in hex escape");
            }
            cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
          } else if (cp >= 0xdc00 && cp <= 0xdfff) {
            return set_error("lone trailing surrogate in hex escape");
          }
          elements::append_utf8(out, cp);
          break;
        }
        default:
          return set_error("invalid escape");
      }
    }
  }

  bool value(JsonValue& out, std::size_t depth) {
    switch (peek()) {
      case 'n': return literal("null") && (out = JsonValue(), true);
      case 't': return literal("true") && (out = JsonValue::boolean(true), true);
      case 'f': return literal("false") && (out = JsonValue::boolean(false), true);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = JsonValue::string(std::move(text));
        return true;
      }
      case '[': {
        if (depth + 1 > kMaxJsonDepth) return set_error("recursion limit exceeded");
        ++pos_;
        JsonValue::Array items;
        skip_ws();
        if (consume(']')) {
          out = JsonValue::array(std::move(items));
          return true;
        }
        for (;;) {
          skip_ws();
          JsonValue item;
          if (!value(item, depth + 1)) return false;
          items.push_back(std::move(item));
          skip_ws();
          if (consume(',')) continue;
          if (consume(']')) break;
          return set_error(pos_ >= s_.size() ? "EOF while parsing a list" : "expected ',' or ']'");
        }
        out = JsonValue::array(std::move(items));
        return true;
      }
      case '{': {
        if (depth + 1 > kMaxJsonDepth) return set_error("recursion limit exceeded");
        ++pos_;
        JsonValue::Object members;
        skip_ws();
        if (consume('}')) {
          out = JsonValue::object(std::move(members));
          return true;
        }
        for (;;) {
          skip_ws();
          if (peek() != '"') return set_error(pos_ >= s_.size() ? "EOF while parsing an object" : "key must be a string");
          std::string name;
          if (!string(name)) return false;
          skip_ws();
          if (!consume(':')) return set_error("expected ':'");
          skip_ws();
          JsonValue item;
          if (!value(item, depth + 1)) return false;
          members.emplace_back(std::move(name), std::move(item));
          skip_ws();
          if (consume(',')) continue;
          if (consume('}')) break;
          return set_error(pos_ >= s_.size() ? "EOF while parsing an object" : "expected ',' or '}'");
        }
        out = JsonValue::object(std::move(members));
        return true;
      }
      default: {
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
          std::size_t start = 0;
          if (!number_span(start)) return false;
          out = JsonValue::number(std::string(s_.substr(start, pos_ - start)));
          return true;
        }
        return set_error(pos_ >= s_.size() ? "EOF while parsing a value" : "expected value");
      }
    }
  }

  // Validates one value without building it.
  bool skip_value(std::size_t depth) {
    switch (peek()) {
      case 'n': return literal("null");
      case 't': return literal("true");
      case 'f': return literal("false");
      case '"': {
        std::string scratch;
        return string(scratch);
      }
      case '[': case '{': {
        const char close = peek() == '[' ? ']' : '}';
        const bool object = close == '}';
        if (depth + 1 > kMaxJsonDepth) return set_error("recursion limit exceeded");
        ++pos_;
        skip_ws();
        if (consume(close)) return true;
        for (;;) {
          skip_ws();
          if (object) {
            if (peek() != '"') return set_error("key must be a string");
            std::string scratch;
            if (!string(scratch)) return false;
            skip_ws();
            if (!consume(':')) return set_error("expected ':'");
            skip_ws();
          }
          if (!skip_value(depth + 1)) return false;
          skip_ws();
          if (consume(',')) continue;
          if (consume(close)) return true;
          return set_error("expected ',' or a closing bracket");
        }
      }
      default: {
        std::size_t start = 0;
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return number_span(start);
        return set_error(pos_ >= s_.size() ? "EOF while parsing a value" : "expected value");
      }
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::string error_;
};

void write_string(std::string& out, std::string_view s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += fmt::format("\\u{:04x}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void write_value(std::string& out, const JsonValue& v, bool sorted) {
  using T = JsonValue::Type;
  switch (v.type()) {
    case T::Null: out += "null"; break;
    case T::Bool: out += v.as_bool() ? "true" : "false"; break;
    case T::Number: out += v.number_text(); break;
    case T::String: write_string(out, v.as_string()); break;
    case T::Array: {
      out += '[';
      bool first = true;
      for (const auto& item : v.as_array()) {
        if (!first) out += ',';
        first = false;
        write_value(out, item, sorted);
      }
      out += ']';
      break;
    }
    case T::Object: {
      out += '{';
      bool first = true;
      auto emit = [&](const JsonMember& m) {
        if (!first) out += ',';
        first = false;
        write_string(out, m.first);
        out += ':';
        write_value(out, m.second, sorted);
      };
      if (sorted) {
        // Later occurrences win; the sort keeps one member per name.
        std::vector<const JsonMember*> members;
        for (const auto& m : v.as_object()) members.push_back(&m);
        std::stable_sort(members.begin(), members.end(),
                         [](const JsonMember* a, const JsonMember* b) { return a->first < b->first; });
        for (std::size_t i = 0; i < members.size(); ++i) {
          if (i + 1 < members.size() && members[i + 1]->first == members[i]->first) continue;
          emit(*members[i]);
        }
      } else {
        for (const auto& m : v.as_object()) emit(m);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

JsonValue JsonValue::boolean(bool b) {
  JsonValue v;
  v.v_ = b;
  return v;
}
JsonValue JsonValue::number(std::string text) {
  JsonValue v;
  v.v_ = JsonNumber{std::move(text)};
  return v;
}
JsonValue JsonValue::string(std::string text) {
  JsonValue v;
  v.v_ = std::move(text);
  return v;
}
JsonValue JsonValue::array(Array items) {
  JsonValue v;
  v.v_ = std::move(items);
  return v;
}
JsonValue JsonValue::object(Object members) {
  JsonValue v;
  v.v_ = std::move(members);
  return v;
}

const JsonValue* JsonValue::find(std::string_view name) const {
  if (!is_object()) return nullptr;
  const auto& members = as_object();
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->first == name) return &it->second;
  }
  return nullptr;
}

void JsonValue::collapse_duplicates() {
  if (is_array()) {
    for (auto& item : as_array()) item.collapse_duplicates();
    return;
  }
  if (!is_object()) return;
  auto& members = as_object();
  std::unordered_map<std::string_view, std::size_t> last;
  for (std::size_t i = 0; i < members.size(); ++i) last[members[i].first] = i;
  if (last.size() == members.size()) {
    for (auto& m : members) m.second.collapse_duplicates();
    return;
  }
  Object kept;
  kept.reserve(last.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (last[members[i].first] != i) continue;
    members[i].second.collapse_duplicates();
    kept.push_back(std::move(members[i]));
  }
  members = std::move(kept);
}

bool operator==(const JsonValue& a, const JsonValue& b) {
  using T = JsonValue::Type;
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case T::Null: return true;
    case T::Bool: return a.as_bool() == b.as_bool();
    case T::Number: return a.number_text() == b.number_text();
    case T::String: return a.as_string() == b.as_string();
    case T::Array: return a.as_array() == b.as_array();
    case T::Object: {
      const auto& am = a.as_object();
      const auto& bm = b.as_object();
      for (const auto& m : am) {
        const JsonValue* other = b.find(m.first);
        if (other == nullptr || !(*a.find(m.first) == *other)) return false;
      }
      for (const auto& m : bm) {
        if (a.find(m.first) == nullptr) return false;
      }
      return true;
    }
  }
  return false;
}

std::expected<JsonValue, std::string> parse_json(std::string_view text) { return Parser(text).parse_document(); }

std::expected<std::vector<JsonMemberSpan>, std::string> scan_object_members(std::string_view text) {
  return Parser(text).scan_members();
}

std::string write_json(const JsonValue& value, bool sorted) {
  std::string out;
  write_value(out, value, sorted);
  return out;
}

}  // namespace kivro_registry

#pragma once
// Debug forms of values for log lines, and a bounded variant that stops
// formatting once a byte budget is spent.
//
// The debug form follows one rule: a record prints as its name and fields,
// `Name { a: 1, b: "x" }`; an enumeration as its variant name, with a carried
// value in parentheses or its fields in braces; an optional value as `None`
// or `Some(value)`; lists as `[a, b]`, maps as `{k: v, k2: v2}`; texts in
// double quotes with escapes; reals as `1.0`, `0.1`, `1e-7`.
//
// A type takes part by one of (first match wins):
//   - a free function `void debug_fmt(brevisto_types::DebugFormatter&, const T&)`
//     found by argument-dependent lookup;
//   - a member `void debug_fmt(brevisto_types::DebugFormatter&) const`;
//   - a member `std::string debug_string() const` (written as one piece).

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brevisto_types {

// Receives the pieces of a debug text. write() returning false stops the formatter.
class DebugSink {
 public:
  virtual ~DebugSink() = default;
  virtual bool write(std::string_view piece) = 0;
};

// The budgeted sink: keeps at most `remaining` bytes, never splits a UTF-8
// character, and records whether anything had to be dropped.
class BoundedWriter final : public DebugSink {
 public:
  BoundedWriter(std::string& out, std::size_t remaining) : out_(out), remaining_(remaining) {}
  bool write(std::string_view piece) override;
  bool write_char(char32_t c);
  bool cut() const { return cut_; }

 private:
  std::string& out_;
  std::size_t remaining_;
  bool cut_ = false;
};

class DebugFormatter;

// Marks a text to be written as it is, without quotes (a ticker's debug form).
struct DebugRaw {
  std::string_view text;
};

template <typename T>
concept HasAdlDebugFmt = requires(DebugFormatter& f, const T& v) { debug_fmt(f, v); };
template <typename T>
concept HasMemberDebugFmt = requires(DebugFormatter& f, const T& v) { v.debug_fmt(f); };
template <typename T>
concept HasDebugString = requires(const T& v) {
  { v.debug_string() } -> std::convertible_to<std::string>;
};

class DebugFormatter {
 public:
  explicit DebugFormatter(DebugSink& sink) : sink_(sink) {}

  // False once the sink refused a piece; every later write is skipped.
  bool ok() const { return ok_; }
  // Empty pieces are not passed on: they add nothing, and a spent budget
  // would count them as a cut.
  bool write(std::string_view piece) {
    if (ok_ && !piece.empty()) ok_ = sink_.write(piece);
    return ok_;
  }

  template <typename T>
  DebugFormatter& value(const T& v);

  class Struct;
  class Tuple;
  class List;
  class Map;
  Struct debug_struct(std::string_view name);
  Tuple debug_tuple(std::string_view name);
  List debug_list();
  Map debug_map();

 private:
  void write_quoted(std::string_view s);
  void write_char_quoted(char32_t c);
  template <typename T>
  void value_impl(const T& v);

  DebugSink& sink_;
  bool ok_ = true;
};

class DebugFormatter::Struct {
 public:
  Struct(DebugFormatter& f, std::string_view name) : f_(f) { f_.write(name); }
  template <typename T>
  Struct& field(std::string_view name, const T& v) {
    if (!f_.ok()) return *this;
    f_.write(any_ ? ", " : " { ");
    any_ = true;
    f_.write(name);
    f_.write(": ");
    f_.value(v);
    return *this;
  }
  void finish() {
    if (any_) f_.write(" }");
  }

 private:
  DebugFormatter& f_;
  bool any_ = false;
};

class DebugFormatter::Tuple {
 public:
  Tuple(DebugFormatter& f, std::string_view name) : f_(f) { f_.write(name); }
  template <typename T>
  Tuple& field(const T& v) {
    if (!f_.ok()) return *this;
    f_.write(any_ ? ", " : "(");
    any_ = true;
    f_.value(v);
    return *this;
  }
  void finish() {
    if (any_) f_.write(")");
  }

 private:
  DebugFormatter& f_;
  bool any_ = false;
};

class DebugFormatter::List {
 public:
  explicit List(DebugFormatter& f) : f_(f) { f_.write("["); }
  template <typename T>
  List& entry(const T& v) {
    if (!f_.ok()) return *this;
    if (any_) f_.write(", ");
    any_ = true;
    f_.value(v);
    return *this;
  }
  void finish() { f_.write("]"); }

 private:
  DebugFormatter& f_;
  bool any_ = false;
};

class DebugFormatter::Map {
 public:
  explicit Map(DebugFormatter& f) : f_(f) { f_.write("{"); }
  template <typename K, typename V>
  Map& entry(const K& k, const V& v) {
    if (!f_.ok()) return *this;
    if (any_) f_.write(", ");
    any_ = true;
    f_.value(k);
    f_.write(": ");
    f_.value(v);
    return *this;
  }
  void finish() { f_.write("}"); }

 private:
  DebugFormatter& f_;
  bool any_ = false;
};

inline DebugFormatter::Struct DebugFormatter::debug_struct(std::string_view name) {
  return Struct(*this, name);
}
inline DebugFormatter::Tuple DebugFormatter::debug_tuple(std::string_view name) {
  return Tuple(*this, name);
}
inline DebugFormatter::List DebugFormatter::debug_list() { return List(*this); }
inline DebugFormatter::Map DebugFormatter::debug_map() { return Map(*this); }

namespace debug_detail {
std::string integer_text(long long v);
std::string unsigned_text(unsigned long long v);
std::string real_text(double v);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T>
struct IsSequence : std::false_type {};
template <typename T, typename A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <typename T, std::size_t N>
struct IsSequence<std::array<T, N>> : std::true_type {};
template <typename T, std::size_t N>
struct IsSequence<std::span<T, N>> : std::true_type {};
}  // namespace debug_detail

template <typename T>
DebugFormatter& DebugFormatter::value(const T& v) {
  if (ok_) value_impl(v);
  return *this;
}

template <typename T>
void DebugFormatter::value_impl(const T& v) {
  using D = std::remove_cvref_t<T>;
  if constexpr (HasAdlDebugFmt<D>) {
    debug_fmt(*this, v);
  } else if constexpr (HasMemberDebugFmt<D>) {
    v.debug_fmt(*this);
  } else if constexpr (HasDebugString<D>) {
    write(v.debug_string());
  } else if constexpr (std::is_same_v<D, DebugRaw>) {
    write(v.text);
  } else if constexpr (std::is_same_v<D, bool>) {
    write(v ? "true" : "false");
  } else if constexpr (std::is_same_v<D, char> || std::is_same_v<D, char32_t>) {
    write_char_quoted(static_cast<char32_t>(static_cast<std::make_unsigned_t<D>>(v)));
  } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
    write(debug_detail::integer_text(v));
  } else if constexpr (std::is_integral_v<D>) {
    write(debug_detail::unsigned_text(v));
  } else if constexpr (std::is_floating_point_v<D>) {
    write(debug_detail::real_text(static_cast<double>(v)));
  } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
    write_quoted(std::string_view(v));
  } else if constexpr (debug_detail::IsOptional<D>::value) {
    if (v) {
      debug_tuple("Some").field(*v).finish();
    } else {
      write("None");
    }
  } else if constexpr (debug_detail::IsMap<D>::value) {
    auto m = debug_map();
    for (const auto& [k, x] : v) m.entry(k, x);
    m.finish();
  } else if constexpr (debug_detail::IsSequence<D>::value) {
    auto l = debug_list();
    for (const auto& x : v) l.entry(x);
    l.finish();
  } else {
    static_assert(sizeof(D) == 0, "type has no debug form");
  }
}

// The whole debug form of `value`.
template <typename T>
std::string debug_text(const T& value) {
  struct StringSink final : DebugSink {
    std::string out;
    bool write(std::string_view piece) override {
      out.append(piece);
      return true;
    }
  } sink;
  DebugFormatter f(sink);
  f.value(value);
  return std::move(sink.out);
}

// The debug form of `value` in at most `max_len` bytes: the whole text when
// it is at most max_len - 3 bytes, otherwise its first max_len - 3 bytes
// (back to the last whole character) followed by "...". Formatting stops at
// the first piece that no longer fits. max_len 0 gives "" without formatting.
template <typename T>
std::string bounded_debug_text(const T& value, std::size_t max_len) {
  std::string out;
  if (max_len == 0) return out;
  out.reserve(max_len);
  BoundedWriter writer(out, max_len >= 3 ? max_len - 3 : 0);
  DebugFormatter f(writer);
  f.value(value);
  if (writer.cut()) out.append("...");
  return out;
}

}  // namespace brevisto_types

#pragma once
// A MessagePack reader over received bytes: one value head at a time, with a
// nesting budget, so that no peer frame can recurse without bound. Used by
// the WAMP message decoder and the backend record readers.

#include <cstdint>
#include <expected>
#include <limits>
#include <string>
#include <string_view>

#include "brevisto_amp/wamp/common.h"
#include "elements/encoding.h"

namespace brevisto_amp::wamp::msgpack {

// Values nested deeper than this (arrays and maps, each one level) are
// refused with "depth limit exceeded".
inline constexpr std::size_t kMaxDepth = 1024;

// A map key that is not text, binary or an integer is held by its JSON
// text, which escapes the text of any such key inside it once more, so each
// level can double it. Longer text forms are refused with "map key too long".
inline constexpr std::size_t kMaxKeyText = 4096;

enum class Kind { Nil, Bool, Uint, Int, Float, Str, Bin, Array, Map, Ext };

struct Head {
  Kind kind = Kind::Nil;
  bool boolean = false;
  std::uint64_t uint = 0;     // Uint
  std::int64_t sint = 0;      // Int (a signed encoding; the value may be >= 0)
  double real = 0;            // Float
  std::uint32_t length = 0;   // Array, Map: element or entry count
  std::string_view text;      // Str: the raw bytes; Bin and Ext: the payload
  bool signed_encoding() const { return kind == Kind::Int; }
};

// A number read from the wire taken into a narrower type (a payload length
// into the platform's size type, a count into its field); one that does not
// fit fails with "numeric cast found out of range".
template <class T>
std::expected<T, std::string> narrow(std::uint64_t n) {
  if (n > std::numeric_limits<T>::max()) return std::unexpected(std::string("numeric cast found out of range"));
  return static_cast<T>(n);
}

// "integer `7`", "string \"x\"", "sequence", ...: the found value of a type error.
std::string describe(const Head& h);

class Reader {
 public:
  explicit Reader(elements::ByteView bytes) : bytes_(bytes) {}

  // Reads one head; a text, binary or extension payload is consumed with it.
  std::expected<Head, std::string> head();
  // Skips one whole value (iteratively) whose nesting may use `depth` levels.
  std::expected<void, std::string> skip(std::size_t depth);
  // Skips the rest of a value whose head was just read.
  std::expected<void, std::string> skip_body(const Head& h, std::size_t depth);
  // One whole value as a generic value, within `depth` levels. Map keys that
  // are not text are written in their text form (a decimal number, the bytes
  // of a bin key); a repeated key keeps the last value.
  std::expected<Value, std::string> value(std::size_t depth);
  std::expected<Value, std::string> value_body(const Head& h, std::size_t depth);

  std::size_t pos() const { return pos_; }
  bool at_end() const { return pos_ >= bytes_.size(); }
  elements::ByteView slice(std::size_t from, std::size_t to) const { return bytes_.subspan(from, to - from); }

 private:
  std::expected<std::uint64_t, std::string> be(std::size_t n);
  std::expected<std::string_view, std::string> take(std::uint64_t n);

  elements::ByteView bytes_;
  std::size_t pos_ = 0;
};

// True when `text` is well-formed UTF-8.
bool valid_utf8(std::string_view text);

}  // namespace brevisto_amp::wamp::msgpack

#pragma once
// The general CBOR value of the Jade protocol and its codec.
//
// The writer follows the preferred serialization: the shortest head for every
// argument, definite lengths only, floats in the shortest of half, single and
// double precision that holds the value exactly, integers beyond 64 bits as
// bignums (tags 2 and 3). The reader takes one whole data item from the front
// of a buffer: definite and indefinite lengths, all float widths, tags kept
// as tags, nesting at most 256 levels; bytes after the item are not looked at.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "elements/encoding.h"

namespace brevisto_jade {

using elements::ByteView;
using elements::Bytes;

struct CborValue;
using CborArray = std::vector<CborValue>;
using CborMap = std::vector<std::pair<CborValue, CborValue>>;

struct CborTag {
  std::uint64_t tag = 0;
  std::shared_ptr<CborValue> value;
};

struct CborNull {
  bool operator==(const CborNull&) const = default;
};

struct CborValue {
  using Integer = __int128;
  std::variant<Integer, Bytes, double, std::string, bool, CborNull, CborTag, CborArray, CborMap> v{CborNull{}};
  // Reader only: a text or byte string given in chunks (refused as a key).
  bool indefinite = false;
  // Reader only: where the item began in the read buffer.
  std::size_t offset = 0;

  CborValue() = default;
  static CborValue integer(Integer i) { return make(i); }
  static CborValue bytes(Bytes b) { return make(std::move(b)); }
  static CborValue float64(double d) { return make(d); }
  static CborValue text(std::string s) { return make(std::move(s)); }
  static CborValue boolean(bool b) { return make(b); }
  static CborValue null() { return make(CborNull{}); }
  static CborValue tag(std::uint64_t t, CborValue inner) {
    return make(CborTag{t, std::make_shared<CborValue>(std::move(inner))});
  }
  static CborValue array(CborArray a) { return make(std::move(a)); }
  static CborValue map(CborMap m) { return make(std::move(m)); }

  template <typename T>
  const T* get() const { return std::get_if<T>(&v); }
  template <typename T>
  T* get() { return std::get_if<T>(&v); }
  bool is_null() const { return std::holds_alternative<CborNull>(v); }

  // The entry of a map whose key is the text `key` (the first one), or null.
  const CborValue* find(std::string_view key) const;

 private:
  template <typename T>
  static CborValue make(T t) {
    CborValue c;
    c.v = std::move(t);
    return c;
  }
};

bool operator==(const CborValue& a, const CborValue& b);
bool operator==(const CborTag& a, const CborTag& b);

// A map with text keys, built in order.
class CborMapBuilder {
 public:
  CborMapBuilder& add(std::string key, CborValue value) {
    map_.emplace_back(CborValue::text(std::move(key)), std::move(value));
    return *this;
  }
  CborValue build() { return CborValue::map(std::move(map_)); }

 private:
  CborMap map_;
};

void cbor_write(const CborValue& value, Bytes& out);
Bytes cbor_encode(const CborValue& value);

struct CborDecodeError {
  enum class Kind : std::uint8_t { Incomplete, Syntax, Depth, TooLarge };
  Kind kind = Kind::Syntax;
  std::string message;
  std::size_t offset = 0;
  std::string text() const;
};

inline constexpr int kCborMaxDepth = 256;

// Decodes one item from the front of `data`; `consumed` is set to its length.
std::expected<CborValue, CborDecodeError> cbor_decode(ByteView data, std::size_t* consumed = nullptr);

// The debug form: variant names with their contents. With `mask` every text
// and byte string is shown by its length only, except map keys.
std::string cbor_debug(const CborValue& value, bool mask);
// The integer in decimal (a CBOR integer can pass 64 bits).
std::string int_text(CborValue::Integer i);

}  // namespace brevisto_jade

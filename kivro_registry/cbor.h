#pragma once
// The CBOR (RFC 8949) subset of the registry's stored files: a writer of
// definite lengths and shortest integers, and a reader that builds an item
// tree, accepting indefinite lengths and skipping semantic tags.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "elements/encoding.h"

namespace kivro_registry {

inline constexpr std::size_t kMaxCborDepth = 128;

struct CborItem {
  enum class Type : std::uint8_t { Unsigned, Negative, Bytes, Text, Array, Map, False, True, Null, Undefined, Float };
  Type type = Type::Null;
  std::uint64_t uint = 0;  // Unsigned: the value; Negative: -1 - value
  double real = 0;         // Float
  std::string data;        // Bytes and Text
  std::vector<CborItem> items;                       // Array
  std::vector<std::pair<CborItem, CborItem>> pairs;  // Map, in source order

  // Declared here and defined where the type is complete: the vector of
  // pairs of this very type cannot be copied or destroyed before that.
  CborItem();
  CborItem(const CborItem&);
  CborItem(CborItem&&) noexcept;
  CborItem& operator=(const CborItem&);
  CborItem& operator=(CborItem&&) noexcept;
  ~CborItem();

  bool is_text() const { return type == Type::Text; }
  bool is_bytes() const { return type == Type::Bytes; }
  bool is_map() const { return type == Type::Map; }
  bool is_array() const { return type == Type::Array; }
  bool is_null() const { return type == Type::Null; }
};

// Exactly one item, nothing after it; the error text says what failed.
std::expected<CborItem, std::string> decode_cbor(elements::ByteView data);

class CborWriter {
 public:
  void unsigned_int(std::uint64_t v) { head(0, v); }
  void negative_int(std::uint64_t n) { head(1, n); }  // the value -1 - n
  void bytes(elements::ByteView b);
  void text(std::string_view t);
  void array(std::uint64_t n) { head(4, n); }
  void map(std::uint64_t n) { head(5, n); }
  void boolean(bool b) { out_.push_back(b ? 0xf5 : 0xf4); }
  void null() { out_.push_back(0xf6); }
  void float64(double d);

  void reserve(std::size_t n) { out_.reserve(n); }
  const std::string& data() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void head(std::uint8_t major, std::uint64_t v);
  std::string out_;
};

}  // namespace kivro_registry

#pragma once
// The registry's JSON value. Numbers keep their exact source text, so that a
// contract written again reproduces its digits; objects keep their members in
// source order, repeated names included, so that readers can tell a member
// given twice.

#include <cstddef>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kivro_registry {

class JsonValue;
using JsonMember = std::pair<std::string, JsonValue>;

struct JsonNumber {
  std::string text;  // as in the source: "8", "-0.5", "1e3"
};

class JsonValue {
 public:
  enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;

  JsonValue() = default;
  static JsonValue boolean(bool b);
  static JsonValue number(std::string text);
  static JsonValue string(std::string text);
  static JsonValue array(Array items);
  static JsonValue object(Object members);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_object() const { return type() == Type::Object; }
  bool is_array() const { return type() == Type::Array; }
  bool is_string() const { return type() == Type::String; }
  bool is_number() const { return type() == Type::Number; }
  bool is_bool() const { return type() == Type::Bool; }

  bool as_bool() const { return std::get<bool>(v_); }
  const std::string& number_text() const { return std::get<JsonNumber>(v_).text; }
  const std::string& as_string() const { return std::get<std::string>(v_); }
  const Array& as_array() const { return std::get<Array>(v_); }
  Array& as_array() { return std::get<Array>(v_); }
  const Object& as_object() const { return std::get<Object>(v_); }
  Object& as_object() { return std::get<Object>(v_); }

  // The last member of that name (an object's later occurrence wins); null
  // when absent or when this is not an object.
  const JsonValue* find(std::string_view name) const;
  // Keeps only the last occurrence of each member name, at every level.
  void collapse_duplicates();

  // Same value: objects compare member by member regardless of order (later
  // occurrence wins), numbers by their text.
  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  std::variant<std::monostate, bool, JsonNumber, std::string, Array, Object> v_;
};

inline constexpr std::size_t kMaxJsonDepth = 128;

// Parses one JSON value (surrounding whitespace allowed). Repeated member
// names are kept. The error text names the line and column.
std::expected<JsonValue, std::string> parse_json(std::string_view text);

// Compact text. With `sorted`, every object's members are written in
// ascending byte order of their names (the contract's canonical text);
// strings are escaped as JSON requires and otherwise written as UTF-8.
std::string write_json(const JsonValue& value, bool sorted = false);

// A top-level object's members located without building their values: the
// name and the byte range of its value. Validates the whole text.
struct JsonMemberSpan {
  std::string name;
  std::size_t offset;
  std::size_t length;
};
std::expected<std::vector<JsonMemberSpan>, std::string> scan_object_members(std::string_view text);

}  // namespace kivro_registry

#pragma once
// A pull reader over one JSON text: no document tree, one pass, a nesting
// budget of 128 (every array or object entered spends one unit, so at most
// 127 levels read). Every method returns false once an error is recorded;
// error() then holds the message with its line and column.

#include <cstdint>
#include <string>
#include <string_view>

namespace brevisto_api {

struct ReadError {
  std::string message;
  std::size_t line = 0;
  std::size_t column = 0;
  // "{message} at line {line} column {column}"
  std::string text() const;
};

class Reader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object, End, Invalid };

  explicit Reader(std::string_view text) : text_(text) {}

  // Kind of the next value after white space.
  Kind peek();

  bool read_null();
  bool read_bool(bool& out);
  // `expected` names the wanted type in errors ("u32").
  bool read_i64(std::int64_t& out, std::string_view expected = "i64");
  bool read_u64(std::uint64_t& out, std::string_view expected = "u64");
  bool read_f64(double& out);
  bool read_string(std::string& out);

  // Objects: begin_object, then next_key until it sets done; the value after
  // each key is read by the caller. Arrays: begin_array, then next_element
  // until it sets done, reading one value after each call that did not.
  bool begin_object();
  bool next_key(std::string& key, bool& done);
  bool begin_array();
  bool next_element(bool& done);

  // Skips one value whatever it holds.
  bool skip_value();
  // Called at an element after the `read` ones an array may hold (one
  // next_element call that did not end the array): skips it and the rest of
  // the array, then fails with "invalid length {all elements}, expected
  // fewer elements in array".
  bool fail_extra_elements(std::size_t read);
  // Reads one value whatever it holds as its exact text.
  bool read_raw(std::string& out);
  // Only white space may follow the top-level value.
  bool finish();

  // Records an error at the current position (keeps the first one).
  bool fail(std::string message);
  // "invalid type: {what the next value is}, expected {expected}"
  bool invalid_type(std::string_view expected);
  // "invalid value: {what}, expected {expected}" for a value already read.
  bool invalid_value(std::string_view what, std::string_view expected);

  bool failed() const { return failed_; }
  const ReadError& error() const { return error_; }

  // With it on, a record's array form with elements left over fails with
  // "invalid length {all elements}, expected fewer elements in array"
  // instead of "trailing characters".
  void set_count_long_records(bool on) { count_long_records_ = on; }
  bool counts_long_records() const { return count_long_records_; }

 private:
  void skip_ws();
  bool enter();
  bool expect_literal(std::string_view lit);
  // Scans a number token; sets text and whether it is an integer.
  bool scan_number(std::string_view& token, bool& integer);
  std::string describe_next();

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_budget_ = 128;
  bool first_ = false;  // no member/element read yet in the container just entered
  bool failed_ = false;
  bool count_long_records_ = false;
  ReadError error_;
};

}  // namespace brevisto_api

#pragma once
// A small CBOR (RFC 8949) writer and pull reader for the worker's stored
// records. The writer produces only definite lengths and the shortest head
// for every integer and length. The reader accepts definite and indefinite
// lengths, skips tags in front of any item, and never reads past its input;
// every failure is an error value with the offset where it happened.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "elements/encoding.h"

namespace brevisto_client::worker::cbor {

class Writer {
 public:
  void uint(std::uint64_t v) { head(0, v); }
  // Unsigned form for v >= 0, the negative-integer form below.
  void int64(std::int64_t v);
  void bytes(elements::ByteView b);
  void text(std::string_view s);
  void array(std::uint64_t count) { head(4, count); }
  void map(std::uint64_t count) { head(5, count); }
  void null() { out_.push_back(0xf6); }
  void boolean(bool v) { out_.push_back(v ? 0xf5 : 0xf4); }

  const elements::Bytes& bytes_written() const { return out_; }
  elements::Bytes take() { return std::move(out_); }

 private:
  void head(std::uint8_t major, std::uint64_t value);
  elements::Bytes out_;
};

struct Error {
  std::string message;
  std::size_t offset = 0;
  // "{message} at offset {offset}"
  std::string text() const;
};

class Reader {
 public:
  enum class Kind { Unsigned, Negative, Bytes, Text, Array, Map, Bool, Null, Undefined, Float, Simple, Break, End };

  explicit Reader(elements::ByteView data) : data_(data) {}

  // Kind of the next item, after any tags in front of it (which are consumed).
  Kind peek();

  bool read_uint(std::uint64_t& out, std::uint64_t max, std::string_view expected);
  bool read_int(std::int64_t& out);
  bool read_bytes(elements::Bytes& out);
  // A byte string of exactly 32 bytes, else "invalid length N, expected 32 bytes".
  bool read_bytes32(std::array<std::uint8_t, 32>& out);
  bool read_text(std::string& out);
  bool read_null();

  // Containers: begin_*, then next() until it sets done; the caller reads one
  // item (arrays) or a key and its value (maps) after each call that did not.
  struct Container {
    bool indefinite = false;
    std::uint64_t left = 0;
  };
  bool begin_array(Container& c);
  bool begin_map(Container& c, std::string_view expected);
  bool next(Container& c, bool& done);

  // Skips one whole item, whatever it holds.
  bool skip();
  // Nothing may follow the top-level item.
  bool finish();

  bool fail(std::string message);
  // "invalid type: {what the next item is}, expected {expected}"
  bool invalid_type(std::string_view expected);
  bool failed() const { return failed_; }
  const Error& error() const { return error_; }

 private:
  bool read_head(std::uint8_t& major, std::uint8_t& info, std::uint64_t& arg);
  bool read_string_body(std::uint8_t major, std::uint8_t info, std::uint64_t arg, std::string& out);
  bool enter();
  void leave() { ++depth_budget_; }
  std::string describe_next();

  elements::ByteView data_;
  std::size_t pos_ = 0;
  int depth_budget_ = 256;
  bool failed_ = false;
  Error error_;
};

}  // namespace brevisto_client::worker::cbor

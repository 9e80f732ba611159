/*
 * Writes and reads CBOR items. The writer appends to one buffer and gives every head its shortest
 * form. The reader is a cursor over a byte view: a typed read peeks at the kind, consumes the
 * head, then any body, and checks lengths against the bytes left before using them. The first
 * failure sticks, so a caller may chain reads and look at the error once. Containers are opened
 * with begin_array or begin_map and walked with next, which also closes them; finish comes last.
 */
#include "brevisto_client/worker/cbor.h"

#include <fmt/format.h>

namespace brevisto_client::worker::cbor {

namespace {
constexpr std::uint8_t kIndefinite = 31;
// Major type 7 with info 31: (7 << 5) | 31 = 0xff.
constexpr std::uint8_t kBreak = 0xff;
}  // namespace

// ---- writer -----------------------------------------------------------------

void Writer::head(std::uint8_t major, std::uint64_t value) {
  const auto m = static_cast<std::uint8_t>(major << 5);
  // Values below 24 sit in the head byte itself; info 24 to 27 announce 1, 2, 4 or 8 bytes that
  // follow. Major 3 with 500 takes width 2 and gives 0x79 0x01 0xf4.
  if (value < 24) {
    out_.push_back(static_cast<std::uint8_t>(m | value));
    return;
  }
  int width = 8;
  std::uint8_t info = 27;
  if (value <= 0xff) {
    width = 1;
    info = 24;
  } else if (value <= 0xffff) {
    width = 2;
    info = 25;
  } else if (value <= 0xffffffffu) {
    width = 4;
    info = 26;
  }
  out_.push_back(static_cast<std::uint8_t>(m | info));
  // Most significant byte first, the order in which read_head puts them together again.
  for (int i = width - 1; i >= 0; --i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A negative v is stored as -1 - v under major type 1: -500 becomes 499, written 0x39 0x01 0xf3.
void Writer::int64(std::int64_t v) {
  if (v >= 0) {
    head(0, static_cast<std::uint64_t>(v));
  } else {
    // -1 - v without overflow at the minimum value.
    head(1, ~static_cast<std::uint64_t>(v));
  }
}

void Writer::bytes(elements::ByteView b) {
  head(2, b.size());
  out_.insert(out_.end(), b.begin(), b.end());
}

// The length counts bytes, not characters.
void Writer::text(std::string_view s) {
  head(3, s.size());
  out_.insert(out_.end(), s.begin(), s.end());
}

// ---- reader -----------------------------------------------------------------

std::string Error::text() const { return fmt::format("{} at offset {}", message, offset); }

// Returns false in every case so that callers can return its result directly. Only the first
// message and offset are kept; failures reported while outer calls unwind don't replace them.
bool Reader::fail(std::string message) {
  if (!failed_) {
    failed_ = true;
    error_ = Error{std::move(message), pos_};
  }
  return false;
}

// Consumes one head, or leaves pos_ where it was on failure. An indefinite length yields arg 0,
// just like an empty item, so callers have to tell them apart by info.
bool Reader::read_head(std::uint8_t& major, std::uint8_t& info, std::uint64_t& arg) {
  if (failed_) return false;
  if (pos_ >= data_.size()) return fail("unexpected end of input");
  const std::uint8_t b = data_[pos_];
  major = b >> 5;
  info = b & 31;
  std::size_t width = 0;
  if (info < 24) {
    arg = info;
  } else if (info <= 27) {
    // 24, 25, 26 and 27 give 1, 2, 4 and 8 bytes.
    width = std::size_t{1} << (info - 24);
  } else if (info == kIndefinite && (major == 2 || major == 3 || major == 4 || major == 5 || major == 7)) {
    arg = 0;
  } else {
    return fail(fmt::format("invalid item head 0x{:02x}", b));
  }
  // pos_ is below the size here, so the subtraction can't wrap.
  if (data_.size() - pos_ - 1 < width) return fail("unexpected end of input");
  ++pos_;
  if (width > 0) {
    arg = 0;
    for (std::size_t i = 0; i < width; ++i) arg = (arg << 8) | data_[pos_ + i];
    pos_ += width;
  }
  return true;
}

// Leaves the cursor on the item's head but consumes any tags before it, nested ones included. End
// means no input is left or the reader has failed, perhaps on a tag's own head just now.
Reader::Kind Reader::peek() {
  for (;;) {
    if (failed_ || pos_ >= data_.size()) return Kind::End;
    const std::uint8_t b = data_[pos_];
    const std::uint8_t major = b >> 5;
    const std::uint8_t info = b & 31;
    switch (major) {
      case 0: return Kind::Unsigned;
      case 1: return Kind::Negative;
      case 2: return Kind::Bytes;
      case 3: return Kind::Text;
      case 4: return Kind::Array;
      case 5: return Kind::Map;
      case 6: {
        std::uint8_t m = 0, i = 0;
        std::uint64_t tag = 0;
        if (!read_head(m, i, tag)) return Kind::End;
        continue;  // tags carry no meaning for these records
      }
      default:
        if (info == 20 || info == 21) return Kind::Bool;
        if (info == 22) return Kind::Null;
        if (info == 23) return Kind::Undefined;
        if (info >= 25 && info <= 27) return Kind::Float;
        if (info == kIndefinite) return Kind::Break;
        return Kind::Simple;
    }
  }
}

std::string Reader::describe_next() {
  switch (peek()) {
    case Kind::Unsigned: return "integer";
    case Kind::Negative: return "negative integer";
    case Kind::Bytes: return "bytes";
    case Kind::Text: return "string";
    case Kind::Array: return "array";
    case Kind::Map: return "map";
    case Kind::Bool: return "boolean";
    case Kind::Null: return "null";
    case Kind::Undefined: return "undefined";
    case Kind::Float: return "float";
    case Kind::Simple: return "simple value";
    case Kind::Break: return "break";
    case Kind::End: break;
  }
  return "end of input";
}

// The peek may itself fail on a bad tag; that earlier error then stands.
bool Reader::invalid_type(std::string_view expected) {
  if (failed_) return false;
  if (peek() == Kind::End) return fail("unexpected end of input");
  return fail(fmt::format("invalid type: {}, expected {}", describe_next(), expected));
}

// Runs once for each container opened and is paired with leave() in next. The budget bounds the
// recursion of skip on deeply nested input.
bool Reader::enter() {
  if (--depth_budget_ < 0) return fail("recursion limit exceeded");
  return true;
}

// max is inclusive, and out is written only on success. Longer encodings than needed are accepted:
// 0x18 0x05 reads as 5.
bool Reader::read_uint(std::uint64_t& out, std::uint64_t max, std::string_view expected) {
  if (peek() != Kind::Unsigned) return invalid_type(expected);
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  if (!read_head(major, info, arg)) return false;
  if (arg > max) return fail(fmt::format("invalid value: integer `{}`, expected {}", arg, expected));
  out = arg;
  return true;
}

bool Reader::read_int(std::int64_t& out) {
  const Kind k = peek();
  if (k != Kind::Unsigned && k != Kind::Negative) return invalid_type("i64");
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  if (!read_head(major, info, arg)) return false;
  constexpr auto kMax = static_cast<std::uint64_t>(INT64_MAX);
  // One bound serves both signs, since a negative item stores -1 - v: the largest accepted arg
  // gives exactly INT64_MIN.
  if (arg > kMax) {
    return fail(k == Kind::Unsigned ? fmt::format("invalid value: integer `{}`, expected i64", arg)
                                    : fmt::format("invalid value: integer `-1-{}`, expected i64", arg));
  }
  out = k == Kind::Unsigned ? static_cast<std::int64_t>(arg) : -1 - static_cast<std::int64_t>(arg);
  return true;
}

// Expects pos_ just past the head that gave info and arg. After a failure out may hold the chunks
// read so far.
bool Reader::read_string_body(std::uint8_t major, std::uint8_t info, std::uint64_t arg, std::string& out) {
  out.clear();
  if (info != kIndefinite) {
    // Comparing with the bytes left, instead of adding to pos_, keeps a huge arg from overflowing
    // and stops it before anything is allocated.
    if (arg > data_.size() - pos_) return fail("unexpected end of input");
    out.assign(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<std::size_t>(arg));
    pos_ += static_cast<std::size_t>(arg);
    return true;
  }
  // Indefinite length: definite chunks of the same major type up to a break.
  for (;;) {
    if (pos_ >= data_.size()) return fail("unexpected end of input");
    // Tested before read_head, which would accept the break as an ordinary major 7 head.
    if (data_[pos_] == kBreak) {
      ++pos_;
      return true;
    }
    std::uint8_t m = 0, i = 0;
    std::uint64_t n = 0;
    if (!read_head(m, i, n)) return false;
    // 0x7f 0x61 0x61 0x61 0x62 0xff reads as "ab"; a tagged chunk or a nested indefinite string is
    // refused.
    if (m != major || i == kIndefinite) return fail("invalid chunk in an indefinite-length string");
    if (n > data_.size() - pos_) return fail("unexpected end of input");
    out.append(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
  }
}

bool Reader::read_bytes(elements::Bytes& out) {
  if (peek() != Kind::Bytes) return invalid_type("bytes");
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  std::string body;
  if (!read_head(major, info, arg) || !read_string_body(major, info, arg, body)) return false;
  out.assign(body.begin(), body.end());
  return true;
}

bool Reader::read_bytes32(std::array<std::uint8_t, 32>& out) {
  elements::Bytes b;
  if (!read_bytes(b)) return false;
  if (b.size() != out.size()) return fail(fmt::format("invalid length {}, expected 32 bytes", b.size()));
  std::copy(b.begin(), b.end(), out.begin());
  return true;
}

bool Reader::read_text(std::string& out) {
  if (peek() != Kind::Text) return invalid_type("a string");
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  return read_head(major, info, arg) && read_string_body(major, info, arg, out);
}

bool Reader::read_null() {
  if (peek() != Kind::Null) return invalid_type("null");
  ++pos_;
  return true;
}

bool Reader::begin_array(Container& c) {
  if (peek() != Kind::Array) return invalid_type("a sequence");
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  if (!read_head(major, info, arg)) return false;
  c.indefinite = info == kIndefinite;
  c.left = arg;
  // Every element takes at least one byte.
  if (!c.indefinite && arg > data_.size() - pos_) return fail("unexpected end of input");
  return enter();
}

bool Reader::begin_map(Container& c, std::string_view expected) {
  if (peek() != Kind::Map) return invalid_type(expected);
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  if (!read_head(major, info, arg)) return false;
  c.indefinite = info == kIndefinite;
  c.left = arg;
  // A pair takes at least two bytes. Halving the rest avoids the overflow that doubling arg could
  // cause: two pairs with three bytes left fail, as 3 / 2 = 1.
  if (!c.indefinite && arg > (data_.size() - pos_) / 2) return fail("unexpected end of input");
  return enter();
}

// Call before each element, or before each key of a map. The end is told by done, not by the
// result, which stays true; stop there, because another call could run leave() a second time.
bool Reader::next(Container& c, bool& done) {
  done = false;
  if (failed_) return false;
  if (c.indefinite) {
    if (pos_ >= data_.size()) return fail("unexpected end of input");
    if (data_[pos_] == kBreak) {
      ++pos_;
      done = true;
      leave();
    }
    return true;
  }
  if (c.left == 0) {
    done = true;
    leave();
  } else {
    --c.left;
  }
  return true;
}

bool Reader::skip() {
  std::uint8_t major = 0, info = 0;
  std::uint64_t arg = 0;
  switch (peek()) {
    case Kind::Bytes:
    case Kind::Text: {
      std::string body;
      return read_head(major, info, arg) && read_string_body(major, info, arg, body);
    }
    case Kind::Array: {
      Container c;
      if (!begin_array(c)) return false;
      bool done = false;
      while (next(c, done) && !done) {
        if (!skip()) return false;
      }
      // The loop ends on done or on a failure in next; this tells the two apart.
      return !failed_;
    }
    case Kind::Map: {
      Container c;
      if (!begin_map(c, "a map")) return false;
      bool done = false;
      while (next(c, done) && !done) {
        if (!skip() || !skip()) return false;
      }
      return !failed_;
    }
    // A break that next didn't take, such as one in place of a map's value.
    case Kind::Break:
      return fail("unexpected break");
    case Kind::End:
      return fail("unexpected end of input");
    default:
      // Integers, floats and simple values lie wholly in the head and its argument bytes.
      return read_head(major, info, arg);
  }
}

bool Reader::finish() {
  if (failed_) return false;
  if (pos_ != data_.size()) return fail("trailing data");
  return true;
}

}  // namespace brevisto_client::worker::cbor

/*
 * Reads MessagePack from a byte view with one forward-moving position. head() decodes a marker
 * with its scalar or text payload, but for an array or map it gives only the count, and the items
 * follow in the input. value() and skip() call head() and pass the result to value_body() and
 * skip_body(), which also serve callers that have already read the head. Text in a Head is a view
 * into the input, so the input must outlive it.
 */
#include "brevisto_amp/wamp/msgpack.h"

#include <bit>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace brevisto_amp::wamp::msgpack {
namespace {

using Err = std::unexpected<std::string>;

Err depth_exceeded() { return Err(std::string("depth limit exceeded")); }

}  // namespace

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto n = elements::utf8_sequence_length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string describe(const Head& h) {
  switch (h.kind) {
    case Kind::Nil: return "unit value";
    case Kind::Bool: return fmt::format("boolean `{}`", h.boolean);
    case Kind::Uint: return fmt::format("integer `{}`", h.uint);
    case Kind::Int: return fmt::format("integer `{}`", h.sint);
    case Kind::Float: return fmt::format("floating point `{}`", h.real);
    // Text is quoted only when it is valid UTF-8, so malformed bytes don't get into the error
    // message.
    case Kind::Str: return valid_utf8(h.text) ? fmt::format("string \"{}\"", h.text) : "string";
    case Kind::Bin: return "byte array";
    case Kind::Array: return "sequence";
    case Kind::Map: return "map";
    case Kind::Ext: return "extension";
  }
  return "value";
}

// Reads n bytes, at most 8, as a big-endian number: 01 02 gives 1 * 256 + 2 = 258. On short input
// the position stays where it was.
std::expected<std::uint64_t, std::string> Reader::be(std::size_t n) {
  if (bytes_.size() - pos_ < n) return Err(std::string("IO error while reading data: unexpected end of file"));
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | bytes_[pos_ + i];
  pos_ += n;
  return v;
}

std::expected<std::string_view, std::string> Reader::take(std::uint64_t n) {
  const auto len = narrow<std::size_t>(n);
  if (!len) return Err(len.error());
  // Compares with the bytes left instead of adding to pos_, since a sum with a huge length could
  // wrap.
  if (bytes_.size() - pos_ < *len) return Err(std::string("IO error while reading data: unexpected end of file"));
  std::string_view out(reinterpret_cast<const char*>(bytes_.data() + pos_), *len);
  pos_ += *len;
  return out;
}

std::expected<Head, std::string> Reader::head() {
  if (at_end()) return Err(std::string("IO error while reading marker: unexpected end of file"));
  const std::uint8_t m = bytes_[pos_++];
  Head h;
  auto sized = [&](Kind kind, std::size_t len_bytes) -> std::expected<Head, std::string> {
    auto n = be(len_bytes);
    if (!n) return Err(n.error());
    h.kind = kind;
    if (kind == Kind::Array || kind == Kind::Map) {
      h.length = static_cast<std::uint32_t>(*n);
      return h;
    }
    auto t = take(*n);
    if (!t) return Err(t.error());
    h.text = *t;
    return h;
  };
  auto ext = [&](std::size_t len_bytes, std::size_t fixed) -> std::expected<Head, std::string> {
    std::uint64_t n = fixed;
    if (len_bytes) {
      auto l = be(len_bytes);
      if (!l) return Err(l.error());
      n = *l;
    }
    // The length is at most 2^32 - 1 and held in 64 bits, so adding 1 can't wrap. The type byte is
    // there even with an empty payload, which keeps substr(1) in range.
    auto t = take(n + 1);  // the type byte, then the payload
    if (!t) return Err(t.error());
    h.kind = Kind::Ext;
    h.text = t->substr(1);
    return h;
  };
  if (m <= 0x7f) {
    h.kind = Kind::Uint;
    h.uint = m;
    return h;
  }
  if (m >= 0xe0) {
    h.kind = Kind::Int;
    h.sint = static_cast<std::int8_t>(m);
    return h;
  }
  // The short forms carry their size in the low bits: 0x82 is a map of two entries, 0x93 an array
  // of three items, 0xa5 a text of five bytes. After these tests only 0xc0 to 0xdf reach the
  // switch.
  if ((m & 0xf0) == 0x80) {
    h.kind = Kind::Map;
    h.length = m & 0x0f;
    return h;
  }
  if ((m & 0xf0) == 0x90) {
    h.kind = Kind::Array;
    h.length = m & 0x0f;
    return h;
  }
  if ((m & 0xe0) == 0xa0) {
    auto t = take(m & 0x1f);
    if (!t) return Err(t.error());
    h.kind = Kind::Str;
    h.text = *t;
    return h;
  }
  switch (m) {
    case 0xc0: h.kind = Kind::Nil; return h;
    case 0xc2:
    case 0xc3:
      h.kind = Kind::Bool;
      h.boolean = m == 0xc3;
      return h;
    case 0xc4: return sized(Kind::Bin, 1);
    case 0xc5: return sized(Kind::Bin, 2);
    case 0xc6: return sized(Kind::Bin, 4);
    case 0xc7: return ext(1, 0);
    case 0xc8: return ext(2, 0);
    case 0xc9: return ext(4, 0);
    case 0xca:
    case 0xcb: {
      auto n = be(m == 0xca ? 4 : 8);
      if (!n) return Err(n.error());
      h.kind = Kind::Float;
      if (m == 0xca) {
        h.real = std::bit_cast<float>(static_cast<std::uint32_t>(*n));
      } else {
        h.real = std::bit_cast<double>(*n);
      }
      return h;
    }
    case 0xcc:
    case 0xcd:
    case 0xce:
    case 0xcf: {
      // Each marker doubles the width of the one before: 0xcc has 1 byte, 0xce has 1 << 2 = 4.
      auto n = be(std::size_t{1} << (m - 0xcc));
      if (!n) return Err(n.error());
      h.kind = Kind::Uint;
      h.uint = *n;
      return h;
    }
    case 0xd0:
    case 0xd1:
    case 0xd2:
    case 0xd3: {
      const std::size_t width = std::size_t{1} << (m - 0xd0);
      auto n = be(width);
      if (!n) return Err(n.error());
      h.kind = Kind::Int;
      // Casting through the signed type of the same width extends the sign: d0 ff gives n = 255,
      // which becomes -1 as int8.
      switch (width) {
        case 1: h.sint = static_cast<std::int8_t>(*n); break;
        case 2: h.sint = static_cast<std::int16_t>(*n); break;
        case 4: h.sint = static_cast<std::int32_t>(*n); break;
        default: h.sint = static_cast<std::int64_t>(*n); break;
      }
      return h;
    }
    case 0xd4: return ext(0, 1);
    case 0xd5: return ext(0, 2);
    case 0xd6: return ext(0, 4);
    case 0xd7: return ext(0, 8);
    case 0xd8: return ext(0, 16);
    case 0xd9: return sized(Kind::Str, 1);
    case 0xda: return sized(Kind::Str, 2);
    case 0xdb: return sized(Kind::Str, 4);
    case 0xdc: return sized(Kind::Array, 2);
    case 0xdd: return sized(Kind::Array, 4);
    case 0xde: return sized(Kind::Map, 2);
    case 0xdf: return sized(Kind::Map, 4);
    default: return Err(std::string("wrong msgpack marker Reserved"));
  }
}

std::expected<void, std::string> Reader::skip(std::size_t depth) {
  auto h = head();
  if (!h) return Err(h.error());
  return skip_body(*h, depth);
}

// Uses its own stack instead of recursion, so nested input doesn't deepen the call stack. For
// {"a": [1]} the map opens with 2 items left, the key makes it 1, the array makes it 0 and opens
// with 1, and after the number both are popped.
std::expected<void, std::string> Reader::skip_body(const Head& first, std::size_t depth) {
  // Items still to read in each open container; a map entry counts two.
  std::vector<std::uint64_t> open;
  auto enter = [&](const Head& h) -> std::expected<void, std::string> {
    if (h.kind != Kind::Array && h.kind != Kind::Map) return {};
    // A parent with no items left stays on the stack until its last child closes, so open.size()
    // is the real nesting level. With depth 0 even the first container is refused.
    if (open.size() >= depth) return depth_exceeded();
    open.push_back(h.kind == Kind::Map ? std::uint64_t{h.length} * 2 : h.length);
    return {};
  };
  if (auto e = enter(first); !e) return e;
  while (!open.empty()) {
    if (open.back() == 0) {
      open.pop_back();
      continue;
    }
    --open.back();
    auto h = head();
    if (!h) return Err(h.error());
    if (auto e = enter(*h); !e) return e;
  }
  return {};
}

std::expected<Value, std::string> Reader::value(std::size_t depth) {
  auto h = head();
  if (!h) return Err(h.error());
  return value_body(*h, depth);
}

std::expected<Value, std::string> Reader::value_body(const Head& h, std::size_t depth) {
  switch (h.kind) {
    case Kind::Nil: return Value(nullptr);
    case Kind::Bool: return Value(h.boolean);
    case Kind::Uint: return Value(h.uint);
    case Kind::Int: return Value(h.sint);
    case Kind::Float: return Value(h.real);
    case Kind::Str: return Value(std::string(h.text));
    case Kind::Bin:
    case Kind::Ext: {
      // Binary and extension data both become binary values; head() has already dropped the
      // extension's type byte.
      const auto* p = reinterpret_cast<const std::uint8_t*>(h.text.data());
      return Value::binary(std::vector<std::uint8_t>(p, p + h.text.size()));
    }
    case Kind::Array: {
      if (depth == 0) return depth_exceeded();
      Value out = Value::array();
      for (std::uint32_t i = 0; i < h.length; ++i) {
        auto item = value(depth - 1);
        if (!item) return item;
        out.push_back(std::move(*item));
      }
      return out;
    }
    case Kind::Map: {
      if (depth == 0) return depth_exceeded();
      Value out = Value::object();
      for (std::uint32_t i = 0; i < h.length; ++i) {
        auto k = head();
        if (!k) return Err(k.error());
        // Object keys must be text, so other kinds are converted: 7 becomes "7", nil becomes
        // "null", an array its JSON text. Different keys can then coincide, as 7 and "7" do, and
        // the later value wins.
        std::string key;
        if (k->kind == Kind::Str || k->kind == Kind::Bin) {
          key = std::string(k->text);
        } else if (k->kind == Kind::Uint) {
          key = std::to_string(k->uint);
        } else if (k->kind == Kind::Int) {
          key = std::to_string(k->sint);
        } else {
          // A container used as a key lies inside this map, so it gets the same reduced depth as a
          // value.
          auto kv = value_body(*k, depth - 1);
          if (!kv) return kv;
          key = kv->dump(-1, ' ', false, Value::error_handler_t::replace);
          if (key.size() > kMaxKeyText) return Err(std::string("map key too long"));
        }
        auto item = value(depth - 1);
        if (!item) return item;
        out[key] = std::move(*item);
      }
      return out;
    }
  }
  return Value(nullptr);
}

}  // namespace brevisto_amp::wamp::msgpack

/*
 * Reads decoded CBOR replies into typed records, with failures returned as text. Bytes are first
 * decoded by from_bytes, then read_envelope walks the reply map and hands the result to a reader
 * for its type. Every map with named fields goes through read_record, which matches keys, rejects
 * repeated fields and checks for missing ones, while a callback stores each value. Scalar readers
 * look through CBOR tags before they test the type. The first failure ends the read and its text
 * is passed up unchanged, so no partly filled record is returned.
 */
#include "brevisto_jade/responses.h"

#include <functional>
#include <span>

#include <fmt/format.h>

namespace brevisto_jade {

namespace {

using Int = CborValue::Integer;
// The error side is the finished message, so callers pass it on without adding context.
template <typename T>
using Result = std::expected<T, std::string>;
using Status = std::expected<void, std::string>;

// Bounds two things: the space reserved up front for a byte array, and the longest map key that
// read_record accepts.
constexpr std::size_t kScratch = 4096;

// Names the value found for the "invalid type" messages. Integers, floating point numbers and
// booleans show their value; text, bytes and containers show only their kind, so their contents
// stay out of the message. A value that matches none of the tests is reported as a tag.
std::string describe(const CborValue& v) {
  if (const auto* i = v.get<Int>()) return fmt::format("integer `{}`", int_text(*i));
  if (const auto* d = v.get<double>()) return fmt::format("floating point `{}`", *d);
  if (const auto* b = v.get<bool>()) return *b ? "boolean `true`" : "boolean `false`";
  if (v.is_null()) return "null";
  if (v.get<Bytes>()) return "bytes";
  if (v.get<std::string>()) return "string";
  if (v.get<CborArray>()) return "sequence";
  if (v.get<CborMap>()) return "map";
  return "tag";
}

std::unexpected<std::string> invalid_type(const CborValue& v, std::string_view expected) {
  return std::unexpected(fmt::format("invalid type: {}, expected {}", describe(v), expected));
}

// Steps through any number of nested tags to the value inside. The reference points into the
// argument, so it must not outlive it.
const CborValue& untag(const CborValue& v) {
  const CborValue* p = &v;
  while (const auto* t = p->get<CborTag>()) p = t->value.get();
  return *p;
}

// An integer, plain or a bignum (tag 2 or 3 over at most 16 significant bytes),
// as sign and magnitude; nullopt with `err` set when it is no integer.
struct BigInt {
  // Kept apart from the magnitude so that the full 128 bits are available for either sign.
  bool negative = false;
  // For example, -1 is stored as 0 and -5 as 4. This is also how CBOR encodes the content of tag
  // 3, so those bytes need no conversion.
  unsigned __int128 magnitude = 0;  // for negative: -1 - value
};

// Walks inwards through the tags one at a time instead of calling untag at once, since tags 2 and
// 3 change the meaning of the bytes below them.
Result<BigInt> integer_of(const CborValue& v) {
  const CborValue* p = &v;
  while (const auto* t = p->get<CborTag>()) {
    // Tags may also sit between the bignum tag and its bytes. A tag 2 or 3 over something other
    // than bytes is stepped over like any other tag.
    if ((t->tag == 2 || t->tag == 3) && untag(*t->value).get<Bytes>()) {
      const Bytes& b = *untag(*t->value).get<Bytes>();
      // Leading zeros do not count towards the limit: 17 bytes that begin with one zero still fit,
      // 17 with a nonzero first byte do not.
      std::size_t first = 0;
      while (first < b.size() && b[first] == 0) ++first;
      if (b.size() - first > 16) return std::unexpected(std::string("integer too large"));
      // With no significant bytes the magnitude stays 0, which means 0 under tag 2 and -1 under
      // tag 3.
      BigInt out{t->tag == 3, 0};
      // Big-endian: the bytes 01 00 give 1, then (1 << 8) | 0 = 256.
      for (std::size_t i = first; i < b.size(); ++i) out.magnitude = (out.magnitude << 8) | b[i];
      return out;
    }
    p = t->value.get();
  }
  if (const auto* i = p->get<Int>()) {
    // Adding 1 before negating keeps even the lowest value of the type from overflowing: -5
    // becomes -(-4) = 4.
    if (*i < 0) return BigInt{true, static_cast<unsigned __int128>(-(*i + 1))};
    return BigInt{false, static_cast<unsigned __int128>(*i)};
  }
  return invalid_type(*p, "integer");
}

// Narrows in two steps with different messages: a magnitude above INT64_MAX is "integer too
// large", while a smaller one outside 32 bits, such as 2147483648, is an invalid value that names
// the number.
Result<std::int32_t> read_i32(const CborValue& v) {
  auto b = integer_of(v);
  if (!b) return std::unexpected(b.error());
  constexpr unsigned __int128 kI64 = static_cast<unsigned __int128>(INT64_MAX);
  // Must come before the casts below, which rely on the magnitude fitting in 64 bits.
  if (b->magnitude > kI64) return std::unexpected(std::string("integer too large"));
  // Undoes the stored form: -32000 arrives as magnitude 31999 and -1 - 31999 gives it back. The
  // largest magnitude allowed gives exactly INT64_MIN, so the subtraction cannot overflow.
  const std::int64_t value = b->negative ? -1 - static_cast<std::int64_t>(b->magnitude)
                                         : static_cast<std::int64_t>(b->magnitude);
  if (value < INT32_MIN || value > INT32_MAX)
    return std::unexpected(fmt::format("invalid value: integer `{}`, expected i32", value));
  return static_cast<std::int32_t>(value);
}

// Accepts text only; a byte string is an error here, although read_record takes one as a key.
Result<std::string> read_text(const CborValue& raw) {
  const CborValue& v = untag(raw);
  if (const auto* s = v.get<std::string>()) return *s;
  return invalid_type(v, "string");
}

// The message differs from the other readers: it gives the offset of the value inside any tags,
// not the type that was found.
Result<bool> read_bool(const CborValue& raw) {
  const CborValue& v = untag(raw);
  if (const auto* b = v.get<bool>()) return *b;
  return std::unexpected(fmt::format("expected bool at offset {}", v.offset));
}

// Takes either a byte string or an array of integers from 0 to 255, so [1, 255] gives the bytes 01
// ff. The `expected` text only alters the message for other types.
Result<Bytes> read_byte_buffer(const CborValue& raw, std::string_view expected) {
  const CborValue& v = untag(raw);
  if (const auto* b = v.get<Bytes>()) return *b;
  if (const auto* a = v.get<CborArray>()) {
    Bytes out;
    // Caps the first reservation at 4096 bytes; a longer array still reads in full, as push_back
    // grows the buffer.
    out.reserve(std::min<std::size_t>(a->size(), kScratch));
    for (const auto& e : *a) {
      auto n = integer_of(e);
      if (!n) return std::unexpected(n.error());
      if (n->negative) return std::unexpected(std::string("unexpected negative integer"));
      // Checked before the cast to a byte, which would otherwise turn 256 into 0.
      if (n->magnitude > 255)
        return std::unexpected(fmt::format("invalid value: integer `{}`, expected u8", int_text(static_cast<Int>(n->magnitude))));
      out.push_back(static_cast<std::uint8_t>(n->magnitude));
    }
    return out;
  }
  return invalid_type(v, expected);
}

// One element that is not text fails the whole list. An empty array is accepted and gives an empty
// list.
Result<std::vector<std::string>> read_text_list(const CborValue& raw) {
  const CborValue& v = untag(raw);
  // A byte string is treated as a list of integers: an empty one is an empty list, and otherwise
  // its first byte is reported as the wrong element, so a leading 07 gives "integer `7`".
  if (const auto* b = v.get<Bytes>()) {
    if (b->empty()) return std::vector<std::string>{};
    return std::unexpected(fmt::format("invalid type: integer `{}`, expected a string", (*b)[0]));
  }
  const auto* a = v.get<CborArray>();
  if (!a) return invalid_type(v, "array");
  std::vector<std::string> out;
  for (const auto& e : *a) {
    auto s = read_text(e);
    if (!s) return std::unexpected(s.error());
    out.push_back(std::move(*s));
  }
  return out;
}

template <typename E, std::size_t N>
Result<E> read_enum(const CborValue& raw, const std::array<std::string_view, N>& names) {
  // The position in `names` becomes the enum value, so the table must follow the order of the
  // enumerators, which count from 0.
  const CborValue& v = untag(raw);
  const auto* s = v.get<std::string>();
  if (!s) {
    // A map gets a message of its own; any other value that is not text takes the general one.
    if (v.get<CborMap>()) return std::unexpected(std::string("invalid value: map, expected a variant name"));
    return invalid_type(v, "enum");
  }
  // The match is exact and case-sensitive: "LOCKED" is at index 3 of the state table and gives
  // JadeState::Locked, while "locked" is unknown.
  for (std::size_t i = 0; i < N; ++i)
    if (*s == names[i]) return static_cast<E>(i);
  // Lists the choices in table order, for example "one of `ALL`, `MAIN`, `TEST`".
  std::string expected = "one of ";
  for (std::size_t i = 0; i < N; ++i) expected += fmt::format("{}`{}`", i ? ", " : "", names[i]);
  return std::unexpected(fmt::format("unknown variant `{}`, expected {}", *s, expected));
}

// Reads a record's map: each entry whose key names a field goes to `field`
// (by its index in `names`); other entries are skipped. Then the first
// required field not seen fails the read.
Status read_record(const CborValue& raw, std::span<const std::string_view> names, std::span<const bool> required,
                   const std::function<Status(std::size_t, const CborValue&)>& field) {
  // `names` and `required` are parallel, so `required` needs at least as many entries as `names`.
  const CborValue& v = untag(raw);
  const auto* m = v.get<CborMap>();
  if (!m) return invalid_type(v, "map");
  // Tracks fields by key, not by value: a field that is present but null counts as seen.
  std::vector<bool> seen(names.size(), false);
  for (const auto& [k_raw, val] : *m) {
    const CborValue& k = untag(k_raw);
    std::string_view key;
    // A key may be text or bytes, but must be of definite length and at most 4096 bytes. This is
    // tested before the name lookup, so an unsuitable key fails the read even if its entry would
    // have been skipped. The view borrows from the map, which outlives the loop.
    if (const auto* t = k.get<std::string>(); t && !k.indefinite && t->size() <= kScratch) key = *t;
    else if (const auto* b = k.get<Bytes>(); b && !k.indefinite && b->size() <= kScratch)
      key = std::string_view(reinterpret_cast<const char*>(b->data()), b->size());
    else return invalid_type(k, "str or bytes");
    std::size_t idx = names.size();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == key) idx = i;
    // Unknown keys leave before the duplicate test, so they may repeat freely and their values are
    // not looked at.
    if (idx == names.size()) continue;
    // Tested before the callback runs, so a second value cannot overwrite the first.
    if (seen[idx]) return std::unexpected(fmt::format("duplicate field `{}`", names[idx]));
    seen[idx] = true;
    // Entries are handled in the order they arrive, so a bad value is reported ahead of any
    // missing field.
    if (auto s = field(idx, val); !s) return s;
  }
  // Runs once the whole map is read; with several fields missing, the first in `names` order is
  // the one reported.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (required[i] && !seen[i]) return std::unexpected(fmt::format("missing field `{}`", names[i]));
  return {};
}

// Both fields are required, and the code must fit in 32 signed bits. Other keys in the error map
// are ignored.
Result<JadeErrorRecord> read_error(const CborValue& v) {
  static constexpr std::array<std::string_view, 2> names{"code", "message"};
  static constexpr std::array<bool, 2> req{true, true};
  JadeErrorRecord out;
  auto s = read_record(v, names, req, [&](std::size_t i, const CborValue& f) -> Status {
    if (i == 0) {
      auto c = read_i32(f);
      if (!c) return std::unexpected(c.error());
      out.code = *c;
    } else {
      auto t = read_text(f);
      if (!t) return std::unexpected(t.error());
      out.message = std::move(*t);
    }
    return {};
  });
  if (!s) return std::unexpected(s.error());
  return out;
}

// A null under tags counts as absent too.
bool absent(const CborValue& v) { return untag(v).is_null(); }

template <typename T>
Result<RespEnvelope<T>> read_envelope(const CborValue& v, const std::function<Result<T>(const CborValue&)>& inner) {
  // Only the id is required. A reply with both result and error, or with neither, reads
  // successfully, so the caller must look at both optionals.
  static constexpr std::array<std::string_view, 3> names{"id", "result", "error"};
  static constexpr std::array<bool, 3> req{true, false, false};
  RespEnvelope<T> out;
  auto s = read_record(v, names, req, [&](std::size_t i, const CborValue& f) -> Status {
    if (i == 0) {
      auto t = read_text(f);
      if (!t) return std::unexpected(t.error());
      out.id = std::move(*t);
    } else if (i == 1) {
      // A null result leaves the optional empty without calling `inner`, so it is not reported as
      // a wrong type and cannot be told from a missing key.
      if (absent(f)) return {};
      auto r = inner(f);
      if (!r) return std::unexpected(r.error());
      out.result = std::move(*r);
    } else {
      if (absent(f)) return {};
      auto e = read_error(f);
      if (!e) return std::unexpected(e.error());
      out.error = std::move(*e);
    }
    return {};
  });
  if (!s) return std::unexpected(s.error());
  return out;
}

// All five fields must be there, and their position in `names` selects the case in the switch
// below.
Result<RespVersionInfo> read_version_info(const CborValue& v) {
  static constexpr std::array<std::string_view, 5> names{"JADE_VERSION", "JADE_STATE", "JADE_NETWORKS",
                                                         "JADE_HAS_PIN", "EFUSEMAC"};
  static constexpr std::array<bool, 5> req{true, true, true, true, true};
  // Must keep the order of JadeState and match the table in state_text, as both convert by index.
  static constexpr std::array<std::string_view, 5> states{"READY", "TEMP", "UNSAVED", "LOCKED", "UNINIT"};
  static constexpr std::array<std::string_view, 3> networks{"ALL", "MAIN", "TEST"};
  RespVersionInfo out;
  auto s = read_record(v, names, req, [&](std::size_t i, const CborValue& f) -> Status {
    switch (i) {
      case 0: {
        auto t = read_text(f);
        if (!t) return std::unexpected(t.error());
        out.jade_version = *t;
        return {};
      }
      case 1: {
        auto e = read_enum<JadeState>(f, states);
        if (!e) return std::unexpected(e.error());
        out.jade_state = *e;
        return {};
      }
      case 2: {
        auto e = read_enum<StatusNetwork>(f, networks);
        if (!e) return std::unexpected(e.error());
        out.jade_networks = *e;
        return {};
      }
      case 3: {
        auto b = read_bool(f);
        if (!b) return std::unexpected(b.error());
        out.jade_has_pin = *b;
        return {};
      }
      default: {
        auto t = read_text(f);
        if (!t) return std::unexpected(t.error());
        out.efusemac = *t;
        return {};
      }
    }
  });
  if (!s) return std::unexpected(s.error());
  return out;
}

// The urls go through the list reader, method and accept through the text reader. All four keys
// must be present.
Result<RespHttpRequestParams> read_http_params(const CborValue& v) {
  static constexpr std::array<std::string_view, 4> names{"urls", "method", "accept", "data"};
  static constexpr std::array<bool, 4> req{true, true, true, true};
  RespHttpRequestParams out;
  auto s = read_record(v, names, req, [&](std::size_t i, const CborValue& f) -> Status {
    if (i == 0) {
      auto l = read_text_list(f);
      if (!l) return std::unexpected(l.error());
      out.urls = std::move(*l);
    } else if (i == 3) {
      // Kept as an undecided CBOR value, so whatever was sent is accepted, null included.
      out.data = f;
    } else {
      auto t = read_text(f);
      if (!t) return std::unexpected(t.error());
      (i == 1 ? out.method : out.accept) = std::move(*t);
    }
    return {};
  });
  if (!s) return std::unexpected(s.error());
  return out;
}

// Two nested records: the outer map needs "http_request", and the inner one needs "params" and
// "on-reply". A failure inside carries only the inner text, so "missing field `urls`" does not say
// which map it came from.
Result<RespAuthUser> read_auth_user(const CborValue& v) {
  static constexpr std::array<std::string_view, 1> outer{"http_request"};
  static constexpr std::array<std::string_view, 2> inner{"params", "on-reply"};
  static constexpr std::array<bool, 1> req1{true};
  static constexpr std::array<bool, 2> req2{true, true};
  RespAuthUser out;
  // The index is ignored because the outer table has a single name.
  auto s = read_record(v, outer, req1, [&](std::size_t, const CborValue& f) -> Status {
    return read_record(f, inner, req2, [&](std::size_t i, const CborValue& g) -> Status {
      if (i == 0) {
        auto p = read_http_params(g);
        if (!p) return std::unexpected(p.error());
        out.http_request.params = std::move(*p);
      } else {
        auto t = read_text(g);
        if (!t) return std::unexpected(t.error());
        out.http_request.on_reply = std::move(*t);
      }
      return {};
    });
  });
  if (!s) return std::unexpected(s.error());
  return out;
}

// Joins decoding and reading for the byte overloads below. A decode failure is turned into its
// text, so callers see one error type for both steps.
template <typename T>
Result<RespEnvelope<T>> from_bytes(ByteView bytes, Result<RespEnvelope<T>> (*read)(const CborValue&)) {
  auto v = cbor_decode(bytes);
  if (!v) return std::unexpected(v.error().text());
  return read(*v);
}

}  // namespace

// The reverse of the state lookup in read_version_info, indexed by the enumerator's value.
std::string_view state_text(JadeState s) {
  static constexpr std::array<std::string_view, 5> states{"READY", "TEMP", "UNSAVED", "LOCKED", "UNINIT"};
  return states[static_cast<std::size_t>(s)];
}

// The result type is spelled out because it cannot be deduced from a plain function passed where a
// std::function is expected.
Result<RespEnvelope<RespVersionInfo>> read_version_info_reply(const CborValue& v) {
  return read_envelope<RespVersionInfo>(v, read_version_info);
}
Result<RespEnvelope<RespAuthUser>> read_auth_user_reply(const CborValue& v) {
  return read_envelope<RespAuthUser>(v, read_auth_user);
}
Result<RespEnvelope<bool>> read_bool_reply(const CborValue& v) { return read_envelope<bool>(v, read_bool); }
Result<RespEnvelope<std::string>> read_text_reply(const CborValue& v) {
  return read_envelope<std::string>(v, read_text);
}
Result<RespEnvelope<Bytes>> read_bytes_reply(const CborValue& v) {
  return read_envelope<Bytes>(v, [](const CborValue& f) { return read_byte_buffer(f, "byte buffer"); });
}
// Reads the same forms as read_bytes_reply; only the expected type named in the error differs.
Result<RespEnvelope<Bytes>> read_master_blinding_key_reply(const CborValue& v) {
  return read_envelope<Bytes>(v, [](const CborValue& f) { return read_byte_buffer(f, "array"); });
}
// Copies the result through with its tags still on. A null result never gets this far, as
// read_envelope has already treated it as absent.
Result<RespEnvelope<CborValue>> read_value_reply(const CborValue& v) {
  return read_envelope<CborValue>(v, [](const CborValue& f) -> Result<CborValue> { return f; });
}

// These overloads share their names with the readers above. The explicit type fixes the function
// pointer's signature, which selects the overload that takes a decoded value.
Result<RespEnvelope<RespVersionInfo>> read_version_info_reply(ByteView b) { return from_bytes<RespVersionInfo>(b, read_version_info_reply); }
Result<RespEnvelope<RespAuthUser>> read_auth_user_reply(ByteView b) { return from_bytes<RespAuthUser>(b, read_auth_user_reply); }
Result<RespEnvelope<bool>> read_bool_reply(ByteView b) { return from_bytes<bool>(b, read_bool_reply); }
Result<RespEnvelope<std::string>> read_text_reply(ByteView b) { return from_bytes<std::string>(b, read_text_reply); }
Result<RespEnvelope<Bytes>> read_bytes_reply(ByteView b) { return from_bytes<Bytes>(b, read_bytes_reply); }
Result<RespEnvelope<Bytes>> read_master_blinding_key_reply(ByteView b) { return from_bytes<Bytes>(b, read_master_blinding_key_reply); }
Result<RespEnvelope<CborValue>> read_value_reply(ByteView b) { return from_bytes<CborValue>(b, read_value_reply); }

}  // namespace brevisto_jade

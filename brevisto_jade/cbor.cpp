#include "brevisto_jade/cbor.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace brevisto_jade {

namespace {

void head(Bytes& out, std::uint8_t major, std::uint64_t arg) {
  const std::uint8_t m = static_cast<std::uint8_t>(major << 5);
  if (arg < 24) {
    out.push_back(static_cast<std::uint8_t>(m | arg));
  } else if (arg <= 0xff) {
    out.push_back(m | 24);
    out.push_back(static_cast<std::uint8_t>(arg));
  } else if (arg <= 0xffff) {
    out.push_back(m | 25);
    for (int s = 8; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(arg >> s));
  } else if (arg <= 0xffffffffULL) {
    out.push_back(m | 26);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(arg >> s));
  } else {
    out.push_back(m | 27);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(arg >> s));
  }
}

// Half-precision bits of `f` when it holds the value exactly.
bool to_half(float f, std::uint16_t& half) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
  const std::uint16_t sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000);
  const int exp = static_cast<int>((bits >> 23) & 0xff);
  const std::uint32_t mant = bits & 0x7fffff;
  if (exp == 0xff) {  // infinities; NaN is handled by the caller
    if (mant != 0) return false;
    half = sign | 0x7c00;
    return true;
  }
  if (exp == 0 && mant == 0) {
    half = sign;
    return true;
  }
  if (exp == 0) return false;  // single subnormals are far below half's range
  const int e = exp - 127;
  if (e >= -14 && e <= 15) {
    if (mant & 0x1fff) return false;
    half = static_cast<std::uint16_t>(sign | ((e + 15) << 10) | (mant >> 13));
    return true;
  }
  if (e >= -24 && e < -14) {  // half subnormal: value = m * 2^-24
    const int shift = -14 - e;  // 1..10
    const std::uint32_t full = mant | 0x800000;
    const int drop = 13 + shift;
    if (full & ((1u << drop) - 1)) return false;
    half = static_cast<std::uint16_t>(sign | (full >> drop));
    return true;
  }
  return false;
}

void write_float(Bytes& out, double d) {
  if (std::isnan(d)) {
    out.insert(out.end(), {0xf9, 0x7e, 0x00});
    return;
  }
  const float f = static_cast<float>(d);
  if (static_cast<double>(f) == d) {
    std::uint16_t half = 0;
    if (to_half(f, half)) {
      out.push_back(0xf9);
      out.push_back(static_cast<std::uint8_t>(half >> 8));
      out.push_back(static_cast<std::uint8_t>(half));
      return;
    }
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    out.push_back(0xfa);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(bits >> s));
    return;
  }
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
  out.push_back(0xfb);
  for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(bits >> s));
}

void write_integer(Bytes& out, CborValue::Integer i) {
  using U = unsigned __int128;
  constexpr U kMax64 = static_cast<U>(~std::uint64_t{0});
  if (i >= 0) {
    const U u = static_cast<U>(i);
    if (u <= kMax64) return head(out, 0, static_cast<std::uint64_t>(u));
    out.push_back(0xc2);
    Bytes mag;
    for (U x = u; x != 0; x >>= 8) mag.insert(mag.begin(), static_cast<std::uint8_t>(x));
    head(out, 2, mag.size());
    out.insert(out.end(), mag.begin(), mag.end());
    return;
  }
  const U n = static_cast<U>(-(i + 1));  // -1 - i
  if (n <= kMax64) return head(out, 1, static_cast<std::uint64_t>(n));
  out.push_back(0xc3);
  Bytes mag;
  for (U x = n; x != 0; x >>= 8) mag.insert(mag.begin(), static_cast<std::uint8_t>(x));
  head(out, 2, mag.size());
  out.insert(out.end(), mag.begin(), mag.end());
}

struct Decoder {
  ByteView data;
  std::size_t pos = 0;
  int depth = 0;

  std::unexpected<CborDecodeError> fail(CborDecodeError::Kind kind, std::string message, std::size_t at) {
    return std::unexpected(CborDecodeError{kind, std::move(message), at});
  }
  std::unexpected<CborDecodeError> incomplete(std::size_t need) {
    return fail(CborDecodeError::Kind::Incomplete,
                fmt::format("Condition failed: `buf.pos + data.len() <= buf.data.len()` ({} vs {})", need, data.size()),
                pos);
  }

  std::expected<std::uint8_t, CborDecodeError> byte() {
    if (pos + 1 > data.size()) return incomplete(pos + 1);
    return data[pos++];
  }
  std::expected<std::uint64_t, CborDecodeError> uint_n(int n) {
    if (pos + static_cast<std::size_t>(n) > data.size()) return incomplete(pos + n);
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | data[pos++];
    return v;
  }

  // Reads the argument of `info`; indefinite (31) is reported by `indef`.
  std::expected<std::uint64_t, CborDecodeError> argument(std::uint8_t info, bool& indef, std::size_t at) {
    indef = false;
    if (info < 24) return info;
    switch (info) {
      case 24: return uint_n(1);
      case 25: return uint_n(2);
      case 26: return uint_n(4);
      case 27: return uint_n(8);
      case 31: indef = true; return 0;
      default: return fail(CborDecodeError::Kind::Syntax, "unassigned additional information", at);
    }
  }

  std::expected<void, CborDecodeError> take(std::uint64_t n, std::string& out) {
    if (n > data.size() - pos) return incomplete(pos + static_cast<std::size_t>(std::min<std::uint64_t>(n, SIZE_MAX / 2)));
    out.append(reinterpret_cast<const char*>(data.data() + pos), static_cast<std::size_t>(n));
    pos += static_cast<std::size_t>(n);
    return {};
  }

  std::expected<std::string, CborDecodeError> string_body(std::uint8_t major, std::uint8_t info, bool& indefinite,
                                                         std::size_t at) {
    bool indef = false;
    auto n = argument(info, indef, at);
    if (!n) return std::unexpected(n.error());
    std::string out;
    indefinite = indef;
    if (!indef) {
      if (auto t = take(*n, out); !t) return std::unexpected(t.error());
      return out;
    }
    for (;;) {
      const std::size_t chunk_at = pos;
      auto b = byte();
      if (!b) return std::unexpected(b.error());
      if (*b == 0xff) return out;
      if ((*b >> 5) != major || (*b & 0x1f) == 31)
        return fail(CborDecodeError::Kind::Syntax, "invalid chunk in an indefinite-length string", chunk_at);
      bool inner = false;
      auto len = argument(*b & 0x1f, inner, chunk_at);
      if (!len) return std::unexpected(len.error());
      if (auto t = take(*len, out); !t) return std::unexpected(t.error());
    }
  }

  bool is_break() const { return pos < data.size() && data[pos] == 0xff; }

  std::expected<CborValue, CborDecodeError> item() {
    const std::size_t at = pos;
    auto first = byte();
    if (!first) return std::unexpected(first.error());
    const std::uint8_t major = *first >> 5;
    const std::uint8_t info = *first & 0x1f;
    CborValue out;
    out.offset = at;
    bool indef = false;
    switch (major) {
      case 0: {
        auto n = argument(info, indef, at);
        if (!n) return std::unexpected(n.error());
        if (indef) return fail(CborDecodeError::Kind::Syntax, "indefinite-length integer", at);
        out.v = static_cast<CborValue::Integer>(*n);
        return out;
      }
      case 1: {
        auto n = argument(info, indef, at);
        if (!n) return std::unexpected(n.error());
        if (indef) return fail(CborDecodeError::Kind::Syntax, "indefinite-length integer", at);
        out.v = static_cast<CborValue::Integer>(-1) - static_cast<CborValue::Integer>(*n);
        return out;
      }
      case 2: {
        bool chunked = false;
        auto s = string_body(2, info, chunked, at);
        if (!s) return std::unexpected(s.error());
        out.v = Bytes(s->begin(), s->end());
        out.indefinite = chunked;
        return out;
      }
      case 3: {
        bool chunked = false;
        auto s = string_body(3, info, chunked, at);
        if (!s) return std::unexpected(s.error());
        if (!valid_utf8(*s)) return fail(CborDecodeError::Kind::Syntax, "invalid UTF-8 in a text string", at);
        out.v = std::move(*s);
        out.indefinite = chunked;
        return out;
      }
      case 4:
      case 5: {
        auto n = argument(info, indef, at);
        if (!n) return std::unexpected(n.error());
        if (++depth > kCborMaxDepth) return fail(CborDecodeError::Kind::Depth, "recursion limit exceeded", at);
        if (major == 4) {
          CborArray arr;
          for (std::uint64_t i = 0; indef || i < *n; ++i) {
            if (indef) {
              if (pos >= data.size()) return incomplete(pos + 1);
              if (is_break()) { ++pos; break; }
            }
            auto it = item();
            if (!it) return std::unexpected(it.error());
            arr.push_back(std::move(*it));
          }
          out.v = std::move(arr);
        } else {
          CborMap map;
          for (std::uint64_t i = 0; indef || i < *n; ++i) {
            if (indef) {
              if (pos >= data.size()) return incomplete(pos + 1);
              if (is_break()) { ++pos; break; }
            }
            auto k = item();
            if (!k) return std::unexpected(k.error());
            auto val = item();
            if (!val) return std::unexpected(val.error());
            map.emplace_back(std::move(*k), std::move(*val));
          }
          out.v = std::move(map);
        }
        --depth;
        return out;
      }
      case 6: {
        auto n = argument(info, indef, at);
        if (!n) return std::unexpected(n.error());
        if (indef) return fail(CborDecodeError::Kind::Syntax, "indefinite-length tag", at);
        if (++depth > kCborMaxDepth) return fail(CborDecodeError::Kind::Depth, "recursion limit exceeded", at);
        auto inner = item();
        if (!inner) return std::unexpected(inner.error());
        --depth;
        out.v = CborTag{*n, std::make_shared<CborValue>(std::move(*inner))};
        return out;
      }
      default: {  // 7: simple values and floats
        switch (info) {
          case 20: out.v = false; return out;
          case 21: out.v = true; return out;
          case 22:
          case 23: out.v = CborNull{}; return out;  // undefined reads as null
          case 25: {
            auto h = uint_n(2);
            if (!h) return std::unexpected(h.error());
            out.v = half_to_double(static_cast<std::uint16_t>(*h));
            return out;
          }
          case 26: {
            auto h = uint_n(4);
            if (!h) return std::unexpected(h.error());
            out.v = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(*h)));
            return out;
          }
          case 27: {
            auto h = uint_n(8);
            if (!h) return std::unexpected(h.error());
            out.v = std::bit_cast<double>(*h);
            return out;
          }
          case 31: return fail(CborDecodeError::Kind::Syntax, "unexpected break", at);
          default: return fail(CborDecodeError::Kind::Syntax, "unsupported simple value", at);
        }
      }
    }
  }

  static double half_to_double(std::uint16_t h) {
    const int exp = (h >> 10) & 0x1f;
    const int mant = h & 0x3ff;
    double v;
    if (exp == 0) v = std::ldexp(mant, -24);
    else if (exp != 31) v = std::ldexp(mant + 1024, exp - 25);
    else v = mant == 0 ? INFINITY : NAN;
    return (h & 0x8000) ? -v : v;
  }

  static bool valid_utf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const auto n = elements::utf8_sequence_length(s, i);
      if (n == 0) return false;
      i += n;
    }
    return true;
  }
};

std::string escape(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') out += fmt::format("\\{}", static_cast<char>(c));
    else if (c < 0x20) out += fmt::format("\\x{:02x}", c);
    else out.push_back(static_cast<char>(c));
  }
  return out;
}

void debug_into(std::string& out, const CborValue& value, bool mask, bool is_key) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, CborValue::Integer>) {
          out += "Integer(" + int_text(x) + ")";
        } else if constexpr (std::is_same_v<T, Bytes>) {
          if (mask && !is_key) out += fmt::format("Bytes(<{} bytes>)", x.size());
          else out += "Bytes(" + elements::hex_encode(x) + ")";
        } else if constexpr (std::is_same_v<T, double>) {
          out += fmt::format("Float({})", x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (mask && !is_key) out += fmt::format("Text(<{} chars>)", x.size());
          else out += "Text(\"" + escape(x) + "\")";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += x ? "Bool(true)" : "Bool(false)";
        } else if constexpr (std::is_same_v<T, CborNull>) {
          out += "Null";
        } else if constexpr (std::is_same_v<T, CborTag>) {
          out += fmt::format("Tag({}, ", x.tag);
          debug_into(out, *x.value, mask, false);
          out += ")";
        } else if constexpr (std::is_same_v<T, CborArray>) {
          out += "Array([";
          for (std::size_t i = 0; i < x.size(); ++i) {
            if (i) out += ", ";
            debug_into(out, x[i], mask, false);
          }
          out += "])";
        } else {
          out += "Map({";
          for (std::size_t i = 0; i < x.size(); ++i) {
            if (i) out += ", ";
            debug_into(out, x[i].first, mask, true);
            out += ": ";
            debug_into(out, x[i].second, mask, false);
          }
          out += "})";
        }
      },
      value.v);
}

}  // namespace

std::string int_text(CborValue::Integer i) {
  if (i == 0) return "0";
  const bool neg = i < 0;
  unsigned __int128 u = neg ? static_cast<unsigned __int128>(-(i + 1)) + 1 : static_cast<unsigned __int128>(i);
  std::string s;
  while (u != 0) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  }
  return neg ? "-" + s : s;
}

const CborValue* CborValue::find(std::string_view key) const {
  const auto* m = get<CborMap>();
  if (!m) return nullptr;
  for (const auto& [k, val] : *m) {
    if (const auto* t = k.get<std::string>(); t && *t == key) return &val;
  }
  return nullptr;
}

bool operator==(const CborValue& a, const CborValue& b) {
  if (a.v.index() != b.v.index()) return false;
  if (const auto* ta = a.get<CborTag>()) {
    const auto* tb = b.get<CborTag>();
    return ta->tag == tb->tag && *ta->value == *tb->value;
  }
  if (const auto* da = a.get<double>()) {
    const double db = *b.get<double>();
    return std::bit_cast<std::uint64_t>(*da) == std::bit_cast<std::uint64_t>(db) || *da == db;
  }
  return a.v == b.v;
}

bool operator==(const CborTag& a, const CborTag& b) { return a.tag == b.tag && *a.value == *b.value; }

void cbor_write(const CborValue& value, Bytes& out) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, CborValue::Integer>) {
          write_integer(out, x);
        } else if constexpr (std::is_same_v<T, Bytes>) {
          head(out, 2, x.size());
          out.insert(out.end(), x.begin(), x.end());
        } else if constexpr (std::is_same_v<T, double>) {
          write_float(out, x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          head(out, 3, x.size());
          out.insert(out.end(), x.begin(), x.end());
        } else if constexpr (std::is_same_v<T, bool>) {
          out.push_back(x ? 0xf5 : 0xf4);
        } else if constexpr (std::is_same_v<T, CborNull>) {
          out.push_back(0xf6);
        } else if constexpr (std::is_same_v<T, CborTag>) {
          head(out, 6, x.tag);
          cbor_write(*x.value, out);
        } else if constexpr (std::is_same_v<T, CborArray>) {
          head(out, 4, x.size());
          for (const auto& i : x) cbor_write(i, out);
        } else {
          head(out, 5, x.size());
          for (const auto& [k, val] : x) {
            cbor_write(k, out);
            cbor_write(val, out);
          }
        }
      },
      value.v);
}

Bytes cbor_encode(const CborValue& value) {
  Bytes out;
  cbor_write(value, out);
  return out;
}

std::string CborDecodeError::text() const {
  if (kind == Kind::Incomplete) return message;
  return fmt::format("{} at offset {}", message, offset);
}

std::expected<CborValue, CborDecodeError> cbor_decode(ByteView data, std::size_t* consumed) {
  Decoder d{data};
  auto v = d.item();
  if (v && consumed) *consumed = d.pos;
  return v;
}

std::string cbor_debug(const CborValue& value, bool mask) {
  std::string out;
  debug_into(out, value, mask, false);
  return out;
}

}  // namespace brevisto_jade

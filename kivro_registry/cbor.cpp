#include "kivro_registry/cbor.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace kivro_registry {

CborItem::CborItem() = default;
CborItem::CborItem(const CborItem&) = default;
CborItem::CborItem(CborItem&&) noexcept = default;
CborItem& CborItem::operator=(const CborItem&) = default;
CborItem& CborItem::operator=(CborItem&&) noexcept = default;
CborItem::~CborItem() = default;

namespace {

class Reader {
 public:
  explicit Reader(elements::ByteView data) : d_(data) {}

  bool at_end() const { return pos_ == d_.size(); }
  std::size_t pos() const { return pos_; }
  const std::string& error() const { return error_; }

  bool item(CborItem& out, std::size_t depth) {
    if (depth > kMaxCborDepth) return fail("nesting deeper than 128 levels");
    std::uint8_t ib = 0;
    if (!byte(ib)) return false;
    const std::uint8_t major = ib >> 5;
    const std::uint8_t info = ib & 0x1f;
    if (major == 6) {  // a semantic tag: read its number and ignore it
      std::uint64_t tag = 0;
      if (!argument(info, tag)) return false;
      return item(out, depth + 1);
    }
    if (major == 7) return simple(info, out);
    if (info == 31) {  // indefinite length
      switch (major) {
        case 2: case 3: return chunks(major, out);
        case 4: {
          out.type = CborItem::Type::Array;
          for (;;) {
            if (peek_break()) return true;
            CborItem x;
            if (!item(x, depth + 1)) return false;
            out.items.push_back(std::move(x));
          }
        }
        case 5: {
          out.type = CborItem::Type::Map;
          for (;;) {
            if (peek_break()) return true;
            CborItem k, v;
            if (!item(k, depth + 1) || !item(v, depth + 1)) return false;
            out.pairs.emplace_back(std::move(k), std::move(v));
          }
        }
        default: return fail("invalid indefinite length");
      }
    }
    std::uint64_t arg = 0;
    if (!argument(info, arg)) return false;
    switch (major) {
      case 0: out.type = CborItem::Type::Unsigned; out.uint = arg; return true;
      case 1: out.type = CborItem::Type::Negative; out.uint = arg; return true;
      case 2: case 3: {
        if (arg > d_.size() - pos_) return fail("unexpected end of input");
        out.type = major == 2 ? CborItem::Type::Bytes : CborItem::Type::Text;
        out.data.assign(reinterpret_cast<const char*>(d_.data() + pos_), static_cast<std::size_t>(arg));
        pos_ += static_cast<std::size_t>(arg);
        return true;
      }
      // Items are added as they are read, never made ahead from the count: a
      // damaged count nested many levels deep would otherwise claim memory
      // for every level at once, far beyond what the bytes can hold.
      case 4: {
        if (arg > d_.size() - pos_) return fail("unexpected end of input");  // each item takes a byte at least
        out.type = CborItem::Type::Array;
        for (std::uint64_t i = 0; i < arg; ++i) {
          CborItem x;
          if (!item(x, depth + 1)) return false;
          out.items.push_back(std::move(x));
        }
        return true;
      }
      case 5: {
        if (arg > (d_.size() - pos_) / 2) return fail("unexpected end of input");
        out.type = CborItem::Type::Map;
        for (std::uint64_t i = 0; i < arg; ++i) {
          CborItem k, v;
          if (!item(k, depth + 1) || !item(v, depth + 1)) return false;
          out.pairs.emplace_back(std::move(k), std::move(v));
        }
        return true;
      }
      default: return fail("invalid major type");
    }
  }

  bool fail(std::string_view what) {
    if (error_.empty()) error_ = fmt::format("{} at offset {}", what, pos_);
    return false;
  }

 private:
  bool byte(std::uint8_t& b) {
    if (pos_ >= d_.size()) return fail("unexpected end of input");
    b = d_[pos_++];
    return true;
  }
  bool peek_break() {
    if (pos_ < d_.size() && d_[pos_] == 0xff) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool argument(std::uint8_t info, std::uint64_t& v) {
    if (info < 24) {
      v = info;
      return true;
    }
    std::size_t n = info == 24 ? 1 : info == 25 ? 2 : info == 26 ? 4 : info == 27 ? 8 : 0;
    if (n == 0) return fail("invalid additional information");
    if (d_.size() - pos_ < n) return fail("unexpected end of input");
    v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | d_[pos_++];
    return true;
  }
  bool chunks(std::uint8_t major, CborItem& out) {
    out.type = major == 2 ? CborItem::Type::Bytes : CborItem::Type::Text;
    for (;;) {
      if (peek_break()) return true;
      std::uint8_t ib = 0;
      if (!byte(ib)) return false;
      if ((ib >> 5) != major || (ib & 0x1f) == 31) return fail("invalid chunk of an indefinite string");
      std::uint64_t len = 0;
      if (!argument(ib & 0x1f, len)) return false;
      if (len > d_.size() - pos_) return fail("unexpected end of input");
      out.data.append(reinterpret_cast<const char*>(d_.data() + pos_), static_cast<std::size_t>(len));
      pos_ += static_cast<std::size_t>(len);
    }
  }
  bool simple(std::uint8_t info, CborItem& out) {
    switch (info) {
      case 20: out.type = CborItem::Type::False; return true;
      case 21: out.type = CborItem::Type::True; return true;
      case 22: out.type = CborItem::Type::Null; return true;
      case 23: out.type = CborItem::Type::Undefined; return true;
      case 25: {
        std::uint64_t h = 0;
        if (!argument(25, h)) return false;
        out.type = CborItem::Type::Float;
        out.real = half_to_double(static_cast<std::uint16_t>(h));
        return true;
      }
      case 26: {
        std::uint64_t f = 0;
        if (!argument(26, f)) return false;
        out.type = CborItem::Type::Float;
        out.real = std::bit_cast<float>(static_cast<std::uint32_t>(f));
        return true;
      }
      case 27: {
        std::uint64_t f = 0;
        if (!argument(27, f)) return false;
        out.type = CborItem::Type::Float;
        out.real = std::bit_cast<double>(f);
        return true;
      }
      case 31: return fail("unexpected break");
      default: return fail("unsupported simple value");
    }
  }
  static double half_to_double(std::uint16_t h) {
    const int exp = (h >> 10) & 0x1f;
    const int mant = h & 0x3ff;
    double val;
    if (exp == 0) val = std::ldexp(mant, -24);
    else if (exp != 31) val = std::ldexp(mant + 1024, exp - 25);
    else val = mant == 0 ? INFINITY : NAN;
    return (h & 0x8000) ? -val : val;
  }

  elements::ByteView d_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

std::expected<CborItem, std::string> decode_cbor(elements::ByteView data) {
  Reader r(data);
  CborItem item;
  if (!r.item(item, 0)) return std::unexpected(r.error());
  if (!r.at_end()) {
    r.fail("trailing data");
    return std::unexpected(r.error());
  }
  return item;
}

void CborWriter::head(std::uint8_t major, std::uint64_t v) {
  const auto m = static_cast<std::uint8_t>(major << 5);
  auto put = [&](int n) {
    for (int i = n - 1; i >= 0; --i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  if (v < 24) {
    out_.push_back(static_cast<char>(m | v));
  } else if (v <= 0xff) {
    out_.push_back(static_cast<char>(m | 24));
    put(1);
  } else if (v <= 0xffff) {
    out_.push_back(static_cast<char>(m | 25));
    put(2);
  } else if (v <= 0xffffffffu) {
    out_.push_back(static_cast<char>(m | 26));
    put(4);
  } else {
    out_.push_back(static_cast<char>(m | 27));
    put(8);
  }
}

void CborWriter::bytes(elements::ByteView b) {
  head(2, b.size());
  out_.append(reinterpret_cast<const char*>(b.data()), b.size());
}

void CborWriter::text(std::string_view t) {
  head(3, t.size());
  out_.append(t);
}

void CborWriter::float64(double d) {
  out_.push_back(static_cast<char>(0xfb));
  const auto bits = std::bit_cast<std::uint64_t>(d);
  for (int i = 7; i >= 0; --i) out_.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

}  // namespace kivro_registry

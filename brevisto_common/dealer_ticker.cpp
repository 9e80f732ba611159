#include "brevisto_common/dealer_ticker.h"

#include <algorithm>

#include "base/panic.h"

namespace brevisto_common {

namespace {

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t min;
    if (b0 < 0x80) {
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      min = 0x10000;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    std::uint32_t c = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

std::string InvalidTickerError::text() const {
  return fmt::format("Invalid ticker: {}, must be less than {} bytes", ticker, DealerTicker::kSize);
}

std::expected<DealerTicker, InvalidTickerError> DealerTicker::from_text(std::string_view text) {
  // A std::string_view can hold bytes that are not UTF-8; refusing them here
  // keeps text() from ever meeting them.
  if (text.size() > kSize || !valid_utf8(text)) {
    return std::unexpected(InvalidTickerError{std::string(text)});
  }
  DealerTicker t;
  std::copy(text.begin(), text.end(), t.bytes_.begin());
  return t;
}

std::string_view DealerTicker::text() const {
  std::size_t len = kSize;
  while (len > 0 && bytes_[len - 1] == '\0') --len;
  const std::string_view s(bytes_.data(), len);
  if (!valid_utf8(s)) base::panic("must be valid");
  return s;
}

std::string ExchangePair::to_string() const {
  std::string s(base.text());
  s += '/';
  s += quote.text();
  return s;
}

}  // namespace brevisto_common

#pragma once
// A short asset ticker (BTC, USDT, EUR) held in a fixed 8-byte field: copied
// and compared like a number, usable as a map key, no storage of its own.
// The text's UTF-8 bytes stand first and every byte after them is zero.

#include <array>
#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "brevisto_types/debug_print.h"

namespace brevisto_common {

struct InvalidTickerError {
  std::string ticker;  // the rejected text
  // "Invalid ticker: {}, must be less than 8 bytes"
  std::string text() const;
  void debug_fmt(brevisto_types::DebugFormatter& f) const {
    f.debug_struct("InvalidTickerError").field("ticker", ticker).finish();
  }
};

class DealerTicker {
 public:
  static constexpr std::size_t kSize = 8;

  constexpr DealerTicker() = default;
  // Texts of up to 8 bytes (not characters) are taken unchanged; longer texts
  // (and bytes that are not UTF-8) give InvalidTickerError.
  static std::expected<DealerTicker, InvalidTickerError> from_text(std::string_view text);

  // The bytes up to the last non-zero one; stops the process with "must be
  // valid" if they are not UTF-8 (no value made by from_text gets there).
  std::string_view text() const;
  const std::array<char, kSize>& bytes() const { return bytes_; }

  friend constexpr auto operator<=>(const DealerTicker&, const DealerTicker&) = default;

 private:
  std::array<char, kSize> bytes_{};
};

// The debug form is the ticker's text exactly: no quotes, no widening.
inline void debug_fmt(brevisto_types::DebugFormatter& f, const DealerTicker& t) { f.write(t.text()); }

// The two dealer tickers of a price source's pair.
struct ExchangePair {
  DealerTicker base;
  DealerTicker quote;

  // "BTC/USDT"
  std::string to_string() const;
  void debug_fmt(brevisto_types::DebugFormatter& f) const {
    f.debug_struct("ExchangePair").field("base", base).field("quote", quote).finish();
  }
  friend constexpr auto operator<=>(const ExchangePair&, const ExchangePair&) = default;
};

}  // namespace brevisto_common

// Display: the ticker's text, honouring width and alignment like any text.
template <>
struct fmt::formatter<brevisto_common::DealerTicker> : fmt::formatter<std::string_view> {
  auto format(const brevisto_common::DealerTicker& t, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(t.text(), ctx);
  }
};
template <>
struct fmt::formatter<brevisto_common::ExchangePair> : fmt::formatter<std::string_view> {
  auto format(const brevisto_common::ExchangePair& p, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(p.to_string(), ctx);
  }
};
template <>
struct fmt::formatter<brevisto_common::InvalidTickerError> : fmt::formatter<std::string_view> {
  auto format(const brevisto_common::InvalidTickerError& e, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.text(), ctx);
  }
};

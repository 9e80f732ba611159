#pragma once
// The currency in which amounts are priced: 28 fixed codes, or any other
// code of 3 to 24 bytes.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "kivro_common/error.h"

namespace kivro_common {

class PricingCurrency {
 public:
  enum class Code : std::uint8_t {
    BTC, USD, EUR, GBP, JPY, USDT, RUB, NGN, CAD, UAH, AUD, PLN, CHF, TRY,
    INR, IDR, MXN, ARS, COP, ZAR, AED, KRW, MYR, KHD, SGD, CLP, PEN, UGX,
    Other,
  };
  static constexpr std::size_t kOtherCapacity = 24;

  // "XBT" reads as BTC; fewer than 3 bytes: Generic("ticker length less than
  // 3"); an unknown code over 24 bytes: Generic("unknown currency <text>").
  static std::expected<PricingCurrency, CommonError> parse(std::string_view text);
  explicit PricingCurrency(Code code) : code_(code) {}

  Code code() const { return code_; }
  std::string text() const;
  friend bool operator==(const PricingCurrency&, const PricingCurrency&) = default;

 private:
  PricingCurrency() = default;
  Code code_ = Code::BTC;
  std::array<char, kOtherCapacity> other_{};
  std::uint8_t other_len_ = 0;
};

// The pair's text: the two codes with no separator ("BTCUSD").
std::string currency_pair_text(const PricingCurrency& first, const PricingCurrency& second);

}  // namespace kivro_common

/*
 * Maps a currency text to a fixed code or keeps an unlisted one as its own bytes, and maps it
 * back.
 */
#include "kivro_common/exchange_rates.h"

#include <algorithm>

namespace kivro_common {
namespace {

// The order must follow the Code enum, since parse turns an index into a Code and text does the
// reverse.
constexpr std::array<std::string_view, 28> kCodes = {
    "BTC", "USD", "EUR", "GBP", "JPY", "USDT", "RUB", "NGN", "CAD", "UAH", "AUD", "PLN", "CHF", "TRY",
    "INR", "IDR", "MXN", "ARS", "COP", "ZAR", "AED", "KRW", "MYR", "KHD", "SGD", "CLP", "PEN", "UGX",
};

}  // namespace

std::expected<PricingCurrency, CommonError> PricingCurrency::parse(std::string_view text) {
  if (text.size() < 3) return std::unexpected(CommonError::generic("ticker length less than 3"));
  if (text == "XBT") return PricingCurrency(Code::BTC);
  // The match is case-sensitive: "usd" is not USD and is kept as another code.
  if (auto it = std::find(kCodes.begin(), kCodes.end(), text); it != kCodes.end()) {
    return PricingCurrency(static_cast<Code>(it - kCodes.begin()));
  }
  if (text.size() > kOtherCapacity) {
    return std::unexpected(CommonError::generic("unknown currency " + std::string(text)));
  }
  PricingCurrency c;
  c.code_ = Code::Other;
  // The rest of the buffer stays zero, which the defaulted comparison needs because it compares
  // all 24 bytes.
  std::copy(text.begin(), text.end(), c.other_.begin());
  c.other_len_ = static_cast<std::uint8_t>(text.size());
  return c;
}

std::string PricingCurrency::text() const {
  // Other has no entry in kCodes, so it must be handled before the lookup.
  if (code_ == Code::Other) return std::string(other_.data(), other_len_);
  return std::string(kCodes[static_cast<std::size_t>(code_)]);
}

std::string currency_pair_text(const PricingCurrency& first, const PricingCurrency& second) {
  return first.text() + second.text();
}

}  // namespace kivro_common

#pragma once
// Amounts between minimal units and text: parsing user text at an asset's
// precision and formatting amounts for display, all in exact decimals.
#include "app/providers/wallet_state/assets.h"
#include "app/providers/wallet_state/decimal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app::providers::wallet_state {

class SatoshiRepository {
 public:
  explicit SatoshiRepository(AssetUtils utils) : utils_(utils) {}
  // Blanks removed, then the decimal rounded to the precision, halves away
  // from zero ("0.123456789" at 8 places is 12345679), in minimal units; none
  // for bad text, a precision outside 0..8 or a result outside 64 bits. For
  // amounts the app computes (amount times price, index times a factor).
  static std::optional<std::int64_t> parseAssetAmount(std::string_view text, int precision);
  // The same reading without rounding: a digit past the precision gives none.
  // For amounts a person or another program wrote, which are sent exactly as
  // written or not at all.
  static std::optional<std::int64_t> parseExactAmount(std::string_view text, int precision);
  // 0 when the text does not parse.
  std::int64_t satoshiForAmount(std::string_view text, const std::string& assetId) const;
  static Decimal toDecimal(std::int64_t amount, int precision) { return Decimal::from_units(amount, precision); }

 private:
  AssetUtils utils_;
};

struct AmountToStringParameters {
  std::int64_t amount = 0;
  bool forceSign = false;
  int precision = 8;
  bool trailingZeroes = false;
  bool useNumberFormatter = false;
  bool operator==(const AmountToStringParameters&) const = default;
  std::string text() const;
};

struct AmountToStringNamedParameters {
  std::int64_t amount = 0;
  std::string ticker;
  bool forceSign = false;
  int precision = 8;
  bool trailingZeroes = true;
  bool useNumberFormatter = false;
  bool operator==(const AmountToStringNamedParameters&) const = default;
  std::string text() const;
};

struct AmountToString {
  static std::string amountToString(const AmountToStringParameters& p);
  static std::string amountToStringNamed(const AmountToStringNamedParameters& p);
  static int scaleForAmount(const Decimal& value, int precision);
  static std::string amountToMobileFormatted(const Decimal& value, int precision, bool forceScaleWithInteger = true);
  static std::string indexPriceFormatted(const Decimal& price, int precision);
};

// Fixed form at the precision, trailing zeros, no sign: how balances show.
inline std::string balance_text(std::int64_t amount, int precision) {
  return AmountToString::amountToString({amount, false, precision, true, false});
}

}  // namespace app::providers::wallet_state

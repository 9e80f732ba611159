#pragma once
// Bitcoin values as a node writes them: JSON numbers of whole coins with at
// most 8 decimal places. They are read from their decimal text, never through
// a binary floating-point product, so 0.00001 (which a JSON writer may print
// as 1e-05) is exactly 1,000 satoshi.

#include <cstdint>
#include <expected>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brevisto_common::rpc {

struct InvalidBitcoinValue {
  static constexpr std::string_view kText = "invalid bitcoin value";
  std::string_view text() const { return kText; }
  friend bool operator==(InvalidBitcoinValue, InvalidBitcoinValue) = default;
};

// A decimal number of bitcoins ("-12.5", "0.00000001", "1e-05", "2E3") as a
// signed count of satoshi. More than 8 decimal places, anything that is not a
// number, or a value outside the signed 64-bit range fails.
std::expected<std::int64_t, InvalidBitcoinValue> btc_text_to_sat(std::string_view text);

// A JSON number of bitcoins, read from its text as the JSON writer prints it.
// A JSON string, or any other kind of value, fails.
std::expected<std::int64_t, InvalidBitcoinValue> bitcoin_value_from_json(
    const nlohmann::json& value);

}  // namespace brevisto_common::rpc

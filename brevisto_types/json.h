#pragma once
// JSON forms of the value types: each is its bare inner value (a number, or
// a hex text for HexBytes). Reading throws JsonReadError with a text of the
// form "invalid type: string \"x\", expected tuple struct TimestampMs";
// read_json gives the same failure as a value. Include only where JSON is read
// or written: this header pulls in nlohmann/json.hpp.

#include <expected>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "brevisto_types/hex_bytes.h"
#include "brevisto_types/values.h"

namespace brevisto_types {

class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a reader names what it found: "integer `5`", "floating point `1.5`",
// "string \"x\"", "boolean `true`", "null", "sequence", "map".
std::string json_unexpected(const nlohmann::json& j);
// "invalid type: {found}, expected {expected}"
[[noreturn]] void throw_invalid_type(const nlohmann::json& j, std::string_view expected);

TimestampMs timestamp_ms_from_json(const nlohmann::json& j);
TimestampUs timestamp_us_from_json(const nlohmann::json& j);
DurationMs duration_ms_from_json(const nlohmann::json& j);
DurationSec duration_sec_from_json(const nlohmann::json& j);
FeeRateSats fee_rate_sats_from_json(const nlohmann::json& j);
FeeRateBitcoin fee_rate_bitcoin_from_json(const nlohmann::json& j);
NormalFloat normal_float_from_json(const nlohmann::json& j);
AssetPrecision asset_precision_from_json(const nlohmann::json& j);
HexBytes hex_bytes_from_json(const nlohmann::json& j);

template <typename T>
std::expected<T, std::string> read_json(const nlohmann::json& j) {
  try {
    return j.get<T>();
  } catch (const JsonReadError& e) {
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace brevisto_types

namespace nlohmann {

#define BREVISTO_TYPES_JSON(Type, read, write)                                   \
  template <>                                                                     \
  struct adl_serializer<brevisto_types::Type> {                                   \
    static brevisto_types::Type from_json(const json& j) { return brevisto_types::read(j); } \
    static void to_json(json& j, const brevisto_types::Type& v) { j = write; }    \
  };

BREVISTO_TYPES_JSON(TimestampMs, timestamp_ms_from_json, v.value)
BREVISTO_TYPES_JSON(TimestampUs, timestamp_us_from_json, v.value)
BREVISTO_TYPES_JSON(DurationMs, duration_ms_from_json, v.value)
BREVISTO_TYPES_JSON(DurationSec, duration_sec_from_json, v.value)
BREVISTO_TYPES_JSON(FeeRateSats, fee_rate_sats_from_json, v.value)
BREVISTO_TYPES_JSON(FeeRateBitcoin, fee_rate_bitcoin_from_json, v.value)
BREVISTO_TYPES_JSON(NormalFloat, normal_float_from_json, v.value())
BREVISTO_TYPES_JSON(AssetPrecision, asset_precision_from_json, v.value())
BREVISTO_TYPES_JSON(HexBytes, hex_bytes_from_json, v.to_hex())

#undef BREVISTO_TYPES_JSON

}  // namespace nlohmann

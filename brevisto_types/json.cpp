#include "brevisto_types/json.h"

#include <limits>

#include <fmt/format.h>

#include "brevisto_types/decimal.h"

namespace brevisto_types {

namespace {

[[noreturn]] void throw_invalid_value(const nlohmann::json& j, std::string_view expected) {
  throw JsonReadError(fmt::format("invalid value: {}, expected {}", json_unexpected(j), expected));
}

std::uint64_t read_unsigned(const nlohmann::json& j, std::string_view expected, std::uint64_t max) {
  if (!j.is_number_integer()) throw_invalid_type(j, expected);  // also false for floats
  if (!j.is_number_unsigned() && j.get<std::int64_t>() < 0) throw_invalid_value(j, expected);
  const auto v = j.get<std::uint64_t>();
  if (v > max) throw_invalid_value(j, expected);
  return v;
}

double read_real(const nlohmann::json& j, std::string_view expected) {
  if (!j.is_number()) throw_invalid_type(j, expected);
  return j.get<double>();
}

}  // namespace

std::string json_unexpected(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return fmt::format("boolean `{}`", j.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return fmt::format("integer `{}`", j.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return fmt::format("integer `{}`", j.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return fmt::format("floating point `{}`", debug_f64(j.get<double>()));
    case nlohmann::json::value_t::string:
      return fmt::format("string {}", nlohmann::json(j.get<std::string>()).dump());
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    case nlohmann::json::value_t::binary: return "byte array";
    case nlohmann::json::value_t::discarded: return "discarded value";
  }
  return "value";
}

void throw_invalid_type(const nlohmann::json& j, std::string_view expected) {
  throw JsonReadError(fmt::format("invalid type: {}, expected {}", json_unexpected(j), expected));
}

TimestampMs timestamp_ms_from_json(const nlohmann::json& j) {
  return {read_unsigned(j, "tuple struct TimestampMs", std::numeric_limits<std::uint64_t>::max())};
}

TimestampUs timestamp_us_from_json(const nlohmann::json& j) {
  return {read_unsigned(j, "tuple struct TimestampUs", std::numeric_limits<std::uint64_t>::max())};
}

DurationMs duration_ms_from_json(const nlohmann::json& j) {
  return {read_unsigned(j, "tuple struct DurationMs", std::numeric_limits<std::uint64_t>::max())};
}

DurationSec duration_sec_from_json(const nlohmann::json& j) {
  return {static_cast<std::uint32_t>(
      read_unsigned(j, "tuple struct DurationSec", std::numeric_limits<std::uint32_t>::max()))};
}

FeeRateSats fee_rate_sats_from_json(const nlohmann::json& j) {
  return {read_real(j, "tuple struct FeeRateSats")};
}

FeeRateBitcoin fee_rate_bitcoin_from_json(const nlohmann::json& j) {
  return {read_real(j, "tuple struct FeeRateBitcoin")};
}

NormalFloat normal_float_from_json(const nlohmann::json& j) {
  auto v = NormalFloat::make(read_real(j, "f64"));
  if (!v) throw JsonReadError(v.error().text());
  return *v;
}

AssetPrecision asset_precision_from_json(const nlohmann::json& j) {
  const auto raw = read_unsigned(j, "u8", std::numeric_limits<std::uint8_t>::max());
  auto p = AssetPrecision::make(raw);
  if (!p) throw JsonReadError(p.error().text());
  return *p;
}

HexBytes hex_bytes_from_json(const nlohmann::json& j) {
  constexpr std::string_view kExpected = "a hex-encoded string";
  if (!j.is_string()) throw_invalid_type(j, kExpected);
  auto bytes = elements::hex_decode(j.get_ref<const std::string&>());
  if (!bytes) throw_invalid_value(j, kExpected);
  return HexBytes{std::move(*bytes)};
}

}  // namespace brevisto_types

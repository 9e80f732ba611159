#include "brevisto_common/rpc/amount.h"

#include <nlohmann/json.hpp>

#include "brevisto_common/types.h"

namespace brevisto_common::rpc {

// The decimal rules live with the amount types; this module only gives them
// the node's error value.
std::expected<std::int64_t, InvalidBitcoinValue> btc_text_to_sat(std::string_view text) {
  auto sat = brevisto_common::bitcoin_value_from_text(text);
  if (!sat) return std::unexpected(InvalidBitcoinValue{});
  return *sat;
}

std::expected<std::int64_t, InvalidBitcoinValue> bitcoin_value_from_json(
    const nlohmann::json& value) {
  auto sat = brevisto_common::bitcoin_value_from_json(value);
  if (!sat) return std::unexpected(InvalidBitcoinValue{});
  return *sat;
}

}  // namespace brevisto_common::rpc

#include "brevisto_client/server_errors.h"

#include <type_traits>

namespace brevisto_client {

std::string ServerRequestError::text() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Backend>) {
          return "Server error: " + v.message;
        } else if constexpr (std::is_same_v<T, UnregisteredGaid>) {
          return v.message;
        } else if constexpr (std::is_same_v<T, UnknownUtxo>) {
          return "Unknown UTXO, wait for wallet sync";
        } else if constexpr (std::is_same_v<T, Timeout>) {
          return "Request timeout";
        } else if constexpr (std::is_same_v<T, UnexpectedResponse>) {
          return "Unexpected response";
        } else {
          static_assert(std::is_same_v<T, Disconnected>);
          return "Disconnected";
        }
      },
      value);
}

std::string MarketWorkerError::text() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, RequestFailed>) {
          return v.error.text();
        } else if constexpr (std::is_same_v<T, AssetNotRegistered>) {
          return "asset is not registered, asset_id: " + v.asset_id.to_hex();
        } else if constexpr (std::is_same_v<T, MinOrderAmountsUnknown>) {
          return "min_order_amounts is not known";
        } else if constexpr (std::is_same_v<T, AssetNotInMinOrderAmounts>) {
          return "can't find asset in min_order_amounts";
        } else if constexpr (std::is_same_v<T, NoWalletData>) {
          return "no wallet_data";
        } else {
          static_assert(std::is_same_v<T, OtherError>);
          return v.message;
        }
      },
      value);
}

}  // namespace brevisto_client

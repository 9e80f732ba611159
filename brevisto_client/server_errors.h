#pragma once

// Why one request to the trading server, or one market operation, failed.
// Replies to the app and log lines carry `text()` unchanged.

#include <string>
#include <variant>

#include "brevisto_types/asset_id.h"

namespace brevisto_client {

struct ServerRequestError {
  // The server answered with an error of another code than the two below.
  struct Backend {
    std::string message;
    friend bool operator==(const Backend&, const Backend&) = default;
  };
  // The server answered with the code UnregisteredGaid.
  struct UnregisteredGaid {
    std::string message;
    friend bool operator==(const UnregisteredGaid&, const UnregisteredGaid&) = default;
  };
  // The server answered with the code UnknownUtxo (its message is dropped).
  struct UnknownUtxo {
    friend bool operator==(const UnknownUtxo&, const UnknownUtxo&) = default;
  };
  // No response with the request's id arrived in time.
  struct Timeout {
    friend bool operator==(const Timeout&, const Timeout&) = default;
  };
  // The response does not fit the request.
  struct UnexpectedResponse {
    friend bool operator==(const UnexpectedResponse&, const UnexpectedResponse&) = default;
  };
  // The connection is down; nothing was sent.
  struct Disconnected {
    friend bool operator==(const Disconnected&, const Disconnected&) = default;
  };

  std::variant<Backend, UnregisteredGaid, UnknownUtxo, Timeout, UnexpectedResponse, Disconnected> value;

  // "Server error: <message>", the UnregisteredGaid message alone,
  // "Unknown UTXO, wait for wallet sync", "Request timeout",
  // "Unexpected response" or "Disconnected".
  std::string text() const;

  friend bool operator==(const ServerRequestError&, const ServerRequestError&) = default;
};

struct MarketWorkerError {
  struct RequestFailed {
    ServerRequestError error;
    friend bool operator==(const RequestFailed&, const RequestFailed&) = default;
  };
  struct AssetNotRegistered {
    brevisto_types::AssetId asset_id;
    friend bool operator==(const AssetNotRegistered&, const AssetNotRegistered&) = default;
  };
  // The server's minimum order amounts have not arrived yet.
  struct MinOrderAmountsUnknown {
    friend bool operator==(const MinOrderAmountsUnknown&, const MinOrderAmountsUnknown&) = default;
  };
  // The minimum order amounts hold no entry for the asset.
  struct AssetNotInMinOrderAmounts {
    friend bool operator==(const AssetNotInMinOrderAmounts&, const AssetNotInMinOrderAmounts&) = default;
  };
  // No wallet is loaded.
  struct NoWalletData {
    friend bool operator==(const NoWalletData&, const NoWalletData&) = default;
  };
  // Any other failure, by its own text.
  struct OtherError {
    std::string message;
    friend bool operator==(const OtherError&, const OtherError&) = default;
  };

  std::variant<RequestFailed, AssetNotRegistered, MinOrderAmountsUnknown, AssetNotInMinOrderAmounts,
               NoWalletData, OtherError>
      value;

  // The carried request error's text, "asset is not registered, asset_id: <id>",
  // "min_order_amounts is not known", "can't find asset in min_order_amounts",
  // "no wallet_data", or the other error's own text.
  std::string text() const;

  friend bool operator==(const MarketWorkerError&, const MarketWorkerError&) = default;
};

}  // namespace brevisto_client

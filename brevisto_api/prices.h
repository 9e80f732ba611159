#pragma once
// Replies of outside HTTP services that the client reads with the same
// rules as the trading server's records: the price sources' tickers and a
// Liquid node's mempool-acceptance reply. (The trading server's own
// market-details reply is mkt::MarketDetailsResponse, market.h.)

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

// The Binance ticker price of one symbol; the price stays text here.
struct TickerPrice { std::string price; BREVISTO_API_REC(TickerPrice); };
// The BitPreco ticker of one market; what `success` and `market` mean is
// the price stream's business.
struct PriceItem {
  bool success = false;
  std::string market;
  double last = 0;
  BREVISTO_API_REC(PriceItem);
};

// One transaction's verdict of the node's mempool-acceptance test.
struct TestMempoolAcceptValue {
  Txid txid;
  std::optional<bool> allowed;
  std::optional<std::string> reject_reason;  // JSON "reject-reason"
  BREVISTO_API_REC(TestMempoolAcceptValue);
};
struct RpcError { std::string message; BREVISTO_API_REC(RpcError); };
// A node's JSON-RPC reply whose result is a list of verdicts.
struct RpcResult {
  std::optional<std::vector<TestMempoolAcceptValue>> result;
  std::optional<RpcError> error;
  BREVISTO_API_REC(RpcResult);
};

// Reads a whole HTTP reply body as T (trailing text fails).
template <class T>
std::expected<T, ReadError> read_body(std::string_view body) {
  T v{};
  ReadError error;
  if (!from_json(body, v, error)) return std::unexpected(std::move(error));
  return v;
}

}  // namespace brevisto_api

#pragma once
// Helpers the market worker's files share: market requests in the main
// API's `Market` variant, their replies, and the wallet the market uses.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "brevisto_api/market.h"
#include "brevisto_client/server_errors.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/market_state.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_client/worker/wallet_glue.h"

namespace brevisto_client::worker::market_detail {

inline constexpr std::string_view kMarketTarget = "brevisto_client::worker::market_worker";

template <typename T>
brevisto_api::Request market_request(T request) {
  return api::make_request<api::request_case("Market")>(brevisto_api::mkt::Request{std::move(request)});
}

// The market reply of type T, or nullptr for any other reply.
template <typename T>
const T* market_reply(const brevisto_api::Response& response) {
  const auto* market = api::response_as<api::response_case("Market")>(response);
  return market ? std::get_if<T>(&market->value) : nullptr;
}

// A market request with a reply handler.
void send_market(WorkerData& data, brevisto_api::mkt::Request request, ReplyHandler handler);
// A market request without a handler.
void send_market_nowait(WorkerData& data, brevisto_api::mkt::Request request);

// A blocking market request whose reply must be T.
template <typename T>
std::expected<T, ServerRequestError> send_market_blocking(WorkerData& data, brevisto_api::mkt::Request request) {
  auto reply = send_server_request(data, api::make_request<api::request_case("Market")>(std::move(request)));
  if (!reply) return std::unexpected(reply.error());
  const auto* payload = market_reply<T>(*reply);
  if (!payload) return std::unexpected(ServerRequestError{ServerRequestError::UnexpectedResponse{}});
  return *payload;
}


// Writes the chain into the settings' "event_proofs" and saves them.
void save_event_proofs(WorkerData& data, const brevisto_common::EventProofs& proofs);

// A blinding factor of zeros: the output it opens is explicit.
bool all_zero(const std::array<std::uint8_t, 32>& bytes);

}  // namespace brevisto_client::worker::market_detail

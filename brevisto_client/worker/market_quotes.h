#pragma once
// Quote subscriptions and instant swaps: starting and stopping quotes, the
// server's quote stream, taking a resting order, accepting a quote (the
// server's PSET verified, then signed), and the maker's signature requests.

#include <expected>
#include <optional>
#include <string>

#include "brevisto.pb.h"
#include "brevisto_api/market.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

void market_start_quotes_request(WorkerData& data, const brevisto::proto::To::StartQuotes& request);
void market_retry_start_quotes(WorkerData& data);
void market_start_order(WorkerData& data, const brevisto::proto::To::StartOrder& request);
void market_accept_quote(WorkerData& data, const brevisto::proto::To::AcceptQuote& request);

void market_on_quote(WorkerData& data, const brevisto_api::mkt::QuoteNotif& notification);
void market_on_maker_sign(WorkerData& data, const brevisto_api::mkt::MakerSignNotif& notification);
void market_on_tx_broadcast(WorkerData& data, const std::string& tx);


}  // namespace brevisto_client::worker

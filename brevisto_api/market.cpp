#include "brevisto_api/market.h"

namespace brevisto_api::mkt {

#define F(T, m) BREVISTO_FIELD(T, m)
#define S(T, m) BREVISTO_SECRET_FIELD(T, m)

// requests
BREVISTO_API_EMPTY_RECORD(ListMarketsRequest)
BREVISTO_API_EMPTY_RECORD(ChallengeRequest)
BREVISTO_API_RECORD(WalletKey, F(WalletKey, public_key), F(WalletKey, signature))
BREVISTO_API_RECORD(RegisterRequest, F(RegisterRequest, wallet_key))
BREVISTO_API_RECORD(LoginRequest, S(LoginRequest, token), F(LoginRequest, is_mobile), F(LoginRequest, is_jade),
                    F(LoginRequest, event_count))
BREVISTO_API_RECORD(SubscribeRequest, F(SubscribeRequest, asset_pair))
BREVISTO_API_RECORD(UnsubscribeRequest, F(UnsubscribeRequest, asset_pair))
BREVISTO_API_RECORD(AddUtxosRequest, F(AddUtxosRequest, utxos))
BREVISTO_API_RECORD(RemoveUtxosRequest, F(RemoveUtxosRequest, utxos))
BREVISTO_API_RECORD(CheckOutpointsRequest, F(CheckOutpointsRequest, outpoints))
BREVISTO_API_RECORD(AddOrderRequest, F(AddOrderRequest, asset_pair), F(AddOrderRequest, base_amount),
                    F(AddOrderRequest, price), F(AddOrderRequest, price_tracking), F(AddOrderRequest, min_price),
                    F(AddOrderRequest, max_price), F(AddOrderRequest, trade_dir), F(AddOrderRequest, ttl),
                    F(AddOrderRequest, receive_address), F(AddOrderRequest, change_address),
                    BREVISTO_FIELD_AS(AddOrderRequest, is_private, "private"), F(AddOrderRequest, client_order_id),
                    F(AddOrderRequest, signature))
BREVISTO_API_RECORD(EditOrderRequest, F(EditOrderRequest, order_id), F(EditOrderRequest, base_amount),
                    F(EditOrderRequest, price), F(EditOrderRequest, price_tracking), F(EditOrderRequest, min_price),
                    F(EditOrderRequest, max_price), F(EditOrderRequest, receive_address),
                    F(EditOrderRequest, change_address), F(EditOrderRequest, signature))
BREVISTO_API_RECORD(AddOfflineRequest, F(AddOfflineRequest, asset_pair), F(AddOfflineRequest, funding_tx),
                    BREVISTO_FIELD_AS(AddOfflineRequest, is_private, "private"),
                    F(AddOfflineRequest, client_order_id), F(AddOfflineRequest, ttl), F(AddOfflineRequest, input_utxo),
                    F(AddOfflineRequest, input_witness), F(AddOfflineRequest, output_address),
                    F(AddOfflineRequest, output_amount), F(AddOfflineRequest, output_asset_bf),
                    F(AddOfflineRequest, output_value_bf), F(AddOfflineRequest, output_ephemeral_sk))
BREVISTO_API_RECORD(CancelOrderRequest, F(CancelOrderRequest, order_id))
BREVISTO_API_RECORD(ResolveGaidRequest, F(ResolveGaidRequest, asset_id), F(ResolveGaidRequest, gaid))
BREVISTO_API_RECORD(StartQuotesRequest, F(StartQuotesRequest, asset_pair), F(StartQuotesRequest, asset_type),
                    F(StartQuotesRequest, amount), F(StartQuotesRequest, trade_dir), F(StartQuotesRequest, utxos),
                    F(StartQuotesRequest, receive_address), F(StartQuotesRequest, change_address),
                    F(StartQuotesRequest, order_id), F(StartQuotesRequest, private_id),
                    F(StartQuotesRequest, instant_swap), F(StartQuotesRequest, dealer_filter))
BREVISTO_API_EMPTY_RECORD(StopQuotesRequest)
BREVISTO_API_RECORD(MakerSignRequest, F(MakerSignRequest, quote_id), F(MakerSignRequest, pset))
BREVISTO_API_RECORD(GetQuoteRequest, F(GetQuoteRequest, quote_id))
BREVISTO_API_RECORD(TakerSignRequest, F(TakerSignRequest, quote_id), F(TakerSignRequest, pset))
BREVISTO_API_RECORD(GetOrderRequest, F(GetOrderRequest, order_id), F(GetOrderRequest, private_id))
BREVISTO_API_RECORD(ChartSubRequest, F(ChartSubRequest, asset_pair))
BREVISTO_API_RECORD(ChartUnsubRequest, F(ChartUnsubRequest, asset_pair))
BREVISTO_API_RECORD(LoadHistoryRequest, F(LoadHistoryRequest, start_time), F(LoadHistoryRequest, end_time),
                    F(LoadHistoryRequest, skip), F(LoadHistoryRequest, count))
BREVISTO_API_RECORD(AckRequest, F(AckRequest, nonce), F(AckRequest, signature))
BREVISTO_API_RECORD(BroadcastTxRequest, F(BroadcastTxRequest, tx))

// shared records
BREVISTO_API_RECORD(MarketInfo, F(MarketInfo, asset_pair), F(MarketInfo, fee_asset), F(MarketInfo, type))
BREVISTO_API_RECORD(PublicOrder, F(PublicOrder, order_id), F(PublicOrder, asset_pair), F(PublicOrder, trade_dir),
                    F(PublicOrder, amount), F(PublicOrder, price), F(PublicOrder, online))
BREVISTO_API_RECORD(OwnOrder, F(OwnOrder, order_id), F(OwnOrder, created_at), F(OwnOrder, client_order_id),
                    F(OwnOrder, asset_pair), F(OwnOrder, price), F(OwnOrder, price_tracking),
                    F(OwnOrder, orig_amount), F(OwnOrder, active_amount), F(OwnOrder, trade_dir), F(OwnOrder, ttl),
                    F(OwnOrder, private_id), F(OwnOrder, online), F(OwnOrder, receive_address),
                    F(OwnOrder, change_address), F(OwnOrder, offline_utxos))
BREVISTO_API_RECORD(HistoryOrder, F(HistoryOrder, id), F(HistoryOrder, order_id), F(HistoryOrder, client_order_id),
                    F(HistoryOrder, asset_pair), F(HistoryOrder, trade_dir), F(HistoryOrder, base_amount),
                    F(HistoryOrder, quote_amount), F(HistoryOrder, price), F(HistoryOrder, txid),
                    F(HistoryOrder, status))
BREVISTO_API_RECORD(MakerSwapInfo, F(MakerSwapInfo, order_id), F(MakerSwapInfo, price), F(MakerSwapInfo, base_amount),
                    F(MakerSwapInfo, quote_amount))
BREVISTO_API_RECORD(MinOrderAmounts, F(MinOrderAmounts, lbtc), F(MinOrderAmounts, usdt), F(MinOrderAmounts, eurx))

// replies
BREVISTO_API_RECORD(ListMarketsResponse, F(ListMarketsResponse, markets), F(ListMarketsResponse, token_quotes))
BREVISTO_API_RECORD(ChallengeResponse, F(ChallengeResponse, challenge))
BREVISTO_API_RECORD(RegisterResponse, S(RegisterResponse, token))
BREVISTO_API_RECORD(LoginResponse, F(LoginResponse, orders), F(LoginResponse, utxos), F(LoginResponse, new_events),
                    F(LoginResponse, min_order_amounts))
BREVISTO_API_RECORD(SubscribeResponse, F(SubscribeResponse, orders), F(SubscribeResponse, timestamp))
BREVISTO_API_EMPTY_RECORD(UnsubscribeResponse)
BREVISTO_API_RECORD(AddUtxosResponse, F(AddUtxosResponse, utxos))
BREVISTO_API_EMPTY_RECORD(RemoveUtxosResponse)
BREVISTO_API_RECORD(AddOrderResponse, F(AddOrderResponse, order))
BREVISTO_API_RECORD(EditOrderResponse, F(EditOrderResponse, order))
BREVISTO_API_RECORD(AddOfflineResponse, F(AddOfflineResponse, order))
BREVISTO_API_EMPTY_RECORD(CancelOrderResponse)
BREVISTO_API_RECORD(ResolveGaidResponse, F(ResolveGaidResponse, address))
BREVISTO_API_RECORD(StartQuotesResponse, F(StartQuotesResponse, quote_sub_id), F(StartQuotesResponse, fee_asset))
BREVISTO_API_EMPTY_RECORD(StopQuotesResponse)
BREVISTO_API_EMPTY_RECORD(MakerSignResponse)
BREVISTO_API_RECORD(GetQuoteResponse, F(GetQuoteResponse, pset), F(GetQuoteResponse, ttl),
                    F(GetQuoteResponse, receive_ephemeral_sk), F(GetQuoteResponse, change_ephemeral_sk))
BREVISTO_API_RECORD(TakerSignResponse, F(TakerSignResponse, txid))
BREVISTO_API_RECORD(GetOrderResponse, F(GetOrderResponse, asset_pair), F(GetOrderResponse, trade_dir),
                    F(GetOrderResponse, amount), F(GetOrderResponse, price), F(GetOrderResponse, fee_asset),
                    F(GetOrderResponse, online))
BREVISTO_API_RECORD(ChartSubResponse, F(ChartSubResponse, data))
BREVISTO_API_EMPTY_RECORD(ChartUnsubResponse)
BREVISTO_API_RECORD(LoadHistoryResponse, F(LoadHistoryResponse, list), F(LoadHistoryResponse, total))
BREVISTO_API_EMPTY_RECORD(AckResponse)
BREVISTO_API_EMPTY_RECORD(CheckOutpointsResponse)
BREVISTO_API_RECORD(BroadcastTxResponse, F(BroadcastTxResponse, txid))

// notifications
BREVISTO_API_RECORD(MarketAddedNotif, F(MarketAddedNotif, market))
BREVISTO_API_RECORD(MarketRemovedNotif, F(MarketRemovedNotif, asset_pair))
BREVISTO_API_RECORD(UtxoAddedNotif, F(UtxoAddedNotif, utxo))
BREVISTO_API_RECORD(UtxoRemovedNotif, F(UtxoRemovedNotif, utxo))
BREVISTO_API_RECORD(OwnOrderCreatedNotif, F(OwnOrderCreatedNotif, order))
BREVISTO_API_RECORD(OwnOrderRemovedNotif, F(OwnOrderRemovedNotif, order_id))
BREVISTO_API_RECORD(PublicOrderCreatedNotif, F(PublicOrderCreatedNotif, order))
BREVISTO_API_RECORD(PublicOrderRemovedNotif, F(PublicOrderRemovedNotif, asset_pair),
                    F(PublicOrderRemovedNotif, order_id))
BREVISTO_API_RECORD(QuoteNotif, F(QuoteNotif, quote_sub_id), F(QuoteNotif, asset_pair), F(QuoteNotif, asset_type),
                    F(QuoteNotif, amount), F(QuoteNotif, trade_dir), F(QuoteNotif, status))
BREVISTO_API_RECORD(MakerSignNotif, F(MakerSignNotif, quote_id), F(MakerSignNotif, orders), F(MakerSignNotif, pset))
BREVISTO_API_RECORD(MarketPriceNotif, F(MarketPriceNotif, asset_pair), F(MarketPriceNotif, ind_price),
                    F(MarketPriceNotif, last_price))
BREVISTO_API_RECORD(ChartUpdateNotif, F(ChartUpdateNotif, asset_pair), F(ChartUpdateNotif, update))
BREVISTO_API_RECORD(HistoryUpdatedNotif, F(HistoryUpdatedNotif, order), F(HistoryUpdatedNotif, is_new))
BREVISTO_API_RECORD(NewEventNotif, F(NewEventNotif, event))
BREVISTO_API_RECORD(TxBroadcastNotif, F(TxBroadcastNotif, tx))

// market details
BREVISTO_API_RECORD(MarketDetailsRequest, F(MarketDetailsRequest, asset_pair))
BREVISTO_API_RECORD(MarketDetailsResponse, F(MarketDetailsResponse, ind_price))

namespace {
// The one-variant unions of the market-details exchange.
struct MarketDetailsRequestMessage {
  std::variant<MarketDetailsRequest> value;
  static constexpr std::string_view kType = "MarketDetailsRequest";
  static constexpr std::array<std::string_view, 1> kNames = {"market_details"};
};
struct MarketDetailsResponseMessage {
  std::variant<MarketDetailsResponse> value;
  static constexpr std::string_view kType = "MarketDetailsResponse";
  static constexpr std::array<std::string_view, 1> kNames = {"market_details"};
};
}  // namespace

std::string write_market_details_request(const MarketDetailsRequest& request) {
  return to_json(MarketDetailsRequestMessage{request});
}

std::expected<MarketDetailsResponse, ReadError> read_market_details_response(std::string_view body) {
  MarketDetailsResponseMessage message;
  ReadError error;
  if (!from_json(body, message, error)) return std::unexpected(std::move(error));
  return std::get<0>(std::move(message.value));
}

}  // namespace brevisto_api::mkt

#undef F
#undef S

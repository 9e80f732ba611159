#pragma once
// The market sub-API: the order-book market's requests, replies and
// notifications, which travel inside the main API's `Market` variants, and
// the market-details exchange of the server's HTTP interface. The records
// live in `mkt` because several names repeat main-API names; every record
// is described once by its member table in market.cpp.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/events.h"
#include "brevisto_api/values.h"

namespace brevisto_api::mkt {

using brevisto_types::DurationMs;
using brevisto_types::TimestampMs;
// Debug forms of records and unions, found by argument lookup here too.
using brevisto_api::debug_fmt;

// ---- requests ---------------------------------------------------------------

struct ListMarketsRequest { BREVISTO_API_REC(ListMarketsRequest); };
struct ChallengeRequest { BREVISTO_API_REC(ChallengeRequest); };
struct WalletKey {
  PublicKey33 public_key;
  std::string signature;
  BREVISTO_API_REC(WalletKey);
};
struct RegisterRequest { std::optional<WalletKey> wallet_key; BREVISTO_API_REC(RegisterRequest); };
// The token is the market login credential: masked in debug forms.
struct LoginRequest {
  std::string token;
  bool is_mobile = false;
  bool is_jade = false;
  std::uint64_t event_count = 0;
  BREVISTO_API_REC(LoginRequest);
};
struct SubscribeRequest { AssetPair asset_pair; BREVISTO_API_REC(SubscribeRequest); };
struct UnsubscribeRequest { AssetPair asset_pair; BREVISTO_API_REC(UnsubscribeRequest); };
struct AddUtxosRequest { std::vector<Utxo> utxos; BREVISTO_API_REC(AddUtxosRequest); };
struct RemoveUtxosRequest { std::vector<OutPoint> utxos; BREVISTO_API_REC(RemoveUtxosRequest); };
struct CheckOutpointsRequest { std::vector<OutPoint> outpoints; BREVISTO_API_REC(CheckOutpointsRequest); };
// The members of ClientEvent::AddOrder in the same order, plus the
// event-proof signature.
struct AddOrderRequest {
  AssetPair asset_pair;
  std::uint64_t base_amount = 0;
  std::optional<NormalFloat> price;
  std::optional<NormalFloat> price_tracking;
  std::optional<NormalFloat> min_price;
  std::optional<NormalFloat> max_price;
  TradeDir trade_dir = TradeDir::Sell;
  std::optional<DurationMs> ttl;
  LiquidAddress receive_address;
  LiquidAddress change_address;
  bool is_private = false;  // JSON "private"
  std::optional<std::string> client_order_id;
  std::optional<std::string> signature;
  BREVISTO_API_REC(AddOrderRequest);
};
struct EditOrderRequest {
  OrdId order_id;
  std::optional<std::uint64_t> base_amount;
  std::optional<NormalFloat> price;
  std::optional<NormalFloat> price_tracking;
  std::optional<NormalFloat> min_price;
  std::optional<NormalFloat> max_price;
  std::optional<LiquidAddress> receive_address;
  std::optional<LiquidAddress> change_address;
  std::optional<std::string> signature;
  BREVISTO_API_REC(EditOrderRequest);
};
// One witness item: written as an array of byte values.
using WitnessItem = std::vector<std::uint8_t>;
struct AddOfflineRequest {
  AssetPair asset_pair;
  std::optional<HexBytes> funding_tx;
  bool is_private = false;  // JSON "private"
  std::optional<std::string> client_order_id;
  std::optional<DurationMs> ttl;
  Utxo input_utxo;
  std::vector<WitnessItem> input_witness;
  LiquidAddress output_address;
  std::uint64_t output_amount = 0;
  BlindingFactor output_asset_bf;
  BlindingFactor output_value_bf;
  SecretKey output_ephemeral_sk;
  BREVISTO_API_REC(AddOfflineRequest);
};
struct CancelOrderRequest { OrdId order_id; BREVISTO_API_REC(CancelOrderRequest); };
struct ResolveGaidRequest { AssetId asset_id; std::string gaid; BREVISTO_API_REC(ResolveGaidRequest); };
struct StartQuotesRequest {
  AssetPair asset_pair;
  AssetType asset_type = AssetType::Base;
  std::uint64_t amount = 0;
  TradeDir trade_dir = TradeDir::Sell;
  std::vector<Utxo> utxos;
  LiquidAddress receive_address;
  LiquidAddress change_address;
  std::optional<OrdId> order_id;
  std::optional<std::string> private_id;
  bool instant_swap = false;
  std::optional<std::string> dealer_filter;
  BREVISTO_API_REC(StartQuotesRequest);
};
struct StopQuotesRequest { BREVISTO_API_REC(StopQuotesRequest); };
struct MakerSignRequest { QuoteId quote_id; std::string pset; BREVISTO_API_REC(MakerSignRequest); };
struct GetQuoteRequest { QuoteId quote_id; BREVISTO_API_REC(GetQuoteRequest); };
struct TakerSignRequest { QuoteId quote_id; std::string pset; BREVISTO_API_REC(TakerSignRequest); };
struct GetOrderRequest { OrdId order_id; std::optional<std::string> private_id; BREVISTO_API_REC(GetOrderRequest); };
struct ChartSubRequest { AssetPair asset_pair; BREVISTO_API_REC(ChartSubRequest); };
struct ChartUnsubRequest { AssetPair asset_pair; BREVISTO_API_REC(ChartUnsubRequest); };
struct LoadHistoryRequest {
  std::optional<std::uint64_t> start_time;
  std::optional<std::uint64_t> end_time;
  std::optional<std::uint64_t> skip;
  std::optional<std::uint64_t> count;
  BREVISTO_API_REC(LoadHistoryRequest);
};
struct AckRequest { std::uint32_t nonce = 0; std::string signature; BREVISTO_API_REC(AckRequest); };
struct BroadcastTxRequest { HexBytes tx; BREVISTO_API_REC(BroadcastTxRequest); };

// The 25 market requests, by their snake_case names.
struct Request {
  std::variant<ListMarketsRequest, ChallengeRequest, RegisterRequest, LoginRequest, SubscribeRequest,
               UnsubscribeRequest, AddUtxosRequest, RemoveUtxosRequest, AddOrderRequest, EditOrderRequest,
               AddOfflineRequest, CancelOrderRequest, ResolveGaidRequest, StartQuotesRequest, StopQuotesRequest,
               MakerSignRequest, GetQuoteRequest, TakerSignRequest, GetOrderRequest, ChartSubRequest,
               ChartUnsubRequest, LoadHistoryRequest, AckRequest, CheckOutpointsRequest, BroadcastTxRequest>
      value;
  static constexpr std::string_view kType = "Request";
  static constexpr std::array<std::string_view, 25> kNames = {
      "list_markets", "challenge",    "register",     "login",       "subscribe",   "unsubscribe",
      "add_utxos",    "remove_utxos", "add_order",    "edit_order",  "add_offline", "cancel_order",
      "resolve_gaid", "start_quotes", "stop_quotes",  "maker_sign",  "get_quote",   "taker_sign",
      "get_order",    "chart_sub",    "chart_unsub",  "load_history", "ack",        "check_outpoints",
      "broadcast_tx"};
  friend bool operator==(const Request&, const Request&) = default;
};

// ---- shared records of replies and notifications ------------------------------

struct MarketInfo {
  AssetPair asset_pair;
  AssetType fee_asset = AssetType::Base;  // the side of the pair that carries the fee
  MarketType type = MarketType::Stablecoin;
  BREVISTO_API_REC(MarketInfo);
};
struct PublicOrder {
  OrdId order_id;
  AssetPair asset_pair;
  TradeDir trade_dir = TradeDir::Sell;
  std::uint64_t amount = 0;
  NormalFloat price = zero_float();
  bool online = false;
  BREVISTO_API_REC(PublicOrder);
};
struct OwnOrder {
  OrdId order_id;
  TimestampMs created_at;
  std::optional<std::string> client_order_id;
  AssetPair asset_pair;
  NormalFloat price = zero_float();
  std::optional<NormalFloat> price_tracking;
  std::uint64_t orig_amount = 0;
  std::uint64_t active_amount = 0;
  TradeDir trade_dir = TradeDir::Sell;
  std::optional<DurationMs> ttl;
  std::optional<std::string> private_id;
  bool online = false;
  LiquidAddress receive_address;
  std::optional<LiquidAddress> change_address;
  std::optional<std::vector<OutPoint>> offline_utxos;
  BREVISTO_API_REC(OwnOrder);
};
struct HistoryOrder {
  HistId id;
  OrdId order_id;
  std::optional<std::string> client_order_id;
  AssetPair asset_pair;
  TradeDir trade_dir = TradeDir::Sell;
  std::uint64_t base_amount = 0;
  std::uint64_t quote_amount = 0;
  NormalFloat price = zero_float();
  std::optional<Txid> txid;
  HistStatus status = HistStatus::Mempool;
  BREVISTO_API_REC(HistoryOrder);
};
struct MakerSwapInfo {
  OrdId order_id;
  NormalFloat price = zero_float();
  std::uint64_t base_amount = 0;
  std::uint64_t quote_amount = 0;
  BREVISTO_API_REC(MakerSwapInfo);
};
struct MinOrderAmounts {
  std::uint64_t lbtc = 0;
  std::uint64_t usdt = 0;
  std::uint64_t eurx = 0;
  BREVISTO_API_REC(MinOrderAmounts);
};

// ---- replies ----------------------------------------------------------------

struct ListMarketsResponse {
  std::vector<MarketInfo> markets;
  std::vector<AssetId> token_quotes;
  BREVISTO_API_REC(ListMarketsResponse);
};
struct ChallengeResponse { std::string challenge; BREVISTO_API_REC(ChallengeResponse); };
// The token that later market logins carry: masked in debug forms.
struct RegisterResponse { std::string token; BREVISTO_API_REC(RegisterResponse); };
struct LoginResponse {
  std::vector<OwnOrder> orders;
  std::vector<OutPoint> utxos;
  std::vector<EventWithSignature> new_events;
  std::optional<MinOrderAmounts> min_order_amounts;
  BREVISTO_API_REC(LoginResponse);
};
struct SubscribeResponse {
  std::vector<PublicOrder> orders;
  TimestampMs timestamp;
  BREVISTO_API_REC(SubscribeResponse);
};
struct UnsubscribeResponse { BREVISTO_API_REC(UnsubscribeResponse); };
struct AddUtxosResponse { std::vector<OutPoint> utxos; BREVISTO_API_REC(AddUtxosResponse); };
struct RemoveUtxosResponse { BREVISTO_API_REC(RemoveUtxosResponse); };
struct AddOrderResponse { OwnOrder order; BREVISTO_API_REC(AddOrderResponse); };
struct EditOrderResponse { OwnOrder order; BREVISTO_API_REC(EditOrderResponse); };
struct AddOfflineResponse { OwnOrder order; BREVISTO_API_REC(AddOfflineResponse); };
struct CancelOrderResponse { BREVISTO_API_REC(CancelOrderResponse); };
struct ResolveGaidResponse { LiquidAddress address; BREVISTO_API_REC(ResolveGaidResponse); };
struct StartQuotesResponse {
  QuoteSubId quote_sub_id;
  AssetType fee_asset = AssetType::Base;
  BREVISTO_API_REC(StartQuotesResponse);
};
struct StopQuotesResponse { BREVISTO_API_REC(StopQuotesResponse); };
struct MakerSignResponse { BREVISTO_API_REC(MakerSignResponse); };
// The ephemeral keys are secret: SecretKey never shows them.
struct GetQuoteResponse {
  std::string pset;
  DurationMs ttl;
  SecretKey receive_ephemeral_sk;
  std::optional<SecretKey> change_ephemeral_sk;
  BREVISTO_API_REC(GetQuoteResponse);
};
struct TakerSignResponse { Txid txid; BREVISTO_API_REC(TakerSignResponse); };
struct GetOrderResponse {
  AssetPair asset_pair;
  TradeDir trade_dir = TradeDir::Sell;
  std::uint64_t amount = 0;
  NormalFloat price = zero_float();
  AssetType fee_asset = AssetType::Base;
  bool online = false;
  BREVISTO_API_REC(GetOrderResponse);
};
struct ChartSubResponse { std::vector<ChartPoint> data; BREVISTO_API_REC(ChartSubResponse); };
struct ChartUnsubResponse { BREVISTO_API_REC(ChartUnsubResponse); };
struct LoadHistoryResponse {
  std::vector<HistoryOrder> list;
  std::uint64_t total = 0;  // entries in the whole history
  BREVISTO_API_REC(LoadHistoryResponse);
};
struct AckResponse { BREVISTO_API_REC(AckResponse); };
struct CheckOutpointsResponse { BREVISTO_API_REC(CheckOutpointsResponse); };
struct BroadcastTxResponse { Txid txid; BREVISTO_API_REC(BroadcastTxResponse); };

// The replies, under the names of the requests they answer.
struct Response {
  std::variant<ListMarketsResponse, ChallengeResponse, RegisterResponse, LoginResponse, SubscribeResponse,
               UnsubscribeResponse, AddUtxosResponse, RemoveUtxosResponse, AddOrderResponse, EditOrderResponse,
               AddOfflineResponse, CancelOrderResponse, ResolveGaidResponse, StartQuotesResponse,
               StopQuotesResponse, MakerSignResponse, GetQuoteResponse, TakerSignResponse, GetOrderResponse,
               ChartSubResponse, ChartUnsubResponse, LoadHistoryResponse, AckResponse, CheckOutpointsResponse,
               BroadcastTxResponse>
      value;
  static constexpr std::string_view kType = "Response";
  static constexpr auto kNames = Request::kNames;
  friend bool operator==(const Response&, const Response&) = default;
};

// ---- notifications ----------------------------------------------------------

struct MarketAddedNotif { MarketInfo market; BREVISTO_API_REC(MarketAddedNotif); };
struct MarketRemovedNotif { AssetPair asset_pair; BREVISTO_API_REC(MarketRemovedNotif); };
struct UtxoAddedNotif { OutPoint utxo; BREVISTO_API_REC(UtxoAddedNotif); };
struct UtxoRemovedNotif { OutPoint utxo; BREVISTO_API_REC(UtxoRemovedNotif); };
struct OwnOrderCreatedNotif { OwnOrder order; BREVISTO_API_REC(OwnOrderCreatedNotif); };
struct OwnOrderRemovedNotif { OrdId order_id; BREVISTO_API_REC(OwnOrderRemovedNotif); };
struct PublicOrderCreatedNotif { PublicOrder order; BREVISTO_API_REC(PublicOrderCreatedNotif); };
struct PublicOrderRemovedNotif { AssetPair asset_pair; OrdId order_id; BREVISTO_API_REC(PublicOrderRemovedNotif); };
struct QuoteNotif {
  QuoteSubId quote_sub_id;
  AssetPair asset_pair;
  AssetType asset_type = AssetType::Base;  // the side that `amount` counts
  std::uint64_t amount = 0;
  TradeDir trade_dir = TradeDir::Sell;
  QuoteStatus status;
  BREVISTO_API_REC(QuoteNotif);
};
struct MakerSignNotif {
  QuoteId quote_id;
  std::vector<MakerSwapInfo> orders;
  std::string pset;
  BREVISTO_API_REC(MakerSignNotif);
};
struct MarketPriceNotif {
  AssetPair asset_pair;
  std::optional<NormalFloat> ind_price;
  std::optional<NormalFloat> last_price;
  BREVISTO_API_REC(MarketPriceNotif);
};
struct ChartUpdateNotif { AssetPair asset_pair; ChartPoint update; BREVISTO_API_REC(ChartUpdateNotif); };
struct HistoryUpdatedNotif { HistoryOrder order; bool is_new = false; BREVISTO_API_REC(HistoryUpdatedNotif); };
struct NewEventNotif { EventWithSignature event; BREVISTO_API_REC(NewEventNotif); };
struct TxBroadcastNotif { std::string tx; BREVISTO_API_REC(TxBroadcastNotif); };

struct Notification {
  std::variant<MarketAddedNotif, MarketRemovedNotif, UtxoAddedNotif, UtxoRemovedNotif, OwnOrderCreatedNotif,
               OwnOrderRemovedNotif, PublicOrderCreatedNotif, PublicOrderRemovedNotif, QuoteNotif, MakerSignNotif,
               MarketPriceNotif, ChartUpdateNotif, HistoryUpdatedNotif, NewEventNotif, TxBroadcastNotif>
      value;
  static constexpr std::string_view kType = "Notification";
  static constexpr std::array<std::string_view, 15> kNames = {
      "market_added",         "market_removed",       "utxo_added", "utxo_removed",  "own_order_created",
      "own_order_removed",    "public_order_created", "public_order_removed", "quote", "maker_sign",
      "market_price",         "chart_update",         "history_updated", "new_event", "tx_broadcast"};
  friend bool operator==(const Notification&, const Notification&) = default;
};

// ---- market details (the server's HTTP interface) ----------------------------

struct MarketDetailsRequest { AssetPair asset_pair; BREVISTO_API_REC(MarketDetailsRequest); };
struct MarketDetailsResponse { std::optional<NormalFloat> ind_price; BREVISTO_API_REC(MarketDetailsResponse); };

// {"market_details":{"asset_pair":{...}}}, compact.
std::string write_market_details_request(const MarketDetailsRequest& request);
// The reply body {"market_details":{...}}; any other key is an unknown
// variant with "market_details" the one expected name.
std::expected<MarketDetailsResponse, ReadError> read_market_details_response(std::string_view body);

}  // namespace brevisto_api::mkt

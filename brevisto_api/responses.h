/*
 * Holds the C++ values that server frames are decoded into. Plain records, marked with
 * BREVISTO_API_REC, nest into two tagged unions: Response for answers to requests, and
 * Notification for messages that answer none. These unions, like SubscribedValue and
 * LocalMessageDetails inside them, pair a std::variant with a kNames array by position, so a JSON
 * tag and an alternative index stand for each other. The enums do the same through EnumNames. Some
 * records serve several messages, so a changed field in Details or OrderCreatedNotification
 * changes the JSON of each message that holds it.
 */
#pragma once
// Replies and notifications of the trading server's main API. Every
// payload record is described once by its member table in responses.cpp.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/requests.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

// Any JSON value, kept as its exact text and written back unchanged.
struct RawJson {
  // Must hold one complete JSON value before it is written: a default RawJson has empty text and
  // would leave a key with nothing after its colon.
  std::string text;
  std::string debug_string() const { return text; }
  // Compares the text byte by byte, so `1.0` and `1`, or two objects with the same keys in another
  // order, are unequal.
  friend bool operator==(const RawJson&, const RawJson&) = default;
};
template <>
struct Codec<RawJson> {
  static bool read(Reader& r, RawJson& v) { return r.read_raw(v.text); }
  // Appended without quotes or escapes because the text is JSON already; the write options have no
  // effect on it.
  static void write(std::string& out, const RawJson& v, const WriteOptions&) { out += v.text; }
};

enum class OrderType { Bitcoin, Asset };
template <>
struct EnumNames<OrderType> {
  static constexpr std::string_view type = "OrderType";
  // Names stand in enumerator order: OrderType::Asset is 1 and names[1] is "Asset". Reordering
  // only one of the two lists would still compile.
  static constexpr std::array<std::string_view, 2> names = {"Bitcoin", "Asset"};
  // -1 is not an index into `names`, so no entry is marked as a fallback. LocalMessageDetails
  // below makes the other choice, with kCatchAll at 2.
  static constexpr int catch_all = -1;
};

// A new state has to enter this list and `names` at the same place, and the array size has to grow
// with it. At present Done is 3 and names[3] is "Done".
enum class PegTxState { InsufficientAmount, Detected, Processing, Done };
template <>
struct EnumNames<PegTxState> {
  static constexpr std::string_view type = "PegTxState";
  static constexpr std::array<std::string_view, 4> names = {"InsufficientAmount", "Detected", "Processing", "Done"};
  static constexpr int catch_all = -1;
};

struct AmpAssetRestrictions {
  // Two different values: nullopt when there is no list, an empty vector when the list is there
  // but has no entries.
  std::optional<std::vector<std::string>> allowed_countries;
  BREVISTO_API_REC(AmpAssetRestrictions);
};
// vout is unsigned here but signed in TxStatus, so comparing the two needs a conversion.
struct IssuancePrevout { Txid txid; std::uint32_t vout = 0; BREVISTO_API_REC(IssuancePrevout); };

struct Asset {
  AssetId asset_id;
  std::string name;
  Ticker ticker;
  std::optional<std::string> icon;
  // Above 8 fails the read of the whole reply (a decode error, never a stop).
  brevisto_types::AssetPrecision precision = brevisto_types::AssetPrecision::bitcoin();
  std::optional<std::string> icon_url;
  // An optional<bool> has three states, and using it as a condition asks only whether it is set: a
  // held false still tests as true. Take the flag with value_or or by dereferencing. This goes for
  // always_show, payjoin and Details::two_step as well.
  std::optional<bool> instant_swaps;
  std::optional<std::string> domain;
  std::optional<std::string> domain_agent;
  std::optional<std::string> domain_agent_link;
  std::optional<bool> always_show;
  std::optional<IssuancePrevout> issuance_prevout;
  std::optional<std::string> issuer_pubkey;
  // Not split into fields, so the contract's members can vary without a change to this record;
  // code that needs one of them has to parse the text itself.
  std::optional<RawJson> contract;
  std::optional<MarketType> market_type;
  // A real number here, while Details and SwapDoneNotification have an integer of the same name;
  // assigning this one to theirs would drop the fraction.
  std::optional<double> server_fee;
  std::optional<AmpAssetRestrictions> amp_asset_restrictions;
  std::optional<bool> payjoin;
  BREVISTO_API_REC(Asset);
};

// The same single field as AmpAssetsResponse, yet a separate type, so that Response has two
// distinct alternatives that std::get can select by type.
struct AssetsResponse { std::vector<Asset> assets; BREVISTO_API_REC(AssetsResponse); };
struct AmpAssetsResponse { std::vector<Asset> assets; BREVISTO_API_REC(AmpAssetsResponse); };

struct PegResponse {
  Hash32 order_id;
  std::string peg_addr;
  std::int64_t created_at = 0;
  std::int64_t expires_at = 0;
  // nullopt and 0 are different answers, so test for presence before using the amount.
  std::optional<std::int64_t> recv_amount;
  BREVISTO_API_REC(PegResponse);
};

// The state comes in three forms: free text in status, the enum in tx_state and a number in
// tx_state_code. Nothing here keeps them in step, so code should decide on one of them.
struct TxStatus {
  Hash32 tx_hash;
  std::int32_t vout = 0;
  std::string status;
  std::int64_t amount = 0;
  std::optional<std::int64_t> payout;
  PegTxState tx_state = PegTxState::Detected;
  std::int32_t tx_state_code = 0;
  // Optional members may be left out of the JSON altogether: the PegStatus frame in
  // envelope_test.cpp reads without payout, both confirmation counts and payout_txid.
  std::optional<std::int32_t> detected_confs;
  std::optional<std::int32_t> total_confs;
  std::int64_t created_at = 0;
  std::optional<Hash32> payout_txid;
  BREVISTO_API_REC(TxStatus);
};

struct PegStatus {
  Hash32 order_id;
  bool peg_in = false;
  std::string addr;
  std::string addr_recv;
  // May be empty, so check before taking front(). An entry has an amount, a state and a created_at
  // of its own, apart from the order's.
  std::vector<TxStatus> list;
  std::int64_t created_at = 0;
  std::int64_t expires_at = 0;
  std::optional<std::string> return_address;
  std::optional<brevisto_types::FeeRateSats> fee_rate;
  BREVISTO_API_REC(PegStatus);
};

// Carried both by the LoadPrices reply and by the UpdatePrices notification, so one handler can
// take either. The two prices are optional independently: `"ind":1.5,"last":null` gives 1.5 and
// nullopt.
struct LoadPricesResponse {
  AssetId asset;
  std::optional<double> ind;
  std::optional<double> last;
  BREVISTO_API_REC(LoadPricesResponse);
};

// Shared by SubmitResponse, SignNotification, LinkResponse and OrderCreatedNotification. The
// initial side, order_type and market only give a record built in C++ a defined state; they say
// nothing about a real order.
struct Details {
  AssetId asset;
  std::int64_t bitcoin_amount = 0;
  std::int64_t asset_amount = 0;
  double price = 0;
  std::int64_t server_fee = 0;
  OrderSide side = OrderSide::Maker;
  bool send_bitcoins = false;
  OrderType order_type = OrderType::Bitcoin;
  MarketType market = MarketType::Stablecoin;
  std::optional<bool> two_step;
  BREVISTO_API_REC(Details);
};

struct Own {
  // The price itself, whereas LinkResponse::index_price is a bool under the same name.
  std::optional<double> index_price;
  bool is_private = false;  // JSON "private"
  bool two_step = false;
  BREVISTO_API_REC(Own);
};

struct SwapPrice { AssetId asset_id; Txid txid; double price = 0; BREVISTO_API_REC(SwapPrice); };

struct SubmitResponse { Hash32 order_id; Details details; BREVISTO_API_REC(SubmitResponse); };

struct SignNotification {
  Hash32 order_id;
  std::string pset;
  Details details;
  std::optional<std::vector<std::string>> nonces;
  BREVISTO_API_REC(SignNotification);
};
// Wraps the same record that the Sign notification carries directly, so here it sits one level
// deeper, in `data`.
struct GetSignResponse { SignNotification data; BREVISTO_API_REC(GetSignResponse); };
struct SubscribeValueResponse { BREVISTO_API_REC(SubscribeValueResponse); };

struct FeeRate {
  std::int32_t blocks = 0;
  brevisto_types::FeeRateSats value;
  BREVISTO_API_REC(FeeRate);
};

struct ServerStatus {
  std::int64_t min_peg_in_amount = 0;
  std::int64_t min_peg_out_amount = 0;
  double server_fee_percent_peg_in = 0;
  double server_fee_percent_peg_out = 0;
  std::int64_t min_submit_amount = 0;
  double price_band = 0;
  brevisto_types::FeeRateSats elements_fee_rate;
  std::vector<FeeRate> bitcoin_fee_rates;
  std::string upload_url;
  AssetId policy_asset;
  std::uint64_t peg_out_bitcoin_tx_vsize = 0;
  BREVISTO_API_REC(ServerStatus);
};

// This and the next five records are the payloads of SubscribedValue. The amounts are unsigned, so
// subtracting a larger one wraps to a huge number instead of going negative, while the minimums in
// ServerStatus are signed.
struct MinAmountValue { std::uint64_t min_amount = 0; BREVISTO_API_REC(MinAmountValue); };
struct AvailableValue { std::uint64_t available = 0; BREVISTO_API_REC(AvailableValue); };
struct FixedFeeValue { std::uint64_t fixed_fee = 0; BREVISTO_API_REC(FixedFeeValue); };
struct FeeRateValue { double fee_rate = 0; BREVISTO_API_REC(FeeRateValue); };
struct FeeRateSatsValue { brevisto_types::FeeRateSats fee_rate; BREVISTO_API_REC(FeeRateSatsValue); };
struct VsizeValue { std::uint64_t vsize = 0; BREVISTO_API_REC(VsizeValue); };

struct SubscribedValue {
  // MinAmountValue, AvailableValue and FeeRateValue occur twice, once for each direction. std::get
  // by type does not compile for them, and the type alone does not tell the direction, so go by
  // index(): 0 is PegInMinAmount and 4 is PegOutMinAmount, both with a MinAmountValue.
  std::variant<MinAmountValue, AvailableValue, FixedFeeValue, FeeRateValue, MinAmountValue, AvailableValue,
               FeeRateSatsValue, VsizeValue, FeeRateValue>
      value;
  static constexpr std::string_view kType = "SubscribedValue";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 9> kNames = {
      "PegInMinAmount", "PegInWalletBalance", "PegInFixedFee", "PegInFeeRate", "PegOutMinAmount",
      "PegOutWalletBalance", "PegOutNextBlockFeeRate", "PegOutFixedFeeVsize", "PegOutFeeRate"};
  // The variant compares the index before the payload, so equal balances at index 1 and index 5
  // are still unequal.
  friend bool operator==(const SubscribedValue&, const SubscribedValue&) = default;
};
struct SubscribedValueNotification { SubscribedValue value; BREVISTO_API_REC(SubscribedValueNotification); };
struct UnsubscribeValueResponse { BREVISTO_API_REC(UnsubscribeValueResponse); };
struct PegFeeResponse { std::int64_t recv_amount = 0; BREVISTO_API_REC(PegFeeResponse); };
struct ConversionRatesResponse {
  // Look rates up with find(): operator[] would insert a rate of 0 for a currency that is not
  // there.
  std::map<std::string, double> usd_conversion_rates;
  BREVISTO_API_REC(ConversionRatesResponse);
};

// Also the list element of LoginResponse and SubscribeResponse, so one routine can take up orders
// from those two replies and from the notification.
struct OrderCreatedNotification {
  Hash32 order_id;
  Details details;
  std::int64_t created_at = 0;
  std::optional<std::int64_t> expires_at;
  bool two_step = false;
  std::optional<Own> own;
  BREVISTO_API_REC(OrderCreatedNotification);
};
struct LoginResponse {
  Hash32 session_id;
  std::vector<OrderCreatedNotification> orders;
  BREVISTO_API_REC(LoginResponse);
};
struct SubscribeResponse {
  std::optional<AssetId> asset;
  std::vector<OrderCreatedNotification> orders;
  BREVISTO_API_REC(SubscribeResponse);
};
struct OrderRemovedNotification { AssetId asset_id; Hash32 order_id; BREVISTO_API_REC(OrderRemovedNotification); };
struct LinkResponse {
  Hash32 order_id;
  Details details;
  bool index_price = false;
  BREVISTO_API_REC(LinkResponse);
};
struct StartSwapWebResponse {
  Hash32 order_id;
  AssetId send_asset;
  std::int64_t send_amount = 0;
  AssetId recv_asset;
  std::int64_t recv_amount = 0;
  std::string upload_url;
  BREVISTO_API_REC(StartSwapWebResponse);
};

enum class SwapDoneStatus { Success, ClientError, DealerError, ServerError };
template <>
struct EnumNames<SwapDoneStatus> {
  static constexpr std::string_view type = "SwapDoneStatus";
  static constexpr std::array<std::string_view, 4> names = {"Success", "ClientError", "DealerError", "ServerError"};
  static constexpr int catch_all = -1;
};

struct SwapDoneNotification {
  Hash32 order_id;
  // Starts at Success, so it means something only after a read or an explicit assignment.
  SwapDoneStatus status = SwapDoneStatus::Success;
  // The type does not tie this to the status, so test it for presence whatever the status says.
  std::optional<Txid> txid;
  AssetId send_asset;
  std::int64_t send_amount = 0;
  AssetId recv_asset;
  std::int64_t recv_amount = 0;
  std::optional<std::int64_t> network_fee;
  double price = 0;
  std::optional<std::int64_t> server_fee;
  BREVISTO_API_REC(SwapDoneNotification);
};
struct SwapPricesResponse { std::vector<SwapPrice> swap_prices; BREVISTO_API_REC(SwapPricesResponse); };
struct NewSwapPriceNotification { SwapPrice swap_price; BREVISTO_API_REC(NewSwapPriceNotification); };

struct AssetStats {
  std::int64_t issued_amount = 0;
  std::int64_t burned_amount = 0;
  std::optional<std::int64_t> offline_amount;
  bool has_blinded_issuances = false;
  BREVISTO_API_REC(AssetStats);
};
struct ChartStats { double low = 0; double high = 0; double last = 0; BREVISTO_API_REC(ChartStats); };
struct AssetDetailsResponse {
  AssetId asset_id;
  std::string name;
  Ticker ticker;
  brevisto_types::AssetPrecision precision = brevisto_types::AssetPrecision::bitcoin();
  // icon_url and domain are plain strings here but optional in Asset, so code that copies from
  // Asset has to decide what an absent one becomes.
  std::string icon_url;
  std::string domain;
  std::optional<std::string> domain_agent;
  std::optional<AssetStats> chain_stats;
  std::optional<std::string> chart_url;
  std::optional<ChartStats> chart_stats;
  BREVISTO_API_REC(AssetDetailsResponse);
};
struct PortfolioPricesResponse {
  // std::map needs an ordering on AssetId, and iteration follows that ordering, not the order of
  // the reply.
  std::map<AssetId, double> prices_usd;
  BREVISTO_API_REC(PortfolioPricesResponse);
};
struct PriceUpdateNotification { AssetId asset; PricePair price; BREVISTO_API_REC(PriceUpdateNotification); };
// Carried by the SubscribePriceStream reply and by the UpdatePriceStream notification. Amounts,
// fee, price and error_msg are separate optionals and the type excludes no combination, so test
// each one before use.
struct SubscribePriceStreamResponse {
  std::optional<std::string> subscribe_id;
  AssetId asset;
  bool send_bitcoins = false;
  std::optional<std::int64_t> send_amount;
  std::optional<std::int64_t> recv_amount;
  std::optional<std::int64_t> fixed_fee;
  std::optional<double> price;
  std::optional<std::string> error_msg;
  BREVISTO_API_REC(SubscribePriceStreamResponse);
};
struct MarketDataUpdateNotification { AssetId asset; ChartPoint update; BREVISTO_API_REC(MarketDataUpdateNotification); };
struct MarketDataSubscribeResponse {
  AssetId asset;
  std::vector<ChartPoint> data;
  BREVISTO_API_REC(MarketDataSubscribeResponse);
};

struct CompleteNotification { Hash32 order_id; std::optional<Txid> txid; BREVISTO_API_REC(CompleteNotification); };
struct UnsubscribeResponse { std::optional<AssetId> asset; BREVISTO_API_REC(UnsubscribeResponse); };
struct StartSwapClientResponse { Hash32 order_id; BREVISTO_API_REC(StartSwapClientResponse); };
struct StartSwapDealerNotification {
  Hash32 order_id;
  AssetId send_asset;
  BREVISTO_API_REC(StartSwapDealerNotification);
};
struct BlindedSwapClientNotification {
  Hash32 order_id;
  std::string pset;
  std::optional<std::vector<std::string>> nonces;
  BREVISTO_API_REC(BlindedSwapClientNotification);
};
struct BlindedSwapDealerNotification {
  Hash32 order_id;
  std::string pset;
  BREVISTO_API_REC(BlindedSwapDealerNotification);
};
// The cookie is a credential: masked in the debug form.
struct LoginClientResponse { std::string cookie; BREVISTO_API_REC(LoginClientResponse); };
struct ResolveGaidResponse { LiquidAddress address; BREVISTO_API_REC(ResolveGaidResponse); };

struct NewAssetNotification { Asset asset; BREVISTO_API_REC(NewAssetNotification); };
struct GaidStatusResponse {
  std::string gaid;
  AssetId asset_id;
  std::optional<std::string> error;
  BREVISTO_API_REC(GaidStatusResponse);
};
enum class DeviceState { Unregistered, Registered };
template <>
struct EnumNames<DeviceState> {
  static constexpr std::string_view type = "DeviceState";
  static constexpr std::array<std::string_view, 2> names = {"Unregistered", "Registered"};
  static constexpr int catch_all = -1;
};
// Starts at Unregistered, so a value that was never filled does not pass for a registered device.
struct VerifyDeviceResponse { DeviceState device_state = DeviceState::Unregistered; BREVISTO_API_REC(VerifyDeviceResponse); };
// The device key identifies the device to the server: masked in debug forms.
struct RegisterDeviceResponse { std::string device_key; BREVISTO_API_REC(RegisterDeviceResponse); };
struct LocalMessageWallet { Txid txid; BREVISTO_API_REC(LocalMessageWallet); };
struct LocalMessagePeg { BREVISTO_API_REC(LocalMessagePeg); };
struct LocalMessageDetails {
  // An unlisted tag selects index 2, so a new kind of message does not make the notification fail.
  // Unit has no room for the tag, so its name is lost. If an alternative is added before Unit,
  // kCatchAll has to move with it.
  std::variant<LocalMessageWallet, LocalMessagePeg, Unit> value;
  static constexpr std::string_view kType = "LocalMessageDetails";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 3> kNames = {"Wallet", "Peg", "Other"};
  static constexpr int kCatchAll = 2;  // any other tag
  friend bool operator==(const LocalMessageDetails&, const LocalMessageDetails&) = default;
};
struct LocalMessageNotification {
  std::string title;
  std::string body;
  LocalMessageDetails details;
  BREVISTO_API_REC(LocalMessageNotification);
};

// The 49 replies, under the names of the requests they answer; `Market`
// carries one market reply.
struct Response {
  // Many replies carry no data and share Unit (indexes 0, 7 to 10, 12 and more), so std::get<Unit>
  // does not compile. Tell replies apart by index(), and build those by index with emplace<I>.
  std::variant<Unit, ServerStatus, AssetsResponse, AmpAssetsResponse, PegFeeResponse, PegResponse, PegStatus,
               Unit, Unit, Unit, Unit, LoginClientResponse, Unit, VerifyDeviceResponse,
               RegisterDeviceResponse, Unit, Unit, LoadPricesResponse, Unit, PortfolioPricesResponse,
               ConversionRatesResponse, SubmitResponse, Unit, Unit, LoginResponse, SubscribeResponse,
               UnsubscribeResponse, LinkResponse, Unit, Unit, Unit, GetSignResponse, ResolveGaidResponse,
               GaidStatusResponse, AssetDetailsResponse, Unit, SubscribePriceStreamResponse, Unit,
               StartSwapWebResponse, StartSwapClientResponse, Unit, Unit, Unit, MarketDataSubscribeResponse,
               Unit, SwapPricesResponse, mkt::Response, SubscribeValueResponse, UnsubscribeValueResponse>
      value;
  // A variant without data, too, is an object with null as its value.
  static constexpr bool kBareNameIsError = true;
  static constexpr std::string_view kType = "Response";
  // Position i names alternative i: 4 is "PegFee" with PegFeeResponse, 46 is "Market" with
  // mkt::Response. Swapping two names whose types are both Unit, such as 7 and 8, would compile
  // and report the wrong request. One name too many fails to compile, but one too few leaves an
  // empty name at the end.
  static constexpr std::array<std::string_view, 49> kNames = {
      "Ping", "ServerStatus", "Assets", "AmpAssets", "PegFee", "Peg", "PegStatus", "PegReturnAddress",
      "PegEdit", "PriceUpdateBroadcast", "PriceUpdateSubscribe", "LoginClient", "LoginDealer", "VerifyDevice",
      "RegisterDevice", "RegisterAddresses", "UpdatePushToken", "LoadPrices", "CancelPrices",
      "PortfolioPrices", "ConversionRates", "Submit", "Edit", "Cancel", "Login", "Subscribe", "Unsubscribe",
      "Link", "PsetMaker", "PsetTaker", "Sign", "GetSign", "ResolveGaid", "GaidStatus", "AssetDetails",
      "BroadcastPriceStream", "SubscribePriceStream", "UnsubscribePriceStream", "StartSwapWeb",
      "StartSwapClient", "StartSwapDealer", "SignedSwapClient", "SignedSwapDealer", "MarketDataSubscribe",
      "MarketDataUnsubscribe", "SwapPrices", "Market", "SubscribeValue", "UnsubscribeValue"};
};

// The 19 types all differ, so std::get by type works here, unlike in Response. Tag and type do not
// always match in name: index 4 is "UpdatePrices" with a LoadPricesResponse, and index 9 is
// "UpdatePriceStream" with a SubscribePriceStreamResponse.
struct Notification {
  std::variant<ServerStatus, PegStatus, PriceUpdateNotification, LocalMessageNotification,
               LoadPricesResponse, OrderCreatedNotification, OrderRemovedNotification, SignNotification,
               CompleteNotification, SubscribePriceStreamResponse, StartSwapDealerNotification,
               BlindedSwapClientNotification, BlindedSwapDealerNotification, SwapDoneNotification,
               NewAssetNotification, MarketDataUpdateNotification, NewSwapPriceNotification,
               mkt::Notification, SubscribedValueNotification>
      value;
  static constexpr std::string_view kType = "Notification";
  static constexpr std::array<std::string_view, 19> kNames = {
      "ServerStatus", "PegStatus", "PriceUpdate", "LocalMessage", "UpdatePrices", "OrderCreated",
      "OrderRemoved", "Sign", "Complete", "UpdatePriceStream", "StartSwapDealer", "BlindedSwapClient",
      "BlindedSwapDealer", "SwapDone", "NewAsset", "MarketDataUpdate", "NewSwapPrice", "Market", "SubscribedValue"};
};

}  // namespace brevisto_api

#pragma once
// Requests of the trading server's main API. Every payload record is
// described once by its member table in requests.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/market.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

enum class OrderSide { Maker, Taker };
template <>
struct EnumNames<OrderSide> {
  static constexpr std::string_view type = "OrderSide";
  static constexpr std::array<std::string_view, 2> names = {"Maker", "Taker"};
  static constexpr int catch_all = -1;
};

enum class SubscribedValueType {
  PegInMinAmount,
  PegInWalletBalance,
  PegInFixedFee,
  PegInFeeRate,
  PegOutMinAmount,
  PegOutWalletBalance,
  PegOutNextBlockFeeRate,
  PegOutFeeRate,
  PegOutFixedFeeVsize,
};
template <>
struct EnumNames<SubscribedValueType> {
  static constexpr std::string_view type = "SubscribedValueType";
  static constexpr std::array<std::string_view, 9> names = {
      "PegInMinAmount",      "PegInWalletBalance",     "PegInFixedFee", "PegInFeeRate",       "PegOutMinAmount",
      "PegOutWalletBalance", "PegOutNextBlockFeeRate", "PegOutFeeRate", "PegOutFixedFeeVsize"};
  static constexpr int catch_all = -1;
};

struct AssetsRequestParam {
  std::optional<bool> embedded_icons;
  std::optional<bool> all_assets;
  std::optional<bool> amp_asset_restrictions;
  BREVISTO_API_REC(AssetsRequestParam);
};
struct AssetDetailsRequest { AssetId asset_id; BREVISTO_API_REC(AssetDetailsRequest); };
struct LoginClientRequest {
  std::optional<std::string> api_key;
  std::optional<std::string> cookie;
  std::string user_agent;
  std::string version;
  BREVISTO_API_REC(LoginClientRequest);
};
struct LoginDealerRequest { std::string api_key; BREVISTO_API_REC(LoginDealerRequest); };
struct ResolveGaidRequest { Hash32 order_id; std::string gaid; BREVISTO_API_REC(ResolveGaidRequest); };
struct GaidStatusRequest { std::string gaid; AssetId asset_id; BREVISTO_API_REC(GaidStatusRequest); };
struct VerifyDeviceRequest { std::string device_key; BREVISTO_API_REC(VerifyDeviceRequest); };
struct RegisterDeviceRequest { std::int32_t os_type = 0; BREVISTO_API_REC(RegisterDeviceRequest); };
struct RegisterAddressesRequest {
  std::string device_key;
  std::vector<std::string> addresses;
  BREVISTO_API_REC(RegisterAddressesRequest);
};
struct UpdatePushTokenRequest { std::string device_key; std::string push_token; BREVISTO_API_REC(UpdatePushTokenRequest); };
struct PegFeeRequest { std::int64_t send_amount = 0; bool peg_in = false; BREVISTO_API_REC(PegFeeRequest); };
struct PegOutAmounts {
  std::int64_t send_amount = 0;
  std::int64_t recv_amount = 0;
  bool is_send_entered = false;
  double fee_rate = 0;
  BREVISTO_API_REC(PegOutAmounts);
};
struct PegRequest {
  std::string recv_addr;
  std::optional<std::int64_t> send_amount;
  bool peg_in = false;
  std::optional<std::string> device_key;
  std::optional<PegOutAmounts> peg_out_amounts;
  std::optional<double> fee_rate;
  std::optional<std::int32_t> blocks;
  BREVISTO_API_REC(PegRequest);
};
struct PegStatusRequest { Hash32 order_id; BREVISTO_API_REC(PegStatusRequest); };
struct PegReturnAddressRequest { Hash32 order_id; std::string address; BREVISTO_API_REC(PegReturnAddressRequest); };
struct PegEditRequest { Hash32 order_id; std::optional<double> fee_rate; BREVISTO_API_REC(PegEditRequest); };
struct PricePair { double bid = 0; double ask = 0; BREVISTO_API_REC(PricePair); };
struct PriceUpdateBroadcast { AssetId asset; PricePair price; BREVISTO_API_REC(PriceUpdateBroadcast); };
struct PriceUpdateSubscribe { AssetId asset; BREVISTO_API_REC(PriceUpdateSubscribe); };
struct LoadPricesRequest { AssetId asset; BREVISTO_API_REC(LoadPricesRequest); };
struct CancelPricesRequest { AssetId asset; BREVISTO_API_REC(CancelPricesRequest); };
struct SwapPricesRequest { std::string token; BREVISTO_API_REC(SwapPricesRequest); };
struct MarketDataSubscribeRequest { AssetId asset; BREVISTO_API_REC(MarketDataSubscribeRequest); };
struct MarketDataUnsubscribeRequest { AssetId asset; BREVISTO_API_REC(MarketDataUnsubscribeRequest); };
struct PriceOffer {
  bool client_send_bitcoins = false;
  double price = 0;
  std::int64_t max_send_amount = 0;
  BREVISTO_API_REC(PriceOffer);
};
struct BroadcastPriceStreamRequest {
  AssetId asset;
  std::vector<PriceOffer> list;
  bool balancing = false;
  BREVISTO_API_REC(BroadcastPriceStreamRequest);
};
struct SubscribePriceStreamRequest {
  std::optional<std::string> subscribe_id;
  AssetId asset;
  bool send_bitcoins = false;
  std::optional<std::int64_t> send_amount;
  std::optional<std::int64_t> recv_amount;
  BREVISTO_API_REC(SubscribePriceStreamRequest);
};
struct UnsubscribePriceStreamRequest {
  std::optional<std::string> subscribe_id;
  BREVISTO_API_REC(UnsubscribePriceStreamRequest);
};
struct PriceOrder {
  AssetId asset;
  std::optional<double> bitcoin_amount;
  std::optional<double> asset_amount;
  std::optional<double> price;
  std::optional<double> index_price;
  BREVISTO_API_REC(PriceOrder);
};
struct SubmitRequest { PriceOrder order; BREVISTO_API_REC(SubmitRequest); };
struct EditRequest {
  Hash32 order_id;
  std::optional<double> price;
  std::optional<double> index_price;
  BREVISTO_API_REC(EditRequest);
};
struct CancelRequest { Hash32 order_id; BREVISTO_API_REC(CancelRequest); };
struct LoginRequest { std::optional<Hash32> session_id; BREVISTO_API_REC(LoginRequest); };
struct SubscribeRequest { std::optional<AssetId> asset; BREVISTO_API_REC(SubscribeRequest); };
struct UnsubscribeRequest { std::optional<AssetId> asset; BREVISTO_API_REC(UnsubscribeRequest); };
struct LinkRequest { Hash32 order_id; BREVISTO_API_REC(LinkRequest); };
struct SignRequest {
  Hash32 order_id;
  std::string signed_pset;
  OrderSide side = OrderSide::Maker;
  BREVISTO_API_REC(SignRequest);
};
struct GetSignRequest { Hash32 order_id; BREVISTO_API_REC(GetSignRequest); };
struct SignedSwapClientRequest { Hash32 order_id; std::string pset; BREVISTO_API_REC(SignedSwapClientRequest); };
struct SignedSwapDealerRequest { Hash32 order_id; std::string pset; BREVISTO_API_REC(SignedSwapDealerRequest); };
struct StartSwapWebRequest {
  double price = 0;
  AssetId asset;
  bool send_bitcoins = false;
  std::int64_t send_amount = 0;
  std::int64_t recv_amount = 0;
  BREVISTO_API_REC(StartSwapWebRequest);
};

struct SubscribeValueRequest {
  SubscribedValueType value = SubscribedValueType::PegInMinAmount;
  BREVISTO_API_REC(SubscribeValueRequest);
};
struct UnsubscribeValueRequest {
  SubscribedValueType value = SubscribedValueType::PegInMinAmount;
  BREVISTO_API_REC(UnsubscribeValueRequest);
};

struct LiquidexInput {
  AssetId asset;
  std::uint64_t satoshi = 0;
  BlindingFactor asset_blinder;
  BlindingFactor value_blind_proof;
  std::optional<HexBytes> script;
  BREVISTO_API_REC(LiquidexInput);
};
struct LiquidexOutput {
  AssetId asset;
  std::uint64_t satoshi = 0;
  BlindingFactor asset_blinder;
  BlindingFactor value_blind_proof;
  std::optional<std::string> blinding_nonce;
  BREVISTO_API_REC(LiquidexOutput);
};
struct LiquidexProposal {
  std::vector<LiquidexInput> inputs;
  std::vector<LiquidexOutput> outputs;
  std::vector<Scalar32> scalars;
  HexBytes transaction;
  std::uint32_t version = 0;
  BREVISTO_API_REC(LiquidexProposal);
};
struct MakerSignedHalf {
  std::optional<HexBytes> chaining_tx;
  LiquidexProposal proposal;
  BREVISTO_API_REC(MakerSignedHalf);
};
struct PsetMakerRequest {
  Hash32 order_id;
  double price = 0;
  bool is_private = false;  // JSON "private"
  std::optional<std::uint64_t> ttl_seconds;
  std::vector<Utxo> inputs;
  LiquidAddress recv_addr;
  LiquidAddress change_addr;
  std::optional<MakerSignedHalf> signed_half;
  BREVISTO_API_REC(PsetMakerRequest);
};
struct PsetTakerRequest {
  Hash32 order_id;
  double price = 0;
  std::vector<Utxo> inputs;
  LiquidAddress recv_addr;
  LiquidAddress change_addr;
  BREVISTO_API_REC(PsetTakerRequest);
};
struct StartSwapClientRequest {
  double price = 0;
  AssetId asset;
  bool send_bitcoins = false;
  std::int64_t send_amount = 0;
  std::int64_t recv_amount = 0;
  std::vector<Utxo> inputs;
  LiquidAddress recv_addr;
  LiquidAddress change_addr;
  BREVISTO_API_REC(StartSwapClientRequest);
};
struct StartSwapDealerRequest {
  Hash32 order_id;
  std::vector<Utxo> inputs;
  LiquidAddress recv_addr;
  LiquidAddress change_addr;
  BREVISTO_API_REC(StartSwapDealerRequest);
};

// The 49 requests of the main API; `Market` carries one market request.
struct Request {
  std::variant<Unit, Unit, std::optional<AssetsRequestParam>, std::optional<AssetsRequestParam>,
               PegFeeRequest, PegRequest, PegStatusRequest, PegReturnAddressRequest, PegEditRequest,
               PriceUpdateBroadcast, PriceUpdateSubscribe, LoginClientRequest, LoginDealerRequest,
               VerifyDeviceRequest, RegisterDeviceRequest, RegisterAddressesRequest, UpdatePushTokenRequest,
               LoadPricesRequest, CancelPricesRequest, Unit, Unit, SubmitRequest, EditRequest, CancelRequest,
               LoginRequest, SubscribeRequest, UnsubscribeRequest, LinkRequest, PsetMakerRequest,
               PsetTakerRequest, SignRequest, GetSignRequest, ResolveGaidRequest, GaidStatusRequest,
               AssetDetailsRequest, BroadcastPriceStreamRequest, SubscribePriceStreamRequest,
               UnsubscribePriceStreamRequest, StartSwapWebRequest, StartSwapClientRequest,
               StartSwapDealerRequest, SignedSwapClientRequest, SignedSwapDealerRequest,
               MarketDataSubscribeRequest, MarketDataUnsubscribeRequest, SwapPricesRequest, mkt::Request,
               SubscribeValueRequest, UnsubscribeValueRequest>
      value;
  static constexpr std::string_view kType = "Request";
  static constexpr std::array<std::string_view, 49> kNames = {"Ping", "ServerStatus", "Assets", "AmpAssets",
      "PegFee", "Peg", "PegStatus", "PegReturnAddress", "PegEdit", "PriceUpdateBroadcast",
      "PriceUpdateSubscribe", "LoginClient", "LoginDealer", "VerifyDevice", "RegisterDevice",
      "RegisterAddresses", "UpdatePushToken", "LoadPrices", "CancelPrices", "PortfolioPrices",
      "ConversionRates", "Submit", "Edit", "Cancel", "Login", "Subscribe", "Unsubscribe", "Link",
      "PsetMaker", "PsetTaker", "Sign", "GetSign", "ResolveGaid", "GaidStatus", "AssetDetails",
      "BroadcastPriceStream", "SubscribePriceStream", "UnsubscribePriceStream", "StartSwapWeb",
      "StartSwapClient", "StartSwapDealer", "SignedSwapClient", "SignedSwapDealer", "MarketDataSubscribe",
      "MarketDataUnsubscribe", "SwapPrices", "Market", "SubscribeValue", "UnsubscribeValue"};
};

}  // namespace brevisto_api

#include "brevisto_api/requests.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

BREVISTO_API_RECORD(AssetsRequestParam, F(AssetsRequestParam, embedded_icons), F(AssetsRequestParam, all_assets),
                    F(AssetsRequestParam, amp_asset_restrictions))
BREVISTO_API_RECORD(AssetDetailsRequest, F(AssetDetailsRequest, asset_id))
BREVISTO_API_RECORD(LoginClientRequest, BREVISTO_SECRET_FIELD(LoginClientRequest, api_key),
                    BREVISTO_SECRET_FIELD(LoginClientRequest, cookie),
                    F(LoginClientRequest, user_agent), F(LoginClientRequest, version))
BREVISTO_API_RECORD(LoginDealerRequest, BREVISTO_SECRET_FIELD(LoginDealerRequest, api_key))
BREVISTO_API_RECORD(ResolveGaidRequest, F(ResolveGaidRequest, order_id), F(ResolveGaidRequest, gaid))
BREVISTO_API_RECORD(GaidStatusRequest, F(GaidStatusRequest, gaid), F(GaidStatusRequest, asset_id))
BREVISTO_API_RECORD(VerifyDeviceRequest, BREVISTO_SECRET_FIELD(VerifyDeviceRequest, device_key))
BREVISTO_API_RECORD(RegisterDeviceRequest, F(RegisterDeviceRequest, os_type))
BREVISTO_API_RECORD(RegisterAddressesRequest, BREVISTO_SECRET_FIELD(RegisterAddressesRequest, device_key),
                    F(RegisterAddressesRequest, addresses))
BREVISTO_API_RECORD(UpdatePushTokenRequest, BREVISTO_SECRET_FIELD(UpdatePushTokenRequest, device_key),
                    BREVISTO_SECRET_FIELD(UpdatePushTokenRequest, push_token))
BREVISTO_API_RECORD(PegFeeRequest, F(PegFeeRequest, send_amount), F(PegFeeRequest, peg_in))
BREVISTO_API_RECORD(PegOutAmounts, F(PegOutAmounts, send_amount), F(PegOutAmounts, recv_amount),
                    F(PegOutAmounts, is_send_entered), F(PegOutAmounts, fee_rate))
BREVISTO_API_RECORD(PegRequest, F(PegRequest, recv_addr), F(PegRequest, send_amount), F(PegRequest, peg_in),
                    BREVISTO_SECRET_FIELD(PegRequest, device_key), F(PegRequest, peg_out_amounts), F(PegRequest, fee_rate),
                    F(PegRequest, blocks))
BREVISTO_API_RECORD(PegStatusRequest, F(PegStatusRequest, order_id))
BREVISTO_API_RECORD(PegReturnAddressRequest, F(PegReturnAddressRequest, order_id), F(PegReturnAddressRequest, address))
BREVISTO_API_RECORD(PegEditRequest, F(PegEditRequest, order_id), F(PegEditRequest, fee_rate))
BREVISTO_API_RECORD(PricePair, F(PricePair, bid), F(PricePair, ask))
BREVISTO_API_RECORD(PriceUpdateBroadcast, F(PriceUpdateBroadcast, asset), F(PriceUpdateBroadcast, price))
BREVISTO_API_RECORD(PriceUpdateSubscribe, F(PriceUpdateSubscribe, asset))
BREVISTO_API_RECORD(LoadPricesRequest, F(LoadPricesRequest, asset))
BREVISTO_API_RECORD(CancelPricesRequest, F(CancelPricesRequest, asset))
BREVISTO_API_RECORD(SwapPricesRequest, BREVISTO_SECRET_FIELD(SwapPricesRequest, token))
BREVISTO_API_RECORD(MarketDataSubscribeRequest, F(MarketDataSubscribeRequest, asset))
BREVISTO_API_RECORD(MarketDataUnsubscribeRequest, F(MarketDataUnsubscribeRequest, asset))
BREVISTO_API_RECORD(PriceOffer, F(PriceOffer, client_send_bitcoins), F(PriceOffer, price),
                    F(PriceOffer, max_send_amount))
BREVISTO_API_RECORD(BroadcastPriceStreamRequest, F(BroadcastPriceStreamRequest, asset),
                    F(BroadcastPriceStreamRequest, list), F(BroadcastPriceStreamRequest, balancing))
BREVISTO_API_RECORD(SubscribePriceStreamRequest, F(SubscribePriceStreamRequest, subscribe_id),
                    F(SubscribePriceStreamRequest, asset), F(SubscribePriceStreamRequest, send_bitcoins),
                    F(SubscribePriceStreamRequest, send_amount), F(SubscribePriceStreamRequest, recv_amount))
BREVISTO_API_RECORD(UnsubscribePriceStreamRequest, F(UnsubscribePriceStreamRequest, subscribe_id))
BREVISTO_API_RECORD(PriceOrder, F(PriceOrder, asset), F(PriceOrder, bitcoin_amount), F(PriceOrder, asset_amount),
                    F(PriceOrder, price), F(PriceOrder, index_price))
BREVISTO_API_RECORD(SubmitRequest, F(SubmitRequest, order))
BREVISTO_API_RECORD(EditRequest, F(EditRequest, order_id), F(EditRequest, price), F(EditRequest, index_price))
BREVISTO_API_RECORD(CancelRequest, F(CancelRequest, order_id))
BREVISTO_API_RECORD(LoginRequest, F(LoginRequest, session_id))
BREVISTO_API_RECORD(SubscribeRequest, F(SubscribeRequest, asset))
BREVISTO_API_RECORD(UnsubscribeRequest, F(UnsubscribeRequest, asset))
BREVISTO_API_RECORD(LinkRequest, F(LinkRequest, order_id))
BREVISTO_API_RECORD(SignRequest, F(SignRequest, order_id), F(SignRequest, signed_pset), F(SignRequest, side))
BREVISTO_API_RECORD(GetSignRequest, F(GetSignRequest, order_id))
BREVISTO_API_RECORD(SignedSwapClientRequest, F(SignedSwapClientRequest, order_id), F(SignedSwapClientRequest, pset))
BREVISTO_API_RECORD(SignedSwapDealerRequest, F(SignedSwapDealerRequest, order_id), F(SignedSwapDealerRequest, pset))
BREVISTO_API_RECORD(StartSwapWebRequest, F(StartSwapWebRequest, price), F(StartSwapWebRequest, asset),
                    F(StartSwapWebRequest, send_bitcoins), F(StartSwapWebRequest, send_amount),
                    F(StartSwapWebRequest, recv_amount))
BREVISTO_API_RECORD(SubscribeValueRequest, F(SubscribeValueRequest, value))
BREVISTO_API_RECORD(UnsubscribeValueRequest, F(UnsubscribeValueRequest, value))
BREVISTO_API_RECORD(LiquidexInput, F(LiquidexInput, asset), F(LiquidexInput, satoshi), F(LiquidexInput, asset_blinder),
                    F(LiquidexInput, value_blind_proof), F(LiquidexInput, script))
BREVISTO_API_RECORD(LiquidexOutput, F(LiquidexOutput, asset), F(LiquidexOutput, satoshi),
                    F(LiquidexOutput, asset_blinder), F(LiquidexOutput, value_blind_proof),
                    BREVISTO_SECRET_FIELD(LiquidexOutput, blinding_nonce))
BREVISTO_API_RECORD(LiquidexProposal, F(LiquidexProposal, inputs), F(LiquidexProposal, outputs),
                    F(LiquidexProposal, scalars), F(LiquidexProposal, transaction), F(LiquidexProposal, version))
BREVISTO_API_RECORD(MakerSignedHalf, F(MakerSignedHalf, chaining_tx), F(MakerSignedHalf, proposal))
BREVISTO_API_RECORD(PsetMakerRequest, F(PsetMakerRequest, order_id), F(PsetMakerRequest, price),
                    BREVISTO_FIELD_AS(PsetMakerRequest, is_private, "private"), F(PsetMakerRequest, ttl_seconds),
                    F(PsetMakerRequest, inputs), F(PsetMakerRequest, recv_addr), F(PsetMakerRequest, change_addr),
                    F(PsetMakerRequest, signed_half))
BREVISTO_API_RECORD(PsetTakerRequest, F(PsetTakerRequest, order_id), F(PsetTakerRequest, price),
                    F(PsetTakerRequest, inputs), F(PsetTakerRequest, recv_addr), F(PsetTakerRequest, change_addr))
BREVISTO_API_RECORD(StartSwapClientRequest, F(StartSwapClientRequest, price), F(StartSwapClientRequest, asset),
                    F(StartSwapClientRequest, send_bitcoins), F(StartSwapClientRequest, send_amount),
                    F(StartSwapClientRequest, recv_amount), F(StartSwapClientRequest, inputs),
                    F(StartSwapClientRequest, recv_addr), F(StartSwapClientRequest, change_addr))
BREVISTO_API_RECORD(StartSwapDealerRequest, F(StartSwapDealerRequest, order_id), F(StartSwapDealerRequest, inputs),
                    F(StartSwapDealerRequest, recv_addr), F(StartSwapDealerRequest, change_addr))

}  // namespace brevisto_api

#undef F

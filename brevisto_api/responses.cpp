#include "brevisto_api/responses.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

BREVISTO_API_RECORD(IssuancePrevout, F(IssuancePrevout, txid), F(IssuancePrevout, vout))
BREVISTO_API_RECORD(Asset, F(Asset, asset_id), F(Asset, name), F(Asset, ticker), F(Asset, icon), F(Asset, precision),
                    F(Asset, icon_url), F(Asset, instant_swaps), F(Asset, domain), F(Asset, domain_agent),
                    F(Asset, domain_agent_link), F(Asset, always_show), F(Asset, issuance_prevout),
                    F(Asset, issuer_pubkey), F(Asset, contract), F(Asset, market_type), F(Asset, server_fee),
                    F(Asset, amp_asset_restrictions), F(Asset, payjoin))
BREVISTO_API_RECORD(AssetsResponse, F(AssetsResponse, assets))
BREVISTO_API_RECORD(AmpAssetsResponse, F(AmpAssetsResponse, assets))
BREVISTO_API_RECORD(PegResponse, F(PegResponse, order_id), F(PegResponse, peg_addr), F(PegResponse, created_at),
                    F(PegResponse, expires_at), F(PegResponse, recv_amount))
BREVISTO_API_RECORD(TxStatus, F(TxStatus, tx_hash), F(TxStatus, vout), F(TxStatus, status), F(TxStatus, amount),
                    F(TxStatus, payout), F(TxStatus, tx_state), F(TxStatus, tx_state_code),
                    F(TxStatus, detected_confs), F(TxStatus, total_confs), F(TxStatus, created_at),
                    F(TxStatus, payout_txid))
BREVISTO_API_RECORD(PegStatus, F(PegStatus, order_id), F(PegStatus, peg_in), F(PegStatus, addr),
                    F(PegStatus, addr_recv), F(PegStatus, list), F(PegStatus, created_at), F(PegStatus, expires_at),
                    F(PegStatus, return_address), F(PegStatus, fee_rate))
BREVISTO_API_RECORD(LoadPricesResponse, F(LoadPricesResponse, asset), F(LoadPricesResponse, ind),
                    F(LoadPricesResponse, last))
BREVISTO_API_RECORD(Details, F(Details, asset), F(Details, bitcoin_amount), F(Details, asset_amount),
                    F(Details, price), F(Details, server_fee), F(Details, side), F(Details, send_bitcoins),
                    F(Details, order_type), F(Details, market), F(Details, two_step))
BREVISTO_API_RECORD(Own, F(Own, index_price), BREVISTO_FIELD_AS(Own, is_private, "private"), F(Own, two_step))
BREVISTO_API_RECORD(SwapPrice, F(SwapPrice, asset_id), F(SwapPrice, txid), F(SwapPrice, price))
BREVISTO_API_RECORD(SubmitResponse, F(SubmitResponse, order_id), F(SubmitResponse, details))
BREVISTO_API_RECORD(SignNotification, F(SignNotification, order_id), F(SignNotification, pset),
                    F(SignNotification, details), BREVISTO_SECRET_FIELD(SignNotification, nonces))
BREVISTO_API_RECORD(GetSignResponse, F(GetSignResponse, data))
BREVISTO_API_EMPTY_RECORD(SubscribeValueResponse)
BREVISTO_API_RECORD(FeeRate, F(FeeRate, blocks), F(FeeRate, value))
BREVISTO_API_RECORD(ServerStatus, F(ServerStatus, min_peg_in_amount), F(ServerStatus, min_peg_out_amount),
                    F(ServerStatus, server_fee_percent_peg_in), F(ServerStatus, server_fee_percent_peg_out),
                    F(ServerStatus, min_submit_amount), F(ServerStatus, price_band), F(ServerStatus, elements_fee_rate),
                    F(ServerStatus, bitcoin_fee_rates), F(ServerStatus, upload_url), F(ServerStatus, policy_asset),
                    F(ServerStatus, peg_out_bitcoin_tx_vsize))
BREVISTO_API_RECORD(MinAmountValue, F(MinAmountValue, min_amount))
BREVISTO_API_RECORD(AvailableValue, F(AvailableValue, available))
BREVISTO_API_RECORD(FixedFeeValue, F(FixedFeeValue, fixed_fee))
BREVISTO_API_RECORD(FeeRateValue, F(FeeRateValue, fee_rate))
BREVISTO_API_RECORD(FeeRateSatsValue, F(FeeRateSatsValue, fee_rate))
BREVISTO_API_RECORD(VsizeValue, F(VsizeValue, vsize))
BREVISTO_API_RECORD(SubscribedValueNotification, F(SubscribedValueNotification, value))
BREVISTO_API_EMPTY_RECORD(UnsubscribeValueResponse)
BREVISTO_API_RECORD(PegFeeResponse, F(PegFeeResponse, recv_amount))
BREVISTO_API_RECORD(ConversionRatesResponse, F(ConversionRatesResponse, usd_conversion_rates))
BREVISTO_API_RECORD(OrderCreatedNotification, F(OrderCreatedNotification, order_id),
                    F(OrderCreatedNotification, details), F(OrderCreatedNotification, created_at),
                    F(OrderCreatedNotification, expires_at), F(OrderCreatedNotification, two_step),
                    F(OrderCreatedNotification, own))
BREVISTO_API_RECORD(LoginResponse, F(LoginResponse, session_id), F(LoginResponse, orders))
BREVISTO_API_RECORD(SubscribeResponse, F(SubscribeResponse, asset), F(SubscribeResponse, orders))
BREVISTO_API_RECORD(OrderRemovedNotification, F(OrderRemovedNotification, asset_id),
                    F(OrderRemovedNotification, order_id))
BREVISTO_API_RECORD(LinkResponse, F(LinkResponse, order_id), F(LinkResponse, details), F(LinkResponse, index_price))
BREVISTO_API_RECORD(StartSwapWebResponse, F(StartSwapWebResponse, order_id), F(StartSwapWebResponse, send_asset),
                    F(StartSwapWebResponse, send_amount), F(StartSwapWebResponse, recv_asset),
                    F(StartSwapWebResponse, recv_amount), F(StartSwapWebResponse, upload_url))
BREVISTO_API_RECORD(SwapDoneNotification, F(SwapDoneNotification, order_id), F(SwapDoneNotification, status),
                    F(SwapDoneNotification, txid), F(SwapDoneNotification, send_asset),
                    F(SwapDoneNotification, send_amount), F(SwapDoneNotification, recv_asset),
                    F(SwapDoneNotification, recv_amount), F(SwapDoneNotification, network_fee),
                    F(SwapDoneNotification, price), F(SwapDoneNotification, server_fee))
BREVISTO_API_RECORD(SwapPricesResponse, F(SwapPricesResponse, swap_prices))
BREVISTO_API_RECORD(NewSwapPriceNotification, F(NewSwapPriceNotification, swap_price))
BREVISTO_API_RECORD(AssetStats, F(AssetStats, issued_amount), F(AssetStats, burned_amount),
                    F(AssetStats, offline_amount), F(AssetStats, has_blinded_issuances))
BREVISTO_API_RECORD(ChartStats, F(ChartStats, low), F(ChartStats, high), F(ChartStats, last))
BREVISTO_API_RECORD(AssetDetailsResponse, F(AssetDetailsResponse, asset_id), F(AssetDetailsResponse, name),
                    F(AssetDetailsResponse, ticker), F(AssetDetailsResponse, precision),
                    F(AssetDetailsResponse, icon_url), F(AssetDetailsResponse, domain),
                    F(AssetDetailsResponse, domain_agent), F(AssetDetailsResponse, chain_stats),
                    F(AssetDetailsResponse, chart_url), F(AssetDetailsResponse, chart_stats))
BREVISTO_API_RECORD(PortfolioPricesResponse, F(PortfolioPricesResponse, prices_usd))
BREVISTO_API_RECORD(PriceUpdateNotification, F(PriceUpdateNotification, asset), F(PriceUpdateNotification, price))
BREVISTO_API_RECORD(SubscribePriceStreamResponse, F(SubscribePriceStreamResponse, subscribe_id),
                    F(SubscribePriceStreamResponse, asset), F(SubscribePriceStreamResponse, send_bitcoins),
                    F(SubscribePriceStreamResponse, send_amount), F(SubscribePriceStreamResponse, recv_amount),
                    F(SubscribePriceStreamResponse, fixed_fee), F(SubscribePriceStreamResponse, price),
                    F(SubscribePriceStreamResponse, error_msg))
BREVISTO_API_RECORD(MarketDataUpdateNotification, F(MarketDataUpdateNotification, asset),
                    F(MarketDataUpdateNotification, update))
BREVISTO_API_RECORD(MarketDataSubscribeResponse, F(MarketDataSubscribeResponse, asset),
                    F(MarketDataSubscribeResponse, data))
BREVISTO_API_RECORD(CompleteNotification, F(CompleteNotification, order_id), F(CompleteNotification, txid))
BREVISTO_API_RECORD(UnsubscribeResponse, F(UnsubscribeResponse, asset))
BREVISTO_API_RECORD(StartSwapClientResponse, F(StartSwapClientResponse, order_id))
BREVISTO_API_RECORD(StartSwapDealerNotification, F(StartSwapDealerNotification, order_id),
                    F(StartSwapDealerNotification, send_asset))
BREVISTO_API_RECORD(BlindedSwapClientNotification, F(BlindedSwapClientNotification, order_id),
                    F(BlindedSwapClientNotification, pset), BREVISTO_SECRET_FIELD(BlindedSwapClientNotification, nonces))
BREVISTO_API_RECORD(BlindedSwapDealerNotification, F(BlindedSwapDealerNotification, order_id),
                    F(BlindedSwapDealerNotification, pset))
BREVISTO_API_RECORD(LoginClientResponse, BREVISTO_SECRET_FIELD(LoginClientResponse, cookie))
BREVISTO_API_RECORD(ResolveGaidResponse, F(ResolveGaidResponse, address))
BREVISTO_API_RECORD(AmpAssetRestrictions, F(AmpAssetRestrictions, allowed_countries))
BREVISTO_API_RECORD(NewAssetNotification, F(NewAssetNotification, asset))
BREVISTO_API_RECORD(GaidStatusResponse, F(GaidStatusResponse, gaid), F(GaidStatusResponse, asset_id),
                    F(GaidStatusResponse, error))
BREVISTO_API_RECORD(VerifyDeviceResponse, F(VerifyDeviceResponse, device_state))
BREVISTO_API_RECORD(RegisterDeviceResponse, BREVISTO_SECRET_FIELD(RegisterDeviceResponse, device_key))
BREVISTO_API_RECORD(LocalMessageWallet, F(LocalMessageWallet, txid))
BREVISTO_API_EMPTY_RECORD(LocalMessagePeg)
BREVISTO_API_RECORD(LocalMessageNotification, F(LocalMessageNotification, title), F(LocalMessageNotification, body),
                    F(LocalMessageNotification, details))

}  // namespace brevisto_api

#undef F

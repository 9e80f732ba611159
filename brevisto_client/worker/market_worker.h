#pragma once
// The market worker: registration and login with the market sub-API, the
// upload of wallet UTXOs, signed acknowledgements, the market list, the
// order book, charts and history, quotes, orders and the signing of swap
// transactions. Everything runs on the worker thread over WorkerData.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "brevisto.pb.h"
#include "brevisto_api/market.h"
#include "brevisto_client/worker/market_state.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

// The market state, made on first use.
MarketState& market_state(WorkerData& data);

// ---- registration, login, UTXOs, acknowledgements ---------------------------
void market_login(WorkerData& data);
void market_start_register(WorkerData& data);
void market_send_new_utxos(WorkerData& data);
void market_send_ack(WorkerData& data);
// "<domain> login, nonce: <challenge>": the text the registration signs.
std::string market_register_message(std::string_view challenge);

// ---- lists, book, charts, history -----------------------------------------------
void market_send_market_list(WorkerData& data);
void market_subscribe(WorkerData& data);
void market_unsubscribe(WorkerData& data);
void market_chart_unsubscribe(WorkerData& data);

// ---- quotes ------------------------------------------------------------------------
void market_stop_quotes(WorkerData& data);
void market_remove_expired_quotes(WorkerData& data);
// (send amount, receive amount), fees saturating.
std::pair<std::uint64_t, std::uint64_t> quote_send_recv_amounts(std::uint64_t base_amount, std::uint64_t quote_amount,
                                                                std::uint64_t server_fee, std::uint64_t fixed_fee,
                                                                brevisto_api::AssetType fee_asset, bool receives_base);
// The taker's price; none when the fee leaves nothing to price or the
// result is not a finite number.
std::optional<double> quote_price(std::uint64_t base_amount, std::uint64_t quote_amount, std::uint64_t total_fee,
                                  brevisto_api::AssetType fee_asset, bool receives_base, int base_precision,
                                  int quote_precision);

// ---- conversions -------------------------------------------------------------------
std::expected<brevisto_api::AssetPair, std::string> asset_pair_from_proto(const brevisto::proto::AssetPair& pair);
brevisto::proto::AssetPair asset_pair_to_proto(const brevisto_api::AssetPair& pair);
brevisto::proto::OwnOrder own_order_to_proto(const brevisto_api::mkt::OwnOrder& order);
brevisto::proto::PublicOrder public_order_to_proto(const brevisto_api::mkt::PublicOrder& order);
brevisto::proto::HistoryOrder history_order_to_proto(const brevisto_api::mkt::HistoryOrder& order);
// The app's direction and side numbers; any other number is refused.
// The number the app sent for an enum field of `msg`. Parsing keeps a number
// the enum does not declare among the unknown fields, where the field itself
// reads as its default; a missing field is 0, which no enum here declares.
int sent_enum_number(const google::protobuf::Message& msg, std::string_view field_name);
std::expected<brevisto_api::TradeDir, std::string> trade_dir_from_proto(int value);
std::expected<brevisto_api::AssetType, std::string> asset_type_from_proto(int value);

// ---- notifications and app requests -----------------------------------------------
void market_on_notification(WorkerData& data, const brevisto_api::mkt::Notification& notification);
// False for a request that is not the market's.
bool market_handle_request(WorkerData& data, const brevisto::proto::To& msg);

// The market hooks of the worker (connect, disconnect, timers, requests,
// notifications, login and logout), set where empty.
void install_market_hooks(WorkerHooks& hooks);

}  // namespace brevisto_client::worker

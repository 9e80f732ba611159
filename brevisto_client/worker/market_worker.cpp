/*
 * Runs the client's market session: it registers and logs in with the server, keeps orders, coins
 * and markets in MarketState, and passes notifications and requests between server and app.
 * install_market_hooks attaches it to the worker's events. Connecting asks for the market list
 * and, with a wallet open, logs in; a missing or unknown token leads through challenge, signature
 * and registration back to login. The login reply replaces the orders and the server's coin set,
 * after which coins are uploaded, events join the chain and an acknowledgement is sent. Steps that
 * need software keys are skipped for a Jade wallet.
 */
#include "brevisto_client/worker/market_worker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_orders.h"
#include "brevisto_client/worker/market_quotes.h"
#include "brevisto_client/worker/market_signers.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_common/event_proofs.h"
#include "brevisto_common/random_id.h"
#include "brevisto_common/signed_message.h"
#include "brevisto_types/config.h"
#include "elements/ecdsa.h"

namespace brevisto_client::worker {

namespace log = base::log;
namespace mkt = brevisto_api::mkt;
using namespace market_detail;
using brevisto::proto::From;
using brevisto::proto::To;

namespace market_detail {

// The handler gets a ServerResult, which can hold the server's error or a response; the handlers
// below test for the error first.
void send_market(WorkerData& data, mkt::Request request, ReplyHandler handler) {
  send_request_with_reply(data, api::make_request<api::request_case("Market")>(std::move(request)),
                          std::move(handler));
}

void send_market_nowait(WorkerData& data, mkt::Request request) {
  send_ws_request_nowait(data, api::make_request<api::request_case("Market")>(std::move(request)));
}

bool all_zero(const std::array<std::uint8_t, 32>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// The chain is written to text and parsed back into the settings' JSON value, so a parse failure
// means the writer itself is broken and ends the program. Callers run this after the chain has
// changed; otherwise a restart would resume from an older event count.
void save_event_proofs(WorkerData& data, const brevisto_common::EventProofs& proofs) {
  auto value = JsonValue::from_text(brevisto_common::write_event_proofs_text(proofs));
  if (!value) base::panic("must not fail");
  data.settings.event_proofs = std::move(*value);
  save_settings(data);
}

}  // namespace market_detail

namespace {

// The wallet key's path below the master key: one non-hardened step.
constexpr std::uint32_t kWalletKeyPath = 82604462;

// Gives null both for an error and for a response of another kind, so callers look at error_of
// first to tell the two apart.
template <typename T>
const T* reply_of(const ServerResult& result) {
  const auto* response = std::get_if<brevisto_api::Response>(&result);
  return response ? market_reply<T>(*response) : nullptr;
}

const brevisto_api::Error* error_of(const ServerResult& result) { return std::get_if<brevisto_api::Error>(&result); }

// The reply of a book or chart load, or nullptr after telling the user
// "<what> loading failed: ..." (a failed load is an error, never an empty
// list). `failed` and `unexpected` are the log lines of the two failures.
template <typename T>
const T* loaded_reply(WorkerData& data, const ServerResult& result, std::string_view what, std::string_view failed,
                      std::string_view unexpected) {
  if (const auto* error = error_of(result)) {
    log::debug(kMarketTarget, "{}: {}", failed, error_record_text(*error));
    show_message(data, fmt::format("{} loading failed: {}", what, error->message));
    return nullptr;
  }
  const auto* reply = reply_of<T>(result);
  if (!reply) {
    log::error(kMarketTarget, "{}", unexpected);
    show_message(data, fmt::format("{} loading failed: Unexpected response", what));
  }
  return reply;
}

// ---- registration -------------------------------------------------------------

void market_registration_failed(WorkerData& data, std::string_view text) {
  log::error(kMarketTarget, "market registration failed: {}", text);
  show_message(data, fmt::format("registration failed: {}", text));
}

void market_on_register_response(WorkerData& data, ServerResult result) {
  if (const auto* error = error_of(result)) {
    market_registration_failed(data, error->message);
    return;
  }
  const auto* reply = reply_of<mkt::RegisterResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected response, expected Register");
    return;
  }
  log::debug(kMarketTarget, "market register succeed");
  // The token has to be stored before market_login runs: login reads it from the settings and,
  // finding none, would begin registration again.
  data.settings.market_token = reply->token;
  save_settings(data);
  market_login(data);
}

// Second step of registration: the challenge becomes a text, the wallet signs it, and public key
// and signature go back in a RegisterRequest. Software and Jade wallets sign the same text, so
// both end in the same kind of request.
void market_on_challenge_response(WorkerData& data, ServerResult result) {
  if (const auto* error = error_of(result)) {
    market_registration_failed(data, error->message);
    return;
  }
  const auto* reply = reply_of<mkt::ChallengeResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected response, expected Challenge");
    return;
  }
  log::debug(kMarketTarget, "received challenge: {}", reply->challenge);
  const std::string message = market_register_message(reply->challenge);
  log::debug(kMarketTarget, "sign message: {}", message);
  // Tested before signing, so that a wallet without a REG session fails here and the Jade is not
  // asked for a signature that would go unused.
  if (auto session = get_session(data, brevisto::proto::REG); !session) {
    market_registration_failed(data, session.error());
    return;
  }
  auto& market = market_state(data);
  mkt::WalletKey key;
  if (!market.keys) {
    // A wallet without software keys signs on its Jade.
    auto signed_jade = market_jade_sign_message(data, message);
    if (!signed_jade) {
      market_registration_failed(data, signed_jade.error());
      return;
    }
    key = std::move(*signed_jade);
  } else {
    const auto digest = brevisto_common::signed_message_hash(message);
    auto der = elements::sign_ecdsa(market.keys->wallet_key, digest);
    if (!der) base::panic("must not fail");
    const auto public_key = elements::public_key_of(market.keys->wallet_key);
    if (!public_key) base::panic("must not fail");
    key.public_key.bytes = *public_key;
    key.signature = elements::hex_encode(*der);
  }
  log::debug(kMarketTarget, "received wallet key, public key: {}", key.public_key.to_hex());
  send_market(data, mkt::Request{mkt::RegisterRequest{key}}, market_on_register_response);
}

// ---- login ------------------------------------------------------------------------

void market_on_login_response(WorkerData& data, ServerResult result) {
  if (const auto* error = error_of(result)) {
    // Only an unknown token starts a new registration, whose reply overwrites the stored token.
    // After other errors the token is kept and no retry is made here; the next connection or
    // wallet opening logs in again.
    if (error->code == brevisto_api::ErrorCode::UnknownToken) {
      log::debug(kMarketTarget, "market register failed: {}", error_record_text(*error));
      market_start_register(data);
    } else {
      log::debug(kMarketTarget, "unexpected market login error: {}", error_record_text(*error));
    }
    return;
  }
  const auto* reply = reply_of<mkt::LoginResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected login response");
    return;
  }
  log::debug(kMarketTarget, "market login succeed, {} orders found, {} utxos", reply->orders.size(), reply->utxos.size());
  auto& market = market_state(data);
  // The reply carries the full state, so orders and coins left from an earlier connection are
  // dropped rather than merged.
  market.own_orders.clear();
  for (const auto& order : reply->orders) market.own_orders[order.order_id] = order;
  market.server_utxos = {reply->utxos.begin(), reply->utxos.end()};
  // Needs both sets just filled: the orders decide which assets are wanted, the server's coins
  // which uploads to skip.
  market_send_new_utxos(data);

  From orders;
  auto* list = orders.mutable_own_orders();
  for (const auto& [id, order] : market.own_orders) *list->add_list() = own_order_to_proto(order);
  send_to_app(data.app_sender, std::move(orders));

  if (reply->min_order_amounts) {
    if (data.settings.min_order_amounts != reply->min_order_amounts) {
      data.settings.min_order_amounts = reply->min_order_amounts;
      save_settings(data);
    }
    From amounts;
    amounts.mutable_min_market_amounts()->set_lbtc(reply->min_order_amounts->lbtc);
    amounts.mutable_min_market_amounts()->set_usdt(reply->min_order_amounts->usdt);
    amounts.mutable_min_market_amounts()->set_eurx(reply->min_order_amounts->eurx);
    send_to_app(data.app_sender, std::move(amounts));
  }

  if (market.keys && !reply->new_events.empty()) {
    // The chain takes the events in order; one it refuses stops the rest,
    // so the chain never advances past an event it could not check.
    bool changed = false;
    for (const auto& event : reply->new_events) {
      auto added = add_market_event(data, event);
      if (!added && added.error().kind == brevisto_common::EventProofError::Kind::Refused) {
        log::error(kMarketTarget, "login event refused: {}", added.error().text());
        break;
      }
      // An error other than a refusal still counts as a change: the loop goes on to the next
      // event, and the chain is stored as it then stands.
      changed = true;
      if (!added) log::error(kMarketTarget, "login event not applied: {}", added.error().text());
    }
    // One save after the loop covers the whole batch. With five new events and the fourth refused,
    // the first three are stored and the fifth is not tried.
    if (changed) save_event_proofs(data, market.keys->event_proofs);
  }
  // Comes last because the acknowledgement is signed against the chain, which should include the
  // new events first.
  market_send_ack(data);
}

// ---- UTXO upload -------------------------------------------------------------------

void market_on_add_utxos_response(WorkerData& data, std::size_t sent, ServerResult result) {
  if (const auto* error = error_of(result)) {
    log::error(kMarketTarget, "sending utxos failed unexpectedly: {}", error_record_text(*error));
    return;
  }
  const auto* reply = reply_of<mkt::AddUtxosResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected markets response, AddUtxos expected");
    return;
  }
  // If 5 coins went out and the reply lists 4, the SyncUtxos timer is set with a delay of 3, and
  // market_send_new_utxos then offers again whatever is still missing from server_utxos. Accepted
  // coins are entered there by UtxoAddedNotif, not by this reply.
  if (reply->utxos.size() != sent) {
    log::debug(kMarketTarget, "not all utxos were added");
    schedule_timer(data, 3, TimerKind::SyncUtxos);
  }
}


// ---- acknowledgements -------------------------------------------------------------

void market_on_ack_response(WorkerData& data, ServerResult result) {
  if (const auto* error = error_of(result)) {
    log::error(kMarketTarget, "send ack failed: {}", error_record_text(*error));
    // A failed acknowledgement is tried again after a delay of 3, a taken one is renewed after
    // 3600. The SendAck timer runs market_send_ack, which draws a new nonce each time.
    reschedule_timer(data, 3, TimerKind::SendAck);
    return;
  }
  // Only the ack reply counts as an acknowledgement the server took.
  if (!reply_of<mkt::AckResponse>(result)) {
    log::error(kMarketTarget, "unexpected markets response, expected Ack");
    reschedule_timer(data, 3, TimerKind::SendAck);
    return;
  }
  log::debug(kMarketTarget, "send ack succeed");
  reschedule_timer(data, 3600, TimerKind::SendAck);
}

// ---- lists, book, charts, history ---------------------------------------------------

void market_on_list_markets_response(WorkerData& data, ServerResult result) {
  if (const auto* error = error_of(result)) {
    log::error(kMarketTarget, "market list failed: {}", error_record_text(*error));
    return;
  }
  const auto* reply = reply_of<mkt::ListMarketsResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected list markets response");
    return;
  }
  auto& market = market_state(data);
  market.markets = reply->markets;
  market.token_quotes = reply->token_quotes;
  market_send_market_list(data);
}

// The pair is the one asked for when the request went out, so the book carries that name even if
// the subscription has moved on since. A book without orders is still sent, naming its pair.
void market_on_subscribe_response(WorkerData& data, brevisto_api::AssetPair pair, ServerResult result) {
  const auto* reply = loaded_reply<mkt::SubscribeResponse>(data, result, "Order book", "market subscribe failed",
                                                           "unexpected subscribe response");
  if (!reply) return;
  From msg;
  auto* out = msg.mutable_public_orders();
  *out->mutable_asset_pair() = asset_pair_to_proto(pair);
  for (const auto& order : reply->orders) *out->add_list() = public_order_to_proto(order);
  send_to_app(data.app_sender, std::move(msg));
}

void market_on_chart_sub_response(WorkerData& data, brevisto_api::AssetPair pair, ServerResult result) {
  // A chart the server refused is reported and not counted as subscribed.
  const auto* reply = loaded_reply<mkt::ChartSubResponse>(data, result, "Chart", "ChartSub failed",
                                                          "unexpected markets response, expected ChartSub");
  if (!reply) return;
  market_state(data).chart_subscription = pair;
  From msg;
  auto* out = msg.mutable_charts_subscribe();
  *out->mutable_asset_pair() = asset_pair_to_proto(pair);
  for (const auto& point : reply->data) {
    auto* p = out->add_data();
    p->set_time(point.time);
    p->set_open(point.open);
    p->set_close(point.close);
    p->set_high(point.high);
    p->set_low(point.low);
    p->set_volume(point.volume);
  }
  send_to_app(data.app_sender, std::move(msg));
}

// The page's request ends with the error, so the app can ask again.
void post_history_failure(WorkerData& data, std::optional<std::uint64_t> request_id, const std::string& error) {
  show_message(data, fmt::format("History loading failed: {}", error));
  From failed;
  auto* out = failed.mutable_load_history();
  out->set_total(0);
  out->set_error_msg(error);
  if (request_id) out->set_request_id(*request_id);
  send_to_app(data.app_sender, std::move(failed));
}

void market_on_load_history_response(WorkerData& data, std::optional<std::uint64_t> request_id, ServerResult result) {
  if (const auto* error = error_of(result)) return post_history_failure(data, request_id, error->message);
  const auto* reply = reply_of<mkt::LoadHistoryResponse>(result);
  if (!reply) {
    log::error(kMarketTarget, "unexpected markets response, expected LoadHistory");
    return post_history_failure(data, request_id, ServerRequestError{ServerRequestError::UnexpectedResponse{}}.text());
  }
  // Collects each asset missing from known_assets once, even if many entries share it, and hands
  // them to send_resolved_assets before the page that refers to them goes out.
  std::vector<brevisto_types::AssetId> unknown;
  for (const auto& entry : reply->list) {
    for (const auto& id : {entry.asset_pair.base, entry.asset_pair.quote}) {
      if (!data.known_assets.contains(id) && std::find(unknown.begin(), unknown.end(), id) == unknown.end()) {
        unknown.push_back(id);
      }
    }
  }
  if (!unknown.empty()) send_resolved_assets(data, unknown);
  From msg;
  auto* out = msg.mutable_load_history();
  for (const auto& entry : reply->list) *out->add_list() = history_order_to_proto(entry);
  // The app's field has 32 bits and the server's total 64, so a larger total is capped:
  // 5,000,000,000 becomes 4,294,967,295 and does not wrap round to 705,032,704.
  out->set_total(static_cast<std::uint32_t>(std::min<std::uint64_t>(reply->total, UINT32_MAX)));
  if (request_id) out->set_request_id(*request_id);
  send_to_app(data.app_sender, std::move(msg));
}

void send_chart_point(brevisto::proto::ChartPoint* p, const brevisto_api::ChartPoint& point) {
  p->set_time(point.time);
  p->set_open(point.open);
  p->set_close(point.close);
  p->set_high(point.high);
  p->set_low(point.low);
  p->set_volume(point.volume);
}

// ---- connection ---------------------------------------------------------------------

void on_market_connected(WorkerData& data) {
  // The list request and the book subscription need no wallet, so they are made on each
  // connection. market_subscribe does nothing if no pair was chosen and otherwise renews the one
  // kept through the disconnect.
  send_market(data, mkt::Request{mkt::ListMarketsRequest{}}, market_on_list_markets_response);
  market_subscribe(data);
  // The market login needs a wallet; a login while connected starts it.
  if (data.wallet_data) market_login(data);
}

// Sends the app an empty book and an empty order list, as neither is kept current without a
// connection. The stored subscription stays for on_market_connected to renew, and own_orders stays
// until the next login reply replaces it.
void on_market_disconnected(WorkerData& data) {
  auto& market = market_state(data);
  if (market.keys) market.keys->ack_succeed = false;
  if (market.market_subscription) {
    From book;
    *book.mutable_public_orders()->mutable_asset_pair() = asset_pair_to_proto(*market.market_subscription);
    send_to_app(data.app_sender, std::move(book));
  }
  From orders;
  // Touching the field selects the own_orders message with no entries; without it, a message of no
  // kind would be sent.
  orders.mutable_own_orders();
  send_to_app(data.app_sender, std::move(orders));
}

// A new wallet starts a fresh market state. The markets the server listed
// stay: the worker connects at its start, so a wallet opened later (every
// first login) finds the list already answered, and the worker asks for it
// only once per connection. The app is sent the list again; the token
// markets of the new wallet's coins join it once they are loaded.
void reset_for_wallet(WorkerData& data) {
  auto& market = market_state(data);
  MarketState fresh;
  fresh.markets = std::move(market.markets);
  fresh.token_quotes = std::move(market.token_quotes);
  // Everything not moved over is dropped here, including sent_market_list. With that empty,
  // market_send_market_list finds a difference and sends the list again instead of holding it
  // back.
  market = std::move(fresh);
  market_send_market_list(data);
}

// The keys a recovery-phrase wallet signs market messages with, and its
// event-proof chain from the settings (or a new one).
void on_wallet_opened(WorkerData& data) {
  reset_for_wallet(data);
  auto& market = market_state(data);
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->signing_key) {  // a Jade wallet: no software keys
    // With no keys set, market_login announces a Jade wallet and a registration signs on the
    // device. When not connected, on_market_connected does the login later.
    if (data.connected) market_login(data);
    return;
  }
  const std::uint32_t path[] = {kWalletKeyPath};
  auto derived = state->signing_key->derive_path(path);
  if (!derived) base::panic("must not fail");
  auto secret = derived->secret_key();
  if (!secret) base::panic("must not fail");
  MarketKeys keys(*state->signing_key);
  keys.wallet_key = *secret;
  // wallet_key already holds its own copy, so the temporary one can be erased; wiping it before
  // the assignment would lose the key.
  elements::secure_wipe(*secret);
  const auto public_key = derived->public_key();
  std::optional<brevisto_common::EventProofs> restored;
  // A stored chain continues only if it can be read and was made with this wallet's key. Settings
  // left by another wallet, or damaged text, lead to a new chain and a log line, not to a failed
  // opening.
  if (data.settings.event_proofs) {
    auto read = brevisto_common::read_event_proofs_text(data.settings.event_proofs->text);
    if (!read) {
      log::error(kMarketTarget, "stored event proofs can't be read, starting a new chain: {}", read.error().text());
    } else if (read->public_key != public_key) {
      log::error(kMarketTarget, "stored event proofs belong to another key, starting a new chain");
    } else {
      restored = std::move(*read);
    }
  }
  keys.event_proofs = restored ? std::move(*restored) : brevisto_common::event_proofs_new(data.env, public_key);
  market.keys = std::move(keys);
  // Login reads is_jade and event_count from the keys, so it must follow the assignment above; any
  // earlier, this wallet would be announced as a Jade with 0 events.
  if (data.connected) market_login(data);
}

// Assigning a new MarketState drops keys, orders, quotes and subscriptions at once. The four
// timers go too, since their actions would otherwise run against the emptied state. The market
// token lives in the settings and is not touched here.
void on_logout(WorkerData& data) {
  market_state(data) = MarketState{};
  cancel_timers(data, TimerKind::SyncUtxos);
  cancel_timers(data, TimerKind::SendAck);
  cancel_timers(data, TimerKind::CleanQuotes);
  cancel_timers(data, TimerKind::RetryStartQuote);
}

void on_timer(WorkerData& data, TimerKind kind) {
  switch (kind) {
    case TimerKind::SyncUtxos: market_send_new_utxos(data); return;
    case TimerKind::SendAck: market_send_ack(data); return;
    case TimerKind::CleanQuotes: market_remove_expired_quotes(data); return;
    case TimerKind::RetryStartQuote: market_retry_start_quotes(data); return;
  }
}

// ---- notifications ---------------------------------------------------------------------

void on_new_event(WorkerData& data, const brevisto_api::EventWithSignature& event) {
  auto& market = market_state(data);
  if (!market.keys) return;
  if (const auto* client = std::get_if<brevisto_api::SignedClientEvent>(&event.value)) {
    if (const auto* ack = std::get_if<brevisto_api::AckEvent>(&client->event.value)) {
      log::debug(kMarketTarget, "ack nonce received: {}", ack->nonce);
      // The latest acknowledgement is the one that counts: market_send_ack overwrites
      // pending_ack_nonce, so if 7 was sent and then 9, an event with 7 leaves ack_succeed
      // unchanged. Either way the event goes on to the chain below.
      if (market.keys->pending_ack_nonce && *market.keys->pending_ack_nonce == ack->nonce) {
        log::debug(kMarketTarget, "expected nonce received");
        market.keys->pending_ack_nonce.reset();
        market.keys->ack_succeed = true;
      }
    }
  }
  auto added = add_market_event(data, event);
  if (!added) {
    log::error(kMarketTarget, "{}", added.error().text());
    if (added.error().kind == brevisto_common::EventProofError::Kind::Refused) return;
  }
  save_event_proofs(data, market.keys->event_proofs);
}

}  // namespace

// Created at first use, so callers need no set-up call. on_logout and reset_for_wallet assign into
// the existing object instead of replacing it, so a reference taken before them still leads to the
// current state.
MarketState& market_state(WorkerData& data) {
  if (!data.market) data.market = std::make_shared<MarketState>();
  return *data.market;
}

// This exact text is what gets signed, by software key or Jade, so a change in wording or spacing
// changes the signature. For the challenge abc it ends in "login, nonce: abc".
std::string market_register_message(std::string_view challenge) {
  return fmt::format("{} login, nonce: {}", brevisto_types::config::kMarketLoginDomain, challenge);
}

void market_start_register(WorkerData& data) {
  log::debug(kMarketTarget, "start market register request...");
  send_market(data, mkt::Request{mkt::ChallengeRequest{}}, market_on_challenge_response);
}

void market_login(WorkerData& data) {
  if (!data.settings.market_token) {
    market_start_register(data);
    return;
  }
  log::debug(kMarketTarget, "start market login request...");
  const auto& market = market_state(data);
  mkt::LoginRequest request;
  request.token = *data.settings.market_token;
  request.is_mobile = false;
  request.is_jade = !market.keys;
  // The number of events the local chain holds; the new_events of the reply are then added after
  // them. A chain of 12 events sends 12, a Jade wallet 0.
  request.event_count = market.keys ? market.keys->event_proofs.count : 0;
  send_market(data, mkt::Request{std::move(request)}, market_on_login_response);
}

// Offers the server the coins that online orders can spend. It is called after changes that may
// add one, such as a login, a created order, a removed server coin or a wallet sync, and works out
// the difference from the stored state each time.
void market_send_new_utxos(WorkerData& data) {
  auto& market = market_state(data);
  WalletState* state = loaded_wallet_state(data);
  if (!market.keys || !state) return;
  std::set<brevisto_types::AssetId> assets;
  for (const auto& [id, order] : market.own_orders) {
    // Orders that are not online add no asset. A sell gives its base asset and a buy its quote
    // asset, so an online sell of A against B makes the A coins wanted.
    if (!order.online) continue;
    assets.insert(order.trade_dir == brevisto_api::TradeDir::Sell ? order.asset_pair.base : order.asset_pair.quote);
  }
  std::vector<brevisto_api::Utxo> utxos;
  for (const auto& [account, list] : state->utxos) {
    for (const auto& utxo : list) {
      brevisto_types::AssetId asset{utxo.asset};
      if (!assets.contains(asset)) continue;
      brevisto_api::OutPoint outpoint{brevisto_api::Txid{utxo.txid}, utxo.vout};
      if (market.server_utxos.contains(outpoint)) continue;
      // Only confidential outputs are offered.
      if (all_zero(utxo.asset_bf) || all_zero(utxo.value_bf)) continue;
      log::debug(kMarketTarget, "send new utxo: {}", outpoint.to_string());
      utxos.push_back(utxo_to_api_utxo(utxo));
    }
  }
  if (utxos.empty()) return;
  log::debug(kMarketTarget, "send {} new utxos", utxos.size());
  // Counted before the vector is moved into the request; afterwards its size would no longer be
  // reliable.
  const std::size_t sent = utxos.size();
  send_market(data, mkt::Request{mkt::AddUtxosRequest{std::move(utxos)}},
              [sent](WorkerData& d, ServerResult result) { market_on_add_utxos_response(d, sent, std::move(result)); });
}

// The round trip has two halves: the reply to AckRequest steers the retry timer, while ack_succeed
// is set when the same nonce comes back as an event in a notification.
void market_send_ack(WorkerData& data) {
  auto& market = market_state(data);
  if (!market.keys) return;
  std::uint32_t nonce = 0;
  brevisto_common::fill_random(reinterpret_cast<std::uint8_t*>(&nonce), sizeof(nonce));
  log::debug(kMarketTarget, "send ack request, nonce: {}...", nonce);
  // Stored before sending, so that on_new_event has a value to compare with when the AckEvent
  // arrives. A second call replaces a nonce still unanswered.
  market.keys->pending_ack_nonce = nonce;
  brevisto_api::ClientEvent event{brevisto_api::AckEvent{nonce}};
  auto signature = brevisto_common::sign_client_event(market.keys->event_proofs, event, market.keys->wallet_key);
  send_market(data, mkt::Request{mkt::AckRequest{nonce, std::move(signature)}}, market_on_ack_response);
}

// Rebuilds the app's market list from the server's markets plus token markets for coins in the
// wallet, and sends it only if it differs from the last one sent. Callers can therefore run it
// after a change without checking whether the list is affected.
void market_send_market_list(WorkerData& data) {
  auto& market = market_state(data);
  if (market.markets.empty()) return;
  std::vector<brevisto_types::AssetId> ids;
  for (const auto& m : market.markets) {
    ids.push_back(m.asset_pair.base);
    ids.push_back(m.asset_pair.quote);
  }
  // This set notes what the wallet has coins of, while ids also gathers the market assets, since
  // the details of both are needed below.
  std::set<brevisto_types::AssetId> held;
  if (WalletState* state = loaded_wallet_state(data)) {
    for (const auto& [account, list] : state->utxos) {
      for (const auto& utxo : list) {
        ids.push_back(brevisto_types::AssetId{utxo.asset});
        held.insert(brevisto_types::AssetId{utxo.asset});
      }
    }
  }
  // std::unique removes only equal neighbours, so the sort has to come first: B, A, B becomes A,
  // B.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  ensure_asset_known(data, ids, false);

  std::vector<brevisto::proto::MarketInfo> list;
  std::set<std::pair<brevisto_types::AssetId, brevisto_types::AssetId>> pairs;
  for (const auto& m : market.markets) {
    // A market is left out until both its assets are known; a later call can then add it.
    if (!data.known_assets.contains(m.asset_pair.base) || !data.known_assets.contains(m.asset_pair.quote)) continue;
    brevisto::proto::MarketInfo info;
    *info.mutable_asset_pair() = asset_pair_to_proto(m.asset_pair);
    // The app's enum numbers lie one above the API's, here and in the other casts of this kind, so
    // API value 0 becomes 1.
    info.set_fee_asset(static_cast<brevisto::proto::AssetType>(static_cast<int>(m.fee_asset) + 1));
    info.set_type(static_cast<brevisto::proto::MarketType>(static_cast<int>(m.type) + 1));
    list.push_back(std::move(info));
    pairs.insert({m.asset_pair.base, m.asset_pair.quote});
  }
  for (const auto& [id, asset] : data.known_assets) {
    // A token market appears just for tokens the wallet holds, paired with each of token_quotes.
    // Holding T with quotes L and U gives T/L and T/U, except for a pair already taken from the
    // server's list.
    if (asset.market_type != brevisto_api::MarketType::Token || !held.contains(id)) continue;
    for (const auto& quote : market.token_quotes) {
      if (pairs.contains({id, quote})) continue;
      brevisto::proto::MarketInfo info;
      *info.mutable_asset_pair() = asset_pair_to_proto(brevisto_api::AssetPair{id, quote});
      info.set_fee_asset(brevisto::proto::QUOTE);
      info.set_type(brevisto::proto::TOKEN);
      list.push_back(std::move(info));
    }
  }
  std::vector<std::string> serialized;
  for (const auto& info : list) serialized.push_back(info.SerializeAsString());
  if (serialized == market.sent_market_list) return;
  market.sent_market_list = std::move(serialized);
  From msg;
  for (auto& info : list) *msg.mutable_market_list()->add_markets() = std::move(info);
  send_to_app(data.app_sender, std::move(msg));
}

void market_subscribe(WorkerData& data) {
  const auto& market = market_state(data);
  if (!market.market_subscription) return;
  const auto pair = *market.market_subscription;
  send_market(data, mkt::Request{mkt::SubscribeRequest{pair}},
              [pair](WorkerData& d, ServerResult result) { market_on_subscribe_response(d, pair, std::move(result)); });
}

void market_unsubscribe(WorkerData& data) {
  auto& market = market_state(data);
  // Offline there is no live subscription to end, but the pair is forgotten all the same, so a
  // reconnect does not revive it.
  if (market.market_subscription && data.connected) {
    send_market_nowait(data, mkt::Request{mkt::UnsubscribeRequest{*market.market_subscription}});
  }
  market.market_subscription.reset();
}

void market_chart_unsubscribe(WorkerData& data) {
  auto& market = market_state(data);
  if (!market.chart_subscription) return;
  send_market_nowait(data, mkt::Request{mkt::ChartUnsubRequest{*market.chart_subscription}});
  market.chart_subscription.reset();
}

// ---- conversions ---------------------------------------------------------------------

std::expected<brevisto_api::AssetPair, std::string> asset_pair_from_proto(const brevisto::proto::AssetPair& pair) {
  const auto base = brevisto_types::AssetId::from_hex(pair.base());
  const auto quote = brevisto_types::AssetId::from_hex(pair.quote());
  if (!base || !quote) return std::unexpected(std::string("invalid asset pair"));
  return brevisto_api::AssetPair{*base, *quote};
}

brevisto::proto::AssetPair asset_pair_to_proto(const brevisto_api::AssetPair& pair) {
  brevisto::proto::AssetPair out;
  out.set_base(pair.base.to_hex());
  out.set_quote(pair.quote.to_hex());
  return out;
}

// Returns the number the app put on the wire, even one the enum does not define. For a closed
// enum, protobuf keeps such a value among the unknown fields and the field itself reads as unset.
// If an app sends 7 for an enum without a 7, this returns 7, and a converter such as
// trade_dir_from_proto can name it in its error. A field that was not sent gives 0.
int sent_enum_number(const google::protobuf::Message& msg, std::string_view field_name) {
  const auto* field = msg.GetDescriptor()->FindFieldByName(std::string(field_name));
  if (!field || field->type() != google::protobuf::FieldDescriptor::TYPE_ENUM) base::panic("not an enum field");
  const auto* reflection = msg.GetReflection();
  if (reflection->HasField(msg, field)) return reflection->GetEnumValue(msg, field);
  int number = 0;
  const auto& unknown = reflection->GetUnknownFields(msg);
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& f = unknown.field(i);
    // No early exit: if the field occurs more than once, the last value wins, as in ordinary
    // protobuf parsing.
    if (f.number() == field->number() && f.type() == google::protobuf::UnknownField::TYPE_VARINT)
      number = static_cast<int>(f.varint());
  }
  return number;
}

// Takes an int, not the enum, so that a number outside it reaches the default case and is reported
// by value.
std::expected<brevisto_api::TradeDir, std::string> trade_dir_from_proto(int value) {
  switch (value) {
    case brevisto::proto::SELL: return brevisto_api::TradeDir::Sell;
    case brevisto::proto::BUY: return brevisto_api::TradeDir::Buy;
    default: return std::unexpected(fmt::format("invalid trade direction: {}", value));
  }
}

std::expected<brevisto_api::AssetType, std::string> asset_type_from_proto(int value) {
  switch (value) {
    case brevisto::proto::BASE: return brevisto_api::AssetType::Base;
    case brevisto::proto::QUOTE: return brevisto_api::AssetType::Quote;
    default: return std::unexpected(fmt::format("invalid asset type: {}", value));
  }
}

brevisto::proto::OwnOrder own_order_to_proto(const mkt::OwnOrder& order) {
  brevisto::proto::OwnOrder out;
  out.mutable_order_id()->set_id(order.order_id.value);
  *out.mutable_asset_pair() = asset_pair_to_proto(order.asset_pair);
  out.set_trade_dir(static_cast<brevisto::proto::TradeDir>(static_cast<int>(order.trade_dir) + 1));
  out.set_orig_amount(order.orig_amount);
  out.set_active_amount(order.active_amount);
  out.set_price(order.price.value());
  if (order.price_tracking) out.set_price_tracking(order.price_tracking->value());
  if (order.private_id) out.set_private_id(*order.private_id);
  // The ttl is held in milliseconds and sent in whole seconds, rounded down: 90,500 becomes 90. An
  // order without a ttl leaves the field unset.
  if (order.ttl) out.set_ttl_seconds(order.ttl->value / 1000);
  out.set_two_step(!order.online);
  return out;
}

brevisto::proto::PublicOrder public_order_to_proto(const mkt::PublicOrder& order) {
  brevisto::proto::PublicOrder out;
  out.mutable_order_id()->set_id(order.order_id.value);
  *out.mutable_asset_pair() = asset_pair_to_proto(order.asset_pair);
  out.set_trade_dir(static_cast<brevisto::proto::TradeDir>(static_cast<int>(order.trade_dir) + 1));
  out.set_amount(order.amount);
  out.set_price(order.price.value());
  out.set_two_step(!order.online);
  return out;
}

brevisto::proto::HistoryOrder history_order_to_proto(const mkt::HistoryOrder& order) {
  brevisto::proto::HistoryOrder out;
  out.set_id(order.id.value);
  out.mutable_order_id()->set_id(order.order_id.value);
  *out.mutable_asset_pair() = asset_pair_to_proto(order.asset_pair);
  out.set_trade_dir(static_cast<brevisto::proto::TradeDir>(static_cast<int>(order.trade_dir) + 1));
  out.set_base_amount(order.base_amount);
  out.set_quote_amount(order.quote_amount);
  out.set_price(order.price.value());
  out.set_status(static_cast<brevisto::proto::HistStatus>(static_cast<int>(order.status) + 1));
  if (order.txid) out.set_txid(order.txid->to_hex());
  return out;
}

// ---- notifications ---------------------------------------------------------------------

void market_on_notification(WorkerData& data, const mkt::Notification& notification) {
  auto& market = market_state(data);
  // The branch is chosen at compile time by the visited type, and a type with no branch is ignored
  // silently. A return inside the lambda ends just the handling of this notification.
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, mkt::MarketAddedNotif>) {
          market.markets.push_back(n.market);
          market_send_market_list(data);
        } else if constexpr (std::is_same_v<N, mkt::MarketRemovedNotif>) {
          const auto it = std::find_if(market.markets.begin(), market.markets.end(),
                                       [&](const mkt::MarketInfo& m) { return m.asset_pair == n.asset_pair; });
          if (it == market.markets.end()) return;
          market.markets.erase(it);
          market_send_market_list(data);
        } else if constexpr (std::is_same_v<N, mkt::UtxoAddedNotif>) {
          market.server_utxos.insert(n.utxo);
        } else if constexpr (std::is_same_v<N, mkt::UtxoRemovedNotif>) {
          market.server_utxos.erase(n.utxo);
          // If the coin is still in the wallet and an online order needs its asset, erasing it
          // makes it count as new and it is uploaded again. A coin the wallet has already dropped
          // stays out.
          market_send_new_utxos(data);
        } else if constexpr (std::is_same_v<N, mkt::OwnOrderCreatedNotif>) {
          From msg;
          *msg.mutable_own_order_created() = own_order_to_proto(n.order);
          send_to_app(data.app_sender, std::move(msg));
          // Stored before the upload check, which must see the new order's asset. The map is keyed
          // by order id, so a repeated notice overwrites its entry.
          market.own_orders[n.order.order_id] = n.order;
          market_send_new_utxos(data);
        } else if constexpr (std::is_same_v<N, mkt::OwnOrderRemovedNotif>) {
          From msg;
          msg.mutable_own_order_removed()->set_id(n.order_id.value);
          send_to_app(data.app_sender, std::move(msg));
          market.own_orders.erase(n.order_id);
        } else if constexpr (std::is_same_v<N, mkt::PublicOrderCreatedNotif>) {
          From msg;
          *msg.mutable_public_order_created() = public_order_to_proto(n.order);
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<N, mkt::PublicOrderRemovedNotif>) {
          From msg;
          msg.mutable_public_order_removed()->set_id(n.order_id.value);
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<N, mkt::QuoteNotif>) {
          market_on_quote(data, n);
        } else if constexpr (std::is_same_v<N, mkt::MakerSignNotif>) {
          market_on_maker_sign(data, n);
        } else if constexpr (std::is_same_v<N, mkt::MarketPriceNotif>) {
          From msg;
          auto* out = msg.mutable_market_price();
          *out->mutable_asset_pair() = asset_pair_to_proto(n.asset_pair);
          if (n.ind_price) out->set_ind_price(n.ind_price->value());
          if (n.last_price) out->set_last_price(n.last_price->value());
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<N, mkt::ChartUpdateNotif>) {
          if (!market.chart_subscription || !(*market.chart_subscription == n.asset_pair)) return;
          From msg;
          auto* out = msg.mutable_charts_update();
          *out->mutable_asset_pair() = asset_pair_to_proto(n.asset_pair);
          send_chart_point(out->mutable_update(), n.update);
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<N, mkt::HistoryUpdatedNotif>) {
          const brevisto_types::AssetId ids[] = {n.order.asset_pair.base, n.order.asset_pair.quote};
          send_resolved_assets(data, ids);
          From msg;
          *msg.mutable_history_updated()->mutable_order() = history_order_to_proto(n.order);
          msg.mutable_history_updated()->set_is_new(n.is_new);
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<N, mkt::NewEventNotif>) {
          on_new_event(data, n.event);
        } else if constexpr (std::is_same_v<N, mkt::TxBroadcastNotif>) {
          market_on_tx_broadcast(data, n.tx);
        }
      },
      notification.value);
}

// ---- app requests -----------------------------------------------------------------------

bool market_handle_request(WorkerData& data, const To& msg) {
  // The result is true for each request handled here, also when it failed and the user was told;
  // false tells the caller that the message is not a market request.
  switch (msg.msg_case()) {
    case To::kMarketSubscribe: {
      // The old book ends before the new pair is checked, so an invalid pair leaves no book
      // subscription at all.
      market_unsubscribe(data);
      auto pair = asset_pair_from_proto(msg.market_subscribe());
      if (!pair) {
        show_message(data, pair.error());
        return true;
      }
      market_state(data).market_subscription = *pair;
      market_subscribe(data);
      return true;
    }
    case To::kMarketUnsubscribe: market_unsubscribe(data); return true;
    case To::kChartsSubscribe: {
      market_chart_unsubscribe(data);
      auto pair = asset_pair_from_proto(msg.charts_subscribe());
      if (!pair) {
        show_message(data, pair.error());
        return true;
      }
      const auto p = *pair;
      // Unlike the order book, the chart pair is not recorded here but in the reply handler, so a
      // refused chart leaves no subscription.
      send_market(data, mkt::Request{mkt::ChartSubRequest{p}},
                  [p](WorkerData& d, ServerResult result) { market_on_chart_sub_response(d, p, std::move(result)); });
      return true;
    }
    case To::kChartsUnsubscribe: market_chart_unsubscribe(data); return true;
    case To::kLoadHistory: {
      const auto& in = msg.load_history();
      mkt::LoadHistoryRequest request;
      if (in.has_start_time()) request.start_time = in.start_time();
      if (in.has_end_time()) request.end_time = in.end_time();
      if (in.has_skip()) request.skip = in.skip();
      if (in.has_count()) request.count = in.count();
      std::optional<std::uint64_t> request_id;
      if (in.has_request_id()) request_id = in.request_id();
      // The id is not part of the server request; it is captured for the reply handler, which
      // hands it back to the app.
      send_market(data, mkt::Request{request}, [request_id](WorkerData& d, ServerResult result) {
        market_on_load_history_response(d, request_id, std::move(result));
      });
      return true;
    }
    case To::kOrderSubmit: market_order_submit(data, msg.order_submit()); return true;
    case To::kOrderEdit: market_order_edit(data, msg.order_edit()); return true;
    case To::kOrderCancel: market_order_cancel(data, msg.order_cancel()); return true;
    case To::kStartQuotes: market_start_quotes_request(data, msg.start_quotes()); return true;
    case To::kStopQuotes: market_stop_quotes(data); return true;
    case To::kStartOrder: market_start_order(data, msg.start_order()); return true;
    case To::kAcceptQuote: market_accept_quote(data, msg.accept_quote()); return true;
    default: return false;
  }
}

// Hooks that take one function are filled only if empty, so one set earlier wins. The connection
// and UTXO hooks are chained instead: the earlier hook runs first, then the market's.
void install_market_hooks(WorkerHooks& hooks) {
  auto connected = std::move(hooks.on_connected);
  hooks.on_connected = [connected = std::move(connected)](WorkerData& data) {
    if (connected) connected(data);
    on_market_connected(data);
  };
  auto disconnected = std::move(hooks.on_disconnected);
  hooks.on_disconnected = [disconnected = std::move(disconnected)](WorkerData& data) {
    if (disconnected) disconnected(data);
    on_market_disconnected(data);
  };
  if (!hooks.timer_action) hooks.timer_action = on_timer;
  if (!hooks.market_request) hooks.market_request = market_handle_request;
  if (!hooks.on_market_notification) hooks.on_market_notification = market_on_notification;
  if (!hooks.on_wallet_opened) hooks.on_wallet_opened = on_wallet_opened;
  if (!hooks.on_logout) hooks.on_logout = on_logout;
  auto loaded = std::move(hooks.on_utxos_loaded);
  hooks.on_utxos_loaded = [loaded = std::move(loaded)](WorkerData& data) {
    if (loaded) loaded(data);
    // A wallet sync can bring coins to upload, tokens that add markets to the list, and spends
    // that settle signed fills, so all three are looked at here.
    market_send_new_utxos(data);
    market_send_market_list(data);
    check_signed_fills(data);
  };
}

}  // namespace brevisto_client::worker

/*
 * Runs quotes for the taking side, from subscription to signed swap, and signs swaps that fill the
 * wallet's own orders. Starting quotes installs one subscription in the market state;
 * notifications are matched to it by id, sent to the app and, if they can be taken, stored with a
 * deadline. An accept works from the stored quote, which holds a shared pointer to its
 * subscription, so it does not depend on that subscription still being the current one. The maker
 * side checks a proposed swap against the orders in the event proofs and records the fill before
 * its signature is sent. In both roles the amounts in the server's transaction are verified before
 * signing.
 */
#include "brevisto_client/worker/market_quotes.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/market_accounts.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_signers.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_common/pset/swap_amount.h"
#include "brevisto_types/debug_print.h"
#include "brevisto_types/env.h"
#include "elements/hash.h"

namespace brevisto_client::worker {

namespace log = base::log;
namespace mkt = brevisto_api::mkt;
using namespace market_detail;
using brevisto::proto::From;
using brevisto::proto::To;

namespace {

// Fees and amounts are the server's numbers. A sum past 64 bits stays at UINT64_MAX and does not
// wrap to a small amount: UINT64_MAX - 1 plus 5 gives UINT64_MAX.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}
// A fee larger than the amount leaves 0: 100 less 250 is 0, not a huge wrapped number.
std::uint64_t saturating_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

// The same offer: the same amounts and fees.
bool same_quote_amounts(const brevisto_api::QuoteSuccess& a, const brevisto_api::QuoteSuccess& b) {
  // The ttl is left out on purpose of the comparison: an offer repeated with another ttl still
  // counts as the same one.
  return a.base_amount == b.base_amount && a.quote_amount == b.quote_amount && a.server_fee == b.server_fee &&
         a.fixed_fee == b.fixed_fee;
}

// Reports a failed start as a normal quote message that repeats the request's pair, side, amount
// and direction, so the app can match it to what it asked for. If a domain agent is given, it
// takes the place of the error text.
void post_quote_error(WorkerData& data, const To::StartQuotes& request, std::optional<std::uint64_t> order_id,
                      const std::string& error, const std::optional<std::string>& unregistered_domain_agent) {
  From msg;
  auto* out = msg.mutable_quote();
  *out->mutable_asset_pair() = request.asset_pair();
  out->set_asset_type(request.asset_type());
  out->set_amount(request.amount());
  out->set_trade_dir(request.trade_dir());
  if (order_id) out->set_order_id(*order_id);
  if (request.has_client_sub_id()) out->set_client_sub_id(request.client_sub_id());
  if (unregistered_domain_agent) {
    out->mutable_unregistered_gaid()->set_domain_agent(*unregistered_domain_agent);
  } else {
    out->set_error(error);
  }
  send_to_app(data.app_sender, std::move(msg));
}

// Why a subscription did not start. `retry` is set just for some errors of the server request;
// failures found before that request leave it false.
struct StartFailure {
  std::string text;
  bool retry = false;
  std::optional<std::string> unregistered_domain_agent;
};

// Checks the request, fills a subscription and asks the server to begin quoting. The subscription
// is not installed in the market state here: the caller does that once the server's reply has
// supplied the id and the fee asset.
std::expected<std::shared_ptr<QuoteSubscription>, StartFailure> start_quotes(WorkerData& data,
                                                                             const To::StartQuotes& request,
                                                                             std::optional<std::uint64_t> order_id,
                                                                             const std::string& private_id) {
  auto fail = [](std::string text) { return std::unexpected(StartFailure{std::move(text), false, std::nullopt}); };
  auto pair = asset_pair_from_proto(request.asset_pair());
  if (!pair) return fail(pair.error());
  // Numbers outside the protocol's lists are refused, never read as SELL or BASE.
  auto trade_dir = trade_dir_from_proto(sent_enum_number(request, "trade_dir"));
  if (!trade_dir) return fail(trade_dir.error());
  auto asset_type = asset_type_from_proto(sent_enum_number(request, "asset_type"));
  if (!asset_type) return fail(asset_type.error());

  auto sub = std::make_shared<QuoteSubscription>();
  sub->order_id = order_id;
  if (request.has_client_sub_id()) sub->client_sub_id = request.client_sub_id();
  sub->asset_pair = *pair;
  // The request_ fields keep the app's own numbers, which are echoed in quote messages and
  // compared on accept. The amount, asset type and direction set below them go to the server and
  // may be replaced for an index price.
  sub->request_amount = request.amount();
  sub->request_asset_type = request.asset_type();
  sub->request_trade_dir = request.trade_dir();
  sub->amount = request.amount();
  sub->asset_type = *asset_type;
  sub->trade_dir = *trade_dir;
  sub->instant_swap = request.instant_swap();

  // market_on_quote looks both assets up through known_asset, which panics on a missing one, so
  // they have to be known before a subscription exists.
  for (const auto& id : {pair->base, pair->quote}) {
    if (!data.known_assets.contains(id)) {
      return fail(MarketWorkerError{MarketWorkerError::AssetNotRegistered{id}}.text());
    }
  }
  if (sub->instant_swap && sub->amount == 0) {
    // Only the index price: the smallest order amount of a well-known asset.
    sub->index_price = true;
    const auto& amounts = data.settings.min_order_amounts;
    if (!amounts) return fail(MarketWorkerError{MarketWorkerError::MinOrderAmountsUnknown{}}.text());
    const auto& network = brevisto_types::env_network(data.env);
    // The first match wins: if both assets of the pair are in the table, the earlier row supplies
    // the amount.
    const std::pair<brevisto_types::AssetId, std::uint64_t> table[] = {
        {network.policy_asset, amounts->lbtc}, {network.usdt, amounts->usdt}, {network.eurx, amounts->eurx}};
    bool found = false;
    for (const auto& [asset, minimum] : table) {
      if (asset == pair->base || asset == pair->quote) {
        const bool base = asset == pair->base;
        // Keeps the direction of the swap while the amount moves to the chosen asset. For Buy on
        // Base the wallet receives the base; if the table picks the quote asset, `receives` is
        // false and the request becomes Sell on Quote, which still receives the base. It has to be
        // worked out before the lines below change the fields that receives_base() reads.
        const bool receives = (base == sub->receives_base());
        sub->amount = minimum;
        sub->asset_type = base ? brevisto_api::AssetType::Base : brevisto_api::AssetType::Quote;
        sub->trade_dir = receives ? brevisto_api::TradeDir::Buy : brevisto_api::TradeDir::Sell;
        found = true;
        break;
      }
    }
    if (!found) return fail(MarketWorkerError{MarketWorkerError::AssetNotInMinOrderAmounts{}}.text());
  }
  const OrderAccounts accounts = order_accounts(data, *pair, sub->receives_base());
  // No new address is forced for a subscription, unlike for an order. accept_quote drops the
  // cached addresses once a swap has used them.
  auto receive = order_receive_address(data, accounts, false);
  if (!receive) {
    return std::unexpected(StartFailure{receive.error().text, false, receive.error().unregistered_domain_agent});
  }
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return fail(MarketWorkerError{MarketWorkerError::NoWalletData{}}.text());
  // An index price offers no coins. market_on_quote takes such a price from a low-balance status.
  if (!sub->index_price) {
    for (const auto& utxo : state->utxos[accounts.send_account]) {
      // This list is later also the limit of what accept_quote lets be signed, so it holds just
      // the sent asset in the sending account.
      if (brevisto_types::AssetId{utxo.asset} == accounts.send_asset) sub->utxos.push_back(utxo_to_api_utxo(utxo));
    }
  }
  auto change = get_account_address(data, accounts.send_account, true, false);
  if (!change) return fail(change.error());
  sub->send_account = accounts.send_account;
  sub->recv_account = accounts.recv_account;
  sub->receive_address = *receive;
  sub->change_address = *change;

  mkt::StartQuotesRequest start;
  start.asset_pair = sub->asset_pair;
  start.asset_type = sub->asset_type;
  start.amount = sub->amount;
  start.trade_dir = sub->trade_dir;
  start.utxos = sub->utxos;
  start.receive_address = receive->address;
  start.change_address = change->address;
  if (order_id) start.order_id = brevisto_api::OrdId{*order_id};
  if (!private_id.empty()) start.private_id = private_id;
  start.instant_swap = sub->instant_swap;
  auto reply = send_market_blocking<mkt::StartQuotesResponse>(data, mkt::Request{std::move(start)});
  if (!reply) {
    // Both cases can pass without a change to the request: a coin that the server does not know
    // yet, or a lost connection. Other refusals are final for this request.
    const bool retry = std::holds_alternative<ServerRequestError::UnknownUtxo>(reply.error().value) ||
                       std::holds_alternative<ServerRequestError::Disconnected>(reply.error().value);
    return std::unexpected(StartFailure{reply.error().text(), retry, std::nullopt});
  }
  sub->quote_sub_id = reply->quote_sub_id;
  sub->fee_asset = reply->fee_asset;
  return sub;
}

// Replaces whatever was running. Stopping first also drops a saved retry and its timer, so an
// older request cannot come back and replace this one.
void market_start_quotes(WorkerData& data, const To::StartQuotes& request, std::optional<std::uint64_t> order_id,
                         const std::string& private_id) {
  market_stop_quotes(data);
  auto started = start_quotes(data, request, order_id, private_id);
  auto& market = market_state(data);
  if (started) {
    market.pending_quote = std::move(*started);
    return;
  }
  post_quote_error(data, request, order_id, started.error().text, started.error().unregistered_domain_agent);
  // The app is told of the error even when a retry follows. Each retry comes back through this
  // function, so a repeated failure is reported and scheduled again.
  if (started.error().retry) {
    market.saved_quote_start = QuoteStart{request, order_id, private_id};
    reschedule_timer(data, 1, TimerKind::RetryStartQuote);
  }
}

// A price the app can be shown: finite, and a number.
std::optional<double> finite(std::optional<double> price) {
  if (!price || !std::isfinite(*price)) return std::nullopt;
  return price;
}

// Panics on an unknown asset, so it is meant for assets of a subscription, which start_quotes has
// already looked up.
const brevisto_api::Asset& known_asset(const WorkerData& data, const brevisto_types::AssetId& id) {
  const auto it = data.known_assets.find(id);
  if (it == data.known_assets.end()) base::panic("must be known");
  return it->second;
}

// For display: 123456789 at a scale of 100000000 reads 1.23456789. Very large amounts lose their
// last digits in the double, so the text must not be turned back into an amount.
std::string whole_units(std::uint64_t amount, const brevisto_api::Asset& asset) {
  return fmt::format("{}", static_cast<double>(amount) / static_cast<double>(asset.precision.scale()));
}

}  // namespace

// Buying the base and selling the quote both bring in the base: Buy on Base is true != false, Sell
// on Quote is false != true. Sell on Base and Buy on Quote give false, as the wallet then sends
// the base.
bool QuoteSubscription::receives_base() const {
  return (trade_dir == brevisto_api::TradeDir::Buy) != (asset_type == brevisto_api::AssetType::Quote);
}

// Puts the whole fee on the side that is in the fee asset. Take a base of 1000, a quote of 50000,
// fees of 30 and 20, and a wallet that receives the base: with the fee on the quote it sends 50050
// and receives 1000, with the fee on the base it sends 50000 and receives 950. market_on_quote and
// accept_quote both use this function, so the amounts shown and the amounts signed come from the
// same arithmetic.
std::pair<std::uint64_t, std::uint64_t> quote_send_recv_amounts(std::uint64_t base_amount, std::uint64_t quote_amount,
                                                                std::uint64_t server_fee, std::uint64_t fixed_fee,
                                                                brevisto_api::AssetType fee_asset, bool receives_base) {
  const std::uint64_t fee = saturating_add(server_fee, fixed_fee);
  std::uint64_t send = receives_base ? quote_amount : base_amount;
  std::uint64_t recv = receives_base ? base_amount : quote_amount;
  const bool fee_on_base = fee_asset == brevisto_api::AssetType::Base;
  const bool sends_fee_asset = receives_base ? !fee_on_base : fee_on_base;
  if (sends_fee_asset) {
    send = saturating_add(send, fee);
  } else {
    recv = saturating_sub(recv, fee);
  }
  return {send, recv};
}

// Gives the price per whole unit with the fee included, which makes it worse for the client in
// either direction. One base unit for 50000 quote units with a fee of 100 on the quote gives 49900
// when the base is sold and 50100 when it is bought.
std::optional<double> quote_price(std::uint64_t base_amount, std::uint64_t quote_amount, std::uint64_t total_fee,
                                  brevisto_api::AssetType fee_asset, bool receives_base, int base_precision,
                                  int quote_precision) {
  // The fee goes on the side in the fee asset: added where the client sends
  // it, taken off where it receives it.
  const bool fee_on_base = fee_asset == brevisto_api::AssetType::Base;
  const bool base_sent = !receives_base;
  double base = static_cast<double>(base_amount);
  double quote = static_cast<double>(quote_amount);
  const double fee = static_cast<double>(total_fee);
  if (fee_on_base) {
    base = base_sent ? base + fee : base - fee;
  } else {
    quote = base_sent ? quote - fee : quote + fee;
  }
  // A fee that uses up the base amount would lead to a division by zero or a negative price, so
  // there is no price then. A quote side of exactly zero is allowed and gives a price of 0.
  if (base <= 0 || quote < 0) return std::nullopt;
  const double price = (quote / std::pow(10.0, quote_precision)) / (base / std::pow(10.0, base_precision));
  return finite(price);
}

// Ends the subscription and any planned retry. The stop request is sent even if nothing is
// running. Quotes already received are left alone: they stay acceptable until their own deadline.
void market_stop_quotes(WorkerData& data) {
  auto& market = market_state(data);
  market.pending_quote.reset();
  send_market_nowait(data, mkt::Request{mkt::StopQuotesRequest{}});
  market.saved_quote_start.reset();
  cancel_timers(data, TimerKind::RetryStartQuote);
}

// Drops quotes whose deadline has been reached, including one that falls exactly on the current
// time. The timer is set again while quotes remain and cancelled once there are none.
void market_remove_expired_quotes(WorkerData& data) {
  auto& market = market_state(data);
  const auto now = data.clock->now();
  std::erase_if(market.received_quotes, [&](const auto& entry) { return !(entry.second.deadline > now); });
  if (market.received_quotes.empty()) {
    cancel_timers(data, TimerKind::CleanQuotes);
  } else {
    reschedule_timer(data, 1, TimerKind::CleanQuotes);
  }
}

void market_start_quotes_request(WorkerData& data, const To::StartQuotes& request) {
  market_start_quotes(data, request, std::nullopt, std::string());
}

void market_retry_start_quotes(WorkerData& data) {
  // Taken out of the state first: market_start_quotes gets references into the saved request and
  // clears saved_quote_start when it stops the old quotes, so the request has to live in a local.
  auto saved = std::exchange(market_state(data).saved_quote_start, std::nullopt);
  if (saved) market_start_quotes(data, saved->request, saved->order_id, saved->private_id);
}

// Takes up an existing order by its id: fetches it, reports its terms to the app, then subscribes
// to quotes against it. The start_order reply goes out before quoting begins, so a failure to
// start quotes reaches the app as a separate quote message.
void market_start_order(WorkerData& data, const To::StartOrder& request) {
  market_stop_quotes(data);
  mkt::GetOrderRequest get{brevisto_api::OrdId{request.order_id()}, std::nullopt};
  if (request.has_private_id()) get.private_id = request.private_id();
  auto order = send_market_blocking<mkt::GetOrderResponse>(data, mkt::Request{get});
  From msg;
  msg.mutable_start_order()->set_order_id(request.order_id());
  if (request.has_request_id()) msg.mutable_start_order()->set_request_id(request.request_id());
  if (!order) {
    msg.mutable_start_order()->set_error(order.error().text());
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  auto* success = msg.mutable_start_order()->mutable_success();
  *success->mutable_asset_pair() = asset_pair_to_proto(order->asset_pair);
  // The app protocol's number is the API's plus one, here and for the fee asset below. This relies
  // on both enums listing their values in the same order.
  success->set_trade_dir(static_cast<brevisto::proto::TradeDir>(static_cast<int>(order->trade_dir) + 1));
  success->set_amount(order->amount);
  success->set_price(order->price.value());
  success->set_fee_asset(static_cast<brevisto::proto::AssetType>(static_cast<int>(order->fee_asset) + 1));
  success->set_two_step(!order->online);
  send_to_app(data.app_sender, std::move(msg));

  To::StartQuotes quotes;
  *quotes.mutable_asset_pair() = asset_pair_to_proto(order->asset_pair);
  quotes.set_asset_type(brevisto::proto::BASE);
  // Does not act as an exact amount: with instant_swap off, market_on_quote does not hold the
  // quote to the amount asked for.
  quotes.set_amount(std::numeric_limits<std::uint64_t>::max());
  // The taker takes the opposite side: an order that sells the base is met by a request to buy it.
  quotes.set_trade_dir(order->trade_dir == brevisto_api::TradeDir::Sell ? brevisto::proto::BUY
                                                                         : brevisto::proto::SELL);
  quotes.set_instant_swap(false);
  market_start_quotes(data, quotes, request.order_id(), request.has_private_id() ? request.private_id() : "");
}

// Turns a notification for the current subscription into an app message and stores a quote that
// can be accepted. Notifications with another subscription id, such as late ones after a restart,
// are dropped without a message.
void market_on_quote(WorkerData& data, const mkt::QuoteNotif& n) {
  auto& market = market_state(data);
  // A copy of the shared pointer, which keeps the subscription alive through the call and is
  // stored with the quote for a later accept.
  const auto sub = market.pending_quote;
  if (!sub || !(sub->quote_sub_id == n.quote_sub_id)) return;
  const bool receives_base = sub->receives_base();
  const auto send_asset = receives_base ? sub->asset_pair.quote : sub->asset_pair.base;
  const int base_precision = known_asset(data, sub->asset_pair.base).precision.value();
  const int quote_precision = known_asset(data, sub->asset_pair.quote).precision.value();

  From msg;
  auto* out = msg.mutable_quote();
  *out->mutable_asset_pair() = asset_pair_to_proto(sub->asset_pair);
  out->set_asset_type(sub->request_asset_type);
  out->set_amount(sub->request_amount);
  out->set_trade_dir(sub->request_trade_dir);
  if (sub->order_id) out->set_order_id(*sub->order_id);
  if (sub->client_sub_id) out->set_client_sub_id(*sub->client_sub_id);

  // Within its subscription a quote id keeps the terms it first came with
  // for as long as it lives: the app may have shown them, and an accept of
  // that id signs only them. The same offer again keeps its first deadline;
  // other terms under the id are refused. The id from a later subscription
  // is a new quote, which the app shows and accepts anew.
  bool refused = false;

  // The amount on the subscription's own side must be the one asked for.
  auto amount_mismatch = [&](std::uint64_t send, std::uint64_t recv) -> std::optional<std::string> {
    // Holds instant swaps to the exact amount after fees: a Buy compares what is received, a Sell
    // what is sent. Asked to sell 500 when the quote would send 400, the app gets the "Max" text
    // for 400. The text names the sent amount for a Buy as well.
    if (!sub->instant_swap) return std::nullopt;
    const std::uint64_t own = sub->trade_dir == brevisto_api::TradeDir::Buy ? recv : send;
    if (own == sub->amount) return std::nullopt;
    return fmt::format("Max: {}", whole_units(send, known_asset(data, send_asset)));
  };

  std::visit(
      [&](const auto& status) {
        using S = std::decay_t<decltype(status)>;
        if constexpr (std::is_same_v<S, brevisto_api::QuoteError>) {
          out->set_error(status.error_msg);
        } else {
          const auto [send, recv] = quote_send_recv_amounts(status.base_amount, status.quote_amount,
                                                            status.server_fee, status.fixed_fee, sub->fee_asset,
                                                            receives_base);
          const auto price = quote_price(status.base_amount, status.quote_amount,
                                         saturating_add(status.server_fee, status.fixed_fee), sub->fee_asset,
                                         receives_base, base_precision, quote_precision);
          if constexpr (std::is_same_v<S, brevisto_api::QuoteLowBalance>) {
            if (!price) {
              out->set_error("Quote price is not available");
            } else if (sub->index_price) {
              // Tested ahead of the amount check: for an index price, start_quotes chose the
              // amount itself and the app wants just the price.
              out->mutable_ind_price()->set_price_taker(*price);
            } else if (auto mismatch = amount_mismatch(send, recv)) {
              out->set_error(*mismatch);
            } else {
              auto* low = out->mutable_low_balance();
              low->set_base_amount(status.base_amount);
              low->set_quote_amount(status.quote_amount);
              low->set_server_fee(status.server_fee);
              low->set_fixed_fee(status.fixed_fee);
              low->set_available(status.available);
              low->set_price_taker(*price);
              low->set_send_amount(send);
              low->set_recv_amount(recv);
            }
          } else {
            if (!price) {
              out->set_error("Quote price is not available");
            } else if (auto mismatch = amount_mismatch(send, recv)) {
              out->set_error(*mismatch);
            } else {
              // A quote lives seconds; a day bounds any ttl the server names,
              // so that now + ttl cannot overflow the clock.
              constexpr std::uint64_t kMaxQuoteTtlMs = 24ull * 3600 * 1000;
              // The shorter of the server's ttl and one day: 10000 ms stays as it is, while
              // UINT64_MAX becomes 86400000 ms.
              std::uint64_t ttl_ms = std::min(status.ttl.value, kMaxQuoteTtlMs);
              const auto now = data.clock->now();
              const auto kept = market.received_quotes.find(status.quote_id.value);
              // A stored quote stands only while its deadline lies ahead and it came through this
              // same subscription object, which is compared by pointer. In other cases the entry
              // is overwritten with the new terms and a new deadline.
              if (kept != market.received_quotes.end() && kept->second.deadline > now &&
                  kept->second.subscription == sub) {
                if (!same_quote_amounts(kept->second.amounts, status)) {
                  log::warn(kMarketTarget, "quote {} came again with other terms: refused, its first terms stand",
                            status.quote_id.value);
                  refused = true;
                  // Leaves the visitor, not the whole function. The flag then holds the message
                  // back, and expired quotes are still cleared below.
                  return;
                }
                // Reports the time left until the first deadline, not a full ttl again. A quote
                // that came with 10000 ms and is repeated 4000 ms later shows 6000.
                ttl_ms = static_cast<std::uint64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(kept->second.deadline - now).count());
              } else {
                market.received_quotes[status.quote_id.value] =
                    ReceivedQuote{status, now + std::chrono::milliseconds(ttl_ms), sub};
              }
              auto* success = out->mutable_success();
              success->set_quote_id(status.quote_id.value);
              success->set_base_amount(status.base_amount);
              success->set_quote_amount(status.quote_amount);
              success->set_server_fee(status.server_fee);
              success->set_fixed_fee(status.fixed_fee);
              success->set_ttl_milliseconds(ttl_ms);
              success->set_price_taker(*price);
              success->set_send_amount(send);
              success->set_recv_amount(recv);
            }
          }
        }
      },
      n.status.value);
  if (!refused) send_to_app(data.app_sender, std::move(msg));
  // Also sets the cleaning timer for a quote that was just stored.
  market_remove_expired_quotes(data);
}

namespace {

// Whether the terms the app showed are the ones this quote signs for: the
// pair, side and direction its quotes answered, its amounts and fees, and
// the amounts sent and received that follow from them.
bool shown_terms_match(const To::AcceptQuote::Terms& shown, const ReceivedQuote& quote, std::uint64_t send_amount,
                       std::uint64_t recv_amount) {
  // The side and direction are compared with the app's own request numbers, as those were echoed
  // in the quote messages. The numbers are read as sent, and a pair that cannot be read counts as
  // a mismatch.
  const auto& sub = *quote.subscription;
  const auto pair = asset_pair_from_proto(shown.asset_pair());
  return pair && *pair == sub.asset_pair && sent_enum_number(shown, "asset_type") == sub.request_asset_type &&
         sent_enum_number(shown, "trade_dir") == sub.request_trade_dir &&
         shown.base_amount() == quote.amounts.base_amount && shown.quote_amount() == quote.amounts.quote_amount &&
         shown.server_fee() == quote.amounts.server_fee && shown.fixed_fee() == quote.amounts.fixed_fee &&
         shown.send_amount() == send_amount && shown.recv_amount() == recv_amount;
}

// Returns the transaction id, or an error text for the app. Two comparisons come before the first
// signature: the terms shown to the user against the stored quote, and the server's transaction
// against the amounts of that quote. Both are needed, as the first says nothing about the
// transaction and the second nothing about what the user saw.
std::expected<std::string, std::string> accept_quote(WorkerData& data, const To::AcceptQuote& request) {
  const std::uint64_t quote_id = request.quote_id();
  // Run here so that a quote past its deadline is not found, even if the cleaning timer has not
  // fired yet.
  market_remove_expired_quotes(data);
  auto& market = market_state(data);
  const auto found = market.received_quotes.find(quote_id);
  if (found == market.received_quotes.end()) return std::unexpected(std::string("Quote expired"));
  // A copy, so the terms stay the same for the rest of the function whatever happens to the map
  // entry.
  const ReceivedQuote quote = found->second;
  const auto sub = quote.subscription;
  const bool receives_base = sub->receives_base();
  const auto [send_amount, recv_amount] =
      quote_send_recv_amounts(quote.amounts.base_amount, quote.amounts.quote_amount, quote.amounts.server_fee,
                              quote.amounts.fixed_fee, sub->fee_asset, receives_base);
  // Only what the user was shown is signed.
  if (!request.has_terms()) return std::unexpected(std::string("The accept does not say which terms were shown"));
  if (!shown_terms_match(request.terms(), quote, send_amount, recv_amount)) {
    log::warn(kMarketTarget, "accept of quote {} shows other terms than the quote's: refused", quote_id);
    return std::unexpected(std::string("The quote's terms are not the ones shown"));
  }

  auto reply = send_market_blocking<mkt::GetQuoteResponse>(data, mkt::Request{mkt::GetQuoteRequest{{quote_id}}});
  if (!reply) return std::unexpected(reply.error().text());
  auto pset = parse_pset(reply->pset);
  if (!pset) return std::unexpected(std::string(text(pset.error())));

  brevisto_common::pset::SwapAmounts expected;
  expected.send_asset = receives_base ? sub->asset_pair.quote : sub->asset_pair.base;
  expected.recv_asset = receives_base ? sub->asset_pair.base : sub->asset_pair.quote;
  expected.send_amount = send_amount;
  expected.recv_amount = recv_amount;

  auto tx = pset->unsigned_transaction();
  if (!tx) return std::unexpected(std::string(elements::text(tx.error())));
  std::optional<elements::SecretKey> change_sk;
  if (reply->change_ephemeral_sk) change_sk = reply->change_ephemeral_sk->bytes;
  // Works out what the wallet really sends and receives from the transaction, the offered coins
  // and the ephemeral keys of its own outputs. The change key is passed empty if the server's
  // reply has none.
  auto actual = brevisto_common::pset::verify_swap_amounts(
      *tx, sub->utxos, sub->receive_address.address.address(), sub->change_address.address.address(),
      reply->receive_ephemeral_sk.bytes, change_sk);
  if (!actual) {
    log::error(kMarketTarget, "swap amount error: {}", actual.error());
    return std::unexpected(std::string("swap amount error"));
  }
  // Asks for equality, not a limit, so a transaction that differs from the quote in either
  // direction is refused.
  if (!(*actual == expected)) {
    return std::unexpected(fmt::format(
        "Condition failed: `actual_swap_amounts == expected_swap_amount` ({} vs {})", actual->debug_string(),
        expected.debug_string()));
  }

  // Exactly the offered UTXOs may be signed: the inputs verified above.
  std::set<brevisto_api::OutPoint> offered;
  for (const auto& utxo : sub->utxos) offered.insert(brevisto_api::OutPoint{utxo.txid, utxo.vout});
  std::expected<elements::Pset, std::string> signed_pset;
  if (market.keys) {
    // Consumes the pset. `tx` was taken from it earlier, so the loop over the outputs below can
    // still use it.
    signed_pset = sign_pset_with_xprivs(data, std::move(*pset), offered);
  } else {
    signed_pset = sign_pset_with_jade(data, *pset, sub->utxos, {sub->receive_address}, {sub->change_address});
  }
  if (!signed_pset) return std::unexpected(signed_pset.error());
  // The AMP backend co-signs the AMP inputs; it opens the outputs it may
  // check with the nonces of the wallet's own outputs.
  std::vector<std::string> nonces;
  // Makes one entry per output, in output order. An output that pays neither of the wallet's two
  // addresses gets an empty string, which keeps the positions lined up.
  for (const auto& out : tx->outputs) {
    if (out.script_pubkey == sub->receive_address.address.address().script_pubkey()) {
      nonces.push_back(output_blinding_nonce(reply->receive_ephemeral_sk.bytes, sub->receive_address.address));
    } else if (change_sk && out.script_pubkey == sub->change_address.address.address().script_pubkey()) {
      nonces.push_back(output_blinding_nonce(*change_sk, sub->change_address.address));
    } else {
      nonces.emplace_back();
    }
  }
  signed_pset = cosign_amp_inputs(data, std::move(*signed_pset), offered, std::move(nonces));
  if (!signed_pset) return std::unexpected(signed_pset.error());
  // Comes after both signing steps, so it sees the same signatures that the server is about to
  // get.
  if (auto ok = check_pset_before_sending("taker swap", data, *signed_pset, offered); !ok) return std::unexpected(ok.error());

  auto taken = send_market_blocking<mkt::TakerSignResponse>(
      data, mkt::Request{mkt::TakerSignRequest{{quote_id}, pset_to_base64(*signed_pset)}});
  if (!taken) return std::unexpected(taken.error().text());
  // Both addresses have now been used in a swap, so the next subscription should not get them from
  // the cache. This waits for the server's success; a failed accept keeps them.
  forget_cached_address(data, sub->receive_address.address);
  forget_cached_address(data, sub->change_address.address);
  if (data.wallet_data && data.hooks.wake_kit_sync) data.hooks.wake_kit_sync(data);
  return taken->txid.to_hex();
}

}  // namespace

// Answers each accept with one message that carries the quote id and either the transaction id or
// the error text.
void market_accept_quote(WorkerData& data, const To::AcceptQuote& request) {
  auto result = accept_quote(data, request);
  From msg;
  msg.mutable_accept_quote()->set_quote_id(request.quote_id());
  if (result) {
    msg.mutable_accept_quote()->mutable_success()->set_txid(*result);
  } else {
    msg.mutable_accept_quote()->set_error(result.error());
  }
  send_to_app(data.app_sender, std::move(msg));
}

namespace {

// Equal within 1e-12 of the larger magnitude; NaN never matches, an
// infinity only itself.
bool prices_match(double a, double b) {
  // NaN and infinity are settled before the subtraction, because infinity minus infinity is NaN.
  // For prices near 50000 the allowed difference is about 0.00000005, which covers rounding in the
  // doubles but no real change of price.
  if (std::isnan(a) || std::isnan(b)) return false;
  if (std::isinf(a) || std::isinf(b)) return a == b;
  return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

template <typename L, typename R>
std::string condition_failed(std::string_view condition, const L& left, const R& right) {
  return fmt::format("Condition failed: `{}` ({} vs {})", condition, brevisto_types::debug_text(left),
                     brevisto_types::debug_text(right));
}

void market_on_maker_sign_response(WorkerData&, std::uint64_t quote_id, ServerResult result) {
  if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
    log::error(kMarketTarget, "sending maker sign failed: {}, quote_id: {}", error_record_text(*error), quote_id);
  } else {
    log::debug(kMarketTarget, "sending maker sign succeed, quote_id: {}", quote_id);
  }
}

// The maker's side of a swap that fills the client's own orders: the orders
// are checked against the client's own chain, not the server's list.
std::expected<void, std::string> maker_sign(WorkerData& data, const mkt::MakerSignNotif& n) {
  auto pset = parse_pset(n.pset);
  if (!pset) return std::unexpected(std::string(text(pset.error())));
  auto& market = market_state(data);
  if (!market.keys) return std::unexpected(std::string("xprivs must be set"));
  if (!market.keys->ack_succeed) return std::unexpected(std::string("Condition failed: `xprivs.ack_succeed`"));
  if (n.orders.empty()) return std::unexpected(std::string("Condition failed: `!notif.orders.is_empty()`"));
  // A reference into the market state. The iterators and order references taken from it below hold
  // as long as active_orders is not changed during this function.
  const auto& active = market.keys->event_proofs.active_orders;
  const auto first = active.find(n.orders.front().order_id.value);
  if (first == active.end()) return std::unexpected(fmt::format("can't find order {}", n.orders.front().order_id.value));
  // The first order sets the asset pair and direction that the others must share, since a single
  // set of terms is checked for the whole swap.
  const auto& first_order = first->second;
  const auto base = data.known_assets.find(first_order.asset_pair.base);
  if (base == data.known_assets.end()) {
    return std::unexpected(fmt::format("can't find asset {}", first_order.asset_pair.base.to_hex()));
  }
  const auto quote = data.known_assets.find(first_order.asset_pair.quote);
  if (quote == data.known_assets.end()) {
    return std::unexpected(fmt::format("can't find asset {}", first_order.asset_pair.quote.to_hex()));
  }
  // The swap's transaction id: a fill signed for it before is the same
  // swap asked again, not one more fill. Nor is one that spends a coin of
  // this swap: the two are never both mined.
  auto unsigned_tx = pset->unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  const brevisto_api::Txid swap_txid{unsigned_tx->txid()};
  std::set<brevisto_api::OutPoint> spent;
  // Used again after signing, to pick out which of the wallet's coins this swap spends.
  for (const auto& in : unsigned_tx->inputs) spent.insert({brevisto_api::Txid{in.prevout.txid}, in.prevout.index});
  std::set<std::uint64_t> seen;
  std::uint64_t base_total = 0;
  std::uint64_t quote_total = 0;
  for (const auto& swap : n.orders) {
    // Each entry is checked against its order on its own, so a repeated id would pass more than
    // once: an order of 100 listed twice at 80 would fill 160.
    if (!seen.insert(swap.order_id.value).second) return std::unexpected(std::string("Condition failed: `inserted`"));
    const auto it = active.find(swap.order_id.value);
    if (it == active.end()) return std::unexpected(fmt::format("can't find order {}", swap.order_id.value));
    const auto& known = it->second;
    if (!(known.asset_pair == first_order.asset_pair)) {
      return std::unexpected(condition_failed("known_order.asset_pair == first_known_order.asset_pair",
                                              known.asset_pair, first_order.asset_pair));
    }
    if (known.trade_dir != first_order.trade_dir) {
      return std::unexpected(condition_failed("known_order.trade_dir == first_known_order.trade_dir",
                                              known.trade_dir, first_order.trade_dir));
    }
    const double price = swap.price.value();
    // A fixed price has to match within the tolerance, while the limits below bound a price from
    // one side each. Whatever the order does not set is not checked.
    if (known.price && !prices_match(price, known.price->value())) {
      return std::unexpected(fmt::format("unexpected price: {}, expected: {}", price,
                                         known.price->value()));
    }
    if (known.min_price && !(price >= known.min_price->value())) {
      return std::unexpected(condition_failed("swap.price >= min_price", price, known.min_price->value()));
    }
    if (known.max_price && !(price <= known.max_price->value())) {
      return std::unexpected(condition_failed("swap.price <= max_price", price, known.max_price->value()));
    }
    if (swap.base_amount == 0) {
      return std::unexpected(condition_failed("swap.base_amount > 0", swap.base_amount, std::uint64_t{0}));
    }
    if (swap.base_amount > known.base_amount) {
      return std::unexpected(
          condition_failed("swap.base_amount <= known_order.base_amount", swap.base_amount, known.base_amount));
    }
    // What earlier fills signed and the chain has not settled yet is not
    // there to fill again.
    const std::uint64_t held = held_by_signed_fills(data, swap.order_id.value, swap_txid, spent);
    // An order of 1000 with 700 held has 300 left, so a fill of 400 passes the test above and
    // fails the one below. If more is held than the order now offers, nothing is available.
    const std::uint64_t available = known.base_amount > held ? known.base_amount - held : 0;
    if (swap.base_amount > available) {
      return std::unexpected(condition_failed("swap.base_amount <= known_order.base_amount - signed_held",
                                              swap.base_amount, available));
    }
    // Prices the fill in quote units: 3 base units at precision 0 and a price of 2.5 with quote
    // precision 8 give 750000000. The quote amount may differ by less than one part in ten
    // thousand, here 75000 units. An expected amount of zero is refused, as no ratio can be formed
    // with it.
    const double expected = static_cast<double>(swap.base_amount) * price *
                            std::pow(10.0, quote->second.precision.value()) /
                            std::pow(10.0, base->second.precision.value());
    const double ratio = static_cast<double>(swap.quote_amount) / expected;
    if (!(expected != 0 && std::fabs(ratio - 1.0) < 0.0001)) {
      return std::unexpected(fmt::format("actual_quote_amount: {}, expected_quote_amount: {}", swap.quote_amount,
                                         expected));
    }
    // The server's numbers must not stop the process.
    if (base_total > UINT64_MAX - swap.base_amount || quote_total > UINT64_MAX - swap.quote_amount) {
      return std::unexpected(std::string("swap total amount overflow"));
    }
    base_total += swap.base_amount;
    quote_total += swap.quote_amount;
  }
  // Only the wallet's own coins of the asset these orders send may be
  // signed (as uploaded to the server), and only for what the orders agreed:
  // the outputs paying the orders' addresses are opened and counted.
  const bool sells = first_order.trade_dir == brevisto_api::TradeDir::Sell;
  brevisto_common::pset::MakerTerms terms;
  terms.send_asset = sells ? first_order.asset_pair.base : first_order.asset_pair.quote;
  terms.recv_asset = sells ? first_order.asset_pair.quote : first_order.asset_pair.base;
  // These are bounds, not exact amounts. For Sell orders that total 1000 base and 50000 quote, the
  // wallet may send at most 1000 base and must receive at least 50000 quote.
  terms.max_send = sells ? base_total : quote_total;
  terms.min_recv = sells ? quote_total : base_total;
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  // Two views of the same coins: `allowed` limits what gets signed, and `coins` gives the amount
  // check their values and blinding factors. Coins with a zero blinding factor are left out of
  // both.
  std::set<brevisto_api::OutPoint> allowed;
  std::vector<brevisto_api::Utxo> coins;
  for (const auto& [account, list] : state->utxos) {
    for (const auto& utxo : list) {
      const brevisto_api::OutPoint outpoint{brevisto_api::Txid{utxo.txid}, utxo.vout};
      if (brevisto_types::AssetId{utxo.asset} == terms.send_asset && market.server_utxos.contains(outpoint) &&
          !all_zero(utxo.asset_bf) && !all_zero(utxo.value_bf)) {
        allowed.insert(outpoint);
        coins.push_back(utxo_to_api_utxo(utxo));
      }
    }
  }
  std::vector<brevisto_common::pset::OwnScript> own;
  // Adds an own address with the key that opens outputs paid to it. `receive` tells the order's
  // receive address from its change address. The local key is wiped once copied; the copies in
  // `own` are wiped through wipe_own.
  auto add_own = [&](const brevisto_api::LiquidAddress& address, bool receive) -> std::expected<void, std::string> {
    auto key = own_blinding_key(data, address.address());
    if (!key) return std::unexpected(fmt::format("can't find the blinding key of own address {}", address.text()));
    own.push_back({address.address().script_pubkey(), *key, receive});
    elements::secure_wipe(*key);
    return {};
  };
  auto wipe_own = [&] {
    for (auto& o : own) elements::secure_wipe(o.blinding_key);
  };
  for (const auto& swap : n.orders) {
    // Cannot throw: the loop above has found each of these orders in the same map.
    const auto& known = active.at(swap.order_id.value);
    auto added = add_own(known.receive_address, true);
    if (added) added = add_own(known.change_address, false);
    if (!added) {
      // The keys gathered for earlier orders have to be wiped on this return as well.
      wipe_own();
      return std::unexpected(added.error());
    }
  }
  auto amounts = brevisto_common::pset::verify_maker_amounts(*unsigned_tx, coins, own, terms);
  // Wiped before the result is looked at, so a refused swap and an accepted one are both covered.
  wipe_own();
  if (!amounts) return std::unexpected(fmt::format("maker swap refused: {}", amounts.error()));
  log::debug(kMarketTarget, "sign swap, base: {}, quote: {}", base_total, quote_total);
  auto signed_pset = sign_pset_with_xprivs(data, std::move(*pset), allowed);
  if (!signed_pset) return std::unexpected(signed_pset.error());
  signed_pset = cosign_amp_inputs(data, std::move(*signed_pset), allowed, {});
  if (!signed_pset) return std::unexpected(signed_pset.error());
  if (auto ok = check_pset_before_sending("maker swap", data, *signed_pset, allowed); !ok) return std::unexpected(ok.error());
  // From here the server holds a signature for these fills: they are
  // stored, with the coins signed, before it goes out.
  std::vector<brevisto_api::OutPoint> signed_coins;
  for (const auto& outpoint : spent)
    if (allowed.contains(outpoint)) signed_coins.push_back(outpoint);
  // Has to stay ahead of the send. If the process ended between a send and a later store, the fill
  // would be forgotten and the same part of the order could be signed away again.
  keep_signed_fills(data, swap_txid, n.orders, signed_coins);
  // Copied because the reply handler runs later, when the notification `n` may be gone.
  const std::uint64_t quote_id = n.quote_id.value;
  send_market(data, mkt::Request{mkt::MakerSignRequest{n.quote_id, pset_to_base64(*signed_pset)}},
              [quote_id](WorkerData& d, ServerResult result) {
                // No answer gives the fill back, a refusal included: the
                // server holds the signature whatever it answers, and so
                // does a link that dropped before the reply. Only the
                // chain (its coins spent) or the order's end settle it.
                market_on_maker_sign_response(d, quote_id, std::move(result));
              });
  // Success means that the signature was handed over for sending. The server's answer arrives
  // later and is just logged.
  return {};
}

}  // namespace

// A refused swap is written to the log; this handler sends no message to the app and no refusal to
// the server.
void market_on_maker_sign(WorkerData& data, const mkt::MakerSignNotif& n) {
  if (auto signed_swap = maker_sign(data, n); !signed_swap) {
    log::error(kMarketTarget, "maker pset sign failed: {}, quote_id: {}", signed_swap.error(), n.quote_id.value);
  }
}

// Offers the transaction to the network through the sessions of both accounts. A missing session
// skips just its own account, and the results are independent, so one may fail while the other
// succeeds.
void market_on_tx_broadcast(WorkerData& data, const std::string& tx) {
  for (const auto account : {brevisto::proto::REG, brevisto::proto::AMP_}) {
    auto session = get_session(data, account);
    if (!session) {
      log::error(kMarketTarget, "tx broadcast failed: {}", session.error());
      continue;
    }
    // Queued on the session's own thread: a burst of notifications neither
    // blocks the worker nor starts a thread each.
    (*session)->broadcast_tx_queued(tx, [sender = data.worker_sender](std::expected<elements::Hash256, std::string> result) {
      // The callback does not touch WorkerData, as it does not run on the worker. It keeps the
      // error text, if there is one, and sends a job that does the logging there. The sender is
      // captured by value, so it stays usable after this function has returned.
      std::optional<std::string> error;
      if (!result) error = result.error();
      const bool queued = sender
                              .send(HelperJob{[error](WorkerData&) {
                                if (error) {
                                  log::error(kMarketTarget, "tx broadcast failed: {}", *error);
                                } else {
                                  log::debug(kMarketTarget, "tx broadcast succeed");
                                }
                              }})
                              .has_value();
      if (!queued) log::debug(kMarketTarget, "tx broadcast result dropped: channel is closed");
    });
  }
}

}  // namespace brevisto_client::worker

/*
 * Turns the library's market messages into the values the order pages show, and the user's actions
 * into requests to the library. Messages are stored in page_ and panel_, which are thrown away
 * once no view holds them, or in members such as markets_ and own_orders_ that outlast the views;
 * each store ends in touch(), and the screen values are worked out afresh from what is stored.
 * Steps that open dialogs or choose a pair mostly run through after_event, once the current event
 * is over, and look again at whether a view is still there. Submits, edits, cancels, starts,
 * accepts and history pages each have a request holder that takes only the reply it waits for, so
 * every path on which a reply can no longer come has to end that wait. Market quotes and the
 * quotes of a taken order share one stream, and start_order_ decides which of the two a held quote
 * belongs to.
 */
#include "app/providers/market/market_state.h"

#include "app/common/utils/build_config.h"
#include "app/components/helpers.h"
#include "app/components/url_opener.h"
#include "app/providers/wallet/brevisto_wallet.h"

#include "base/log.h"
#include "base/number_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app::providers::market {

namespace {

constexpr const char* kMarketStateTarget = "app::providers::market";
// The size of the first page only; loadMoreHistory works out the size of later pages from the
// scroll offset.
constexpr int kHistoryPage = 20;
// The height of a history row on the desktop, in logical pixels.
constexpr double kHistoryRowHeight = 43;
using Layer = state::DialogService::Layer;

QString q(const std::string& s) { return QString::fromStdString(s); }
// The order books, the prices and the candles are all kept under this "base:quote" text, so a pair
// and its reverse are two separate entries.
std::string key(const pb::AssetPair& p) { return p.base() + ":" + p.quote(); }

}  // namespace

// --- candles ---

void CandleModel::set_candles(const std::vector<Candle>& newest_first) {
  beginResetModel();
  // Candles are stored newest first and shown oldest first. Turning them round here makes the time
  // rise with the row, which step_ms needs when it subtracts each row from the next.
  rows_.assign(newest_first.rbegin(), newest_first.rend());
  endResetModel();
  emit countChanged();
}

double CandleModel::min_price() const {
  double m = 0;
  // Row 0 sets the starting value. Starting from the 0 above would make 0 the lowest of any set of
  // positive prices; 0 is returned only for an empty model or a real low of 0.
  for (std::size_t i = 0; i < rows_.size(); ++i) m = i == 0 ? rows_[i].low : std::min(m, rows_[i].low);
  return m;
}

// The smallest positive gap between neighbouring candles, so a hole in the series does not widen
// the step: times 0, 60000 and 240000 give gaps of 60000 and 180000, and the step is 60000.
// Without a positive gap, as with a single candle, it is one hour.
double CandleModel::step_ms() const {
  std::int64_t step = 0;
  for (std::size_t i = 1; i < rows_.size(); ++i) {
    const std::int64_t gap = rows_[i].time_ms - rows_[i - 1].time_ms;
    if (gap > 0 && (step == 0 || gap < step)) step = gap;
  }
  return static_cast<double>(step > 0 ? step : 3'600'000);
}

double CandleModel::max_price() const {
  double m = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) m = i == 0 ? rows_[i].high : std::max(m, rows_[i].high);
  return m;
}

// The columns are time, open, high, low and close, in that order. The time leaves as a double,
// which still holds a present-day count of milliseconds exactly. A column past the fourth gives an
// empty value.
QVariant CandleModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count()) return {};
  const Candle& c = rows_[index.row()];
  switch (index.column()) {
    case 0: return static_cast<double>(c.time_ms);
    case 1: return c.open;
    case 2: return c.high;
    case 3: return c.low;
    case 4: return c.close;
  }
  return {};
}

// --- the quote stream ---

QuoteStream::QuoteStream(QuoteSubscription& subscription, std::function<void(const pb::To&)> send)
    : subscription_(&subscription), send_(std::move(send)) {}

// While renewing_ is set, the handler of the renewed signal in MarketState's constructor returns
// at once. Only a renewal that came from elsewhere then makes it forget the quote; for our own
// renewal the quote is dropped here.
void QuoteStream::renew() {
  renewing_ = true;
  subscription_->renew();
  renewing_ = false;
  quote_.reset();
}

// Renewing comes first, so the quote for the earlier terms is gone before the new request leaves.
// The amount is in minimal units of the side named by `type`: BASE or QUOTE of the pair.
void QuoteStream::start(std::int64_t amount, const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir) {
  renew();
  pb::To to;
  auto* s = to.mutable_start_quotes();
  *s->mutable_asset_pair() = pair;
  s->set_asset_type(type);
  s->set_amount(static_cast<std::uint64_t>(amount));
  s->set_trade_dir(dir);
  s->set_instant_swap(false);
  // Read after renew(), so the request carries the id of the subscription as it is now, the one
  // that accept() compares incoming quotes with.
  s->set_client_sub_id(subscription_->id());
  send_(to);
}

// Tells the server to stop and also drops the held quote through renew(), so callers need no
// forget() of their own. The stop goes out even when no quote is held.
void QuoteStream::stop() {
  pb::To to;
  to.mutable_stop_quotes();
  send_(to);
  renew();
}

// Returns false for a quote that does not belong to the current subscription. setQuote then leaves
// the quote generation and the receive time untouched, as if nothing had come.
bool QuoteStream::accept(const pb::From_Quote& quote) {
  if (!subscription_->matches(quote)) return false;
  quote_ = quote;
  return true;
}

// --- the state ---

MarketState::MarketState(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      now_ms_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      copy_([](const QString&) {}),
      quote_subscription_(deps_.quote_subscription ? deps_.quote_subscription : &own_quote_subscription_),
      quotes_(*quote_subscription_, [this](const pb::To& to) { send(to); }),
      own_one_time_([this] { return user_check(); }),
      one_time_(deps_.one_time ? deps_.one_time : &own_one_time_) {
  // The instant swap took the subscription over: the held quote is not ours.
  connect(quote_subscription_, &QuoteSubscription::renewed, this, [this] {
    if (quotes_.renewing() || !quotes_.quote()) return;
    quotes_.forget();
    ++quote_generation_;
    touch();
  });
  // One beat a second drives the countdown of the preview. The screens are told only when the
  // number of whole seconds has changed since the last report.
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, [this] {
    const auto left = preview_ttl_left();
    if (left != last_ttl_) {
      last_ttl_ = left;
      touch();
    }
    // A quote that ran out closes its preview.
    if (page_.preview_open && left && *left == 0) deps_.dialogs.close_top_routes(Layer::own, preview_route());
  });
  args_lease_.emplace(deps_.ui_state_args.acquire());
  last_args_ = (**args_lease_).value();
  connect(&**args_lease_, &state::Notifier::changed, this, [this] {
    // The notifier says only that something changed, so the former value is kept in last_args_.
    // on_tab_change needs the tab that is being left, which can no longer be read from the
    // notifier here.
    const auto previous = last_args_;
    last_args_ = (**args_lease_).value();
    if (previous) on_tab_change(*previous);
  });
  // An accept that ended without its outcome leaves Accept to press again.
  accept_request_.set_ended([this](state::RequestId, state::WaitEnd) {
    // Both go together, since preview() enables Accept only while no press is recorded and no
    // accepted answer is held. Clearing one of them alone would leave the button off.
    page_.accept.reset();
    page_.accept_pressed = false;
    touch();
  });
  // New transactions may be the swap an accepted quote waits for; new prices
  // and rates change the chart's values in the default currency.
  connect(&deps_.wallet_state, &wallet_state::WalletState::changed, this, [this] {
    if (page_.accept) on_page_values();
    if (chartShown()) touch();
  });
  // The balance beside the form ("Balance", "Buying power") follows a swap at once.
  connect(&deps_.wallet_state.balances_state(), &state::Notifier::changed, this, &MarketState::touch);
}

MarketState::~MarketState() = default;

void MarketState::attach(bw::BrevistoWallet* wallet) {
  wallet_ = wallet;
  connect(&wallet->server_connection(), &state::Notifier::changed, this, [this] {
    // connected_ still holds the former state here, so the steps below act on a change and not on
    // a repeated report: a loss ends the waits, a return asks again for a history that was never
    // loaded.
    const bool was = connected_;
    connected_ = wallet_->server_connection().value();
    if (was && !connected_) {
      history_request_.end(state::WaitEnd::connection_lost);
      accept_request_.end(state::WaitEnd::connection_lost);
    }
    // A history shown without its first page asks for it once the server is back.
    if (!was && connected_ && panel_.history_views > 0 && !panel_.history_first_loaded && !history_request_.active()) {
      request_history(0, kHistoryPage, true);
    }
    // Runs on a loss as well as on a return, because the phone's book is emptied and filled again
    // by connected_.
    refresh_book();
    touch();
  });
  connect(wallet, &bw::BrevistoWallet::clientStarting, this, [this] {
    history_request_.end(state::WaitEnd::restart);
    accept_request_.end(state::WaitEnd::restart);
  });
  // Takes over the present state without running the handlers above, which react to later changes
  // only. From here on `was` is a real former value.
  connected_ = wallet->server_connection().value();
  // Orders and starts are answered by the trading server through the
  // library: without either, their replies never come.
  connect(&wallet->server_connection(), &state::Notifier::changed, this, [this] {
    if (!wallet_->server_connection().value()) end_order_waits(state::WaitEnd::connection_lost);
  });
  connect(wallet, &bw::BrevistoWallet::clientStarting, this, [this] { end_order_waits(state::WaitEnd::restart); });
}

// Ends the waits of the four order requests together; the accept and the history waits have their
// own handlers in attach(). A submit left waiting would keep the order buttons off, as
// send_order_submit sends nothing while an order waits for its reply.
void MarketState::end_order_waits(state::WaitEnd how) {
  submit_request_.end(how);
  edit_request_.end(how);
  cancel_request_.end(how);
  start_request_.end(how);
  touch();
}

void MarketState::set_clock(std::function<std::int64_t()> now_ms) {
  // Copied here and moved away in the next line, so the two lines cannot change places. The
  // own-order model gets the same clock that refresh_own_orders stamps the orders with, so both
  // measure on one time scale.
  now_ms_ = now_ms;
  own_model_.set_clock(std::move(now_ms));
}

// False means that the message never left: either no wallet is attached or sendMsg refused it. A
// caller that has begun a request must then end the wait itself, because no reply will ever name
// its id.
bool MarketState::send(const pb::To& to) {
  if (!wallet_) return false;
  if (auto sent = wallet_->sendMsg(to); !sent) {
    base::log::warn(kMarketStateTarget, "request not sent: {}", sent.error());
    return false;
  }
  return true;
}

void MarketState::touch() { emit changed(); }

// Counted, so views that overlap set the page up once. page_held_ stays true after the last lease
// has gone until the deferred release runs; a page shown in between finds it still set and goes on
// with the same values.
void MarketState::page_shown() {
  if (page_leases_++ > 0) return;
  hold_panel();
  // A page that follows another in the same event (the phone-style tab and
  // its order pages) keeps the values the last one left.
  if (page_held_) return;
  page_held_ = true;
  page_ = Page{};
  // The page keeps the authorisation of its trading actions while it is shown.
  if (!watching_one_time_) {
    watching_one_time_ = true;
    one_time_->watch();
  }
  refresh_book();
  refresh_candles();
  // A new Page has no pair, so this check, run after the event, chooses the first stablecoin
  // market if the markets are already known.
  on_page_values();
  touch();
}

void MarketState::marketPageShown() {
  page_shown();
  // Goes through the setter rather than clearing the member, because a page held over from the one
  // before may still carry an amount. If the amount changes, the quotes asked for it are stopped
  // along with it.
  setMarketAmount(QString());
}

void MarketState::page_hidden() {
  // The first test keeps an unmatched hide from taking the count below zero. The second leaves
  // everything in place while another page still holds its lease.
  if (page_leases_ == 0 || --page_leases_ > 0) return;
  schedule_release();
}

void MarketState::panel_shown() {
  if (panel_leases_++ > 0) return;
  hold_panel();
}

void MarketState::panel_hidden() {
  if (panel_leases_ == 0 || --panel_leases_ > 0) return;
  schedule_release();
}

// The panel holds the history and the edit texts, and it is taken by the pages as well as by
// panels of its own. Whichever comes first starts it empty; the ones after it find panel_held_ set
// and change nothing.
void MarketState::hold_panel() {
  if (panel_held_) return;
  panel_held_ = true;
  // An answer still on its way was meant for the panel that is replaced in the next line. Ending
  // the wait first keeps that page from being merged into the new, empty history.
  history_request_.end(state::WaitEnd::view_gone);
  panel_ = Panel{};
  refresh_history();
  touch();
}

// The release waits for the end of the current event, so that replacing one page by another does
// not lose the typed values in between. release_queued_ folds several hides into one release.
void MarketState::schedule_release() {
  if (release_queued_) return;
  release_queued_ = true;
  deps_.after_event.defer([this] {
    release_queued_ = false;
    // Looked at again here, since a view may have been shown after the release was queued. Page
    // and panel are judged apart: a panel that is still shown keeps its history while the page is
    // dropped.
    if (!page_live() && page_held_) {
      page_held_ = false;
      drop_page();
    }
    if (!market_live() && panel_held_) {
      panel_held_ = false;
      // Edits and cancels can be started from the panel, so they end with it. Submits, starts and
      // accepts belong to the page and end in drop_page.
      history_request_.end(state::WaitEnd::view_gone);
      edit_request_.end(state::WaitEnd::view_gone);
      cancel_request_.end(state::WaitEnd::view_gone);
      panel_ = Panel{};
      refresh_history();
      touch();
    }
  });
}

void MarketState::drop_page() {
  accept_request_.end(state::WaitEnd::view_gone);
  // The new Page has no pair. refresh_book and refresh_candles below therefore find nothing to
  // show and empty their models, which would otherwise keep the rows of the page that has gone.
  page_ = Page{};
  if (watching_one_time_) {
    watching_one_time_ = false;
    one_time_->unwatch();
  }
  // A limit order or a start asked from the page is left without its answer.
  submit_checking_ = false;
  submit_request_.end(state::WaitEnd::view_gone);
  start_request_.end(state::WaitEnd::view_gone);
  quotes_.forget();
  tick_.stop();
  refresh_book();
  refresh_candles();
  touch();
}

// Acts on the tab being left, not on the one entered: after the markets tab, the chart, the quotes
// and the market subscription are given up. A change between two other tabs sends nothing.
void MarketState::on_tab_change(const WalletMainArguments& previous) {
  if (previous.navigationItemEnum != WalletMainNavigationItemEnum::markets) return;
  pb::To charts;
  charts.mutable_charts_unsubscribe();
  send(charts);
  quotes_.stop();
  pb::To market;
  market.mutable_market_unsubscribe();
  send(market);
}

// --- lookups ---

const pb::Asset* MarketState::asset(const std::string& id) const { return deps_.wallet_state.assets().find(id); }

// Looks the chosen pair up in the current list, so the answer is empty when no pair is chosen and
// also when the pair has been taken off the list: removeAssetPair leaves page_.pair as it was.
// base_asset and quote_asset are then null, and names and tickers read as empty.
std::optional<pb::MarketInfo> MarketState::selected_market() const {
  if (!page_.pair) return std::nullopt;
  for (const auto& m : markets_) {
    if (same_pair(m.asset_pair(), *page_.pair)) return m;
  }
  return std::nullopt;
}

const pb::Asset* MarketState::base_asset() const {
  const auto m = selected_market();
  return m ? asset(m->asset_pair().base()) : nullptr;
}

const pb::Asset* MarketState::quote_asset() const {
  const auto m = selected_market();
  return m ? asset(m->asset_pair().quote()) : nullptr;
}

// Empty for an asset the wallet does not know, since without its precision the units cannot be
// written as an amount.
std::string MarketState::balance_of(const std::string& assetId) const {
  const pb::Asset* a = asset(assetId);
  if (!a) return {};
  return wallet_state::balance_text(deps_.wallet_state.balances().total(assetId), static_cast<int>(a->precision()));
}

// Reads the text into minimal units of the asset and values those in the default currency. Zero
// units give an empty text, so an empty field shows no value line at all.
QString MarketState::conversion_of(const std::string& assetId, const std::string& text) const {
  if (assetId.empty()) return {};
  const std::int64_t units =
      wallet_state::SatoshiRepository(AssetUtils(deps_.wallet_state.assets())).satoshiForAmount(text, assetId);
  if (units == 0) return {};
  return deps_.wallet_state.value_with_ticker(deps_.wallet_state.default_value(assetId, units));
}

// The user's choice wins over the default as long as the Jade flag is still the one stored with it
// by setOnline. With no choice made, a desktop wallet that is not a Jade wallet places online
// orders.
bool MarketState::two_step() const {
  const bool jade = deps_.is_jade_wallet && deps_.is_jade_wallet();
  // A change of the Jade flag sets the choice back to the wallet's default.
  if (page_.two_step && page_.two_step_jade != jade) page_.two_step.reset();
  if (page_.two_step) return *page_.two_step;
  // Jade wallets and the phone-style interface place two-step orders.
  return phone() || jade;
}

bool MarketState::phone() { return !common::utils::FlavorConfig::isDesktop(); }

QString MarketState::preview_route() const {
  return phone() ? QStringLiteral("/mobileOrderPreview") : QStringLiteral("/desktopOrderPreview");
}

// The hook is optional. Where none was given the page simply stays as it is, and callers need no
// test of their own.
void MarketState::set_status(Status s) {
  if (phone_nav_.set_status) phone_nav_.set_status(s);
}

const pb::OwnOrder* MarketState::own_order(std::uint64_t id) const {
  for (const auto& o : own_orders_) {
    if (o.order_id().id() == id) return &o;
  }
  return nullptr;
}

// Each entry of the price map holds the index price first and the last price second, as
// setMarketPrice stores them, and the loop takes the first one that can be used. A price that is
// 0, cannot be read as a decimal, or comes to 0 minimal units of the quote asset is passed over.
std::optional<Decimal> MarketState::index_or_last_price() const {
  if (!page_.pair) return std::nullopt;
  const auto it = page_.prices.find(key(*page_.pair));
  const pb::Asset* quote = asset(page_.pair->quote());
  if (it == page_.prices.end() || !quote) return std::nullopt;
  const int qp = static_cast<int>(quote->precision());
  for (double price : {it->second.first, it->second.second}) {
    if (price == 0.0) continue;
    const auto d = Decimal::from_double(price);
    if (!d) continue;
    const std::int64_t units = units_of(*d, quote->asset_id(), deps_.wallet_state.assets());
    // Built again from the units, so the result has no more decimals than the quote asset allows,
    // whatever the double carried.
    if (units != 0) return Decimal::from_units(units, qp);
  }
  return std::nullopt;
}

// --- entry amounts ---

OrderAmount MarketState::market_order_amount() const {
  // The quote side switch decides which asset the amount is typed in: the quote asset when it is
  // set, the base asset otherwise. The limit form differs, as its amount is read in the base asset
  // in both cases.
  if (!page_.pair) return {};
  const std::string id = page_.quote_side ? page_.pair->quote() : page_.pair->base();
  return parse_order_amount(page_.market_amount, page_.pair, id, deps_.wallet_state.assets());
}

OrderAmount MarketState::limit_order_amount() const {
  if (!page_.pair) return {};
  return parse_order_amount(page_.limit_amount, page_.pair, page_.pair->base(), deps_.wallet_state.assets());
}

OrderAmount MarketState::limit_order_price() const {
  if (!page_.pair) return {};
  // The other way round from the market amount: with the quote side set, the price is read in the
  // base asset. setLimitPrice has to choose its precision by the same rule.
  const std::string id = page_.quote_side ? page_.pair->base() : page_.pair->quote();
  return parse_order_amount(page_.limit_price, page_.pair, id, deps_.wallet_state.assets());
}

// The price the review shows and sends. With tracking on it is the index price, or the last price
// in its place, times the multiplier: 100 at a multiplier of 1.01 gives 101. The typed price has
// to be non-zero even then, because a zero comes back unchanged before tracking is looked at.
OrderAmount MarketState::limit_review_price() const {
  OrderAmount typed = limit_order_price();
  if (typed.amount.is_zero() || typed.assetId.empty() || !page_.tracking) return typed;
  const Decimal base = index_or_last_price().value_or(Decimal{});
  typed.amount = base * tracking_multiplier(page_.tracking_value);
  typed.satoshi = units_of(typed.amount, typed.assetId, deps_.wallet_state.assets());
  return typed;
}

// `review` selects the price the minimum checks see: the typed one for the form, the tracked one
// for the review dialog. Form and review can thus differ in whether the order is large enough.
LimitInputs MarketState::limit_inputs(bool review) const {
  LimitInputs in;
  in.market = selected_market();
  in.base = base_asset();
  in.quote = quote_asset();
  in.minimums = minimums_;
  in.amount = limit_order_amount();
  in.price = review ? limit_review_price() : limit_order_price();
  return in;
}

// Amount times price is a sum in the quote asset, so its precision is taken from there; it is 0
// while the quote asset is not known.
AggregateVolume MarketState::aggregate_volume(bool review) const {
  AggregateVolume v;
  v.amount = limit_order_amount().amount;
  v.price = (review && page_.tracking ? limit_review_price() : limit_order_price()).amount;
  const pb::Asset* quote = quote_asset();
  v.precision = quote ? static_cast<int>(quote->precision()) : 0;
  return v;
}

bool MarketState::insufficient_amount() const { return limit_insufficient_amount(limit_inputs(false)); }

bool MarketState::insufficient_price(bool review) const {
  return limit_insufficient_price(limit_inputs(review), deps_.wallet_state.assets());
}

// Builds the order from the form as it stands at the time of the call, and gives nothing when no
// pair is chosen. The request id is not set here: send_order_submit adds it once the wait has
// begun.
std::optional<pb::To_OrderSubmit> MarketState::submit_request(bool review) const {
  if (!page_.pair) return std::nullopt;
  pb::To_OrderSubmit r;
  *r.mutable_asset_pair() = *page_.pair;
  r.set_base_amount(static_cast<std::uint64_t>(limit_order_amount().satoshi));
  r.set_trade_dir(trade_dir_);
  // A choice that ttl_seconds has no number for leaves the field unset, rather than sending a time
  // of 0.
  if (const auto ttl = ttl_seconds(page_.ttl)) r.set_ttl_seconds(static_cast<std::uint64_t>(*ttl));
  r.set_two_step(two_step());
  r.set_private_(page_.is_private);
  // The order carries either the multiplier or a price, not both. With tracking the server gets
  // the factor itself, and the price worked out for the review is only shown.
  if (review && page_.tracking) {
    r.set_price_tracking(tracking_multiplier(page_.tracking_value).to_double());
  } else {
    r.set_price(review ? limit_review_price().asDouble() : limit_order_price().asDouble());
  }
  return r;
}

// --- quotes ---

const pb::From_Quote* MarketState::market_quote() const {
  // While a taken order is held, the quotes in the stream are its quotes and start_order_quote
  // reads them. The two functions test the same condition in opposite ways, so a quote is never
  // reported by both.
  if (start_order_held() || !quotes_.quote()) return nullptr;
  const pb::From_Quote& q = *quotes_.quote();
  // The stream may still hold a quote for another pair, so a success or a low balance counts only
  // for the pair on the page, and only while that market is listed. An error has no pair tested
  // and is passed on.
  if (q.has_success() || q.has_low_balance()) {
    if (!page_.pair || !same_pair(q.asset_pair(), *page_.pair) || !selected_market()) return nullptr;
  }
  if (q.has_ind_price()) return nullptr;
  return &q;
}

const pb::From_Quote* MarketState::start_order_quote() const {
  // The quote has to name the order that was taken, so one that answers an earlier start is not
  // shown for the present one.
  if (!start_order_held() || !quotes_.quote()) return nullptr;
  const pb::From_Quote& q = *quotes_.quote();
  return q.order_id() == start_order_->order_id() ? &q : nullptr;
}

// Called when the amount or the pair has changed. It asks for nothing when the amount is zero or
// was not read for the shown pair and the entered side.
void MarketState::start_market_quotes() {
  if (!page_.pair) {
    stop_quotes();
    return;
  }
  // The held quote goes before the amount is looked at, so emptying the field also takes away the
  // quote for the amount that stood there. The quote of a taken order is left alone here.
  if (quotes_.quote() && !start_order_held()) stop_quotes();
  const OrderAmount a = market_order_amount();
  const std::string entered = page_.quote_side ? page_.pair->quote() : page_.pair->base();
  if (!same_pair(a.assetPair, *page_.pair) || a.assetId != entered || a.satoshi == 0) return;
  quotes_.start(a.satoshi, *page_.pair, page_.quote_side ? pb::QUOTE : pb::BASE, trade_dir_);
  ++quote_generation_;
}

void MarketState::stop_quotes() {
  quotes_.stop();
  ++quote_generation_;
}

// No value means that there is no preview, while 0 means that its quote has run out. The tick and
// acceptPreview rely on the difference: only the 0 closes the dialog.
std::optional<std::int64_t> MarketState::preview_ttl_left() const {
  if (!preview_quote_) return std::nullopt;
  return order_ttl().seconds_left(now_ms_());
}

OrderTtlState MarketState::order_ttl() const { return OrderTtlState::of(preview_quote_); }

// Copies the quote together with the market's fee asset and the time it was received. The preview
// works from this copy, so quotes that arrive later do not change the terms the user is looking
// at.
std::optional<QuoteSuccess> MarketState::market_quote_success() const {
  const pb::From_Quote* m = market_quote();
  if (!m || !m->has_success()) return std::nullopt;
  const auto market = selected_market();
  if (!market) return std::nullopt;
  return QuoteSuccess::of(*m, market->fee_asset(), quote_received_ms_);
}

// --- the bridge's operations ---

void MarketState::insertAssetDetails(const bw::AssetDetailsData& d) {
  details_[d.assetId] = d;
  touch();
}

void MarketState::setMarkets(const pb::From_MarketList& m) {
  markets_.assign(m.markets().begin(), m.markets().end());
  // A first list of markets may be what the page is waiting for: this is how a market is chosen
  // when the page was shown before the list came.
  on_page_values();
  touch();
}

void MarketState::addMarketInfo(const pb::MarketInfo& m) {
  markets_.push_back(m);
  on_page_values();
  touch();
}

void MarketState::removeAssetPair(const pb::AssetPair& p) {
  std::erase_if(markets_, [&](const pb::MarketInfo& m) { return same_pair(m.asset_pair(), p); });
  touch();
}

// Replaces the whole book of that pair; the created and removed messages then amend it one order
// at a time. Books of pairs other than the shown one are kept as well.
void MarketState::setPublicOrders(const pb::From_PublicOrders& m) {
  if (!market_live()) return;
  page_.book[key(m.asset_pair())].assign(m.list().begin(), m.list().end());
  schedule_book_refresh();
}

void MarketState::publicOrderCreated(const pb::PublicOrder& o) {
  if (!market_live()) return;
  auto& list = page_.book[key(o.asset_pair())];
  // An order already in the book is replaced at its place, so a repeated or changed order does not
  // appear twice.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const pb::PublicOrder& x) { return x.order_id().id() == o.order_id().id(); });
  if (it != list.end()) {
    *it = o;
  } else {
    list.push_back(o);
  }
  schedule_book_refresh();
}

void MarketState::removePublicOrder(const pb::OrderId& id) {
  if (!market_live()) return;
  // The message names the order but not its pair, so every held book is searched for it.
  for (auto& [_, list] : page_.book) {
    std::erase_if(list, [&](const pb::PublicOrder& x) { return x.order_id().id() == id.id(); });
  }
  schedule_book_refresh();
}

void MarketState::setMarketPrice(const pb::From_MarketPrice& m) {
  if (!market_live()) return;
  page_.prices[key(m.asset_pair())] = {m.ind_price(), m.last_price()};
  touch();
}

void MarketState::setMinMarketAmounts(const pb::From_MinMarketAmounts& m) {
  // Emptied first, so an entry kept under an asset id the wallet no longer reports does not
  // remain. The limit checks get this map through limit_inputs.
  minimums_.clear();
  minimums_[deps_.wallet_state.policyAssetId().toStdString()] = static_cast<std::int64_t>(m.lbtc());
  minimums_[deps_.wallet_state.tether_asset_id()] = static_cast<std::int64_t>(m.usdt());
  minimums_[deps_.wallet_state.eurx_asset_id()] = static_cast<std::int64_t>(m.eurx());
  touch();
}

void MarketState::setOwnOrders(const pb::From_OwnOrders& m) {
  own_orders_.assign(m.list().begin(), m.list().end());
  refresh_own_orders();
}

void MarketState::ownOrderCreated(const pb::OwnOrder& o) {
  auto it = std::find_if(own_orders_.begin(), own_orders_.end(),
                         [&](const pb::OwnOrder& x) { return x.order_id().id() == o.order_id().id(); });
  if (it != own_orders_.end()) {
    *it = o;
  } else {
    own_orders_.push_back(o);
  }
  refresh_own_orders();
}

void MarketState::removeOwnOrder(const pb::OrderId& id) {
  std::erase_if(own_orders_, [&](const pb::OwnOrder& x) { return x.order_id().id() == id.id(); });
  refresh_own_orders();
}

void MarketState::setOrderSubmit(const pb::From_OrderSubmit& m) {
  // Only the reply to the order that waits: one of an order whose wait
  // ended (an earlier page's) is not this order's result.
  if (!submit_request_.answer(m.request_id(),
                              m.has_submit_succeed() ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kMarketStateTarget, "order submit reply for a request no longer waiting; dropped");
    return;
  }
  // The wait is over whether or not the page is still there, so the screens are told before the
  // test below can return.
  touch();
  if (!page_live()) return;
  page_.submit = m;
  check_submit_reply();
  touch();
}

void MarketState::setOrderEdit(const pb::GenericResponse& r) {
  if (!edit_request_.answer(r.request_id(), r.success() ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kMarketStateTarget, "order edit reply for a request no longer waiting; dropped");
    return;
  }
  // A successful edit changes nothing here: the order comes with the own-order updates.
  if (!r.success()) setMarketEditOrderError(r.error_msg());
}

void MarketState::setOrderCancel(const pb::GenericResponse& r) {
  // The removal comes with the own-order updates; the reply only ends the wait.
  if (!cancel_request_.answer(r.request_id(), r.success() ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kMarketStateTarget, "order cancel reply for a request no longer waiting; dropped");
  }
}

void MarketState::setMarketEditOrderError(const std::string& e) {
  if (!market_live()) return;
  panel_.edit_error = e;
  // Opened after the event, not while the reply is still being handled. By then the view may have
  // gone or the error may have been cleared, hence the two tests inside. The text stays in
  // edit_error until the dialog closes.
  deps_.after_event.defer([this] {
    if (!market_live() || !panel_.edit_error) return;
    deps_.dialogs.show_route("DEditOrderErrorDialog", {{"dismissible", true}}, "/desktopEditOrderError", Layer::own)
        .then([this](const QVariant&) {
          panel_.edit_error.reset();
          touch();
        });
  });
  touch();
}

void MarketState::setQuote(const pb::From_Quote& q) {
  if (!quotes_.accept(q)) return;
  ++quote_generation_;
  // The time of arrival is kept beside the quote, because QuoteSuccess::of takes it and the
  // countdown of the preview is worked out from the result.
  quote_received_ms_ = now_ms_();
  on_page_values();
  touch();
}

void MarketState::setAcceptQuote(const pb::From_AcceptQuote& a) {
  if (!page_live()) return;
  // Only the reply for the accept on its way, by its quote id: the swap
  // tab's accepts and the accepts that ended answer nothing here.
  if (!accept_request_.active() || a.quote_id() != accept_quote_id_) return;
  if (a.has_error()) accept_request_.answer(accept_request_.id(), state::WaitEnd::error);
  // The server took the swap: its transaction is followed until the wallet
  // has it, across a lost link or a restart.
  if (a.has_success()) accept_request_.answer_and_follow(accept_request_.id(), a.success().txid());
  // Stored after the wait has been ended, not before: the handler given to accept_request_ clears
  // page_.accept, so an answer stored earlier could be wiped by it.
  page_.accept = a;
  // With an outcome of either kind the quotes for this swap are no longer wanted. An answer that
  // carries neither leaves the stream running.
  if (a.has_success() || a.has_error()) {
    quotes_.stop();
    ++quote_generation_;
  }
  // A refused accept clears the typed amount and closes the preview.
  if (a.has_error()) {
    page_.market_amount.clear();
    deps_.dialogs.close_top_routes(Layer::own, preview_route());
  }
  // The preview stays open on success and shows the swap as being accepted. It is on_page_values
  // that closes it, once the wallet has the transaction.
  if (a.has_success()) page_.market_amount.clear();
  on_page_values();
  touch();
}

void MarketState::resetPreviewOrderQuote(const bw::Done&) {
  preview_quote_.reset();
  // An open preview keeps its tick, which the close handler of the dialog stops. Without a dialog
  // nothing else would stop it, so it is done here.
  if (!page_.preview_open) tick_.stop();
  touch();
}

// Keeps a quote for preview() and runs its countdown without opening the dialog; open_preview does
// both.
void MarketState::keepPreviewQuote(const QuoteSuccess& quote) {
  preview_quote_ = quote;
  last_ttl_ = preview_ttl_left();
  tick_.start();
  touch();
}

void MarketState::resetMarketStartOrder(const bw::Done&) {
  start_order_.reset();
  touch();
}

void MarketState::setStartOrder(const pb::From_StartOrder& s) {
  // A reply of a start that ended (a page left, another order taken since)
  // opens nothing and drops nothing.
  if (!start_request_.answer(s.request_id(), s.has_error() ? state::WaitEnd::error : state::WaitEnd::reply)) {
    base::log::warn(kMarketStateTarget, "start order reply for a request no longer waiting; dropped");
    return;
  }
  // The previous preview has to go, since on_page_values opens a preview for a taken order's quote
  // only while none is kept. A leftover one would swallow the new order's quote.
  resetPreviewOrderQuote({});
  resetMarketStartOrder({});
  // Stored even when the reply is an error: on_page_values shows the error dialog only while a
  // start order is held.
  start_order_ = s;
  if (s.has_error()) setStartOrderError({s.error(), static_cast<std::int64_t>(s.order_id())});
  touch();
}

void MarketState::startOrder(std::uint64_t orderId, const std::optional<std::string>& privateId) {
  pb::To to;
  to.mutable_start_order()->set_order_id(orderId);
  if (privateId) to.mutable_start_order()->set_private_id(*privateId);
  // The id is drawn before the message is sent and travels with it. The reply brings it back, and
  // setStartOrder uses it to tell this start from an earlier one.
  const state::RequestId id = start_request_.begin();
  to.mutable_start_order()->set_request_id(id);
  // Not handed over: nothing will answer.
  if (!send(to)) start_request_.answer(id, state::WaitEnd::error);
}

void MarketState::setStartOrderError(const bw::StartOrderError& e) {
  if (!page_live()) return;
  page_.start_error = e;
  on_page_values();
  touch();
}

void MarketState::setChartsData(const pb::From_ChartsSubscribe& m) {
  if (!page_live()) return;
  std::vector<Candle> list;
  // Walked from the back, so the list ends up newest first. updateChartsData keeps that order by
  // inserting at the front, and CandleModel::set_candles expects it.
  for (auto it = m.data().rbegin(); it != m.data().rend(); ++it) {
    const auto c = candle_of(*it);
    if (!c) {
      // One unreadable point makes the whole answer unreadable: it changes nothing.
      base::log::warn(kMarketStateTarget, "chart point with an unreadable time: {}", it->time());
      return;
    }
    list.push_back(*c);
  }
  page_.candles[key(m.asset_pair())] = std::move(list);
  refresh_candles();
  touch();
}

void MarketState::updateChartsData(const pb::From_ChartsUpdate& m) {
  if (!page_live()) return;
  const auto c = candle_of(m.update());
  if (!c) {
    base::log::warn(kMarketStateTarget, "chart point with an unreadable time: {}", m.update().time());
    return;
  }
  auto& list = page_.candles[key(m.asset_pair())];
  // A candle of the same time is taken out first, so repeated updates for one time leave a single
  // candle holding the latest figures.
  std::erase_if(list, [&](const Candle& x) { return x.time_ms == c->time_ms; });
  list.insert(list.begin(), *c);
  refresh_candles();
  touch();
}

// The total comes with its page (`loadHistory`), and only an answer to the
// request that waits sets it.
void MarketState::setMarketHistoryTotal(const std::int64_t&) {}

void MarketState::loadHistory(const pb::From_LoadHistory& m) {
  const bool failed = m.has_error_msg();
  if (!history_request_.answer(m.request_id(), failed ? state::WaitEnd::error : state::WaitEnd::reply)) {
    base::log::debug(kMarketStateTarget, "history page {} answers no request that waits; dropped", m.request_id());
    return;
  }
  // Read and cleared in one step, also when the page failed. After a failure history_first_loaded
  // stays false, which is what lets attach() ask again when the connection returns.
  const bool first = std::exchange(panel_.history_first_pending, false);
  if (failed) {
    // The library has told the user; the next view or trigger asks again.
    base::log::warn(kMarketStateTarget, "history page failed: {}", m.error_msg());
    touch();
    return;
  }
  if (first) panel_.history_first_loaded = true;
  panel_.history_total = m.total();
  for (const auto& o : m.list()) {
    // Merged by id, not just appended. Pages are asked for by the number of entries to skip, so
    // when the server's list grows between two requests, a page can bring back an entry that is
    // already held.
    auto it = std::find_if(panel_.history.begin(), panel_.history.end(),
                           [&](const pb::HistoryOrder& x) { return x.id() == o.id(); });
    if (it != panel_.history.end()) {
      *it = o;
    } else {
      panel_.history.push_back(o);
    }
  }
  refresh_history();
  touch();
}

void MarketState::historyUpdated(const pb::From_HistoryUpdated& m) {
  if (!market_live()) return;
  const auto& o = m.order();
  auto it = std::find_if(panel_.history.begin(), panel_.history.end(),
                         [&](const pb::HistoryOrder& x) { return x.id() == o.id(); });
  if (it != panel_.history.end()) {
    *it = o;
  } else {
    panel_.history.push_back(o);
  }
  refresh_history();
  touch();
}

// --- models ---

void MarketState::schedule_book_refresh() {
  // Many orders can arrive in one event, and rebuilding the rows for each would repeat the same
  // work. The first message queues the rebuild and the others find it queued.
  if (book_refresh_queued_) return;
  book_refresh_queued_ = true;
  deps_.after_event.defer([this] {
    // Cleared before the rebuild, so a message that arrives from now on queues the next one.
    book_refresh_queued_ = false;
    refresh_book();
  });
}

void MarketState::refresh_book() {
  std::vector<pb::PublicOrder> orders;
  // The phone shows "Connecting ..." over the book while the server is
  // away: no stale order stays there to be tapped.
  if (page_.pair && (connected_ || !phone())) {
    const auto it = page_.book.find(key(*page_.pair));
    if (it != page_.book.end()) orders = it->second;
  }
  // The ids of the user's own orders go along, so that book_rows can tell them from the others.
  // That is why each change of the own orders rebuilds the book too.
  std::set<std::uint64_t> own;
  for (const auto& o : own_orders_) own.insert(o.order_id().id());
  book_.set_rows(book_rows(orders, own, deps_.wallet_state.assets(), phone()));
}

// Gives each order the time at which this state first saw it and keeps that time through later
// updates: an order first seen at 1000 and updated at 5000 is still stamped 1000. The new map is
// filled from the present orders only, so the times of removed orders are forgotten.
void MarketState::refresh_own_orders() {
  const std::int64_t now = now_ms_();
  std::map<std::uint64_t, std::int64_t> seen;
  std::vector<OwnOrderRow> rows;
  for (const auto& o : own_orders_) {
    const auto it = order_seen_ms_.find(o.order_id().id());
    const std::int64_t placed = it == order_seen_ms_.end() ? now : it->second;
    seen[o.order_id().id()] = placed;
    rows.push_back({o, placed});
  }
  order_seen_ms_ = std::move(seen);
  own_model_.set_rows(std::move(rows), deps_.wallet_state.assets());
  refresh_book();
  touch();
}

void MarketState::refresh_history() { history_model_.set_rows(panel_.history, deps_.wallet_state.assets()); }

void MarketState::refresh_candles() {
  // An empty list to point at when there is no pair or no candles for it. The model is reset in
  // that case as well, so the chart of the former pair does not stay on screen.
  static const std::vector<Candle> none;
  const std::vector<Candle>* list = &none;
  if (page_.pair) {
    const auto it = page_.candles.find(key(*page_.pair));
    if (it != page_.candles.end()) list = &it->second;
  }
  candle_model_.set_candles(*list);
}

void MarketState::clear_texts() {
  page_.market_amount.clear();
  page_.limit_amount.clear();
  page_.limit_price.clear();
}

// --- the page's reactions ---

void MarketState::on_page_values() {
  // The one place where stored values move the page on, called after each message that may matter.
  // Run after the event, it sees the values of several messages together. It can be called any
  // number of times, as each branch uses up or marks what set it off: the quote generation, the
  // held start order or the accept answer.
  deps_.after_event.defer([this] {
    if (!page_live()) return;
    check_stokr();
    // The first market: the first stable market while none is chosen.
    if (!page_.pair) {
      // Takes the first stablecoin market in the order of the server's list. With no such market
      // on the list nothing is chosen, and the page waits for the user or for another market.
      for (const auto& m : markets_) {
        if (m.type() == pb::STABLECOIN) {
          selectPair(q(m.asset_pair().base()), q(m.asset_pair().quote()));
          break;
        }
      }
    }
    // A taken order's quote: its preview, or the dialog of its failure.
    if (const pb::From_Quote* sq = start_order_quote(); sq && page_.handled_quote != quote_generation_) {
      // Marks this state of the quote as dealt with. The check runs for other reasons too, and
      // without the mark one low-balance quote could open its dialog again each time.
      page_.handled_quote = quote_generation_;
      if (sq->has_success() && start_order_->has_success()) {
        // A preview that is already kept stays as it is; a later quote for the order is dropped,
        // so the terms do not change under the user.
        if (!preview_quote_) {
          const auto start = start_order_->success();
          const QuoteSuccess quote = QuoteSuccess::of(*sq, start.fee_asset(), quote_received_ms_, start);
          // `sq` points into the stream, so everything needed from it has to be copied before
          // forget() in the next line drops the quote.
          quotes_.forget();
          open_preview(quote, true);
        } else {
          quotes_.forget();
        }
      } else if (sq->has_low_balance()) {
        open_start_order_failure("lowBalance");
      } else if (sq->has_error()) {
        open_start_order_failure("quoteError");
      } else if (sq->has_unregistered_gaid()) {
        open_start_order_failure("unregisteredGaid");
      }
    }
    if (page_.start_error && !page_.start_error->error.empty() && start_order_held()) {
      // Cleared at once, which keeps this branch from running again: start_error itself stays set
      // until the dialog closes, because the dialog shows its text.
      start_order_.reset();
      open_start_order_failure("startOrderError");
    }
    // An accepted swap: its transaction once the wallet has it, or the error.
    if (page_.accept && page_.accept->has_success()) {
      // A copy, because the answer that holds the id is reset below while the id is still needed
      // to show the transaction. When the wallet does not have it yet, nothing is touched, and the
      // next change of the wallet brings the check back here.
      const std::string txid = page_.accept->success().txid();
      if (deps_.wallet_state.txs().allTxs->find(txid)) {
        accept_request_.arrived(txid);
        page_.accept.reset();
        quotes_.forget();
        deps_.dialogs.close_top_routes(Layer::own, preview_route());
        if (phone()) {
          // The swap's details replace the order page.
          if (wallet_) wallet_->showTxDetails(*deps_.wallet_state.txs().allTxs->find(txid));
        } else {
          deps_.wallet_state.showTx(q(txid));
          deps_.wallet_state.openDialog(QStringLiteral("DTxPopup"));
        }
        touch();
      }
    } else if (page_.accept && page_.accept->has_error()) {
      // Moved out of page_.accept, which is reset in the next line while the dialog still needs
      // the text. An empty error gets a general sentence, so the dialog is not left blank.
      accept_error_ = page_.accept->error().empty() ? tr("The swap failed.").toStdString() : page_.accept->error();
      page_.accept.reset();
      // The swap tab's quote-error dialog shows the text.
      const QVariantMap args{{"dismissible", true}, {"text", QString::fromStdString(accept_error_)}};
      deps_.dialogs
          .show_route(phone() ? QStringLiteral("MobileAcceptQuoteErrorDialog") : QStringLiteral("DAcceptQuoteErrorDialog"),
                      args, "/desktopQuoteError", Layer::own)
          .then([this](const QVariant&) { closeAcceptError(); });
      touch();
    }
  });
}

void MarketState::check_submit_reply() {
  // One result at a time: while its dialog is open the flag holds back another. The close handler
  // clears the reply and the flag together.
  if (!page_.submit || page_.submit_dialog_open) return;
  const auto& r = *page_.submit;
  if (r.has_submit_succeed()) {
    // The reply carries the order as the server stored it: it is shown at
    // once, also when it was filled before it could join the own orders.
    if (page_.submit_success && page_.submit_success->order_id().id() == r.submit_succeed().order_id().id()) return;
    page_.submit_success = r.submit_succeed();
    clear_texts();
  } else if (r.has_error()) {
    page_.submit_error = r.error().empty() ? tr("The server refused the order.").toStdString() : r.error();
  } else if (r.has_unregistered_gaid()) {
    page_.submit_gaid = r.unregistered_gaid().domain_agent();
  } else {
    return;
  }
  // Raised already here and not when the dialog opens, so a second call before the deferred step
  // runs does not queue a second dialog.
  page_.submit_dialog_open = true;
  deps_.after_event.defer([this] {
    if (!page_live()) return;
    const QString kind = phone() ? QStringLiteral("MobileOrderSubmitDialog") : QStringLiteral("OrderSubmitDialog");
    deps_.dialogs.show_route(kind, {{"dismissible", false}}, "/orderSubmitDialog", Layer::own)
        .then([this](const QVariant&) {
          // A placed order leads the phone-style user to the own orders.
          if (phone() && page_.submit_success) {
            orders_view_ = true;
            set_status(Status::registered);
          }
          // The result is cleared one step after the dialog's closing, so submitResult() does not
          // turn to "none" while that event is still being handled. Until then limitButtonEnabled
          // stays false, because page_.submit is still held.
          deps_.after_event.defer([this] {
            page_.submit.reset();
            if (page_.submit_success) clear_texts();
            page_.submit_success.reset();
            page_.submit_error.reset();
            page_.submit_gaid.reset();
            page_.submit_dialog_open = false;
            touch();
          });
        });
  });
}

// Keeps the quote apart from the stream, starts the countdown and opens the dialog. Whatever
// closes the dialog, be it the user, a run-out quote or a finished swap, the clean-up is in the
// one handler below.
void MarketState::open_preview(const QuoteSuccess& quote, bool showOrderType) {
  preview_quote_ = quote;
  preview_show_order_type_ = showOrderType;
  page_.preview_open = true;
  page_.accept_pressed = false;
  last_ttl_ = preview_ttl_left();
  tick_.start();
  // Read now, since the handler resets preview_quote_ before it needs the answer. Closing the
  // preview of a taken order also stops the quotes and drops the order; a preview from the market
  // form leaves its quotes running.
  const bool taken = quote.startOrderSuccess.has_value();
  const QString kind = phone() ? QStringLiteral("MobileOrderPreviewDialog") : QStringLiteral("DPreviewOrderDialog");
  deps_.dialogs.show_route(kind, {{"dismissible", true}}, preview_route(), Layer::own)
      .then([this, taken](const QVariant&) {
        page_.preview_open = false;
        tick_.stop();
        preview_quote_.reset();
        if (taken) {
          quotes_.stop();
          ++quote_generation_;
          start_order_.reset();
        }
        touch();
      });
  touch();
}

void MarketState::open_start_order_failure(const QString& kind) {
  start_order_.reset();
  page_.failure_kind = kind;
  // A copy for the dialog, which reads it through startOrderFailure(). The stream can drop or
  // replace its own quote while the dialog is open.
  if (quotes_.quote()) page_.failure_quote = *quotes_.quote();
  static const std::map<QString, QString> routes{{"lowBalance", "/startOrderLowBalanceErrorDialog"},
                                                 {"quoteError", "/startOrderQuoteErrorDialog"},
                                                 {"unregisteredGaid", "/startOrderUnregisteredGaidDialog"},
                                                 {"startOrderError", "/startOrderErrorDialog"}};
  // `kind` has to be one of the four keys above, as at() throws for any other.
  // closeStartOrderFailure lists the same four routes, so a new kind needs an entry in both
  // places.
  const QString route = routes.at(kind);
  const bool dismissible = kind != "startOrderError";
  const QString failure =
      phone() ? QStringLiteral("MobileStartOrderErrorDialog") : QStringLiteral("DStartOrderFailureDialog");
  deps_.dialogs.show_route(failure, {{"dismissible", dismissible && !phone()}}, route, Layer::own)
      .then([this, kind](const QVariant&) {
        // Closing the dialog of a low balance or an unregistered id also tells the server to stop
        // quoting. After the other two kinds the held quote is only forgotten.
        if (kind == "lowBalance" || kind == "unregisteredGaid") {
          quotes_.stop();
          ++quote_generation_;
        }
        if (kind == "startOrderError") page_.start_error.reset();
        quotes_.forget();
        page_.failure_kind.clear();
        page_.failure_quote.reset();
        touch();
      });
  touch();
}

// Runs `action` when the user passes the check and `refused` when not, or at once when there is no
// wallet. The answer can come long after the call, so both must test again whatever they rely on:
// send_order_submit compares its press number, acceptPreview the quote's id.
void MarketState::authorize_then(std::function<void()> action, std::function<void()> refused) {
  if (!wallet_) {
    if (refused) refused();
    return;
  }
  // The desktop's authorisation holds while the markets page is shown; the
  // phone-style interface asks before every order and every accept. Both
  // raise the Jade's authorisation-in-progress flag while the user is
  // asked. A refusal is asked again next time.
  auto check = phone() ? user_check() : one_time_->authorize();
  check.then([action = std::move(action), refused = std::move(refused)](const bool& ok) {
    if (ok) {
      action();
    } else if (refused) {
      refused();
    }
  });
}

// The hook that was handed in comes first, then the wallet's own check; with neither, the answer
// is an immediate no. The one-time authorisation made in the constructor asks through this
// function as well.
state::Async<bool> MarketState::user_check() {
  if (deps_.authenticate) return deps_.authenticate();
  return wallet_ ? wallet_->isAuthenticated() : state::Async<bool>::ready(false);
}

// --- screen values ---

QVariantList MarketState::productColumns() const {
  QVariantList out;
  // The same types in the same order as in selectMarket, which gets the column number back from
  // the screen. `index` counts within one type: in a list of stablecoin, AMP, stablecoin, the last
  // market has index 1 of column 0.
  for (auto type : {pb::STABLECOIN, pb::AMP, pb::TOKEN}) {
    QVariantList markets;
    int index = 0;
    for (const auto& m : markets_) {
      if (m.type() != type) continue;
      const pb::Asset* b = asset(m.asset_pair().base());
      const pb::Asset* qa = asset(m.asset_pair().quote());
      markets << QVariantMap{{"index", index++},
                             {"baseTicker", b ? q(b->ticker()) : QString()},
                             {"quoteTicker", qa ? q(qa->ticker()) : QString()},
                             {"base", q(m.asset_pair().base())},
                             {"quote", q(m.asset_pair().quote())},
                             {"selected", page_.pair && same_pair(*page_.pair, m.asset_pair())}};
    }
    // QT_TR_NOOP only marks the texts for the translation files, which need to see them as
    // literals. The translation itself happens in tr(title) below, in the language in use at that
    // moment.
    const char* title = type == pb::STABLECOIN ? QT_TR_NOOP("Stablecoins") : type == pb::AMP ? QT_TR_NOOP("AMP Listings") : QT_TR_NOOP("Token Market");
    out << QVariantMap{{"title", tr(title)}, {"type", q(pb::MarketType_Name(type))}, {"markets", markets}};
  }
  return out;
}

QString MarketState::productName() const {
  const pb::Asset* b = base_asset();
  const pb::Asset* qa = quote_asset();
  return b && qa ? q(b->ticker() + " / " + qa->ticker()) : QString();
}

QString MarketState::baseTicker() const {
  const pb::Asset* b = base_asset();
  return b ? q(b->ticker()) : QString();
}

QString MarketState::quoteTicker() const {
  const pb::Asset* a = quote_asset();
  return a ? q(a->ticker()) : QString();
}

QString MarketState::buttonText() const { return tr("Continue").toUpper(); }

QString MarketState::baseAssetId() const {
  const auto m = selected_market();
  return m ? q(m->asset_pair().base()) : QString();
}

QString MarketState::quoteAssetId() const {
  const auto m = selected_market();
  return m ? q(m->asset_pair().quote()) : QString();
}

bool MarketState::baseAmpMarket() const {
  const pb::Asset* a = base_asset();
  return a && a->amp_market();
}

bool MarketState::quoteAmpMarket() const {
  const pb::Asset* a = quote_asset();
  return a && a->amp_market();
}

QString MarketState::marketAmountTicker() const { return page_.quote_side ? quoteTicker() : baseTicker(); }

QString MarketState::marketAmountBalance() const {
  const pb::Asset* a = page_.quote_side ? quote_asset() : base_asset();
  return a ? q(balance_of(a->asset_id())) : QString();
}

QString MarketState::marketAmountFiat() const {
  const pb::Asset* a = page_.quote_side ? quote_asset() : base_asset();
  return a ? conversion_of(a->asset_id(), page_.market_amount) : QString();
}

int MarketState::marketAmountPrecision() const { return page_.quote_side ? quotePrecision() : basePrecision(); }

// Eight decimals are assumed while the asset is not known. The value also limits what can be
// typed, as setLimitAmount passes it to sanitize_amount.
int MarketState::basePrecision() const {
  const pb::Asset* a = base_asset();
  return a ? static_cast<int>(a->precision()) : 8;
}

int MarketState::quotePrecision() const {
  const pb::Asset* a = quote_asset();
  return a ? static_cast<int>(a->precision()) : 8;
}

// Names the kind of quote whose fields quoteView fills. The two test the kinds in the same order
// and have to be changed together, or a screen would look for fields that are not there.
QString MarketState::quoteKind() const {
  const pb::From_Quote* m = market_quote();
  if (!m) return QStringLiteral("none");
  if (m->has_success()) return QStringLiteral("success");
  if (m->has_low_balance()) return QStringLiteral("lowBalance");
  if (m->has_error()) return QStringLiteral("error");
  if (m->has_unregistered_gaid()) return QStringLiteral("unregisteredGaid");
  return QStringLiteral("none");
}

QVariantMap MarketState::quoteView() const {
  const pb::From_Quote* m = market_quote();
  if (!m) return {};
  const auto& assets = deps_.wallet_state.assets();
  if (m->has_success()) {
    const auto market = selected_market();
    // market_quote() lets a success through only while its market is listed, so the fee asset is
    // that market's; QUOTE covers the empty case for the type's sake.
    const auto v = quote_success_view(*m, market ? market->fee_asset() : pb::QUOTE, assets);
    return {{"deliverAmount", q(v.deliverAmount)}, {"deliverTicker", q(v.deliverTicker)},
            {"receiveAmount", q(v.receiveAmount)}, {"receiveTicker", q(v.receiveTicker)},
            {"price", q(v.priceString)},           {"priceTicker", q(v.quoteTicker)},
            {"deliverAssetId", q(v.deliverAssetId)}, {"receiveAssetId", q(v.receiveAssetId)},
            {"priceAssetId", q(v.quoteAssetId)}};
  }
  if (m->has_low_balance()) {
    const auto v = quote_low_balance_view(*m, assets);
    return {{"deliverAmount", q(v.deliverAmount)}, {"deliverTicker", q(v.deliverTicker)},
            {"receiveAmount", q(v.receiveAmount)}, {"receiveTicker", q(v.receiveTicker)},
            {"availableAmount", q(v.availableAmount)},
            {"deliverAssetId", q(v.deliverAssetId)}, {"receiveAssetId", q(v.receiveAssetId)}};
  }
  if (m->has_error()) return {{"error", q(m->error())}};
  if (m->has_unregistered_gaid()) {
    // The address comes with the quote, so it is put through the link check before a screen gets
    // it. openUrl accepts a link only if the same check gives it back unchanged.
    return {{"link", safe_https_link(q(m->unregistered_gaid().domain_agent()))}};
  }
  return {};
}

bool MarketState::marketButtonEnabled() const {
  const pb::From_Quote* m = market_quote();
  return m && m->has_success() && !market_order_amount().amount.is_zero();
}

QString MarketState::limitAmountError() const {
  return insufficient_amount() ? tr("The amount is below the minimum of %1.", "MINIMUM_FEE").arg(q(limit_minimum_text(limit_inputs(false))))
                               : QString();
}

QString MarketState::limitPriceError() const {
  return insufficient_price(false)
             ? tr("The amount times the price is below the minimum of %1.", "MINIMUM_MUL_FEE").arg(q(limit_minimum_text(limit_inputs(false))))
             : QString();
}

QString MarketState::priceLabel() const { return sell() ? tr("Offer price per unit") : tr("Bid price per unit"); }

QString MarketState::aggregateLabel() const { return sell() ? tr("Aggregate offer value:") : tr("Aggregate bid amount:"); }

QString MarketState::aggregateText() const { return q(aggregate_volume(false).asString()); }

// Only a buyer pays in the quote asset, so only a buy is compared with the quote balance. An asset
// that is not known gives an empty balance text.
bool MarketState::aggregateTooHigh() const {
  const pb::Asset* quote = quote_asset();
  return !sell() && volume_too_high(aggregate_volume(false), quote ? balance_of(quote->asset_id()) : "", quote);
}

QString MarketState::balanceLabel() const { return sell() ? tr("Balance") : tr("Buying power"); }

// The asset the user would hand over: the base asset in a sale, the quote asset in a purchase.
// balanceTicker makes the same choice.
QString MarketState::balanceText() const {
  const pb::Asset* a = sell() ? base_asset() : quote_asset();
  return a ? q(balance_of(a->asset_id())) : QString();
}

QString MarketState::balanceTicker() const { return sell() ? baseTicker() : quoteTicker(); }

// Also off while a reply is held, that is until its dialog has closed, and while an order is being
// checked or waits for its reply. limitContinue and limitSubmit ask here again, so a press that
// slips through sends nothing.
bool MarketState::limitButtonEnabled() const {
  return !insufficient_amount() && !insufficient_price(false) && !page_.submit && !submitPending() &&
         !limit_order_amount().amount.is_zero() && !limit_order_price().amount.is_zero();
}

QVariantMap MarketState::review() const {
  const OrderAmount price = limit_review_price();
  const pb::Asset* price_asset = asset(price.assetId);
  const pb::Asset* quote = quote_asset();
  const AggregateVolume volume = aggregate_volume(true);
  // The same rule as the form's button, except that the minimum is tested against the tracked
  // price. The typed price must be non-zero here too, because limit_review_price applies tracking
  // only to such a price.
  const bool submit_enabled = !insufficient_amount() && !insufficient_price(true) && !page_.submit && !submitPending() &&
                              !limit_order_amount().amount.is_zero() && !limit_order_price().amount.is_zero();
  const bool jade = deps_.is_jade_wallet && deps_.is_jade_wallet();
  return {{"product", productName()},
          {"amount", q(limit_order_amount().amount.to_string())},
          {"amountTicker", baseTicker()},
          {"priceLabel", priceLabel()},
          {"price", q(price.amount.to_string())},
          {"priceTicker", price_asset ? q(price_asset->ticker()) : QString()},
          {"amountAssetId", page_.pair ? q(page_.pair->base()) : QString()},
          {"priceAssetId", price_asset ? q(price.assetId) : QString()},
          {"quoteAssetId", quote ? q(quote->asset_id()) : QString()},
          {"aggregateLabel", aggregateLabel()},
          {"aggregate", q(volume.asString())},
          {"aggregateTooHigh", !sell() && volume_too_high(volume, quote ? balance_of(quote->asset_id()) : "", quote)},
          {"sideText", sell() ? tr("Sell") : tr("Buy")},
          {"sell", sell()},
          {"ttlIndex", static_cast<int>(page_.ttl)},
          {"ttlLabel", q(ttl_label(page_.ttl))},
          {"online", !two_step()},
          {"onlineEnabled", !jade},
          {"publicOrder", !page_.is_private},
          {"tracking", page_.tracking},
          {"trackingEnabled", !two_step()},
          {"trackingValue", page_.tracking_value},
          {"trackingText", q(tracking_percent_text(page_.tracking_value))},
          {"submitEnabled", submit_enabled}};
}

// The position in the list is the number setTtl takes and the review returns as ttlIndex, so the
// labels have to stay in the order of the flag's values.
QStringList MarketState::ttlLabels() const {
  QStringList out;
  for (int i = 0; i < kLimitTtlFlagCount; ++i) out << q(ttl_label(static_cast<LimitTtlFlag>(i)));
  return out;
}

QString MarketState::indexPriceLabel() const {
  if (!page_.pair) return {};
  const auto it = page_.prices.find(key(*page_.pair));
  if (it == page_.prices.end() || !quote_asset()) return {};
  // The label must name the price that indexPriceText shows. So the tests of index_or_last_price
  // are repeated for the index price: if that comes to 0 units, the text shows the last price and
  // the label has to say so.
  if (it->second.first != 0 && !indexPriceText().isEmpty()) {
    const auto d = Decimal::from_double(it->second.first);
    if (d && units_of(*d, page_.pair->quote(), deps_.wallet_state.assets()) != 0) return tr("Index price:");
  }
  return index_or_last_price() ? tr("Last price:") : QString();
}

QString MarketState::indexPriceText() const {
  const auto p = index_or_last_price();
  return p ? q(p->to_string()) : QString();
}

bool MarketState::historyHasMore() const {
  return static_cast<std::int64_t>(panel_.history.size()) < panel_.history_total;
}

QVariantMap MarketState::preview() const {
  if (!preview_quote_) return {{"present", false}};
  const auto v = quote_success_view(*preview_quote_, deps_.wallet_state.assets());
  // "empty" until an accept has succeeded, "accepting" while the wallet does not have the swap's
  // transaction, "accepted" once it does. acceptPreview reads this value too and goes on only with
  // "empty".
  QString accept_state = QStringLiteral("empty");
  if (page_.accept && page_.accept->has_success()) {
    accept_state = deps_.wallet_state.txs().allTxs->find(page_.accept->success().txid()) ? QStringLiteral("accepted")
                                                                                        : QStringLiteral("accepting");
  }
  const bool offline = preview_quote_->startOrderSuccess && preview_quote_->startOrderSuccess->two_step();
  return {{"present", true},
          {"deliverAmount", q(v.deliverAmount)},
          {"deliverTicker", q(v.deliverTicker)},
          {"receiveAmount", q(v.receiveAmount)},
          {"receiveTicker", q(v.receiveTicker)},
          {"price", q(v.priceString)},
          {"priceTicker", q(v.quoteTicker)},
          {"deliverAssetId", q(v.deliverAssetId)},
          {"receiveAssetId", q(v.receiveAssetId)},
          {"priceAssetId", q(v.quoteAssetId)},
          // The three figures' values in the default currency, under each.
          {"deliverFiat", conversion_of(v.deliverAssetId, v.deliverAmount)},
          {"receiveFiat", conversion_of(v.receiveAssetId, v.receiveAmount)},
          {"priceFiat", conversion_of(v.quoteAssetId, v.priceString)},
          {"feeAssetId", q(v.feeAssetId)},
          {"sell", preview_quote_->tradeDir == pb::SELL},
          {"sideText", preview_quote_->tradeDir == pb::SELL ? tr("Sell") : tr("Buy")},
          {"showOrderType", preview_show_order_type_},
          {"orderType", offline ? tr("Offline") : tr("Online")},
          {"fixedFee", q(v.fixedFee)},
          {"serverFee", q(v.serverFee)},
          {"feeTicker", q(v.feeTicker)},
          {"ttl", static_cast<qlonglong>(preview_ttl_left().value_or(0))},
          {"acceptState", accept_state},
          {"acceptEnabled", !page_.accept_pressed && accept_state == "empty"}};
}

QVariantMap MarketState::submitResult() const {
  if (page_.submit_success) {
    const auto v = own_order_view(*page_.submit_success, deps_.wallet_state.assets());
    QVariantMap m{{"kind", "success"},
                  {"product", q(v.productName)},
                  {"amount", q(v.amountString)},
                  {"amountTicker", q(v.amountTicker)},
                  {"price", q(v.priceFullString)},
                  {"priceTicker", q(v.priceTicker)},
                  {"total", q(v.total)},
                  {"amountAssetId", q(v.amountAssetId)},
                  {"priceAssetId", q(v.priceAssetId)},
                  {"sell", page_.submit_success->trade_dir() == pb::SELL},
                  {"sideText", page_.submit_success->trade_dir() == pb::SELL ? tr("Sell") : tr("Buy")},
                  {"orderType", v.isPrivate ? tr("Private") : tr("Public")},
                  {"twoStep", v.twoStep ? tr("Offline") : tr("Online")},
                  {"tracking", v.tracking}};
    if (v.tracking) m["trackingText"] = q(v.priceTrackingPercent.stripped().to_string() + "%");
    return m;
  }
  if (page_.submit_error) return {{"kind", "error"}, {"error", q(*page_.submit_error)}};
  if (page_.submit_gaid) {
    return {{"kind", "unregisteredGaid"}, {"link", safe_https_link(q(*page_.submit_gaid))}};
  }
  return {{"kind", "none"}};
}

// A copy of the order with the typed amount and price put in, so own_order_view works out the
// total as it would be after the edit. edit_order_ keeps the order as it was when the dialog
// opened.
std::optional<pb::OwnOrder> MarketState::edited_order_now() const {
  if (!edit_order_) return std::nullopt;
  pb::OwnOrder o = *edit_order_;
  const auto& assets = deps_.wallet_state.assets();
  const auto amount = parse_order_amount(panel_.edit_amount, o.asset_pair(), o.asset_pair().base(), assets);
  // Negative units are raised to 0 before the cast, since an unsigned field would turn -1 into
  // 18446744073709551615.
  o.set_orig_amount(static_cast<std::uint64_t>(std::max<std::int64_t>(0, amount.satoshi)));
  if (!o.has_price_tracking()) {
    o.set_price(parse_order_amount(panel_.edit_price, o.asset_pair(), o.asset_pair().quote(), assets).asDouble());
  } else {
    const Decimal tracked = index_or_last_price().value_or(Decimal{}) * tracking_multiplier(panel_.edit_tracking);
    o.set_price(tracked.to_double());
  }
  return o;
}

QVariantMap MarketState::edit() const {
  const auto o = edited_order_now();
  if (!o) return {{"present", false}};
  const auto& assets = deps_.wallet_state.assets();
  const auto v = own_order_view(*o, assets);
  // Decides what the user hands over: in a sale the amount is delivered and the total received, in
  // a purchase the reverse.
  const bool sell_order = o->trade_dir() == pb::SELL;
  const bool tracking = o->has_price_tracking();
  const auto amount = parse_order_amount(panel_.edit_amount, o->asset_pair(), o->asset_pair().base(), assets);
  // For a tracked order the price is worked out from the index price and the slider, and the typed
  // price is not read. The same text also feeds the test for acceptEnabled, so without a known
  // price a tracked edit cannot be accepted.
  const std::string price_text =
      tracking ? (index_or_last_price().value_or(Decimal{}) * tracking_multiplier(panel_.edit_tracking)).to_string()
               : panel_.edit_price;
  const auto price = parse_order_amount(price_text, o->asset_pair(), o->asset_pair().quote(), assets);
  return {{"present", true},
          {"amount", q(panel_.edit_amount)},
          {"price", q(price_text)},
          {"amountTicker", q(v.amountTicker)},
          {"priceTicker", q(v.priceTicker)},
          {"amountAssetId", q(o->asset_pair().base())},
          {"priceAssetId", q(o->asset_pair().quote())},
          {"amountAmp", assets.find(o->asset_pair().base()) && assets.find(o->asset_pair().base())->amp_market()},
          {"priceAmp", assets.find(o->asset_pair().quote()) && assets.find(o->asset_pair().quote())->amp_market()},
          {"amountPrecision", AssetUtils(assets).getPrecisionForAssetId(o->asset_pair().base())},
          {"pricePrecision", AssetUtils(assets).getPrecisionForAssetId(o->asset_pair().quote())},
          {"amountFiat", conversion_of(o->asset_pair().base(), panel_.edit_amount)},
          {"priceFiat", conversion_of(o->asset_pair().quote(), price_text)},
          {"amountBalance", q(balance_of(o->asset_pair().base()))},
          {"priceBalance", q(balance_of(o->asset_pair().quote()))},
          {"priceLabel", sell_order ? tr("Offer price per unit") : tr("Bid price per unit")},
          {"deliverAmount", q(sell_order ? v.amountString : v.total)},
          {"deliverTicker", q(sell_order ? v.amountTicker : v.priceTicker)},
          {"receiveAmount", q(sell_order ? v.total : v.amountString)},
          {"receiveTicker", q(sell_order ? v.priceTicker : v.amountTicker)},
          {"deliverAssetId", q(sell_order ? v.amountAssetId : v.priceAssetId)},
          {"receiveAssetId", q(sell_order ? v.priceAssetId : v.amountAssetId)},
          {"orderType", v.isPrivate ? tr("Private") : tr("Public")},
          {"sell", sell_order},
          {"sideText", sell_order ? tr("Sell") : tr("Buy")},
          {"tracking", tracking},
          {"trackingValue", panel_.edit_tracking},
          {"trackingText", q(tracking_percent_text(panel_.edit_tracking))},
          {"acceptEnabled", amount.satoshi != 0 && price.satoshi != 0}};
}

// Describes the failure from the copies that open_start_order_failure made, not from the stream.
// For "startOrderError" there is no quote to show, only the text of the reply.
QVariantMap MarketState::startOrderFailure() const {
  QVariantMap m{{"kind", page_.failure_kind}};
  if (page_.failure_kind == "startOrderError") {
    m["error"] = page_.start_error ? q(page_.start_error->error) : QString();
    m["title"] = tr("Order error");
  } else if (page_.failure_quote) {
    const auto& fq = *page_.failure_quote;
    if (fq.has_error()) {
      m["error"] = q(fq.error());
      m["title"] = tr("Order quote error");
    } else if (fq.has_low_balance()) {
      const auto v = quote_low_balance_view(fq, deps_.wallet_state.assets());
      m["title"] = tr("Insufficient balance");
      m["deliverAmount"] = q(v.deliverAmount);
      m["deliverTicker"] = q(v.deliverTicker);
      m["receiveAmount"] = q(v.receiveAmount);
      m["receiveTicker"] = q(v.receiveTicker);
      m["availableAmount"] = q(v.availableAmount);
      m["deliverAssetId"] = q(v.deliverAssetId);
      m["receiveAssetId"] = q(v.receiveAssetId);
    } else if (fq.has_unregistered_gaid()) {
      m["title"] = tr("Unregistered AMP ID");
      m["link"] = safe_https_link(q(fq.unregistered_gaid().domain_agent()));
    }
  }
  return m;
}

QString MarketState::acceptError() const { return q(accept_error_); }

Stats MarketState::chart_stats_now() const {
  if (!page_.pair) return {};
  const auto it = page_.candles.find(key(*page_.pair));
  if (it == page_.candles.end()) return {};
  return chart_stats(it->second, AssetUtils(deps_.wallet_state.assets()).getPrecisionForAssetId(page_.pair->quote()));
}

Stats MarketState::asset_stats(const std::string& assetId) const {
  // Statistics come from the shown market's candles: they describe an asset
  // only when that market trades it.
  if (!page_.pair || (page_.pair->base() != assetId && page_.pair->quote() != assetId)) return {};
  return chart_stats_now();
}

QVariantList MarketState::stats() const {
  const pb::Asset* a = quote_asset();
  if (!a) return {};
  const auto& assets = deps_.wallet_state.assets();
  const Stats s = asset_stats(a->asset_id());
  // Prices are written with the precision of the quote asset when it is a swap_market asset, and
  // with that of the wallet's policy asset otherwise. The same asset is used to value them in the
  // default currency.
  const pb::Asset* price_asset = a->swap_market() ? a : assets.find(deps_.wallet_state.policyAssetId().toStdString());
  const int pp = price_asset ? static_cast<int>(price_asset->precision()) : 8;
  const int ap = static_cast<int>(a->precision());
  // A value that minimal units cannot hold (not a number, or past 64 bits)
  // is refused: its statistic stays empty rather than showing a wrapped number.
  auto fmt = [](double v, int p) {
    const auto units = components::helpers::to_int_amount(v, p);
    return units ? q(AmountToString::amountToString({*units, false, p, false, true})) : QString();
  };
  std::int64_t issued = 0, burned = 0, offline = 0;
  // These counts arrive in answer to the details request that subscribe_charts sends. Until then
  // all three are 0, and so are the floats worked out from them.
  if (const auto it = details_.find(a->asset_id()); it != details_.end() && it->second.stats) {
    issued = it->second.stats->issuedAmount;
    burned = it->second.stats->burnedAmount;
    offline = it->second.stats->offlineAmount;
  }
  // With 1000 issued, 200 burned and 50 offline, the total float is 850 and the free float, which
  // leaves out the offline part, is 800.
  const std::int64_t total = issued + offline - burned;
  auto units = [&](std::int64_t v) { return q(AmountToString::amountToString({v, false, ap, false, true})); };
  // A change that is not a finite number, such as one from a division by zero, is shown as 0 and
  // gets no tone.
  const double change = std::isfinite(s.changePercent) ? s.changePercent : 0;
  const QString change_tone = change > 0 ? "up" : change < 0 ? "down" : "";
  // "≈ " and the value of `v` of the price asset in the default currency.
  const std::string price_id = price_asset ? price_asset->asset_id() : std::string();
  auto value_line = [&](double v) -> QString {
    if (price_id.empty() || !std::isfinite(v)) return {};
    const auto units_of_v = components::helpers::to_int_amount(v, pp);
    if (!units_of_v) return {};
    const Decimal value = deps_.wallet_state.default_value(price_id, *units_of_v);
    const QString ticker = deps_.wallet_state.currencyTicker();
    // The value is cut to two decimals as text and read back, because the formatter takes a
    // number. A text that cannot be read counts as 0.
    const QString amount = components::helpers::format_thousands_sep(base::parse_double(value.to_fixed(2)).value_or(0));
    return QStringLiteral("\u2248 ") + amount + (ticker.isEmpty() ? QString() : QStringLiteral(" ") + ticker);
  };
  // `key` names the figure whatever the language of its label.
  auto field = [](const char* key, const QString& label, const QString& value, const QString& tone,
                  const QString& line) {
    return QVariantMap{
        {"key", QString::fromLatin1(key)}, {"label", label}, {"value", value}, {"tone", tone}, {"valueLine", line}};
  };
  QVariantList out{field("low", tr("30d Low"), fmt(s.low, pp), "", value_line(s.low)),
                   field("high", tr("30d High"), fmt(s.high, pp), "", value_line(s.high)),
                   field("last", tr("Last"), fmt(s.last, pp), "", value_line(s.last)),
                   field("change", tr("30d Change"), q(change_percent_text(change)), change_tone, ""),
                   field("volume", tr("30d Vol"), fmt(s.volume, ap), "", ""),
                   field("freeFloat", tr("Free float"), units(issued - burned), "", ""),
                   field("totalFloat", tr("Total float"), units(total), "", "")};
  if (!a->swap_market()) {
    // The total is in minimal units, so it is brought to whole units first: 500000000 units at
    // precision 8 are 5, and at a last price of 0.02 the cap is 0.1. The next line uses
    // to_int_amount only to find out whether the figure can be held; if not, the cap stays empty.
    const double cap_value = static_cast<double>(total) / std::pow(10.0, ap) * s.last;
    const bool cap_ok = components::helpers::to_int_amount(cap_value, 2).has_value();
    const QString cap = cap_ok ? QString::fromStdString(base::fixed_text(cap_value, 2)) : QString();
    out << field("marketCap", tr("Market cap (L-BTC)"), cap, "", cap_ok ? value_line(cap_value) : QString());
  }
  return out;
}

// Speaks up only when the market's assets are not known and the server is away. While connected
// the text is empty even if the assets are still to come.
QString MarketState::chartNotice() const {
  if (base_asset() && quote_asset()) return {};
  return connected_ ? QString() : tr("Connecting ...");
}

QVariantList MarketState::chartPair() const {
  const pb::Asset* base_a = base_asset();
  const pb::Asset* quote_a = quote_asset();
  // Two rows or none, so whoever reads the list can take the first as the base asset and the
  // second as the quote asset.
  if (!base_a || !quote_a) return {};
  const bool testnet = deps_.is_testnet && deps_.is_testnet();
  auto row = [testnet](const pb::Asset& a) {
    return QVariantMap{{"assetId", q(a.asset_id())},
                       {"name", q(a.name())},
                       {"ticker", q(a.ticker())},
                       {"domain", q(a.domain())},
                       {"issuerUrl", a.domain().empty() ? QString() : safe_https_link(q(a.domain()))},
                       {"assetUrl", q(components::helpers::generate_asset_url(a.asset_id(), testnet))},
                       {"agentLink", q(a.domain_agent_link())},
                       {"agentUrl", registry_agent_url(q(a.domain_agent_link()))}};
  };
  return {row(*base_a), row(*quote_a)};
}

// --- screen actions ---

void MarketState::selectMarket(int column, int index) {
  // The column order of productColumns. The index counts the markets of that type only, and an
  // index past the last one selects nothing.
  const pb::MarketType types[] = {pb::STABLECOIN, pb::AMP, pb::TOKEN};
  if (column < 0 || column > 2) return;
  int i = 0;
  for (const auto& m : markets_) {
    if (m.type() != types[column]) continue;
    if (i++ == index) {
      selectPair(q(m.asset_pair().base()), q(m.asset_pair().quote()));
      return;
    }
  }
}

void MarketState::selectPair(const QString& base, const QString& quote) {
  if (!market_live()) return;
  pb::AssetPair p;
  p.set_base(base.toStdString());
  p.set_quote(quote.toStdString());
  // Choosing the shown pair again changes nothing: the typed texts stay, and no second
  // subscription is sent.
  if (page_.pair && same_pair(*page_.pair, p)) return;
  page_.pair = p;
  // Cleared before the quotes are started below, so no quote is asked for a number typed for the
  // former pair. With the amount empty, start_market_quotes only stops the quote still held. The
  // signal tells the entry field that its text has gone without the user typing.
  clear_texts();
  emit marketAmountReset();
  pb::To to;
  *to.mutable_market_subscribe() = p;
  send(to);
  // A chart that is open follows the new pair; a closed one sends its subscription when showChart
  // is called.
  if (page_.chart_shown) subscribe_charts();
  start_market_quotes();
  refresh_book();
  refresh_candles();
  deps_.after_event.defer([this] { check_stokr(); });
  touch();
}

void MarketState::setSell(bool s) {
  const pb::TradeDir dir = s ? pb::SELL : pb::BUY;
  if (dir == trade_dir_) return;
  trade_dir_ = dir;
  // The quotes stop, and an amount typed for the other direction is never
  // read in this one.
  stop_quotes();
  page_.market_amount.clear();
  emit marketAmountReset();
  touch();
}

void MarketState::setLimitMode(bool limit) {
  if (limit == page_.limit_mode) return;
  page_.limit_mode = limit;
  clear_texts();
  stop_quotes();
  touch();
}

void MarketState::setQuoteSide(bool quote) {
  if (quote == page_.quote_side) return;
  // The amount was typed in the other asset: it goes, with the quotes for
  // it (and a price typed beside a shown quote).
  const bool shown = market_quote() != nullptr;
  // Whether a quote was shown is read before this point, because stop_quotes() drops the quote and
  // the answer would then be no in every case.
  page_.quote_side = quote;
  stop_quotes();
  page_.market_amount.clear();
  if (shown) page_.limit_price.clear();
  emit marketAmountReset();
  touch();
}

void MarketState::setMarketAmount(const QString& text) {
  // A text that sanitize_amount refuses leaves the last accepted one standing, so one wrong key
  // does not empty the field.
  const std::string t = sanitize_amount(text.toStdString(), marketAmountPrecision()).value_or(page_.market_amount);
  if (t == page_.market_amount) return;
  const OrderAmount before = market_order_amount();
  page_.market_amount = t;
  // The parsed amounts are compared, not the texts. A change of the text that still means the same
  // amount keeps the quotes running instead of asking for new ones.
  if (!(market_order_amount() == before)) start_market_quotes();
  touch();
}

void MarketState::setLimitAmount(const QString& text) {
  page_.limit_amount = sanitize_amount(text.toStdString(), basePrecision()).value_or(page_.limit_amount);
  touch();
}

void MarketState::setLimitPrice(const QString& text) {
  // The price is typed in the base asset when the quote side is set, so its decimals come from
  // there; limit_order_price reads it by the same rule.
  page_.limit_price =
      sanitize_amount(text.toStdString(), page_.quote_side ? basePrecision() : quotePrecision()).value_or(page_.limit_price);
  touch();
}

void MarketState::marketMax() {
  if (!page_.pair || !sell()) return;
  const std::string id = page_.quote_side ? page_.pair->quote() : page_.pair->base();
  const pb::Asset* a = asset(id);
  if (!a) return;
  // Handed to the setter as if it had been typed, so the quotes for the full balance start as
  // well.
  setMarketAmount(q(AmountToString::amountToString(
      {deps_.wallet_state.balances().total(id), false, static_cast<int>(a->precision()), false, false})));
}

void MarketState::limitMax() {
  const pb::Asset* b = base_asset();
  if (!b || !sell()) return;
  setLimitAmount(q(balance_of(b->asset_id())));
}

void MarketState::marketContinue(bool fromEnter) {
  if (!marketButtonEnabled()) return;
  const auto quote = market_quote_success();
  if (!quote) return;
  // The quote is passed on as a copy, with `fromEnter` deciding whether the preview shows the
  // order type.
  open_preview(*quote, fromEnter);
}

void MarketState::limitContinue() {
  if (!limitButtonEnabled() || page_.review_open) return;
  // Holds off a second review while one is open; the close handler below clears it however the
  // dialog ends.
  page_.review_open = true;
  deps_.dialogs
      .show_route("DLimitPanelReviewOrderDialog", {{"dismissible", true}}, "/desktopLimitPanelReviewOrder", Layer::own)
      .then([this](const QVariant&) {
        page_.review_open = false;
        touch();
      });
}

void MarketState::setTtl(int index) {
  // A number outside the list falls back to the first choice, since the cast below would otherwise
  // make a flag value that does not exist.
  if (index < 0 || index >= kLimitTtlFlagCount) index = 0;
  page_.ttl = static_cast<LimitTtlFlag>(index);
  touch();
}

void MarketState::setOnline(bool online) {
  if (deps_.is_jade_wallet && deps_.is_jade_wallet()) return;  // Jade orders are always two-step
  page_.two_step = !online;
  // A Jade wallet has returned above, so the choice was made under a false flag. If the wallet
  // becomes a Jade wallet later, two_step() sees the difference and drops the choice.
  page_.two_step_jade = false;
  // Tracking is offered for online orders only, and setTracking refuses it for the others. It has
  // to be switched off here, or an order turned offline would still be sent with its multiplier.
  if (!online) {
    page_.tracking = false;
    page_.tracking_value = 0;
  }
  touch();
}

void MarketState::setPrivate(bool isPrivate) {
  page_.is_private = isPrivate;
  touch();
}

void MarketState::setTracking(bool on) {
  if (two_step()) return;
  page_.tracking = on;
  touch();
}

void MarketState::setTrackingPosition(double position) {
  // The slider's range is 0 to 1, and a position outside it is moved to the nearer end: 1.7 counts
  // as 1.0.
  page_.tracking_value = to_range_with_precision(std::clamp(position, 0.0, 1.0));
  touch();
}

void MarketState::submitReview() {
  // Asks the value the dialog's button is bound to, so the button and the action follow one rule.
  const bool enabled = review()["submitEnabled"].toBool();
  if (!enabled) return;
  send_order_submit(true);
}

void MarketState::send_order_submit(bool review) {
  // One press, one order: a second press while the signing check runs or
  // the order waits for its reply sends nothing.
  if (submitPending()) return;
  submit_checking_ = true;
  // Tells this press from later ones. If the page is left while the check runs and a new order is
  // pressed, an answer to press 1 finds submit_press_ at 2 and does nothing, even though
  // submit_checking_ is true again for the second press.
  const std::uint64_t press = ++submit_press_;
  touch();
  authorize_then(
      [this, review, press] {
        // The check outlived its page: nothing goes out.
        if (press != submit_press_ || !submit_checking_) return;
        submit_checking_ = false;
        // The order is put together when the check has ended, so it carries the form as it stands
        // then and not as it stood at the press.
        const auto request = submit_request(review);
        if (!request) {
          touch();
          return;
        }
        pb::To to;
        *to.mutable_order_submit() = *request;
        // The wait begins before the message is sent, so its id can travel with the order.
        // setOrderSubmit drops a reply that carries any other id.
        const state::RequestId id = submit_request_.begin();
        to.mutable_order_submit()->set_request_id(id);
        if (!send(to)) {
          // Not handed over: nothing will answer, and the buttons come back.
          submit_request_.answer(id, state::WaitEnd::error);
          touch();
          return;
        }
        // The review closes only after the order has been handed over. When sending fails it stays
        // open, and the user can press again.
        if (review) deps_.dialogs.close_top_routes(Layer::own, "/desktopLimitPanelReviewOrder");
        touch();
      },
      [this, press] {
        // The flag belongs to the newest press, so the refusal of an older one must not clear it.
        if (press != submit_press_) return;
        submit_checking_ = false;
        touch();
      });
}

void MarketState::closeReview() { deps_.dialogs.close_top_routes(Layer::own, "/desktopLimitPanelReviewOrder"); }

void MarketState::acceptPreview() {
  if (!preview_quote_ || page_.accept_pressed || preview()["acceptState"].toString() != "empty") return;
  page_.accept_pressed = true;  // one press, one accept, also while the signing check runs
  touch();
  // The id is noted before the check, and the answer is compared with it, because another preview
  // may have taken this one's place by then.
  const std::uint64_t id = preview_quote_->success.quote_id();
  authorize_then(
      [this, id] {
        // The check can outlast the quote: only the quote still previewed,
        // with time left, is accepted.
        const auto left = preview_ttl_left();
        if (!preview_quote_ || preview_quote_->success.quote_id() != id || !left || *left == 0) {
          page_.accept_pressed = false;
          if (page_.preview_open && left && *left == 0) deps_.dialogs.close_top_routes(Layer::own, preview_route());
          touch();
          return;
        }
        // The accept carries the terms previewed: the library signs only these.
        accept_quote_id_ = id;
        accept_request_.begin();
        // authorize_then runs this step only when a wallet was attached, so wallet_ is set. The
        // accept request is made from the kept preview, not from the stream.
        if (auto sent = wallet_->sendMsg(preview_quote_->accept_request()); !sent) {
          // Never handed to the library: the wait ends at once with the error.
          base::log::warn(kMarketStateTarget, "request not sent: {}", sent.error());
          // The failure goes through setAcceptQuote like a reply from the server, so the clearing,
          // the closing of the preview and the error dialog follow one path. It has to carry the
          // quote id noted above, since an answer with any other id is ignored.
          pb::From_AcceptQuote failed;
          failed.set_quote_id(id);
          failed.set_error(sent.error());
          setAcceptQuote(failed);
        }
      },
      [this] {
        // A refused check sends nothing and leaves Accept to press again.
        page_.accept_pressed = false;
        touch();
      });
}

void MarketState::closePreview() { deps_.dialogs.close_top_routes(Layer::own, preview_route()); }

void MarketState::clickBookOrder(int row, bool bid) {
  bool ok = false;
  // A row without an order on that side does not give a readable number, and the tap is then
  // ignored.
  const std::uint64_t id = book_.orderIdAt(row, bid).toULongLong(&ok);
  if (!ok) return;
  if (const pb::OwnOrder* own = own_order(id); own && !own->two_step()) {
    // One's own online order is edited; one's own offline order is started
    // like any other (the server answers with its quote or its refusal).
    open_edit(*own);
    return;
  }
  // Taking an order uses the quote stream of the market form, so that form is left and its texts
  // and held quote go before the start is sent. A quote left there could be taken for an answer to
  // this order.
  page_.limit_mode = true;
  clear_texts();
  quotes_.forget();
  startOrder(id);
  touch();
}

void MarketState::useIndexPrice() {
  if (!page_.limit_mode) return;
  const auto p = index_or_last_price();
  if (!p) return;
  page_.limit_price = p->to_string();
  touch();
}

void MarketState::open_edit(const pb::OwnOrder& order) {
  if (order.two_step()) {
    base::log::warn(kMarketStateTarget, "Offline order cant be edited");
    return;
  }
  // One edit at a time: the edit texts in panel_ and edit_order_ describe a single order, and a
  // second dialog would overwrite them under the first.
  if (edit_order_) return;
  edit_order_ = order;
  const auto v = own_order_view(order, deps_.wallet_state.assets());
  panel_.edit_amount = v.amountTextInput;
  panel_.edit_price = v.priceInput;
  // Two levels of "none": no value means that the pair was not changed and nothing is put back,
  // while a value holds the former pair, which may itself be none if no market was chosen before
  // the edit.
  edit_restore_pair_.reset();
  if (order.has_price_tracking()) {
    panel_.edit_tracking = v.priceTrackingPercent.to_double();
    // The tracked price follows the index price of the order's own market.
    if (!page_.pair || !same_pair(*page_.pair, order.asset_pair())) edit_restore_pair_ = page_.pair;
    selectPair(q(order.asset_pair().base()), q(order.asset_pair().quote()));
  }
  deps_.dialogs.show_route("DEditOrderDialog", {{"dismissible", true}}, "/desktopOrderEdit", Layer::own)
      .then([this](const QVariant&) {
        // Ends the edit however the dialog was closed, and lets open_edit take the next order.
        edit_order_.reset();
        if (edit_restore_pair_) {
          const auto p = *edit_restore_pair_;
          edit_restore_pair_.reset();
          // The former market is put back after the closing event. Going through selectPair
          // subscribes to it again and clears the texts typed for the tracked order's market.
          deps_.after_event.defer([this, p] {
            if (p) {
              selectPair(q(p->base()), q(p->quote()));
            } else if (page_.pair && !page_live()) {
              // Opened from outside the markets page: its market is left again.
              page_.pair.reset();
              pb::To to;
              to.mutable_market_unsubscribe();
              send(to);
              refresh_book();
              touch();
            }
          });
        }
        touch();
      });
  touch();
}

void MarketState::editOrder(const QString& orderId) {
  if (const pb::OwnOrder* o = own_order(orderId.toULongLong())) open_edit(*o);
}

void MarketState::deleteOrder(const QString& orderId) {
  const std::uint64_t id = orderId.toULongLong();
  if (!own_order(id)) return;
  const QString kind = phone() ? QStringLiteral("MobileDeleteOrderDialog") : QStringLiteral("DDeleteOrderDialog");
  deps_.dialogs.show_route(kind, {{"dismissible", true}}, "/deleteOrder", Layer::root)
      .then([this, id](const QVariant& answer) {
        // Only a real boolean true cancels the order. The type is tested as well, because toBool()
        // would also read a text such as "yes" as true, and a dialog closed without an answer need
        // not return a boolean.
        if (answer.toBool() != true || answer.typeId() != QMetaType::Bool) return;
        send_order_cancel(id);
      });
}

void MarketState::send_order_cancel(std::uint64_t orderId) {
  pb::To to;
  to.mutable_order_cancel()->mutable_order_id()->set_id(orderId);
  const state::RequestId request = cancel_request_.begin();
  to.mutable_order_cancel()->set_request_id(request);
  // Not handed over: nothing will answer.
  if (!send(to)) cancel_request_.answer(request, state::WaitEnd::error);
}

void MarketState::copyShareLink(const QString& orderId) {
  if (const pb::OwnOrder* o = own_order(orderId.toULongLong())) copy_(q(share_link(deps_.app_link_host, *o)));
}

void MarketState::setEditAmount(const QString& text) {
  const int p = edit_order_ ? AssetUtils(deps_.wallet_state.assets()).getPrecisionForAssetId(edit_order_->asset_pair().base()) : 8;
  panel_.edit_amount = sanitize_amount(text.toStdString(), p).value_or(panel_.edit_amount);
  touch();
}

void MarketState::setEditPrice(const QString& text) {
  // The price of an edited order is typed in the quote asset, whatever side the limit form is set
  // to. Eight decimals apply when no order is being edited.
  const int p = edit_order_ ? AssetUtils(deps_.wallet_state.assets()).getPrecisionForAssetId(edit_order_->asset_pair().quote()) : 8;
  panel_.edit_price = sanitize_amount(text.toStdString(), p).value_or(panel_.edit_price);
  touch();
}

void MarketState::setEditTrackingPosition(double position) {
  panel_.edit_tracking = to_range_with_precision(std::clamp(position, 0.0, 1.0));
  touch();
}

void MarketState::acceptEdit() {
  // Uses the rule behind the dialog's button: amount and price must both come to more than zero
  // units, where a tracked order is judged by the price worked out for it.
  if (!edit_order_ || !edit()["acceptEnabled"].toBool()) return;
  const auto& assets = deps_.wallet_state.assets();
  const auto& o = *edit_order_;
  pb::To to;
  auto* e = to.mutable_order_edit();
  e->mutable_order_id()->set_id(o.order_id().id());
  e->set_base_amount(static_cast<std::uint64_t>(
      parse_order_amount(panel_.edit_amount, o.asset_pair(), o.asset_pair().base(), assets).satoshi));
  // A tracked order gets a new multiplier and no price. The price in the dialog only shows what
  // the multiplier comes to at the moment.
  if (o.has_price_tracking()) {
    e->set_price_tracking(tracking_multiplier(panel_.edit_tracking).to_double());
  } else {
    e->set_price(parse_order_amount(panel_.edit_price, o.asset_pair(), o.asset_pair().quote(), assets).asDouble());
  }
  const state::RequestId request = edit_request_.begin();
  e->set_request_id(request);
  // Not handed over: nothing will answer.
  if (!send(to)) edit_request_.answer(request, state::WaitEnd::error);
  // Has to stay last: `o` refers to the order inside edit_order_, which the close handler of the
  // dialog resets.
  closeEdit();
}

void MarketState::deleteEdited() {
  if (!edit_order_) return;
  // A copy, because the edit dialog can close and take edit_order_ with it before the user answers
  // the question.
  const std::uint64_t id = edit_order_->order_id().id();
  deps_.dialogs.show_route("DDeleteOrderDialog", {{"dismissible", true}}, "/deleteOrder", Layer::root)
      .then([this, id](const QVariant& answer) {
        if (answer.typeId() != QMetaType::Bool || !answer.toBool()) return;
        send_order_cancel(id);
        closeEdit();
      });
}

void MarketState::closeEdit() { deps_.dialogs.close_top_routes(Layer::own, "/desktopOrderEdit"); }

void MarketState::closeSubmitResult() { deps_.dialogs.close_top_routes(Layer::own, "/orderSubmitDialog"); }

void MarketState::closeStartOrderFailure() {
  // All four routes are tried, since the kind of the open dialog is not looked up here. The list
  // has to match the routes in open_start_order_failure.
  for (const char* r : {"/startOrderLowBalanceErrorDialog", "/startOrderQuoteErrorDialog",
                        "/startOrderUnregisteredGaidDialog", "/startOrderErrorDialog"}) {
    deps_.dialogs.close_top_routes(Layer::own, r);
  }
}

void MarketState::reset_quote() {
  quotes_.forget();
  accept_error_.clear();
  // A held accept answer goes too: its transaction arriving later opens nothing.
  accept_request_.end(state::WaitEnd::replaced);
  page_.accept.reset();
  page_.accept_pressed = false;
  touch();
}

// Also serves as the close handler of the error dialog, so closing the route here can bring the
// call round a second time. Each step may be repeated: by then the text is empty and no quote is
// held.
void MarketState::closeAcceptError() {
  deps_.dialogs.close_top_routes(Layer::own, "/desktopQuoteError");
  accept_error_.clear();
  quotes_.forget();
  touch();
}

void MarketState::closeEditError() { deps_.dialogs.close_top_routes(Layer::own, "/desktopEditOrderError"); }

void MarketState::openUrl(const QString& url) {
  // Only the links this state made (checked https links) are opened.
  const QString safe = safe_https_link(url.startsWith("https://") ? url.mid(8) : url);
  if (!safe.isEmpty() && safe == url) components::UrlOpener().open(safe);
}

void MarketState::showChart() {
  if (page_.chart_shown) return;
  page_.chart_shown = true;
  subscribe_charts();
  touch();
}

// The candles of the shown market and its quote asset's statistics; nothing
// before a market is shown (selecting one later subscribes).
void MarketState::subscribe_charts() {
  if (!page_.pair) return;
  pb::To to;
  *to.mutable_charts_subscribe() = *page_.pair;
  send(to);
  // The answer comes back through insertAssetDetails and fills the issued, burned and offline
  // counts in stats().
  if (const pb::Asset* a = quote_asset()) {
    pb::To details;
    details.mutable_asset_details()->set_asset_id(a->asset_id());
    send(details);
  }
}

void MarketState::hideChart() {
  if (!page_.chart_shown) return;
  page_.chart_shown = false;
  pb::To to;
  to.mutable_charts_unsubscribe();
  send(to);
  touch();
}

void MarketState::loadFirstHistory() {
  // Counted before anything is sent, so attach() knows that a view is waiting even when the
  // request fails because the server is away.
  ++panel_.history_views;
  // The first page on its way fills the new view as well.
  if (history_request_.active() && panel_.history_first_pending && panel_.history.empty()) return;
  discard_history();
  request_history(0, kHistoryPage, true);
  // The view says the first page is loading.
  touch();
}

void MarketState::request_history(std::uint32_t skip, std::uint32_t count, bool first) {
  const auto id = history_request_.begin();
  // Belongs to the request just begun. loadHistory takes it with the answer and learns from it
  // that this was a first page; it is set before sending, so it is in place whenever the answer
  // comes.
  panel_.history_first_pending = first;
  pb::To to;
  to.mutable_load_history()->set_skip(skip);
  to.mutable_load_history()->set_count(count);
  to.mutable_load_history()->set_request_id(id);
  if (!send(to)) {
    history_request_.answer(id, state::WaitEnd::error);
    panel_.history_first_pending = false;
  }
}

void MarketState::historyHidden() {
  // A hide without a matching view is ignored, and the history is kept until the last view has
  // gone. The next view then starts again from the first page.
  if (panel_.history_views == 0 || --panel_.history_views > 0) return;
  discard_history();
}

void MarketState::discard_history() {
  // The answer in flight belongs to the history discarded here.
  history_request_.end(state::WaitEnd::view_gone);
  panel_.history_first_pending = false;
  panel_.history_first_loaded = false;
  panel_.history.clear();
  panel_.history_total = 0;
  refresh_history();
  touch();
}

void MarketState::loadMoreHistory(double scrollOffset) {
  // One page at a time: a second end-of-list scroll while a page is on its
  // way asks for nothing.
  const auto loaded = static_cast<std::int64_t>(panel_.history.size());
  if (history_request_.active() || loaded >= panel_.history_total) return;
  // As many entries as rows the list has been scrolled by, never more than
  // are left; at least one, so a short scroll still brings the next entry
  // (a request for none would leave the spinner turning for good).
  const auto rows = scrollOffset > 0 ? static_cast<std::int64_t>(std::floor(scrollOffset / kHistoryRowHeight)) : 0;
  // A scroll of 200 pixels covers 4 whole rows of 43, so 4 entries are asked for; with 20 of 22
  // loaded that is cut to 2, and a scroll of 10 is raised from 0 to 1. The return above guarantees
  // that at least one entry is left, as clamp needs an upper bound not below the lower one.
  const auto count = std::clamp<std::int64_t>(rows, 1, panel_.history_total - loaded);
  request_history(static_cast<std::uint32_t>(loaded), static_cast<std::uint32_t>(count), false);
}

// --- the phone-style pages ---

void MarketState::setOrdersView(bool orders) {
  if (orders == orders_view_) return;
  orders_view_ = orders;
  touch();
}

void MarketState::openMarketOrder() {
  // The mode is set before the page is shown. Coming from the limit form this clears its texts and
  // stops the quotes; in market mode already, it leaves the typed amount alone.
  setLimitMode(false);
  set_status(Status::marketSwap);
}

void MarketState::openLimitOrder() {
  // The phone-style limit page prices the base asset in the quote asset.
  setQuoteSide(false);
  setLimitMode(true);
  set_status(Status::marketLimit);
}

void MarketState::closeOrderPage() { set_status(Status::registered); }

void MarketState::openPairPicker() {
  if (phone_nav_.push) phone_nav_.push(QStringLiteral("MarketSelectPopup"));
}

void MarketState::pickPair(const QString& base, const QString& quote) {
  selectPair(base, quote);
  closePairPicker();
}

void MarketState::closePairPicker() {
  if (phone_nav_.pop) phone_nav_.pop(QStringLiteral("MarketSelectPopup"));
}

void MarketState::openCharts() {
  showChart();
  if (phone_nav_.push) phone_nav_.push(QStringLiteral("MarketChartsPopup"));
}

void MarketState::closeCharts() {
  hideChart();
  if (phone_nav_.pop) phone_nav_.pop(QStringLiteral("MarketChartsPopup"));
}

void MarketState::check_stokr() {
  // Once per change of the shown base asset: a STOKR security with country
  // restrictions brings its notice, until the user turns it off.
  if (!page_live()) return;
  const pb::Asset* base = base_asset();
  if (!base) return;
  const auto& last = stokr_last_->value();
  // The asset seen last is kept outside page_, so coming back to the same market does not bring
  // the notice again.
  if (last && last->asset_id() == base->asset_id()) return;
  // A copy, so the steps below do not depend on a pointer into the wallet's asset list.
  const pb::Asset seen = *base;
  if (seen.has_amp_asset_restrictions() && phone_nav_.stokr_notice && phone_nav_.stokr_notice(seen.asset_id())) {
    set_status(Status::stokrRestrictionsInfo);
  }
  // Recorded whether or not a notice was shown. The asset is looked at again only after another
  // base asset has been selected in between.
  stokr_last_->setLastSelectedAsset(seen);
}

void MarketState::stokrRegister() {
  const pb::Asset* base = base_asset();
  if (!base) return;
  const QString link = safe_registry_link(q(base->domain_agent_link()));
  if (!link.isEmpty()) components::UrlOpener().open(link);
}

void MarketState::stokrDontShowAgain() {
  if (phone_nav_.stokr_notice_off) phone_nav_.stokr_notice_off();
  set_status(Status::registered);
}

void MarketState::stokrClose() { set_status(Status::registered); }

std::optional<std::vector<amp::CountryCode>> MarketState::stokr_blocked_countries() const {
  // No value means that the asset has no country rule at all. That differs from an empty list,
  // where there is a rule but it blocks no country.
  const pb::Asset* base = base_asset();
  if (!base || !base->has_amp_asset_restrictions()) return std::nullopt;
  const auto& allowed = base->amp_asset_restrictions().allowed_countries();
  return amp::blocked_countries({allowed.begin(), allowed.end()});
}

QStringList MarketState::stokrBlockedCountries(const QString& search) const {
  QStringList out;
  // Spaces around the typed text are taken off first, so they do not keep a country from being
  // found.
  const amp::CountryBlacklistSearch found(search.trimmed().toStdString());
  for (const auto& c : found.over(stokr_blocked_countries())) {
    const QString english = QString::fromUtf8(c.english.data(), static_cast<qsizetype>(c.english.size()));
    const QString own = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
    // The English name with the country's own name after it.
    out << english + QStringLiteral(" (") + own + QStringLiteral(")");
  }
  return out;
}

void MarketState::stokrOpenCountries() {
  deps_.dialogs.show_route(QStringLiteral("StokrBlockedCountriesPopup"), {{QStringLiteral("fixed"), true}},
                           QStringLiteral("/stokrBlockedCountries"), Layer::root);
}

// The way without the review dialog. The order is built with review set to false, so it carries
// the typed price and leaves out any tracking.
void MarketState::limitSubmit() {
  if (!limitButtonEnabled()) return;
  send_order_submit(false);
}

}  // namespace app::providers::market

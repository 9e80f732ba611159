/*
 * Holds the state of the instant swap screen: the chosen assets, the two amounts, the quote
 * subscription and the accept. The stablecoin markets and asset records give the two lists, and
 * the chosen assets give the market pair and side. A typed amount becomes a quote request, the
 * answer comes back through setQuote(), and on_quote_changed() derives the quote on screen and the
 * amount not typed. accept() sends that quote, and the swap ends when its transaction reaches the
 * wallet or the wait fails. shown() must come first, since choosing the default assets and taking
 * quotes both depend on it.
 */
#include "app/providers/swap/instant_swap.h"

#include <QDateTime>

#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"

#include "base/log.h"

#include <algorithm>
#include <iterator>

namespace app::providers::swap {

namespace {
constexpr const char* kInstantSwapTarget = "app::providers::swap::instant_swap";

using wallet_state::AmountToString;
using wallet_state::Decimal;

bool same_pair(const pb::AssetPair& a, const pb::AssetPair& b) { return a.base() == b.base() && a.quote() == b.quote(); }
// Compares the whole serialized record, so two records with one asset id but a different ticker or
// precision count as different. same_id() is the test for the asset alone.
bool same_asset(const pb::Asset& a, const pb::Asset& b) { return a.SerializeAsString() == b.SerializeAsString(); }
bool same_list(const std::vector<pb::Asset>& a, const std::vector<pb::Asset>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_asset);
}

void add_once(std::vector<pb::Asset>& out, const pb::Asset& a) {
  for (const auto& o : out) {
    if (same_asset(o, a)) return;
  }
  out.push_back(a);
}

void by_ticker(std::vector<pb::Asset>& v) {
  std::stable_sort(v.begin(), v.end(), [](const pb::Asset& a, const pb::Asset& b) { return a.ticker() < b.ticker(); });
}

QVariantMap asset_map(const std::optional<pb::Asset>& a) {
  if (!a) return {};
  return {{QStringLiteral("assetId"), QString::fromStdString(a->asset_id())},
          {QStringLiteral("ticker"), QString::fromStdString(a->ticker())},
          {QStringLiteral("precision"), static_cast<int>(a->precision())},
          {QStringLiteral("icon"), QString()},
          {QStringLiteral("ampMarket"), a->amp_market()}};
}

std::string amount_text(std::int64_t amount, const std::optional<pb::Asset>& a) {
  if (!a) return {};
  return AmountToString::amountToString({amount, false, static_cast<int>(a->precision()), true, false});
}

}  // namespace

std::string ExchangeSide::text() const {
  return std::string(kind == Kind::buy ? "ExchangeSide.buy(asset: " : "ExchangeSide.sell(asset: ") + assetId + ")";
}

QuoteView quote_view(const AssetMap& assets, const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir,
                     std::int64_t send, std::int64_t recv) {
  QuoteView v;
  std::optional<pb::Asset> base, quote;
  if (const auto* a = assets.find(pair.base())) base = *a;
  if (const auto* a = assets.find(pair.quote())) quote = *a;
  // Selling the base or buying the quote asset means the user receives the quote asset; the other
  // two cases receive the base. Selling BASE of a pair X/Y therefore delivers X and receives Y. An
  // asset missing from the map leaves its side and amount text empty, while the raw amounts are
  // still set.
  const bool receives_quote = (type == pb::BASE && dir == pb::SELL) || (type == pb::QUOTE && dir == pb::BUY);
  v.receiveAsset = receives_quote ? quote : base;
  v.deliverAsset = receives_quote ? base : quote;
  v.sendAmount = send;
  v.recvAmount = recv;
  v.deliverAmount = amount_text(send, v.deliverAsset);
  v.receiveAmount = amount_text(recv, v.receiveAsset);
  v.tradeDir = dir;
  return v;
}

std::vector<pb::Asset> exchange_top_assets(const std::vector<pb::MarketInfo>& stable, const AssetMap& assets) {
  std::vector<pb::Asset> out;
  for (const auto& m : stable) {
    for (const auto& id : {m.asset_pair().base(), m.asset_pair().quote()}) {
      const auto* a = assets.find(id);
      if (a && !a->ticker().empty()) add_once(out, *a);
    }
  }
  by_ticker(out);
  return out;
}

std::vector<pb::Asset> exchange_bottom_assets(const std::vector<pb::MarketInfo>& stable, const AssetMap& assets,
                                              const std::optional<pb::Asset>& top) {
  std::vector<pb::Asset> out;
  if (!top) return out;
  for (const auto& m : stable) {
    const auto* base = assets.find(m.asset_pair().base());
    const auto* quote = assets.find(m.asset_pair().quote());
    if (!base || !quote) continue;
    if (m.asset_pair().base() == top->asset_id()) add_once(out, *quote);
    if (m.asset_pair().quote() == top->asset_id()) add_once(out, *base);
  }
  by_ticker(out);
  return out;
}

// With a market X/Y, top X and bottom Y give a buy of Y, and top Y and bottom X give a sell of Y,
// so the side names the market's quote asset both ways. A pair that no market lists also ends as a
// sell; exchange_market() then finds nothing, which is why callers test the pair as well.
std::optional<ExchangeSide> exchange_side(const std::vector<pb::MarketInfo>& stable,
                                          const std::optional<pb::Asset>& top, const std::optional<pb::Asset>& bottom) {
  if (stable.empty() || !top || !bottom) return std::nullopt;
  for (const auto& m : stable) {
    if (m.asset_pair().base() == top->asset_id() && m.asset_pair().quote() == bottom->asset_id()) {
      return ExchangeSide{ExchangeSide::Kind::buy, bottom->asset_id()};
    }
  }
  return ExchangeSide{ExchangeSide::Kind::sell, top->asset_id()};
}

// Reverses exchange_side(): the top asset is the base on a buy and the quote on a sell. The side
// must therefore come from the same top and bottom. Of several entries for the pair the first is
// returned.
std::optional<pb::MarketInfo> exchange_market(const std::vector<pb::MarketInfo>& stable,
                                              const std::optional<ExchangeSide>& side,
                                              const std::optional<pb::Asset>& top,
                                              const std::optional<pb::Asset>& bottom) {
  if (!side || !top || !bottom) return std::nullopt;
  pb::AssetPair want;
  const bool buy = side->kind == ExchangeSide::Kind::buy;
  want.set_base(buy ? top->asset_id() : bottom->asset_id());
  want.set_quote(buy ? bottom->asset_id() : top->asset_id());
  for (const auto& m : stable) {
    if (same_pair(m.asset_pair(), want)) return m;
  }
  return std::nullopt;
}

std::string index_price_text(const AssetMap& assets, const pb::AssetPair& pair, double price) {
  const auto* base = assets.find(pair.base());
  const auto* quote = assets.find(pair.quote());
  if (!base || !quote) return {};
  const auto d = Decimal::from_double(price);
  if (!d) return {};
  return "1 " + base->ticker() + " = " + AmountToString::indexPriceFormatted(*d, static_cast<int>(quote->precision())) +
         " " + quote->ticker();
}

// --- the state ---

InstantSwap::InstantSwap(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      own_one_time_([this] { return deps_.authorize ? deps_.authorize() : state::Async<bool>::ready(true); }),
      one_time_(deps_.one_time ? deps_.one_time : &own_one_time_) {
  // Shifting the 64-bit value right by one clears the sign bit, so the default id is not negative
  // after the cast.
  if (!deps_.random_id) {
    deps_.random_id = [] {
      std::mt19937_64 gen{std::random_device{}()};
      return static_cast<std::int64_t>(gen() >> 1);
    };
  }
  if (!deps_.now_ms) deps_.now_ms = [] { return QDateTime::currentMSecsSinceEpoch(); };
  sub_id_ = deps_.random_id();
  if (deps_.quotes) {
    // The markets page took the subscription over: the held quote is not ours.
    connect(deps_.quotes, &market::QuoteSubscription::renewed, this, [this] {
      // renew_sub() raises this flag around its own renewal, which would otherwise look like a
      // takeover by another page and replace the id being fetched.
      if (renewing_) return;
      // Late quotes of the swap's own subscription no longer match either.
      sub_id_ = deps_.random_id();
      if (!latest_) return;
      latest_.reset();
      on_quote_changed();
      emit changed();
    });
  }
  connect(&deps_.wallet_state, &wallet_state::WalletState::changed, this, [this] { on_wallet_changed(); });
  connect(&deps_.wallet_state.txs().allTxs, &state::Notifier::changed, this, [this] { check_accept_success(); });
  accept_wait_.set_ended([this](state::RequestId, state::WaitEnd) { accept_ended(); });
  if (deps_.wallet) {
    connect(deps_.wallet, &wallet::BrevistoWallet::clientStarting, this,
            [this] { accept_wait_.end(state::WaitEnd::restart); });
    connect(&deps_.wallet->server_connection(), &state::Notifier::changed, this, [this] {
      if (!deps_.wallet->server_connection().value()) accept_wait_.end(state::WaitEnd::connection_lost);
    });
  }
}

const AssetMap& InstantSwap::assets() const { return deps_.wallet_state.assets(); }

std::vector<pb::MarketInfo> InstantSwap::stable() const {
  // Every stablecoin entry in catalogue order, also one of a pair listed
  // before under another type; the pair and market rules take the first.
  std::vector<pb::MarketInfo> out;
  std::copy_if(markets_.begin(), markets_.end(), std::back_inserter(out),
               [](const pb::MarketInfo& m) { return m.type() == pb::STABLECOIN; });
  return out;
}

std::optional<pb::Asset> InstantSwap::asset(const std::string& id) const {
  if (const auto* a = assets().find(id)) return *a;
  return std::nullopt;
}

std::int64_t InstantSwap::balance(const std::string& id) const { return deps_.wallet_state.balances().total(id); }

// A failure is logged here and returned as well: start_quotes() and stopQuotes() go on regardless,
// while accept() turns it into a failed reply.
std::expected<void, std::string> InstantSwap::send(const pb::To& to) {
  auto sent = wallet::send_through(deps_.wallet, to);
  if (!sent) base::log::warn(kInstantSwapTarget, "request not sent: {}", sent.error());
  return sent;
}

void InstantSwap::setMarkets(const std::vector<pb::MarketInfo>& markets) {
  markets_ = markets;
  reselect();
}

// The markets' own list: a market added for a pair already listed is a
// further entry after the first, which keeps counting.
void InstantSwap::addMarket(const pb::MarketInfo& m) {
  markets_.push_back(m);
  reselect();
}

// Drops all entries of the pair, including later duplicates that addMarket() appended and entries
// of another market type.
void InstantSwap::removeMarket(const pb::AssetPair& pair) {
  std::erase_if(markets_, [&](const pb::MarketInfo& o) { return same_pair(o.asset_pair(), pair); });
  reselect();
}

std::vector<pb::Asset> InstantSwap::top_list() const { return exchange_top_assets(stable(), assets()); }
std::vector<pb::Asset> InstantSwap::bottom_list() const { return exchange_bottom_assets(stable(), assets(), top_); }
std::optional<ExchangeSide> InstantSwap::side() const { return exchange_side(stable(), top_, bottom_); }

std::optional<pb::AssetPair> InstantSwap::pair() const {
  auto m = exchange_market(stable(), side(), top_, bottom_);
  if (!m) return std::nullopt;
  return m->asset_pair();
}

// Text that does not parse counts as 0, like an empty field, so half-typed input asks for no
// amount.
std::int64_t InstantSwap::top_units() const {
  if (!top_) return 0;
  return wallet_state::SatoshiRepository::parseExactAmount(top_text_, static_cast<int>(top_->precision())).value_or(0);
}

std::int64_t InstantSwap::bottom_units() const {
  if (!bottom_) return 0;
  return wallet_state::SatoshiRepository::parseExactAmount(bottom_text_, static_cast<int>(bottom_->precision()))
      .value_or(0);
}

// The top list decides the top asset again whenever it changes, the bottom
// list (which follows the top asset) the bottom asset.
void InstantSwap::reselect() {
  if (!shown_) return;
  const auto before_top = top_;
  const auto before_bottom = bottom_;
  const auto tops = top_list();
  const bool tops_changed = !same_list(tops, top_list_cache_);
  top_list_cache_ = tops;
  if (tops_changed) {
    std::optional<pb::Asset> pick;
    // The wallet's policy asset is the default. If the list lacks it, the first asset by ticker is
    // taken, and an empty list leaves no choice.
    const std::string policy = deps_.wallet_state.policyAssetId().toStdString();
    for (const auto& a : tops) {
      if (a.asset_id() == policy) pick = a;
    }
    if (!pick && !tops.empty()) pick = tops.front();
    top_ = pick;
  } else if (top_) {
    // A changed record of the chosen asset replaces it in place.
    if (auto fresh = asset(top_->asset_id()); fresh && !same_asset(*fresh, *top_)) top_ = fresh;
  }
  // This has to follow the choice above because bottom_list() reads top_.
  const auto bottoms = bottom_list();
  if (!same_list(bottoms, bottom_list_cache_) || tops_changed) {
    bottom_list_cache_ = bottoms;
    std::optional<pb::Asset> pick;
    const std::string& usdt = deps_.wallet_state.tether_asset_id();
    for (const auto& a : bottoms) {
      if (a.asset_id() == usdt) pick = a;
    }
    if (!pick && !bottoms.empty()) pick = bottoms.front();
    bottom_ = pick;
  }
  react_to_choice(before_top, before_bottom);
  emit changed();
}

namespace {
// Two empty choices are equal, and a record that changed under the same id is still the same
// choice, so react_to_choice() leaves the amounts alone for it.
bool same_id(const std::optional<pb::Asset>& a, const std::optional<pb::Asset>& b) {
  return a.has_value() == b.has_value() && (!a || a->asset_id() == b->asset_id());
}
}  // namespace

// A new choice of either asset empties both amounts and asks for the
// index price of the new pair, once.
void InstantSwap::react_to_choice(const std::optional<pb::Asset>& before_top,
                                  const std::optional<pb::Asset>& before_bottom) {
  if (same_id(before_top, top_) && same_id(before_bottom, bottom_)) return;
  top_text_.clear();
  bottom_text_.clear();
  // The seen units must match the emptied texts. If 5 units were typed for the old pair and the
  // value stayed at 5, typing 5 units for the new pair would look unchanged and on_amount_units()
  // would ask for no quotes.
  top_units_seen_ = bottom_units_seen_ = 0;
  // A quote of the old pair is no quote of the new one.
  on_quote_changed();
  request_index_price();
  emit changed();
}

// The bottom asset for the current top: the wished one when offered, else the first.
void InstantSwap::set_bottom_from(const std::optional<pb::Asset>& wish) {
  const auto list = bottom_list();
  // Storing the list marks it as seen, so a later reselect() with unchanged lists keeps this
  // choice instead of returning to the default.
  bottom_list_cache_ = list;
  std::optional<pb::Asset> pick;
  if (wish) {
    for (const auto& a : list) {
      if (same_asset(a, *wish)) pick = a;
    }
  }
  if (!pick && !list.empty()) pick = list.front();
  bottom_ = pick;
}

void InstantSwap::pickTopAsset(const QString& assetId) {
  if (swap_in_progress_) return;
  std::optional<pb::Asset> found;
  for (const auto& a : top_list()) {
    if (a.asset_id() == assetId.toStdString()) found = a;
  }
  if (!found) return;
  const auto old_top = top_;
  const auto old_bottom = bottom_;
  // top_ is set before bottom_list() is read, since that list follows it.
  top_ = found;
  if (old_top && old_bottom) {
    bool keeps = false;
    for (const auto& a : bottom_list()) keeps = keeps || same_asset(a, *old_bottom);
    // The old bottom asset stays if it trades against the new top. Otherwise the old top is wished
    // for, which turns the pair round when the user picks the bottom asset as top: A over B
    // becomes B over A. If that is not offered either, the first in the list is taken.
    set_bottom_from(keeps ? old_bottom : old_top);
  } else {
    set_bottom_from(std::nullopt);
  }
  react_to_choice(old_top, old_bottom);
  emit changed();
}

void InstantSwap::pickBottomAsset(const QString& assetId) {
  if (swap_in_progress_) return;
  for (const auto& a : bottom_list()) {
    if (a.asset_id() == assetId.toStdString()) {
      const auto old_bottom = bottom_;
      set_bottom_from(a);
      react_to_choice(top_, old_bottom);
      emit changed();
      return;
    }
  }
}

void InstantSwap::toggle() {
  if (swap_in_progress_ || !top_ || !bottom_) return;
  const auto old_top = top_;
  const auto old_bottom = bottom_;
  // The two lists need not hold the same assets: the top list leaves out a record with an empty
  // ticker, the bottom list does not. Such an asset cannot move to the top, so the toggle does
  // nothing.
  bool offered = false;
  for (const auto& a : top_list()) offered = offered || same_asset(a, *old_bottom);
  if (!offered) return;
  top_ = old_bottom;
  set_bottom_from(old_top);
  react_to_choice(old_top, old_bottom);
  emit changed();
}

void InstantSwap::setTopAmount(const QString& text) {
  if (swap_in_progress_) return;
  top_text_ = text.toStdString();
  if (top_) edit_ = top_->asset_id();
  if (top_text_.empty()) bottom_text_.clear();
  // The typed side goes first and may start quotes. The second call brings the other side's seen
  // units up to date and stops at the edit_ check, so one keystroke does not ask twice.
  on_amount_units(true);
  on_amount_units(false);
  emit changed();
}

void InstantSwap::setBottomAmount(const QString& text) {
  if (swap_in_progress_) return;
  bottom_text_ = text.toStdString();
  if (bottom_) edit_ = bottom_->asset_id();
  if (bottom_text_.empty()) top_text_.clear();
  on_amount_units(false);
  on_amount_units(true);
  emit changed();
}

void InstantSwap::max() {
  if (swap_in_progress_ || !top_) return;
  const std::int64_t b = balance(top_->asset_id());
  top_text_ = AmountToString::amountToString({b, false, static_cast<int>(top_->precision()), false, false});
  edit_ = top_->asset_id();
  on_amount_units(true);
  emit changed();
}

// The typed side's amount in minimal units asks for quotes when it changes:
// sell quotes for the deliver side, buy quotes for the receive side, the
// index price alone for zero.
void InstantSwap::on_amount_units(bool top_side) {
  const std::int64_t units = top_side ? top_units() : bottom_units();
  std::int64_t& seen = top_side ? top_units_seen_ : bottom_units_seen_;
  if (units == seen) return;
  seen = units;
  const auto& side_asset = top_side ? top_ : bottom_;
  if (!side_asset || edit_ != side_asset->asset_id()) return;
  const auto s = side();
  if (units != 0) {
    if (!s || !pair()) return;
    // On a buy the top asset is the market's base, on a sell its quote. Typing 5 units at the top
    // on a buy asks to SELL 5 of BASE, and 5 at the bottom asks to BUY 5 of QUOTE; on a sell BASE
    // and QUOTE change places. quote_view() maps these combinations back to the same top and
    // bottom.
    const bool buy = s->kind == ExchangeSide::Kind::buy;
    if (top_side) {
      // An amount above the balance removes the old receive amount at once. The low balance answer
      // can fill the field again through on_quote_changed().
      if (balance(top_->asset_id()) < units) bottom_text_.clear(), bottom_units_seen_ = bottom_units();
      start_quotes(units, buy ? pb::BASE : pb::QUOTE, pb::SELL);
    } else {
      start_quotes(units, buy ? pb::QUOTE : pb::BASE, pb::BUY);
    }
  } else {
    stopQuotes();
    request_index_price();
  }
}

// Gives the swap a new subscription id. Quotes still on their way carry the former one, by which
// setQuote() tells them apart and drops them.
void InstantSwap::renew_sub() {
  if (!deps_.quotes) {
    sub_id_ = deps_.random_id();
    return;
  }
  renewing_ = true;
  sub_id_ = deps_.quotes->renew();
  renewing_ = false;
}

void InstantSwap::start_quotes(std::int64_t amount, pb::AssetType type, pb::TradeDir dir) {
  const auto p = pair();
  if (!p) return;
  renew_sub();
  // The old quote is dropped before the request goes out, so swapEnabled() stays false until an
  // answer for the new amount arrives.
  latest_.reset();
  on_quote_changed();
  pb::To to;
  auto* q = to.mutable_start_quotes();
  *q->mutable_asset_pair() = *p;
  q->set_asset_type(type);
  q->set_amount(static_cast<std::uint64_t>(amount));
  q->set_trade_dir(dir);
  q->set_instant_swap(true);
  q->set_client_sub_id(sub_id_);
  send(to);
  quotes_running_ = true;
}

void InstantSwap::request_index_price() {
  if (!shown_) return;
  const auto s = side();
  const auto p = pair();
  if (!s || !p) return;
  // Asks in the same direction as a typed top amount, but for 0 units. quote_success() refuses an
  // answer for 0, so it can supply a price but cannot be accepted.
  start_quotes(0, s->kind == ExchangeSide::Kind::buy ? pb::BASE : pb::QUOTE, pb::SELL);
}

void InstantSwap::stopQuotes() {
  pb::To to;
  to.mutable_stop_quotes();
  send(to);
  quotes_running_ = false;
  renew_sub();
  latest_.reset();
  on_quote_changed();
  emit changed();
}

void InstantSwap::setQuote(const pb::From_Quote& quote) {
  if (!shown_) return;
  // A quote that carries no subscription id is let through; one with a different id belongs to an
  // earlier or foreign subscription.
  if (quote.has_client_sub_id() && quote.client_sub_id() != sub_id_) return;
  latest_ = quote;
  // The time is set before on_quote_changed(), which builds the quote on screen with it.
  latest_received_ms_ = deps_.now_ms();
  on_quote_changed();
  emit changed();
}

std::optional<QuoteSuccess> InstantSwap::quote_success() const {
  if (!latest_ || !latest_->has_success()) return std::nullopt;
  // An answer for no amount is the index price, not a quote to take.
  if (latest_->amount() == 0) return std::nullopt;
  // Looked up afresh for the current choice: the market supplies the fee asset, and a quote for a
  // pair other than the chosen one ends here.
  const auto info = exchange_market(stable(), side(), top_, bottom_);
  if (!info || !same_pair(info->asset_pair(), latest_->asset_pair())) return std::nullopt;
  QuoteSuccess q;
  static_cast<market::QuoteSuccess&>(q) = market::QuoteSuccess::of(*latest_, info->fee_asset(), latest_received_ms_);
  q.view = quote_view(assets(), q.assetPair, q.assetType, q.tradeDir,
                      static_cast<std::int64_t>(q.success.send_amount()),
                      static_cast<std::int64_t>(q.success.recv_amount()));
  return q;
}

// What a new latest quote changes: the quote on screen (kept while an
// accept runs), the amount the user did not type, the index price.
void InstantSwap::on_quote_changed() {
  const auto qs = quote_success();
  const auto before = frozen_;
  // A lost quote clears frozen_ even during a swap, while a newer quote replaces it only outside
  // one.
  if (!qs) {
    frozen_.reset();
  } else if (!swap_in_progress_) {
    frozen_ = qs;
  }
  // Fills the side that the user did not type: a SELL quote gives the receive amount at the
  // bottom, a BUY quote the deliver amount at the top. The seen units move along, so the filled
  // text is not later taken for a change of amount.
  auto fill = [this](const QuoteView& v) {
    if (v.deliverAsset && top_ && v.deliverAsset->asset_id() == top_->asset_id() && v.tradeDir == pb::BUY) {
      top_text_ = v.deliverAmount;
      top_units_seen_ = top_units();
    }
    if (v.receiveAsset && bottom_ && v.receiveAsset->asset_id() == bottom_->asset_id() && v.tradeDir == pb::SELL) {
      bottom_text_ = v.receiveAmount;
      bottom_units_seen_ = bottom_units();
    }
  };
  // A quote with other terms fills the fields anew, also under an id seen before.
  const bool new_quote = frozen_ && (!before || !before->same_terms(*frozen_));
  if (new_quote) fill(frozen_->view);
  const auto p = pair();
  if (latest_ && latest_->has_low_balance() && latest_->amount() != 0 && p && same_pair(*p, latest_->asset_pair())) {
    const auto& lb = latest_->low_balance();
    fill(quote_view(assets(), latest_->asset_pair(), latest_->asset_type(), latest_->trade_dir(),
                    static_cast<std::int64_t>(lb.send_amount()), static_cast<std::int64_t>(lb.recv_amount())));
  }
  if (latest_ && latest_->has_error() && !latest_->error().empty() && edit_ && top_) {
    // An error leaves no valid amount for the side that was not typed; the typed text stays for
    // the user to correct.
    if (top_->asset_id() != *edit_) {
      top_text_.clear();
      top_units_seen_ = 0;
    } else {
      bottom_text_.clear();
      bottom_units_seen_ = 0;
    }
  }
  // The quote dropped while the typed side is empty: the other side goes too.
  if (!frozen_ && before && edit_) {
    if (top_ && *edit_ == top_->asset_id() && top_units() == 0) bottom_text_.clear(), bottom_units_seen_ = 0;
    if (bottom_ && *edit_ == bottom_->asset_id() && bottom_units() == 0) top_text_.clear(), top_units_seen_ = 0;
  }
  if (latest_) {
    // An error answer has no price and empties the text. Without a latest quote this block is
    // skipped and the text stays, so restarting the quotes does not blank it.
    std::optional<double> price;
    if (latest_->has_success()) price = latest_->success().price_taker();
    if (latest_->has_low_balance()) price = latest_->low_balance().price_taker();
    if (latest_->has_ind_price()) price = latest_->ind_price().price_taker();
    index_price_ = price ? index_price_text(assets(), latest_->asset_pair(), *price) : std::string();
  }
}

void InstantSwap::acceptByEnter() {
  if (swapEnabled() && frozen_) {
    base::log::debug(kInstantSwapTarget, "[InstantSwapTopDropdownAmountTextField] accepting quote by enter key pressed");
  }
  accept();
}

void InstantSwap::accept() {
  // Only the quote on screen, for the amounts on screen, is accepted.
  if (!swapEnabled() || !frozen_) return;
  // A locked device could not sign: this press only asks it to unlock.
  if (jade_wallet() && deps_.jade_locked && deps_.jade_locked()) {
    if (deps_.unlock_jade) deps_.unlock_jade();
    return;
  }
  // A copy, because frozen_ can be cleared before the authorization answers.
  const QuoteSuccess quote = *frozen_;
  // Set before asking for authorization: from here the setters and pickers return early, a second
  // press finds the swap disabled, and newer quotes leave frozen_ alone.
  swap_in_progress_ = true;
  emit changed();
  auto go = [this, quote](bool ok) {
    if (!shown_) return;
    if (!ok) {
      swap_in_progress_ = false;
      emit changed();
      return;
    }
    base::log::debug(kInstantSwapTarget, "accepting quote {}", quote.success.quote_id());
    // The accept carries the terms on screen: the library signs only these.
    accept_quote_id_ = quote.success.quote_id();
    // The quote id and the wait must be in place before the send, since setAcceptQuote() ignores a
    // reply without them, including the failed one built below.
    accept_wait_.begin();
    accept_in_progress_ = true;
    if (auto sent = send(quote.accept_request()); !sent) {
      // Never handed to the library: the wait ends at once with the error.
      pb::From_AcceptQuote failed;
      failed.set_quote_id(accept_quote_id_);
      failed.set_error(sent.error());
      setAcceptQuote(failed);
      return;
    }
    if (jade_wallet()) {
      // The device signs while the quote holds: the quotes go on and the
      // signing dialog counts down the accepted quote's time.
      keeping_quote_ = true;
      if (deps_.keep_quote) deps_.keep_quote(quote);
    } else {
      // stopQuotes() drops latest_ and with it frozen_, which is why the accepted quote is set
      // again afterwards.
      stopQuotes();
    }
    // The amounts accepted stay on screen while the swap runs.
    frozen_ = quote;
    emit changed();
  };
  // Asked once while the screen is shown.
  one_time_->authorize().then(go);
}

void InstantSwap::setAcceptQuote(const pb::From_AcceptQuote& reply) {
  // Only the reply for the accept on its way, by its quote id; the markets
  // page's accepts and the accepts that ended answer nothing here.
  if (!accept_wait_.active() || reply.quote_id() != accept_quote_id_) return;
  if (!reply.has_error() && !reply.has_success()) return;
  // The device's signing has ended either way.
  let_quote_go();
  accept_reply_ = reply;
  if (reply.has_error()) {
    accept_wait_.answer(accept_wait_.id(), state::WaitEnd::error);
    accept_error_ = reply.error();
    if (accept_in_progress_) {
      accept_in_progress_ = false;
      top_text_.clear();
      bottom_text_.clear();
      top_units_seen_ = bottom_units_seen_ = 0;
    }
    frozen_.reset();
    emit changed();
    // A dialog already open is left alone; its closing does the reset for this error too.
    if (error_dialog_open_) return;
    error_dialog_open_ = true;
    auto closed = deps_.show_accept_error ? deps_.show_accept_error(reply.error()) : state::done();
    // swap_in_progress_ stays set until the dialog closes, so the amounts, the choices and the
    // swap button are locked meanwhile.
    closed.then([this](const state::Done&) {
      // Cleared ahead of the shown_ test, so a dialog closed after the screen went away does not
      // keep the next error from being shown.
      error_dialog_open_ = false;
      if (!shown_) return;
      sub_id_ = deps_.random_id();  // late quotes of this swap no longer match
      latest_.reset();
      accept_reply_.reset();
      accept_error_.clear();
      swap_in_progress_ = false;
      on_quote_changed();
      emit changed();
    });
    return;
  }
  if (reply.has_success()) {
    // The server took the swap: its wait ends, and its transaction is
    // followed until the wallet has it, across a lost link or a restart.
    accept_wait_.answer_and_follow(accept_wait_.id(), reply.success().txid());
    // The transaction may have reached the wallet before this reply, and then no further change of
    // the list would announce it.
    check_accept_success();
  }
  emit changed();
}

// The swap is done once its transaction reaches the wallet.
void InstantSwap::check_accept_success() {
  if (!shown_ || !accept_wait_.following()) return;
  const std::string txid = *accept_wait_.following();
  const pb::TransItem* item = deps_.wallet_state.txs().allTxs->find(txid);
  if (!item) return;
  const pb::TransItem found = *item;
  accept_wait_.arrived(txid);
  sub_id_ = deps_.random_id();  // late quotes of this swap no longer match
  // on_quote_changed() is not called here, so this step leaves the swapped amounts on screen.
  // reset_after_accept() clears them once the transaction view closes.
  latest_.reset();
  accept_reply_.reset();
  auto closed = deps_.show_tx ? deps_.show_tx(found) : state::done();
  closed.then([this](const state::Done&) {
    reset_after_accept();
    if (deps_.show_home) deps_.show_home();
  });
}

// Handles an end of the wait such as a restart or a lost connection: it unlocks the screen and
// empties both amounts but keeps the chosen assets.
void InstantSwap::accept_ended() {
  let_quote_go();
  accept_reply_.reset();
  accept_in_progress_ = swap_in_progress_ = false;
  sub_id_ = deps_.random_id();  // late quotes of this swap no longer match
  latest_.reset();
  frozen_.reset();
  top_text_.clear();
  bottom_text_.clear();
  top_units_seen_ = bottom_units_seen_ = 0;
  on_quote_changed();
  emit changed();
}

void InstantSwap::let_quote_go() {
  // Both a reply and an ended wait come here; the flag makes drop_quote run once for one
  // keep_quote.
  if (!keeping_quote_) return;
  keeping_quote_ = false;
  if (deps_.drop_quote) deps_.drop_quote();
}

void InstantSwap::reset_after_accept() {
  if (!shown_) return;
  accept_in_progress_ = false;
  swap_in_progress_ = false;
  frozen_.reset();
  top_text_.clear();
  bottom_text_.clear();
  top_units_seen_ = bottom_units_seen_ = 0;
  emit changed();
}

void InstantSwap::on_wallet_changed() {
  if (!shown_) return;
  reselect();
}

// Each showing screen holds the selection; the first builds it, the last drops it.
void InstantSwap::shown() {
  if (viewers_++ > 0) return;
  // shown_ has to be true before reselect(), which returns at once otherwise. The list caches are
  // emptied in between, so a non-empty list counts as changed and the default assets are chosen.
  shown_ = true;
  one_time_->watch();
  reset_screen_values();
  reselect();
  emit changed();
}

void InstantSwap::hidden() {
  // A call without a viewer is ignored, so the count cannot fall below zero, and one screen
  // closing leaves the swap running for another that still shows it.
  if (viewers_ == 0 || --viewers_ > 0) return;
  accept_wait_.end(state::WaitEnd::view_gone);
  // Leaving the screen ends its quotes.
  if (quotes_running_) stopQuotes();
  shown_ = false;
  one_time_->unwatch();
  reset_screen_values();
  emit changed();
}

void InstantSwap::reset_screen_values() {
  top_.reset();
  bottom_.reset();
  top_list_cache_.clear();
  bottom_list_cache_.clear();
  edit_.reset();
  top_text_.clear();
  bottom_text_.clear();
  top_units_seen_ = bottom_units_seen_ = 0;
  sub_id_ = deps_.random_id();  // late quotes of this swap no longer match
  latest_.reset();
  frozen_.reset();
  accept_reply_.reset();
  accept_error_.clear();
  accept_in_progress_ = swap_in_progress_ = false;
  index_price_.clear();
}

// --- screen values ---

QVariantMap InstantSwap::topAsset() const { return asset_map(top_); }
QVariantMap InstantSwap::bottomAsset() const { return asset_map(bottom_); }

QVariantList InstantSwap::topAssets() const {
  QVariantList out;
  for (const auto& a : top_list()) out.push_back(asset_map(a));
  return out;
}

QVariantList InstantSwap::bottomAssets() const {
  QVariantList out;
  for (const auto& a : bottom_list()) out.push_back(asset_map(a));
  return out;
}

QString InstantSwap::topBalance() const {
  if (!top_) return {};
  return QString::fromStdString(amount_text(balance(top_->asset_id()), top_));
}

QString InstantSwap::bottomBalance() const {
  if (!bottom_) return {};
  return QString::fromStdString(amount_text(balance(bottom_->asset_id()), bottom_));
}

bool InstantSwap::maxShown() const { return top_ && balance(top_->asset_id()) != 0; }

// Low balance comes first, then the latest quote's own error. The accept's error shows only while
// there is no latest quote, so an answer without an error hides it.
QString InstantSwap::topError() const {
  const auto p = pair();
  if (latest_ && latest_->has_low_balance() && latest_->amount() != 0 && p && same_pair(*p, latest_->asset_pair())) {
    return tr("Low balance");
  }
  if (latest_) {
    return latest_->has_error() ? QString::fromStdString(latest_->error()) : QString();
  }
  return QString::fromStdString(accept_error_);
}

// Tests the latest quote rather than frozen_, which can hold the accepted quote while latest_ is
// already empty.
bool InstantSwap::swapEnabled() const { return !accept_in_progress_ && !swap_in_progress_ && quote_success(); }

// Makes the same test as accept(), so the button reads Unlock when a press would not yet send the
// swap.
QString InstantSwap::swapText() const {
  return jade_wallet() && deps_.jade_locked && deps_.jade_locked() ? tr("Unlock") : tr("Swap");
}

QString InstantSwap::quoteIdText() const {
  return frozen_ ? QString::number(frozen_->success.quote_id()) : QString();
}

}  // namespace app::providers::swap

// The markets page's state over a started facade and the stand-in library:
// the catalogue and the chosen market, the book and the own orders, quotes
// and their preview, limit entry with its checks, submit, edit and cancel,
// charts and the history, and the values they are built from.
#include "app/tests/client_libraries.h"
#include "app/tests/fake_library.h"
#include "brevisto_client/tests/capture_logger.h"
#include "testing/locale/comma_locale.h"
#include "app/providers/market/market_state.h"

#include "app/common/utils/build_config.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QLibrary>
#include <QSignalBlocker>

#include <gtest/gtest.h>

namespace app::providers::market {
namespace {

namespace w = ::app::providers::wallet;
using Layer = state::DialogService::Layer;
// The first three ids are given to the wallet as environment settings in SetUp(), so they have
// fixed roles there. The last has none and is known only through its asset record.
constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr const char* kEurx = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";
constexpr const char* kToken = "aa00000000000000000000000000000000000000000000000000000000000001";

// The ticker doubles as the name. `swap` matters for the kind of market: a quote asset added with
// it off is shown as a token market, one with it on as a stablecoin market.
pb::Asset asset(const std::string& id, const std::string& ticker, int precision, bool swap = true) {
  pb::Asset a;
  a.set_asset_id(id);
  a.set_ticker(ticker);
  a.set_name(ticker);
  a.set_precision(precision);
  a.set_swap_market(swap);
  return a;
}

pb::AssetPair pair(const std::string& base, const std::string& quote) {
  pb::AssetPair p;
  p.set_base(base);
  p.set_quote(quote);
  return p;
}

// `fee` names a side of the pair, not an asset id. The limit checks follow it: with BASE the
// minimum applies to the amount, with QUOTE to the total.
pb::MarketInfo market(const pb::AssetPair& p, pb::AssetType fee, pb::MarketType type = pb::STABLECOIN) {
  pb::MarketInfo m;
  *m.mutable_asset_pair() = p;
  m.set_fee_asset(fee);
  m.set_type(type);
  return m;
}

// The amount is in minimal units and the price in whole units of quote per whole unit of base. An
// amount of 100 at eight decimals is therefore 0.000001.
pb::PublicOrder order(std::uint64_t id, pb::TradeDir dir, std::uint64_t amount, double price,
                      const pb::AssetPair& p = pair(kPolicy, kUsdt), bool two_step = false) {
  pb::PublicOrder o;
  o.mutable_order_id()->set_id(id);
  *o.mutable_asset_pair() = p;
  o.set_trade_dir(dir);
  o.set_amount(amount);
  o.set_price(price);
  o.set_two_step(two_step);
  return o;
}

// Original and active amount are the same, so the order is unfilled. A `ttl` of 0 leaves the field
// unset, which the list shows as an order without an end.
pb::OwnOrder own(std::uint64_t id, pb::TradeDir dir, std::uint64_t amount, double price, std::uint64_t ttl = 0,
                 bool two_step = false) {
  pb::OwnOrder o;
  o.mutable_order_id()->set_id(id);
  *o.mutable_asset_pair() = pair(kPolicy, kUsdt);
  o.set_trade_dir(dir);
  o.set_orig_amount(amount);
  o.set_active_amount(amount);
  o.set_price(price);
  if (ttl) o.set_ttl_seconds(ttl);
  o.set_two_step(two_step);
  return o;
}

using ::app::test_support::FakeLibrary;
using ::app::test_support::without_client;

// The settings with a PIN whose entry the test answers: the signing check
// stays open until it does.
struct PinSettings : w::SettingsServices {
  // Starts from the base class's settings and changes one value, so switching `pin` during a test
  // takes effect at the next read.
  w::BrevistoSettings settings() const override {
    auto s = w::SettingsServices::settings();
    s.usePinProtection = pin;
    return s;
  }
  // Adds an unanswered result and returns a copy of it. Both share one outcome: when a test
  // resolves the stored copy, the waiting code goes on. The size of the list is thus the number of
  // PIN entries asked for.
  w::Async<bool> pinBlockadeUnlocked(const w::PinDialogArgs&) override {
    entries.emplace_back();
    return entries.back();
  }
  // Off by default, so tests that do not care about signing pass the check without an entry.
  bool pin = false;
  std::vector<w::Async<bool>> entries;
};

class MarketStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting is process-wide and the phone tests change it, so each test puts it back before
    // anything is used.
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
    dialogs.set_mounted(true);
    // The start is answered through the queue, so the client counts as initialised only after the
    // pump. The later steps send messages through the facade and need that state.
    wallet->startClient();
    pump();
    ASSERT_TRUE(wallet->client_state().initialized());
    ws.attach(wallet.get());
    ws.set_dialogs(&dialogs);
    market_state.attach(wallet.get());
    // The state reads the time through this function, so changing `now` is how a test ages a quote
    // or an order without waiting.
    market_state.set_clock([this] { return now; });
    market_state.set_clipboard([this](const QString& t) { clipboard = t; });
    // Tells the wallet which ids play the policy asset and the two stable assets before the asset
    // records arrive.
    pb::From env;
    env.mutable_env_settings()->set_policy_asset_id(kPolicy);
    env.mutable_env_settings()->set_usdt_asset_id(kUsdt);
    env.mutable_env_settings()->set_eurx_asset_id(kEurx);
    reply(env);
    add(asset(kPolicy, "L-BTC", 8));
    add(asset(kUsdt, "USDt", 8));
    add(asset(kEurx, "EURx", 8));
    add(asset(kToken, "TKN", 0, false));
    // Drops what the start and the set-up sent, so that a test counts its own requests from zero.
    fake.reset();
  }
  void pump() {
    // Several rounds, because a handled event may post another. The queue is drained once at the
    // end, so whatever that work posts to Qt waits for the next pump().
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }
  void reply(const pb::From& from) {
    // A fatal assertion in a helper leaves only the helper: the test goes on after a refused
    // message, though it is marked as failed.
    ASSERT_TRUE(wallet->recvMsg(from));
    pump();
  }
  // The request id of the latest request of the case sent (0 when none was).
  std::uint64_t last_id(pb::To::MsgCase c) {
    // Looks at the newest request of that kind, which may be an older one if the latest action
    // sent nothing. Callers that must tell the two apart call fake.reset() first.
    const auto sent = fake.of(c);
    if (sent.empty()) return 0;
    const pb::To& t = sent.back();
    // The request id sits in a different submessage for each kind. A kind not listed gives 0, the
    // same as no request at all.
    switch (c) {
      case pb::To::kOrderSubmit: return t.order_submit().request_id();
      case pb::To::kOrderEdit: return t.order_edit().request_id();
      case pb::To::kOrderCancel: return t.order_cancel().request_id();
      case pb::To::kStartOrder: return t.start_order().request_id();
      default: return 0;
    }
  }
  // A limit order of 0.5 at 25000 sent from the shown page; its request id.
  std::uint64_t submit_limit() {
    // Sends straight from the form, without the review dialog, and needs a selected market. With
    // the PIN on, nothing goes out until the entry is answered, so the id returned is then not the
    // new order's.
    market_state.setLimitAmount("0.5");
    market_state.setLimitPrice("25000");
    market_state.limitSubmit();
    pump();
    return last_id(pb::To::kOrderSubmit);
  }
  // The id of the latest history page asked for (0 when none was).
  std::uint64_t last_history_request() {
    // History requests are told apart by this id. An answer carrying any other one is dropped, so
    // a test saves it before it starts a newer request.
    const auto loads = fake.of(pb::To::kLoadHistory);
    return loads.empty() ? 0 : loads.back().load_history().request_id();
  }
  // A history page answering the request `id` (the latest one by default).
  void history_page(std::uint64_t from, std::uint64_t to, std::optional<std::uint64_t> id = std::nullopt,
                    std::uint32_t total = 50) {
    pb::From page;
    // The default total of 50 is more than the 20 entries of a first page, so the history still
    // has more to load after it.
    page.mutable_load_history()->set_total(total);
    page.mutable_load_history()->set_request_id(id ? *id : last_history_request());
    // Both ends are included: 1 to 20 gives twenty entries. The ids rise with `i` and do not
    // repeat, so pages with separate ranges add up and do not replace each other.
    for (std::uint64_t i = from; i <= to; ++i) {
      auto* h = page.mutable_load_history()->add_list();
      h->set_id(1'700'000'000'000 + i);
      h->mutable_order_id()->set_id(i);
      *h->mutable_asset_pair() = pair(kPolicy, kUsdt);
    }
    reply(page);
  }
  void add(const pb::Asset& a) {
    pb::From f;
    *f.mutable_new_asset() = a;
    reply(f);
  }
  // The page shown over the L-BTC / USDt market (fee in the quote asset).
  void open_page(pb::AssetType fee = pb::QUOTE) {
    // The page is shown before the list arrives, so the choice of the first stable market happens
    // when the list is handled. The order of the list matters: the policy asset against kUsdt
    // comes first and is the one selected.
    market_state.page_shown();
    pb::From list;
    *list.mutable_market_list()->add_markets() = market(pair(kPolicy, kUsdt), fee);
    *list.mutable_market_list()->add_markets() = market(pair(kPolicy, kEurx), fee);
    *list.mutable_market_list()->add_markets() = market(pair(kToken, kPolicy), pb::QUOTE, pb::TOKEN);
    reply(list);
  }
  // Sends a whole book, which replaces what was held for that pair; an empty list clears it. Books
  // of other pairs are not touched.
  void book(std::vector<pb::PublicOrder> orders, const pb::AssetPair& p = pair(kPolicy, kUsdt)) {
    pb::From f;
    *f.mutable_public_orders()->mutable_asset_pair() = p;
    for (auto& o : orders) *f.mutable_public_orders()->add_list() = o;
    reply(f);
  }
  void own_orders(std::vector<pb::OwnOrder> orders) {
    pb::From f;
    for (auto& o : orders) *f.mutable_own_orders()->add_list() = o;
    reply(f);
  }
  // The numbers agree with each other at eight decimals: 1,000,000 units are 0.01 of the base,
  // 950,000,000 are 9.5 of the quote, and 9.5 / 0.01 is the price of 950. The quote is taken only
  // if `sub_id` is the current subscription's.
  void quote_success(std::int64_t sub_id, std::uint64_t order_id = 0, std::uint64_t ttl_ms = 30000) {
    pb::From f;
    auto* q = f.mutable_quote();
    *q->mutable_asset_pair() = pair(kPolicy, kUsdt);
    q->set_asset_type(pb::BASE);
    q->set_amount(1'000'000);
    q->set_trade_dir(pb::SELL);
    q->set_client_sub_id(sub_id);
    // Left unset for a quote of the typed amount. When set, the quote belongs to a started order
    // and must match that order's id to open a preview.
    if (order_id) q->set_order_id(order_id);
    auto* s = q->mutable_success();
    // The same quote id each time, so the accept replies in the tests refer to 77 unless they mean
    // another quote on purpose.
    s->set_quote_id(77);
    s->set_base_amount(1'000'000);
    s->set_quote_amount(950'000'000);
    s->set_server_fee(2000);
    s->set_fixed_fee(100);
    s->set_ttl_milliseconds(ttl_ms);
    s->set_price_taker(950);
    s->set_send_amount(1'000'000);
    s->set_recv_amount(950'000'000);
    reply(f);
  }
  // The server's refusal of the accept of quote 77.
  void refuse_accept(const std::string& error) {
    pb::From refused;
    refused.mutable_accept_quote()->set_quote_id(77);
    refused.mutable_accept_quote()->set_error(error);
    reply(refused);
  }
  // Lists the open dialogs from the bottom up. The transaction popup has no route and shows up as
  // an empty string, so tests recognise it by its kind instead.
  std::vector<QString> routes() const {
    std::vector<QString> out;
    for (const auto& v : dialogs.open()) out.push_back(v.toMap()["route"].toString());
    return out;
  }
  void close(const QString& route, const QVariant& result = {}) {
    // Closes the first dialog with that route and hands `result` to whoever waits on it: true is a
    // "Yes", an invalid variant a dismissal. It returns at once after the pump, as the handlers
    // may have changed the open dialogs. A missing route fails the test but does not stop it.
    for (const auto& v : dialogs.open()) {
      if (v.toMap()["route"].toString() == route) {
        dialogs.close(v.toMap()["id"].toInt(), result);
        pump();
        return;
      }
    }
    ADD_FAILURE() << "no dialog " << route.toStdString();
  }

  // Milliseconds since the epoch, in step with the clock that SetUp() installs.
  std::int64_t now = 1'700'000'000'000;
  QString clipboard;
  FakeLibrary fake;
  // The order of these members is a rule. Later ones take references or pointers to earlier ones,
  // and destruction runs backwards, so the wallet goes first and the queue and the library outlive
  // everything that uses them.
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  state::DialogService dialogs;
  wallet_state::WalletState ws{queue};
  bool jade = false;
  // The user's checks as the app runs them: with the Jade's in-progress
  // flag raised (counted), and one yes kept while a trading screen watches it.
  int checks = 0;
  w::Async<bool> flagged_check() {
    // Both ways of asking, each time or once per visit, come through here, so `checks` counts them
    // together. The wallet is declared further down, which is fine because the call is made only
    // when a check is asked for.
    ++checks;
    return wallet->isAuthenticated();
  }
  jade::JadeOneTimeAuthorization one_time{[this] { return flagged_check(); }};
  MarketState::Deps market_deps() {
    // `jade` is read through a function each time it is needed, so a test changes the answer by
    // setting the member. No signal goes with that change.
    MarketState::Deps d{queue, dialogs, ws, args, "app.example", [this] { return jade; }};
    d.authenticate = [this] { return flagged_check(); };
    // The state keeps this pointer, so `one_time` must be declared before `market_state` to be
    // alive whenever it is used.
    d.one_time = &one_time;
    return d;
  }
  MarketState market_state{market_deps()};
  PinSettings settings;
  UtilsProvider ui{dialogs};
  std::unique_ptr<w::BrevistoWallet> wallet = std::make_unique<w::BrevistoWallet>(w::BrevistoWallet::Deps{
      queue, status, args, lib, ws, market_state, settings, ui, QString::fromStdString(testing::TempDir() + "/work")});
};

// --- values ---

TEST(MarketValues, EntryAmountsParseAtTheAssetPrecision) {
  AssetMap assets;
  assets.put(asset(kPolicy, "L-BTC", 8));
  assets.put(asset(kToken, "TKN", 0, false));
  const auto p = pair(kPolicy, kToken);
  // `amount` keeps the number exactly as written and only `satoshi` is fitted to the precision:
  // 1.5 of an asset without decimals stays 1.5 but becomes 2 units. Unreadable or empty text gives
  // zero, not an error.
  struct Case {
    std::string text, assetId, amount;
    std::int64_t satoshi;
  } cases[] = {
      {"abc", kPolicy, "0", 0},
      {"", kPolicy, "0", 0},
      // The fields cut typing at the precision, so a text with more digits is
      // a computed one (an index price, a total): it rounds, halves away from zero.
      {"0.123456789", kPolicy, "0.123456789", 12'345'679},
      {"1.5", kToken, "1.5", 2},
      {"0.12345678", kPolicy, "0.12345678", 12'345'678},
      {"1e2", kPolicy, "100", 10'000'000'000},
  };
  for (const auto& c : cases) {
    const auto a = parse_order_amount(c.text, p, c.assetId, assets);
    EXPECT_EQ(a.amount.to_string(), c.amount) << c.text;
    EXPECT_EQ(a.satoshi, c.satoshi) << c.text;
  }
  // Without a pair the result is the default value, even though the text is a good number.
  EXPECT_EQ(parse_order_amount("5", std::nullopt, kPolicy, assets), OrderAmount{});
}

TEST(MarketValues, AmountFieldsKeepDigitsAndOnePointAtThePrecision) {
  // An empty `kept` means the edit is refused as a whole. Otherwise letters, signs and spaces are
  // dropped, a comma becomes a point, a leading point gets its zero and extra digits are cut. At
  // precision 0 the point goes too, so 7.5 turns into 75.
  struct Case {
    std::string text;
    int precision;
    std::optional<std::string> kept;
  } cases[] = {{"12a.3b4", 8, "12.34"},  {"1,5", 8, "1.5"},       {"0.123456789", 8, "0.12345678"},
               {"7.5", 0, "75"},         {".5", 2, "0.5"},        {"-3 e", 8, "3"},
               // Two separators are refused, never read as one point.
               {"1.000,25", 8, std::nullopt}, {"1,000.25", 8, std::nullopt}, {"1.2.3", 8, std::nullopt},
               {"1,,5", 8, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(sanitize_amount(c.text, c.precision), c.kept) << c.text;
}

// The time axis leaves a candle's step at each end, so the first and the
// last candle's bodies are drawn inside the plot whatever the interval.
TEST(MarketValues, TheChartsTimeAxisHoldsEveryCandleWhole) {
  constexpr std::int64_t kDay = 86'400'000, kHour = 3'600'000;
  // In the second row the gaps are one hour and two hours, and one hour is used at both ends: 2 -
  // 1 gives the start and 5 + 1 the end. A single candle has no gap to measure and gets an hour on
  // each side.
  const struct {
    std::vector<std::int64_t> newest_first;
    double start, end;
  } cases[] = {
      {{10 * kDay, 9 * kDay, 8 * kDay}, 7.0 * kDay, 11.0 * kDay},
      {{5 * kHour, 4 * kHour, 2 * kHour}, 1.0 * kHour, 6.0 * kHour},
      {{kDay}, 1.0 * kDay - kHour, 1.0 * kDay + kHour},
  };
  for (const auto& c : cases) {
    std::vector<Candle> candles;
    for (auto t : c.newest_first) candles.push_back({t, 1, 2, 0.5, 1.5, 1});
    CandleModel model;
    model.set_candles(candles);
    EXPECT_DOUBLE_EQ(model.axis_start(), c.start);
    EXPECT_DOUBLE_EQ(model.axis_end(), c.end);
  }
}

TEST(MarketValues, OnlyPlainDomainsBecomeLinks) {
  // Takes a bare domain and adds the scheme. Anything else, such as a path, a user, a port, a
  // query, a space or an empty label, gives an empty text, which the screens can treat as no link.
  EXPECT_EQ(safe_https_link("agent.example.com"), "https://agent.example.com");
  for (const char* bad : {"", "evil.com/path", "user@evil.com", "evil.com:8080", "a b.com", "javascript:alert(1)",
                          ".evil.com", "evil..com", "evil.com?x"}) {
    EXPECT_EQ(safe_https_link(bad), "") << bad;
  }
}

TEST(MarketValues, RegistryLinksOpenOnlyAsHttpsOfAPlainHost) {
  // Unlike the function above, this takes a whole address and keeps its path and query. The scheme
  // must be https and the host plain: user data, a port, a space or a missing host make it empty.
  EXPECT_EQ(safe_registry_link("https://stokr.example/register?asset=1"), "https://stokr.example/register?asset=1");
  for (const char* bad : {"", "http://stokr.example/", "javascript:alert(1)", "https://user:pw@stokr.example/",
                          "https://stokr.example:8443/", "file:///etc/passwd", "https://", "stokr.example",
                          "https://st okr.example/", "intent://x#Intent;end"}) {
    EXPECT_EQ(safe_registry_link(bad), "") << bad;
  }
}

TEST(MarketValues, QuoteSidesAmountsAndTruncatedPrice) {
  AssetMap assets;
  assets.put(asset(kPolicy, "L-BTC", 8));
  assets.put(asset(kUsdt, "USDt", 8));
  assets.put(asset(kToken, "TKN", 0, false));
  // A sale of 0.01 base for 9.5 quote. The view derives the price from these two amounts, 9.5 /
  // 0.01 = 950, and writes it with the quote asset's eight decimals.
  pb::From_Quote q;
  *q.mutable_asset_pair() = pair(kPolicy, kUsdt);
  q.set_asset_type(pb::BASE);
  q.set_trade_dir(pb::SELL);
  q.mutable_success()->set_send_amount(1'000'000);
  q.mutable_success()->set_recv_amount(950'000'000);
  q.mutable_success()->set_base_amount(1'000'000);
  q.mutable_success()->set_quote_amount(950'000'000);
  auto v = quote_success_view(q, pb::QUOTE, assets);
  EXPECT_EQ(v.deliverTicker, "L-BTC");
  EXPECT_EQ(v.deliverAmount, "0.01000000");
  EXPECT_EQ(v.receiveTicker, "USDt");
  EXPECT_EQ(v.receiveAmount, "9.50000000");
  EXPECT_EQ(v.priceString, "950.00000000");
  // Each direction and amount side.
  struct Side {
    pb::AssetType type;
    pb::TradeDir dir;
    const char* deliver;
  } sides[] = {{pb::BASE, pb::SELL, "L-BTC"}, {pb::BASE, pb::BUY, "USDt"}, {pb::QUOTE, pb::SELL, "USDt"}, {pb::QUOTE, pb::BUY, "L-BTC"}};
  for (const auto& s : sides) {
    EXPECT_EQ(quote_sides(pair(kPolicy, kUsdt), s.type, s.dir, assets).deliver->ticker(), s.deliver);
  }
  // 2 USDt for 3 units of a precision-0 asset: cut, not rounded.
  *q.mutable_asset_pair() = pair(kToken, kUsdt);
  // Three whole tokens against 200,000,000 units, which are 2 of the quote asset. 2 / 3 is cut at
  // eight decimals to 0.66666666, where rounding would end in 7.
  q.mutable_success()->set_base_amount(3);
  q.mutable_success()->set_quote_amount(200'000'000);
  v = quote_success_view(q, pb::QUOTE, assets);
  EXPECT_EQ(v.price.to_string(), "0.66666666");
  EXPECT_EQ(v.priceString, "0.66666666");
  // A quotient that ends is kept whole, past the quote precision.
  q.mutable_success()->set_base_amount(8);
  q.mutable_success()->set_quote_amount(1);
  EXPECT_EQ(quote_success_view(q, pb::QUOTE, assets).price.to_string(), "0.00000000125");
  // A missing asset: empty texts and no price.
  *q.mutable_asset_pair() = pair(kToken, "ff");
  // The id "ff" is not in the map. The view must survive that with empty texts, since a quote can
  // name an asset whose record has not been added.
  v = quote_success_view(q, pb::QUOTE, assets);
  EXPECT_EQ(v.priceString, "");
  EXPECT_EQ(v.receiveAmount, "");
  EXPECT_TRUE(v.price.is_zero());
}

// The phone-style rows show exact decimals in the compact form, and the
// kind of market of the quote asset.
// A quote's record holds the moment it was made, in UTC: its time to live
// is whole seconds (halves up) from then, and the count-down truncates and
// stops at 0.
TEST(MarketValues, QuoteRecordsCountTheirTimeToLiveFromWhenTheyWereMade) {
  const std::int64_t made = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
  pb::From_Quote q;
  *q.mutable_asset_pair() = pair(kPolicy, kUsdt);
  q.set_asset_type(pb::QUOTE);
  q.set_trade_dir(pb::BUY);
  q.mutable_success()->set_quote_id(5);
  pb::From_StartOrder_Success start;
  start.set_two_step(true);
  // The last pair shows the guard against overflow: the largest 64-bit number of milliseconds is
  // held at 3,153,600,000 seconds, so that later date arithmetic stays in range.
  for (const auto& [ms, seconds] : std::vector<std::pair<std::uint64_t, std::int64_t>>{
           {30'499, 30}, {30'500, 31}, {0, 0}, {999, 1}, {std::numeric_limits<std::uint64_t>::max(), 3'153'600'000}}) {
    q.mutable_success()->set_ttl_milliseconds(ms);
    const auto record = QuoteSuccess::of(q, pb::BASE, made, start);
    EXPECT_EQ(record.ttl_seconds(), seconds) << ms;
    // The display state copies the seconds and the moment of arrival from the record, so both
    // count down from the same instant.
    const auto ttl = OrderTtlState::of(record);
    EXPECT_EQ(ttl.kind, OrderTtlState::Kind::data);
    EXPECT_EQ(ttl.seconds, seconds);
    EXPECT_EQ(ttl.timestamp, record.receivedAt);
  }
  q.mutable_success()->set_ttl_milliseconds(30'000);
  const auto record = QuoteSuccess::of(q, pb::BASE, made, start);
  // The time zone is compared as well: a local time with the same instant would print differently
  // in the text below.
  EXPECT_EQ(record.receivedAt.timeSpec(), Qt::UTC);
  EXPECT_EQ(record.receivedAt.toMSecsSinceEpoch(), made);
  EXPECT_EQ(record.feeAssetType, pb::BASE);
  EXPECT_EQ(record.assetType, pb::QUOTE);
  EXPECT_EQ(record.tradeDir, pb::BUY);
  ASSERT_TRUE(record.startOrderSuccess);
  EXPECT_TRUE(record.startOrderSuccess->two_step());
  EXPECT_EQ(record.quote().success().quote_id(), 5u);
  EXPECT_EQ(OrderTtlState::of(record).text(), "OrderTtlState.data(seconds: 30, timestamp: 2023-11-14 22:13:20.000Z)");
  // Worked from a life of 30 seconds: after 10.4 seconds 19.6 are left and 19 is shown; after
  // 29.999 it is already 0. A clock five seconds before the record gives 35, more than the full
  // life, and no error.
  EXPECT_EQ(record.seconds_left(made), 30);
  EXPECT_EQ(record.seconds_left(made + 10'400), 19) << "truncated, not rounded";
  EXPECT_EQ(record.seconds_left(made + 29'999), 0);
  EXPECT_EQ(record.seconds_left(made + 50'400), 0) << "never below 0";
  EXPECT_EQ(record.seconds_left(made - 5'000), 35) << "a clock set back counts from the record";
  // No record gives the empty state. It has no seconds to count, so its time left is 0 whatever
  // the clock says.
  const OrderTtlState none = OrderTtlState::of(std::nullopt);
  EXPECT_EQ(none.text(), "OrderTtlState.empty()");
  EXPECT_EQ(none.seconds_left(made), 0);
  EXPECT_EQ(none, OrderTtlState{});
  EXPECT_NE(none, OrderTtlState::of(record));
}

TEST(MarketValues, OwnOrderPhoneTextsAndMarketType) {
  AssetMap assets;
  assets.put(asset(kPolicy, "L-BTC", 8));
  // Two decimals here, unlike the eight used elsewhere, so the cut at the quote precision shows in
  // the price (25000.12) and in the total.
  assets.put(asset(kUsdt, "USDt", 2));
  auto o = own(7, pb::SELL, 12'345'678, 25000.12345);
  *o.mutable_asset_pair() = pair(kPolicy, kUsdt);
  auto v = own_order_view(o, assets);
  EXPECT_EQ(v.amountMobileString, "0.12345678");
  EXPECT_EQ(v.priceMobileString, "25000.12");
  EXPECT_EQ(v.totalMobileString, "3086.43");  // 0.12345678 x 25000.12345, cut at the quote precision
  EXPECT_EQ(v.marketType, pb::STABLECOIN);
  *o.mutable_asset_pair() = pair(kPolicy, "ff");
  // With an unknown quote asset there is no precision for the total, so it falls back to "0.0",
  // and the kind of market falls back to the stablecoin one.
  v = own_order_view(o, assets);
  EXPECT_EQ(v.totalMobileString, "0.0");
  EXPECT_EQ(v.marketType, pb::STABLECOIN) << "an unknown quote asset";
  // This asset was made with the swap flag off, and that alone moves the order into the token
  // market.
  assets.put(asset(kToken, "TKN", 0, false));
  *o.mutable_asset_pair() = pair(kPolicy, kToken);
  EXPECT_EQ(own_order_view(o, assets).marketType, pb::TOKEN);
}

// The accepted order's summary writes the price with all the quote asset's
// decimals; the working orders keep the shorter grouped form.
TEST(MarketValues, OwnOrderPriceAtTheQuotePrecision) {
  AssetMap assets;
  assets.put(asset(kPolicy, "L-BTC", 8));
  assets.put(asset(kUsdt, "USDt", 2));
  assets.put(asset(kToken, "TKN", 0, false));
  // The number is rounded here, not cut: 25000.126 becomes 25000.13 at two decimals. Shorter
  // prices are padded, and an asset without decimals gets no point at all.
  struct Case {
    const char* quote;
    double price;
    const char* full;
  } cases[] = {{kUsdt, 25000.5, "25000.50"},
               {kUsdt, 25000.126, "25000.13"},
               {kPolicy, 0.5, "0.50000000"},
               {kToken, 12, "12"},
               {"ff", 1.5, "1.50000000"}};  // an unknown quote asset counts 8 places
  for (const auto& c : cases) {
    auto o = own(7, pb::BUY, 100'000'000, c.price);
    *o.mutable_asset_pair() = pair(kPolicy, c.quote);
    EXPECT_EQ(own_order_view(o, assets).priceFullString, c.full) << c.quote << " " << c.price;
  }
  // The pair is turned round so that the quote asset has eight decimals. The working orders' form
  // still stops at two, which is the difference between `priceString` and `priceFullString`.
  auto o = own(7, pb::BUY, 100'000'000, 25000.5);
  *o.mutable_asset_pair() = pair(kUsdt, kPolicy);
  EXPECT_EQ(own_order_view(o, assets).priceString, "25000.50") << "the working orders' form";
}

TEST(MarketValues, TrackingValuesAndOrderKinds) {
  // A percentage becomes a factor: 1 + 2.5 / 100 = 1.025, and -5 gives 0.95. This factor is what a
  // tracking order sends in place of a price.
  EXPECT_DOUBLE_EQ(TrackingValue{2.5}.asDecimalPercent().to_double(), 1.025);
  EXPECT_DOUBLE_EQ(TrackingValue{-5}.asDecimalPercent().to_double(), 0.95);
  EXPECT_EQ(TrackingValue{2.5}.text(), "TrackingValue(_trackingValue: 2.5)");
  EXPECT_EQ(TrackingValue{1}, TrackingValue{1});
  // Equality follows the number inside, and NaN is not equal to itself.
  EXPECT_FALSE(TrackingValue{std::nan("")} == TrackingValue{std::nan("")});
  EXPECT_EQ(offline_swap_type_text(OfflineSwapType::twoStep), "OfflineSwapType.twoStep()");
  EXPECT_EQ(offline_swap_type_text(OfflineSwapType::empty), "OfflineSwapType.empty()");
  EXPECT_DOUBLE_EQ(TrackingRangeConverter{}.toRangeWithPrecision(0.123), -3.77);
}

// The working orders' time left, from an order of 200,000 seconds placed at
// 0 and read `left` seconds before its end; its units come from the table.
TEST(MarketValues, TimeLeftTexts) {
  const pb::OwnOrder order = own(1, pb::SELL, 1, 1, 200'000);
  // Turns "seconds left" into a reading time: with 3725 left the order is read at 196,275 seconds.
  // A negative value reads it after its end, which is shown with a minus sign and not held at 0.
  const auto expiry = [&](std::int64_t left) { return own_order_expiry(order, 0, (200'000 - left) * 1000); };
  // The two largest units are shown and the rest is dropped: 3725 seconds are 1 hour, 2 minutes
  // and 5 seconds, written as "1h 2m". From a day up, the minutes go as well.
  struct Case {
    std::int64_t left;
    const char* text;
    const char* russian;
  } cases[] = {{0, "0s", "0с"},         {3725, "1h 2m", "1ч 2мин"},   {90, "1m 30s", "1мин 30с"},
               {59, "59s", "59с"},      {90000, "1d 1h", "1д 1ч"},    {-3, "-3s", "-3с"},
               {187200, "2d 4h", "2д 4ч"}, {3599, "59m 59s", "59мин 59с"}};
  for (const auto& c : cases) EXPECT_EQ(expiry(c.left), c.text) << c.left;
  QTranslator table;
  ASSERT_TRUE(table.load(QStringLiteral(":/assets/translations/brevisto_ru.qm")));
  QCoreApplication::installTranslator(&table);
  // The same calls as before with a table installed give other texts, so the units are looked up
  // at each call and not kept from the first.
  for (const auto& c : cases) EXPECT_EQ(expiry(c.left), c.russian) << c.left;
  // Translators act on the whole application, so this one is taken out before other tests compare
  // English texts.
  QCoreApplication::removeTranslator(&table);
}

TEST(MarketValues, AggregateVolumeIsAmountTimesPriceAtTheQuotePrecision) {
  // Reads the numbers from text, so no binary rounding enters the products. The result is used
  // unchecked and must only be given valid decimals.
  const auto d = [](const char* t) { return *Decimal::parse(t); };
  EXPECT_EQ((AggregateVolume{d("1.5"), d("20000.5"), 8}.asString()), "30000.75000000");
  EXPECT_DOUBLE_EQ((AggregateVolume{d("1.5"), d("20000.5"), 8}.asDouble()), 30000.75);
  // A quote asset of precision 2 is not scaled by a factor of a million.
  EXPECT_EQ((AggregateVolume{d("2"), d("1.25"), 2}.asString()), "2.50");
  // 2.5 x 3 = 7.5, cut to 7 for an asset without decimals.
  EXPECT_EQ((AggregateVolume{d("2.5"), d("3"), 0}.asString()), "7");
  // Compares the exact volume with the balance text. One minimal unit above is too high, an equal
  // amount is not. With the last argument false the check is off: 5 against a balance of 0 passes.
  EXPECT_TRUE(volume_too_high({d("1"), d("100.00000001"), 8}, "100.00000000", true));
  EXPECT_FALSE(volume_too_high({d("1"), d("100.00000001"), 8}, "100.00000001", true));
  EXPECT_FALSE(volume_too_high({d("1"), d("5"), 8}, "0", false));
}

TEST(MarketValues, LimitMinimumsOnTheFeeSide) {
  AssetMap assets;
  assets.put(asset(kPolicy, "L-BTC", 8));
  assets.put(asset(kUsdt, "USDt", 8));
  const auto p = pair(kPolicy, kUsdt);
  // Builds one filled-in form. Both minimums are 10,000 units, which is 0.0001 at eight decimals,
  // and `fee` decides which of the two checks applies.
  auto inputs = [&](pb::AssetType fee, const char* amount, const char* price) {
    LimitInputs in;
    in.market = market(p, fee);
    in.base = assets.find(kPolicy);
    in.quote = assets.find(kUsdt);
    in.minimums = {{kPolicy, 10'000}, {kUsdt, 10'000}};
    in.amount = parse_order_amount(amount, p, kPolicy, assets);
    in.price = parse_order_amount(price, p, kUsdt, assets);
    return in;
  };
  // 0.00009 is 9,000 units and falls short; 0.0001 is exactly 10,000 and passes, so the minimum
  // itself is allowed. The price check is silent on the same inputs because the fee is on the base
  // side.
  EXPECT_TRUE(limit_insufficient_amount(inputs(pb::BASE, "0.00009", "1")));
  EXPECT_FALSE(limit_insufficient_amount(inputs(pb::BASE, "0.0001", "1")));
  EXPECT_FALSE(limit_insufficient_price(inputs(pb::BASE, "0.00009", "1"), assets));
  // The total counts here: 2 x 0.00000499 is 998 units, below 10,000. With no amount typed the
  // total would be 0, but nothing is reported until there is something to judge.
  EXPECT_TRUE(limit_insufficient_price(inputs(pb::QUOTE, "2", "0.00000499"), assets));
  EXPECT_FALSE(limit_insufficient_price(inputs(pb::QUOTE, "", "0.00000499"), assets));
  EXPECT_EQ(limit_minimum_text(inputs(pb::BASE, "1", "1")), "0.00010000");
  // Without a market no fee side is known, so no minimum is shown and no amount is refused.
  LimitInputs none = inputs(pb::BASE, "0.00009", "1");
  none.market.reset();
  EXPECT_EQ(limit_minimum_text(none), "");
  EXPECT_FALSE(limit_insufficient_amount(none));
}

TEST(MarketValues, TrackingRangeAndTexts) {
  // The slider's position from 0 to 1 is stretched over -5 to +5 percent: position x 10 - 5, so
  // 0.123 gives -3.77 and the middle gives 0.
  EXPECT_DOUBLE_EQ(to_range_with_precision(0), -5);
  EXPECT_DOUBLE_EQ(to_range_with_precision(0.5), 0);
  EXPECT_DOUBLE_EQ(to_range_with_precision(1), 5);
  EXPECT_DOUBLE_EQ(to_range_with_precision(0.123), -3.77);
  EXPECT_EQ(tracking_multiplier(2.5).to_string(), "1.025");
  EXPECT_EQ(tracking_multiplier(-5).to_string(), "0.95");
  // Positive values get a plus sign, and zero gets none.
  EXPECT_EQ(tracking_percent_text(1.25), "+1.25%");
  EXPECT_EQ(tracking_percent_text(-0.5), "-0.5%");
  EXPECT_EQ(tracking_percent_text(0), "0.0%");
  // "Unlimited" has no number of seconds at all, which keeps it apart from a life of 0. Three days
  // are 3 x 86,400 = 259,200 seconds.
  EXPECT_FALSE(ttl_seconds(LimitTtlFlag::unlimited));
  EXPECT_EQ(*ttl_seconds(LimitTtlFlag::threeDays), 259200);
  EXPECT_NE(ttl_label(LimitTtlFlag::threeDays), ttl_label(LimitTtlFlag::twentyFourHours));
}

TEST(MarketValues, ChartStatisticsOverTheNewestThirtyCandles) {
  std::vector<Candle> candles;
  // The fields are time, open, high, low, close and volume. Index 0 is the newest, so candles 30
  // to 44 are too old to count.
  for (int i = 0; i < 45; ++i) candles.push_back({i, 10.0 + i, 20.0 + i, 1.0 + i, 11.0 + i, 1.5});
  // Newest first: the 30th newest has open 10 + 29.
  const Stats s = chart_stats(candles, 2);
  // Taken over candles 0 to 29: the last price is the newest close (11), the low 1 + 0, the high
  // 20 + 29 and the volume 30 x 1.5. The change compares the newest close with the oldest counted
  // open, 11 / 39 - 1.
  EXPECT_DOUBLE_EQ(s.last, 11);
  EXPECT_DOUBLE_EQ(s.low, 1);
  EXPECT_DOUBLE_EQ(s.high, 49);
  EXPECT_DOUBLE_EQ(s.changePercent, (11.0 / 39.0 - 1) * 100);
  EXPECT_DOUBLE_EQ(s.volume, 45);
  EXPECT_DOUBLE_EQ(chart_stats({{0, 2, 3, 1, 3, 0}}, 8).changePercent, 50);
  // An open of 0 measures no change: no "Infinity%" or "NaN%".
  EXPECT_EQ(change_percent_text(chart_stats({{0, 0, 3, 0, 3, 0}}, 8).changePercent), "0.00%");
  EXPECT_EQ(change_percent_text(chart_stats({{0, 0, 0, 0, 0, 0}}, 8).changePercent), "0.00%");
  // No candles give zeros, so the chart page can ask before its data has come.
  EXPECT_DOUBLE_EQ(chart_stats({}, 8).last, 0);
}

// --- the state over the stand-in library ---

TEST_F(MarketStateTest, FirstStableMarketIsChosenOnceAndSubscribed) {
  open_page();
  ASSERT_TRUE(market_state.selected_pair());
  EXPECT_EQ(market_state.selected_pair()->quote(), kUsdt);
  EXPECT_EQ(market_state.productName(), "L-BTC / USDt");
  ASSERT_EQ(fake.of(pb::To::kMarketSubscribe).size(), 1u);
  // Choosing the pair that is already selected sends nothing, so the count of subscriptions stays
  // at 1.
  market_state.selectPair(kPolicy, kUsdt);
  EXPECT_EQ(fake.of(pb::To::kMarketSubscribe).size(), 1u);
  // Column and row as the picker shows them: the third column holds the token market.
  market_state.selectMarket(2, 0);
  EXPECT_EQ(market_state.selected_pair()->base(), kToken);
  EXPECT_EQ(fake.of(pb::To::kMarketSubscribe).size(), 2u);
  const auto columns = market_state.productColumns();
  // Three columns come back even when one is empty. The middle one has a title and no markets, so
  // positions used by selectMarket() do not shift.
  ASSERT_EQ(columns.size(), 3);
  EXPECT_EQ(columns[0].toMap()["title"].toString(), "Stablecoins");
  EXPECT_EQ(columns[0].toMap()["markets"].toList().size(), 2);
  EXPECT_EQ(columns[1].toMap()["markets"].toList().size(), 0);
  EXPECT_TRUE(columns[2].toMap()["markets"].toList()[0].toMap()["selected"].toBool());
}

// A take of the book changes the wallet's balances: the form's balance
// line says the new one at once.
TEST_F(MarketStateTest, TheBalanceLineFollowsTheWalletsBalances) {
  open_page();
  // A buyer pays in the quote asset, so the balance line follows that asset's balance.
  market_state.setSell(false);
  ASSERT_EQ(market_state.balanceLabel(), "Buying power");
  const auto balance = [this](std::int64_t usdt) {
    pb::From f;
    f.mutable_balance_update()->set_account(pb::REG);
    auto* b = f.mutable_balance_update()->add_balances();
    b->set_asset_id(kUsdt);
    b->set_amount(usdt);
    reply(f);
  };
  balance(500'000'000);
  // Connected after the first balance, so only signals caused by the second one are counted.
  int told = 0;
  QObject::connect(&market_state, &market::MarketState::changed, [&told] { ++told; });
  const QString before = market_state.balanceText();
  balance(250'000'000);
  EXPECT_NE(market_state.balanceText(), before);
  EXPECT_EQ(market_state.balanceText(), "2.50000000");
  EXPECT_GE(told, 1) << "the screens are not told";
}

TEST_F(MarketStateTest, BookRowsSortMarkOwnOrdersAndShareOneDepthScale) {
  open_page();
  // The relay shows what the book held: rows follow each change.
  book({order(1, pb::BUY, 100, 0.5), order(2, pb::BUY, 50, 0.7), order(3, pb::BUY, 150, 0.6),
        order(4, pb::SELL, 1000, 0.9)});
  // Another pair's book stays apart.
  book({order(9, pb::SELL, 5, 1, pair(kPolicy, kEurx))}, pair(kPolicy, kEurx));
  // A public order is marked as one's own when its id is among the own orders; here that is id 3.
  own_orders({own(3, pb::BUY, 150, 0.6)});
  const auto& rows = market_state.book_model().rows();
  ASSERT_EQ(rows.size(), 3u);
  // Bids run from the highest price down. A better price therefore moves an order to the top
  // whatever the order of arrival.
  EXPECT_EQ(rows[0].bid.price, "0.70");
  EXPECT_EQ(rows[1].bid.price, "0.60");
  EXPECT_EQ(rows[2].bid.price, "0.50");
  EXPECT_TRUE(rows[1].bid.own);
  EXPECT_FALSE(rows[0].bid.own);
  // A bar is the order's amount over the larger of the two sides' totals. The asks add up to 1000
  // and the bids to 300, so this bid is 150 / 1000, and the single ask fills the whole scale.
  EXPECT_DOUBLE_EQ(rows[1].bid.percent, 0.15);
  EXPECT_DOUBLE_EQ(rows[0].ask.percent, 1.0);
  // Three bids stand against one ask, so rows past the shorter side exist with an empty cell
  // there.
  EXPECT_FALSE(rows[1].ask.present);
  EXPECT_FALSE(rows[0].askEmptyText);
  // Replaced in place, appended, removed from every pair.
  pb::From created;
  *created.mutable_public_order_created() = order(2, pb::BUY, 60, 0.8);
  // Id 2 was already in the book at 0.7 for 50 units. The message replaces that entry, so the top
  // row now has 60 units at 0.8 and no second entry appears.
  reply(created);
  EXPECT_EQ(market_state.book_model().rows()[0].bid.amount, "0.0000006");
  pb::From removed;
  // The removal carries an id and no pair, so the order has to be looked for in all the books
  // held.
  removed.mutable_public_order_removed()->set_id(4);
  reply(removed);
  EXPECT_TRUE(market_state.book_model().rows()[0].askEmptyText);
  book({});
  // An empty book still has one row, which carries the "empty" texts of the two sides. Other tests
  // rely on this count of 1 for a book without orders.
  ASSERT_EQ(market_state.book_model().count(), 1);
  EXPECT_TRUE(market_state.book_model().rows()[0].bidEmptyText);
  // Depth from uneven totals, cut to four places of a percent.
  EXPECT_DOUBLE_EQ(book_rows({order(1, pb::BUY, 1, 1), order(2, pb::BUY, 2, 1)}, {}, ws.assets())[1].bid.percent,
                   0.666666);
}

// A book price on the phone is the mobile form of the exact price; on the
// desktop it goes through the quote asset's minimal units.
TEST_F(MarketStateTest, BookPricesInEachInterfacesForm) {
  // The smallest price shows the difference best: 0.000012345 is 1,234.5 minimal units, which the
  // desktop rounds to 1,235 while the phone form cuts the digits to 0.00001234.
  struct Case {
    double price;
    const char *desktop, *phone;
  };
  for (const Case& c : {Case{25000, "25000.00", "25000.0"}, Case{24950.123456, "24950.12", "24950.1234"},
                        Case{0.5, "0.50", "0.5"}, Case{0.000012345, "0.00001235", "0.00001234"}}) {
    const std::vector<pb::PublicOrder> one{order(1, pb::SELL, 1, c.price)};
    EXPECT_EQ(book_rows(one, {}, ws.assets(), false)[0].ask.price, c.desktop) << c.price;
    EXPECT_EQ(book_rows(one, {}, ws.assets(), true)[0].ask.price, c.phone) << c.price;
  }
}

TEST_F(MarketStateTest, MarketQuotesFollowTheEntryAndOnlyTheirSubscription) {
  open_page();
  market_state.setLimitMode(false);
  market_state.setSell(true);
  // Forgets the market subscription and the earlier switches, so that exactly one start is
  // expected for the typed amount.
  fake.reset();
  market_state.setMarketAmount("0.01");
  auto starts = fake.of(pb::To::kStartQuotes);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].start_quotes().amount(), 1'000'000u);
  EXPECT_EQ(starts[0].start_quotes().asset_type(), pb::BASE);
  EXPECT_EQ(starts[0].start_quotes().trade_dir(), pb::SELL);
  EXPECT_FALSE(starts[0].start_quotes().instant_swap());
  // Each stream has an id chosen by the app, and quotes repeat it. That is how a quote for an
  // amount typed earlier is kept out: the reply with id + 1 below changes nothing.
  const std::int64_t id = starts[0].start_quotes().client_sub_id();
  EXPECT_EQ(id, market_state.quotes().client_sub_id());
  quote_success(id + 1);
  EXPECT_EQ(market_state.quoteKind(), "none");
  quote_success(id);
  EXPECT_EQ(market_state.quoteKind(), "success");
  EXPECT_TRUE(market_state.marketButtonEnabled());
  EXPECT_EQ(market_state.quoteView()["receiveAmount"].toString(), "9.50000000");
  // A cleared amount stops the stream without a new start.
  fake.reset();
  market_state.setMarketAmount("");
  EXPECT_EQ(fake.cases(), std::vector<pb::To::MsgCase>{pb::To::kStopQuotes});
  EXPECT_FALSE(market_state.marketButtonEnabled());
  // Letters never reach the amount.
  market_state.setMarketAmount("0.0a2");
  EXPECT_EQ(market_state.marketAmount(), "0.02");
  // A change of side, direction or pair clears the amount (typed in another
  // asset, or for the other direction) and asks for no quote; its field
  // takes the focus, and the next amount typed asks again.
  int resets = 0;
  QObject::connect(&market_state, &MarketState::marketAmountReset, [&] { ++resets; });
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  // The changes run one after another and are not undone. Afterwards the form stands on the quote
  // side, buying, in the other market, which is what the last request of this test is compared
  // with.
  const Change changes[] = {
      {"side", [&] { market_state.setQuoteSide(!market_state.quoteSide()); }},
      {"direction", [&] { market_state.setSell(!market_state.sell()); }},
      {"pair", [&] { market_state.selectPair(kPolicy, market_state.quoteAssetId() == kUsdt ? kEurx : kUsdt); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    market_state.setMarketAmount("0.02");
    fake.reset();
    const int before = resets;
    // The amount is typed again before each change and the requests are cleared after it, so a
    // start seen here could only come from the change.
    c.make();
    pump();
    EXPECT_EQ(market_state.marketAmount(), "");
    EXPECT_EQ(resets, before + 1);
    EXPECT_TRUE(fake.of(pb::To::kStartQuotes).empty());
  }
  fake.reset();
  market_state.setMarketAmount("0.03");
  starts = fake.of(pb::To::kStartQuotes);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].start_quotes().asset_type(), pb::QUOTE);
  // Side and direction are sent as the form shows them now, after one flip of each, not as they
  // were when the first stream began.
  EXPECT_EQ(starts[0].start_quotes().trade_dir(), pb::BUY);
}

TEST_F(MarketStateTest, PreviewCountsDownAcceptsOnceAndShowsTheSwap) {
  open_page();
  market_state.setLimitMode(false);
  market_state.setSell(true);
  market_state.setMarketAmount("0.01");
  // 30,499 ms round to the 30 seconds read further down; 10.4 seconds later 19.6 are left and the
  // preview says 19.
  quote_success(market_state.quotes().client_sub_id(), 0, 30'499);
  market_state.marketContinue(false);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
  auto p = market_state.preview();
  EXPECT_FALSE(p["showOrderType"].toBool());
  EXPECT_EQ(p["ttl"].toLongLong(), 30);
  // The quote's fee of 100 minimal units, written with the eight decimals of the market's fee
  // asset.
  EXPECT_EQ(p["fixedFee"].toString(), "0.00000100");
  now += 10'400;
  EXPECT_EQ(market_state.preview()["ttl"].toLongLong(), 19);
  fake.reset();
  // Pressed twice with the events handled in between. The first press leaves the preview
  // accepting, so the second must send nothing, or one quote would be accepted two times.
  market_state.acceptPreview();
  pump();
  market_state.acceptPreview();
  pump();
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote)[0].accept_quote().quote_id(), 77u);
  // It carries the terms previewed: the library signs those only.
  const auto terms = fake.of(pb::To::kAcceptQuote)[0].accept_quote().terms();
  // These values repeat quote_success() field by field. A difference would mean that the request
  // describes other terms than the user saw.
  EXPECT_EQ(terms.asset_pair().base(), kPolicy);
  EXPECT_EQ(terms.asset_pair().quote(), kUsdt);
  EXPECT_EQ(terms.asset_type(), pb::BASE);
  EXPECT_EQ(terms.trade_dir(), pb::SELL);
  EXPECT_EQ(terms.base_amount(), 1'000'000u);
  EXPECT_EQ(terms.quote_amount(), 950'000'000u);
  EXPECT_EQ(terms.server_fee(), 2000u);
  EXPECT_EQ(terms.fixed_fee(), 100u);
  EXPECT_EQ(terms.send_amount(), 1'000'000u);
  EXPECT_EQ(terms.recv_amount(), 950'000'000u);
  pb::From accepted;
  accepted.mutable_accept_quote()->set_quote_id(77);
  accepted.mutable_accept_quote()->mutable_success()->set_txid("ab12");
  reply(accepted);
  // The server's success names a transaction, but the wallet has not listed it yet. The preview
  // holds on to the id and waits.
  EXPECT_EQ(market_state.preview()["acceptState"].toString(), "accepting");
  EXPECT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
  // The swap's transaction reaches the wallet: the preview gives way to it.
  pb::From txs;
  auto* item = txs.mutable_updated_txs()->add_items();
  // The transaction is matched by its id against the one named in the accept reply.
  item->set_id("ab12");
  item->mutable_tx()->set_txid("ab12");
  reply(txs);
  pump();
  EXPECT_EQ(routes(), std::vector<QString>{QString()}) << "the transaction popup";
  EXPECT_EQ(dialogs.open()[0].toMap()["kind"].toString(), "DTxPopup");
}

// Every way the preview's accept can end: Accept can be pressed again (or
// the next preview accepts), the next accept ends on its transaction, and
// the late reply of the accept that ended, like a reply for another quote
// (the swap tab's), opens nothing. The library ends a request it cannot
// finish with an error reply; the app sets no deadline of its own. After
// the server's success reply the swap is the server's: a lost link or a
// restart leaves the preview accepting, its Accept disabled, until the
// swap's transaction opens. A request that could not be handed to the
// library ends at once with its error.
TEST_F(MarketStateTest, EveryEndOfAnAcceptLeavesTheNextOneWorking) {
  // The endings fall into three groups: with a reply, without one before the swap was taken, and a
  // loss after it was taken. In the last group the accept must go on waiting, unlike in the
  // second.
  enum class End {
    reply,
    error_reply,
    connection_lost,
    restart,
    view_gone,
    loss_after_success,
    restart_after_success,
    not_handed_over
  };
  // Makes the transaction ids different in each pass, so a late message from one pass cannot
  // satisfy the next, although the quote id stays 77.
  int n = 0;
  const std::int64_t client = wallet->client_id().value();
  // The facade refuses to hand requests over, before anything else noticed
  // the client gone.
  const auto hand_over = [&](bool on) {
    // With the signal blocked, the listeners do not see the id change, so the refusal itself has
    // to end the wait. An id of 0 stands for no client, and the saved one is put back afterwards.
    const QSignalBlocker quiet(&wallet->client_id());
    wallet->client_id().set(on ? client : 0);
  };
  const auto accepted = [&](const std::string& txid) {
    pb::From f;
    f.mutable_accept_quote()->set_quote_id(77);
    f.mutable_accept_quote()->mutable_success()->set_txid(txid);
    reply(f);
  };
  const auto tx = [&](const std::string& txid) {
    pb::From f;
    auto* item = f.mutable_updated_txs()->add_items();
    item->set_id(txid);
    item->mutable_tx()->set_txid(txid);
    reply(f);
    pump();
  };
  const auto close_all = [&] {
    while (!dialogs.open().isEmpty()) dialogs.close(dialogs.open().back().toMap()["id"].toInt(), QVariant());
    pump();
  };
  // The popup has no route, so the end of a swap is recognised by the kind of dialog.
  const auto kinds = [&] {
    std::vector<QString> out;
    for (const auto& v : dialogs.open()) out.push_back(v.toMap()["kind"].toString());
    return out;
  };
  const auto preview_and_accept = [&] {
    market_state.setLimitMode(false);
    market_state.setSell(true);
    market_state.setMarketAmount("0.01");
    quote_success(market_state.quotes().client_sub_id(), 0, 30'499);
    // Continues only when no preview is held yet, so the helper does not open a second one on top.
    // The assertion after it leaves this helper alone, not the whole test.
    if (!market_state.preview_quote()) market_state.marketContinue(false);
    ASSERT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
    market_state.acceptPreview();
    pump();
  };
  for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::view_gone,
                        End::loss_after_success, End::restart_after_success, End::not_handed_over}) {
    SCOPED_TRACE(static_cast<int>(end));
    const std::string first_tx = "f" + std::to_string(n), next_tx = "n" + std::to_string(n);
    ++n;
    // Each pass starts with an empty request list, a shown page and a connected server, whatever
    // the ending before it did.
    fake.reset();
    open_page();
    pb::From up;
    up.mutable_server_connected();
    reply(up);
    if (end == End::not_handed_over) {
      // The client is away for the whole of the quote and the accept, then back before the checks.
      // No accept reaches the library, and the error names the reason.
      hand_over(false);
      preview_and_accept();
      hand_over(true);
      EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty());
      EXPECT_EQ(routes(), std::vector<QString>{"/desktopQuoteError"}) << "the wait ended at once with its error";
      EXPECT_EQ(market_state.acceptError(), "client is not initialized");
    } else {
      preview_and_accept();
      ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
      // The reply differs only in the quote id, 78 instead of 77. Were the id ignored, this error
      // would close the preview.
      pb::From other;
      other.mutable_accept_quote()->set_quote_id(78);
      other.mutable_accept_quote()->set_error("another quote");
      reply(other);
      EXPECT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"}) << "a reply for another quote answers nothing";
      EXPECT_FALSE(market_state.preview()["acceptEnabled"].toBool());
    }
    switch (end) {
      case End::reply:
        accepted(first_tx);
        tx(first_tx);
        ASSERT_EQ(kinds(), std::vector<QString>{"DTxPopup"});
        break;
      case End::error_reply:
        refuse_accept("failed");
        EXPECT_EQ(routes(), std::vector<QString>{"/desktopQuoteError"});
        break;
      case End::connection_lost: {
        pb::From down;
        down.mutable_server_disconnected();
        reply(down);
        EXPECT_TRUE(market_state.preview()["acceptEnabled"].toBool()) << "Accept can be pressed again";
        reply(up);
        break;
      }
      case End::restart:
        // Emitting the facade's signal stands for a restart; the library itself keeps running, so
        // late replies can still be delivered afterwards.
        emit wallet->clientStarting();
        pump();
        EXPECT_TRUE(market_state.preview()["acceptEnabled"].toBool()) << "Accept can be pressed again";
        break;
      case End::view_gone:
        close_all();
        // The dialogs are closed first, then the page goes, and the pump lets its values be
        // dropped before a new visit begins.
        market_state.page_hidden();
        pump();
        open_page();
        break;
      case End::loss_after_success:
      case End::restart_after_success: {
        accepted(first_tx);
        if (end == End::loss_after_success) {
          pb::From down;
          down.mutable_server_disconnected();
          reply(down);
          reply(up);
        } else {
          emit wallet->clientStarting();
          pump();
        }
        // The answer sent twice, naming another transaction: the first stands.
        accepted("other" + first_tx);
        tx("other" + first_tx);
        EXPECT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
        const auto p = market_state.preview();
        // A lost link ends a wait for the server's answer, but here the answer has already come.
        // Going back to an enabled Accept would offer a quote that is used up.
        EXPECT_EQ(p["acceptState"].toString(), "accepting") << "the swap taken stays taken";
        EXPECT_FALSE(p["acceptEnabled"].toBool()) << "the used quote cannot be accepted again";
        tx(first_tx);
        ASSERT_EQ(kinds(), std::vector<QString>{"DTxPopup"}) << "the swap's transaction opens";
        break;
      }
      case End::not_handed_over: break;
    }
    close_all();
    // Sends success, transaction and refusal for the accept that ended. With no wait open they
    // must not produce a dialog; the plain reply is left out because its popup was the right
    // outcome.
    if (end != End::reply) {
      // The late outcome of the accept that ended opens nothing.
      accepted(first_tx);
      tx(first_tx);
      refuse_accept("late");
      EXPECT_TRUE(dialogs.open().isEmpty());
    }
    // The next accept ends on its own transaction.
    fake.reset();
    // Repeats the whole path after the ending. It would stop short if the earlier accept had left
    // a flag or a transaction id behind.
    preview_and_accept();
    ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
    accepted(next_tx);
    EXPECT_EQ(market_state.preview()["acceptState"].toString(), "accepting");
    tx(next_tx);
    EXPECT_EQ(kinds(), std::vector<QString>{"DTxPopup"});
    close_all();
    // Ends the visit, so that the next ending starts from fresh page values.
    market_state.page_hidden();
    pump();
  }
}

// Every wait of the page's orders (the limit order, the start of another
// user's order, the edit and the cancel) through every way it can end. In
// each, a reply carrying another request's id answers nothing; after an
// end without the reply, the next request of the kind waits, the late
// reply of the one that ended neither ends that wait nor shows anything,
// and the next one ends on its own reply. A request that cannot be handed
// to the library waits for nothing; after a success reply the server's
// loss leaves what the reply showed in place.
TEST_F(MarketStateTest, EveryEndOfAnOrderWaitLeavesTheNextOneWorking) {
  // Seven endings, run for each of the four kinds of request below.
  enum class End { reply, error_reply, connection_lost, restart, view_gone, unsent, loss_after_success };
  // Puts the four requests behind one shape: `begin` sends and returns the request id, `waiting`
  // reads the state's flag, and `answer` feeds a success or a refusal with a chosen id. The loop
  // can then treat them alike.
  struct Kind {
    const char* name;
    std::function<std::uint64_t()> begin;
    std::function<bool()> waiting;
    std::function<void(std::uint64_t id, bool ok)> answer;
    // The route its error reply opens; none for a reply that shows nothing.
    const char* error_route;
  };
  const auto submit_reply = [&](std::uint64_t id, bool ok) {
    pb::From f;
    if (ok) *f.mutable_order_submit()->mutable_submit_succeed() = own(900, pb::BUY, 50'000'000, 25000);
    else f.mutable_order_submit()->set_error("refused");
    f.mutable_order_submit()->set_request_id(id);
    reply(f);
  };
  // Edit and cancel replies are different types with the same three fields. The argument picks the
  // submessage, and the returned function fills it, so the two kinds share one body.
  const auto generic = [&](auto mutable_reply) {
    return [this, mutable_reply](std::uint64_t id, bool ok) {
      pb::From f;
      auto* r = mutable_reply(f);
      r->set_success(ok);
      if (!ok) r->set_error_msg("refused");
      r->set_request_id(id);
      reply(f);
    };
  };
  const Kind kinds[] = {
      {"limit order", [&] { return submit_limit(); }, [&] { return market_state.submitPending(); }, submit_reply,
       "/orderSubmitDialog"},
      {"start",
       [&] {
         // A started order takes two messages to finish: the success with its terms and then a
         // quote for that order. The success path below therefore sends both.
         market_state.startOrder(42);
         return last_id(pb::To::kStartOrder);
       },
       [&] { return market_state.start_order_waiting(); },
       [&](std::uint64_t id, bool ok) {
         pb::From f;
         f.mutable_start_order()->set_order_id(42);
         f.mutable_start_order()->set_request_id(id);
         if (!ok) {
           f.mutable_start_order()->set_error("order not found");
           // The refusal has no terms and no quote follows it, so the function ends here.
           return reply(f);
         }
         auto* s = f.mutable_start_order()->mutable_success();
         *s->mutable_asset_pair() = pair(kPolicy, kUsdt);
         s->set_trade_dir(pb::BUY);
         s->set_amount(1000);
         s->set_price(950);
         s->set_fee_asset(pb::BASE);
         s->set_two_step(false);
         reply(f);
         quote_success(market_state.quotes().client_sub_id(), 42);
       },
       "/startOrderErrorDialog"},
      {"edit",
       [&] {
         // Needs order 7 among the own orders and sends it back unchanged: for this test the
         // request matters, not the new price.
         market_state.editOrder("7");
         market_state.acceptEdit();
         pump();
         return last_id(pb::To::kOrderEdit);
       },
       [&] { return market_state.edit_waiting(); },
       generic([](pb::From& f) { return f.mutable_order_edit(); }), "/desktopEditOrderError"},
      {"cancel",
       [&] {
         market_state.deleteOrder("7");
         // The cancel is sent only after the question is answered with true, so the dialog is part
         // of beginning the request.
         close("/deleteOrder", true);
         return last_id(pb::To::kOrderCancel);
       },
       [&] { return market_state.cancel_waiting(); },
       generic([](pb::From& f) { return f.mutable_order_cancel(); }), nullptr},
  };
  const auto close_all = [&] {
    while (!dialogs.open().isEmpty()) dialogs.close(dialogs.open().back().toMap()["id"].toInt(), QVariant());
    pump();
  };
  pb::From up, down;
  up.mutable_server_connected();
  down.mutable_server_disconnected();
  for (const Kind& kind : kinds) {
    for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::view_gone,
                          End::unsent, End::loss_after_success}) {
      SCOPED_TRACE(std::string(kind.name) + " / " + std::to_string(static_cast<int>(end)));
      open_page();
      reply(up);
      // Order 7 is what the edit and the cancel act on. It carries no time to live and is online,
      // since offline orders cannot be edited.
      own_orders({own(7, pb::SELL, 100'000'000, 25000)});
      fake.reset();
      std::uint64_t first = 0;
      if (end == End::unsent) {
        // Runs the action with no client to hand it to. The id returned is ignored and `first`
        // stays 0, so the later comparison with the next id still holds.
        without_client(*wallet, [&] { kind.begin(); });
        EXPECT_FALSE(kind.waiting()) << "nothing waits for a request the library never had";
      } else {
        first = kind.begin();
        ASSERT_NE(first, 0u);
        ASSERT_TRUE(kind.waiting());
        // An id 1000 higher belongs to no request of this pass. It is sent as a refusal because
        // that would show a dialog if it were taken.
        kind.answer(first + 1000, false);
        EXPECT_TRUE(kind.waiting()) << "a reply of another request answers nothing";
        EXPECT_TRUE(routes().empty());
      }
      switch (end) {
        case End::reply:
          kind.answer(first, true);
          EXPECT_FALSE(kind.waiting());
          break;
        case End::error_reply:
          kind.answer(first, false);
          EXPECT_FALSE(kind.waiting());
          if (kind.error_route) EXPECT_EQ(routes(), std::vector<QString>{kind.error_route});
          break;
        case End::connection_lost:
          reply(down);
          EXPECT_FALSE(kind.waiting());
          reply(up);
          break;
        case End::restart:
          emit wallet->clientStarting();
          pump();
          EXPECT_FALSE(kind.waiting());
          break;
        case End::view_gone:
          // The dialogs go first, as they would when the page is left, and only then the page.
          // Afterwards the page and order 7 are set up again for the next request.
          close_all();
          market_state.page_hidden();
          pump();
          EXPECT_FALSE(kind.waiting());
          open_page();
          own_orders({own(7, pb::SELL, 100'000'000, 25000)});
          break;
        case End::unsent: break;
        case End::loss_after_success: {
          kind.answer(first, true);
          // Keeps what the success put on screen, which differs by kind: a result dialog, a
          // preview or nothing. The loss of the server must leave it just so.
          const auto shown = routes();
          reply(down);
          EXPECT_EQ(routes(), shown) << "what the reply showed stays";
          if (std::string(kind.name) == "limit order") {
            EXPECT_EQ(market_state.submitResult()["kind"].toString(), "success");
          }
          reply(up);
          break;
        }
      }
      close_all();
      // Only these three endings leave a request whose answer can still arrive late. The unsent
      // one has no id, and the others have been answered.
      const bool ended_without_reply = end == End::connection_lost || end == End::restart || end == End::view_gone;
      fake.reset();
      const std::uint64_t next = kind.begin();
      ASSERT_NE(next, 0u);
      // Ids are not used twice, even across a restart. Without this a late reply could end the
      // newer wait.
      EXPECT_NE(next, first);
      EXPECT_TRUE(kind.waiting());
      if (ended_without_reply) {
        // The late replies of the request that ended: the next one still waits.
        kind.answer(first, true);
        kind.answer(first, false);
        EXPECT_TRUE(kind.waiting()) << "a late reply ends no newer request";
        EXPECT_TRUE(routes().empty()) << "a late reply shows nothing";
        if (std::string(kind.name) == "limit order") {
          fake.reset();
          // A second press on the form while the first order is unanswered. The list was just
          // cleared, so an empty one means nothing was sent.
          market_state.limitSubmit();
          pump();
          EXPECT_TRUE(fake.of(pb::To::kOrderSubmit).empty()) << "no other order before this one's answer";
        }
      }
      // Closes the pass with the request's own refusal, which shows that the wait was still tied
      // to the right id after the late replies.
      kind.answer(next, false);
      EXPECT_FALSE(kind.waiting());
      if (kind.error_route) EXPECT_EQ(routes(), std::vector<QString>{kind.error_route});
      close_all();
      market_state.page_hidden();
      pump();
    }
  }
}

// The preview shows the quote's record as it was made when the quote
// arrived: a preview opened later has less time left.
TEST_F(MarketStateTest, PreviewTimeToLiveCountsFromTheQuotesArrival) {
  open_page();
  market_state.setLimitMode(false);
  market_state.setSell(true);
  market_state.setMarketAmount("0.01");
  EXPECT_EQ(market_state.order_ttl().text(), "OrderTtlState.empty()");
  // No preview is open, so there is no time to show. This is an empty value and not 0, which would
  // mean that a quote has run out.
  EXPECT_FALSE(market_state.preview_ttl_left());
  const std::int64_t arrived = now;
  quote_success(market_state.quotes().client_sub_id(), 0, 30'000);
  // Five seconds pass between arrival and opening. The record keeps the full 30 seconds and the
  // arrival time, and the preview subtracts: 30 - 5 = 25.
  now += 5'000;
  market_state.marketContinue(false);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
  ASSERT_TRUE(market_state.preview_quote());
  EXPECT_EQ(market_state.preview_quote()->receivedAt.toMSecsSinceEpoch(), arrived);
  EXPECT_EQ(market_state.preview_quote()->feeAssetType, pb::QUOTE) << "the market's fee asset";
  EXPECT_FALSE(market_state.preview_quote()->startOrderSuccess);
  EXPECT_EQ(market_state.order_ttl(), (OrderTtlState{OrderTtlState::Kind::data, 30,
                                                     QDateTime::fromMSecsSinceEpoch(arrived, Qt::UTC)}));
  EXPECT_EQ(market_state.preview()["ttl"].toLongLong(), 25);
  // Now 35 seconds after arrival, so the count rests at 0 and does not go negative.
  now += 30'000;
  EXPECT_EQ(market_state.preview()["ttl"].toLongLong(), 0);
  // The countdown belongs to the open preview and is forgotten when it closes.
  close("/desktopOrderPreview");
  EXPECT_EQ(market_state.order_ttl().text(), "OrderTtlState.empty()");
}

TEST_F(MarketStateTest, AQuoteThatRanOutDuringTheSigningCheckIsNotAccepted) {
  // With the PIN on, Accept waits for an entry that the test answers, which leaves room to move
  // the clock in between.
  settings.pin = true;
  open_page();
  market_state.setLimitMode(false);
  market_state.setSell(true);
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id(), 0, 30'000);
  market_state.marketContinue(false);
  fake.reset();
  market_state.acceptPreview();
  pump();
  // The check is open and nothing has been sent. The quote was good for 30 seconds when Accept was
  // pressed.
  ASSERT_EQ(settings.entries.size(), 1u);
  // The PIN is entered after the quote's time ran out.
  now += 31'000;
  // A yes after 31 seconds. The time is looked at again once the check is answered, because the
  // quote may run out while the user is typing.
  settings.entries[0].resolve(true);
  pump();
  EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty());
  EXPECT_TRUE(routes().empty()) << "the preview of the spent quote closes";
}

// The desktop asks for the right to sign once while the markets page is
// shown; a new visit asks again.
TEST_F(MarketStateTest, DesktopAsksForTheRightToSignOncePerVisit) {
  settings.pin = true;
  // One whole trade: amount, quote, preview, accept. A fresh amount is typed each time because a
  // refused accept clears the form.
  auto accept_once = [this](const char* amount) {
    market_state.setMarketAmount(amount);
    quote_success(market_state.quotes().client_sub_id());
    market_state.marketContinue(false);
    market_state.acceptPreview();
    pump();
  };
  open_page();
  market_state.setLimitMode(false);
  market_state.setSell(true);
  fake.reset();
  accept_once("0.01");
  ASSERT_EQ(settings.entries.size(), 1u);
  settings.entries[0].resolve(true);
  pump();
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  // Ends the first accept on the server's side, so the second is not held back by a wait that is
  // still open.
  refuse_accept("no utxo");
  close("/desktopQuoteError");
  accept_once("0.02");
  EXPECT_EQ(settings.entries.size(), 1u) << "no second check in the same visit";
  // The second request went out with no new PIN entry: the yes from the first was kept while the
  // page stayed shown.
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote).size(), 2u);
  refuse_accept("no utxo");
  close("/desktopQuoteError");
  EXPECT_EQ(checks, 1) << "the check ran with the in-progress flag raised";
  market_state.page_hidden();
  pump();
  // The grant lives as long as some screen watches it. With the page gone the count is 0 and the
  // yes is dropped.
  EXPECT_EQ(one_time.watchers(), 0);
  EXPECT_FALSE(one_time.granted()) << "the page gone, the grant goes";
  open_page();
  // Mode is set again because the page's values began afresh with the new visit.
  market_state.setLimitMode(false);
  accept_once("0.03");
  EXPECT_EQ(settings.entries.size(), 2u);
}

// The grant is one for the app: a yes given on another trading screen (the
// instant swap) while the markets page is shown holds there too; a check
// that answers after every screen has gone is not kept.
TEST_F(MarketStateTest, TheAuthorisationIsSharedWithTheOtherTradingScreens) {
  settings.pin = true;
  one_time.watch();  // the instant swap's screen
  one_time.authorize();
  ASSERT_EQ(settings.entries.size(), 1u);
  open_page();
  // The markets page has joined the first screen. The count matters for the next step: one can
  // leave and the check still has somebody waiting for it.
  EXPECT_EQ(one_time.watchers(), 2);
  // The screen that asked leaves while its check is open. The page still watches, so the yes that
  // follows is kept for it.
  one_time.unwatch();
  settings.entries[0].resolve(true);
  pump();
  EXPECT_TRUE(one_time.granted());
  market_state.setLimitMode(false);
  market_state.setSell(true);
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id());
  market_state.marketContinue(false);
  fake.reset();
  market_state.acceptPreview();
  pump();
  EXPECT_EQ(settings.entries.size(), 1u) << "granted already";
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  refuse_accept("no utxo");
  close("/desktopQuoteError");

  // A check still open when the last screen goes: its yes is not kept.
  market_state.page_hidden();
  pump();
  one_time.watch();
  one_time.authorize();
  ASSERT_EQ(settings.entries.size(), 2u);
  // Nobody watches any more when the yes arrives. Keeping it would let a later screen sign without
  // asking.
  one_time.unwatch();
  settings.entries[1].resolve(true);
  pump();
  EXPECT_FALSE(one_time.granted());
  // A refusal is not kept either.
  one_time.watch();
  one_time.authorize();
  settings.entries.back().resolve(false);
  pump();
  EXPECT_FALSE(one_time.granted());
  one_time.unwatch();
}

TEST_F(MarketStateTest, AcceptErrorClosesThePreviewAndIsShown) {
  open_page();
  market_state.setLimitMode(false);
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id());
  // True asks for the order type in the preview; the quote belongs to no started order, so it
  // reads "Online".
  market_state.marketContinue(true);
  EXPECT_TRUE(market_state.preview()["showOrderType"].toBool());
  EXPECT_EQ(market_state.preview()["orderType"].toString(), "Online");
  market_state.acceptPreview();
  pump();
  // The refusal swaps the preview for the error dialog and clears the amount, so the refused quote
  // cannot be used again.
  refuse_accept("no utxo");
  EXPECT_EQ(routes(), std::vector<QString>{"/desktopQuoteError"});
  EXPECT_EQ(market_state.acceptError(), "no utxo");
  EXPECT_EQ(market_state.marketAmount(), "");
  close("/desktopQuoteError");
  EXPECT_TRUE(routes().empty());
}

TEST_F(MarketStateTest, QuoteResetForgetsTheQuoteAndTheAcceptAnswer) {
  open_page();
  market_state.setLimitMode(false);
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id());
  ASSERT_EQ(market_state.quoteKind(), "success");
  market_state.marketContinue(true);
  market_state.acceptPreview();
  pump();
  refuse_accept("no utxo");
  ASSERT_EQ(market_state.acceptError(), "no utxo");
  // Called with the error dialog still open: the reset clears the state behind the dialog, not the
  // dialog itself, which the test closes on its own.
  market_state.reset_quote();
  EXPECT_EQ(market_state.quoteKind(), "none");
  EXPECT_EQ(market_state.acceptError(), "");

  close("/desktopQuoteError");

  // An accepted swap whose transaction has not arrived: the held answer
  // goes as well, so the transaction arriving later opens no popup and
  // the next accept is not blocked.
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id());
  market_state.marketContinue(true);
  market_state.acceptPreview();
  pump();
  pb::From accepted;
  accepted.mutable_accept_quote()->set_quote_id(77);
  accepted.mutable_accept_quote()->mutable_success()->set_txid("cd34");
  reply(accepted);
  // The accept has been answered and waits for its transaction. Without the reset this state would
  // last until "cd34" showed up.
  ASSERT_EQ(market_state.preview()["acceptState"].toString(), "accepting");
  ASSERT_FALSE(market_state.preview()["acceptEnabled"].toBool());
  market_state.reset_quote();
  EXPECT_EQ(market_state.preview()["acceptState"].toString(), "empty");
  EXPECT_TRUE(market_state.preview()["acceptEnabled"].toBool());
  // The preview may still be open here, so the routes are compared with what they were and not
  // with an empty list.
  const auto before = routes();
  pb::From txs;
  auto* item = txs.mutable_updated_txs()->add_items();
  item->set_id("cd34");
  item->mutable_tx()->set_txid("cd34");
  reply(txs);
  pump();
  EXPECT_EQ(routes(), before);
  for (const auto& d : dialogs.open()) EXPECT_NE(d.toMap()["kind"].toString(), "DTxPopup");
}

TEST_F(MarketStateTest, LimitReviewSubmitsTheChosenOptionsAndShowsTheResult) {
  open_page();
  market_state.setSell(false);
  market_state.setLimitAmount("0.5");
  // An amount alone is not enough to send; the price has to be there as well.
  EXPECT_FALSE(market_state.limitButtonEnabled());
  market_state.setLimitPrice("25000");
  EXPECT_TRUE(market_state.limitButtonEnabled());
  market_state.limitContinue();
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopLimitPanelReviewOrder"});
  // The argument picks an entry in the list of lifetimes: 5 is three days, sent below as 259,200
  // seconds.
  market_state.setTtl(5);
  market_state.setPrivate(true);
  pb::From price;
  *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  price.mutable_market_price()->set_ind_price(100);
  reply(price);
  market_state.setTracking(true);
  // 0.35 x 10 - 5 = -1.5 percent, so the factor is 0.985 and the price 98.5 at an index of 100.
  // Half a unit then costs 49.25, and since no balance was reported that is too much.
  market_state.setTrackingPosition(0.35);  // -1.5 %
  EXPECT_EQ(market_state.review()["price"].toString(), "98.5");
  EXPECT_EQ(market_state.review()["aggregate"].toString(), "49.25000000");
  EXPECT_TRUE(market_state.review()["aggregateTooHigh"].toBool());
  fake.reset();
  market_state.submitReview();
  pump();
  auto sent = fake.of(pb::To::kOrderSubmit);
  ASSERT_EQ(sent.size(), 1u);
  const auto& r = sent[0].order_submit();
  EXPECT_EQ(r.base_amount(), 50'000'000u);
  // A tracking order sends its factor and leaves the price out, though a price of 25000 was typed
  // in the form before.
  EXPECT_FALSE(r.has_price());
  EXPECT_DOUBLE_EQ(r.price_tracking(), 0.985);
  EXPECT_EQ(r.ttl_seconds(), 259200u);
  EXPECT_TRUE(r.private_());
  EXPECT_FALSE(r.two_step());
  EXPECT_EQ(r.trade_dir(), pb::BUY);
  // The review closes when the order is sent; the result gets a dialog of its own once the server
  // answers.
  EXPECT_TRUE(routes().empty());
  // The server stored the order and filled it at once: it never joins the
  // own orders, and the result is still shown.
  pb::From stored;
  *stored.mutable_order_submit()->mutable_submit_succeed() = own(500, pb::BUY, 50'000'000, 25000);
  // The reply must repeat the request's id, or it would be taken for the answer to another order.
  stored.mutable_order_submit()->set_request_id(r.request_id());
  reply(stored);
  ASSERT_EQ(routes(), std::vector<QString>{"/orderSubmitDialog"});
  EXPECT_EQ(market_state.submitResult()["kind"].toString(), "success");
  EXPECT_EQ(market_state.submitResult()["amount"].toString(), "0.50");
  // The result is written from the order the server stored, at 25000 and 0.5, not from the tracked
  // price of 98.5 in the review.
  EXPECT_EQ(market_state.submitResult()["price"].toString(), "25000.00000000");
  EXPECT_EQ(market_state.submitResult()["total"].toString(), "12500.00000000");
  EXPECT_FALSE(market_state.limitButtonEnabled());
  EXPECT_EQ(market_state.limitAmount(), "");
  close("/orderSubmitDialog");
  // Closing the dialog forgets the result, which leaves the form ready for the next order.
  EXPECT_EQ(market_state.submitResult()["kind"].toString(), "none");
  market_state.setLimitAmount("0.5");
  market_state.setLimitPrice("25000");
  EXPECT_TRUE(market_state.limitButtonEnabled());
}

TEST_F(MarketStateTest, RefusedOrdersShowTheirErrorEvenWithoutText) {
  open_page();
  // An empty error text is still a refusal. The dialog opens and shows some text, because an empty
  // one would look like nothing happened.
  for (const char* text : {"not enough funds", ""}) {
    pb::From refused;
    refused.mutable_order_submit()->set_error(text);
    // The order is submitted while the reply is being built, so that the reply carries the id of
    // that very request.
    refused.mutable_order_submit()->set_request_id(submit_limit());
    reply(refused);
    ASSERT_EQ(routes(), std::vector<QString>{"/orderSubmitDialog"}) << text;
    EXPECT_EQ(market_state.submitResult()["kind"].toString(), "error");
    EXPECT_FALSE(market_state.submitResult()["error"].toString().isEmpty());
    close("/orderSubmitDialog");
  }
  pb::From gaid;
  // The domain comes from the server and contains a path, so it is no plain domain and the result
  // offers no link.
  gaid.mutable_order_submit()->mutable_unregistered_gaid()->set_domain_agent("evil.com/phish");
  gaid.mutable_order_submit()->set_request_id(submit_limit());
  reply(gaid);
  EXPECT_EQ(market_state.submitResult()["link"].toString(), "");
}

TEST_F(MarketStateTest, LimitChecksUseTheMarketsMinimums) {
  // With the fee on the base side the minimum applies to the amount. It is 10,000 units, so
  // 0.00009999 (9,999 units) fails and 0.0001 passes.
  open_page(pb::BASE);
  pb::From mins;
  mins.mutable_min_market_amounts()->set_lbtc(10'000);
  mins.mutable_min_market_amounts()->set_usdt(0);
  mins.mutable_min_market_amounts()->set_eurx(0);
  reply(mins);
  market_state.setLimitPrice("100");
  market_state.setLimitAmount("0.00009999");
  EXPECT_TRUE(market_state.insufficient_amount());
  EXPECT_FALSE(market_state.limitAmountError().isEmpty());
  EXPECT_FALSE(market_state.limitButtonEnabled());
  market_state.setLimitAmount("0.0001");
  EXPECT_TRUE(market_state.limitButtonEnabled());
  // A new market clears the typed texts.
  market_state.selectPair(kPolicy, kEurx);
  EXPECT_EQ(market_state.limitAmount(), "");
  EXPECT_EQ(market_state.limitPrice(), "");
}

TEST_F(MarketStateTest, OwnOrderTimeLeftCountsFromWhenItWasFirstSeen) {
  open_page();
  own_orders({own(7, pb::SELL, 100'000'000, 25000, 3600)});
  auto& m = market_state.own_orders_model();
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(m.data(m.index(0), OwnOrdersModel::ExpiryRole).toString(), "1h 0m");
  // Ten seconds later the same order arrives again in a new list. Its start is remembered by id,
  // so 3,590 seconds are left, while order 8 has no end to count to.
  now += 10'000;
  // Another list of the same orders does not start the clock again.
  own_orders({own(7, pb::SELL, 100'000'000, 25000, 3600), own(8, pb::BUY, 1, 1)});
  EXPECT_EQ(m.data(m.index(0), OwnOrdersModel::ExpiryRole).toString(), "59m 50s");
  EXPECT_EQ(m.data(m.index(1), OwnOrdersModel::ExpiryRole).toString(), "∞");
  EXPECT_FALSE(m.data(m.index(0), OwnOrdersModel::ExpiringRole).toBool());
  // 3,605 seconds have now passed, more than the hour the order had. An order without a lifetime
  // does not expire however late it is.
  now += 3'595'000;
  EXPECT_TRUE(m.data(m.index(0), OwnOrdersModel::ExpiringRole).toBool());
  EXPECT_FALSE(m.data(m.index(1), OwnOrdersModel::ExpiringRole).toBool());
  market_state.copyShareLink("7");
  EXPECT_EQ(clipboard, "https://app.example/swap/?order_id=7");
}

TEST_F(MarketStateTest, EditSendsTheNewAmountAndPriceAndDeleteAsksFirst) {
  open_page();
  own_orders({own(7, pb::SELL, 100'000'000, 25000)});
  market_state.editOrder("7");
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopOrderEdit"});
  auto e = market_state.edit();
  // The fields open with the order's own values, so accepting at once is allowed and would send
  // them unchanged.
  EXPECT_EQ(e["amount"].toString(), "1");
  EXPECT_EQ(e["price"].toString(), "25000.0");
  EXPECT_TRUE(e["acceptEnabled"].toBool());
  market_state.setEditAmount("2");
  // For a sale the amount received is in the quote asset: 2 x 25,000. It follows the typed text at
  // once.
  EXPECT_EQ(market_state.edit()["receiveAmount"].toString(), "50000.00000000");
  market_state.setEditPrice("");
  EXPECT_FALSE(market_state.edit()["acceptEnabled"].toBool());
  market_state.setEditPrice("26000");
  fake.reset();
  market_state.acceptEdit();
  pump();
  auto edits = fake.of(pb::To::kOrderEdit);
  ASSERT_EQ(edits.size(), 1u);
  // The amount goes out in minimal units, 2 x 100,000,000. A fixed-price order sends its price and
  // no tracking factor.
  EXPECT_EQ(edits[0].order_edit().base_amount(), 200'000'000u);
  EXPECT_DOUBLE_EQ(edits[0].order_edit().price(), 26000);
  EXPECT_FALSE(edits[0].order_edit().has_price_tracking());
  // The dialog closes on sending, before the server has answered; a refusal then comes back in a
  // dialog of its own.
  EXPECT_TRUE(routes().empty());
  // A refused edit.
  pb::From refused;
  refused.mutable_order_edit()->set_success(false);
  refused.mutable_order_edit()->set_error_msg("price out of range");
  refused.mutable_order_edit()->set_request_id(edits[0].order_edit().request_id());
  reply(refused);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopEditOrderError"});
  EXPECT_EQ(market_state.editError(), "price out of range");
  close("/desktopEditOrderError");
  // Delete: "No" and a dismissed question send nothing; "Yes" cancels.
  fake.reset();
  market_state.deleteOrder("7");
  close("/deleteOrder", false);
  market_state.deleteOrder("7");
  // A dismissed question returns an invalid value and counts as "No", so closing the dialog by any
  // other way cannot delete an order.
  close("/deleteOrder");
  EXPECT_TRUE(fake.of(pb::To::kOrderCancel).empty());
  market_state.deleteOrder("7");
  close("/deleteOrder", true);
  ASSERT_EQ(fake.of(pb::To::kOrderCancel).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kOrderCancel)[0].order_cancel().order_id().id(), 7u);
}

TEST_F(MarketStateTest, RefusedEditIsShownOnTheHomeTabToo) {
  // No markets page holds the state: the own orders are the home tab's panel.
  market_state.panelShown();
  own_orders({own(7, pb::SELL, 100'000'000, 25000)});
  market_state.editOrder("7");
  market_state.acceptEdit();
  pump();
  pb::From refused;
  refused.mutable_order_edit()->set_success(false);
  refused.mutable_order_edit()->set_error_msg("price out of range");
  // The id is read from the request sent above. Without it the refusal would not be tied to this
  // edit and would show nothing.
  refused.mutable_order_edit()->set_request_id(last_id(pb::To::kOrderEdit));
  reply(refused);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopEditOrderError"});
  EXPECT_EQ(market_state.editError(), "price out of range");
  close("/desktopEditOrderError");
  // The error text lasts as long as its dialog.
  EXPECT_EQ(market_state.editError(), "");
}

TEST_F(MarketStateTest, TrackingOrderEditSendsTheTrackingFactor) {
  open_page();
  auto o = own(7, pb::BUY, 100'000'000, 100);
  // The order follows the index at +2 percent. Its stored price of 100 is not shown: the page
  // computes 100 x 1.02 = 102.
  o.set_price_tracking(1.02);
  own_orders({o});
  pb::From price;
  *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  price.mutable_market_price()->set_ind_price(100);
  reply(price);
  market_state.editOrder("7");
  EXPECT_EQ(market_state.edit()["price"].toString(), "102");
  EXPECT_EQ(market_state.edit()["trackingText"].toString(), "+2.0%");
  fake.reset();
  market_state.acceptEdit();
  pump();
  auto edits = fake.of(pb::To::kOrderEdit);
  ASSERT_EQ(edits.size(), 1u);
  // Price and factor exclude each other in the request. Sending 102 here would turn a tracking
  // order into a fixed one.
  EXPECT_FALSE(edits[0].order_edit().has_price());
  EXPECT_DOUBLE_EQ(edits[0].order_edit().price_tracking(), 1.02);
}

// Amounts the page computes (amount times price, index times the tracking
// factor, a price from the server) carry more decimals than the asset has:
// they are rounded to its precision, never read as 0.
TEST_F(MarketStateTest, ComputedAmountsAreRoundedToThePrecision) {
  open_page();
  pb::From mins;
  mins.mutable_min_market_amounts()->set_lbtc(0);
  // 100,000 units are 0.001, far below the total of the order. If a computed total were read as 0,
  // the price would be reported as too low.
  mins.mutable_min_market_amounts()->set_usdt(100'000);
  mins.mutable_min_market_amounts()->set_eurx(0);
  reply(mins);
  // A limit order: 0.12345678 x 25000.3 = 3086.45652... USDt.
  market_state.setLimitAmount("0.12345678");
  market_state.setLimitPrice("25000.3");
  EXPECT_FALSE(market_state.insufficient_price(false));
  EXPECT_EQ(market_state.limitPriceError(), "");
  EXPECT_TRUE(market_state.limitButtonEnabled());
  // Index and last prices with more decimals than USDt: each is shown at the
  // precision, and the index-price button fills it.
  struct Price {
    double index, last;
    const char* label;
  };
  // One of the two prices is 0 in each row. A missing index price makes the label and the text
  // fall back to the last price.
  for (const auto& p : {Price{0.000123456789, 0, "Index price:"}, Price{0, 0.000123456789, "Last price:"}}) {
    pb::From price;
    *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
    price.mutable_market_price()->set_ind_price(p.index);
    price.mutable_market_price()->set_last_price(p.last);
    reply(price);
    EXPECT_EQ(market_state.indexPriceLabel(), p.label);
    EXPECT_EQ(market_state.indexPriceText(), "0.00012346") << p.label;
    // Emptied first, so that the text read afterwards can only come from the button.
    market_state.setLimitPrice("");
    market_state.useIndexPrice();
    EXPECT_EQ(market_state.limitPrice(), "0.00012346") << p.label;
  }
  // A tracking order's edit at +1.25 % of an index of 0.00012345: the price
  // 0.0001249931... is a price, and the edit is accepted and sent.
  pb::From price;
  *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  price.mutable_market_price()->set_ind_price(0.00012345);
  reply(price);
  auto o = own(7, pb::BUY, 100'000'000, 0.00012345);
  o.set_price_tracking(1.0125);
  own_orders({o});
  market_state.editOrder("7");
  EXPECT_TRUE(market_state.edit()["acceptEnabled"].toBool());
  fake.reset();
  market_state.acceptEdit();
  pump();
  auto edits = fake.of(pb::To::kOrderEdit);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_DOUBLE_EQ(edits[0].order_edit().price_tracking(), 1.0125);
}

// Prices and percentages reach the server as typed whatever the process
// locale: under a comma locale the C library reads "1.025" as 1.
TEST_F(MarketStateTest, OrdersGoOutAtTheirPricesUnderACommaLocale) {
  // Holds the process in a locale with a decimal comma while it lives. Where no such locale is
  // installed the test is skipped, since it would prove nothing.
  brevisto_testing::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.missing();
  const auto d = [](const char* t) { return *Decimal::parse(t); };
  EXPECT_EQ(change_percent_text(-1.255), "-1.25%");
  EXPECT_DOUBLE_EQ((AggregateVolume{d("1.5"), d("20000.5"), 8}.asDouble()), 30000.75);
  EXPECT_TRUE(volume_too_high({d("1"), d("100.00000001"), 8}, "100.00000000", true));

  open_page();
  market_state.setSell(false);
  market_state.setLimitAmount("0.5");
  market_state.setLimitPrice("25000.25");
  market_state.limitContinue();
  pb::From price;
  *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  price.mutable_market_price()->set_ind_price(100);
  reply(price);
  market_state.setTracking(true);
  market_state.setTrackingPosition(0.35);  // -1.5 %
  fake.reset();
  market_state.submitReview();
  pump();
  auto sent = fake.of(pb::To::kOrderSubmit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_DOUBLE_EQ(sent[0].order_submit().price_tracking(), 0.985);

  // Editing a fixed-price order and a tracking one.
  auto fixed = own(7, pb::SELL, 100'000'000, 25000);
  auto tracking = own(8, pb::BUY, 100'000'000, 100);
  tracking.set_price_tracking(1.025);
  // Both orders are in one list, so a fixed price and a factor each pass through the same edit
  // under this locale.
  own_orders({fixed, tracking});
  market_state.editOrder("7");
  market_state.setEditPrice("26000.75");
  fake.reset();
  market_state.acceptEdit();
  pump();
  market_state.editOrder("8");
  EXPECT_EQ(market_state.edit()["trackingText"].toString(), "+2.5%");
  market_state.acceptEdit();
  pump();
  auto edits = fake.of(pb::To::kOrderEdit);
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_DOUBLE_EQ(edits[0].order_edit().price(), 26000.75);
  EXPECT_DOUBLE_EQ(edits[1].order_edit().price_tracking(), 1.025);
}

TEST(MarketValues, ShareLinksEncodeTheirValues) {
  // Without a private id the link holds the order id alone.
  pb::OwnOrder o;
  o.mutable_order_id()->set_id(42);
  EXPECT_EQ(share_link("app.example", o), "https://app.example/swap/?order_id=42");
  // Characters with a meaning in a query are escaped, the percent sign included, so the value
  // comes back whole. The slash is allowed there and stays.
  o.set_private_id("a&b=c#d e/f+g%");
  EXPECT_EQ(share_link("app.example", o),
            "https://app.example/swap/?order_id=42&private_id=a%26b%3Dc%23d%20e%2Ff%2Bg%25");
  o.set_private_id("9f2c-AZ_az.~");
  EXPECT_EQ(share_link("app.example", o), "https://app.example/swap/?order_id=42&private_id=9f2c-AZ_az.~");
}

TEST_F(MarketStateTest, BookClicksTakeOthersAndOwnOfflineOrdersAndEditOwnOnlineOrders) {
  open_page();
  market_state.setLimitMode(false);
  // Asks run from the lowest price up, so row 0 on that side is order 2 and row 1 is order 3.
  book({order(1, pb::BUY, 100, 0.5), order(2, pb::SELL, 100, 0.9), order(3, pb::SELL, 100, 1.0)});
  own_orders({own(2, pb::SELL, 100, 0.9), own(3, pb::SELL, 100, 1.0, 0, true)});
  fake.reset();
  // The second argument picks the side: true is the bid of that row, false the ask.
  market_state.clickBookOrder(0, true);
  ASSERT_EQ(fake.of(pb::To::kStartOrder).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kStartOrder)[0].start_order().order_id(), 1u);
  // Starting an order from the book moves the page from market to limit mode, so the mode is set
  // back before the next click.
  EXPECT_TRUE(market_state.limitMode());
  // One's own offline order is started like another trader's.
  market_state.setLimitMode(false);
  market_state.clickBookOrder(1, false);
  ASSERT_EQ(fake.of(pb::To::kStartOrder).size(), 2u);
  EXPECT_EQ(fake.of(pb::To::kStartOrder)[1].start_order().order_id(), 3u);
  EXPECT_TRUE(market_state.limitMode());
  EXPECT_TRUE(routes().empty());
  // Created only now, so the captured lines belong to the refused edit and the click after it.
  brevisto_client::testing::CaptureLogger log;
  market_state.editOrder("3");
  EXPECT_TRUE(routes().empty()) << "an offline order cannot be edited";
  EXPECT_TRUE(log.has_at(base::log::Level::Warn, "Offline order cant be edited")) << log.dump();
  market_state.clickBookOrder(0, false);
  EXPECT_EQ(routes(), std::vector<QString>{"/desktopOrderEdit"});
  EXPECT_EQ(fake.of(pb::To::kStartOrder).size(), 2u) << "an own online order is edited, not taken";
}

TEST_F(MarketStateTest, TakenOrderPreviewsItsQuoteOrShowsItsFailure) {
  open_page();
  market_state.startOrder(42);
  pb::From started;
  started.mutable_start_order()->set_order_id(42);
  started.mutable_start_order()->set_request_id(last_id(pb::To::kStartOrder));
  // The success describes the order being taken. It differs from the listed market on purpose: its
  // fee is on the base side, while the market's is on the quote side.
  auto* s = started.mutable_start_order()->mutable_success();
  *s->mutable_asset_pair() = pair(kPolicy, kUsdt);
  s->set_trade_dir(pb::BUY);
  s->set_amount(1000);
  s->set_price(950);
  s->set_fee_asset(pb::BASE);
  s->set_two_step(true);
  reply(started);
  // The subscription id is right but the order id is not. Both must match before a preview opens.
  quote_success(market_state.quotes().client_sub_id(), 7);
  EXPECT_TRUE(routes().empty()) << "a quote of another order";
  quote_success(market_state.quotes().client_sub_id(), 42);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopOrderPreview"});
  // Comes from the two-step flag of the started order; without such an order the preview says
  // "Online".
  EXPECT_EQ(market_state.preview()["orderType"].toString(), "Offline");
  EXPECT_EQ(market_state.preview()["feeTicker"].toString(), "L-BTC");
  ASSERT_TRUE(market_state.preview_quote());
  EXPECT_EQ(market_state.preview_quote()->feeAssetType, pb::BASE) << "the start order's fee asset";
  ASSERT_TRUE(market_state.preview_quote()->startOrderSuccess);
  EXPECT_EQ(market_state.preview_quote()->startOrderSuccess->amount(), 1000u);
  // The quote of a taken order stays in the preview and does not fill the market form.
  EXPECT_EQ(market_state.quoteKind(), "none");
  fake.reset();
  close("/desktopOrderPreview");
  // Closing the preview ends the stream of quotes that the start had opened.
  EXPECT_EQ(fake.cases(), std::vector<pb::To::MsgCase>{pb::To::kStopQuotes});
  // A refused start.
  market_state.startOrder(43);
  pb::From failed;
  failed.mutable_start_order()->set_order_id(43);
  failed.mutable_start_order()->set_error("order not found");
  failed.mutable_start_order()->set_request_id(last_id(pb::To::kStartOrder));
  reply(failed);
  ASSERT_EQ(routes(), std::vector<QString>{"/startOrderErrorDialog"});
  EXPECT_EQ(market_state.startOrderFailure()["error"].toString(), "order not found");
  close("/startOrderErrorDialog");
  EXPECT_TRUE(routes().empty());
}

// Before the server has listed a market the chart view has nothing to draw:
// it says it is connecting; with a market it draws, connected or not.
TEST_F(MarketStateTest, TheChartSaysWhyItHasNoMarket) {
  // Shown without a market list, unlike open_page(), so the chart has no pair to draw.
  market_state.page_shown();
  market_state.showChart();
  EXPECT_TRUE(market_state.chartShown());
  EXPECT_EQ(market_state.chartNotice(), "Connecting ...");
  pb::From up;
  up.mutable_server_connected();
  reply(up);
  // Connected and still without a market: the notice is about the link alone and goes away.
  EXPECT_EQ(market_state.chartNotice(), "");
  pb::From down;
  down.mutable_server_disconnected();
  reply(down);
  EXPECT_EQ(market_state.chartNotice(), "Connecting ...");
  open_page();
  // The server is still away here, yet a market is known, so the chart is drawn and says nothing.
  EXPECT_EQ(market_state.chartNotice(), "");
}

// On the phone the book says "Connecting ..." while the server is away:
// no row of the book it had stays under it to be tapped; the book comes
// back with the server. The desktop keeps its rows, dimmed by its page.
TEST_F(MarketStateTest, ThePhoneBookHoldsNoRowsWithoutTheServer) {
  // The connection and the book are the same in each pass; only the interface changes, and with it
  // the expected emptiness of the rows.
  for (const bool desktop : {false, true}) {
    common::utils::FlavorConfig({.isDesktop = desktop});
    pb::From up;
    up.mutable_server_connected();
    reply(up);
    open_page();
    book({order(1, pb::BUY, 100, 0.5), order(4, pb::SELL, 1000, 0.9)});
    const auto& rows = market_state.book_model();
    ASSERT_EQ(rows.orderIdAt(0, true), "1");
    pb::From down;
    down.mutable_server_disconnected();
    reply(down);
    EXPECT_EQ(rows.orderIdAt(0, true).isEmpty(), !desktop) << desktop;
    EXPECT_EQ(rows.orderIdAt(0, false).isEmpty(), !desktop) << desktop;
    // The click lands where an order used to be. On the phone there is no row behind it, so no
    // request may leave.
    fake.reset();
    market_state.clickBookOrder(0, true);
    EXPECT_EQ(fake.of(pb::To::kStartOrder).empty(), !desktop) << desktop;
    reply(up);
    // The book was not sent again: it was kept while the server was away and only its rows were
    // hidden.
    EXPECT_EQ(rows.orderIdAt(0, true), "1") << desktop;
  }
  common::utils::FlavorConfig({.isDesktop = true});
}

TEST_F(MarketStateTest, ChartsFollowTheFlagAndTheStream) {
  open_page();
  fake.reset();
  market_state.showChart();
  ASSERT_EQ(fake.of(pb::To::kChartsSubscribe).size(), 1u);
  // Opening the chart asks for the details of the quote asset along with the candles.
  EXPECT_EQ(fake.of(pb::To::kAssetDetails)[0].asset_details().asset_id(), kUsdt);
  pb::From data;
  *data.mutable_charts_subscribe()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  for (const char* t : {"2026-12-15T10:00:00Z", "2026-12-15T11:00:00Z", "2026-12-15T12:00:00Z"}) {
    auto* p = data.mutable_charts_subscribe()->add_data();
    p->set_time(t);
    p->set_open(100);
    p->set_close(110);
    p->set_high(120);
    p->set_low(90);
    p->set_volume(1);
  }
  reply(data);
  ASSERT_EQ(market_state.candle_model().count(), 3);
  pb::From update;
  *update.mutable_charts_update()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  auto* u = update.mutable_charts_update()->mutable_update();
  // The time equals that of the last candle, so the update replaces it: three candles remain and
  // the last price is 150.
  u->set_time("2026-12-15T12:00:00Z");
  u->set_open(100);
  u->set_close(150);
  u->set_high(160);
  u->set_low(95);
  u->set_volume(2);
  reply(update);
  EXPECT_EQ(market_state.candle_model().count(), 3);
  const Stats st = market_state.chart_stats_now();
  EXPECT_DOUBLE_EQ(st.last, 150);
  EXPECT_DOUBLE_EQ(st.high, 160);
  // From the open of the oldest candle to the newest close: 150 / 100 - 1 is 50 percent.
  EXPECT_DOUBLE_EQ(st.changePercent, 50);
  EXPECT_EQ(market_state.stats()[3].toMap()["value"].toString(), "50.00%");
  // Statistics describe only assets the shown market trades.
  EXPECT_DOUBLE_EQ(market_state.asset_stats(kToken).last, 0);
  u->set_time("not a time");
  reply(update);
  EXPECT_EQ(market_state.candle_model().count(), 3);
  // An answer with one unreadable point changes nothing.
  data.mutable_charts_subscribe()->mutable_data(0)->set_time("not a time");
  data.mutable_charts_subscribe()->mutable_data(1)->set_close(1);
  reply(data);
  EXPECT_EQ(market_state.candle_model().count(), 3);
  EXPECT_DOUBLE_EQ(market_state.chart_stats_now().last, 150);
  // Values past what minimal units hold are refused, never shown wrapped.
  u->set_time("2026-12-15T13:00:00Z");
  u->set_close(150);
  // Far beyond a 64-bit amount. The high and the volume are left blank while the close, which is
  // in range, is still shown.
  u->set_high(1e300);
  u->set_volume(1e300);
  reply(update);
  const auto stats = market_state.stats();
  EXPECT_EQ(stats[1].toMap()["value"].toString(), "") << "30d High";
  EXPECT_EQ(stats[4].toMap()["value"].toString(), "") << "30d Vol";
  EXPECT_EQ(stats[2].toMap()["value"].toString(), "150.00") << "Last";
  fake.reset();
  market_state.hideChart();
  EXPECT_EQ(fake.cases(), std::vector<pb::To::MsgCase>{pb::To::kChartsUnsubscribe});
}

// The history lives with its views: each view built starts it again empty
// with a new first page, and an answer for a history already discarded
// fills nothing.
TEST_F(MarketStateTest, HistoryStartsAgainWithEachViewBuilt) {
  open_page();
  const auto answer = [&](std::uint64_t from, std::uint64_t to, std::optional<std::uint64_t> id = std::nullopt) {
    history_page(from, to, id);
  };
  auto& h = market_state.history_model();
  market_state.loadFirstHistory();
  answer(1, 20);
  // A full first page, so there is something that the next view has to throw away.
  ASSERT_EQ(h.count(), 20);
  // The view moves from one page to the other: the new one is built before
  // the old one goes, and starts again from the first page.
  market_state.loadFirstHistory();
  EXPECT_EQ(h.count(), 0);
  // The old view reports its end after the new one has started. That must not cancel the new one's
  // request, which is answered next.
  market_state.historyHidden();
  auto loads = fake.of(pb::To::kLoadHistory);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].load_history().skip(), 0u);
  answer(1, 20);
  EXPECT_EQ(h.count(), 20);
  // A next page on its way when the tab goes: its answer is dropped, and
  // the tab shown again asks for the first page.
  market_state.loadMoreHistory(430);
  // Saved before the newer request, so that its answer can be sent late.
  const auto discarded = last_history_request();
  market_state.historyHidden();
  EXPECT_EQ(h.count(), 0);
  EXPECT_FALSE(market_state.historyHasMore());
  market_state.loadFirstHistory();
  loads = fake.of(pb::To::kLoadHistory);
  // Four in all: two first pages, the next page that was dropped, and a first page again.
  ASSERT_EQ(loads.size(), 4u);
  EXPECT_EQ(loads[3].load_history().skip(), 0u);
  // These entries would be new to the list, so if the id were not compared the count would be 10.
  answer(21, 30, discarded);
  EXPECT_EQ(h.count(), 0) << "the answer for the discarded list";
  answer(1, 20);
  EXPECT_EQ(h.count(), 20);
}

// Every way a history page's wait can end: the history is loadable again
// (the next view, or the server coming back, asks for the first page), the
// next page is taken, and the late answer of the page that ended fills
// nothing. The wait has no deadline.
TEST_F(MarketStateTest, AHistoryPageThatEndsWithoutItsAnswerLeavesTheHistoryLoadable) {
  // As for the orders, but with one difference: after a lost link the history asks again by
  // itself, so that case needs no new view.
  enum class End { reply, error_reply, connection_lost, restart, view_gone };
  for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::view_gone}) {
    SCOPED_TRACE(static_cast<int>(end));
    fake.reset();
    open_page();
    pb::From up;
    up.mutable_server_connected();
    reply(up);
    auto& h = market_state.history_model();
    market_state.loadFirstHistory();
    const auto first = last_history_request();
    ASSERT_NE(first, 0u);
    switch (end) {
      case End::reply: history_page(1, 20, first); break;
      case End::error_reply: {
        pb::From failed;
        // A failed page has a total of 0 and an error text. It ends the wait without adding
        // entries.
        failed.mutable_load_history()->set_total(0);
        failed.mutable_load_history()->set_request_id(first);
        failed.mutable_load_history()->set_error_msg("Not connected");
        reply(failed);
        break;
      }
      case End::connection_lost: {
        pb::From down;
        down.mutable_server_disconnected();
        reply(down);
        reply(up);  // back: the shown history asks for its first page again
        break;
      }
      case End::restart: emit wallet->clientStarting(); break;
      case End::view_gone: market_state.historyHidden(); break;
    }
    if (end != End::connection_lost) {
      // The next view asks again.
      if (end != End::view_gone) market_state.historyHidden();
      market_state.loadFirstHistory();
    }
    const auto next = last_history_request();
    // A new id shows that a request really was sent; an unchanged one would mean that the old wait
    // still blocks the history.
    ASSERT_NE(next, first) << "a new first page is asked for";
    EXPECT_EQ(fake.of(pb::To::kLoadHistory).back().load_history().skip(), 0u);
    // The late answer of the page that ended fills nothing; the new one fills the list.
    history_page(1, 5, first);
    EXPECT_EQ(h.count(), 0);
    history_page(1, 20, next);
    EXPECT_EQ(h.count(), 20);
    EXPECT_TRUE(market_state.historyHasMore());
    market_state.historyHidden();
    market_state.page_hidden();
    pump();
  }
}

TEST_F(MarketStateTest, HistoryLoadsPagesOneAtATime) {
  open_page();
  market_state.loadFirstHistory();
  // The second call finds the first page on its way and sends nothing.
  market_state.loadFirstHistory();
  auto loads = fake.of(pb::To::kLoadHistory);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].load_history().count(), 20u);
  EXPECT_EQ(loads[0].load_history().skip(), 0u);
  pb::From page;
  page.mutable_load_history()->set_total(50);
  page.mutable_load_history()->set_request_id(last_history_request());
  for (std::uint64_t i = 1; i <= 20; ++i) {
    auto* h = page.mutable_load_history()->add_list();
    h->set_id(1'700'000'000'000 + i);
    h->mutable_order_id()->set_id(i);
    *h->mutable_asset_pair() = pair(kPolicy, kUsdt);
    h->set_trade_dir(pb::SELL);
    h->set_base_amount(1000);
    h->set_quote_amount(250'000);
    h->set_price(250);
    // One entry differs, so the texts of the rows show that each takes its own status.
    h->set_status(i == 1 ? pb::REPLACED : pb::MEMPOOL);
  }
  reply(page);
  EXPECT_EQ(market_state.history_model().count(), 20);
  EXPECT_TRUE(market_state.historyHasMore());
  auto& h = market_state.history_model();
  EXPECT_EQ(h.data(h.index(0), HistoryModel::StatusRole).toString(), "Replaced");
  EXPECT_EQ(h.data(h.index(0), HistoryModel::StatusDescriptionRole).toString(),
            "Offline order UTXO replaced by some other offline order");
  EXPECT_EQ(h.data(h.index(1), HistoryModel::StatusRole).toString(), "Mempool");
  // Numbers that match no known status give an empty text.
  EXPECT_EQ(hist_status_text(0), "");
  EXPECT_EQ(hist_status_text(99), "");
  // A sale sends the base asset: 1,000 minimal units, written at eight decimals.
  EXPECT_EQ(h.data(h.index(0), HistoryModel::SentRole).toString(), "0.00001000");
  // One entry per 43-pixel row scrolled by, as many as are left at most.
  market_state.loadMoreHistory(430);
  // 430 / 43 rows is ten entries, starting after the twenty already loaded. The second call is
  // ignored while that page is on its way.
  market_state.loadMoreHistory(430);
  loads = fake.of(pb::To::kLoadHistory);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].load_history().skip(), 20u);
  EXPECT_EQ(loads[1].load_history().count(), 10u);
  // An update of a loaded entry replaces it; one of a new entry is appended.
  pb::From updated;
  *updated.mutable_history_updated()->mutable_order() = page.load_history().list(0);
  // The same entry with a new status. It is found by its id and replaced, so the count stays at
  // 20.
  updated.mutable_history_updated()->mutable_order()->set_status(pb::CONFIRMED);
  reply(updated);
  EXPECT_EQ(h.count(), 20);
  EXPECT_EQ(h.data(h.index(0), HistoryModel::StatusRole).toString(), "Confirmed");
  // The next ten arrive; a long scroll asks for no more than are left.
  pb::From more;
  more.mutable_load_history()->set_total(50);
  more.mutable_load_history()->set_request_id(last_history_request());
  for (std::uint64_t i = 21; i <= 30; ++i) {
    auto* e = more.mutable_load_history()->add_list();
    *e = page.load_history().list(0);
    e->set_id(1'700'000'000'000 + i);
    e->mutable_order_id()->set_id(i);
  }
  reply(more);
  EXPECT_EQ(h.count(), 30);
  // 2000 pixels would be 46 rows, but only 50 - 30 = 20 entries are left, and that is what is
  // asked for.
  market_state.loadMoreHistory(2000);
  loads = fake.of(pb::To::kLoadHistory);
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[2].load_history().skip(), 30u);
  EXPECT_EQ(loads[2].load_history().count(), 20u);

  // The texts are looked up under the context their literals are marked with.
  struct Recording : QTranslator {
    mutable std::vector<std::pair<std::string, std::string>> asked;
    // Overridden because no table is loaded, and the base class would therefore call the
    // translator empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
      asked.emplace_back(context, source);
      return std::string_view(context) == "HistoryModel" ? QStringLiteral("<%1>").arg(QLatin1String(source)) : QString();
    }
  } translator;
  QCoreApplication::installTranslator(&translator);
  // Both texts are read while the translator is installed. They come from entries loaded before,
  // so the lookup happens on reading and not on arrival.
  const QString status = h.data(h.index(0), HistoryModel::StatusRole).toString();
  const QString description = h.data(h.index(1), HistoryModel::StatusDescriptionRole).toString();
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(status, "<Confirmed>");
  EXPECT_EQ(description, "<Swap succeed and tx is mempool>");
}

// With a language's table loaded, the market texts the state and its models
// hand to the screens come out of that table.
TEST_F(MarketStateTest, MarketTextsAreShownInTheChosenLanguage) {
  QTranslator table;
  ASSERT_TRUE(table.load(QStringLiteral(":/assets/translations/brevisto_ru.qm")));
  // Installed before the page opens, so texts made early would be caught as well as those made on
  // reading.
  QCoreApplication::installTranslator(&table);
  open_page();
  own_orders({own(7, pb::SELL, 100'000'000, 25000)});
  pb::From page;
  page.mutable_load_history()->set_total(1);
  auto* h = page.mutable_load_history()->add_list();
  h->set_id(1'700'000'000'000);
  *h->mutable_asset_pair() = pair(kPolicy, kUsdt);
  h->set_trade_dir(pb::BUY);
  h->set_status(pb::CONFIRMED);
  market_state.loadFirstHistory();
  page.mutable_load_history()->set_request_id(last_history_request());
  reply(page);

  // Collects the texts while the table is active and compares them afterwards. The English form is
  // the only one written down: a text passes if it is not empty and differs from that.
  struct Shown {
    std::string what;
    QString text;
    const char* english;
  };
  std::vector<Shown> shown;
  const char* kinds[] = {"Stablecoins", "AMP Listings", "Token Market"};
  const auto columns = market_state.productColumns();
  ASSERT_EQ(columns.size(), 3);
  for (int i = 0; i < 3; ++i) shown.push_back({"market kind " + std::to_string(i), columns[i].toMap()["title"].toString(), kinds[i]});
  const auto& own_rows = market_state.own_orders_model();
  ASSERT_EQ(own_rows.rowCount(), 1);
  const QModelIndex first = own_rows.index(0);
  shown.push_back({"own order side", own_rows.data(first, OwnOrdersModel::SideRole).toString(), "Sell"});
  shown.push_back({"own order type", own_rows.data(first, OwnOrdersModel::OrderTypeRole).toString(), "Public"});
  shown.push_back({"own order steps", own_rows.data(first, OwnOrdersModel::TwoStepRole).toString(), "Online"});
  auto& history = market_state.history_model();
  ASSERT_EQ(history.count(), 1);
  shown.push_back({"history side", history.data(history.index(0), HistoryModel::TypeRole).toString(), "Buy"});
  shown.push_back({"history status", history.data(history.index(0), HistoryModel::StatusRole).toString(), "Confirmed"});
  shown.push_back({"price label", market_state.priceLabel(), "Bid price per unit"});
  shown.push_back({"stats label", market_state.stats()[0].toMap()["label"].toString(), "30d Low"});
  QCoreApplication::removeTranslator(&table);

  for (const auto& s : shown) {
    EXPECT_FALSE(s.text.isEmpty()) << s.what;
    EXPECT_NE(s.text.toStdString(), s.english) << s.what << " is shown in English";
  }
  // The table is gone and the title is English again, so the columns are built anew at each call.
  EXPECT_EQ(market_state.productColumns()[0].toMap()["title"].toString(), "Stablecoins");
}

TEST_F(MarketStateTest, LeavingTheMarketsTabEndsItsSubscriptionsInOrder) {
  open_page();
  // The lease keeps the navigation arguments alive, and the state follows them. Both moves below
  // go through it.
  auto lease = args.acquire();
  lease->setWalletMainArguments(lease->value().fromIndexDesktop(0).copyWith(std::nullopt, WalletMainNavigationItemEnum::markets));
  fake.reset();
  lease->setWalletMainArguments(lease->value().copyWith(std::nullopt, WalletMainNavigationItemEnum::home));
  // The order is part of the rule: first the charts, then the quotes, and the market they belong
  // to last.
  EXPECT_EQ(fake.cases(), (std::vector<pb::To::MsgCase>{pb::To::kChartsUnsubscribe, pb::To::kStopQuotes,
                                                        pb::To::kMarketUnsubscribe}));
  fake.reset();
  lease->setWalletMainArguments(lease->value().copyWith(std::nullopt, WalletMainNavigationItemEnum::markets));
  // Coming back to the tab does not subscribe by itself.
  EXPECT_TRUE(fake.requests().empty());
  // The page gone, its values start afresh on the next visit.
  market_state.page_hidden();
  pump();
  EXPECT_FALSE(market_state.selected_pair());
  // The single row is the one that carries the "empty" texts: the book's orders are gone.
  EXPECT_EQ(market_state.book_model().count(), 1);
}

TEST_F(MarketStateTest, AChangeOfTheJadeFlagSetsTheOrderKindBack) {
  open_page();
  market_state.setOnline(false);
  EXPECT_FALSE(market_state.review()["online"].toBool());
  jade = true;
  // This read is what notices the change. The flag has no signal, so without a read between the
  // two switches it would seem never to have changed.
  EXPECT_FALSE(market_state.review()["online"].toBool()) << "a Jade wallet's orders are offline";
  jade = false;
  EXPECT_TRUE(market_state.review()["online"].toBool()) << "the earlier choice went with the flag's change";
}

// The working-orders panel of the home tab holds its own values without the
// markets page: the history, a tracking order's edit with its market's
// price, and a refused edit's error.
TEST_F(MarketStateTest, TheHomePanelKeepsHistoryEditsAndTheirErrorsWithoutThePage) {
  // The markets are known, but no page is shown, so nothing may choose one.
  pb::From list;
  *list.mutable_market_list()->add_markets() = market(pair(kPolicy, kUsdt), pb::QUOTE);
  reply(list);
  market_state.panel_shown();
  pump();
  EXPECT_FALSE(market_state.selected_pair()) << "the panel picks no market";
  market_state.loadFirstHistory();
  pb::From page;
  page.mutable_load_history()->set_total(1);
  page.mutable_load_history()->set_request_id(last_history_request());
  auto* h = page.mutable_load_history()->add_list();
  h->set_id(1'700'000'000'000);
  *h->mutable_asset_pair() = pair(kPolicy, kUsdt);
  h->set_status(pb::CONFIRMED);
  reply(page);
  EXPECT_EQ(market_state.history_model().count(), 1);

  auto o = own(7, pb::BUY, 100'000'000, 100);
  o.set_price_tracking(1.02);
  own_orders({o});
  fake.reset();
  // A tracking order has no price of its own to show. The edit subscribes to the order's market
  // for as long as the dialog is open and leaves it again afterwards.
  market_state.editOrder("7");
  ASSERT_EQ(fake.of(pb::To::kMarketSubscribe).size(), 1u) << "the order's market gives the tracked price";
  pb::From price;
  *price.mutable_market_price()->mutable_asset_pair() = pair(kPolicy, kUsdt);
  price.mutable_market_price()->set_ind_price(100);
  reply(price);
  // 100 x 1.02, available only because the subscription brought the index price.
  EXPECT_EQ(market_state.edit()["price"].toString(), "102");
  market_state.acceptEdit();
  pump();
  ASSERT_EQ(fake.of(pb::To::kOrderEdit).size(), 1u);
  EXPECT_DOUBLE_EQ(fake.of(pb::To::kOrderEdit)[0].order_edit().price_tracking(), 1.02);
  EXPECT_EQ(fake.of(pb::To::kMarketUnsubscribe).size(), 1u) << "the market is left with the dialog";
  EXPECT_FALSE(market_state.selected_pair());

  pb::From refused;
  refused.mutable_order_edit()->set_success(false);
  refused.mutable_order_edit()->set_error_msg("price out of range");
  // The dialog has closed and the market has been left, yet the edit still waits for this answer.
  refused.mutable_order_edit()->set_request_id(last_id(pb::To::kOrderEdit));
  reply(refused);
  ASSERT_EQ(routes(), std::vector<QString>{"/desktopEditOrderError"});
  EXPECT_EQ(market_state.editError(), "price out of range");
  close("/desktopEditOrderError");

  // The panel gone, its history goes with it.
  market_state.panel_hidden();
  pump();
  EXPECT_EQ(market_state.history_model().count(), 0);
}

// --- the phone-style pages ---

TEST_F(MarketStateTest, APageFollowingAnotherInOneEventKeepsThePagesValues) {
  open_page();
  market_state.selectPair(kPolicy, kEurx);
  market_state.setLimitAmount("0.5");
  // The tab gives way to an order page: one lease goes, the next comes.
  market_state.page_hidden();
  // No pump between leaving and coming back. The values are dropped only when the queue runs, and
  // by then the page is held again.
  market_state.page_shown();
  pump();
  ASSERT_TRUE(market_state.selected_pair());
  EXPECT_EQ(market_state.selected_pair()->quote(), kEurx);
  EXPECT_EQ(market_state.limitAmount(), "0.5");
}

TEST_F(MarketStateTest, PhoneMarketOrderPageStartsEachVisitWithAnEmptyAmount) {
  open_page();  // the markets tab
  market_state.setLimitMode(false);
  market_state.setSell(true);
  // The order page opens over the tab, so two holders exist. When it leaves, the tab still keeps
  // the values.
  market_state.marketPageShown();
  market_state.setMarketAmount("0.01");
  ASSERT_EQ(fake.of(pb::To::kStartQuotes).size(), 1u);
  quote_success(market_state.quotes().client_sub_id());
  ASSERT_TRUE(market_state.marketButtonEnabled());
  // The order page goes back to the tab, which keeps the page's values.
  market_state.page_hidden();
  pump();
  ASSERT_EQ(market_state.marketAmount(), "0.01");
  fake.reset();
  market_state.marketPageShown();
  // The new visit clears the amount that was kept. Clearing it stops the old stream and starts
  // none, so a single stop is sent.
  EXPECT_EQ(market_state.marketAmount(), "");
  EXPECT_EQ(fake.cases(), std::vector<pb::To::MsgCase>{pb::To::kStopQuotes});
  EXPECT_EQ(market_state.quoteKind(), "none");
  EXPECT_FALSE(market_state.marketButtonEnabled());
  ASSERT_TRUE(market_state.selected_pair());
  EXPECT_EQ(market_state.selected_pair()->quote(), kUsdt) << "the market stays";
  // Already empty: the next visit sends nothing.
  market_state.page_hidden();
  pump();
  fake.reset();
  market_state.marketPageShown();
  EXPECT_TRUE(fake.cases().empty());
}

TEST_F(MarketStateTest, PhoneAcceptSendsOnceWhileThePinIsAskedAndAgainAfterARefusal) {
  common::utils::FlavorConfig({.isDesktop = false});
  settings.pin = true;
  open_page();
  // The phone reaches the market form as a page of its own, not by switching the mode of a panel.
  market_state.openMarketOrder();
  market_state.setSell(true);
  market_state.setMarketAmount("0.01");
  quote_success(market_state.quotes().client_sub_id());
  market_state.marketContinue(false);
  ASSERT_EQ(routes(), std::vector<QString>{"/mobileOrderPreview"});
  EXPECT_EQ(dialogs.open()[0].toMap()["kind"].toString(), "MobileOrderPreviewDialog");
  fake.reset();
  // Two presses while the PIN is asked: one check, nothing sent yet.
  market_state.acceptPreview();
  market_state.acceptPreview();
  pump();
  ASSERT_EQ(settings.entries.size(), 1u);
  // Disabled while the PIN is asked, although nothing has been sent: this is what holds back the
  // second press.
  EXPECT_FALSE(market_state.preview()["acceptEnabled"].toBool());
  // The PIN entry is cancelled: nothing sent, Accept can be pressed again.
  settings.entries[0].resolve(false);
  pump();
  EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty());
  EXPECT_TRUE(market_state.preview()["acceptEnabled"].toBool());
  market_state.acceptPreview();
  market_state.acceptPreview();
  pump();
  ASSERT_EQ(settings.entries.size(), 2u);
  settings.entries[1].resolve(true);
  pump();
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  EXPECT_EQ(checks, 2) << "each check with the in-progress flag raised";
  EXPECT_FALSE(one_time.granted()) << "the phone-style interface keeps no yes";
  // The swap reaches the wallet: its details replace the order page.
  pb::From accepted;
  accepted.mutable_accept_quote()->set_quote_id(77);
  accepted.mutable_accept_quote()->mutable_success()->set_txid("ab12");
  reply(accepted);
  pb::From txs;
  auto* item = txs.mutable_updated_txs()->add_items();
  item->set_id("ab12");
  item->mutable_tx()->set_txid("ab12");
  reply(txs);
  pump();
  EXPECT_TRUE(routes().empty());
  // The phone shows the transaction as a page, so the dialogs are gone and the status names the
  // details page.
  EXPECT_EQ(status.value(), Status::txDetails);
}

TEST_F(MarketStateTest, PhoneLimitOrderIsSentOncePerCheckAsTwoStepAndLeadsToTheOwnOrders) {
  common::utils::FlavorConfig({.isDesktop = false});
  std::vector<Status> statuses;
  // The callbacks stand in this order: push a page, pop a page, set the status, ask whether the
  // notice is wanted for an asset, turn the notice off. Those a test does not need are left empty.
  market_state.set_phone_navigation({{}, {}, [&](Status s) { statuses.push_back(s); }, {}, {}});
  settings.pin = true;
  open_page();
  market_state.openLimitOrder();
  EXPECT_EQ(statuses, std::vector<Status>{Status::marketLimit});
  market_state.setSell(true);
  market_state.setLimitAmount("0.5");
  market_state.setLimitPrice("25000");
  market_state.setTtl(1);
  ASSERT_TRUE(market_state.limitButtonEnabled());
  fake.reset();
  market_state.limitSubmit();
  // Two presses before any event is handled: the first already blocks the form, so one PIN entry
  // is asked for.
  market_state.limitSubmit();
  pump();
  ASSERT_EQ(settings.entries.size(), 1u);
  EXPECT_FALSE(market_state.limitButtonEnabled());
  settings.entries[0].resolve(true);
  pump();
  auto sent = fake.of(pb::To::kOrderSubmit);
  ASSERT_EQ(sent.size(), 1u);
  // Submitted from the phone form the order goes out as two-step, with the chosen lifetime of one
  // hour.
  EXPECT_TRUE(sent[0].order_submit().two_step());
  EXPECT_EQ(sent[0].order_submit().ttl_seconds(), 3600u);
  EXPECT_DOUBLE_EQ(sent[0].order_submit().price(), 25000);
  market_state.limitSubmit();
  pump();
  EXPECT_EQ(settings.entries.size(), 1u) << "no second order before the server's answer";
  pb::From stored;
  *stored.mutable_order_submit()->mutable_submit_succeed() = own(501, pb::SELL, 50'000'000, 25000, 3600, true);
  stored.mutable_order_submit()->set_request_id(sent[0].order_submit().request_id());
  reply(stored);
  ASSERT_EQ(routes(), std::vector<QString>{"/orderSubmitDialog"});
  EXPECT_EQ(dialogs.open()[0].toMap()["kind"].toString(), "MobileOrderSubmitDialog");
  EXPECT_FALSE(market_state.ordersView());
  close("/orderSubmitDialog");
  // The own orders come up only when the result is closed, so the user sees the result first.
  EXPECT_TRUE(market_state.ordersView());
  EXPECT_EQ(statuses.back(), Status::registered);
  EXPECT_EQ(market_state.limitAmount(), "");
}

TEST_F(MarketStateTest, PhoneLimitOrderRefusedCheckSendsNothingAndKeepsTheForm) {
  common::utils::FlavorConfig({.isDesktop = false});
  settings.pin = true;
  open_page();
  market_state.setSell(true);
  market_state.setLimitAmount("0.5");
  market_state.setLimitPrice("25000");
  fake.reset();
  market_state.limitSubmit();
  pump();
  ASSERT_EQ(settings.entries.size(), 1u);
  // A refused check ends the attempt and leaves the form as it was: the button works again and the
  // amount is still there.
  settings.entries[0].resolve(false);
  pump();
  EXPECT_TRUE(fake.of(pb::To::kOrderSubmit).empty());
  EXPECT_TRUE(market_state.limitButtonEnabled());
  EXPECT_EQ(market_state.limitAmount(), "0.5");
}

TEST_F(MarketStateTest, PhonePickerAndChartsArePagesOfTheirOwn) {
  common::utils::FlavorConfig({.isDesktop = false});
  std::vector<QString> moves;
  market_state.set_phone_navigation({[&](const QString& s) { moves.push_back("push " + s); },
                                     [&](const QString& s) { moves.push_back("pop " + s); }, {}, {}, {}});
  open_page();
  market_state.openPairPicker();
  // Picking a pair selects it and closes the picker, which is why a "pop" follows without a
  // further call.
  market_state.pickPair(kPolicy, kEurx);
  EXPECT_EQ(market_state.selected_pair()->quote(), kEurx);
  fake.reset();
  market_state.openCharts();
  EXPECT_EQ(fake.of(pb::To::kChartsSubscribe).size(), 1u);
  market_state.closeCharts();
  EXPECT_EQ(fake.of(pb::To::kChartsUnsubscribe).size(), 1u);
  EXPECT_EQ(moves, (std::vector<QString>{"push MarketSelectPopup", "pop MarketSelectPopup", "push MarketChartsPopup",
                                         "pop MarketChartsPopup"}));
}

TEST_F(MarketStateTest, PhoneStokrNoticeOncePerBaseAssetUntilTurnedOff) {
  common::utils::FlavorConfig({.isDesktop = false});
  std::vector<Status> statuses;
  // Stands in for the stored choice of the user; the last callback below turns it off.
  bool notice = true;
  market_state.set_phone_navigation({{}, {}, [&](Status s) { statuses.push_back(s); },
                                     [&](const std::string& id) { return notice && id == kToken; },
                                     [&] { notice = false; }});
  amp::StokrLastSelectedAssetNotifier last;
  market_state.set_stokr_last_selected(&last);
  auto restricted = asset(kToken, "TKN", 0, false);
  // The list of allowed countries is what makes this asset restricted. The first record had none,
  // so the asset is sent again with it.
  restricted.mutable_amp_asset_restrictions()->add_allowed_countries("DEU");
  add(restricted);
  open_page();
  EXPECT_TRUE(statuses.empty()) << "the stable market's base is no STOKR security";
  market_state.selectPair(kToken, kPolicy);
  pump();
  EXPECT_EQ(statuses, std::vector<Status>{Status::stokrRestrictionsInfo});
  ASSERT_TRUE(last.value());
  EXPECT_EQ(last.value()->asset_id(), kToken) << "the checked asset is kept as the last one";
  EXPECT_TRUE(last.value()->has_amp_asset_restrictions());
  // Back on the same base asset: no second notice; another base and back: again.
  market_state.selectPair(kToken, kPolicy);
  pump();
  // A different base asset in between makes the notice due again; going back to the same one does
  // not.
  market_state.selectPair(kPolicy, kUsdt);
  pump();
  market_state.selectPair(kToken, kPolicy);
  pump();
  EXPECT_EQ(statuses.size(), 2u);
  market_state.stokrDontShowAgain();
  EXPECT_FALSE(notice);
  EXPECT_EQ(statuses.back(), Status::registered);
  market_state.selectPair(kPolicy, kUsdt);
  pump();
  market_state.selectPair(kToken, kPolicy);
  pump();
  // Still three: two notices and the return to the main page. With the choice turned off the check
  // says no and nothing is added.
  EXPECT_EQ(statuses.size(), 3u);
}

}  // namespace
}  // namespace app::providers::market

namespace app::providers::market {
namespace {

// The desktop shows the same notice as the phone-style interface, and lists
// the countries the restriction leaves out, searched by part of a name.
TEST_F(MarketStateTest, DesktopStokrNoticeListsTheBlockedCountries) {
  std::vector<Status> statuses;
  // Navigation is set on the desktop too, since the notice is reported as a status there as well.
  market_state.set_phone_navigation({{}, {}, [&](Status s) { statuses.push_back(s); },
                                     [&](const std::string& id) { return id == kToken; }, [] {}});
  auto restricted = asset(kToken, "TKN", 0, false);
  // Gives what is allowed; the list shown is the rest, so these three must be missing from it.
  for (const char* allowed : {"DEU", "FRA", "USA"}) restricted.mutable_amp_asset_restrictions()->add_allowed_countries(allowed);
  add(restricted);
  open_page();
  EXPECT_TRUE(market_state.stokrBlockedCountries("").isEmpty()) << "the stable market carries no restriction";
  // The list follows the selected market's base asset, which now carries the restriction.
  market_state.selectPair(kToken, kPolicy);
  pump();
  EXPECT_EQ(statuses, std::vector<Status>{Status::stokrRestrictionsInfo});

  const QStringList all = market_state.stokrBlockedCountries("");
  EXPECT_EQ(all.size(), 249 - 3);
  // Each row: the English name and the country's own name in parentheses.
  EXPECT_EQ(all.front(), QString::fromUtf8("Afghanistan (افغانستان)"));
  EXPECT_TRUE(all.contains(QString::fromUtf8("Kosovo (Kosovë)")));
  EXPECT_TRUE(all.contains("United Kingdom (United Kingdom)"));
  QStringList english;
  // Cuts each row before the first " (", which leaves the English name. One name contains a comma
  // but none of the ones compared has a bracket of its own there.
  for (const auto& row : all) english << row.left(row.indexOf(" ("));
  EXPECT_FALSE(english.contains("Antarctica"));
  EXPECT_FALSE(english.contains("Germany"));
  EXPECT_FALSE(english.contains("France"));
  QStringList sorted = english;
  // Compared as UTF-8 bytes, so the expected order does not depend on the locale of the machine.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
  EXPECT_EQ(english, sorted) << "by English name";
  // The search ignores case and outer spaces and looks inside both names, as the Russian row
  // shows. "germ" and "deutsch" find nothing because Germany is allowed, so it is not in the list
  // to be found.
  const struct {
    const char* search;
    QStringList want;
  } cases[] = {
      {"KINGDOM", {"United Kingdom (United Kingdom)"}},
      {"  states ",
       {"Micronesia, Federated States of (Micronesia, Federated States of)",
        "United States Minor Outlying Islands (United States Minor Outlying Islands)"}},
      {"germ", {}},
      {"deutsch", {}},
      {"Россия", {QString::fromUtf8("Russian Federation (Россия)")}},
      {"zzz", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(market_state.stokrBlockedCountries(c.search), c.want) << c.search;

  market_state.stokrClose();
  EXPECT_EQ(statuses.back(), Status::registered);
}

}  // namespace
}  // namespace app::providers::market

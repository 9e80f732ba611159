// The instant swap and the pegs over a started facade and the stand-in
// library: what the library reports reaches the state, and the requests
// the state builds for each user action.
#include "app/tests/client_libraries.h"
#include "app/tests/fake_library.h"
#include "app/providers/swap/swap_services.h"

#include "app/common/utils/build_config.h"
#include "app/providers/jade/jade_state.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/screens.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/navigator.h"
#include "base/log.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>
#include <algorithm>
#include <QLibrary>
#include <QSignalBlocker>

#include <google/protobuf/text_format.h>
#include "app/providers/market/market_state.h"

#include <gtest/gtest.h>

namespace app::providers::swap {
namespace {

namespace w = ::app::providers::wallet;
constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr const char* kEurx = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";
constexpr const char* kBtc = "0000000000000000000000000000000000000000000000000000000000000000";
constexpr const char* kAmp = "aa00000000000000000000000000000000000000000000000000000000000001";

using ::app::test_support::FakeLibrary;
using ::app::test_support::without_client;

pb::From from_text(const std::string& text) {
  pb::From f;
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  EXPECT_TRUE(parser.ParseFromString(text, &f)) << text;
  return f;
}

std::string asset_text(const std::string& id, const std::string& ticker, bool instant = true) {
  return "new_asset { asset_id: \"" + id + "\" name: \"" + ticker + "\" ticker: \"" + ticker +
         "\" icon: \"\" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: " +
         (instant ? "true" : "false") + " }";
}

std::string market(const std::string& base, const std::string& quote, const char* type = "STABLECOIN") {
  return "markets { asset_pair { base: \"" + base + "\" quote: \"" + quote + "\" } fee_asset: QUOTE type: " + type +
         " }";
}

// The settings the facade reads; a PIN, when set, is asked through a form
// that stays open until the test answers it.
struct TestSettings : w::SettingsServices {
  w::BrevistoSettings record;
  std::optional<app::state::Async<bool>> pin_form;
  jade::JadeState* jade = nullptr;  // takes the device's lock state
  void setJadeLockState(const w::JadeLockState& l) override {
    if (jade) jade->set_lock_state(l);
  }
  w::BrevistoSettings settings() const override { return record; }
  app::state::Async<bool> pinBlockadeUnlocked(const w::PinDialogArgs&) override {
    pin_form = app::state::Async<bool>();
    return *pin_form;
  }
};

// The markets page's state, as far as the instant swap reaches it.
struct MarketsPage : w::MarketServices {
  int preview_resets = 0;
  void resetPreviewOrderQuote(const w::Done&) override { ++preview_resets; }
};

class SwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
    dialogs.set_mounted(true);
    dialogs.register_kind(QStringLiteral("DTxPopup"), QStringLiteral("tx"));
    wallet->startClient();
    pump();
    ASSERT_TRUE(wallet->client_state().initialized());
    wallet_state.attach(wallet.get());
    swap.attach({*wallet, dialogs, ui, &desktop, nullptr, clock});
    reply("env_settings { policy_asset_id: \"" + std::string(kPolicy) + "\" usdt_asset_id: \"" + kUsdt +
          "\" eurx_asset_id: \"" + kEurx + "\" }");
    reply(asset_text(kPolicy, "L-BTC", false));
    reply(asset_text(kUsdt, "USDt"));
    reply(asset_text(kEurx, "EURx"));
    reply(asset_text(kBtc, "BTC", false));
    reply("balance_update { account: REG balances { asset_id: \"" + std::string(kPolicy) +
          "\" amount: 100000000 } balances { asset_id: \"" + kUsdt + "\" amount: 5000000000 } }");
    reply("market_list { " + market(kPolicy, kUsdt) + market(kPolicy, kEurx) + market(kAmp, kPolicy, "AMP") + " }");
    fake.reset();
  }
  void pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }
  void reply(const std::string& text) {
    const pb::From f = from_text(text);
    wallet->replies().add(f);
    pump();
  }
  std::vector<QString> open_kinds() const {
    std::vector<QString> out;
    for (const QVariant& v : dialogs.open()) out.push_back(v.toMap()["kind"].toString());
    return out;
  }
  void close_top() { dialogs.close(dialogs.open().back().toMap()["id"].toInt(), true); }
  void connect_server() { reply("server_connected { }"); }
  // The library's answer to the peg-out preview asked for last (or `request`).
  void preview_answer(const std::string& body, std::optional<std::uint64_t> request = std::nullopt) {
    const auto asked = fake.of(pb::To::kPegOutAmount);
    const std::uint64_t id = request ? *request : (asked.empty() ? 0 : asked.back().peg_out_amount().request_id());
    reply("peg_out_amount { " + body + " request_id: " + std::to_string(id) + " }");
  }
  // The id the last peg request of its kind carries, as the library echoes it.
  std::uint64_t peg_request_id(pb::To::MsgCase kind) {
    const auto asked = fake.of(kind);
    if (asked.empty()) return 0;
    return kind == pb::To::kPegInRequest ? asked.back().peg_in_request().request_id()
                                         : asked.back().peg_out_request().request_id();
  }
  // The library's answers to a peg request (the last one of its kind, or `id`).
  std::string deposit_address(std::optional<std::uint64_t> id = std::nullopt, const std::string& addr = "bc1qdeposit") {
    return "pegin_wait_tx { order_id: \"o1\" peg_addr: \"" + addr + "\" recv_addr: \"lq1recv\" request_id: " +
           std::to_string(id.value_or(peg_request_id(pb::To::kPegInRequest))) + " }";
  }
  std::string deposit_sent(std::optional<std::uint64_t> id = std::nullopt, const std::string& txid = "dep") {
    return "peg_result { request_id: " + std::to_string(id.value_or(peg_request_id(pb::To::kPegOutRequest))) +
           " peg_out_sent { order_id: \"o-" + txid + "\" deposit_txid: \"" + txid + "\" } }";
  }
  std::string peg_failed(pb::To::MsgCase kind, const std::string& text, std::optional<std::uint64_t> id = std::nullopt) {
    return "peg_result { request_id: " + std::to_string(id.value_or(peg_request_id(kind))) + " error_msg: \"" + text +
           "\" }";
  }
  std::string quote(std::int64_t sub, const char* type, const char* dir, const std::string& result,
                    const std::string& base = kPolicy, const std::string& q = kUsdt, std::int64_t amount = 1) {
    return "quote { asset_pair { base: \"" + base + "\" quote: \"" + q + "\" } asset_type: " + type +
           " amount: " + std::to_string(amount) + " trade_dir: " + dir + " client_sub_id: " + std::to_string(sub) + " " + result + " }";
  }
  static std::string success(int id, std::int64_t send, std::int64_t recv, double price = 97000.123456) {
    return "success { quote_id: " + std::to_string(id) +
           " base_amount: 1 quote_amount: 1 server_fee: 1 fixed_fee: 1 ttl_milliseconds: 30000 price_taker: " +
           std::to_string(price) + " send_amount: " + std::to_string(send) + " recv_amount: " + std::to_string(recv) +
           " }";
  }

  FakeLibrary fake;
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  wallet_state::WalletState wallet_state{queue};
  MarketsPage next;
  SwapServices swap{wallet_state, next};
  TestSettings settings;
  app::state::DialogService dialogs;
  shell::DesktopDialog desktop{dialogs};
  UtilsProvider ui{dialogs, &desktop};
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::unique_ptr<w::BrevistoWallet> wallet = std::make_unique<w::BrevistoWallet>(w::BrevistoWallet::Deps{
      queue, status, args, lib, wallet_state, swap, settings, ui,
      QString::fromStdString(::testing::TempDir() + "/work")});
};

// --- selection ---

TEST_F(SwapTest, SelectionFollowsTheStableMarkets) {
  auto& s = swap.instant();
  EXPECT_FALSE(s.top());  // nothing is chosen while the screen does not show
  s.shown();
  ASSERT_TRUE(s.top() && s.bottom());
  EXPECT_EQ(s.top()->ticker(), "L-BTC");
  ASSERT_EQ(s.bottom_list().size(), 2u);
  EXPECT_EQ(s.bottom_list()[0].ticker(), "EURx");  // by ticker; the AMP market takes no part
  EXPECT_EQ(s.bottom()->ticker(), "USDt");
  EXPECT_EQ(s.side()->text(), std::string("ExchangeSide.buy(asset: ") + kUsdt + ")");
  EXPECT_EQ(s.pair()->base(), kPolicy);
  // The direction toggle: the same pair from the other side.
  s.toggle();
  EXPECT_EQ(s.top()->ticker(), "USDt");
  EXPECT_EQ(s.bottom()->ticker(), "L-BTC");
  EXPECT_EQ(s.side()->kind, ExchangeSide::Kind::sell);
  EXPECT_EQ(s.pair()->quote(), kUsdt);
  // L-BTC to EURx, then USDt on top: EURx is no longer offered, the old top takes its place.
  s.toggle();
  s.pickBottomAsset(kEurx);
  s.pickTopAsset(kUsdt);
  EXPECT_EQ(s.bottom()->ticker(), "L-BTC");
  // An asset the top side does not offer changes nothing.
  s.pickTopAsset(kAmp);
  EXPECT_EQ(s.top()->ticker(), "USDt");
  // A second market of a pair already listed is a second entry: the first
  // one still counts. Its removal takes both.
  s.pickTopAsset(kPolicy);
  reply("market_added { asset_pair { base: \"" + std::string(kPolicy) + "\" quote: \"" + kUsdt +
        "\" } fee_asset: QUOTE type: AMP }");
  ASSERT_EQ(s.bottom_list().size(), 2u);
  EXPECT_EQ(s.bottom_list()[1].ticker(), "USDt");
  reply("market_removed { base: \"" + std::string(kPolicy) + "\" quote: \"" + kUsdt + "\" }");
  ASSERT_EQ(s.bottom_list().size(), 1u);
  EXPECT_EQ(s.bottom_list()[0].ticker(), "EURx");
  // Leaving the screen drops the selection.
  s.hidden();
  EXPECT_FALSE(s.top());
}

// A pair listed first under another type and then as a stablecoin market
// is offered: every stablecoin entry counts, not only a pair's first.
TEST_F(SwapTest, APairListedAgainAsStablecoinIsOffered) {
  for (const char* first_type : {"AMP", "TOKEN"}) {
    SCOPED_TRACE(first_type);
    reply("market_list { " + market(kPolicy, kUsdt) + market(kEurx, kUsdt, first_type) + " }");
    auto& s = swap.instant();
    s.shown();
    const auto offers_eurx = [&] {
      const auto tops = s.top_list();
      return std::any_of(tops.begin(), tops.end(), [](const pb::Asset& a) { return a.ticker() == "EURx"; });
    };
    EXPECT_FALSE(offers_eurx());  // no stablecoin market of EURx yet
    reply("market_added { asset_pair { base: \"" + std::string(kEurx) + "\" quote: \"" + kUsdt +
          "\" } fee_asset: QUOTE type: STABLECOIN }");
    EXPECT_TRUE(offers_eurx());
    s.pickTopAsset(kEurx);
    ASSERT_TRUE(s.top());
    EXPECT_EQ(s.top()->ticker(), "EURx");
    ASSERT_TRUE(s.bottom());
    EXPECT_EQ(s.bottom()->ticker(), "USDt");
    ASSERT_TRUE(s.pair());
    EXPECT_EQ(s.pair()->base(), kEurx);
    EXPECT_EQ(s.pair()->quote(), kUsdt);
    s.hidden();
  }
}

// --- quotes ---

TEST_F(SwapTest, TypedAmountsAskForQuotesAndQuotesFillTheOtherSide) {
  auto& s = swap.instant();
  s.shown();
  // The index price is asked for as the screen shows.
  auto starts = fake.of(pb::To::kStartQuotes);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].start_quotes().amount(), 0u);
  reply(quote(s.client_sub_id(), "BASE", "SELL", "ind_price { price_taker: 97000.123456 }"));
  EXPECT_EQ(s.indexPrice(), "1 L-BTC = 97000.12 USDt");

  s.setTopAmount("0.5");
  starts = fake.of(pb::To::kStartQuotes);
  ASSERT_EQ(starts.size(), 2u);
  const auto& q = starts[1].start_quotes();
  EXPECT_EQ(q.amount(), 50000000u);
  EXPECT_EQ(q.asset_type(), pb::BASE);
  EXPECT_EQ(q.trade_dir(), pb::SELL);
  EXPECT_TRUE(q.instant_swap());
  EXPECT_EQ(q.client_sub_id(), s.client_sub_id());
  // A trailing point leaves the amount as it is: nothing is sent.
  s.setTopAmount("0.50");
  EXPECT_EQ(fake.of(pb::To::kStartQuotes).size(), 2u);
  EXPECT_FALSE(s.swapEnabled());
  EXPECT_EQ(s.indexPrice(), "1 L-BTC = 97000.12 USDt");  // the last price stays while the new one is pending

  // A quote of an older subscription is dropped; the current one fills the receive side.
  reply(quote(s.client_sub_id() + 1, "BASE", "SELL", success(7, 50000000, 1)));
  EXPECT_FALSE(s.swapEnabled());
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(8, 50000000, 4850000000000)));
  EXPECT_TRUE(s.swapEnabled());
  EXPECT_EQ(s.topAmount(), "0.50");
  EXPECT_EQ(s.bottomAmount(), "48500.00000000");
  EXPECT_EQ(s.quoteIdText(), "8");
  // A success of another pair (a market order's) is no quote here.
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(9, 1, 1), kPolicy, kEurx));
  EXPECT_FALSE(s.swapEnabled());

  // Typing on the receive side asks for buy quotes in its asset.
  s.setBottomAmount("100");
  starts = fake.of(pb::To::kStartQuotes);
  EXPECT_EQ(starts.back().start_quotes().asset_type(), pb::QUOTE);
  EXPECT_EQ(starts.back().start_quotes().trade_dir(), pb::BUY);
  EXPECT_EQ(starts.back().start_quotes().amount(), 10000000000u);
  reply(quote(s.client_sub_id(), "QUOTE", "BUY", success(10, 103000, 10000000000)));
  EXPECT_EQ(s.topAmount(), "0.00103000");
  EXPECT_EQ(s.bottomAmount(), "100");

  // Zero stops the stream and asks for the index price alone.
  const auto stops = fake.of(pb::To::kStopQuotes).size();
  s.setBottomAmount("0");
  EXPECT_EQ(fake.of(pb::To::kStopQuotes).size(), stops + 1);
  EXPECT_EQ(fake.of(pb::To::kStartQuotes).back().start_quotes().amount(), 0u);
  EXPECT_EQ(s.topAmount(), "");
  // Leaving the screen ends the index-price subscription too.
  s.hidden();
  EXPECT_EQ(fake.of(pb::To::kStopQuotes).size(), stops + 2);
}

// The markets page and the instant swap share the app's one quote
// subscription: whoever starts last owns it, and the other's quote goes.
TEST_F(SwapTest, TheMarketsPageAndTheSwapShareOneQuoteSubscription) {
  market::QuoteSubscription subscription;
  swap.attach({*wallet, dialogs, ui, &desktop, nullptr, clock, nullptr, {}, &subscription});
  // The new instant swap learns the markets again.
  reply("market_list { " + market(kPolicy, kUsdt) + market(kPolicy, kEurx) + " }");
  market::QuoteStream page(subscription, [this](const pb::To& to) { EXPECT_TRUE(wallet->sendMsg(to)); });
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.5");
  ASSERT_FALSE(fake.of(pb::To::kStartQuotes).empty());
  const auto swap_id = fake.of(pb::To::kStartQuotes).back().start_quotes().client_sub_id();
  EXPECT_EQ(swap_id, subscription.id());
  reply(quote(swap_id, "BASE", "SELL", success(8, 50000000, 4850000000000)));
  ASSERT_TRUE(s.swapEnabled());
  // The page starts its quotes: the swap's quote goes, and late ones of its id stay out.
  pb::AssetPair p;
  p.set_base(kPolicy);
  p.set_quote(kUsdt);
  page.start(1000, p, pb::BASE, pb::SELL);
  const auto page_id = fake.of(pb::To::kStartQuotes).back().start_quotes().client_sub_id();
  EXPECT_NE(page_id, swap_id);
  EXPECT_FALSE(s.swapEnabled());
  reply(quote(swap_id, "BASE", "SELL", success(9, 50000000, 4850000000000)));
  EXPECT_FALSE(s.swapEnabled());
  EXPECT_TRUE(page.accept(from_text(quote(page_id, "BASE", "SELL", success(10, 1000, 97000))).quote()));
  // The swap starts again: the page's id is no longer the stream's.
  s.setTopAmount("0.6");
  EXPECT_FALSE(page.accept(from_text(quote(page_id, "BASE", "SELL", success(11, 1000, 97000))).quote()));
}

TEST_F(SwapTest, ErrorAndLowBalanceQuotes) {
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("5");
  reply(quote(s.client_sub_id(), "BASE", "SELL",
              "low_balance { base_amount: 1 quote_amount: 1 server_fee: 0 fixed_fee: 0 available: 100000000 "
              "price_taker: 97000 send_amount: 500000000 recv_amount: 48500000000000 }"));
  EXPECT_EQ(s.topError(), "Low balance");
  EXPECT_EQ(s.bottomAmount(), "485000.00000000");  // filled although the button stays off
  EXPECT_FALSE(s.swapEnabled());
  reply(quote(s.client_sub_id(), "BASE", "SELL", "error: \"no dealer\""));
  EXPECT_EQ(s.topError(), "no dealer");
  EXPECT_EQ(s.topAmount(), "5");  // the typed side stays
  EXPECT_EQ(s.bottomAmount(), "");
  EXPECT_EQ(s.indexPrice(), "");
}

// The answer to the index-price request (amount 0) only prices the pair,
// whatever form the dealer gives it: the fields stay as typed.
TEST_F(SwapTest, AnIndexPriceAnswerFillsNoField) {
  auto& s = swap.instant();
  s.shown();
  const std::string answers[] = {
      "ind_price { price_taker: 24999.975 }",
      success(5, 100000, 2250000000, 24999.975),
      "low_balance { base_amount: 1 quote_amount: 1 server_fee: 0 fixed_fee: 0 available: 0 "
      "price_taker: 24999.975 send_amount: 100000 recv_amount: 2250000000 }",
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer);
    reply(quote(s.client_sub_id(), "BASE", "SELL", answer, kPolicy, kUsdt, 0));
    EXPECT_EQ(s.topAmount(), "");
    EXPECT_EQ(s.bottomAmount(), "");
    EXPECT_EQ(s.topError(), "");
    EXPECT_FALSE(s.swapEnabled());
    EXPECT_EQ(s.indexPrice(), "1 L-BTC = 24999.97 USDt");
  }
}

// --- accept ---

TEST_F(SwapTest, EnterBeforeAnyQuoteAcceptsNothingLater) {
  brevisto_client::testing::CaptureLogger log;
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  s.acceptByEnter();  // Enter with no quote on screen
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(3, 10000000, 970000000000)));
  pump();
  EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty());
  EXPECT_FALSE(s.locked());
  EXPECT_EQ(log.count_containing("accepting quote by enter key pressed"), 0u) << log.dump();
}

// Enter that takes the quote on screen says so in the debug log, in these words.
TEST_F(SwapTest, EnterThatAcceptsTheQuoteSaysSoInTheDebugLog) {
  brevisto_client::testing::CaptureLogger log;
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(12, 10000000, 970000000000)));
  s.acceptByEnter();
  pump();
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  EXPECT_TRUE(log.has_at(base::log::Level::Debug,
                         "[InstantSwapTopDropdownAmountTextField] accepting quote by enter key pressed"))
      << log.dump();
  EXPECT_EQ(log.count_containing("by enter key"), 1u);  // once
}

TEST_F(SwapTest, AcceptTakesTheQuoteOnScreenAndEndsOnItsTransaction) {
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(11, 10000000, 970000000000)));
  s.accept();
  pump();
  auto accepts = fake.of(pb::To::kAcceptQuote);
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(accepts[0].accept_quote().quote_id(), 11u);
  EXPECT_FALSE(fake.of(pb::To::kStopQuotes).empty());
  EXPECT_TRUE(s.locked());
  EXPECT_TRUE(s.accepting());
  EXPECT_FALSE(s.swapEnabled());
  // Input is refused while the swap runs; the accepted amounts stay.
  s.setTopAmount("7");
  EXPECT_EQ(s.topAmount(), "0.1");
  EXPECT_EQ(s.bottomAmount(), "9700.00000000");
  reply("accept_quote { quote_id: 11 success { txid: \"aa11\" } }");
  EXPECT_TRUE(open_kinds().empty());  // waits for the wallet to see the transaction
  reply("updated_txs { items { id: \"aa11\" created_at: 1 tx { txid: \"aa11\" network_fee: 1 vsize: 1 memo: \"\" } } }");
  ASSERT_EQ(open_kinds(), std::vector<QString>{"DTxPopup"});
  close_top();
  pump();
  EXPECT_FALSE(s.locked());
  EXPECT_FALSE(s.accepting());
  EXPECT_EQ(s.topAmount(), "");
}

// The accept carries the terms on screen, which the library signs and
// nothing else: those of the quote when the user pressed, whatever arrives
// under its id while the check runs; and a quote that comes again with
// other terms under its id shows them before it can be accepted.
TEST_F(SwapTest, TheAcceptCarriesTheTermsOnScreen) {
  settings.record.usePinProtection = true;
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(11, 10000000, 970000000000)));
  EXPECT_EQ(s.bottomAmount(), "9700.00000000");
  s.accept();
  pump();
  ASSERT_TRUE(settings.pin_form);
  // The same id again, 10 % less to receive, while the user is asked.
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(11, 10000000, 873000000000)));
  EXPECT_EQ(s.bottomAmount(), "9700.00000000");
  settings.pin_form->resolve(true);
  pump();
  auto accepts = fake.of(pb::To::kAcceptQuote);
  ASSERT_EQ(accepts.size(), 1u);
  const auto& terms = accepts[0].accept_quote().terms();
  EXPECT_EQ(accepts[0].accept_quote().quote_id(), 11u);
  EXPECT_EQ(terms.asset_pair().base(), kPolicy);
  EXPECT_EQ(terms.asset_pair().quote(), kUsdt);
  EXPECT_EQ(terms.asset_type(), pb::BASE);
  EXPECT_EQ(terms.trade_dir(), pb::SELL);
  EXPECT_EQ(terms.send_amount(), 10000000u);
  EXPECT_EQ(terms.recv_amount(), 970000000000u);
  EXPECT_EQ(terms.base_amount(), 1u);
  EXPECT_EQ(terms.quote_amount(), 1u);
  EXPECT_EQ(terms.server_fee(), 1u);
  EXPECT_EQ(terms.fixed_fee(), 1u);
  reply("accept_quote { quote_id: 11 error: \"The quote's terms are not the ones shown\" }");
  ASSERT_EQ(open_kinds(), std::vector<QString>{"DAcceptQuoteErrorDialog"});
  close_top();
  pump();

  // No accept running: other terms under a known id show before an accept.
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(12, 10000000, 970000000000)));
  EXPECT_EQ(s.bottomAmount(), "9700.00000000");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(12, 10000000, 873000000000)));
  EXPECT_EQ(s.bottomAmount(), "8730.00000000");
  settings.pin_form.reset();
  s.accept();
  pump();
  if (settings.pin_form) settings.pin_form->resolve(true);  // asked once while the screen shows
  pump();
  accepts = fake.of(pb::To::kAcceptQuote);
  ASSERT_EQ(accepts.size(), 2u);
  EXPECT_EQ(accepts[1].accept_quote().terms().recv_amount(), 873000000000u);
}

// Every way an accept's wait can end: the screen is free again, the next
// quote is accepted and its swap ends on its transaction, and the late
// reply of the accept that ended (or a reply for another quote, as the
// markets page's) changes nothing. The library ends a request it cannot
// finish with an error reply; the app sets no deadline of its own. After
// the server's success reply the swap is the server's: a lost link or a
// restart leaves the screen locked on the swap until its transaction shows.
// A request that could not be handed to the library ends at once with its
// error.
TEST_F(SwapTest, EveryEndOfAnAcceptLeavesTheNextOneWorking) {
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
  auto& s = swap.instant();
  const std::int64_t client = wallet->client_id().value();
  // The facade refuses to hand requests over, before anything else noticed
  // the client gone.
  const auto hand_over = [&](bool on) {
    const QSignalBlocker quiet(&wallet->client_id());
    wallet->client_id().set(on ? client : 0);
  };
  connect_server();
  int n = 0;
  const auto tx = [](const std::string& txid) {
    return "updated_txs { items { id: \"" + txid + "\" created_at: 1 tx { txid: \"" + txid +
           "\" network_fee: 1 vsize: 1 memo: \"\" } } }";
  };
  const auto accepted = [](int id, const std::string& txid) {
    return "accept_quote { quote_id: " + std::to_string(id) + " success { txid: \"" + txid + "\" } }";
  };
  for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::view_gone,
                        End::loss_after_success, End::restart_after_success, End::not_handed_over}) {
    SCOPED_TRACE(static_cast<int>(end));
    fake.reset();
    s.shown();
    const int first = 100 + 2 * n, next = first + 1;
    const std::string first_tx = "f" + std::to_string(n), next_tx = "n" + std::to_string(n);
    ++n;
    s.setTopAmount("0.1");
    reply(quote(s.client_sub_id(), "BASE", "SELL", success(first, 10000000, 970000000000)));
    if (end == End::not_handed_over) hand_over(false);
    s.accept();
    pump();
    if (end == End::not_handed_over) {
      hand_over(true);
      EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty());
      EXPECT_FALSE(s.accepting()) << "the wait ended at once";
      ASSERT_EQ(open_kinds(), std::vector<QString>{"DAcceptQuoteErrorDialog"});
      close_top();
    } else {
      ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
      ASSERT_TRUE(s.accepting());
      reply("accept_quote { quote_id: 999 error: \"another quote\" }");
      EXPECT_TRUE(s.accepting()) << "a reply for another quote answers nothing";
      EXPECT_TRUE(open_kinds().empty());
    }
    switch (end) {
      case End::reply:
        reply(accepted(first, first_tx));
        EXPECT_TRUE(s.accepting());
        reply(tx(first_tx));
        ASSERT_EQ(open_kinds(), std::vector<QString>{"DTxPopup"});
        close_top();
        break;
      case End::error_reply:
        reply("accept_quote { quote_id: " + std::to_string(first) + " error: \"failed\" }");
        ASSERT_EQ(open_kinds(), std::vector<QString>{"DAcceptQuoteErrorDialog"});
        close_top();
        break;
      case End::connection_lost:
        reply("server_disconnected { }");
        connect_server();
        break;
      case End::restart: emit wallet->clientStarting(); break;
      case End::view_gone:
        s.hidden();
        s.shown();
        break;
      case End::loss_after_success:
      case End::restart_after_success:
        reply(accepted(first, first_tx));
        if (end == End::loss_after_success) {
          reply("server_disconnected { }");
          connect_server();
        } else {
          emit wallet->clientStarting();
          pump();
        }
        EXPECT_TRUE(s.locked()) << "the swap taken stays on screen";
        // The answer sent twice, naming another transaction: the first stands.
        reply(accepted(first, "other" + first_tx));
        reply(tx("other" + first_tx));
        EXPECT_TRUE(open_kinds().empty());
        EXPECT_TRUE(s.locked());
        EXPECT_EQ(s.topAmount(), "0.1");
        EXPECT_EQ(s.bottomAmount(), "9700.00000000");
        EXPECT_TRUE(open_kinds().empty());
        reply(tx(first_tx));
        ASSERT_EQ(open_kinds(), std::vector<QString>{"DTxPopup"}) << "the swap's transaction opens";
        close_top();
        break;
      case End::not_handed_over: break;
    }
    pump();
    EXPECT_FALSE(s.accepting());
    EXPECT_FALSE(s.locked());
    EXPECT_EQ(s.topAmount(), "");
    if (end != End::reply) {
      // The late outcome of the accept that ended shows nothing.
      reply(accepted(first, first_tx));
      reply(tx(first_tx));
      reply("accept_quote { quote_id: " + std::to_string(first) + " error: \"late\" }");
      EXPECT_TRUE(open_kinds().empty());
      EXPECT_FALSE(s.locked());
    }
    // The next quote is accepted and ends on its own transaction.
    s.setTopAmount("0.2");
    reply(quote(s.client_sub_id(), "BASE", "SELL", success(next, 20000000, 1940000000000)));
    ASSERT_TRUE(s.swapEnabled());
    const std::size_t accepts = fake.of(pb::To::kAcceptQuote).size();
    s.accept();
    pump();
    ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), accepts + 1);
    EXPECT_EQ(fake.of(pb::To::kAcceptQuote).back().accept_quote().quote_id(), static_cast<std::uint64_t>(next));
    reply(accepted(next, next_tx));
    reply(tx(next_tx));
    ASSERT_EQ(open_kinds(), std::vector<QString>{"DTxPopup"});
    close_top();
    pump();
    EXPECT_FALSE(s.accepting());
    s.hidden();
  }
}

// A Jade wallet: a locked device is only asked to unlock ("Unlock"); once
// it is, the press asks the user's check (its flag raised meanwhile) and
// accepts; the quotes go on and the accepted quote is held, with the moment
// it arrived and its market's fee asset, for the signing dialog until the
// swap's outcome.
TEST_F(SwapTest, JadeUnlocksThenAuthorisesAndKeepsItsQuote) {
  settings.record.jadeId = "jade-1";
  settings.record.usePinProtection = true;
  jade::JadeState jade({clock, [] { return true; }, [] { return false; }});
  jade.attach(*wallet, status);
  jade.rebuild_lock();
  settings.jade = &jade;
  std::vector<market::QuoteSuccess> kept;
  std::int64_t now = 1'700'000'000'000;
  SwapServices::Attach a{*wallet, dialogs, ui, &desktop, nullptr, clock, &jade,
                         [&](const market::QuoteSuccess& q) { kept.push_back(q); }};
  a.now_ms = [&] { return now; };
  swap.attach(std::move(a));
  // The new instant swap learns the markets again.
  reply("market_list { " + market(kPolicy, kUsdt) + market(kPolicy, kEurx) + " }");
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(31, 10000000, 970000000000)));
  const std::int64_t arrived = now;
  now += 4'000;  // the user takes a while: the quote's time counts from its arrival
  ASSERT_TRUE(s.swapEnabled());
  EXPECT_EQ(s.swapText(), "Unlock");

  s.accept();
  pump();
  EXPECT_EQ(fake.of(pb::To::kJadeUnlock).size(), 1u);
  EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty()) << "a locked device signs nothing";
  EXPECT_FALSE(s.locked());
  EXPECT_FALSE(settings.pin_form) << "no check before the device is unlocked";

  reply("jade_unlock { success: true }");
  EXPECT_EQ(s.swapText(), "Swap");
  s.accept();
  pump();
  ASSERT_TRUE(settings.pin_form);
  EXPECT_TRUE(jade.auth_in_progress());
  EXPECT_TRUE(s.locked());
  EXPECT_TRUE(fake.of(pb::To::kAcceptQuote).empty()) << "nothing before the user's check";
  settings.pin_form->resolve(true);
  pump();
  EXPECT_FALSE(jade.auth_in_progress());
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  EXPECT_TRUE(fake.of(pb::To::kStopQuotes).empty()) << "the quotes go on while the device signs";
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].success.quote_id(), 31u);
  EXPECT_EQ(kept[0].receivedAt.toMSecsSinceEpoch(), arrived);
  EXPECT_EQ(kept[0].receivedAt.timeSpec(), Qt::UTC);
  EXPECT_EQ(kept[0].feeAssetType, pb::QUOTE);
  EXPECT_EQ(kept[0].assetPair.quote(), kUsdt);

  // The outcome lets the held quote go.
  EXPECT_EQ(next.preview_resets, 0);
  reply("accept_quote { quote_id: 31 error: \"jade response timeout\" }");
  EXPECT_TRUE(fake.of(pb::To::kStopQuotes).empty());
  close_top();
  pump();
  EXPECT_FALSE(s.locked());
  EXPECT_EQ(next.preview_resets, 1);

  // One check lasts while the screen is shown: the next accept asks nothing;
  // once the screen has gone, the user is asked again.
  auto accept_next = [&](int id) {
    settings.pin_form.reset();
    s.setTopAmount("0.1");
    reply(quote(s.client_sub_id(), "BASE", "SELL", success(id, 10000000, 970000000000)));
    ASSERT_TRUE(s.swapEnabled());
    s.accept();
    pump();
  };
  accept_next(32);
  EXPECT_FALSE(settings.pin_form);
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote).size(), 2u);
  reply("accept_quote { quote_id: 32 error: \"jade response timeout\" }");
  close_top();
  pump();
  s.hidden();
  s.shown();
  accept_next(33);
  ASSERT_TRUE(settings.pin_form);
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote).size(), 2u);
  settings.pin_form->resolve(true);
  pump();
  EXPECT_EQ(fake.of(pb::To::kAcceptQuote).size(), 3u);

  // The peg's confirm asks every time, with the same flag raised: the
  // swap screen's yes is not the peg's.
  ASSERT_TRUE(jade.one_time_authorization().granted());
  auto& p = swap.peg();
  p.switchToPegs();
  p.tabOpened();
  connect_server();
  ASSERT_TRUE(p.swapEnabled());
  settings.pin_form.reset();
  p.accept();
  pump();
  ASSERT_TRUE(settings.pin_form);
  EXPECT_TRUE(jade.auth_in_progress());
  settings.pin_form->resolve(true);
  pump();
  EXPECT_FALSE(jade.auth_in_progress());
  EXPECT_EQ(fake.of(pb::To::kPegInRequest).size(), 1u);
  settings.jade = nullptr;
}

// The phone-style interface shows a finished swap on its details page, not
// the desktop popup.
TEST_F(SwapTest, PhoneStyleSwapEndsOnTheDetailsPage) {
  common::utils::FlavorConfig({.isDesktop = false});
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(21, 10000000, 970000000000)));
  s.accept();
  pump();
  ASSERT_EQ(fake.of(pb::To::kAcceptQuote).size(), 1u);
  reply("accept_quote { quote_id: 21 success { txid: \"bb21\" } }");
  reply("updated_txs { items { id: \"bb21\" created_at: 1 tx { txid: \"bb21\" network_fee: 1 vsize: 1 memo: \"\" } } }");
  EXPECT_TRUE(open_kinds().empty());
  EXPECT_EQ(status.value(), Status::txDetails);
  EXPECT_FALSE(s.locked());
  common::utils::FlavorConfig({.isDesktop = true});
}

// On the phone the deposit address page opens for the answer of the peg-in
// waiting; an address of a request given up on, or of none, moves no page.
TEST_F(SwapTest, OnlyTheWaitingPegInsAddressOpensThePhonePage) {
  common::utils::FlavorConfig({.isDesktop = false});
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  status.set(Status::registered);
  p.accept();
  pump();
  ASSERT_TRUE(p.sent());
  const std::uint64_t gone = peg_request_id(pb::To::kPegInRequest);
  emit wallet->clientStarting();  // the wait ends without its answer
  reply(deposit_address(gone));
  reply("pegin_wait_tx { order_id: \"o9\" peg_addr: \"bc1qnone\" recv_addr: \"lq1none\" }");
  EXPECT_EQ(status.value(), Status::registered) << "a late address moves no page";
  p.accept();
  pump();
  ASSERT_TRUE(p.sent());
  reply(deposit_address(std::nullopt, "bc1qwaited"));
  EXPECT_EQ(status.value(), Status::swapWaitPegTx);
  EXPECT_EQ(p.pegAddress(), "bc1qwaited");
  EXPECT_FALSE(p.sent());
  common::utils::FlavorConfig({.isDesktop = true});
}

TEST_F(SwapTest, AnExpiredQuoteSaysSoAndFreesTheScreen) {
  auto& s = swap.instant();
  s.shown();
  s.setTopAmount("0.1");
  reply(quote(s.client_sub_id(), "BASE", "SELL", success(12, 10000000, 970000000000)));
  s.accept();
  pump();
  reply("accept_quote { quote_id: 12 error: \"Quote expired\" }");
  EXPECT_EQ(s.topError(), "Quote expired");
  ASSERT_EQ(open_kinds(), std::vector<QString>{"DAcceptQuoteErrorDialog"});
  EXPECT_EQ(dialogs.open().back().toMap()["text"].toString(), "Quote expired");
  EXPECT_TRUE(s.locked());
  close_top();
  pump();
  EXPECT_FALSE(s.locked());
  EXPECT_EQ(s.topError(), "");
  EXPECT_EQ(s.topAmount(), "");
}

// --- pegs ---

TEST_F(SwapTest, PegInDeclaresItsPageAndWaitsForTheDepositAddress) {
  auto& p = swap.peg();
  p.switchToPegs();
  p.tabOpened();
  EXPECT_TRUE(fake.of(pb::To::kActivePage).empty());  // not before the server is connected
  connect_server();
  p.setActivePage(pb::PEG_IN);
  auto pages = fake.of(pb::To::kActivePage);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].active_page(), pb::PEG_IN);
  EXPECT_EQ(p.swapTypeName(), "pegIn");
  EXPECT_TRUE(p.swapEnabled());
  p.generateAddress();
  p.generateAddress();
  EXPECT_EQ(fake.of(pb::To::kPegInRequest).size(), 1u);
  EXPECT_TRUE(p.sent());
  // No answer: the wait ends with an error and the button comes back.
  clock->advance(std::chrono::seconds(61));
  pump();
  EXPECT_FALSE(p.sent());
  EXPECT_FALSE(p.networkError().isEmpty());
  p.generateAddress();
  reply(deposit_address());
  EXPECT_EQ(p.pegAddress(), "bc1qdeposit");
  EXPECT_FALSE(p.sent());
  clock->advance(std::chrono::seconds(61));
  pump();
  EXPECT_TRUE(p.networkError().isEmpty());
  p.tabClosed();
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::OTHER);
}

// Before the server's data the peg-in page shows no minimum at all (not
// "0.0"), and without the server nothing can be asked for; a request the
// library refused because the connection went meanwhile is said in the
// app's words, in the popup and on the page.
TEST_F(SwapTest, PegInWaitsForTheServerAndSaysALostConnectionInItsOwnWords) {
  auto& p = swap.peg();
  p.switchToPegs();
  p.tabOpened();
  EXPECT_EQ(p.pegInMinAmount(), "");
  EXPECT_FALSE(p.ready());
  EXPECT_FALSE(p.swapEnabled());
  p.accept();
  pump();
  EXPECT_TRUE(open_kinds().empty());
  // "Generate address" is not left dead: it says why nothing can be asked for.
  p.generateAddress();
  pump();
  EXPECT_TRUE(fake.of(pb::To::kPegInRequest).empty());
  ASSERT_EQ(open_kinds(), std::vector<QString>{"error"});
  EXPECT_EQ(dialogs.open()[0].toMap()["text"].toString(), "Unable to execute request right now, try again later");
  EXPECT_FALSE(p.sent());
  close_top();

  connect_server();
  EXPECT_TRUE(p.ready());
  EXPECT_TRUE(p.swapEnabled());
  EXPECT_EQ(p.pegInMinAmount(), "") << "connected, but no minimum has come yet";
  reply("server_status { min_peg_in_amount: 1286 min_peg_out_amount: 100000 server_fee_percent_peg_in: 0.1 "
        "server_fee_percent_peg_out: 0.1 }");
  EXPECT_EQ(p.pegInMinAmount(), "0.00001286");

  p.generateAddress();
  ASSERT_EQ(fake.of(pb::To::kPegInRequest).size(), 1u);
  reply(peg_failed(pb::To::kPegInRequest, "not connected"));
  const QString said = "Unable to execute request right now, try again later";
  EXPECT_EQ(p.networkError(), said);
  ASSERT_EQ(open_kinds(), std::vector<QString>{"error"});
  EXPECT_EQ(dialogs.open()[0].toMap()["text"].toString(), said);
  EXPECT_FALSE(p.sent()) << "the button comes back";
  reply("server_disconnected { }");
  EXPECT_FALSE(p.swapEnabled());
}

// Every way a peg request's wait can end, for both kinds: the form is free
// again, the next request of the kind goes out and is answered, and the late
// answer of the request that ended answers no wait. Each request carries an
// id the library echoes. Only "Generate address" has a deadline. A peg-out
// the library may still place or send keeps its wait (and its form locked)
// through the server's loss and the tab closing, until its own answer; an
// event of another request of the kind, or another peg's report, ends
// nothing and leaves the form alone.
TEST_F(SwapTest, EveryEndOfAPegRequestLeavesTheNextOneWorking) {
  enum class Kind { peg_in, peg_out };
  enum class End {
    reply,
    error_message,
    connection_lost,
    restart,
    view_gone,
    deadline,
    other_request,  // the answer of an earlier request of the same kind
    other_report,   // another peg's success report
  };
  const struct {
    Kind kind;
    End end;
    bool ends;  // the ending itself ends the wait
  } cases[] = {
      {Kind::peg_in, End::reply, true},           {Kind::peg_in, End::error_message, true},
      {Kind::peg_in, End::connection_lost, true}, {Kind::peg_in, End::restart, true},
      {Kind::peg_in, End::view_gone, true},       {Kind::peg_in, End::deadline, true},
      {Kind::peg_in, End::other_request, false},  {Kind::peg_in, End::other_report, false},
      {Kind::peg_out, End::reply, true},          {Kind::peg_out, End::error_message, true},
      {Kind::peg_out, End::connection_lost, false}, {Kind::peg_out, End::restart, true},
      {Kind::peg_out, End::view_gone, false},     {Kind::peg_out, End::other_request, false},
      {Kind::peg_out, End::other_report, false},
  };
  auto& p = swap.peg();
  const auto close_all = [&] {
    pump();
    while (!dialogs.open().isEmpty()) close_top();
  };
  // A peg-out form with its preview answered and a payout address.
  const auto fill_peg_out = [&] {
    p.setSendAmount("0.6");
    preview_answer("amounts { send_amount: 59990000 recv_amount: 58000000 is_send_entered: true fee_rate: 12.3 }");
    p.setRecvAddress("bc1qpayout");
  };
  const auto request = [&](Kind kind) {
    if (kind == Kind::peg_in) {
      p.generateAddress();
    } else {
      p.accept();
    }
    pump();
  };
  const auto msg_case = [](Kind kind) { return kind == Kind::peg_in ? pb::To::kPegInRequest : pb::To::kPegOutRequest; };
  const auto answer = [&](Kind kind, std::optional<std::uint64_t> id = std::nullopt) {
    return kind == Kind::peg_in ? deposit_address(id) : deposit_sent(id);
  };
  const std::string report =
      "swap_succeed { id: \"old\" created_at: 5 peg { is_peg_in: false amount_send: 1000 amount_recv: 900 addr_send: "
      "\"lq1old\" addr_recv: \"bc1old\" txid_send: \"old\" } }";
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.end));
    fake.reset();
    connect_server();
    p.switchToPegs();
    p.tabOpened();
    if (c.kind == Kind::peg_out) {
      p.showPegOut();
      reply("server_status { min_peg_in_amount: 1000 min_peg_out_amount: 2000 server_fee_percent_peg_in: 0.1 "
            "server_fee_percent_peg_out: 0.5 bitcoin_fee_rates { blocks: 2 value: 12.3 } }");
      p.set_fee_rate(12.3);
      fill_peg_out();
    }
    // An earlier request of the kind, answered: its id is one a late event may carry.
    ASSERT_TRUE(p.swapEnabled());
    request(c.kind);
    const std::uint64_t earlier = peg_request_id(msg_case(c.kind));
    reply(answer(c.kind));
    close_all();
    if (c.kind == Kind::peg_out) fill_peg_out();
    ASSERT_TRUE(p.swapEnabled());
    request(c.kind);
    ASSERT_EQ(fake.of(msg_case(c.kind)).size(), 2u);
    const std::uint64_t id = peg_request_id(msg_case(c.kind));
    ASSERT_NE(id, earlier);
    ASSERT_TRUE(p.sent());
    const QString send_before = p.sendAmount();
    const QString address_before = p.pegAddress();
    switch (c.end) {
      case End::reply: reply(answer(c.kind)); break;
      case End::error_message:
        reply(peg_failed(msg_case(c.kind), "Request timeout"));
        EXPECT_FALSE(p.networkError().isEmpty());
        ASSERT_EQ(open_kinds(), std::vector<QString>{"error"});
        EXPECT_EQ(p.sendAmount(), send_before) << "the form keeps what was typed";
        if (c.kind == Kind::peg_out) EXPECT_FALSE(p.amountsLocked());
        break;
      case End::connection_lost: reply("server_disconnected { }"); break;
      case End::restart: emit wallet->clientStarting(); break;
      case End::view_gone: p.tabClosed(); break;
      case End::deadline:
        clock->advance(std::chrono::seconds(61));
        pump();
        EXPECT_FALSE(p.networkError().isEmpty());
        break;
      case End::other_request:
        reply(c.kind == Kind::peg_in ? deposit_address(earlier, "bc1qearlier") : deposit_sent(earlier, "earlier"));
        reply(peg_failed(msg_case(c.kind), "earlier failed", earlier));
        EXPECT_TRUE(open_kinds().empty()) << "another request's failure shows nowhere";
        break;
      case End::other_report: reply(report); break;
    }
    if (!c.ends) {
      EXPECT_TRUE(p.sent());
      EXPECT_FALSE(p.swapEnabled());
      EXPECT_EQ(p.pegAddress(), address_before) << "an address of no waiting request shows nowhere";
      if (c.kind == Kind::peg_out) {
        EXPECT_TRUE(p.amountsLocked());
        EXPECT_EQ(p.sendAmount(), send_before) << "the form stays as it was";
        p.setSendAmount("0.9");
        EXPECT_EQ(p.sendAmount(), send_before) << "and locked";
      }
    }
    close_all();
    if (c.end == End::connection_lost) connect_server();
    if (c.end == End::view_gone) p.tabOpened();
    if (!c.ends) {
      EXPECT_TRUE(p.sent());
      if (c.kind == Kind::peg_out && c.end == End::connection_lost) {
        // The library could not place it without the server: the failure
        // frees the form, which can be sent again.
        reply(peg_failed(msg_case(c.kind), "Request timeout"));
        EXPECT_FALSE(p.sent());
        EXPECT_FALSE(p.amountsLocked());
        close_all();
      } else {
        reply(answer(c.kind));
      }
    }
    EXPECT_FALSE(p.sent());
    close_all();
    if (c.ends && c.end != End::reply && c.end != End::error_message) {
      // The late answer of the request that ended answers no wait. A late
      // deposit address is still the server's order: it shows.
      const QString before = p.sendAmount();
      reply(answer(c.kind, id));
      close_all();
      EXPECT_EQ(p.pegAddress(), c.kind == Kind::peg_in ? "bc1qdeposit" : "");
      EXPECT_EQ(p.sendAmount(), before) << "a late deposit leaves the form alone";
      EXPECT_FALSE(p.sent());
    }
    // The next request goes out and its answer is taken.
    if (c.kind == Kind::peg_out) fill_peg_out();
    ASSERT_TRUE(p.swapEnabled());
    request(c.kind);
    EXPECT_EQ(fake.of(msg_case(c.kind)).size(), 3u);
    EXPECT_TRUE(p.sent());
    reply(answer(c.kind));
    close_all();
    EXPECT_FALSE(p.sent());
    if (c.kind == Kind::peg_in) {
      EXPECT_EQ(p.pegAddress(), "bc1qdeposit");
    } else {
      EXPECT_EQ(p.sendAmount(), "") << "the form starts afresh";
    }
    p.tabClosed();
    p.switchToSwaps();
  }
}

// A peg whose request the facade cannot hand to the library ends its wait
// at once with that error: the form is free, and the next press goes out.
// (The peg-in's press: a peg-out's checks its address with the library
// first, which a client that is gone must not be asked.)
TEST_F(SwapTest, APegThatCannotBeHandedOverEndsAtOnceWithItsError) {
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  ASSERT_TRUE(p.swapEnabled());
  const std::int64_t client = wallet->client_id().value();
  {
    // The client gone, before anything else noticed.
    const QSignalBlocker quiet(&wallet->client_id());
    wallet->client_id().set(0);
  }
  p.accept();
  pump();
  {
    const QSignalBlocker quiet(&wallet->client_id());
    wallet->client_id().set(client);
  }
  EXPECT_TRUE(fake.of(pb::To::kPegInRequest).empty());
  EXPECT_FALSE(p.sent()) << "the wait ended at once";
  EXPECT_EQ(p.networkError(), "client is not initialized");
  ASSERT_TRUE(p.swapEnabled());
  p.accept();
  pump();
  EXPECT_EQ(fake.of(pb::To::kPegInRequest).size(), 1u);
  EXPECT_TRUE(p.sent());
}

// Peg-out A's deposit is sent, the user places B; A's report, a repeat of
// A's answer and a stray failure naming no request end nothing: B's form
// stays locked until B's own answer.
TEST_F(SwapTest, AnEarlierPegOutsReportLeavesTheNextPegOutWaiting) {
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  p.showPegOut();
  reply("server_status { min_peg_in_amount: 1000 min_peg_out_amount: 2000 server_fee_percent_peg_in: 0.1 "
        "server_fee_percent_peg_out: 0.5 bitcoin_fee_rates { blocks: 2 value: 12.3 } }");
  p.set_fee_rate(12.3);
  const auto fill = [&](const char* amount) {
    p.setSendAmount(amount);
    preview_answer("amounts { send_amount: 59990000 recv_amount: 58000000 is_send_entered: true fee_rate: 12.3 }");
    p.setRecvAddress("bc1qpayout");
  };
  fill("0.6");
  p.accept();
  pump();
  const std::uint64_t a = peg_request_id(pb::To::kPegOutRequest);
  reply(deposit_sent(a, "depa"));
  EXPECT_FALSE(p.sent());
  fill("0.3");
  p.accept();
  pump();
  ASSERT_EQ(fake.of(pb::To::kPegOutRequest).size(), 2u);
  ASSERT_TRUE(p.sent());
  reply("updated_pegs { order_id: \"o-depa\" items { id: \"pa\" created_at: 5 peg { is_peg_in: false amount_send: "
        "60000000 amount_recv: 58000000 addr_send: \"lq1a\" addr_recv: \"bc1qpayout\" txid_send: \"depa\" } } }");
  reply("swap_succeed { id: \"pa\" created_at: 5 peg { is_peg_in: false amount_send: 60000000 amount_recv: 58000000 "
        "addr_send: \"lq1a\" addr_recv: \"bc1qpayout\" txid_send: \"depa\" } }");
  reply(deposit_sent(a, "depa"));
  reply("pegin_wait_tx { order_id: \"o9\" peg_addr: \"bc1qstray\" recv_addr: \"lq1stray\" }");
  EXPECT_TRUE(p.sent()) << "A's report ends no other wait";
  EXPECT_TRUE(p.amountsLocked());
  EXPECT_EQ(p.sendAmount(), "0.3");
  EXPECT_EQ(p.recvAddress(), "bc1qpayout");
  EXPECT_EQ(p.pegAddress(), "");
  EXPECT_FALSE(p.swapEnabled());
  // A's transaction still opens.
  EXPECT_FALSE(dialogs.open().isEmpty());
  while (!dialogs.open().isEmpty()) close_top();
  reply(deposit_sent());
  EXPECT_FALSE(p.sent());
  EXPECT_EQ(p.sendAmount(), "");
}

TEST_F(SwapTest, APegDetailsPopupStreamsThePegOutValuesWhileOpen) {
  auto& p = swap.peg();
  connect_server();
  p.detailsOpened();
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_OUT);
  reply("subscribed_value { peg_out_next_block_fee_rate: 12.5 }");
  EXPECT_EQ(p.subscribed().pegOutNextBlockFeeRate, 12.5);
  // A new value declares the page on screen again; the same value does not.
  ASSERT_EQ(fake.of(pb::To::kActivePage).size(), 2u);
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_OUT);
  reply("subscribed_value { peg_out_next_block_fee_rate: 12.5 }");
  EXPECT_EQ(fake.of(pb::To::kActivePage).size(), 2u);
  p.detailsClosed();
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::OTHER);
  EXPECT_EQ(fake.of(pb::To::kActivePage).size(), 3u);
}

TEST_F(SwapTest, PegOutPreviewsAndRequest) {
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  p.showPegOut();
  EXPECT_EQ(p.swapTypeName(), "pegOut");
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_OUT);
  reply("server_status { min_peg_in_amount: 1000 min_peg_out_amount: 2000 server_fee_percent_peg_in: 0.1 "
        "server_fee_percent_peg_out: 0.5 bitcoin_fee_rates { blocks: 1 value: 20 } bitcoin_fee_rates { blocks: 2 "
        "value: 12.3 } bitcoin_fee_rates { blocks: 6 value: 5 } }");
  EXPECT_EQ(p.priceText(), "Conversion rate 99.50%");
  p.set_fee_rate(default_fee_rate(p.fee_rates(), std::nullopt));
  EXPECT_EQ(p.feeRateText(), "12.3");

  // A typed receive amount asks for no preview.
  p.setRecvAmount("0.3");
  EXPECT_TRUE(fake.of(pb::To::kPegOutAmount).empty());
  p.setSendAmount("0.5");
  p.setSendAmount("0.6");
  auto previews = fake.of(pb::To::kPegOutAmount);
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previews[1].peg_out_amount().amount(), 60000000);
  EXPECT_TRUE(previews[1].peg_out_amount().is_send_entered());
  EXPECT_DOUBLE_EQ(previews[1].peg_out_amount().fee_rate(), 12.3);
  // The answer to 0.5 arrives first: it is stale and leaves the receive side alone.
  EXPECT_NE(previews[0].peg_out_amount().request_id(), previews[1].peg_out_amount().request_id());
  preview_answer("amounts { send_amount: 49990000 recv_amount: 49000000 is_send_entered: true fee_rate: 12.3 }",
                 previews[0].peg_out_amount().request_id());
  EXPECT_EQ(p.recvAmount(), "0");
  preview_answer("amounts { send_amount: 59990000 recv_amount: 58000000 is_send_entered: true fee_rate: 12.3 }");
  EXPECT_EQ(p.recvAmount(), "0.58000000");
  EXPECT_EQ(p.sendAmount(), "0.6");
  // The rate is the peg's own (0.58 / 0.5999, the typed amount less the
  // deposit's fee), as its details will show it.
  EXPECT_EQ(p.priceText(), "Conversion rate 96.68%");

  EXPECT_FALSE(p.swapEnabled());  // no address yet
  p.setRecvAddress("nonsense");
  EXPECT_EQ(p.addressError(), "Wrong address");
  EXPECT_FALSE(p.swapEnabled());
  p.setRecvAddress("bc1qpayout");
  EXPECT_TRUE(p.showAddressLabel());
  ASSERT_TRUE(p.swapEnabled());
  p.accept();
  pump();
  auto reqs = fake.of(pb::To::kPegOutRequest);
  ASSERT_EQ(reqs.size(), 1u);
  const auto& r = reqs[0].peg_out_request();
  EXPECT_EQ(r.send_amount(), 60000000);
  EXPECT_EQ(r.recv_amount(), 58000000);
  EXPECT_TRUE(r.is_send_entered());
  EXPECT_DOUBLE_EQ(r.fee_rate(), 12.3);
  EXPECT_EQ(r.recv_addr(), "bc1qpayout");
  EXPECT_TRUE(p.sent());
  EXPECT_FALSE(p.swapEnabled());
  EXPECT_NE(r.request_id(), 0u);
  // The library sent the deposit: the server may report the peg later or
  // never, and the form is free again.
  reply(deposit_sent());
  EXPECT_FALSE(p.sent());
  EXPECT_EQ(p.sendAmount(), "");

  // More than the balance, then a payout that is no bitcoin address: the
  // error dialog says which, and nothing is sent.
  reply("swap_failed: \"no\"");
  p.setSendAmount("1.00000001");
  EXPECT_TRUE(p.insufficientFunds());
  const auto shown_error = [&] {
    pump();
    const auto open = dialogs.open();
    return open.isEmpty() ? QString() : open.back().toMap()["text"].toString();
  };
  p.accept();
  EXPECT_EQ(shown_error(), "Please enter correct amount");
  close_top();
  p.setSendAmount("0.6");
  p.setRecvAddress("nonsense");
  p.accept();
  EXPECT_EQ(shown_error(), "Please enter a correct Bitcoin address");
  close_top();
  EXPECT_EQ(fake.of(pb::To::kPegOutRequest).size(), 1u);

  // Back on the tab while the peg-out shows: the page declared is the peg-out's.
  p.tabClosed();
  p.tabOpened();
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_OUT);
}

// An answer is matched by the id its request carries: the answer of the
// preview asked for last shows at once, also when an earlier one never got
// its answer; an earlier one's, late, or one with an id never asked for,
// fills nothing; every ending of the preview's wait leaves the next one working.
TEST_F(SwapTest, PegOutPreviewAnswersAreMatchedByTheirRequest) {
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  p.showPegOut();
  const std::string status =
      "server_status { min_peg_in_amount: 1000 min_peg_out_amount: 2000 server_fee_percent_peg_in: 0.1 "
      "server_fee_percent_peg_out: 0.5 bitcoin_fee_rates { blocks: 2 value: 12.3 } }";
  reply(status);
  p.set_fee_rate(default_fee_rate(p.fee_rates(), std::nullopt));
  const std::string answer = "amounts { send_amount: 59990000 recv_amount: 58000000 is_send_entered: true fee_rate: 12.3 }";
  p.setSendAmount("0.5");  // this request never gets its answer
  const auto lost = fake.of(pb::To::kPegOutAmount).back().peg_out_amount().request_id();
  p.setSendAmount("0.6");
  preview_answer(answer, 424242);
  EXPECT_EQ(p.recvAmount(), "0") << "an id never asked for";
  preview_answer(answer);
  EXPECT_EQ(p.recvAmount(), "0.58000000");
  preview_answer("amounts { send_amount: 1 recv_amount: 1 is_send_entered: true fee_rate: 12.3 }", lost);
  EXPECT_EQ(p.recvAmount(), "0.58000000") << "the lost request's late answer";

  enum class End { error_reply, connection_lost, restart, view_gone };
  for (const End end : {End::error_reply, End::connection_lost, End::restart, End::view_gone}) {
    SCOPED_TRACE(static_cast<int>(end));
    p.setSendAmount("0.7");
    const auto first = fake.of(pb::To::kPegOutAmount).back().peg_out_amount().request_id();
    switch (end) {
      case End::error_reply:
        preview_answer("error_msg: \"too small\"");
        EXPECT_EQ(p.networkError(), "too small");
        break;
      case End::connection_lost:
        reply("server_disconnected { }");
        connect_server();
        break;
      case End::restart: emit wallet->clientStarting(); break;
      case End::view_gone:
        p.tabClosed();
        p.tabOpened();
        break;
    }
    // The late answer of the preview that ended fills nothing.
    preview_answer("amounts { send_amount: 69990000 recv_amount: 1 is_send_entered: true fee_rate: 12.3 }", first);
    EXPECT_EQ(p.recvAmount(), "0");
    // The next preview, for the same form, shows.
    reply(status);
    ASSERT_NE(fake.of(pb::To::kPegOutAmount).back().peg_out_amount().request_id(), first);
    preview_answer("amounts { send_amount: 69990000 recv_amount: 68000000 is_send_entered: true fee_rate: 12.3 }");
    EXPECT_EQ(p.recvAmount(), "0.68000000");
  }
}

TEST_F(SwapTest, PegOrdersFeesAndTheFeeBump) {
  auto& p = swap.peg();
  const std::string out_item =
      "items { id: \"p1\" created_at: 5 peg { is_peg_in: false amount_send: 100000 amount_recv: 90000 addr_send: "
      "\"lq1x\" addr_recv: \"bc1y\" txid_send: \"ts1\" } }";
  const std::string pending_in =
      "items { id: \"p2\" created_at: 6 peg { is_peg_in: true amount_send: 5000 amount_recv: 4900 addr_send: "
      "\"bc1d\" addr_recv: \"lq1r\" txid_send: \"btc1\" } }";
  reply("updated_pegs { order_id: \"aabb\" " + out_item + " fee_rate: 4.5 bitcoin_network_fee: 700 }");
  reply("updated_pegs { order_id: \"ccdd\" " + pending_in + " }");
  // A report without a rate keeps the earlier fee data.
  reply("updated_pegs { order_id: \"aabb\" " + out_item + " }");
  EXPECT_TRUE(p.knownPeg("ts1"));
  EXPECT_FALSE(p.knownPeg(""));
  // The wallet's own report of the peg-out's deposit opens the peg, not a plain transaction.
  reply("send_result { tx_item { id: \"ts1\" created_at: 5 tx { txid: \"ts1\" network_fee: 30 } } }");
  EXPECT_EQ(open_kinds(), std::vector<QString>{QStringLiteral("DPegPopup")});
  reply("send_result { tx_item { id: \"other\" created_at: 5 tx { txid: \"other\" network_fee: 30 } } }");
  EXPECT_EQ(open_kinds(), std::vector<QString>{QStringLiteral("DTxPopup")});
  close_top();
  // The pending peg-in's empty receive id names no peg.
  p.showDetails("");
  EXPECT_FALSE(p.details()["found"].toBool());
  p.showDetails("ts1");
  const auto d = p.details();
  EXPECT_TRUE(d["found"].toBool());
  EXPECT_EQ(d["feeRate"].toString(), "4.5");
  EXPECT_TRUE(d["canBump"].toBool());
  EXPECT_EQ(d["conversionRate"].toString(), "90.00%");

  reply("server_status { min_peg_in_amount: 1 min_peg_out_amount: 1 server_fee_percent_peg_in: 0 "
        "server_fee_percent_peg_out: 0 bitcoin_fee_rates { blocks: 2 value: 2 } bitcoin_fee_rates { blocks: 1 value: "
        "12 } }");
  p.openFeeBump();
  ASSERT_EQ(p.feeDialog(), "bump");
  // Two decimals; the slider reaches half as much again as the placed rate,
  // and the 12 above it is its chip's.
  EXPECT_EQ(p.feeDialogMinText(), "1.00");
  EXPECT_EQ(p.feeDialogMaxText(), "6.75");
  EXPECT_EQ(p.feeDialogValueText(), "4.50");
  auto chip_texts = [&](const char* key = "text") {
    std::vector<QString> out;
    for (const auto& c : p.feeChoices()) out.push_back(c.toMap()[key].toString());
    return out;
  };
  EXPECT_EQ(chip_texts(), (std::vector<QString>{"2.00", "12.00"}));
  // The phone's chips read the rates as they are in either dialog.
  EXPECT_EQ(chip_texts("shortText"), (std::vector<QString>{"2.0", "12.0"}));
  p.feeDialogSlide(0.5);
  EXPECT_EQ(p.feeDialogValueText(), "3.88");
  ASSERT_TRUE(p.feeDialogSave());
  auto edits = fake.of(pb::To::kPegEdit);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].peg_edit().order_id(), "aabb");
  EXPECT_DOUBLE_EQ(edits[0].peg_edit().fee_rate(), 3.88);
  // A new peg-out's dialog: the two-block rate's range in plain decimal form.
  p.openFeeRates();
  ASSERT_EQ(p.feeDialog(), "new");
  EXPECT_EQ(p.feeDialogMinText(), "1.0");
  EXPECT_EQ(p.feeDialogMaxText(), "3.0");
  EXPECT_EQ(chip_texts(), (std::vector<QString>{"2.0", "12.0"}));
  // The 12 chip lies above the top: a server status with the same top
  // keeps it, one with a lower top lowers it to that top.
  p.feeDialogChoose(12);
  const std::string rates = "server_status { min_peg_in_amount: 1 min_peg_out_amount: 1 server_fee_percent_peg_in: 0 "
                            "server_fee_percent_peg_out: 0 bitcoin_fee_rates { blocks: 2 value: %1 } "
                            "bitcoin_fee_rates { blocks: 1 value: 12 } }";
  reply(QString::fromStdString(rates).arg(2).toStdString());
  EXPECT_EQ(p.feeDialogValueText(), "12.0");
  reply(QString::fromStdString(rates).arg(1.5).toStdString());
  EXPECT_EQ(p.feeDialogMaxText(), "2.25");
  EXPECT_EQ(p.feeDialogValueText(), "2.25");
  p.feeDialogChoose(12);
  reply(QString::fromStdString(rates).arg(1.5).toStdString());
  EXPECT_EQ(p.feeDialogValueText(), "12.0");
  p.openFeeRates();
  reply("peg_edit { success: false error_msg: \"too low\" request_id: " +
        std::to_string(edits[0].peg_edit().request_id()) + " }");
  ASSERT_TRUE(p.edit_result());
  EXPECT_EQ(p.edit_result()->second, "too low");
  // Once paid out, the rate can no longer change.
  reply("updated_pegs { order_id: \"aabb\" items { id: \"p1\" created_at: 5 peg { is_peg_in: false amount_send: "
        "100000 amount_recv: 90000 addr_send: \"lq1x\" addr_recv: \"bc1y\" txid_send: \"ts1\" txid_recv: \"r1\" } } }");
  EXPECT_FALSE(p.details()["canBump"].toBool());
}

// The fee bump through every way its wait can end: only the answer to the
// bump that waits is recorded; after an end without it, the late answer
// records nothing, also while the next bump waits; a bump the library never
// had waits for nothing; the next bump ends on its own answer.
TEST_F(SwapTest, EveryEndOfAFeeBumpLeavesTheNextOneWorking) {
  enum class End { reply, error_reply, connection_lost, restart, unsent, replaced };
  auto& p = swap.peg();
  connect_server();
  reply("updated_pegs { order_id: \"aabb\" items { id: \"p1\" created_at: 5 peg { is_peg_in: false amount_send: "
        "100000 amount_recv: 90000 addr_send: \"lq1x\" addr_recv: \"bc1y\" txid_send: \"ts1\" } } fee_rate: 4.5 "
        "bitcoin_network_fee: 700 }");
  p.showDetails("ts1");
  const auto bump = [&]() -> std::uint64_t {
    fake.reset();
    p.openFeeBump();
    EXPECT_TRUE(p.feeDialogSave());
    p.feeDialogClose();
    const auto sent = fake.of(pb::To::kPegEdit);
    return sent.empty() ? 0 : sent.back().peg_edit().request_id();
  };
  const auto answer = [&](std::uint64_t id, bool ok) {
    reply(std::string("peg_edit { success: ") + (ok ? "true" : "false error_msg: \"too low\"") +
          " request_id: " + std::to_string(id) + " }");
  };
  for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::unsent, End::replaced}) {
    SCOPED_TRACE(static_cast<int>(end));
    std::uint64_t first = 0;
    if (end == End::unsent) {
      without_client(*wallet, [&] { bump(); });
      connect_server();
      EXPECT_FALSE(p.feeBumpPending()) << "nothing waits for a bump the library never had";
    } else {
      first = bump();
      ASSERT_NE(first, 0u);
      ASSERT_TRUE(p.feeBumpPending());
      answer(first + 1000, false);
      EXPECT_TRUE(p.feeBumpPending()) << "an answer of another bump answers nothing";
      EXPECT_FALSE(p.edit_result());
    }
    switch (end) {
      case End::reply:
        answer(first, true);
        ASSERT_TRUE(p.edit_result());
        EXPECT_TRUE(p.edit_result()->first);
        break;
      case End::error_reply:
        answer(first, false);
        ASSERT_TRUE(p.edit_result());
        EXPECT_EQ(p.edit_result()->second, "too low");
        break;
      case End::connection_lost:
        reply("server_disconnected { }");
        EXPECT_FALSE(p.feeBumpPending());
        connect_server();
        break;
      case End::restart:
        emit wallet->clientStarting();
        pump();
        EXPECT_FALSE(p.feeBumpPending());
        break;
      case End::unsent:
      case End::replaced: break;
    }
    const std::uint64_t next = bump();
    ASSERT_NE(next, 0u);
    EXPECT_TRUE(p.feeBumpPending());
    EXPECT_FALSE(p.edit_result()) << "a new bump waits for its own answer";
    if (first != 0) {
      answer(first, true);
      EXPECT_TRUE(p.feeBumpPending()) << "a late answer ends no newer bump";
      EXPECT_FALSE(p.edit_result());
    }
    answer(next, false);
    EXPECT_FALSE(p.feeBumpPending());
    ASSERT_TRUE(p.edit_result());
    EXPECT_FALSE(p.edit_result()->first);
  }
}

// The phone tab's segments: a tap on the side already shown starts it
// afresh all the same, and only a change of side reaches the library.
TEST_F(SwapTest, ATapOnTheShownPegSideClearsItsAmounts) {
  auto& p = swap.peg();
  connect_server();
  p.switchToPegs();
  p.tabOpened();
  p.setActivePage(pb::PEG_IN);
  const auto pages = [&] { return fake.of(pb::To::kActivePage).size(); };
  const std::size_t before = pages();
  p.tapPegOut();
  ASSERT_EQ(p.swapTypeName(), "pegOut");
  EXPECT_EQ(pages(), before + 1);
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_OUT);
  p.setSendAmount("0.5");
  p.setRecvAddress("bcrt1qsomewhere");
  p.tapPegOut();
  EXPECT_EQ(p.swapTypeName(), "pegOut");
  EXPECT_EQ(p.sendAmount(), "");
  EXPECT_EQ(p.recvAddress(), "");
  EXPECT_EQ(pages(), before + 1) << "the same side sends no active page";
  p.tapPegIn();
  EXPECT_EQ(p.swapTypeName(), "pegIn");
  EXPECT_EQ(fake.of(pb::To::kActivePage).back().active_page(), pb::PEG_IN);
  EXPECT_EQ(pages(), before + 2);
  p.setSendAmount("0.1");
  p.tapPegIn();
  EXPECT_EQ(p.swapTypeName(), "pegIn");
  EXPECT_EQ(p.sendAmount(), "");
  EXPECT_EQ(pages(), before + 2);
}

TEST_F(SwapTest, ThePegOutScanPageSaysWhenItIsClosed) {
  brevisto_client::testing::CaptureLogger log;
  const auto scanner_done = [&] {
    const auto debug = log.messages(base::log::Level::Debug);
    return std::count(debug.begin(), debug.end(), "Scanner Done");
  };
  dialogs.register_kind(QStringLiteral("PhoneScan"), QStringLiteral("scan"));
  auto& p = swap.peg();
  p.showPegOut();
  p.openScan();
  ASSERT_EQ(open_kinds(), std::vector<QString>{QStringLiteral("PhoneScan")});
  EXPECT_EQ(scanner_done(), 0);
  close_top();
  EXPECT_TRUE(dialogs.open().isEmpty());
  EXPECT_EQ(scanner_done(), 1);
  EXPECT_TRUE(fake.of(pb::To::kPegOutRequest).empty()) << "an empty scan sends nothing";
  EXPECT_EQ(p.recvAddress(), "");
  // A text read: the payout address, with nothing sent yet.
  p.openScan();
  ASSERT_EQ(open_kinds(), std::vector<QString>{QStringLiteral("PhoneScan")});
  EXPECT_EQ(dialogs.open().back().toMap()["addressKind"].toString(), "bitcoin");
  dialogs.close(dialogs.open().back().toMap()["id"].toInt(), QStringLiteral(" bcrt1qscanned "));
  EXPECT_EQ(scanner_done(), 2);
  EXPECT_EQ(p.recvAddress(), "bcrt1qscanned");
  EXPECT_TRUE(fake.of(pb::To::kPegOutRequest).empty());
}

// Typed amounts become minimal units by the wallet's amount parser: exact
// decimals at the asset's precision; a digit past it makes no amount.
TEST_F(SwapTest, TypedAmountsAreReadAtTheAssetsPrecision) {
  struct Case {
    const char* text;
    std::int64_t units;
  };
  const Case cases[] = {
      {"0.123456789", 0}, {"0.5", 50000000}, {"0.000000005", 0}, {"1 000.5", 100050000000},
      {"abc", 0},                {"1,5", 0},        {"", 0},
  };
  auto& s = swap.instant();
  s.shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("instant swap: ") + c.text);
    s.setTopAmount(c.text);
    EXPECT_EQ(s.top_units(), c.units);
  }
  s.hidden();
  auto& p = swap.peg();
  p.switchToPegs();
  p.showPegOut();
  ASSERT_EQ(p.swapTypeName(), "pegOut");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("peg-out: ") + c.text);
    p.setSendAmount(c.text);
    EXPECT_EQ(p.send_units(), c.units);
  }
}

// The slider's ends and start, for the server's rates and a placed peg-out's rate.
// Both interfaces' fee-rate dialogs close on a tap beside them.
TEST(FeeRates, TheDialogsCloseOnATapBesideThem) {
  for (const bool phone : {false, true}) {
    state::ScreenRegistry screens{QString()};
    state::DialogService dialogs;
    dialogs.set_mounted(true);
    if (phone) {
      wallet_state::install_phone_wallet_screens(screens, dialogs, true);
    } else {
      install_swap_screens(screens, dialogs);
    }
    for (const char* kind : {"DFeeRatesDialog", "DPegOutEditFeeRateDialog"}) {
      dialogs.show(QString::fromLatin1(kind), {});
      EXPECT_TRUE(dialogs.open().back().toMap()["dismissible"].toBool()) << kind << " phone " << phone;
    }
  }
}

TEST(FeeRates, RangeAndDefault) {
  auto rates = [](std::vector<std::pair<int, double>> v) {
    std::vector<pb::FeeRate> out;
    for (auto [b, x] : v) {
      pb::FeeRate r;
      r.set_blocks(b);
      r.set_value(x);
      out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.value() < b.value(); });
    return out;
  };
  const struct {
    std::vector<std::pair<int, double>> server;
    std::optional<std::string> current;
    double min, max, start, def;
  } cases[] = {
      {{{2, 12.3}, {6, 5.0}}, std::nullopt, 1.0, 18.45, 12.3, 12.3},
      {{{1, 2.5}, {2, 2.5}, {6, 1.0}}, std::nullopt, 1.0, 3.75, 2.5, 2.5},
      // The ceiling is the two-block rate's; a server rate above it is
      // reached through its own chip.
      {{{1, 20.0}, {2, 12.3}, {6, 5.0}}, std::nullopt, 1.0, 18.45, 12.3, 12.3},
      {{{6, 5.0}}, std::nullopt, 1.0, 1.5, 1.0, 1.0},
      {{}, std::nullopt, 1.0, 1.5, 1.0, 1.0},
      // A placed rate: the bump's slider reaches half as much again above it,
      // so the fee can be raised as well as lowered.
      {{{2, 10.0}}, std::string("25"), 1.0, 37.5, 25.0, 15.0},
      {{{2, 10.0}}, std::string("15"), 1.0, 22.5, 15.0, 15.0},
      {{{2, 10.0}}, std::string("4"), 1.0, 15.0, 4.0, 4.0},
      {{{2, 10.0}}, std::string("abc"), 1.0, 15.0, 10.0, 10.0},
      // A two-block rate under 2/3 sat/vB keeps the ceiling at the floor; a
      // current rate under the floor starts where it is.
      {{{2, 0.5}}, std::string("0.3"), 1.0, 1.0, 0.3, 0.3},
  };
  for (const auto& c : cases) {
    const auto r = rates(c.server);
    const auto range = fee_rate_range(r, c.current);
    EXPECT_DOUBLE_EQ(range.min, c.min);
    EXPECT_DOUBLE_EQ(range.max, c.max) << c.current.value_or("-");
    EXPECT_DOUBLE_EQ(range.start, c.start) << c.current.value_or("-");
    EXPECT_DOUBLE_EQ(default_fee_rate(r, c.current), c.def);
  }
  EXPECT_EQ(fee_rate_choices(rates({{1, 5.0}, {2, 2.5}, {3, 2.5}, {6, 1.0}})), (std::vector<double>{1.0, 2.5, 5.0}));
  EXPECT_EQ(shortest_double_text(1.0), "1.0");
  EXPECT_EQ(shortest_double_text(2.5), "2.5");
  EXPECT_FALSE(conversion_rate_text(0));
  EXPECT_EQ(*conversion_rate_text(0.1), "Conversion rate 99.90%");
  // The rate of two amounts, rounded the same way wherever it is shown.
  const struct {
    std::int64_t send, recv;
    std::optional<std::string> rate;
  } rates_of[] = {
      {200000, 198514, "99.26"},   // 99.257
      {199974, 198514, "99.27"},   // 99.26989
      {200000, 198510, "99.26"},   // 99.255: a half rounds up
      {200000, 198509, "99.25"},   // 99.2545
      {3, 2, "66.67"},
      {1, 1, "100.00"},
      {0, 5, std::nullopt},
      {5, 0, std::nullopt},
  };
  for (const auto& c : rates_of) EXPECT_EQ(conversion_rate_percent(c.send, c.recv), c.rate) << c.send << "/" << c.recv;
}

}  // namespace
}  // namespace app::providers::swap

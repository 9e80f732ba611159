// The market worker against the trading-server test peer on loopback, with
// a wallet synced from the regtest fixture chain: registration and login,
// acknowledgements on the event-proof chain, the market list, the order
// book, charts and history, quotes and an accepted swap whose transaction
// the dealer completes, and online and two-step orders.

#include <gtest/gtest.h>

#include <limits>
#include <google/protobuf/unknown_field_set.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/market_fixture.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
namespace mkt = brevisto_api::mkt;

using namespace market_fixture;

TEST_F(MarketFixture, RegistersLogsInAndServesTheMarketViews) {
  login();
  // Registered with a checked signature; the token and the chain are stored.
  ASSERT_TRUE(market.token());
  EXPECT_EQ(w.store->stored().market_token, market.token());
  EXPECT_GE(market.acks(), 1u);
  const auto names = market.market_requests();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"list_markets", "challenge", "register", "login"}));
  ASSERT_TRUE(eventually([&] { return w.store->stored().event_proofs.has_value(); }));
  const auto stored = brevisto_common::read_event_proofs_text(w.store->stored().event_proofs->text);
  ASSERT_TRUE(stored);
  ASSERT_TRUE(eventually([&] { return market.chain()->count == brevisto_common::read_event_proofs_text(
                                                                      w.store->stored().event_proofs->text)
                                                                      ->count; }));
  EXPECT_EQ(brevisto_common::read_event_proofs_text(w.store->stored().event_proofs->text)->last_hash,
            market.chain()->last_hash);
  ASSERT_FALSE(w.posts_of(From::kMinMarketAmounts).empty());
  EXPECT_EQ(w.posts_of(From::kMinMarketAmounts).back().min_market_amounts().usdt(), 100'000u);

  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kMarketList).empty(); }));
  const auto list = w.posts_of(From::kMarketList).back().market_list();
  ASSERT_EQ(list.markets_size(), 1);
  EXPECT_EQ(list.markets(0).asset_pair().quote(), kFxusd);
  EXPECT_EQ(list.markets(0).fee_asset(), brevisto::proto::QUOTE);

  To subscribe;
  *subscribe.mutable_market_subscribe() = proto_pair();
  const auto book = wait_post(From::kPublicOrders, 1, [&] { w.send_ui(subscribe); }).public_orders();
  ASSERT_EQ(book.list_size(), 1);
  EXPECT_EQ(book.list(0).order_id().id(), 42u);
  EXPECT_EQ(book.list(0).trade_dir(), brevisto::proto::BUY);
  EXPECT_FALSE(book.list(0).two_step());

  To chart;
  *chart.mutable_charts_subscribe() = proto_pair();
  const auto candles = wait_post(From::kChartsSubscribe, 1, [&] { w.send_ui(chart); }).charts_subscribe();
  ASSERT_EQ(candles.data_size(), 1);
  EXPECT_EQ(candles.data(0).high(), 3);
  // The update of the subscribed pair reaches the app.
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kChartsUpdate).empty(); }));

  To history;
  history.mutable_load_history()->set_count(10);
  history.mutable_load_history()->set_request_id(41);
  const auto page = wait_post(From::kLoadHistory, 1, [&] { w.send_ui(history); }).load_history();
  ASSERT_EQ(page.list_size(), 1);
  EXPECT_EQ(page.total(), 1u);
  EXPECT_EQ(page.request_id(), 41u) << "the page names the request it answers";
  EXPECT_FALSE(page.has_error_msg());
  EXPECT_EQ(page.list(0).status(), brevisto::proto::MEMPOOL);
}

// The worker connects at its start; a user who logs in later (every first
// login) does so on a connection whose market list is already answered.
// The server here names only the policy asset, so the pair's other asset
// becomes known from the wallet's coins, after the login.
TEST_F(MarketFixture, AWalletOpenedOnAnOpenConnectionGetsTheMarketsListedBefore) {
  brevisto_api::AssetsResponse assets{{asset(brevisto_types::config::kRegtestPolicyAsset, "L-BTC")}};
  peer.answer_ok("Assets", "{\"Assets\":" + brevisto_api::to_json(assets) + "}");
  start_worker();
  ASSERT_TRUE(eventually([&] {
    bool listed = false;
    w.on_worker([&](WorkerData& data) { listed = data.market && !data.market->markets.empty(); });
    return listed;
  })) << logs.dump();
  ASSERT_TRUE(w.posts_of(From::kMarketList).empty()) << "FXUSD is not known before the wallet holds it";

  login();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kMarketList).empty(); })) << logs.dump();
  const auto list = w.posts_of(From::kMarketList).back().market_list();
  ASSERT_EQ(list.markets_size(), 1);
  EXPECT_EQ(list.markets(0).asset_pair().quote(), kFxusd);
  const auto names = market.market_requests();
  EXPECT_EQ(std::count(names.begin(), names.end(), "list_markets"), 1) << "the list of before the login";
}

// Each reply of the order requests names the request it answers, also
// when the order is refused before or by the server.
TEST_F(MarketFixture, OrderRepliesNameTheRequestTheyAnswer) {
  config.errors = {{"cancel_order", "no such order"}, {"get_order", "order not found"}};
  configure(config);
  login();
  To submit;
  auto* o = submit.mutable_order_submit();
  o->mutable_asset_pair()->set_base("not an asset");
  o->mutable_asset_pair()->set_quote(std::string(kFxusd));
  o->set_base_amount(1000);
  o->set_trade_dir(brevisto::proto::BUY);
  o->set_two_step(false);
  o->set_private_(false);
  o->set_request_id(51);
  const auto submitted = wait_post(From::kOrderSubmit, 1, [&] { w.send_ui(submit); }).order_submit();
  EXPECT_TRUE(submitted.has_error());
  EXPECT_EQ(submitted.request_id(), 51u);

  To edit;
  edit.mutable_order_edit()->mutable_order_id()->set_id(42);
  edit.mutable_order_edit()->set_price(std::numeric_limits<double>::quiet_NaN());
  edit.mutable_order_edit()->set_request_id(52);
  const auto edited = wait_post(From::kOrderEdit, 1, [&] { w.send_ui(edit); }).order_edit();
  EXPECT_FALSE(edited.success());
  EXPECT_EQ(edited.request_id(), 52u);

  To cancel;
  cancel.mutable_order_cancel()->mutable_order_id()->set_id(42);
  cancel.mutable_order_cancel()->set_request_id(53);
  const auto cancelled = wait_post(From::kOrderCancel, 1, [&] { w.send_ui(cancel); }).order_cancel();
  EXPECT_FALSE(cancelled.success());
  EXPECT_EQ(cancelled.request_id(), 53u);

  To start;
  start.mutable_start_order()->set_order_id(42);
  start.mutable_start_order()->set_request_id(54);
  const auto started = wait_post(From::kStartOrder, 1, [&] { w.send_ui(start); }).start_order();
  EXPECT_EQ(started.error(), "Server error: order not found");
  EXPECT_EQ(started.request_id(), 54u);
}

TEST_F(MarketFixture, FailedViewsReachTheAppAsErrors) {
  config.errors = {{"subscribe", "no book"}, {"chart_sub", "no chart"}, {"load_history", "no history"}};
  configure(config);
  login();
  To subscribe;
  *subscribe.mutable_market_subscribe() = proto_pair();
  To chart;
  *chart.mutable_charts_subscribe() = proto_pair();
  To history;
  history.mutable_load_history()->set_request_id(42);
  for (const auto* to : {&subscribe, &chart, &history}) w.send_ui(*to);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kShowMessage).size() >= 3; })) << logs.dump();
  std::vector<std::string> shown;
  for (const auto& p : w.posts_of(From::kShowMessage)) shown.push_back(p.show_message().text());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Order book loading failed: no book"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Chart loading failed: no chart"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "History loading failed: no history"), shown.end());
  // The failed page also ends its request, by its id, so the app can ask again.
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadHistory).empty(); })) << logs.dump();
  const auto failed = w.posts_of(From::kLoadHistory).back().load_history();
  EXPECT_EQ(failed.request_id(), 42u);
  EXPECT_EQ(failed.error_msg(), "no history");
  EXPECT_EQ(failed.list_size(), 0);
  EXPECT_TRUE(w.posts_of(From::kPublicOrders).empty());
  EXPECT_TRUE(w.posts_of(From::kChartsSubscribe).empty());
  bool charted = true;
  w.on_worker([&](WorkerData& data) { charted = data.market->chart_subscription.has_value(); });
  EXPECT_FALSE(charted);
}

TEST_F(MarketFixture, AcceptedQuoteGivesACompleteSwapTransaction) {
  login();
  const auto quote = start_quotes().quote();
  ASSERT_TRUE(quote.has_success()) << quote.DebugString();
  EXPECT_EQ(quote.success().send_amount(), 100'000u);
  EXPECT_EQ(quote.success().recv_amount(), 2'500'000'000u - 2'500'000u);
  EXPECT_DOUBLE_EQ(quote.success().price_taker(), (2'497'500'000.0 / 1e8) / (100'000.0 / 1e8));

  const auto accepted = accept_quote().accept_quote();
  ASSERT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  const auto tx = market.swap_tx();
  ASSERT_TRUE(tx);
  EXPECT_EQ(accepted.success().txid(), elements::hex_encode_reversed(tx->txid()));

  // Every input is signed, the commitments balance and every proof verifies.
  const auto dealer = market.dealer_prevouts();
  expect_complete(*tx, [&](const elements::OutPoint& o) {
    const auto d = dealer.find({o.txid, o.index});
    return d != dealer.end() ? std::optional(d->second) : prevout(o);
  });
  // The quote's addresses are not handed out again.
  bool forgotten = false;
  w.on_worker([&](WorkerData& data) { forgotten = data.market->address_cache.empty(); });
  EXPECT_TRUE(forgotten);
}

// A book order taken whole leaves the book: the server announces it gone
// and answers for it no more.
TEST_F(MarketFixture, ABookOrderTakenWholeLeavesTheBook) {
  auto priced = config;
  priced.quote_price = 25'000.0;
  configure(priced);
  login();
  To take;
  take.mutable_start_order()->set_order_id(42);  // the resting bid: 50,000 at 25,000
  const auto started = wait_post(From::kStartOrder, 1, [&] { w.send_ui(take); }).start_order();
  ASSERT_TRUE(started.has_success()) << started.error();
  ASSERT_TRUE(eventually([&] {
    const auto quotes = w.posts_of(From::kQuote);
    return !quotes.empty() && quotes.back().quote().has_success();
  })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kQuote).back().quote().success().send_amount(), 50'000u);
  EXPECT_TRUE(w.posts_of(From::kPublicOrderRemoved).empty());

  const auto accepted = accept_quote().accept_quote();
  ASSERT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kPublicOrderRemoved).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kPublicOrderRemoved).back().public_order_removed().id(), 42u);
  EXPECT_TRUE(w.posts_of(From::kPublicOrderCreated).empty());
  const auto again = wait_post(From::kStartOrder, 2, [&] { w.send_ui(take); }).start_order();
  EXPECT_FALSE(again.has_success());
}

// Server values at the edges of their forms: a login reply whose event has
// a subnormal price is read and chained (the acknowledgement over it is
// accepted), and a quote ttl at or past 2^63 ms keeps a deadline ahead.
TEST_F(MarketFixture, PeerValuesAtTheirEdgesAreTaken) {
  brevisto_api::NewSwapEvent swap{{1'700'000'000'000}, brevisto_api::OrdId{77}, brevisto_api::HistId{1}, 5, 6, 1e-310,
                                  *brevisto_api::Txid::from_hex(std::string(64, '1'))};
  config.login_events = {brevisto_api::EventWithSignature{brevisto_api::ServerEventRecord{brevisto_api::ServerEvent{swap}}}};
  configure(config);
  login();
  std::uint64_t count = 0;
  w.on_worker([&](WorkerData& data) { count = data.market->keys->event_proofs.count; });
  ASSERT_TRUE(market.chain());
  EXPECT_EQ(count, market.chain()->count);
  EXPECT_GE(count, 2u);  // the event and the acknowledgement after it

  for (const std::uint64_t ttl : {std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
    SCOPED_TRACE(ttl);
    config.quote->ttl = brevisto_types::DurationMs{ttl};
    configure(config);
    const auto quote = start_quotes().quote();
    ASSERT_TRUE(quote.has_success()) << quote.DebugString();
    EXPECT_EQ(quote.success().ttl_milliseconds(), 24ull * 3600 * 1000);
    bool ahead = false;
    w.on_worker([&](WorkerData& data) {
      const auto& quotes = data.market->received_quotes;
      const auto it = quotes.find(5);
      ahead = it != quotes.end() && it->second.deadline > data.clock->now() + std::chrono::hours(23);
    });
    EXPECT_TRUE(ahead);
  }
}

TEST_F(MarketFixture, HostileSwapsAreRefusedAndNothingIsSigned) {
  login();
  // A coin of the asset the quote receives: the wallet did not offer it.
  std::optional<elements::OutPoint> unoffered;
  w.on_worker([&](WorkerData& data) {
    for (const auto& u : wallet_utxos(*loaded_wallet_state(data))) {
      if (brevisto_types::AssetId{u.asset} == pair().quote) unoffered = elements::OutPoint{u.txid, u.vout};
    }
  });
  ASSERT_TRUE(unoffered);
  struct Case {
    bool pay_less;
    bool wrong_key;
    std::optional<elements::OutPoint> extra_input;
    std::string error_prefix;
  };
  for (const auto& c :
       {Case{true, false, std::nullopt, "Condition failed: `actual_swap_amounts == expected_swap_amount` ("},
        Case{false, true, std::nullopt, "swap amount error"},
        // Named after its index, which the shuffle does not fix: the text's tail.
        Case{false, false, unoffered,
             fmt::format(" spends the wallet utxo {}, which was not offered",
                         brevisto_api::OutPoint{brevisto_api::Txid{unoffered->txid}, unoffered->index}.to_string())}}) {
    config.pay_less = c.pay_less;
    config.wrong_ephemeral_key = c.wrong_key;
    config.extra_input = c.extra_input;
    configure(config);
    ASSERT_TRUE(start_quotes().quote().has_success());
    const auto accepted = accept_quote().accept_quote();
    if (c.extra_input) {
      EXPECT_TRUE(accepted.error().starts_with("input ") && accepted.error().ends_with(c.error_prefix))
          << accepted.error();
    } else {
      EXPECT_TRUE(accepted.error().starts_with(c.error_prefix)) << accepted.error();
    }
  }
  const auto names = market.market_requests();
  EXPECT_EQ(std::count(names.begin(), names.end(), "taker_sign"), 0);
  EXPECT_FALSE(market.swap_tx());

  // An unknown quote id answers without asking the server.
  To accept;
  accept.mutable_accept_quote()->set_quote_id(77);
  const auto expired = wait_post(From::kAcceptQuote, w.posts_of(From::kAcceptQuote).size() + 1,
                                 [&] { w.send_ui(accept); });
  EXPECT_EQ(expired.accept_quote().error(), "Quote expired");
  EXPECT_EQ(market.market_requests().size(), names.size());
}

std::size_t count_of(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// The server sends quote 5 again after the app was shown it. The same
// offer reaches the app once more and is signed; other terms under the id,
// worse or better, reach the app never, the quote keeps its first terms,
// and the accept of what the app showed signs nothing the server's swap
// for the other terms would pay.
TEST_F(MarketFixture, AQuoteIdKeepsTheTermsItFirstCameWith) {
  login();
  struct Case {
    const char* name;
    std::int64_t quote_change;  // of the asset the wallet receives
    bool signs;
  };
  for (const Case& c : {Case{"the same terms", 0, true}, Case{"10 % less", -250'000'000, false},
                        Case{"10 % more", 250'000'000, false}}) {
    SCOPED_TRACE(c.name);
    const auto shown = start_quotes().quote();
    ASSERT_TRUE(shown.has_success()) << shown.DebugString();
    auto again = *config.quote;
    again.quote_amount = static_cast<std::uint64_t>(static_cast<std::int64_t>(again.quote_amount) + c.quote_change);
    const std::size_t quotes = w.posts_of(From::kQuote).size();
    const std::size_t refusals = logs.count_containing("quote 5 came again with other terms: refused");
    const std::size_t signs = count_of(market.market_requests(), "taker_sign");
    const auto frame = market.requote(again);
    ASSERT_TRUE(frame);
    peer.push_notification(*frame);
    if (c.quote_change == 0) {
      ASSERT_TRUE(eventually([&] { return w.posts_of(From::kQuote).size() == quotes + 1; })) << logs.dump();
      const auto resent = w.posts_of(From::kQuote).back().quote();
      ASSERT_TRUE(resent.has_success());
      EXPECT_EQ(resent.success().recv_amount(), shown.success().recv_amount());
      EXPECT_LE(resent.success().ttl_milliseconds(), shown.success().ttl_milliseconds())
          << "the same offer keeps its first deadline";
    } else {
      ASSERT_TRUE(eventually([&] {
        return logs.count_containing("quote 5 came again with other terms: refused") == refusals + 1;
      })) << logs.dump();
      EXPECT_EQ(w.posts_of(From::kQuote).size(), quotes) << "the other terms never reach the app";
    }
    const auto accepted = send_accept(accept_of(shown)).accept_quote();
    if (c.signs) {
      EXPECT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
      EXPECT_EQ(count_of(market.market_requests(), "taker_sign"), signs + 1);
    } else {
      // The server's swap pays the other terms; the wallet checks it
      // against the first ones and signs nothing.
      EXPECT_TRUE(accepted.error().starts_with("Condition failed: `actual_swap_amounts == expected_swap_amount` ("))
          << accepted.error();
      EXPECT_EQ(count_of(market.market_requests(), "taker_sign"), signs);
    }
  }
}

// An accept signs the terms it carries or nothing: without them, or with
// any term other than the quote's, it is refused before the server is asked.
TEST_F(MarketFixture, AnAcceptOfOtherTermsThanTheQuotesAsksNothing) {
  login();
  const auto shown = start_quotes().quote();
  ASSERT_TRUE(shown.has_success()) << shown.DebugString();
  struct Case {
    const char* name;
    std::function<void(To::AcceptQuote&)> change;
    const char* error;
  };
  const char* other = "The quote's terms are not the ones shown";
  const Case cases[] = {
      {"no terms", [](To::AcceptQuote& a) { a.clear_terms(); }, "The accept does not say which terms were shown"},
      {"received amount", [](To::AcceptQuote& a) { a.mutable_terms()->set_recv_amount(a.terms().recv_amount() + 1); }, other},
      {"sent amount", [](To::AcceptQuote& a) { a.mutable_terms()->set_send_amount(a.terms().send_amount() - 1); }, other},
      {"base amount", [](To::AcceptQuote& a) { a.mutable_terms()->set_base_amount(a.terms().base_amount() + 1); }, other},
      {"quote amount", [](To::AcceptQuote& a) { a.mutable_terms()->set_quote_amount(a.terms().quote_amount() - 1); }, other},
      {"server fee", [](To::AcceptQuote& a) { a.mutable_terms()->set_server_fee(0); }, other},
      {"fixed fee", [](To::AcceptQuote& a) { a.mutable_terms()->set_fixed_fee(0); }, other},
      {"direction", [](To::AcceptQuote& a) { a.mutable_terms()->set_trade_dir(brevisto::proto::BUY); }, other},
      {"side", [](To::AcceptQuote& a) { a.mutable_terms()->set_asset_type(brevisto::proto::QUOTE); }, other},
      {"pair", [](To::AcceptQuote& a) {
         auto* p = a.mutable_terms()->mutable_asset_pair();
         const std::string base = p->base();
         p->set_base(p->quote());
         p->set_quote(base);
       }, other},
  };
  const std::size_t asked = count_of(market.market_requests(), "get_quote");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    To accept = accept_of(shown);
    c.change(*accept.mutable_accept_quote());
    const auto refused = send_accept(accept).accept_quote();
    EXPECT_EQ(refused.quote_id(), 5u);
    EXPECT_EQ(refused.error(), c.error);
  }
  EXPECT_EQ(count_of(market.market_requests(), "get_quote"), asked);
  EXPECT_FALSE(market.swap_tx());
  // The terms shown are signed.
  EXPECT_TRUE(send_accept(accept_of(shown)).accept_quote().has_success()) << logs.dump();
}

// The server's answers to an accept sent twice, or sent on the next link
// after the one the accept went out on dropped: one signature at most, for
// the first answer on the accept's own link, and one reply to the app.
TEST_F(MarketFixture, AnAcceptsAnswersCountOnceAndOnlyOnItsOwnLink) {
  login();
  auto twice = config;
  twice.twice = {"get_quote", "taker_sign"};
  configure(twice);
  ASSERT_TRUE(start_quotes().quote().has_success());
  const std::size_t replies = w.posts_of(From::kAcceptQuote).size();
  const auto accepted = accept_quote().accept_quote();
  EXPECT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  EXPECT_EQ(count_of(market.market_requests(), "taker_sign"), 1u);
  // A later round trip: the second answers produced nothing meanwhile.
  ASSERT_TRUE(start_quotes().quote().has_success());
  EXPECT_EQ(w.posts_of(From::kAcceptQuote).size(), replies + 1);

  auto held = config;
  held.held = {"get_quote"};
  configure(held);
  ASSERT_TRUE(start_quotes().quote().has_success());
  To accept = accept_of(*shown_quote(5));
  w.send_ui(accept);
  ASSERT_TRUE(eventually([&] { return count_of(market.market_requests(), "get_quote") == 2; })) << logs.dump();
  const std::size_t disconnects = w.posts_of(From::kServerDisconnected).size();
  peer.server().drop();
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kAcceptQuote).size() == replies + 2; })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kAcceptQuote).back().accept_quote().has_error());
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kServerDisconnected).size() > disconnects; }));
  ASSERT_TRUE(eventually([&] {
    bool ready = false;
    w.on_worker([&](WorkerData& data) { ready = data.connected && data.market->keys->ack_succeed; });
    return ready;
  })) << logs.dump();
  // The dropped link's answer comes on the new one: it answers nothing.
  configure(config);
  market.release_held();
  ASSERT_TRUE(start_quotes().quote().has_success());
  EXPECT_EQ(count_of(market.market_requests(), "taker_sign"), 1u);
  EXPECT_EQ(w.posts_of(From::kAcceptQuote).size(), replies + 2);
}

// Sets an enum field as parsing the app's bytes does: a declared number is
// the field's value, any other stays among the unknown fields.
void set_enum_number(google::protobuf::Message& msg, const std::string& name, int number) {
  const auto* field = msg.GetDescriptor()->FindFieldByName(name);
  if (field->enum_type()->FindValueByNumber(number))
    msg.GetReflection()->SetEnumValue(&msg, field, number);
  else
    msg.GetReflection()->MutableUnknownFields(&msg)->AddVarint(field->number(), static_cast<std::uint64_t>(number));
}

TEST_F(MarketFixture, RefusesUnknownNumbersAndUnpricedQuotes) {
  login();
  struct Case {
    int trade_dir;
    int asset_type;
    std::string error;
  };
  for (const auto& c : {Case{3, 1, "invalid trade direction: 3"}, Case{1, 0, "invalid asset type: 0"}}) {
    To quotes;
    auto* q = quotes.mutable_start_quotes();
    *q->mutable_asset_pair() = proto_pair();
    set_enum_number(*q, "asset_type", c.asset_type);
    q->set_amount(1000);
    set_enum_number(*q, "trade_dir", c.trade_dir);
    q->set_instant_swap(false);
    const auto reply = wait_post(From::kQuote, w.posts_of(From::kQuote).size() + 1, [&] { w.send_ui(quotes); });
    EXPECT_EQ(reply.quote().error(), c.error);
  }
  To order;
  auto* o = order.mutable_order_submit();
  *o->mutable_asset_pair() = proto_pair();
  o->set_base_amount(1000);
  o->set_price(1.0);
  set_enum_number(*o, "trade_dir", 9);
  o->set_two_step(false);
  o->set_private_(false);
  const auto refused = wait_post(From::kOrderSubmit, 1, [&] { w.send_ui(order); });
  EXPECT_EQ(refused.order_submit().error(), "invalid trade direction: 9");

  // A quote for no amount has no price: an error, never NaN or infinity.
  auto empty = *config.quote;
  empty.base_amount = 0;
  config.quote = empty;
  configure(config);
  EXPECT_TRUE(start_quotes().quote().has_error());
}

TEST_F(MarketFixture, PlacesEditsAndCancelsOrders) {
  login();
  auto submit = [&](std::optional<double> price, std::optional<double> tracking) {
    To order;
    auto* o = order.mutable_order_submit();
    *o->mutable_asset_pair() = proto_pair();
    o->set_base_amount(20'000);
    if (price) o->set_price(*price);
    if (tracking) o->set_price_tracking(*tracking);
    o->set_trade_dir(brevisto::proto::SELL);
    o->set_ttl_seconds(3600);
    o->set_two_step(false);
    o->set_private_(false);
    return wait_post(From::kOrderSubmit, w.posts_of(From::kOrderSubmit).size() + 1, [&] { w.send_ui(order); })
        .order_submit();
  };
  // A limit order and a market (price-tracking) order, each signed onto the chain.
  const auto limit = submit(25'000.0, std::nullopt);
  ASSERT_TRUE(limit.has_submit_succeed()) << limit.error() << logs.dump();
  EXPECT_EQ(limit.submit_succeed().ttl_seconds(), 3600u);
  EXPECT_FALSE(limit.submit_succeed().two_step());
  const auto tracking = submit(std::nullopt, 1.0);
  ASSERT_TRUE(tracking.has_submit_succeed()) << tracking.error();
  EXPECT_EQ(market.orders_added().size(), 2u);
  EXPECT_EQ(submit(std::numeric_limits<double>::quiet_NaN(), std::nullopt).error(), "price must be valid");
  EXPECT_EQ(submit(std::nullopt, -std::numeric_limits<double>::infinity()).error(), "price_tracking must be valid");
  EXPECT_EQ(market.orders_added().size(), 2u);

  To edit;
  edit.mutable_order_edit()->mutable_order_id()->set_id(limit.submit_succeed().order_id().id());
  edit.mutable_order_edit()->set_price(26'000.0);
  const auto edited = wait_post(From::kOrderEdit, 1, [&] { w.send_ui(edit); }).order_edit();
  EXPECT_TRUE(edited.success()) << edited.error_msg();
  ASSERT_EQ(market.orders_edited().size(), 1u);
  To bad_edit = edit;
  bad_edit.mutable_order_edit()->set_price_tracking(std::numeric_limits<double>::infinity());
  const auto refused = wait_post(From::kOrderEdit, 2, [&] { w.send_ui(bad_edit); }).order_edit();
  EXPECT_EQ(refused.error_msg(), "price_tracking must be valid");
  EXPECT_EQ(market.orders_edited().size(), 1u);
  EXPECT_TRUE(market.orders_edited()[0].signature.has_value());

  To cancel;
  cancel.mutable_order_cancel()->mutable_order_id()->set_id(limit.submit_succeed().order_id().id());
  EXPECT_TRUE(wait_post(From::kOrderCancel, 1, [&] { w.send_ui(cancel); }).order_cancel().success());
  const auto again = wait_post(From::kOrderCancel, 2, [&] { w.send_ui(cancel); }).order_cancel();
  EXPECT_FALSE(again.success());
  EXPECT_EQ(again.error_msg(), "Server error: unknown order");

  // The server's chain and the client's stay in step through every event.
  ASSERT_TRUE(eventually([&] {
    auto stored = w.store->stored().event_proofs;
    return stored && brevisto_common::read_event_proofs_text(stored->text)->last_hash == market.chain()->last_hash;
  }));
}

TEST_F(MarketFixture, TwoStepOrderHandsOverASignedHalf) {
  login();
  // An unspent confidential L-BTC output of the fixture wallet gives the exact amount.
  std::uint64_t amount = 0;
  const auto wallet = chain_fixture_json("wallet.json");
  for (const auto& o : wallet["outputs"]) {
    if (!o["spent"].get<bool>() && o["output_is_confidential"].get<bool>() &&
        o["asset"].get<std::string>() == brevisto_types::config::kRegtestPolicyAsset &&
        o["confirmations"].get<int>() > 0) {
      amount = o["amount_sat"].get<std::uint64_t>();
      break;
    }
  }
  ASSERT_GT(amount, 0u);
  To order;
  auto* o = order.mutable_order_submit();
  *o->mutable_asset_pair() = proto_pair();
  o->set_base_amount(amount);
  o->set_price(25'000.0);
  o->set_trade_dir(brevisto::proto::SELL);
  o->set_two_step(true);
  o->set_private_(false);
  const auto placed = wait_post(From::kOrderSubmit, 1, [&] { w.send_ui(order); }).order_submit();
  ASSERT_TRUE(placed.has_submit_succeed()) << placed.error();
  EXPECT_TRUE(placed.submit_succeed().two_step());
  ASSERT_EQ(market.offline_orders().size(), 1u);
  const auto offline = market.offline_orders()[0];
  EXPECT_EQ(offline.input_utxo.value, amount);
  EXPECT_EQ(offline.output_amount, brevisto_types::amount_from_f64(
                                       brevisto_types::amount_to_f64(brevisto_types::AssetPrecision::bitcoin(), amount) *
                                           25'000.0,
                                       brevisto_types::AssetPrecision::bitcoin()));
  // The witness signs with SINGLE | ANYONECANPAY.
  ASSERT_EQ(offline.input_witness.size(), 2u);
  EXPECT_EQ(offline.input_witness[0].back(), 0x83);
}

TEST_F(MarketFixture, TwoStepOrderWithoutAnExactOutputSendsAFundingTransaction) {
  login();
  // The whole L-BTC balance, once every output of the sync is in.
  ASSERT_TRUE(w.synced_to(fixture_balances(chain_fixture_json("wallet.json")))) << logs.dump();
  std::uint64_t policy_total = 0;
  w.on_worker([&](WorkerData& data) {
    for (const auto& u : wallet_utxos(*loaded_wallet_state(data))) {
      if (brevisto_types::AssetId{u.asset} == pair().base) policy_total += u.value;
    }
  });
  ASSERT_EQ(static_cast<std::int64_t>(policy_total),
            fixture_balances(chain_fixture_json("wallet.json"))[pair().base.to_hex()]);
  struct Case {
    std::uint64_t amount;
    bool fee_from_output;  // the whole balance: the fee comes out of the funding output
  };
  int submitted = 0;
  for (const auto& c : {Case{12'345, false}, Case{policy_total, true}}) {
    SCOPED_TRACE(c.amount);
    To order;
    auto* o = order.mutable_order_submit();
    *o->mutable_asset_pair() = proto_pair();
    o->set_base_amount(c.amount);
    o->set_price(25'000.0);
    o->set_trade_dir(brevisto::proto::SELL);
    o->set_two_step(true);
    o->set_private_(false);
    const auto placed = wait_post(From::kOrderSubmit, ++submitted, [&] { w.send_ui(order); }).order_submit();
    ASSERT_TRUE(placed.has_submit_succeed()) << placed.error() << logs.dump();
    const auto offline = market.offline_orders().back();
    ASSERT_TRUE(offline.funding_tx);
    const auto funding = elements::Transaction::parse(offline.funding_tx->bytes);
    ASSERT_TRUE(funding);
    expect_complete(*funding, [&](const elements::OutPoint& o) { return prevout(o); });

    // The order spends the funding output, whose commitments open to its secrets.
    const auto& in = offline.input_utxo;
    EXPECT_EQ(in.txid.bytes, funding->txid());
    ASSERT_LT(in.vout, funding->outputs.size());
    const auto& paid = funding->outputs[in.vout];
    const auto generator = zkp::generator_generate_blinded(in.asset.bytes, in.asset_bf.bytes);
    ASSERT_TRUE(generator);
    const auto as_bytes = [](const auto& a) { return elements::Bytes(a.begin(), a.end()); };
    EXPECT_EQ(paid.asset.bytes(), as_bytes(generator->bytes()));
    EXPECT_EQ(paid.value.bytes(), as_bytes(zkp::pedersen_commit(in.value, in.value_bf.bytes, *generator)->bytes()));
    if (c.fee_from_output) {
      EXPECT_LT(in.value, c.amount);
    } else {
      EXPECT_EQ(in.value, c.amount);
    }

    // The half transaction the server rebuilds is signed over that output.
    elements::Bytes key;
    expect_half_signed(offline, *funding, in.vout, key);
    if (HasFatalFailure()) return;
    EXPECT_EQ(paid.script_pubkey, elements::p2wpkh_script(elements::hash160(key)));
  }
}

}  // namespace
}  // namespace brevisto_client::worker

namespace brevisto_client::worker {
namespace {

// A wallet with online orders selling L-BTC at 25,000, on its own chain
// and with its coins uploaded and held by the server, and the server's
// maker swaps that fill them.
class MakerFixture : public MarketFixture {
 protected:
  using Tamper = brevisto_testing::ws::MarketPeer::MakerTamper;

  // Logs in first when it has not yet.
  std::uint64_t place_sell_order(std::uint64_t amount = 20'000) {
    if (!logged_in) {
      login();
      logged_in = true;
    }
    To order;
    auto* o = order.mutable_order_submit();
    *o->mutable_asset_pair() = proto_pair();
    o->set_base_amount(amount);
    o->set_price(25'000.0);
    o->set_trade_dir(brevisto::proto::SELL);
    o->set_two_step(false);
    o->set_private_(false);
    const auto placed =
        wait_post(From::kOrderSubmit, w.posts_of(From::kOrderSubmit).size() + 1, [&] { w.send_ui(order); }).order_submit();
    EXPECT_TRUE(placed.has_submit_succeed()) << placed.error();
    const std::uint64_t id = placed.submit_succeed().order_id().id();
    EXPECT_TRUE(eventually([&] {
      bool ready = false;
      w.on_worker([&](WorkerData& data) {
        ready = data.market->keys->event_proofs.active_orders.contains(id) && !data.market->server_utxos.empty();
      });
      return ready;
    })) << logs.dump();
    return id;
  }

  // Drops the link to the server and waits until the next link has logged
  // in and acknowledged again.
  void drop_and_relink() {
    const std::size_t disconnects = w.posts_of(From::kServerDisconnected).size();
    peer.server().drop();
    ASSERT_TRUE(eventually([&] { return w.posts_of(From::kServerDisconnected).size() > disconnects; })) << logs.dump();
    ASSERT_TRUE(eventually([&] {
      bool ready = false;
      w.on_worker([&](WorkerData& data) { ready = data.connected && data.market->keys->ack_succeed; });
      return ready;
    })) << logs.dump();
  }

  // From now on each maker swap of an order spends coins no earlier swap of
  // that order spent, so all of them could be mined together.
  void disjoint_swaps() {
    auto disjoint = config;
    disjoint.disjoint_maker_swaps = true;
    configure(disjoint);
  }

  // The frame of an honest swap filling `base` of `order` at 25,000.
  std::string fill_frame(std::uint64_t quote_id, std::uint64_t order, std::uint64_t base) {
    auto frame = market.maker_sign_notification(quote_id, order, base, base * 25'000, Tamper::None);
    EXPECT_TRUE(frame) << "no coin left for the swap";
    return frame.value_or("");
  }

  static elements::Hash256 swap_txid(const std::string& frame) {
    const auto notif = nlohmann::json::parse(frame)["Market"]["maker_sign"];
    const auto pset = elements::Pset::from_base64(notif["pset"].get<std::string>());
    if (!pset) return {};
    const auto tx = pset->unsigned_transaction();
    return tx ? tx->txid() : elements::Hash256{};
  }

  std::size_t maker_signs() const {
    const auto names = market.market_requests();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), "maker_sign"));
  }

  // Pushes the swap and waits for the wallet's signature of it at the server.
  void expect_signed(const std::string& frame) {
    const auto before = maker_signs();
    peer.push_notification(frame);
    EXPECT_TRUE(eventually([&] { return maker_signs() > before; })) << logs.dump();
  }

  // Pushes the swap of quote `quote_id` and waits for the wallet to refuse
  // it: it asks `base`, the order has `available` left.
  void expect_refused(const std::string& frame, std::uint64_t quote_id, std::uint64_t base, std::uint64_t available) {
    const auto line = fmt::format(
        "ERROR brevisto_client::worker::market_worker maker pset sign failed: Condition failed: "
        "`swap.base_amount <= known_order.base_amount - signed_held` ({} vs {}), quote_id: {}",
        base, available, quote_id);
    const auto before = logs.count_containing(line);
    peer.push_notification(frame);
    EXPECT_TRUE(eventually([&] { return logs.count_containing(line) > before; })) << line << "\n" << logs.dump();
  }

  // The server's history names the swap with `status`.
  void push_history(std::uint64_t order, const elements::Hash256& txid, brevisto_api::HistStatus status) {
    mkt::HistoryOrder h;
    h.id = brevisto_api::HistId{77};
    h.order_id = brevisto_api::OrdId{order};
    h.asset_pair = pair();
    h.base_amount = 15'000;
    h.quote_amount = 15'000ull * 25'000;
    h.price = *brevisto_api::NormalFloat::make(25'000.0);
    h.txid = brevisto_api::Txid{txid};
    h.status = status;
    peer.push_notification("{\"Market\":" + brevisto_api::to_json(mkt::Notification{mkt::HistoryUpdatedNotif{h, true}}) +
                           "}");
  }

  // Broadcasts the transaction and waits until the wallet lists it.
  void broadcast(const elements::Transaction& tx) {
    ASSERT_TRUE(electrum->push_transaction(tx.serialize()));
    w.on_worker([](WorkerData& data) { wake_kit_sync(data); });
    ASSERT_TRUE(eventually([&] {
      bool listed = false;
      w.on_worker([&](WorkerData& data) {
        for (const auto& t : loaded_wallet_state(data)->txs[brevisto::proto::REG]) listed = listed || t.txid == tx.txid();
      });
      return listed;
    })) << logs.dump();
  }
  // Mines the mempool two blocks deep, where it is final.
  void mine_final() {
    electrum->mine();
    electrum->mine();
    w.on_worker([](WorkerData& data) { wake_kit_sync(data); });
  }

  // The chain's amount of the order and the wallet's signed fills of it.
  std::uint64_t order_amount(std::uint64_t id) {
    std::uint64_t amount = 0;
    w.on_worker([&](WorkerData& data) { amount = data.market->keys->event_proofs.active_orders.at(id).base_amount; });
    return amount;
  }
  std::vector<SignedFill> fills_of(std::uint64_t id) {
    std::vector<SignedFill> out;
    w.on_worker([&](WorkerData& data) {
      if (data.settings.signed_fills)
        for (const auto& f : *data.settings.signed_fills)
          if (f.order_id == id) out.push_back(f);
    });
    return out;
  }

  bool logged_in = false;
};

TEST_F(MakerFixture, MakerSignChecksTheOrdersOfTheOwnChain) {
  const std::uint64_t id = place_sell_order();
  ASSERT_FALSE(HasFailure());

  elements::Pset pset;
  pset.add_input({elements::Hash256{}, 3});
  pset.add_output(elements::Bytes{0x51}, 1000, pair().base.bytes);
  auto swap = [&](std::uint64_t order_id, double price, std::uint64_t base, std::uint64_t quote) {
    return mkt::MakerSwapInfo{brevisto_api::OrdId{order_id}, *brevisto_api::NormalFloat::make(price), base, quote};
  };
  // Orders of the chain beside the placed one: another direction, another
  // pair, and limits instead of a fixed price.
  const std::uint64_t buy = id + 1, other_pair = id + 2, floor = id + 3, ceiling = id + 4;
  brevisto_common::EventOrder placed;
  w.on_worker([&](WorkerData& data) {
    auto& active = data.market->keys->event_proofs.active_orders;
    placed = active.at(id);
    auto limited = placed;
    limited.price.reset();
    active[buy] = placed;
    active[buy].trade_dir = brevisto_api::TradeDir::Buy;
    active[other_pair] = placed;
    std::swap(active[other_pair].asset_pair.base, active[other_pair].asset_pair.quote);
    active[floor] = limited;
    active[floor].min_price = *brevisto_api::NormalFloat::make(25'001.0);
    active[ceiling] = limited;
    active[ceiling].max_price = *brevisto_api::NormalFloat::make(24'999.0);
  });
  using brevisto_types::debug_text;
  struct Case {
    std::vector<mkt::MakerSwapInfo> orders;
    std::string error;  // empty: signed and sent
  };
  const std::vector<Case> cases = {
      {{swap(id, 25'000, 10'000, 250'000'000), swap(id, 25'000, 10'000, 250'000'000)}, "Condition failed: `inserted`"},
      {{swap(id, 25'000, 10'000, 250'000'000), swap(buy, 25'000, 10'000, 250'000'000)},
       fmt::format("Condition failed: `known_order.trade_dir == first_known_order.trade_dir` ({} vs {})",
                   debug_text(brevisto_api::TradeDir::Buy), debug_text(brevisto_api::TradeDir::Sell))},
      {{swap(id, 25'000, 10'000, 250'000'000), swap(other_pair, 25'000, 10'000, 250'000'000)},
       fmt::format("Condition failed: `known_order.asset_pair == first_known_order.asset_pair` ({} vs {})",
                   debug_text(brevisto_api::AssetPair{placed.asset_pair.quote, placed.asset_pair.base}),
                   debug_text(placed.asset_pair))},
      {{swap(floor, 25'000, 10'000, 250'000'000)},
       fmt::format("Condition failed: `swap.price >= min_price` ({} vs {})", debug_text(25'000.0), debug_text(25'001.0))},
      {{swap(ceiling, 25'000, 10'000, 250'000'000)},
       fmt::format("Condition failed: `swap.price <= max_price` ({} vs {})", debug_text(25'000.0), debug_text(24'999.0))},
      {{swap(id, 25'000, 0, 0)}, "Condition failed: `swap.base_amount > 0` (0 vs 0)"},
      {{swap(555, 25'000, 10'000, 250'000'000)}, "can't find order 555"},
      {{swap(id, 25'000.0000001, 10'000, 250'000'000)}, "unexpected price: 25000.0000001, expected: 25000"},
      {{swap(id, 25'000, 30'000, 750'000'000)},
       "Condition failed: `swap.base_amount <= known_order.base_amount` (30000 vs 20000)"},
      {{swap(id, 25'000, 10'000, 250'050'000)}, "actual_quote_amount: 250050000, expected_quote_amount: 250000000"},
      // Within the price tolerance, but the PSET pays the order nothing.
      {{swap(id, 25'000, 10'000, 250'012'500)},
       fmt::format("maker swap refused: the swap pays 0 of asset {}, the filled orders ask 250012500", kFxusd)},
  };
  std::uint64_t quote_id = 1;
  for (const auto& c : cases) {
    mkt::MakerSignNotif notif{brevisto_api::QuoteId{quote_id}, c.orders, pset.to_base64()};
    peer.push_notification("{\"Market\":" + brevisto_api::to_json(mkt::Notification{notif}) + "}");
    const auto line = fmt::format("ERROR brevisto_client::worker::market_worker maker pset sign failed: {}, quote_id: {}",
                                  c.error, quote_id);
    EXPECT_TRUE(eventually([&] { return logs.has(line); })) << line << "\n" << logs.dump();
    const auto names = market.market_requests();
    EXPECT_EQ(std::find(names.begin(), names.end(), "maker_sign"), names.end());
    ++quote_id;
  }
}

// The server assembles the maker's swap: the wallet signs it only when its
// own outputs, opened with its blinding keys, get what the fill promises,
// it gives no more than the fill, and every own input is an offered coin.
TEST_F(MakerFixture, MakerSignSignsOnlyWhatTheOrdersAgreed) {
  using Tamper = brevisto_testing::ws::MarketPeer::MakerTamper;
  const std::uint64_t id = place_sell_order();
  ASSERT_FALSE(HasFailure());

  // A confidential coin of the other asset: the sell order never offers it.
  std::optional<elements::OutPoint> unoffered;
  const auto wallet = chain_fixture_json("wallet.json");
  for (const auto& out : wallet["outputs"]) {
    if (!out["spent"].get<bool>() && out["output_is_confidential"].get<bool>() &&
        out["asset"].get<std::string>() == kFxusd && out["confirmations"].get<int>() > 0) {
      unoffered = elements::OutPoint{brevisto_api::Txid::from_hex(out["txid"].get<std::string>())->bytes,
                                     out["vout"].get<std::uint32_t>()};
      break;
    }
  }
  ASSERT_TRUE(unoffered);
  const auto unoffered_text = brevisto_api::OutPoint{brevisto_api::Txid{unoffered->txid}, unoffered->index}.to_string();

  struct Case {
    Tamper tamper;
    std::string error_prefix;
  };
  const Case refused[] = {
      {Tamper::PayLess,
       fmt::format("maker swap refused: the swap pays 249999999 of asset {}, the filled orders ask 250000000", kFxusd)},
      {Tamper::SpendAll, "maker swap refused: the swap sends "},
      {Tamper::WrongKey, "maker swap refused: unblinding output failed: "},
      {Tamper::UnofferedInput, ""},  // below: the index of the extra input is the last
  };
  std::uint64_t quote_id = 1;
  for (const auto& c : refused) {
    SCOPED_TRACE(static_cast<int>(c.tamper));
    const auto frame = market.maker_sign_notification(quote_id, id, 10'000, 250'000'000, c.tamper, unoffered);
    ASSERT_TRUE(frame);
    peer.push_notification(*frame);
    std::string prefix = "ERROR brevisto_client::worker::market_worker maker pset sign failed: " + c.error_prefix;
    if (c.tamper == Tamper::UnofferedInput) {
      const auto notif = nlohmann::json::parse(*frame)["Market"]["maker_sign"];
      const auto pset = elements::Pset::from_base64(notif["pset"].get<std::string>());
      ASSERT_TRUE(pset);
      prefix += fmt::format("input {} spends the wallet utxo {}, which was not offered", pset->input_count() - 1,
                            unoffered_text);
    }
    EXPECT_TRUE(eventually([&] { return logs.has_prefix(prefix); })) << prefix << "\n" << logs.dump();
    ++quote_id;
  }
  // Every coin of the spend-all swap counted, against the fill's 10,000.
  EXPECT_EQ(logs.count_containing("of asset " + std::string(pair().base.to_hex()) + ", the filled orders allow 10000"), 1u);
  const auto names = market.market_requests();
  EXPECT_EQ(std::find(names.begin(), names.end(), "maker_sign"), names.end());
  EXPECT_FALSE(market.maker_swap_tx());

  // The honest fill is signed and completes a valid transaction.
  const auto honest = market.maker_sign_notification(quote_id, id, 10'000, 250'000'000, Tamper::None);
  ASSERT_TRUE(honest);
  peer.push_notification(*honest);
  ASSERT_TRUE(eventually([&] { return market.maker_swap_tx().has_value(); })) << logs.dump();
  const auto dealer = market.dealer_prevouts();
  expect_complete(*market.maker_swap_tx(), [&](const elements::OutPoint& p) {
    const auto d = dealer.find({p.txid, p.index});
    return d != dealer.end() ? std::optional(d->second) : prevout(p);
  });
}

// Two fills that each fit the order but not together, from coins that
// could both be mined: the server asks for the second before the first is
// mined. What was signed is held back from the order until the chain
// settles it; the server's reports of the swaps change nothing.
TEST_F(MakerFixture, FillsSignedButNotReportedCountAgainstTheOrder) {
  disjoint_swaps();
  const std::uint64_t id = place_sell_order();  // 20,000 at 25,000
  ASSERT_FALSE(HasFailure());
  const auto first = fill_frame(1, id, 15'000);
  expect_signed(first);
  expect_refused(fill_frame(2, id, 15'000), 2, 15'000, 5'000);
  // The same swap asked again is signed again and still counts once.
  expect_signed(first);
  ASSERT_TRUE(market.maker_swap_tx());
  EXPECT_EQ(market.maker_swap_tx()->txid(), swap_txid(first));
  const auto rest = fill_frame(3, id, 5'000);
  expect_signed(rest);
  const auto more = fill_frame(4, id, 1'000);
  expect_refused(more, 4, 1'000, 0);

  // The server reports both swaps: the order keeps its amount for the
  // fills, which still hold it.
  peer.push_notification(market.new_swap_notification(id, 15'000, 15'000 * 25'000ull, swap_txid(first)));
  peer.push_notification(market.new_swap_notification(id, 5'000, 5'000 * 25'000ull, swap_txid(rest)));
  expect_refused(more, 4, 1'000, 0);
  EXPECT_EQ(order_amount(id), 20'000u);
  const auto fills = fills_of(id);
  ASSERT_EQ(fills.size(), 2u);
  for (const auto& f : fills) {
    EXPECT_TRUE(f.reported);
    EXPECT_FALSE(f.confirmed);
  }
}

// Whatever the server says of a fill the wallet signed, its amount stays
// held: the server's next swap for the same order, from coins no earlier
// swap spent (so all of them could be mined), gets only what is left, and
// the wallet never signs more than the order.
TEST_F(MakerFixture, WhatTheServerSaysOfASignedFillGivesNoneOfItBack) {
  disjoint_swaps();
  using Say = std::function<void(std::uint64_t order, const elements::Hash256& swap)>;
  const Say nothing = [](std::uint64_t, const elements::Hash256&) {};
  auto history = [&](brevisto_api::HistStatus status) -> Say {
    return [this, status](std::uint64_t order, const elements::Hash256& swap) { push_history(order, swap, status); };
  };
  const Say new_link = [&](std::uint64_t, const elements::Hash256&) { drop_and_relink(); };
  struct Case {
    const char* name;
    // How the server answers the signature.
    std::function<void(brevisto_testing::ws::MarketPeer::Config&)> answer;
    // What it says of the swap next.
    Say then;
  };
  const Case cases[] = {
      {"refused", [](auto& c) { c.errors["maker_sign"] = "quote expired"; }, nothing},
      {"history Cancelled", {}, history(brevisto_api::HistStatus::Cancelled)},
      {"history TxNotFound", {}, history(brevisto_api::HistStatus::TxNotFound)},
      {"history TxConflict", {}, history(brevisto_api::HistStatus::TxConflict)},
      {"a report of 1 sat", {},
       [&](std::uint64_t order, const elements::Hash256& swap) {
         peer.push_notification(market.new_swap_notification(order, 1, 25'000, swap));
       }},
      {"a report under another order", {},
       [&](std::uint64_t order, const elements::Hash256& swap) {
         peer.push_notification(market.new_swap_notification(order + 1000, 15'000, 15'000ull * 25'000, swap));
       }},
      {"no answer, the link dropped and a new link", [](auto& c) { c.unanswered.insert("maker_sign"); }, new_link},
  };
  std::uint64_t quote_id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t id = place_sell_order();  // 20,000 at 25,000
    ASSERT_NE(id, 0u);
    std::map<std::uint64_t, std::uint64_t> asked;  // quote id: base amount
    auto frame = [&](std::uint64_t base) {
      asked[quote_id] = base;
      return fill_frame(quote_id++, id, base);
    };
    const auto first = frame(15'000);
    auto answering = config;
    if (c.answer) c.answer(answering);
    market.configure(answering);
    expect_signed(first);
    market.configure(config);
    c.then(id, swap_txid(first));
    if (HasFatalFailure()) return;
    const auto second = frame(15'000);
    expect_refused(second, quote_id - 1, 15'000, 5'000);
    expect_signed(frame(5'000));
    // What the server got signatures for, all of which could be mined.
    std::uint64_t signed_total = 0;
    for (const auto q : market.maker_signed_quotes())
      if (asked.contains(q)) signed_total += asked[q];
    EXPECT_EQ(signed_total, 20'000u);
  }
}

// Only the chain ends a fill: its own swap, final, settles it for the
// amount the wallet signed (and the server's report after it changes
// nothing); fills whose coin another final transaction spent are void and
// their amounts come back. Swaps that spend one coin are never both
// mined, so none of them adds to another's hold.
TEST_F(MakerFixture, OnlyTheChainEndsASignedFill) {
  const std::uint64_t id = place_sell_order();  // 20,000 at 25,000
  ASSERT_FALSE(HasFailure());
  // Three swaps over the same first coin.
  expect_signed(fill_frame(1, id, 15'000));
  const auto second = fill_frame(2, id, 5'000);
  expect_signed(second);
  ASSERT_TRUE(market.maker_swap_tx());
  const elements::Transaction mined = *market.maker_swap_tx();
  ASSERT_EQ(mined.txid(), swap_txid(second));
  expect_signed(fill_frame(3, id, 15'000));
  ASSERT_EQ(fills_of(id).size(), 3u);
  // A swap from another coin could be mined beside any of them.
  disjoint_swaps();
  expect_refused(fill_frame(4, id, 1'000), 4, 1'000, 0);

  // In the mempool, the swap ends nothing: it may still give way.
  broadcast(mined);
  if (HasFatalFailure()) return;
  EXPECT_EQ(fills_of(id).size(), 3u);
  EXPECT_EQ(order_amount(id), 20'000u);
  mine_final();
  ASSERT_TRUE(eventually([&] {
    const auto fills = fills_of(id);
    return fills.size() == 1 && fills[0].confirmed;
  })) << logs.dump();
  EXPECT_EQ(fills_of(id)[0].txid.bytes, mined.txid());
  EXPECT_EQ(order_amount(id), 15'000u);
  EXPECT_EQ(logs.count_containing("signed fill void, its coin "), 2u) << logs.dump();
  // What came back is there to fill again, and no more.
  expect_signed(fill_frame(5, id, 15'000));
  expect_refused(fill_frame(6, id, 1'000), 6, 1'000, 0);

  peer.push_notification(market.new_swap_notification(id, 5'000, 5'000ull * 25'000, mined.txid()));
  ASSERT_TRUE(eventually([&] {
    const auto fills = fills_of(id);
    return fills.size() == 1 && fills[0].txid.bytes != mined.txid();
  })) << logs.dump();
  EXPECT_EQ(order_amount(id), 15'000u);
}

// A fill's hold on the order ends on the chain alone: neither the server's
// refusal of the signature, nor a swap its history reports failed, nor a
// day, nor a restart ends it; its swap, asked again and mined, settles it
// for the amount the wallet signed.
TEST_F(MakerFixture, ASignedFillHoldsTheOrderUntilItsSwapEndsAndAcrossARestart) {
  disjoint_swaps();
  const std::uint64_t id = place_sell_order();  // 20,000 at 25,000
  ASSERT_FALSE(HasFailure());
  const auto first = fill_frame(1, id, 15'000);
  const auto rest = fill_frame(2, id, 15'000);

  // Refused by the server: the signature went out, the fill holds.
  auto refusing = config;
  refusing.errors["maker_sign"] = "quote expired";
  market.configure(refusing);
  expect_signed(first);
  const auto answered = R"(sending maker sign failed: Error { code: ServerError, message: "quote expired" }, quote_id: 1)";
  EXPECT_TRUE(eventually([&] { return logs.count_containing(answered) == 1; })) << logs.dump();
  market.configure(config);
  ASSERT_TRUE(w.store->stored().signed_fills);
  ASSERT_EQ(w.store->stored().signed_fills->size(), 1u);
  EXPECT_EQ(w.store->stored().signed_fills->front().inputs.size(), 1u);  // the one coin it spends
  expect_refused(rest, 2, 15'000, 5'000);
  push_history(id, swap_txid(first), brevisto_api::HistStatus::TxNotFound);
  expect_refused(rest, 2, 15'000, 5'000);
  w.system_clock->skew_wall(std::chrono::hours(24));
  expect_refused(rest, 2, 15'000, 5'000);

  // The fill is stored with the settings and holds the order after a restart.
  w.stop();
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(electrum->port());
  login();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(eventually([&] {
    bool ready = false;
    w.on_worker([&](WorkerData& data) { ready = data.market && !data.market->server_utxos.empty(); });
    return ready;
  })) << logs.dump();
  expect_refused(rest, 2, 15'000, 5'000);

  // Asked again, the same swap is signed again, completed and mined.
  expect_signed(first);
  ASSERT_TRUE(market.maker_swap_tx());
  ASSERT_EQ(market.maker_swap_tx()->txid(), swap_txid(first));
  broadcast(*market.maker_swap_tx());
  mine_final();
  ASSERT_TRUE(eventually([&] {
    const auto fills = fills_of(id);
    return fills.size() == 1 && fills[0].confirmed;
  })) << logs.dump();
  EXPECT_EQ(order_amount(id), 5'000u);
  expect_signed(fill_frame(3, id, 5'000));
  expect_refused(fill_frame(4, id, 1'000), 4, 1'000, 0);
}

// The server takes a signed fill and the link drops before its reply: the
// signature may be broadcast whatever the link did, so the fill still
// holds the order on the next link, and the server's next request for the
// same order, from other coins, is signed only for what is left.
TEST_F(MakerFixture, ASignedFillOutlivesTheLinkItWasSentOn) {
  disjoint_swaps();
  const std::uint64_t id = place_sell_order();  // 20,000 at 25,000
  ASSERT_FALSE(HasFailure());
  auto push_fill = [&](std::uint64_t quote_id, std::uint64_t base) {
    auto frame = market.maker_sign_notification(quote_id, id, base, base * 25'000, Tamper::None);
    ASSERT_TRUE(frame);
    peer.push_notification(*frame);
  };
  auto held = [&] {
    std::uint64_t amount = 0;
    w.on_worker([&](WorkerData& data) {
      if (data.settings.signed_fills)
        for (const auto& f : *data.settings.signed_fills) amount += f.base_amount;
    });
    return amount;
  };

  auto silent = config;
  silent.unanswered.insert("maker_sign");
  market.configure(silent);
  push_fill(1, 15'000);
  ASSERT_TRUE(eventually([&] {
    const auto names = market.market_requests();
    return std::find(names.begin(), names.end(), "maker_sign") != names.end();
  })) << logs.dump();
  EXPECT_EQ(held(), 15'000u);

  market.configure(config);
  ASSERT_NO_FATAL_FAILURE(drop_and_relink());
  EXPECT_EQ(held(), 15'000u);

  push_fill(2, 15'000);
  const auto refused = fmt::format(
      "ERROR brevisto_client::worker::market_worker maker pset sign failed: Condition failed: "
      "`swap.base_amount <= known_order.base_amount - signed_held` (15000 vs 5000), quote_id: 2");
  EXPECT_TRUE(eventually([&] { return logs.has(refused); })) << refused << "\n" << logs.dump();
  push_fill(3, 5'000);
  const auto sent = "DEBUG brevisto_client::worker::market_worker sending maker sign succeed, quote_id: 3";
  EXPECT_TRUE(eventually([&] { return logs.has(sent); })) << logs.dump();
  EXPECT_EQ(held(), 20'000u);
}

}  // namespace
}  // namespace brevisto_client::worker

namespace brevisto_client::worker {
namespace {

TEST(QuoteAmounts, FeesGoOnTheFeeSideAndSaturate) {
  using brevisto_api::AssetType;
  struct Case {
    std::uint64_t base, quote, server_fee, fixed_fee;
    AssetType fee_asset;
    bool receives_base;
    std::uint64_t send, recv;
  };
  const Case cases[] = {
      {100, 2500, 20, 5, AssetType::Quote, false, 100, 2475},        // sells base, fee off the quote received
      {100, 2500, 20, 5, AssetType::Quote, true, 2525, 100},         // buys base, fee on the quote sent
      {100, 2500, 20, 5, AssetType::Base, false, 125, 2500},         // sells base, fee on the base sent
      {100, 2500, 200, 5, AssetType::Base, true, 2500, 0},           // fee above what it receives: 0
      {UINT64_MAX, 1, 1, 1, AssetType::Base, false, UINT64_MAX, 1},  // saturates at the top
      {1, 1, UINT64_MAX, UINT64_MAX, AssetType::Quote, true, UINT64_MAX, 1},
  };
  for (const auto& c : cases) {
    const auto [send, recv] =
        quote_send_recv_amounts(c.base, c.quote, c.server_fee, c.fixed_fee, c.fee_asset, c.receives_base);
    EXPECT_EQ(send, c.send) << c.base << " " << c.quote;
    EXPECT_EQ(recv, c.recv) << c.base << " " << c.quote;
  }
  // No price for no amount, and never a NaN or infinity.
  EXPECT_FALSE(quote_price(0, 2500, 0, AssetType::Quote, false, 8, 8));
  EXPECT_FALSE(quote_price(100, 2500, 100, AssetType::Base, true, 8, 8));  // the fee takes all the base received
  EXPECT_DOUBLE_EQ(*quote_price(100'000'000, 25'000'000'000, 0, AssetType::Quote, false, 8, 8), 250.0);
}

}  // namespace
}  // namespace brevisto_client::worker

namespace brevisto_client::worker {
namespace {

// The market request of a main-API request, or nullptr.
const mkt::Request* market_of(const brevisto_api::Request& r) {
  return std::get_if<mkt::Request>(&r.value);
}

TEST(MarketReplies, OnlyTheAckReplyCountsAndAForgottenTokenRegistersAgain) {
  CaptureLogger logs;
  WorkerHarness w;
  std::mutex mutex;
  std::vector<std::string> sent;
  int acks = 0;
  w.answer([&](const brevisto_api::Request& r) -> std::optional<brevisto_api::ResponseResult> {
    const auto* m = market_of(r);
    if (!m) return std::nullopt;
    std::lock_guard lock(mutex);
    sent.emplace_back(mkt::Request::kNames[m->value.index()]);
    if (std::holds_alternative<mkt::LoginRequest>(m->value)) {
      return err(brevisto_api::ErrorCode::UnknownToken, "who are you");
    }
    if (std::holds_alternative<mkt::AckRequest>(m->value) && acks++ < 2) {
      // First another reply variant, then the right one.
      brevisto_api::Response response;
      response.value.emplace<api::response_case("Market")>(
          acks == 1 ? mkt::Response{mkt::ListMarketsResponse{}} : mkt::Response{mkt::AckResponse{}});
      return ok(std::move(response));
    }
    return std::nullopt;
  });
  w.start();
  w.wait_connected();
  w.on_worker([](WorkerData& data) {
    std::array<std::uint8_t, 32> seed{};
    seed.fill(3);
    MarketKeys keys(*elements::ExtendedKey::from_seed(seed, false));
    keys.wallet_key = *keys.master.derive(82604462)->secret_key();
    keys.event_proofs = brevisto_common::event_proofs_new(data.env, keys.master.derive(82604462)->public_key());
    market_state(data).keys = std::move(keys);
    data.settings.market_token = "old-token";
    market_send_ack(data);
  });
  ASSERT_TRUE(eventually([&] { return logs.has("DEBUG brevisto_client::worker::market_worker send ack succeed"); }))
      << logs.dump();
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker::market_worker unexpected markets response, expected Ack"));

  w.on_worker([](WorkerData& data) { market_login(data); });
  ASSERT_TRUE(eventually([&] {
    std::lock_guard lock(mutex);
    return std::find(sent.begin(), sent.end(), "challenge") != sent.end();
  })) << logs.dump();
  std::lock_guard lock(mutex);
  const auto login = std::find(sent.begin(), sent.end(), "login");
  ASSERT_NE(login, sent.end());
  EXPECT_LT(login - sent.begin(), std::find(sent.begin(), sent.end(), "challenge") - sent.begin());
}

}  // namespace
}  // namespace brevisto_client::worker

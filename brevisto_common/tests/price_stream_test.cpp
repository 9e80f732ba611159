/*
 * Runs price fetches, the polling stream and the dealer ticker table against a local HTTP server
 * and a hand-driven clock, so no test waits out a real polling delay. Sources keeps one reply that
 * its routes all serve; a test sets it, fetches or starts a stream, then checks the price, the
 * error text or the recorded requests. Reports collects what a stream passes to its callback. In
 * the stream tests sleeping() is the meeting point: the cycle is over once it returns, so reports
 * are taken and the clock advanced after it.
 */
#include "brevisto_common/price_stream/price_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include <nlohmann/json.hpp>

#include "testing/http/server.h"

namespace brevisto_common::price_stream {
namespace {

using brevisto_testing::http::Request;
using brevisto_testing::http::Response;
using brevisto_testing::http::Server;
using brevisto_types::AssetId;

constexpr std::string_view kLbtc = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr std::string_view kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

// Dereferences the parse result unchecked, so the text must be one that from_text accepts.
DealerTicker t(std::string_view text) { return *DealerTicker::from_text(text); }
ExchangePair pair(std::string_view base, std::string_view quote) { return {t(base), t(quote)}; }

// The lookup knows two assets, so EURx and DePix parse as tickers but have no asset id in this
// table. Sources that go by ticker can still use them; the index source needs asset ids and dies
// on DePix in MisconfiguredStreamsStop.
std::shared_ptr<DealerTickers> tickers() {
  auto table = std::make_shared<DealerTickers>();
  const AssetLookup lookup = [](const AssetId& id) -> std::optional<AssetInfo> {
    if (id == *AssetId::from_hex(kLbtc)) return AssetInfo{"Liquid Bitcoin", "L-BTC", id, 8};
    if (id == *AssetId::from_hex(kUsdt)) return AssetInfo{"Tether USD", "USDt", id, 8};
    return std::nullopt;
  };
  // EXPECT and not ASSERT: the gtest ASSERT macros return without a value, which doesn't compile
  // in a function that has a result.
  EXPECT_TRUE(table->add_asset(*AssetId::from_hex(kLbtc), lookup));
  EXPECT_TRUE(table->add_asset(*AssetId::from_hex(kUsdt), lookup));
  return table;
}

// A price-source peer: every source's path answers with the reply the test set.
class Sources {
 public:
  Sources() {
    // The paths share one handler, so the reply can't show which source asked; tests compare the
    // recorded target for that. Routes match without the query:
    // /api/v3/ticker/price?symbol=BTCUSDT reaches the first of these.
    for (const char* path : {"/api/v3/ticker/price", "/v2/ticker/tBTCUST", "/v2/ticker/tBTCEUR",
                             "/v2/ticker/tEURUST", "/btc-brl/ticker", "/usdt-brl/ticker"}) {
      server_.route("GET", path, [this](const Request&) { return reply(); });
    }
    server_.route("POST", "/market", [this](const Request&) { return reply(); });
  }
  void set(Response r) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(r);
  }
  StartParams params(PriceSource source, ExchangePair p, std::shared_ptr<HttpClient> http = nullptr) {
    StartParams out;
    out.source = source;
    out.pair = p;
    out.http = http ? http : std::make_shared<HttpClient>();
    out.hosts = SourceHosts{server_.base_url(), server_.base_url(), server_.base_url(), server_.base_url()};
    out.tickers = tickers();
    out.callback = [](std::optional<PricePair>) {};
    return out;
  }
  Server& server() { return server_; }

 private:
  Response reply() {
    std::lock_guard lock(mutex_);
    return reply_;
  }
  std::mutex mutex_;
  Response reply_ = Response::json("{}");
  // Declared last so that it is destroyed first: its handlers use mutex_ and reply_, which must
  // outlive it.
  Server server_;
};

TEST(PriceStream, SourceRepliesAndFailures) {
  Sources peer;
  struct Case {
    PriceSource source;
    ExchangePair pair;
    std::optional<FixedParams> fixed;
    Response reply;
    std::string target;  // the request the source must have made; empty: none
    std::optional<PricePair> price;
    std::string error;  // when no price: a part of the error's text
  };
  // Conversion uses the midpoint of the fetched bid and ask. The first Fixed case gets (59000 +
  // 61000) / 2 = 60000, so 60000 and 66000 dollars become 1.0 and 1.1. With euro prices the
  // midpoint multiplies instead: 1.0 and 1.5 at a rate of 1.1 become 1.1 and 1.65.
  const FixedParams usd{60000, 66000, FixedCurrency::Usd};
  // Binance, BitPreco and the index source give one price, which serves as both bid and ask. A
  // Bitfinex ticker is an array with the bid at index 0 and the ask at index 2, so [1,2] has a bid
  // but no ask. Error replies are judged by their body: the 400 with valid JSON fails on the
  // missing price field, the 503 with HTML on decoding. The 200000 open brackets must stop at the
  // parser's depth limit and not exhaust the stack.
  const std::vector<Case> cases = {
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::json(R"({"symbol":"BTCUSDT","price":"63000.50"})"),
       "/api/v3/ticker/price?symbol=BTCUSDT", PricePair{63000.5, 63000.5}, ""},
      {PriceSource::Binance, pair("USDt", "DePix"), {}, Response::json(R"({"price":"5.5"})"),
       "/api/v3/ticker/price?symbol=USDTBRL", PricePair{5.5, 5.5}, ""},
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::json(R"({"price":"abc"})"), "", {},
       "invalid float literal"},
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::json(R"({"price":63000})"), "", {}, "invalid type"},
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::json(R"({"code":-1121,"msg":"Invalid symbol."})", 400),
       "", {}, "missing field `price`"},
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::text("<html>busy</html>", 503), "", {},
       "error decoding response body"},
      {PriceSource::Bitfinex, pair("L-BTC", "EURx"), {}, Response::json("[58000,1.5,58010.5,2,0,0,0]"),
       "/v2/ticker/tBTCEUR", PricePair{58000, 58010.5}, ""},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json("[1,2]"), "", {}, "no ask value"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json(R"(["1",2,3])"), "", {}, "f64 expected in bid"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json(R"([1,2,null])"), "", {}, "f64 expected in ask"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json("[]"), "", {}, "no bid value"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json(std::string(200000, '[')), "", {},
       "error decoding response body: recursion limit exceeded at line 1 column 128"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::json(R"({"error":"ratelimit"})"), "", {},
       "unexpected response"},
      {PriceSource::Bitfinex, pair("L-BTC", "USDt"), {}, Response::endless(), "", {}, "response body too large"},
      {PriceSource::Binance, pair("L-BTC", "USDt"), {}, Response::gzip_bomb(), "", {}, "response body too large"},
      {PriceSource::BitPreco, pair("L-BTC", "DePix"), {}, Response::json(R"({"success":true,"market":"BTC-BRL","last":350000.5})"),
       "/btc-brl/ticker", PricePair{350000.5, 350000.5}, ""},
      {PriceSource::BitPreco, pair("USDt", "DePix"), {}, Response::json(R"({"success":false,"market":"USDT-BRL","last":5.1})"),
       "/usdt-brl/ticker", {}, "Condition failed: `price.success`"},
      {PriceSource::BitPreco, pair("USDt", "DePix"), {}, Response::json(R"({"success":true,"market":"BTC-BRL","last":5.1})"),
       "", {}, "Condition failed: `price.market == expected_market` (BTC-BRL vs USDT-BRL)"},
      {PriceSource::MarketIndex, pair("L-BTC", "USDt"), {}, Response::json(R"({"market_details":{"ind_price":64000.25}})"),
       "/market", PricePair{64000.25, 64000.25}, ""},
      {PriceSource::MarketIndex, pair("L-BTC", "USDt"), {}, Response::json(R"({"market_details":{}})"), "", {},
       "index price is not available"},
      {PriceSource::MarketIndex, pair("L-BTC", "USDt"), {}, Response::json(R"({"ind_price":5.5})"), "", PricePair{5.5, 5.5},
       ""},
      {PriceSource::MarketIndex, pair("L-BTC", "USDt"), {}, Response::json("{}"), "", {}, "index price is not available"},
      {PriceSource::MarketIndex, pair("L-BTC", "USDt"), {}, Response::json(R"({"ind_price":1e-310})"), "", {},
       "error decoding response body"},
      {PriceSource::Fixed, pair("L-BTC", "USDt"), usd, Response::json("[59000,1,61000]"), "/v2/ticker/tBTCUST",
       PricePair{1.0, 1.1}, ""},
      {PriceSource::Fixed, pair("USDt", "EURx"), FixedParams{1.0, 1.5, FixedCurrency::Eur}, Response::json("[1.1,1,1.1]"),
       "/v2/ticker/tEURUST", PricePair{1.1, 1.5 * 1.1}, ""},
      {PriceSource::Fixed, pair("L-BTC", "EURx"), FixedParams{1, 2, FixedCurrency::Eur}, Response::json("[1,2]"), "", {},
       "no ask value"},
  };
  for (const auto& c : cases) {
    // Cut to 200 characters because one of the bodies is 200000 long.
    SCOPED_TRACE(c.reply.body.substr(0, 200));
    peer.set(c.reply);
    // Without this, requests of earlier cases would break the count of exactly one below.
    peer.server().clear_requests();
    auto params = peer.params(c.source, c.pair);
    params.fixed = c.fixed;
    auto r = fetch_price(params);
    if (c.price) {
      ASSERT_TRUE(r) << r.error().text();
      EXPECT_DOUBLE_EQ(r->bid, c.price->bid);
      EXPECT_DOUBLE_EQ(r->ask, c.price->ask);
    } else {
      ASSERT_FALSE(r);
      // A search and not an equality, because a case may give just the telling part of a longer
      // text.
      EXPECT_NE(r.error().text().find(c.error), std::string::npos) << r.error().text();
    }
    if (!c.target.empty()) {
      const auto requests = peer.server().requests();
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0].target, c.target);
    }
  }

  // The index price request names the pair's asset ids.
  const auto requests = [&] {
    peer.set(Response::json(R"({"market_details":{"ind_price":1.0}})"));
    peer.server().clear_requests();
    EXPECT_TRUE(fetch_price(peer.params(PriceSource::MarketIndex, pair("L-BTC", "USDt"))));
    return peer.server().requests();
  }();
  ASSERT_EQ(requests.size(), 1u);
  // Compared as parsed JSON, so key order and spacing in the body don't matter.
  EXPECT_EQ(nlohmann::json::parse(requests[0].body),
            nlohmann::json::parse(std::string(R"({"market_details":{"asset_pair":{"base":")") + std::string(kLbtc) +
                                  R"(","quote":")" + std::string(kUsdt) + R"("}}})"));
}

TEST(PriceStream, TransportFailures) {
  Sources peer;
  HttpClientOptions options;
  // Far below the 5 s delay of the first reply, so the timeout decides. The body there is a valid
  // price, which leaves the delay as the reason for that fetch to fail.
  options.timeout = std::chrono::milliseconds(200);
  auto quick = std::make_shared<HttpClient>(options);

  peer.set(Response{.status = 200, .body = R"({"price":"1"})", .delay = std::chrono::seconds(5)});
  auto slow = fetch_price(peer.params(PriceSource::Binance, pair("L-BTC", "USDt"), quick));
  ASSERT_FALSE(slow);
  EXPECT_EQ(slow.error().text(), "operation timed out");

  peer.set(Response{.drop = true});
  EXPECT_FALSE(fetch_price(peer.params(PriceSource::Binance, pair("L-BTC", "USDt"), quick)));

  peer.server().stop();
  EXPECT_FALSE(fetch_price(peer.params(PriceSource::Binance, pair("L-BTC", "USDt"), quick)));
}

TEST(PriceStream, CheckedPricePairs) {
  // Positive, but below the smallest normal double of about 2.2e-308, so the is_normal() check
  // rejects it although it is greater than 0.
  const double sub = 1e-310;
  struct Case {
    PricePair price;
    std::string error;  // empty: passes
  };
  // The messages also fix the order of the checks: normal first, then positive, then bid <= ask.
  // {1.0, -2.0} breaks the last two and must report the sign; {1.0, 0.0} breaks all three and must
  // report that ask isn't normal. Equal bid and ask pass.
  const Case cases[] = {
      {{1.0, 1.0}, ""},
      {{1.0, 2.0}, ""},
      {{1.0, 0.0}, "Condition failed: `price_pair.ask.is_normal()`"},
      {{1.0, std::nan("")}, "Condition failed: `price_pair.ask.is_normal()`"},
      {{0.0, 1.0}, "Condition failed: `price_pair.bid.is_normal()`"},
      {{sub, 1.0}, "Condition failed: `price_pair.bid.is_normal()`"},
      {{1.0, -2.0}, "Condition failed: `price_pair.bid > 0.0 && price_pair.ask > 0.0`"},
      {{2.5, 1.0}, "Condition failed: `price_pair.bid <= price_pair.ask` (2.5 vs 1.0)"},
  };
  for (const auto& c : cases) {
    auto r = check_price_pair(c.price);
    if (c.error.empty()) {
      EXPECT_TRUE(r) << c.price.bid << " " << c.price.ask;
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().text(), c.error);
    }
  }
}

// What a stream reported, in order.
class Reports {
 public:
  // The callback keeps a pointer to this object, so Reports must outlive the stream. The tests
  // declare it before the stream, which makes the stream go first.
  PriceCallback callback() {
    return [this](std::optional<PricePair> p) {
      std::lock_guard lock(mutex_);
      items_.push_back(p);
      cv_.notify_all();
    };
  }
  std::vector<std::optional<PricePair>> take() {
    std::lock_guard lock(mutex_);
    std::vector<std::optional<PricePair>> out(items_.begin(), items_.end());
    items_.clear();
    return out;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::optional<PricePair>> items_;
};

// The stream has finished its cycle and sleeps; returns how long.
ws::Duration sleeping(ws::ManualClock& clock) {
  EXPECT_TRUE(clock.wait_for_timer(std::chrono::seconds(20)));
  // The clock stands still unless a test advances it, so the difference is the full delay the
  // stream chose: kSuccessDelay after a price, kFailureDelay after a failure.
  return *clock.next_deadline() - clock.now();
}

TEST(PriceStream, TimingAndStalePrices) {
  Sources peer;
  auto clock = std::make_shared<ws::ManualClock>();
  Reports reports;
  // Must be set before the stream starts: the first fetch happens at time 0, without the clock
  // being advanced.
  peer.set(Response::json(R"({"price":"100.5"})"));
  auto params = peer.params(PriceSource::Binance, pair("L-BTC", "USDt"));
  params.callback = reports.callback();
  auto stream = price_stream_start(params, clock);

  EXPECT_EQ(sleeping(*clock), kSuccessDelay);
  auto got = reports.take();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->bid, 100.5);

  // Failures while the last price is fresh stay silent: the consumer keeps it.
  peer.set(Response::json(R"({"price":"abc"})"));
  clock->advance(kSuccessDelay);  // fetch at 15 s
  EXPECT_EQ(sleeping(*clock), kFailureDelay);
  EXPECT_TRUE(reports.take().empty());
  for (int k = 1; k <= 9; ++k) {  // fetches at 75 s ... 555 s
    // The price dates from 0 s, so at the ninth step its age is 15 + 9 * 60 = 555 s, still under
    // the limit. The reports are checked once after the loop and cover all nine fetches.
    clock->advance(kFailureDelay);
    EXPECT_EQ(sleeping(*clock), kFailureDelay);
  }
  EXPECT_TRUE(reports.take().empty());
  // 615 s: older than 600 s, so no price from now on, at every failure.
  for (int k = 0; k < 2; ++k) {
    // These fetches fall at 615 s and 675 s. The empty report is repeated for each failure, not
    // sent just once when the price goes stale.
    clock->advance(kFailureDelay);
    EXPECT_EQ(sleeping(*clock), kFailureDelay);
    auto none = reports.take();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0]);
  }
  peer.set(Response::json(R"({"price":"101"})"));
  clock->advance(kFailureDelay);
  EXPECT_EQ(sleeping(*clock), kSuccessDelay);
  got = reports.take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->ask, 101.0);
  stream->stop();
  EXPECT_FALSE(clock->next_deadline());  // the sleep's timer went with it
}

TEST(PriceStream, NeverPricedStreamReportsEveryFailure) {
  Sources peer;
  auto clock = std::make_shared<ws::ManualClock>();
  Reports reports;
  // A reply without an ask. The stream has had no price yet, so there is nothing for the consumer
  // to keep: the 600 s of silence doesn't apply and the first failure is reported straight away.
  peer.set(Response::json("[1,2]"));
  auto params = peer.params(PriceSource::Bitfinex, pair("L-BTC", "USDt"));
  params.callback = reports.callback();
  PriceStream stream(params, clock);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(sleeping(*clock), kFailureDelay);
    auto got = reports.take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0]);
    clock->advance(kFailureDelay);
  }
}

TEST(PriceStream, FixedDollarPriceNeedsNoRequest) {
  Sources peer;
  auto clock = std::make_shared<ws::ManualClock>();
  Reports reports;
  auto params = peer.params(PriceSource::Fixed, pair("USDt", "EURx"));
  // Dollar prices for a USDt base need no rate, so bid and ask are passed on unchanged; the same
  // pair with euro prices does make a request in SourceRepliesAndFailures. Equal values satisfy
  // bid <= ask.
  params.fixed = FixedParams{1.0, 1.0, FixedCurrency::Usd};
  params.callback = reports.callback();
  PriceStream stream(params, clock);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(sleeping(*clock), kSuccessDelay);
    auto got = reports.take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->bid, 1.0);
    EXPECT_EQ(got[0]->ask, 1.0);
    clock->advance(kSuccessDelay);
  }
  EXPECT_TRUE(peer.server().requests().empty());
}

TEST(PriceStreamDeathTest, MisconfiguredStreamsStop) {
  // Starts the test binary anew for the child instead of going on from a bare fork, which is
  // unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  StartParams p;
  p.http = std::make_shared<HttpClient>();
  p.tickers = tickers();
  p.hosts = SourceHosts{"http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1"};
  struct Case {
    PriceSource source;
    ExchangePair pair;
    std::optional<FixedParams> fixed;
    std::string message;
  };
  // EXPECT_DEATH matches these as regular expressions against the child's stderr, so a part of the
  // message is enough. The fixed prices 2 and 1 fail as bid above ask; DePix fails because
  // tickers() has no asset id for it.
  const Case cases[] = {
      {PriceSource::Binance, pair("EURx", "MEX"), {}, "unsupported exchange_pair: "},
      {PriceSource::Bitfinex, pair("USDt", "DePix"), {}, "unsupported exchange_pair: "},
      {PriceSource::BitPreco, pair("L-BTC", "USDt"), {}, "unexpected exchange_pair "},
      {PriceSource::Fixed, pair("USDt", "EURx"), {}, "fixed field must be set"},
      {PriceSource::Fixed, pair("USDt", "EURx"), FixedParams{2, 1, FixedCurrency::Usd},
       "assertion failed: params.bid <= params.ask"},
      {PriceSource::Fixed, pair("EURx", "USDt"), FixedParams{1, 1, FixedCurrency::Usd}, "unsupported exchange_pair: "},
      {PriceSource::MarketIndex, pair("L-BTC", "DePix"), {}, "can't find asset with ticker DePix"},
  };
  for (const auto& c : cases) {
    p.source = c.source;
    p.pair = c.pair;
    p.fixed = c.fixed;
    EXPECT_DEATH((void)fetch_price(p), c.message);
  }
}

TEST(DealerTickers, TableEntries) {
  const AssetId lbtc = *AssetId::from_hex(kLbtc);
  const AssetId usdt = *AssetId::from_hex(kUsdt);
  AssetId nameless = usdt;
  // Flipping different bits of the first byte gives two ids that differ from usdt and from each
  // other.
  nameless.bytes[0] ^= 1;
  AssetId long_ticker = usdt;
  long_ticker.bytes[0] ^= 2;
  // L-BTC is absent here, so its entry below can't come from the lookup. USDt has precision 2,
  // unlike the 8 in tickers(), which shows that the table takes the precision from the lookup.
  const AssetLookup lookup = [&](const AssetId& id) -> std::optional<AssetInfo> {
    if (id == usdt) return AssetInfo{"Tether USD", "USDt", id, 2};
    if (id == nameless) return AssetInfo{"No ticker", std::nullopt, id, 0};
    if (id == long_ticker) return AssetInfo{"Long", "ABCDEFGHI", id, 0};
    return std::nullopt;
  };
  auto table = dealer_ticker_table(lookup, {}, brevisto_types::Network::Liquid);
  EXPECT_EQ(table.asset_id(t("L-BTC")), lbtc);  // the policy asset is there without a registry entry
  EXPECT_EQ(table.precision(t("L-BTC")), 8);
  EXPECT_EQ(table.asset_id(t("USDt")), usdt);  // a well-known asset of the network
  EXPECT_EQ(table.precision(t("USDt")), 2);
  EXPECT_EQ(table.find_ticker(usdt), t("USDt"));
  EXPECT_FALSE(table.find_asset_id(t("EURx")));  // not in the registry: logged and skipped

  const auto size = table.size();
  EXPECT_TRUE(table.add_asset(usdt, lookup));  // a second time changes nothing
  EXPECT_EQ(table.size(), size);
  // The three refusals have different texts: an asset without a ticker, a ticker that can't be
  // used (nine letters here) and an id the lookup doesn't know.
  EXPECT_EQ(table.add_asset(nameless, lookup).error().text(), "asset " + nameless.to_hex() + " has no ticker");
  EXPECT_NE(table.add_asset(long_ticker, lookup).error().text().find("ABCDEFGHI"), std::string::npos);
  EXPECT_EQ(table.add_asset(AssetId{}, lookup).error().text(), "can't find asset " + AssetId{}.to_hex());
  EXPECT_EQ(dealer_ticker_str(t("USDt")), "USDt");

  auto regtest = dealer_ticker_table(lookup, {}, brevisto_types::Network::LiquidRegtest);
  EXPECT_EQ(regtest.size(), 1u);
}

}  // namespace
}  // namespace brevisto_common::price_stream

// Phrase entry, fiat rates, languages and the release check against an HTTP peer.
#include "app/providers/settings/small_state.h"
#include "brevisto_client/tests/eventually.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/http/server.h"
#include "base/log.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>

#include <gtest/gtest.h>


namespace app::providers::settings {
namespace {

using brevisto_client::testing::eventually;

// Eleven times "abandon" and then "about", all from the word list, so every cell is correct as
// pasted.
const std::string kTwelveWords = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

TEST(MnemonicEntry, PasteTakesTwelveOrTwentyFourWordsAtSingleSpacesAsTheyStand) {
  MnemonicEntry e;
  EXPECT_TRUE(e.paste(kTwelveWords));
  EXPECT_EQ(e.length(), 12);
  EXPECT_TRUE(e.valid());
  EXPECT_EQ(e.mnemonic(), kTwelveWords);
  // The focus goes to the last filled cell, and cells count from 0, so twelve words end at 11.
  EXPECT_EQ(e.focus(), 11);
  // Another count, or other white space between the words: nothing changes.
  for (const std::string& bad : std::vector<std::string>{"abandon abandon", " " + kTwelveWords, kTwelveWords + " ", "abandon\tabandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
                                "abandon  abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"}) {
    // A leading, trailing or doubled space adds an empty piece, making thirteen instead of twelve.
    // A tab does not split, so two words stay joined and the count is wrong too. The earlier
    // phrase must survive each refusal.
    EXPECT_FALSE(e.paste(bad)) << bad;
    EXPECT_EQ(e.mnemonic(), kTwelveWords) << bad;
  }
  std::string w24;
  for (int i = 0; i < 24; ++i) w24 += i ? " zoo" : "zoo";
  EXPECT_TRUE(e.paste(w24));
  EXPECT_EQ(e.length(), 24);
  // A word is checked as it stands: upper case is not a word of the list.
  EXPECT_TRUE(e.paste("abandon Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon notaword"));
  // paste() returned true because it judges only the number of words. Whether they are in the list
  // is told per cell and by valid().
  EXPECT_FALSE(e.valid());
  EXPECT_EQ(e.word(1), (WordItem{"Abandon", false}));
  EXPECT_FALSE(e.word(11).isCorrect);
  EXPECT_TRUE(e.word(2).isCorrect);
  // Neither can become a word by more typing; a correct word is not unknown.
  EXPECT_TRUE(e.unknown(1));
  EXPECT_TRUE(e.unknown(11));
  EXPECT_FALSE(e.unknown(2));
  // Retyping the word lower-cases it; checking all again keeps the others.
  e.validate("ABANDON", 1);
  // Checking all again does not lower-case or mend anything by itself: cell 1 is now correct
  // because it was retyped, and "notaword" stays wrong.
  e.validate_all();
  EXPECT_TRUE(e.word(1).isCorrect);
  EXPECT_FALSE(e.word(11).isCorrect);
}

TEST(MnemonicEntry, TypingSubmittingAndSuggestions) {
  MnemonicEntry e;
  e.validate("ABOUT", 0);
  EXPECT_EQ(e.word(0), (WordItem{"about", true}));
  e.validate("abou", 1);
  EXPECT_FALSE(e.word(1).isCorrect);
  // An unfinished word is incorrect but not unknown: "abou" can still grow into "about", while
  // nothing in the list begins with "abx". Only the latter deserves a mark while the user types.
  EXPECT_FALSE(e.unknown(1)) << "a word of the list still begins so";
  e.validate("abx", 2);
  EXPECT_TRUE(e.unknown(2));
  e.validate("", 2);
  EXPECT_FALSE(e.unknown(2)) << "an empty cell is not marked";
  // Submitting an incorrect word returns false and leaves the focus alone, so it is still at its
  // starting value of 0.
  EXPECT_FALSE(e.validate_on_submit("abou", 1));
  EXPECT_EQ(e.focus(), 0);
  e.set_focus(3);
  // Submitting ignores case as typing does, and a correct word moves the focus on by one, from 3
  // to 4.
  EXPECT_TRUE(e.validate_on_submit("Abandon", 3));
  EXPECT_EQ(e.focus(), 4);
  e.set_focus(11);
  EXPECT_TRUE(e.validate_on_submit("zoo", 11));
  EXPECT_EQ(e.focus(), 11) << "the last cell keeps the focus";
  EXPECT_EQ(e.suggestions("zo"), (std::vector<std::string>{"zone", "zoo"}));
  // Every word with the prefix, however many ("ab" begins more than eight).
  const auto ab = e.suggestions("ab");
  EXPECT_EQ(ab.size(), 10u);
  EXPECT_EQ(ab.back(), "abuse");
  // An empty prefix would match the whole list, so it is answered with nothing.
  EXPECT_TRUE(e.suggestions("").empty());
  e.reset(24);
  EXPECT_EQ(e.length(), 24);
  // Index 30 lies beyond the 24 cells. Reading it gives a default item and not an access out of
  // bounds.
  EXPECT_EQ(e.word(30), WordItem{});
}


TEST(ConversionRates, MergeSortsSkipsZeroAndPicksTheDefault) {
  MemoryStore store;
  Configuration config(store);
  ConversionRates rates(config);
  int notices = 0;
  QObject::connect(&rates, &ConversionRates::changed, [&] { ++notices; });
  EXPECT_TRUE(rates.merge({{"USD", 1.0}, {"EUR", 0.9}}));
  // The same rates again are no change, so merge() returns false and sends no signal. The count of
  // notices therefore stays at one.
  EXPECT_FALSE(rates.merge({{"USD", 1.0}, {"EUR", 0.9}}));
  EXPECT_EQ(notices, 1);
  {
    brevisto_client::testing::CaptureLogger log;
    // A zero rate is skipped with a warning and does not overwrite the known one: EUR is still 0.9
    // just below.
    EXPECT_FALSE(rates.merge({{"EUR", 0.0}}));
    EXPECT_EQ(log.messages(base::log::Level::Warn), std::vector<std::string>{"EUR conversion rate is zero!"});
  }
  EXPECT_EQ(rates.rates()[0], (ConversionRate{"EUR", "0.9"}));
  EXPECT_TRUE(rates.merge({{"JPY", 150}}));
  // Merging adds to the earlier rates and keeps them sorted by name, so JPY lands between EUR and
  // USD at index 1.
  EXPECT_EQ(rates.rates()[1].name, "JPY");
  EXPECT_EQ(rates.default_rate()->name, "USD");
  rates.set_default({"EUR", "0.9"});
  EXPECT_EQ(rates.default_rate()->name, "EUR");
  config.setDefaultCurrency("CHF");
  // CHF is stored as the choice, but there is no rate for it, so USD is offered instead. The
  // stored choice itself is not touched.
  EXPECT_EQ(rates.default_rate()->name, "USD");
  // A rate without a name is ignored. Storing it would wipe the CHF chosen above.
  rates.set_default({"", "1"});
  EXPECT_EQ(config.record().defaultCurrency, "CHF");
  EXPECT_EQ(locale_name("es"), "Español");
  EXPECT_EQ(locale_name("ru"), "Русский");
  EXPECT_EQ(locale_name("de"), "");
}

TEST(ReleaseFile, Shapes) {
  auto d = parse_release_file(R"({"desktop": {"version": "2.0", "build": 5040.7, "changes": "x"}})");
  ASSERT_TRUE(d);
  // A fractional build is cut to its whole part, 5040.7 to 5040.
  EXPECT_EQ(d->desktop->build, 5040);
  // Builds keep their full 64-bit range; what no integer holds is refused.
  const std::pair<const char*, std::optional<std::int64_t>> builds[] = {
      {"4294967296", 4294967296LL},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"1e300", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"\"5040\"", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& [text, want] : builds) {
    // The text is spliced in unquoted so that the parser sees the raw number. This matters at the
    // edges: 9223372036854775807 is the largest signed 64-bit value and must come through exactly,
    // the next one must be refused, and 1e400 is too large even for a double.
    auto r = parse_release_file(std::string(R"({"desktop": {"build": )") + text + "}}");
    if (want) {
      ASSERT_TRUE(r) << text;
      EXPECT_EQ(r->desktop->build, *want) << text;
    } else {
      // One bad build refuses the whole file, not just that field. The caller gets no result
      // instead of a release with build 0.
      EXPECT_FALSE(r) << text;
    }
  }
  EXPECT_FALSE(d = parse_release_file("<html>"));
  EXPECT_FALSE(parse_release_file(R"({"desktop": {"version": 2}})"));
  auto none = parse_release_file("{}");
  // An empty object is a valid file that announces no desktop release, which is different from a
  // file that is refused.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->desktop);
}

// The store is declared before the configuration that refers to it, so it is built first and
// destroyed last. The daily interval runs on the manual clock, and a test reaches the next day by
// advancing it. The build is atomic so that the server's handler can read it while the test
// changes it.
class Release : public ::testing::Test {
 protected:
  ReleaseCheck::Options options(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return {server.base_url(), timeout, std::chrono::seconds(86400), std::nullopt, {}};
  }
  bool settle(ReleaseCheck& check, AppReleasesModelState::Kind kind) {
    return eventually([&] {
      // The state changes through Qt's event loop, which no one else runs here. Without this call
      // the wait would see the first state until it gave up.
      QCoreApplication::processEvents();
      return check.state().kind == kind;
    });
  }
  brevisto_testing::http::Server server;
  std::atomic<std::int64_t> build{5034};
  MemoryStore store;
  Configuration config{store};
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
};

TEST_F(Release, NoticeAcknowledgeAndTheDailyCheck) {
  // The handler reads the build at each request, so assigning a new number is enough to change the
  // next answer.
  server.route("GET", "/app_releases.json", [this](const auto&) {
    return brevisto_testing::http::Response::json(R"({"desktop": {"version": "2", "build": )" +
                                                  std::to_string(build.load()) + "}}");
  });
  ReleaseCheck check(config, options(), clock);
  check.start();
  ASSERT_TRUE(settle(check, AppReleasesModelState::Kind::data));
  EXPECT_TRUE(check.show_notice());
  check.ack();
  EXPECT_EQ(config.record().knownNewReleaseBuild, 5034);
  EXPECT_FALSE(check.show_notice());
  const auto next_day_shows_notice = [&] {
    // The clock moves by exactly the interval from options(), which makes one more check due. The
    // wait is then for its answer to arrive.
    clock->advance(std::chrono::seconds(86400));
    return eventually([&] {
      QCoreApplication::processEvents();
      return check.show_notice();
    });
  };
  // A build past 32 bits is acknowledged as it is, and survives a restart.
  build = 4294967296LL + 5034;
  // This number cut to 32 bits would be 5034 again, the build already acknowledged, and no notice
  // would appear. Seeing one shows that the comparison uses all 64 bits.
  ASSERT_TRUE(next_day_shows_notice());
  check.ack();
  EXPECT_FALSE(check.show_notice());
  EXPECT_EQ(Configuration(store).record().knownNewReleaseBuild, 4294967296LL + 5034);
  build = 4294967296LL + 5035;
  ASSERT_TRUE(next_day_shows_notice());
  // One fetch at the start and one for each of the two days. Neither acknowledging nor asking for
  // the notice triggers another.
  EXPECT_EQ(check.fetches(), 3);
}

TEST_F(Release, OwnBuildAndErrorsShowNoNotice) {
  server.route("GET", "/app_releases.json",
               [](const auto&) { return brevisto_testing::http::Response::json(R"({"desktop": {"build": 5033}})"); });
  ReleaseCheck check(config, options(), clock);
  check.start();
  ASSERT_TRUE(settle(check, AppReleasesModelState::Kind::data));
  // The answer is accepted, so the state is data, yet there is no notice. The test above gets one
  // for 5034 with nothing acknowledged, so the limit lies between these two builds.
  EXPECT_FALSE(check.show_notice());

  server.route("GET", "/app_releases.json", [](const auto&) { return brevisto_testing::http::Response::text("no", 404); });
  // A fresh check is needed because the first one already holds data. Its own first request meets
  // the 404 and ends in the empty state.
  ReleaseCheck missing(config, options(), clock);
  missing.start();
  EXPECT_TRUE(settle(missing, AppReleasesModelState::Kind::empty));
}

TEST_F(Release, HungRequestEndsAtItsTimeOutAndTheNextCheckStillRuns) {
  server.route("GET", "/app_releases.json", [](const auto&) {
    brevisto_testing::http::Response r = brevisto_testing::http::Response::json(R"({"desktop": {"build": 9999}})");
    r.delay = std::chrono::seconds(30);
    return r;
  });
  ReleaseCheck check(config, options(std::chrono::milliseconds(300)), clock);
  check.start();
  // The manual clock has not moved, so it is the 300 ms limit in real time that ends the request,
  // long before the 30 s answer.
  ASSERT_TRUE(settle(check, AppReleasesModelState::Kind::empty));
  server.route("GET", "/app_releases.json",
               [](const auto&) { return brevisto_testing::http::Response::json(R"({"desktop": {"build": 9999}})"); });
  // The prompt route is in place before the clock moves, so the next round meets it. The round
  // only comes if the timed-out request no longer counts as running.
  clock->advance(std::chrono::seconds(86400));
  EXPECT_TRUE(settle(check, AppReleasesModelState::Kind::data));
}

TEST_F(Release, StoredProxyCarriesTheCheckWithTheNameUnresolved) {
  server.route("GET", "/app_releases.json",
               [](const auto&) { return brevisto_testing::http::Response::json(R"({"desktop": {"build": 9999}})"); });
  brevisto_testing::electrum::Socks5Relay proxy;
  // The relay leads the made-up name to the local server. Port 80 is the default of an http URL
  // without a port.
  proxy.route("releases.example:80", server.port());
  // Storing an address does not switch the proxy on; that takes setUseProxy().
  config.setProxySettings(ProxySettings{"127.0.0.1", proxy.port()});
  ReleaseCheck::Options o = options();
  o.host_url = "http://releases.example";

  // Stored but switched off: no proxy, and the name does not resolve.
  ReleaseCheck direct(config, o, clock);
  direct.start();
  ASSERT_TRUE(settle(direct, AppReleasesModelState::Kind::empty));
  EXPECT_TRUE(proxy.requests().empty());

  // Switched on: the proxy is read at the fetch and gets the name as it stands.
  config.setUseProxy(true);
  ReleaseCheck proxied(config, o, clock);
  proxied.start();
  ASSERT_TRUE(settle(proxied, AppReleasesModelState::Kind::data));
  EXPECT_EQ(proxy.requests(), std::vector<std::string>{"releases.example:80"});
  // The single request is the proxied one, so the direct attempt never reached the server.
  EXPECT_EQ(server.requests().size(), 1u);
}

// Switched on without a usable address, the check sends nothing, direct
// least of all; once the address is mended the next round goes through it.
TEST_F(Release, SwitchedOnWithoutAUsableAddressTheCheckWaits) {
  server.route("GET", "/app_releases.json",
               [](const auto&) { return brevisto_testing::http::Response::json(R"({"desktop": {"build": 9999}})"); });
  brevisto_testing::electrum::Socks5Relay proxy;
  // Here the URL is the server's real address, which is reachable without a proxy. A check that
  // fell back to a direct connection would succeed and show up in the server's count.
  const std::string target = "127.0.0.1:" + std::to_string(server.port());
  proxy.route(target, server.port());
  for (const ProxySettings& unusable : {ProxySettings{std::nullopt, proxy.port()}, ProxySettings{"127.0.0.1", std::nullopt},
                                       ProxySettings{"127.0.0.1", 0}}) {
    // The server keeps its requests over all three passes, so each pass compares with the count at
    // its own start.
    const auto seen = server.requests().size();
    config.setProxySettings(unusable);
    config.setUseProxy(true);
    ReleaseCheck check(config, options(), clock);
    check.start();
    clock->advance(std::chrono::seconds(86400));
    // A request that must not happen cannot be waited for. The loop runs the events a few times so
    // that one wrongly started would have a chance to show.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(check.fetches(), 0) << unusable.text();
    EXPECT_EQ(server.requests().size(), seen) << unusable.text();

    // The same check goes on without a restart, so it has to read the proxy settings anew at each
    // round.
    config.setProxySettings(ProxySettings{"127.0.0.1", proxy.port()});
    clock->advance(std::chrono::seconds(86400));
    ASSERT_TRUE(settle(check, AppReleasesModelState::Kind::data)) << unusable.text();
    EXPECT_EQ(proxy.requests().back(), target);
    EXPECT_EQ(server.requests().size(), proxy.requests().size()) << "every request came through the proxy";
    config.setUseProxy(false);
  }
}

}  // namespace
}  // namespace app::providers::settings

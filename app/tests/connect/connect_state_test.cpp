// Web-app connections in the app: the store of pending requests (ids, order,
// withdrawal, deadlines, every removal answered), the automatic-signing check
// with its caps, the switch that ends with its sessions, the one acceptance
// per request, the app links, and the routing of clicked payloads that name
// a transaction.
#include "app/providers/connect/connect_state.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "base/log.h"
#include "brevisto_client/tests/capture_logger.h"

namespace app::providers::connect {
namespace {

using Manual = brevisto_common::ws::ManualClock;
using R = NotificationRemovalReason;
using F = AutosignFallthrough;

// This id is passed as the policy asset of a request, the one its network fee is counted in; the
// id below stands for an ordinary asset with a price of its own.
constexpr const char* kLbtc = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

// The deadline has three cases: no value leaves the field unset, so the request waits without a
// limit; zero arrives with its time already used up; a positive value counts from the moment the
// request is added.
pb::From_SignerRequest connect_request(const std::string& id, std::optional<std::uint64_t> ttl) {
  pb::From_SignerRequest r;
  r.set_req_id(id);
  r.set_origin("dex.example");
  if (ttl) r.set_ttl_milliseconds(*ttl);
  // Taking the mutable pointer is enough to mark the connect kind as set, even though none of its
  // own fields is filled in.
  r.mutable_connect();
  return r;
}

// Stands in for the app around a ConnectState. What the state sends or defers lands in these
// members, and time moves through advance(). The callbacks hold a pointer to the fixture, so a
// state must not outlive it; the tests keep theirs as locals of the test body.
struct Fixture : ::testing::Test {
  std::shared_ptr<Manual> clock = std::make_shared<Manual>();
  // Request id and accept flag in the order they were sent. The tests compare the whole list, so a
  // missing, extra or reordered answer fails as well as a wrong one.
  std::vector<std::pair<std::string, bool>> answers;
  std::deque<std::function<void()>> later;
  // Holds the domains whose switch is on. Switching off erases the entry instead of storing false,
  // so an empty map means that no switch is left.
  std::map<std::string, bool> domains;
  std::vector<std::string> sent_links;

  // Builds a state wired to the fixture's members. Tests that need a gate, link callbacks or a
  // server build their own ConnectDeps instead and get none of the callbacks set here.
  ConnectState make(AutosignCaps caps = {}) {
    ConnectDeps d;
    d.clock = clock;
    d.send = [this](const pb::To& to) {
      if (to.has_signer_response()) answers.emplace_back(to.signer_response().req_id(), to.signer_response().accept());
      if (to.has_app_link()) sent_links.push_back(to.app_link().url());
    };
    // Deferred work is parked here and waits for drain(), which lets a test look at the state
    // between an event and its delayed part.
    d.after_event = [this](std::function<void()> f) { later.push_back(std::move(f)); };
    d.autosign_domains = [this] { return domains; };
    d.set_autosign_domain = [this](const std::string& domain, bool on) {
      if (on) {
        domains[domain] = true;
      } else {
        domains.erase(domain);
      }
    };
    d.caps = caps;
    // The result is constructed directly in the caller's variable, so no move takes place and
    // references a test then takes into the state stay valid.
    return ConnectState(std::move(d));
  }
  void drain() {
    while (!later.empty()) {
      // The entry leaves the queue before it runs. Work that it queues in turn is appended behind
      // the rest and still runs in this same drain.
      auto f = std::move(later.front());
      later.pop_front();
      f();
    }
  }
  // Moves the clock on and lets the timers' queued work run.
  void advance(std::chrono::milliseconds d) {
    // The clock has to move before the events are processed, so that the work they run sees the
    // new time. The `later` queue is not touched: deferred removals still need drain().
    clock->advance(d);
    QCoreApplication::processEvents();
  }
};

// The refused request takes no number, so a, b and c get 1, 2 and 3. The list puts the newest in
// front, while nextPendingRequest() goes the other way and yields the oldest one still waiting.
TEST_F(Fixture, RequestsAreNumberedNewestFirstAndAnsweredWhenTheyLeave) {
  auto c = make();
  auto& n = c.notifications();
  n.addNotification(connect_request("dead", 0));  // no time left: refused, no id used
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"dead", false}}));
  n.addNotification(connect_request("a", std::nullopt));
  n.addNotification(connect_request("b", 10'000));
  n.addNotification(connect_request("c", 5'000));
  ASSERT_EQ(n.list().size(), 3u);
  EXPECT_EQ(n.list().front().reqId, "c");
  EXPECT_EQ(n.list().back().id, 1);
  EXPECT_EQ(n.nextPendingRequest()->reqId, "a");
  EXPECT_EQ(n.pending_badge_count(), 3);
  // Number 2 belongs to b. Both the number and the request id have to match, so a stale number
  // cannot pick out a different request.
  EXPECT_FALSE(n.pendingRequest(2, "other"));

  // Withdrawn: canceled at once, removed after the event, never answered.
  n.cancelNotification("a");
  EXPECT_TRUE(n.getNotification(1)->canceled());
  EXPECT_EQ(n.pending_badge_count(), 2);
  EXPECT_EQ(n.nextPendingRequest()->reqId, "b");
  drain();
  EXPECT_FALSE(n.getNotification(1));

  // Deadlines: the 5 s one goes first, answered as refused; then the other.
  EXPECT_EQ(n.remainingSeconds(2), 10);
  // After 4.3 s, c has 0.7 s of its 5 left and b has 5.7 s of its 10. Remaining time is rounded
  // down, which gives 0 and 5, and a reading of 0 does not yet mean that the request is gone.
  advance(std::chrono::milliseconds(4'300));
  EXPECT_EQ(n.remainingSeconds(3), 0);  // 0.7 s left reads 0 whole seconds
  EXPECT_EQ(n.remainingSeconds(2), 5);
  // This makes exactly 5 s in total: a request leaves when its deadline is reached, not some time
  // after it.
  advance(std::chrono::milliseconds(700));
  EXPECT_FALSE(n.getNotification(3));
  EXPECT_TRUE(n.getNotification(2));
  advance(std::chrono::milliseconds(5'000));
  EXPECT_TRUE(n.list().empty());
  // The withdrawn a is absent, and c is answered before b although it arrived later, because the
  // deadlines set the order here.
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"dead", false}, {"c", false}, {"b", false}}));
}

// A flood of requests: the user is prompted for as many as a person can
// answer, the rest are refused at once with no prompt; an answered one
// makes room again.
TEST_F(Fixture, PromptsAreBoundedAndTheRestRefused) {
  brevisto_client::testing::CaptureLogger log;
  auto c = make();
  auto& n = c.notifications();
  int announced = 0;
  QObject::connect(&n, &Notifications::changed, [&] { ++announced; });
  // Three more than the limit arrive while the clock stands still, so none can expire and make
  // room. The last three numbered from kMaxPending on are the ones refused.
  for (int i = 0; i < Notifications::kMaxPending + 3; ++i) n.addNotification(connect_request("r" + std::to_string(i), 60'000));
  EXPECT_EQ(n.pending_badge_count(), Notifications::kMaxPending);
  // A refused request does not emit `changed`, so whoever listens to the signal hears of the
  // accepted ones alone.
  EXPECT_EQ(announced, Notifications::kMaxPending);
  std::vector<std::pair<std::string, bool>> refused;
  for (int i = Notifications::kMaxPending; i < Notifications::kMaxPending + 3; ++i) {
    refused.emplace_back("r" + std::to_string(i), false);
  }
  EXPECT_EQ(answers, refused);
  // Three refusals in a row share one log line, which keeps a flood of requests from flooding the
  // log too.
  EXPECT_EQ(log.count_containing("[Notifications] Refused"), 1u) << log.dump();
  // Number 1 is r0, the oldest. Its removal frees one place, which the next request takes,
  // bringing the count back to the limit.
  n.reject(1);
  n.addNotification(connect_request("late", 60'000));
  EXPECT_EQ(n.list().front().reqId, "late");
  EXPECT_EQ(n.pending_badge_count(), Notifications::kMaxPending);
}

// A rejection answers the library; clearing the list only drops the entries.
TEST_F(Fixture, RejectAnswersAndClearAllSendsNothing) {
  auto c = make();
  auto& n = c.notifications();
  n.addNotification(connect_request("a", 60'000));
  n.addNotification(connect_request("b", 60'000));
  n.addNotification(connect_request("gone", 60'000));
  n.cancelNotification("gone");
  n.reject(1);
  n.reject(99);  // unknown: nothing
  // Request b is still pending at this point. It leaves without an answer, so the list below holds
  // the refusal of a and nothing for b; the deadline being waited for goes with it.
  n.clearAll();
  EXPECT_TRUE(n.list().empty());
  EXPECT_FALSE(n.nextExpiryDeadline());
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"a", false}}));
  drain();  // the withdrawn one's removal finds nothing left
  EXPECT_TRUE(n.list().empty());
}

TEST_F(Fixture, AcceptanceSendsOnceAndOnlyForAPendingRequest) {
  state::Async<bool> gate;
  ConnectDeps d;
  d.clock = clock;
  d.send = [this](const pb::To& to) {
    // The kind of message is not checked. Another kind would be recorded here as an empty id with
    // false, because protobuf reads an unset message as its defaults, and the comparisons below
    // would then fail.
    answers.emplace_back(to.signer_response().req_id(), to.signer_response().accept());
  };
  // The returned copy shares its outcome with the local variable, which is how gate.resolve()
  // reaches the waiting acceptance. Each new round assigns a fresh one, since the one before it is
  // already settled.
  d.gate = [&gate] { return gate; };
  ConnectState c(std::move(d));
  auto& n = c.notifications();
  n.addNotification(connect_request("a", 60'000));
  n.addNotification(connect_request("b", 60'000));

  c.acceptance().accept(1, "a");
  c.acceptance().accept(1, "a");  // a second press while the PIN is asked
  EXPECT_TRUE(c.acceptance().inProgress("a"));
  gate.resolve(true);
  // Two presses led to one question and one answer: the second press found the acceptance in
  // progress and added nothing.
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
  EXPECT_FALSE(n.getNotification(1));
  EXPECT_FALSE(c.acceptance().inProgress("a"));

  gate = state::Async<bool>();
  c.acceptance().accept(2, "b");
  gate.resolve(false);  // the PIN entry was refused: still pending
  // A refused gate is not a refused request. Nothing is sent, the entry stays, and the same
  // request can be accepted again below.
  EXPECT_TRUE(n.pendingRequest(2, "b"));

  gate = state::Async<bool>();
  c.acceptance().accept(2, "b");
  // The withdrawal comes between the press and the gate's answer. Whether the request is still
  // pending must therefore be looked at again after the gate; a check at the press alone would
  // accept a request that was already taken back.
  n.cancelNotification("b");  // withdrawn during the PIN entry
  gate.resolve(true);
  EXPECT_EQ(answers.size(), 1u);
}

pb::Asset asset(const std::string& id, int precision) {
  pb::Asset a;
  a.set_asset_id(id);
  a.set_precision(precision);
  return a;
}

TEST(AutosignValue, ValuesTheWholeRequestAndRefusesWhatItCannotPrice) {
  const std::map<std::string, pb::Asset> assets = {{kLbtc, asset(kLbtc, 8)}, {kUsdt, asset(kUsdt, 8)}};
  // A case with `usd` expects that value and ignores `reason`; a case without it expects the
  // refusal in `reason`. Negative balances leave the wallet, positive ones come in.
  struct Case {
    std::string name;
    std::map<std::string, double> prices;
    std::vector<std::pair<std::string, std::int64_t>> balances;
    std::vector<std::pair<std::string, std::int64_t>> recipients;
    std::uint64_t fee = 0;
    std::optional<double> usd;  // none: refused with `reason`
    F reason = F::overLimit;
  };
  // In the fee case 200,000 units are 0.002, worth 80 at 40,000; the fee of 100 units, 0.04 USD,
  // is not added on top. In the case with an incoming amount, 0.002 at 50,000 stays 100 although
  // 500 USD come back. An unpriced asset is accepted when its amount is zero, but an unknown one
  // is refused even then.
  const std::vector<Case> cases = {
      {"-0.002 L-BTC at 60000", {{kLbtc, 60'000}}, {{kLbtc, -200'000}}, {}, 0, 120.0},
      {"fee counts with the balance", {{kLbtc, 40'000}}, {{kLbtc, -200'000}}, {}, 100, 80.0},
      {"recipients are valued", {{kLbtc, 60'000}, {kUsdt, 1}}, {}, {{kUsdt, 150'00000000}}, 0, 150.0},
      {"incoming amounts do not offset", {{kLbtc, 50'000}, {kUsdt, 1}},
       {{kLbtc, -200'000}, {kUsdt, 500'00000000}}, {}, 0, 100.0},
      {"zero amount of a known asset", {}, {{kUsdt, 0}}, {}, 0, 0.0},
      {"empty", {}, {}, {}, 0, std::nullopt, F::emptyPayload},
      {"unknown asset", {}, {{"00ff", 0}}, {}, 0, std::nullopt, F::unknownAsset},
      {"no price", {}, {{kUsdt, -5}}, {}, 0, std::nullopt, F::missingPrice},
      {"price of zero", {{kUsdt, 0.0}}, {{kUsdt, -5}}, {}, 0, std::nullopt, F::missingPrice},
      {"negative price", {{kUsdt, -1.0}}, {{kUsdt, -5}}, {}, 0, std::nullopt, F::missingPrice},
      {"price not a number", {{kUsdt, std::nan("")}}, {{kUsdt, -5}}, {}, 0, std::nullopt, F::missingPrice},
      {"unpriced recipient", {{kLbtc, 1}}, {{kLbtc, -1}}, {{kUsdt, 5}}, 0, std::nullopt, F::missingPrice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pb::From_SignerRequest_Sign sign;
    for (const auto& [id, amount] : c.balances) {
      auto* b = sign.add_balances();
      b->set_asset_id(id);
      b->set_amount(amount);
    }
    for (const auto& [id, amount] : c.recipients) {
      auto* r = sign.add_recipients();
      r->set_address("el1...");
      r->set_asset_id(id);
      r->set_amount(amount);
    }
    sign.set_network_fee(c.fee);
    const auto got = autosign_request_usd(assets, kLbtc, c.prices, sign);
    if (c.usd) {
      // The assertion stops the test here on a failure, because reading the value of a result that
      // holds an error is undefined; the branch below guards error() in the same way.
      ASSERT_TRUE(got.has_value());
      EXPECT_NEAR(*got, *c.usd, 1e-9);
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), c.reason);
    }
  }
}

TEST_F(Fixture, AutosignCapsEachRequestAndTheWindowAndEndsWithTheSessions) {
  // The caps are 100 USD for one request and 250 USD for what is signed within one hour.
  auto c = make(AutosignCaps{100.0, 250.0, std::chrono::hours(1)});
  // An asset counted in cents at one dollar: the sums are exact.
  const std::map<std::string, pb::Asset> assets = {{kUsdt, asset(kUsdt, 2)}};
  const std::map<std::string, double> prices = {{kUsdt, 1.0}};
  auto spend = [](std::int64_t cents) {
    pb::From_SignerRequest_Sign sign;
    auto* b = sign.add_balances();
    b->set_asset_id(kUsdt);
    // The sign makes it a payment out of the wallet; a positive amount would be valued as incoming
    // and would not count.
    b->set_amount(-cents);
    return sign;
  };
  auto& a = c.autosign();
  // The check returns a reason to ask the user, or nothing when the request passes. A pass is also
  // added to the window, so the calls below depend on their order: 100, then 180, then a refusal
  // at 260.
  EXPECT_EQ(a.check(assets, kLbtc, prices, spend(10'001)), F::overLimit);  // 100.01 USD
  EXPECT_FALSE(a.check(assets, kLbtc, prices, spend(10'000)).has_value());  // exactly 100
  EXPECT_FALSE(a.check(assets, kLbtc, prices, spend(8'000)).has_value());  // 180 in the window
  EXPECT_EQ(a.check(assets, kLbtc, prices, spend(8'000)), F::overLimit);  // 260 would pass the window cap
  // The refused 80 USD was not booked, so the sum stays at 100 plus 80.
  EXPECT_DOUBLE_EQ(a.windowSpentUsd(), 180.0);
  // An entry exactly as old as the window no longer counts. Without that, 180 plus 80 would again
  // exceed 250 and the next check would be refused.
  clock->advance(std::chrono::hours(1));
  EXPECT_FALSE(a.check(assets, kLbtc, prices, spend(8'000)).has_value());

  // The switch lives as long as a session of its domain.
  pb::From_SessionList list;
  auto* s1 = list.add_sessions();
  s1->set_session_id("s1");
  s1->set_domain("dex.example");
  auto* s2 = list.add_sessions();
  s2->set_session_id("s2");
  s2->set_domain("dex.example");
  // The sessions have to be known before the switch is set, because the next list drops switches
  // whose domain has no session.
  c.replaceSessions(list);
  a.setAutosign("dex.example", true);
  a.setAutosign("other.example", true);  // no session: dropped with the next list
  c.replaceSessions(list);
  EXPECT_TRUE(a.isAutosign("dex.example"));
  EXPECT_FALSE(a.isAutosign("other.example"));
  // Both sessions belong to the same domain, so removing one leaves the switch on; it goes with
  // the second.
  c.removeSessions("s1");
  EXPECT_TRUE(a.isAutosign("dex.example"));
  c.removeSessions("s2");
  EXPECT_FALSE(a.isAutosign("dex.example"));
  // The switch was erased from the stored settings as well, not merely reported as off.
  EXPECT_TRUE(domains.empty());
}

TEST_F(Fixture, LinksActOnlyAfterTheUserSawThemAndKeepTheirValues) {
  // Holds the question of the latest confirmation and is empty until the first one, so a test may
  // resolve it only after handling a link that asks.
  std::optional<state::Async<bool>> asked;
  QString shown;
  std::vector<std::pair<std::string, std::string>> payments;
  bool logged_in = false;
  ConnectDeps d;
  d.send = [this](const pb::To& to) { sent_links.push_back(to.app_link().url()); };
  d.links.app_link_host = "app.brevisto.example";
  d.links.confirm = [&](const QString& link) {
    shown = link;
    asked = state::Async<bool>();
    return *asked;
  };
  // The three outcomes map to the kinds checked below: unreadable gives unknownScheme, refused
  // gives failed and opened gives success. The text decides the outcome, so a link picks its own
  // by its address.
  d.links.open_payment = [&](const std::string& kind, const std::string& text) {
    payments.emplace_back(kind, text);
    if (kind == "elements") return PaymentLinkOpening::unreadable;
    return text.find("refused") != std::string::npos ? PaymentLinkOpening::refused : PaymentLinkOpening::opened;
  };
  d.links.logged_in = [&] { return logged_in; };
  ConnectState c(std::move(d));
  auto& links = c.links();
  using K = LinkResultState::Kind;

  // The result comes back at once, while the question is still open. It tells that the link was
  // recognised, not that it was sent.
  auto r = links.handleAppUrlStr("corvalink://x?y=1");
  EXPECT_EQ(r.details, LinkResultState::Details::vuziruva);
  EXPECT_EQ(shown, "corvalink://x?y=1");
  EXPECT_TRUE(sent_links.empty());  // nothing before the answer
  asked->resolve(true);
  EXPECT_EQ(sent_links, std::vector<std::string>{"corvalink://x?y=1"});
  links.handleAppUrlStr("corvalink://login/?request_id=2");
  asked->resolve(false);
  EXPECT_EQ(sent_links.size(), 1u);
  // With false as the second argument the link is still recognised, but nothing is sent for it.
  EXPECT_EQ(links.handleAppUrlStr("corvalink://x?y=1", false).details, LinkResultState::Details::vuziruva);
  EXPECT_EQ(sent_links.size(), 1u);

  // The kind tells what stopped the reading: a foreign host, a foreign scheme, text that is no
  // link, the path `/swap`, which unlike `/swap/` is not recognised, and last a known path whose
  // order id is empty.
  EXPECT_EQ(links.handleAppUrlStr("https://other.example/login/").kind, K::unknownHost);
  EXPECT_EQ(links.handleAppUrlStr("ftp://app.brevisto.example/").kind, K::unknownScheme);
  EXPECT_EQ(links.handleAppUrlStr("not a link").kind, K::unknownUri);
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/swap").kind, K::failedUriPath);
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/swap/?order_id=").kind, K::failed);
  const auto swap = links.handleAppUrlStr("https://app.brevisto.example/swap/?order_id=123");
  std::int64_t order = 0;
  // The order id arrives as a number, and a link without a private id hands over an empty string
  // for it.
  EXPECT_TRUE(UniversalLink::handleSwapLinkResult(swap, [&](std::int64_t id, const std::string& p) {
    order = id;
    EXPECT_EQ(p, "");
  }));
  EXPECT_EQ(order, 123);
  auto bad = swap;
  // The whole text must be a number. A conversion that stopped at the first letter would read 12
  // and start somebody else's order.
  bad.orderId = "12a";
  EXPECT_FALSE(UniversalLink::handleSwapLinkResult(bad, [](std::int64_t, const std::string&) {}));

  // A decoded value is encoded again: it cannot add or replace a parameter.
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/app2app/"
                                  "?addressType=liquidnetwork&address=A&amount=0.5&label=x%26amount%3D9")
                .kind,
            K::success);
  // The label decodes to `x&amount=9`. Put back as it is, it would add a second amount of 9 beside
  // the 0.5; encoded again it stays one label.
  EXPECT_EQ(payments.back(), (std::pair<std::string, std::string>{"liquidnetwork", "liquidnetwork:A?&amount=0.5&label=x%26amount%3D9"}));
  // The callback would have reported this payment as opened, so the failed result shows that the
  // address type is turned down before the callback is asked.
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/app2app/?addressType=monero&address=A").kind,
            K::failed);
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/app2app/?addressType=elements&address=A").kind,
            K::unknownScheme);
  // A link the wallet cannot pay is a known link not acted on; a send link
  // succeeds only once its page opened.
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/app2app/?addressType=liquidnetwork&address=refused")
                .kind,
            K::failed);
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/send/?address=A").kind, K::success);
  // A send link names no kind, so the callback gets an empty one and the bare address.
  EXPECT_EQ(payments.back(), (std::pair<std::string, std::string>{"", "A"}));
  EXPECT_EQ(links.handleAppUrlStr("https://app.brevisto.example/send/?address=refused").kind, K::failed);

  // Before the login only the newest link waits, and it is taken once.
  links.incomingLink("corvalink://login/?request_id=first");
  links.incomingLink("corvalink://login/?request_id=second");
  EXPECT_EQ(links.takePendingLink(), "corvalink://login/?request_id=second");
  EXPECT_FALSE(links.takePendingLink().has_value());
  logged_in = true;
  links.incomingLink("https://app.brevisto.example/swap/?order_id=7");
  EXPECT_EQ(c.linkResult().orderId, "7");
  EXPECT_FALSE(links.hasPendingLink());
  // The query is cut off for the log, since it can carry request ids and other private values.
  EXPECT_EQ(link_log_text(QUrl("corvalink://login/?request_id=secret")), "corvalink://login/");
}

// The same handler is tried on both sides of the login: the first link must not be stored, and the
// second, which would otherwise leave a result with order 8, must not be acted on.
TEST_F(Fixture, AnInterfaceWithoutPlatformLinksDropsThemWaitingOrNot) {
  bool logged_in = false;
  ConnectDeps d;
  d.links.app_link_host = "app.brevisto.example";
  d.links.logged_in = [&] { return logged_in; };
  d.links.links_available = [] { return false; };
  ConnectState c(std::move(d));
  c.links().incomingLink("https://app.brevisto.example/swap/?order_id=7");
  EXPECT_FALSE(c.links().takePendingLink().has_value());
  logged_in = true;
  c.links().incomingLink("https://app.brevisto.example/swap/?order_id=8");
  EXPECT_EQ(c.linkResult().kind, LinkResultState::Kind::empty);
}

// The start link is taken once per run and waits for the wallet; links
// arrive through the stream the handler subscribes to, one subscription at
// a time; a link that does not parse is logged and dropped.
TEST_F(Fixture, TheStartLinkAndTheStreamOfLinks) {
  state::Stream<QString> first, second;  // outlive the handler
  brevisto_client::testing::CaptureLogger log;
  ConnectDeps d;
  d.links.app_link_host = "app.brevisto.example";
  d.links.logged_in = [] { return false; };
  ConnectState c(std::move(d));
  auto& links = c.links();
  // A start without a link uses up the one chance too, which is why the real link handed over next
  // is dropped.
  links.handleInitialUri(std::nullopt);
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "UniversalLink::handleInitialUri() called"));
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "UniversalLink::handleInitialUri: empty initial uri"));
  links.handleInitialUri(QStringLiteral("corvalink://login/?request_id=start"));
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "UniversalLink::handleInitialUri: start link taken"));
  EXPECT_FALSE(links.hasPendingLink()) << "a run takes its start link once";

  // Whether the start link was taken is kept per state, so a new one is needed to see a link
  // stored.
  ConnectDeps d2;
  d2.links.logged_in = [] { return false; };
  ConnectState fresh(std::move(d2));
  fresh.links().handleInitialUri(QStringLiteral("corvalink://login/?request_id=start"));
  EXPECT_TRUE(log.has_at(base::log::Level::Debug,
                         "UniversalLink::handleInitialUri: storing initial uri for later use corvalink://login/"));
  EXPECT_EQ(fresh.links().takePendingLink(), "corvalink://login/?request_id=start");
  ConnectDeps d3;
  ConnectState malformed(std::move(d3));
  // The space in the host makes the link unparsable. The error is logged without the query, as the
  // search for its value shows.
  malformed.links().handleInitialUri(QStringLiteral("https://exa mple/?request_id=secret"));
  EXPECT_TRUE(log.has_at(base::log::Level::Error, "UniversalLink::handleInitialUri: malformed initial uri "));
  EXPECT_EQ(log.count_containing("secret"), 0u) << log.dump();
  EXPECT_FALSE(malformed.links().hasPendingLink());

  links.handleIncomingLinks(first);
  links.handleIncomingLinks(second);
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "UniversalLink::handleIncomingLinks() called"));
  EXPECT_EQ(first.subscriber_count(), 0u) << "the earlier subscription ends";
  // A malformed link does not end the subscription: the good one sent after it still arrives.
  second.add(QStringLiteral("https://exa mple/?x=secret"));
  EXPECT_TRUE(log.has_at(base::log::Level::Error, "UniversalLink::handleIncomingLinks: error "));
  EXPECT_FALSE(links.hasPendingLink());
  second.add(QStringLiteral("corvalink://login/?request_id=later"));
  EXPECT_EQ(links.takePendingLink(), "corvalink://login/?request_id=later");
  EXPECT_EQ(log.count_containing("secret"), 0u) << log.dump();
}

// The start link's source is asked once per run, and only where links come
// from the platform; a source that cannot answer is logged and leaves no
// link waiting.
TEST_F(Fixture, AStartLinkSourceThatFailsIsLogged) {
  brevisto_client::testing::CaptureLogger log;
  int asked = 0;
  // Counts its calls, which is how the test tells a source that was asked again from one that was
  // left alone.
  const StartLinkSource failing = [&asked]() -> std::expected<std::optional<QString>, std::string> {
    ++asked;
    return std::unexpected(std::string("the link service is not running"));
  };
  ConnectDeps d;
  d.links.logged_in = [] { return false; };
  ConnectState c(std::move(d));
  c.links().handleInitialUri(failing);
  EXPECT_TRUE(log.has_at(base::log::Level::Error,
                         "UniversalLink::handleInitialUri: failed to get initial uri the link service is not running"))
      << log.dump();
  EXPECT_FALSE(c.links().hasPendingLink());
  // A failure spends the one question as well: the source is not tried a second time.
  c.links().handleInitialUri(failing);
  EXPECT_EQ(asked, 1);

  ConnectDeps p;
  p.links.links_available = [] { return false; };
  ConnectState phone(std::move(p));
  phone.links().handleInitialUri(failing);
  EXPECT_EQ(asked, 1) << "no platform links, no question";
}

TEST_F(Fixture, SwapLinksWaitForTheServerAndStartTheirOrderOnceOnBothInterfaces) {
  // Both interface styles run the same steps with a state and an order list of their own, so
  // nothing carries over from the first pass.
  for (bool phone : {true, false}) {
    bool connected = false;
    std::vector<std::pair<std::int64_t, std::string>> started;
    ConnectDeps d;
    d.after_event = [this](std::function<void()> f) { later.push_back(std::move(f)); };
    d.links.app_link_host = "app.brevisto.example";
    d.links.logged_in = [] { return true; };
    d.phone_style = [&] { return phone; };
    d.server_connected = [&] { return connected; };
    d.start_swap_order = [&](std::int64_t id, const std::string& p) { started.emplace_back(id, p); };
    ConnectState c(std::move(d));
    using K = LinkResultState::Kind;

    c.links().incomingLink("https://app.brevisto.example/swap/?order_id=123&private_id=abc");
    drain();
    EXPECT_TRUE(started.empty());  // the server is not up yet
    connected = true;
    c.onServerConnection();
    // Each change may queue its own start before either has run. The first one to run clears the
    // result, so the second finds no order to start.
    c.onServerConnection();  // a second change before the first ran
    drain();
    EXPECT_EQ(started, (std::vector<std::pair<std::int64_t, std::string>>{{123, "abc"}}));
    EXPECT_EQ(c.linkResult().kind, K::empty);
    // An order id that is no number asks for nothing, nor does a payment.
    c.links().incomingLink("https://app.brevisto.example/swap/?order_id=12a&private_id=abc");
    drain();
    EXPECT_EQ(started.size(), 1u);
    // The order id stays text until the order is started, so the link reads as a success. Being no
    // number, it starts nothing and its result is not cleared.
    EXPECT_EQ(c.linkResult().kind, K::success);
  }
}

using CapturedLog = brevisto_client::testing::CaptureLogger;
using Level = base::log::Level;

// Repeats one hex digit 64 times, the length of a transaction id; text of another shape is
// rejected by the routing, as the malformed payloads show.
std::string txid_of(char c) { return std::string(64, c); }

pb::TransItem tx_item(const std::string& txid) {
  pb::TransItem item;
  item.set_id(txid);
  item.mutable_tx()->set_txid(txid);
  return item;
}

pb::TransItem peg_item(bool peg_in, const std::string& send, const std::string& recv) {
  pb::TransItem item;
  // A peg is listed under its receiving transaction when it goes in and under its sending one when
  // it goes out. That is why a click on the sending side of a peg-in opens another id than the one
  // clicked.
  item.set_id(peg_in ? recv : send);
  item.mutable_peg()->set_is_peg_in(peg_in);
  item.mutable_peg()->set_txid_send(send);
  item.mutable_peg()->set_txid_recv(recv);
  return item;
}

// The parts are joined without escaping, so neither may contain a quote or a backslash.
std::string payload(const char* type, const std::string& txid) {
  return std::string(R"({"type":")") + type + R"(","txid":")" + txid + R"(","data":null})";
}

// The wallet's transactions, the peg orders and what was opened or asked.
struct Routing : Fixture {
  struct Opened {
    std::string id;
    bool as_peg = false;
    bool swap = false;
    bool operator==(const Opened&) const = default;
  };
  std::map<std::string, pb::TransItem> txs;
  std::vector<pb::TransItem> pegs;
  std::set<std::string> known_pegs;
  std::vector<Opened> opened;
  std::vector<pb::To> asked;  // To.showTransaction
  bool connected = false;
  int shown = 0;

  std::unique_ptr<ConnectState> routing(bool phone = false) {
    ConnectDeps d;
    d.send = [this](const pb::To& to) {
      if (to.has_show_transaction()) asked.push_back(to);
    };
    d.after_event = [this](std::function<void()> f) { later.push_back(std::move(f)); };
    d.show_window = [this] { ++shown; };
    // Taken by value, because the parameter is gone by the time the state asks for the style. The
    // other callbacks read members when called, so a test may fill those after this function
    // returns.
    d.phone_style = [phone] { return phone; };
    d.server_connected = [this] { return connected; };
    d.tx_routing.find_tx = [this](const std::string& txid) -> std::optional<pb::TransItem> {
      auto it = txs.find(txid);
      return it == txs.end() ? std::nullopt : std::optional(it->second);
    };
    d.tx_routing.find_peg_by_send = [this](const std::string& txid) -> std::optional<pb::TransItem> {
      for (const auto& p : pegs) {
        if (p.peg().txid_send() == txid) return p;
      }
      return std::nullopt;
    };
    d.tx_routing.known_peg = [this](const std::string& id) { return known_pegs.count(id) > 0; };
    d.tx_routing.open_tx = [this](const pb::TransItem& item, bool as_peg, bool swap) {
      opened.push_back({item.has_peg() ? item.id() : item.tx().txid(), as_peg, swap});
    };
    return std::make_unique<ConnectState>(std::move(d));
  }
  // The library's reply as the dispatcher hands it on, then the event's end.
  void reply(ConnectState& c, const pb::From& from) {
    if (from.has_updated_txs()) c.onTransactionsUpdated(from.updated_txs());
    if (from.has_show_transaction()) c.onTransactionShown(from.show_transaction().tx());
    drain();
  }
  std::vector<std::string> asked_txids() const {
    std::vector<std::string> out;
    // The dash marks a request without a transaction id, the form that tells the library a shown
    // transaction was handled.
    for (const auto& to : asked) out.push_back(to.show_transaction().has_txid() ? to.show_transaction().txid() : "-");
    return out;
  }
};

TEST(ClickedPayload, ReadsTheRecordOrOnTheDesktopATransactionReference) {
  struct Case {
    const char* text;
    bool desktop;
    bool ok;
    std::optional<FCMPayload> want;
  };
  const FCMPayload unknown_abc{FCMPayloadType::unknown, "abc", std::nullopt};
  // On the desktop a label, one colon and an id are accepted as well, with the blanks around the
  // id trimmed. The label is not interpreted, so the type is unknown; a second colon or an empty
  // id is an error.
  const Case cases[] = {
      {"", true, true, std::nullopt},
      {"", false, true, std::nullopt},
      {R"({"type":"Recv","txid":"t1"})", false, true, FCMPayload{FCMPayloadType::recv, "t1", std::nullopt}},
      {"Payment: abc ", true, true, unknown_abc},
      {"Payment:abc", false, false, std::nullopt},  // the phone-style reading takes records only
      {"Payment:  ", true, false, std::nullopt},
      {"a:b:c", true, false, std::nullopt},
      {"no colon", true, false, std::nullopt},
      {R"({"type":"Other","txid":"t"})", true, false, std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    auto got = read_clicked_payload(k.text, k.desktop);
    ASSERT_EQ(got.has_value(), k.ok);
    // The value read is itself optional: empty text is read without error but names nothing, which
    // differs from a failed reading.
    if (k.ok) EXPECT_EQ(*got, k.want);
  }
  EXPECT_EQ(FCMPayload(FCMPayloadType::pegout, "t", std::nullopt).text(),
            "FCMPayload(type: FCMPayloadType.pegout, txid: t, data: null)");
}

TEST_F(Routing, APayloadOfAKnownTransactionOrPegOpensItsDetailsAtOnce) {
  const std::string sent = txid_of('a'), swapped = txid_of('b'), deposit = txid_of('c'), pegin_send = txid_of('d'),
                    pegin_recv = txid_of('e');
  txs[sent] = tx_item(sent);
  txs[swapped] = tx_item(swapped);
  txs[deposit] = tx_item(deposit);  // a peg-out's deposit
  // The deposit is an ordinary wallet transaction whose id is also a known peg, so it opens as a
  // peg. The sending side of the peg-in is in neither map and is found through the peg list
  // instead.
  known_pegs = {deposit, pegin_recv};
  pegs = {peg_item(true, pegin_send, pegin_recv)};
  auto c = routing();
  struct Case {
    std::string text;
    Opened want;
  };
  const Case cases[] = {
      {payload("Send", sent), {sent, false, false}},
      {payload("Swap", swapped), {swapped, false, true}},
      {payload("Peg-out", deposit), {deposit, true, false}},
      {payload("Peg-in", pegin_send), {pegin_recv, true, false}},
      {"Received: " + sent, {sent, false, false}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    opened.clear();
    c->onNotificationPayload(QString::fromStdString(k.text));
    EXPECT_EQ(opened, std::vector<Opened>{k.want});
  }
  EXPECT_TRUE(c->notificationHelper().delayedPayloads().empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(shown, 5);
}

TEST_F(Routing, AnUnknownTransactionWaitsIsAskedForOnceConnectedAndOpensWhenItArrives) {
  CapturedLog log;
  const std::string later_tx = txid_of('1'), shown_tx = txid_of('2'), other = txid_of('3');
  auto c = routing();
  c->onNotificationPayload(QString::fromStdString(payload("Recv", later_tx)));
  c->onNotificationPayload(QString::fromStdString(payload("Recv", later_tx)));  // the same again: kept once
  c->onNotificationPayload(QString::fromStdString(payload("Send", later_tx)));  // another payload of it
  EXPECT_TRUE(opened.empty());
  // Three clicks leave two entries: the repeated Recv is dropped, while Send differs in type
  // although it names the same transaction.
  EXPECT_EQ(c->notificationHelper().delayedPayloads().size(), 2u);
  EXPECT_TRUE(asked.empty());  // no server yet
  EXPECT_TRUE(log.has_at(Level::Debug, "onNotificationData payload not found: FCMPayload(type: FCMPayloadType.recv"));

  // The server comes up: the first waiting payload's transaction is asked for.
  c->notificationHelper().requestTxFromBackend();
  EXPECT_EQ(asked_txids(), std::vector<std::string>{later_tx});

  // An update without it changes nothing; one with it opens it once.
  pb::From update;
  *update.mutable_updated_txs()->add_items() = tx_item(other);
  reply(*c, update);
  EXPECT_TRUE(opened.empty());
  txs[later_tx] = tx_item(later_tx);
  *update.mutable_updated_txs()->add_items() = tx_item(later_tx);
  reply(*c, update);
  // Both waiting payloads name this transaction, yet it opens once and both are removed.
  EXPECT_EQ(opened, (std::vector<Opened>{{later_tx, false, false}}));
  EXPECT_TRUE(log.has_at(Level::Debug, "Delayed found: "));
  EXPECT_TRUE(c->notificationHelper().delayedPayloads().empty());
  reply(*c, update);  // later updates of it open nothing more
  EXPECT_EQ(opened.size(), 1u);
  c->notificationHelper().requestTxFromBackend();  // nothing waits: nothing asked
  EXPECT_EQ(asked.size(), 1u);

  // With the server up a click asks at once; the shown transaction opens,
  // and the library is told it was handled.
  connected = true;
  c->onNotificationPayload(QString::fromStdString(payload("Swap", shown_tx)));
  EXPECT_EQ(asked_txids(), (std::vector<std::string>{later_tx, shown_tx}));
  pb::From show;
  *show.mutable_show_transaction()->mutable_tx() = tx_item(shown_tx);
  txs[shown_tx] = tx_item(shown_tx);
  c->onTransactionShown(show.show_transaction().tx());
  EXPECT_EQ(opened.size(), 1u);  // after the event
  drain();
  EXPECT_EQ(opened.back(), (Opened{shown_tx, false, true}));
  EXPECT_EQ(asked_txids(), (std::vector<std::string>{later_tx, shown_tx, "-"}));
  EXPECT_TRUE(c->notificationHelper().delayedPayloads().empty());
}

TEST_F(Routing, AShownPegOutIsAskedForByItsDepositAndAPegInOpensByItsBitcoinSide) {
  const std::string deposit = txid_of('7'), pegin_send = txid_of('8'), pegin_recv = txid_of('9');
  auto c = routing();
  c->onNotificationPayload(QString::fromStdString(payload("Peg-in", pegin_send)));
  pb::From show;
  *show.mutable_show_transaction()->mutable_tx() = peg_item(false, deposit, "");
  // A peg-out arrives as a peg, not as a transaction, so the routing asks for its deposit by id
  // and opens nothing yet. The waiting peg-in is left alone.
  reply(*c, show);
  EXPECT_EQ(asked_txids(), std::vector<std::string>{deposit});
  EXPECT_TRUE(opened.empty());

  pegs = {peg_item(true, pegin_send, pegin_recv)};
  known_pegs = {pegin_recv};
  *show.mutable_show_transaction()->mutable_tx() = pegs[0];
  reply(*c, show);
  // The payload named the sending side; the peg opens under its receiving id, and the dash then
  // reports it as handled.
  EXPECT_EQ(opened, (std::vector<Opened>{{pegin_recv, true, false}}));
  EXPECT_EQ(asked_txids(), (std::vector<std::string>{deposit, "-"}));
  EXPECT_TRUE(c->notificationHelper().delayedPayloads().empty());
}

TEST_F(Routing, MalformedPayloadsAreLoggedAndRouteNothing) {
  const char* texts[] = {
      "plain text",
      "a:b:c",
      "Received:   ",
      R"({"type":"Other","txid":"x"})",
      R"({"type":7})",
      R"({"type":"Send","txid":7})",
      R"({"type":"Send"})",
      R"({"type":"Send","txid":"not a transaction"})",
      "Received: 1234",
      R"([1,2])",
      "{\"type\":\"Send\",\"txid\":\"\xff\xfe\"}",
  };
  // With the server up, a malformed payload that slipped through would be asked for at once and
  // show in `asked`.
  connected = true;
  for (bool phone : {false, true}) {
    auto c = routing(phone);
    for (const char* text : texts) {
      SCOPED_TRACE(text);
      // A new log for each text, so that a line written for an earlier one cannot satisfy the
      // check.
      CapturedLog log;
      c->onNotificationPayload(QString::fromUtf8(text));
      EXPECT_TRUE(log.has_at(Level::Warn, "notification payload") || log.has_at(Level::Error, "Cannot parse payload"));
    }
    // No type: a record that names nothing to open.
    c->onNotificationPayload(QStringLiteral(R"({"type":null,"txid":null})"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(c->notificationHelper().delayedPayloads().empty());
  }
  CapturedLog log;
  routing(true)->onNotificationPayload({});
  EXPECT_TRUE(log.has_at(Level::Warn, "[LocalNotificationService][init]: Empty notification payload"));
}

TEST(ConnectAnnouncement, TheOsNotificationsFateIsLogged) {
  NotificationData n;
  n.id = 4;
  n.kind = NotificationKind::sign;
  n.reqId = "r9";
  n.origin = "dex.example";
  CapturedLog log;
  // The second argument is the failure. None gives a debug line; a text gives an error line that
  // ends with it.
  ConnectState::log_announcement(n, std::nullopt);
  EXPECT_TRUE(log.has_at(Level::Debug,
                         "[Notifications] OS notification submitted for reqId=r9 origin=dex.example id=4 "
                         "type=vuziruvaSign; Notification Center accepted the submission, which does not prove a "
                         "banner was displayed"))
      << log.dump();
  n.kind = NotificationKind::connect;
  ConnectState::log_announcement(n, std::string("no session bus"));
  EXPECT_TRUE(log.has_at(Level::Error, "[Notifications] Cannot post the OS notification for reqId=r9 "
                                       "origin=dex.example id=4 type=vuziruvaConnect: no session bus"));
}

}  // namespace
}  // namespace app::providers::connect

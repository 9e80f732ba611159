// The VIZa client against the VIZa service test peer (wss on loopback): the
// login through a request id and a pushed token, the resumed account, the
// AMP ID added or refused, errors with and without an id, dropped frames,
// the heartbeat and the reconnect schedule on a manual clock.
#include "app/providers/amp/viza_client.h"

#include "app/providers/amp/amp_registration.h"

#include "testing/electrum/socks5_relay.h"
#include "testing/net/test_cert.h"
#include "testing/viza/viza_peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace app::providers::amp {
namespace {

using namespace std::chrono_literals;
using brevisto_testing::viza::AddGaidAnswer;
using brevisto_testing::viza::VizaPeer;
using Kind = VizaLoginState::Kind;

// Runs the UI loop until `pred` holds (a bound for a broken build, not a speed check).
template <class Pred>
bool until(Pred pred, int limit_ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!pred()) {
    if (t.elapsed() > limit_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

struct Fixture {
  explicit Fixture(std::string amp_id = "GA3ampid", int env = 6, VizaProxySource proxy = {}) {
    state.amp_id().set(std::move(amp_id));
    const auto ca = QSslCertificate::fromData(QByteArray::fromStdString(brevisto_testing::test_cert().cert_pem));
    handler = std::make_unique<VizaProtocolHandler>(
        env, VizaEndpoints{QUrl("wss://main.invalid/api"), QUrl(QString::fromStdString(peer.url()))},
        qt_viza_channel_factory(ca, std::move(proxy)), clock, state, [this] { ++went_back; });
  }
  Kind kind() { return state.viza_login()->kind; }

  VizaPeer peer{true};
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  AmpIdState state{{"viza.example", "stokr.example"}, nullptr};
  int went_back = 0;
  std::unique_ptr<VizaProtocolHandler> handler;
};

TEST(VizaClient, RegistersTheAmpIdThroughLoginResumeAndAdd) {
  Fixture f;
  // The pages connect and log in back to back: the login waits for the socket.
  f.handler->connectToSocket();
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
  EXPECT_EQ(*f.state.viza_login(), VizaLoginState::login(f.peer.last_request_id()));
  EXPECT_EQ(f.state.viza_login()->text(), "VizaLoginState.login(requestId: " + f.peer.last_request_id() + ")");
  const auto first = f.peer.requests();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].body, "loginOrRegister");
  ASSERT_TRUE(first[0].id);
  EXPECT_GT(*first[0].id, 0);
  EXPECT_EQ(f.peer.server().handshake_log().at(0).target, "/api");
  EXPECT_FALSE(f.peer.server().handshake_log().at(0).protocol);

  // The user approves in the Auth eID app: the token comes, the session resumes.
  f.peer.set_account("acct-7", {"GAother"});
  f.peer.approve_login("token-1");
  ASSERT_TRUE(until([&] { return f.kind() == Kind::logged; }));
  EXPECT_EQ(f.peer.requests_of("resume").at(0).token, "token-1");
  EXPECT_FALSE(f.peer.requests_of("resume").at(0).id);
  EXPECT_EQ(f.handler->account_key(), "acct-7");

  f.handler->addGaid();
  EXPECT_EQ(f.kind(), Kind::gaidWaiting);
  ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidAdded; }));
  const auto add = f.peer.requests_of("addGaid").at(0);
  EXPECT_EQ(add.gaid, "GA3ampid");
  EXPECT_EQ(add.account_key, "acct-7");
  EXPECT_EQ(f.handler->pending_request_id(), 0);
  EXPECT_EQ(f.peer.account_gaids(), (std::vector<std::string>{"GAother", "GA3ampid"}));

  // The heartbeat: an empty asset load without id every 10 s.
  f.clock->advance(10s);
  ASSERT_TRUE(until([&] { return !f.peer.requests_of("loadAssets").empty(); }));
  EXPECT_FALSE(f.peer.requests_of("loadAssets")[0].id);
}

TEST(VizaClient, AnAmpIdAlreadyRegisteredEndsAtOnce) {
  Fixture f;
  f.peer.set_account("acct-1", {"GA3ampid"});
  f.handler->connectToSocket();
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
  f.peer.approve_login("t");
  ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidAdded; }));
  EXPECT_FALSE(f.handler->account_key());
  EXPECT_TRUE(f.peer.requests_of("addGaid").empty());
}

// Service errors end the registration only when they answer the
// outstanding request: an error without an id never does.
TEST(VizaClient, ErrorsFailuresAndFramesThatAreNotMessages) {
  Fixture f;
  f.handler->connectToSocket();
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));

  // A refused login only records its text.
  f.peer.refuse_login("Auth eID request declined");
  ASSERT_TRUE(until([&] { return *f.state.viza_register_failed() == "Auth eID request declined"; }));
  EXPECT_EQ(f.kind(), Kind::login);

  // Nothing outstanding: an error without id changes nothing; nor does garbage.
  f.peer.push_error_without_id("maintenance");
  f.peer.push_garbage();
  f.peer.approve_login("t");
  ASSERT_TRUE(until([&] { return f.kind() == Kind::logged; }));

  f.peer.set_add_gaid_answer(AddGaidAnswer::ErrorWithoutId);
  f.handler->addGaid();
  const auto pending = f.handler->pending_request_id();
  EXPECT_NE(pending, 0);
  ASSERT_TRUE(until([&] { return f.peer.requests_of("addGaid").size() == 1; }));
  // A second add while the first is outstanding sends nothing.
  f.handler->addGaid();
  f.peer.push_error_without_id("unrelated");
  // Frames arrive in order: once this marker is in, both errors were handled.
  f.peer.refuse_login("marker");
  ASSERT_TRUE(until([&] { return *f.state.viza_register_failed() == "marker"; }));
  EXPECT_EQ(f.kind(), Kind::gaidWaiting);
  EXPECT_EQ(f.handler->pending_request_id(), pending);
  EXPECT_EQ(f.peer.requests_of("addGaid").size(), 1u);
}

TEST(VizaClient, AnErrorForTheOutstandingAddEndsIt) {
  Fixture f;
  f.handler->connectToSocket();
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
  f.peer.approve_login("t");
  ASSERT_TRUE(until([&] { return f.kind() == Kind::logged; }));
  f.peer.set_add_gaid_answer(AddGaidAnswer::ErrorWithId);
  f.handler->addGaid();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidError; }));
  EXPECT_EQ(f.handler->pending_request_id(), 0);
}

// Every way the add of the AMP ID can end: nothing waits any more, the next
// add is sent and answered, and the answer of the add that ended, coming on
// the next channel, changes nothing.
TEST(VizaClient, EveryEndOfAnAddLeavesTheNextOneWorking) {
  enum class End { reply, error_reply, connection_lost, view_gone };
  for (const End end : {End::reply, End::error_reply, End::connection_lost, End::view_gone}) {
    SCOPED_TRACE(static_cast<int>(end));
    Fixture f;
    const auto log_in = [&] {
      f.handler->login();
      ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
      f.peer.approve_login("t");
      ASSERT_TRUE(until([&] { return f.kind() == Kind::logged; }));
    };
    f.handler->connectToSocket();
    log_in();
    f.peer.set_add_gaid_answer(AddGaidAnswer::Held);
    f.handler->addGaid();
    ASSERT_TRUE(until([&] { return f.peer.add_gaid_held(); }));
    EXPECT_NE(f.handler->pending_request_id(), 0);
    switch (end) {
      case End::reply:
        ASSERT_TRUE(f.peer.answer_held_add_gaid(AddGaidAnswer::Accept));
        ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidAdded; }));
        break;
      case End::error_reply:
        ASSERT_TRUE(f.peer.answer_held_add_gaid(AddGaidAnswer::ErrorWithId));
        ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidError; }));
        break;
      case End::connection_lost:
        f.peer.server().drop();
        ASSERT_TRUE(until([&] { return !f.handler->connected(); }));
        EXPECT_EQ(f.handler->pending_request_id(), 0);
        f.clock->advance(5s);
        ASSERT_TRUE(until([&] { return f.handler->connected(); }));
        break;
      case End::view_gone:
        f.handler->disconnect();
        EXPECT_EQ(f.handler->pending_request_id(), 0);
        f.handler->connectToSocket();
        ASSERT_TRUE(until([&] { return f.handler->connected(); }));
        break;
    }
    EXPECT_EQ(f.handler->pending_request_id(), 0);
    if (end == End::connection_lost || end == End::view_gone) {
      log_in();
      // The late answer of the add that ended, on the new channel.
      ASSERT_TRUE(f.peer.answer_held_add_gaid(AddGaidAnswer::Accept));
      f.peer.refuse_login("marker");  // frames arrive in order
      ASSERT_TRUE(until([&] { return *f.state.viza_register_failed() == "marker"; }));
      EXPECT_EQ(f.kind(), Kind::logged);
    }
    f.peer.set_add_gaid_answer(AddGaidAnswer::Accept);
    f.handler->addGaid();
    EXPECT_EQ(f.kind(), Kind::gaidWaiting);
    ASSERT_TRUE(until([&] { return f.kind() == Kind::gaidAdded; }));
    EXPECT_EQ(f.peer.requests_of("addGaid").size(), 2u);
    EXPECT_EQ(f.handler->pending_request_id(), 0);
  }
}

TEST(VizaClient, AnEmptyAmpIdGoesBackWithItsText) {
  Fixture f("");
  f.handler->connectToSocket();
  ASSERT_TRUE(until([&] { return f.handler->connected(); }));
  f.handler->addGaid();
  EXPECT_EQ(*f.state.viza_register_failed(), "Adding AMP ID failed. Try again.");
  EXPECT_EQ(f.went_back, 1);
  EXPECT_EQ(f.kind(), Kind::loading);
  EXPECT_FALSE(f.handler->connected());
}

TEST(VizaClient, ReconnectsAfterTheServiceDropsTheLink) {
  Fixture f;
  f.handler->connectToSocket();
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
  f.peer.server().drop();
  ASSERT_TRUE(until([&] { return !f.handler->connected(); }));
  EXPECT_EQ(f.kind(), Kind::loading);
  f.clock->advance(5s);
  ASSERT_TRUE(until([&] { return f.handler->connected(); }));
  EXPECT_EQ(f.peer.server().handshakes(), 2u);
  EXPECT_EQ(f.handler->pending_request_id(), 0);
  EXPECT_EQ(f.handler->reconnect_attempts_left(), VizaProtocolHandler::kReconnectAttempts - 1)
      << "a connection that came up does not refill the budget";
  // Connected again, the flow goes on.
  f.handler->login();
  ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
}

// With the user's proxy on, the service is reached through it and never
// directly; with the proxy on but its address unusable, nothing connects.
TEST(VizaClient, GoesThroughTheUsersProxyOnly) {
  brevisto_testing::electrum::Socks5Relay relay;
  const auto port = static_cast<quint16>(relay.port());
  {
    Fixture f("GA3ampid", 6, [port]() -> VizaProxyChoice { return VizaProxy{QStringLiteral("127.0.0.1"), port}; });
    f.handler->connectToSocket();
    f.handler->login();
    ASSERT_TRUE(until([&] { return f.kind() == Kind::login; }));
    const QUrl service(QString::fromStdString(f.peer.url()));
    EXPECT_EQ(relay.requests(), (std::vector<std::string>{"127.0.0.1:" + std::to_string(service.port())}));
    EXPECT_EQ(f.peer.server().handshake_log().size(), 1u);
  }
  {
    Fixture f("GA3ampid", 6, []() -> VizaProxyChoice { return std::unexpected(std::string("the proxy address is not usable")); });
    f.handler->connectToSocket();
    f.handler->login();
    for (int i = 0; i < 3; ++i) {
      f.clock->advance(5s);
      settle();
    }
    EXPECT_TRUE(f.peer.server().handshake_log().empty());
    EXPECT_FALSE(f.handler->connected());
    EXPECT_EQ(relay.requests().size(), 1u);
  }
}

// A channel opened under one proxy choice does not outlive the choice.
TEST(VizaClient, AProxyChangeClosesTheOpenChannel) {
  struct Channel final : VizaChannel {
    int* closes;
    explicit Channel(int* c) : closes(c) {}
    void send(const std::string&) override {}
    void close() override { ++*closes; }
  };
  int opens = 0, closes = 0;
  AmpRegistrationConfig config;
  config.clock = std::make_shared<brevisto_common::ws::ManualClock>();
  config.factory = [&](const QUrl&, VizaChannelReady ready) {
    ++opens;
    ready(std::make_shared<Channel>(&closes));
  };
  AmpRegistration amp(std::move(config), nullptr, nullptr, [] { return 0; }, nullptr);
  amp.viza().connectToSocket();
  ASSERT_EQ(opens, 1);
  ASSERT_TRUE(amp.viza().connected());
  amp.proxy_changed();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(amp.viza().connected());
  amp.viza().connectToSocket();
  EXPECT_EQ(opens, 2);
}

// A fake factory that can never connect: counts the attempts. The budget
// of retries is the handler's for its life: a page's later connect tries
// once and schedules no more.
TEST(VizaClient, RetriesAreBoundedForTheHandlersLife) {
  AmpIdState state({"v", "s"}, nullptr);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  int attempts = 0;
  VizaChannelFactory refuse = [&](const QUrl&, VizaChannelReady ready) {
    ++attempts;
    ready(std::unexpected(std::string("connection refused")));
  };
  VizaProtocolHandler handler(0, {QUrl("wss://main.invalid/api"), QUrl("wss://test.invalid/api")}, refuse, clock,
                              state, nullptr);
  EXPECT_EQ(handler.endpoint().host(), "main.invalid");
  handler.connectToSocket();
  EXPECT_EQ(attempts, 1);
  for (int i = 0; i < 130; ++i) {
    clock->advance(5s);
    settle();
  }
  EXPECT_EQ(attempts, 1 + VizaProtocolHandler::kReconnectAttempts);
  EXPECT_EQ(handler.reconnect_attempts_left(), 0);
  EXPECT_FALSE(clock->next_deadline());
  handler.connectToSocket();
  EXPECT_EQ(attempts, 2 + VizaProtocolHandler::kReconnectAttempts);
  EXPECT_FALSE(clock->next_deadline()) << "no retry is left to schedule";

  for (int env : {5, 6}) {
    VizaProtocolHandler h(env, {QUrl("wss://main.invalid/api"), QUrl("wss://test.invalid/api")}, refuse, clock,
                          state, nullptr);
    EXPECT_EQ(h.endpoint().host(), "test.invalid") << env;
  }
  VizaProtocolHandler h4(4, {QUrl("wss://main.invalid/api"), QUrl("wss://test.invalid/api")}, refuse, clock, state,
                         nullptr);
  EXPECT_EQ(h4.endpoint().host(), "main.invalid");
}

// A private deployment set up from the BREVISTO_LOCAL_* settings names its
// own servers and no VIZa service: in a local environment its client has no
// endpoint, dials nothing and retries nothing, and the login state stays as
// when the service cannot be reached. The public environments, a start
// without those settings and endpoints named for the run keep theirs.
TEST(VizaClient, APrivateDeploymentDialsNoVizaService) {
  struct Case {
    int env;
    const char* variable;  // the one local setting given, or none
    const char* value;
    bool named;  // endpoints named for the run (a test service)
    QString host;  // of the endpoint in effect; empty: none
  };
  const Case cases[] = {
      {6, nullptr, nullptr, false, "test.invalid"},
      {4, nullptr, nullptr, false, "main.invalid"},
      {6, "BREVISTO_LOCAL_SERVER_HOST", "", false, "test.invalid"},  // an empty text is not given
      {6, "BREVISTO_LOCAL_SERVER_HOST", "127.0.0.1", false, ""},
      {6, "BREVISTO_LOCAL_PAYJOIN_URL", "http://127.0.0.1:4200", false, ""},
      {4, "BREVISTO_LOCAL_REGISTRY_URL", "http://127.0.0.1:4100", false, ""},
      {5, "BREVISTO_LOCAL_SERVER_HOST", "127.0.0.1", false, "test.invalid"},
      {0, "BREVISTO_LOCAL_POLICY_ASSET", "5ac9f65c0efcc4775e0baec4ec03abdde22473cd3cf33c0419ca290e0751b225", false,
       "main.invalid"},
      {6, "BREVISTO_LOCAL_SERVER_HOST", "127.0.0.1", true, "named.invalid"},
  };
  const char* const variables[] = {"BREVISTO_LOCAL_SERVER_HOST", "BREVISTO_LOCAL_POLICY_ASSET",
                                   "BREVISTO_LOCAL_REGISTRY_URL", "BREVISTO_LOCAL_PAYJOIN_URL"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "env " << c.env << " " << (c.variable ? c.variable : "-") << "="
                                      << (c.value ? c.value : ""));
    for (const char* v : variables) ::unsetenv(v);
    if (c.variable) ::setenv(c.variable, c.value, 1);
    auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
    int attempts = 0;
    AmpRegistrationConfig config;
    config.clock = clock;
    config.viza = {QUrl("wss://main.invalid/api"), QUrl("wss://test.invalid/api")};
    config.factory = [&](const QUrl&, VizaChannelReady ready) {
      ++attempts;
      ready(std::unexpected(std::string("connection refused")));
    };
    AmpRegistration amp(std::move(config), nullptr, nullptr, [env = c.env] { return env; }, nullptr);
    if (c.named) {
      const QUrl named("wss://named.invalid/api");
      amp.use_viza_service({named, named}, {});
      EXPECT_EQ(amp.viza().endpoint().host(), c.host);
      continue;  // its channels are Qt's own: not opened here
    }
    EXPECT_EQ(amp.viza().endpoint().host(), c.host);
    EXPECT_EQ(amp.viza().endpoint().isEmpty(), c.host.isEmpty());
    amp.viza().connectToSocket();
    amp.viza().login();
    settle();
    EXPECT_EQ(attempts, c.host.isEmpty() ? 0 : 1);
    EXPECT_FALSE(amp.viza().connecting());
    EXPECT_EQ(amp.state().viza_login()->kind, Kind::loading);
    // An unreachable service is tried again; a missing one is not.
    EXPECT_EQ(clock->next_deadline().has_value(), !c.host.isEmpty());
  }
  for (const char* v : variables) ::unsetenv(v);
}

TEST(VizaClient, RandomIdsLieBetweenTheBounds) {
  EXPECT_EQ(vizaRandomId(0, 1), 0);
  EXPECT_EQ(vizaRandomId(10, 10), 10);
  EXPECT_EQ(vizaRandomId(-4, -3), -4);
  const auto refused = vizaRandomId(5, 3);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Value passed for `min` (5) must be less than value passed for `max` (3)");
  for (int i = 0; i < 50; ++i) {
    const auto id = vizaRandomId();
    ASSERT_TRUE(id);
    EXPECT_GE(*id, 0);
  }
  const auto near_top = vizaRandomId(std::numeric_limits<std::int64_t>::max() - 1);
  ASSERT_TRUE(near_top);
  EXPECT_EQ(*near_top, std::numeric_limits<std::int64_t>::max() - 1);
}

TEST(VizaClient, DisconnectWhileNotConnectedChangesNothing) {
  AmpIdState state({"v", "s"}, nullptr);
  state.viza_login().set(VizaLoginState::of(Kind::loginDialog));
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  VizaProtocolHandler handler(0, {}, [](const QUrl&, VizaChannelReady) {}, clock, state, nullptr);
  handler.disconnect();
  EXPECT_EQ(state.viza_login()->kind, Kind::loginDialog);
}

}  // namespace
}  // namespace app::providers::amp

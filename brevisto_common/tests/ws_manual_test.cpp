#include "brevisto_common/ws/manual.h"

#include <gtest/gtest.h>

#include "brevisto_common/tests/ws_test_support.h"
#include "brevisto_common/ws/frame_log.h"
#include "brevisto_common/ws/req_sender.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/net/ports.h"
#include "testing/net/test_cert.h"
#include "testing/ws/trading_server.h"

namespace brevisto_common::ws {
namespace {

using namespace std::chrono_literals;
using testing::CapturingLogger;
using testing::EventQueue;
using brevisto_testing::ws::AcceptMode;
using brevisto_testing::ws::TradingServer;

const std::string kHash(64, 'a');
const std::string kOrderRemoved =
    R"({"OrderRemoved":{"asset_id":")" + kHash + R"(","order_id":")" + kHash + R"("}})";

brevisto_api::Request ping_request() { return brevisto_api::Request{}; }  // the unit variant "Ping"

class ManualTest : public ::testing::Test {
 protected:
  void start(bool trust_test_root = true) {
    WsManualOptions options;
    options.clock = clock_;
    if (trust_test_root) options.extra_ca_pem = brevisto_testing::test_cert().cert_pem;
    handles_ = ws_manual_start(runtime_, [this](WsEvent e) { events_.push(std::move(e)); }, options);
  }
  void connect(std::uint16_t port, bool tls = false, std::optional<brevisto_types::ProxyAddress> proxy = {},
               std::string host = "127.0.0.1") {
    ASSERT_TRUE(handles_.commands.send(WsCommand{WsCommand::Connect{host, port, tls, proxy}}));
  }
  // The next event's variant index (0 Message, 1 Connected, 2 Disconnected), -1 on time-out.
  int next_kind(std::chrono::milliseconds timeout = 10s) {
    last_ = events_.next(timeout);
    return last_ ? static_cast<int>(last_->value.index()) : -1;
  }
  double run_out_backoff(double current, std::size_t handshakes_so_far, TradingServer& server) {
    return testing::run_out_backoff(*clock_, server.server(), current, handshakes_so_far);
  }
  void send_request(brevisto_api::RequestId id) {
    ASSERT_TRUE(handles_.commands.send(
        WsCommand{WsCommand::Request{brevisto_api::RequestMessage{std::move(id), ping_request()}}}));
  }

  CapturingLogger logger_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  EventQueue<WsEvent> events_;  // outlives the runtime, whose threads push into it
  Runtime runtime_{2};
  WsManualHandles handles_;
  std::optional<WsEvent> last_;
};

constexpr int kMessage = 0, kConnected = 1, kDisconnected = 2;

TEST_F(ManualTest, RequestsAreAnsweredByIdOverEachKindOfLink) {
  struct Case {
    const char* name;
    bool tls;
    bool socks;
  };
  for (const Case c : {Case{"ws", false, false}, Case{"wss", true, false}, Case{"ws via socks5", false, true},
                       Case{"wss via socks5", true, true}}) {
    SCOPED_TRACE(c.name);
    TradingServer server(c.tls);
    server.answer_ok("Ping", R"({"Ping":null})");
    brevisto_testing::electrum::Socks5Relay relay;
    start();
    std::optional<brevisto_types::ProxyAddress> proxy;
    if (c.socks) proxy = brevisto_types::ProxyAddress{brevisto_types::SocketAddress::v4({127, 0, 0, 1}, relay.port())};
    // Through the proxy the name goes out unresolved.
    connect(server.port(), c.tls, proxy, c.socks ? "localhost" : "127.0.0.1");
    ASSERT_EQ(next_kind(), kConnected);

    const auto int_id = next_request_id();
    const brevisto_api::RequestId text_id{std::string("77")};
    send_request(int_id);
    send_request(text_id);
    for (const auto& want : {int_id, text_id}) {
      ASSERT_EQ(next_kind(), kMessage);
      const auto& msg = std::get<WsEvent::Message>(last_->value).message;
      const auto* frame = std::get_if<brevisto_api::ResponseFrame>(&msg.value);
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->id, want);
      EXPECT_TRUE(std::holds_alternative<brevisto_api::Response>(frame->result.value));
    }
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].id_json, R"({"Int":)" + std::to_string(std::get<std::int64_t>(int_id.value)) + "}");
    EXPECT_EQ(reqs[1].id_json, R"({"String":"77"})");
    const auto hs = server.server().handshake_log();
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_EQ(hs[0].target, "/" + std::string(kServerWsPath));
    EXPECT_FALSE(hs[0].user_agent.has_value());
    if (c.socks) {
      EXPECT_EQ(relay.requests(), std::vector<std::string>{"localhost:" + std::to_string(server.port())});
    }
    handles_ = {};
  }
}

TEST_F(ManualTest, UntrustedCertificateIsAnAttemptError) {
  TradingServer server(true);
  start(false);  // the system's roots only
  connect(server.port(), true);
  auto d = testing::wait_timer_within(*clock_, 29s);
  ASSERT_TRUE(d.has_value());
  clock_->advance(*d);
  ASSERT_TRUE(logger_.wait_for("ws connection to the server failed: tls handshake failed"));
  EXPECT_EQ(server.server().handshakes(), 0u);
  EXPECT_EQ(events_.size(), 0u);
}

TEST_F(ManualTest, NotificationsFlowAndBadFramesAreDropped) {
  TradingServer server;
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_TRUE(server.server().wait_handshakes(1));
  auto& ws = server.server();
  ws.send_text("not json");
  ws.send_text(R"({"Notification":{"NoSuchThing":null}})");
  ws.send_binary(std::string("\x00\x01\x02", 3));
  server.push_notification(kOrderRemoved);
  ASSERT_EQ(next_kind(), kMessage);
  EXPECT_TRUE(std::holds_alternative<brevisto_api::Notification>(
      std::get<WsEvent::Message>(last_->value).message.value));
  EXPECT_EQ(logger_.count("parsing response failed: "), 2u);
  EXPECT_EQ(logger_.count("not json"), 0u);
  // Still the same link.
  server.push_response("null", R"({"Ping":null})");
  ASSERT_EQ(next_kind(), kMessage);
  EXPECT_EQ(ws.handshakes(), 1u);
  EXPECT_EQ(ws.open_connections(), 1u);
}

// Frames carry cookies and device keys: one that does not decode is logged
// by its length, the decoder's reason and its opening keys, never its values.
TEST_F(ManualTest, UndecodableFramesNeverReachTheLogWithTheirValues) {
  const std::string cookie = "cookie-7f3a9c55e1";
  const std::string device_key = "918273645546372819";
  const std::vector<std::string> frames = {
      // decodes up to a trailing element
      R"({"Response":[{"Int":1},{"Ok":{"LoginClient":{"cookie":")" + cookie + R"("}}},1]})",
      // the value itself is what fails ("invalid type: string ...")
      R"({"Response":[{"Int":")" + cookie + R"("},{"Ok":{"Ping":null}}]})",
      R"({"Response":[{"Int":1},{"Ok":{"RegisterDevice":{"device_key":)" + device_key + "}}}]})",
      // an unknown variant name in a value's place
      R"({"Response":[{"Int":1},{"Ok":")" + cookie + R"("}]})",
      // not JSON at all
      cookie + " and more",
      // broken JSON after the value
      R"({"Response":[{"Int":1},{"Ok":{"LoginClient":{"cookie":")" + cookie + R"(",}}}]})",
  };
  TradingServer server;
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_TRUE(server.server().wait_handshakes(1));
  for (const auto& f : frames) server.server().send_text(f);
  server.push_notification(kOrderRemoved);
  ASSERT_EQ(next_kind(), kMessage);  // after every bad frame
  EXPECT_EQ(logger_.count("parsing response failed: "), frames.size());
  EXPECT_EQ(logger_.count(cookie), 0u);
  EXPECT_EQ(logger_.count(device_key), 0u);
  EXPECT_EQ(logger_.count(std::to_string(frames[0].size()) + R"( bytes, starting {"Response":[{"Int":)"), 1u);
  EXPECT_EQ(logger_.count(R"(invalid type: string, expected i64 at line 1 column )"), 1u);
  EXPECT_EQ(logger_.count(": " + std::to_string(frames[4].size()) + " bytes"), 1u);
  EXPECT_EQ(logger_.count(R"(unknown variant, expected one of `)"), 1u);
}

TEST(FrameLogTest, PrefixStopsBeforeTheFirstValue) {
  struct Case {
    std::string frame;
    std::string prefix;
  };
  for (const auto& c : std::vector<Case>{
           {R"({"Response":[{"Int":1}]})", R"({"Response":[{"Int":)"},
           {R"( { "Notification" : {"X":null}})", R"( { "Notification" : {"X":)"},
           {R"(["secret",1])", "["},
           {R"({"a":"b"})", R"({"a":)"},
           {"{\"a\nb\":1}", "{"},            // a key with a line break is not kept
           {"{\"k\\\"x\":1}", "{"},         // nor one with an escape
           {"plain text", ""},
           {"{\n\"a\":1}", R"({ "a":)"},    // line breaks become spaces
           {"{\"" + std::string(70, 'k') + "\":1}", "{"},  // the whole prefix stays short
       }) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(frame_prefix_before_values(c.frame), c.prefix);
  }
}

// A request sent now is dropped as the idle state drops it: the link went
// idle instead of connecting again by itself.
#define EXPECT_IDLE(n)                                                                     \
  do {                                                                                     \
    send_request(next_request_id());                                                       \
    EXPECT_TRUE(logger_.wait_for("drop unexpected request: Request(Request(", (n))); \
  } while (0)

TEST_F(ManualTest, QuietServerIsPingedAndSilentOneDroppedThenIdle) {
  TradingServer server;
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_TRUE(server.server().wait_handshakes(1));
  // Tick at 30 s: silence is 30 s, not more: no ping.
  clock_->advance(30s);
  // Tick at 60 s: a ping, which the server answers.
  clock_->advance(30s);
  ASSERT_TRUE(server.server().wait_pings(1));
  EXPECT_EQ(server.server().pings(), 1u);

  // Now the server stops reading: pings go unanswered.
  server.server().set_silent(true);
  server.server().drop();
  ASSERT_EQ(next_kind(), kDisconnected);
  // The link stays down until the owner connects again.
  EXPECT_IDLE(1u);
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  clock_->advance(119s);
  EXPECT_EQ(events_.size(), 0u);
  EXPECT_EQ(logger_.count("ws ping timeout detected"), 0u);
  clock_->advance(1s);
  ASSERT_EQ(next_kind(), kDisconnected);
  EXPECT_EQ(logger_.count("ws ping timeout detected"), 1u);
  EXPECT_IDLE(2u);
  EXPECT_EQ(events_.size(), 0u);
  // The server counts a handshake once its answer is written, which the
  // client may read first.
  ASSERT_TRUE(server.server().wait_handshakes(2));
  EXPECT_EQ(server.server().handshakes(), 2u);
}

TEST_F(ManualTest, FailedAttemptsBackOffAndHintsStartOver) {
  const auto port = brevisto_testing::closed_port();
  start();
  connect(port);
  // Each failure waits (1 ± 30 %) × the current delay, which then doubles up to 15 s.
  double current = 1.0;
  for (int i = 0; i < 5; ++i) {
    auto d = testing::wait_timer_within(*clock_, 29s);
    ASSERT_TRUE(d.has_value());
    const double s = std::chrono::duration<double>(*d).count();
    EXPECT_GE(s, 0.7 * current - 1e-6);
    EXPECT_LE(s, 1.3 * current + 1e-6);
    current = std::min(15.0, 2.0 * s);
    clock_->advance(*d);
  }
  // A hint during the wait: at once a new attempt, and the sequence restarts.
  auto d = testing::wait_timer_within(*clock_, 29s);
  ASSERT_TRUE(d.has_value());
  const auto waiting = clock_->next_deadline();
  ASSERT_TRUE(handles_.hints.send(WsHint{}));
  ASSERT_TRUE(logger_.wait_for("reconnect hint received"));
  // The wait under way is cancelled; the next one belongs to the new attempt.
  for (int i = 0; i < 10000 && clock_->next_deadline() == waiting; ++i) std::this_thread::sleep_for(1ms);
  auto again = testing::wait_timer_within(*clock_, 29s);
  ASSERT_TRUE(again.has_value());
  EXPECT_GE(std::chrono::duration<double>(*again).count(), 0.7 - 1e-6);
  EXPECT_LE(std::chrono::duration<double>(*again).count(), 1.3 + 1e-6);
  EXPECT_EQ(events_.size(), 0u);
}

TEST_F(ManualTest, HangingAttemptTimesOutAndTheNextStartsAtOnce) {
  TradingServer server;
  server.server().set_accept_mode(AcceptMode::HoldTcp);
  start();
  connect(server.port());
  ASSERT_TRUE(server.server().wait_tcp(1));
  clock_->advance(29s);
  EXPECT_EQ(server.server().tcp_accepted(), 1u);
  server.server().set_accept_mode(AcceptMode::Accept);
  clock_->advance(1s);
  ASSERT_TRUE(logger_.wait_for("ws connection to the server failed: connection timeout"));
  ASSERT_EQ(next_kind(), kConnected);
  EXPECT_EQ(server.server().tcp_accepted(), 2u);
}

TEST_F(ManualTest, CommandsFollowTheStateTable) {
  TradingServer server;
  server.answer_ok("Ping", R"({"Ping":null})");
  start();
  // Idle: a request is dropped.
  send_request(next_request_id());
  ASSERT_TRUE(logger_.wait_for("drop unexpected request: Request(Request(Int("));
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  // A second Connect is ignored; the link stays.
  connect(server.port() + 1);
  ASSERT_TRUE(logger_.wait_for("ignore unexpected ws connect request"));
  send_request(next_request_id());
  ASSERT_EQ(next_kind(), kMessage);
  // Disconnect: reported, then idle (no new attempt).
  ASSERT_TRUE(handles_.commands.send(WsCommand{WsCommand::Disconnect{}}));
  ASSERT_EQ(next_kind(), kDisconnected);
  clock_->advance(60s);
  EXPECT_EQ(server.server().handshakes(), 1u);
  // Connect again, then close the command channel: the task ends without an event.
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  auto task = handles_.task;
  handles_.commands = {};
  ASSERT_TRUE(task.wait_finished(10000));
  EXPECT_TRUE(logger_.wait_for("terminate ws connection loop"));
  EXPECT_EQ(events_.size(), 0u);
}

TEST_F(ManualTest, ServerDropLeavesTheLinkIdleAndHintsDoNotPileUp) {
  TradingServer server;
  server.answer_ok("Ping", R"({"Ping":null})");
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  // Hints while connected are used up, not kept for a later attempt (a
  // request answered after them shows the task has read them).
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(handles_.hints.send(WsHint{}));
  send_request(next_request_id());
  ASSERT_EQ(next_kind(), kMessage);
  server.server().drop();
  ASSERT_EQ(next_kind(), kDisconnected);
  // Nobody sends Connect: the link stays down, and hints sent while it is
  // idle are used up too.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(handles_.hints.send(WsHint{}));
  EXPECT_IDLE(1u);
  EXPECT_EQ(server.server().handshakes(), 1u);
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  EXPECT_EQ(logger_.count("reconnect hint received"), 0u);
  EXPECT_TRUE(server.server().wait_handshakes(2));
}

TEST_F(ManualTest, CloseFrameIsLoggedAndTheEndOfTheStreamDropsTheLink) {
  TradingServer server;
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_TRUE(server.server().wait_handshakes(1));
  server.server().send_close(4001, "going away");
  ASSERT_EQ(next_kind(), kDisconnected);
  EXPECT_EQ(logger_.count("close message received: going away, code: 4001"), 1u);
  EXPECT_EQ(logger_.count("ws connection to the server closed normally"), 1u);
  EXPECT_IDLE(1u);
}

// A server whose bytes break the WebSocket framing: the frames before the
// fault arrive, then the link ends with the reader's error and goes idle.
struct BrokenStream {
  const char* name;
  std::string bytes;  // after one whole text frame
  const char* logged;
};

// One unmasked frame with a 7- or 16-bit length.
std::string server_frame(std::uint8_t first, const std::string& payload) {
  std::string out(1, static_cast<char>(first));
  if (payload.size() < 126) {
    out += static_cast<char>(payload.size());
  } else {
    out += '\x7e';
    out += static_cast<char>(payload.size() >> 8);
    out += static_cast<char>(payload.size() & 0xff);
  }
  return out + payload;
}

class BrokenFramingTest : public ManualTest, public ::testing::WithParamInterface<BrokenStream> {};

TEST_P(BrokenFramingTest, EndsTheLinkAfterTheFramesBeforeIt) {
  TradingServer server;
  start();
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_TRUE(server.server().wait_handshakes(1));
  server.server().send_raw_then_end(server_frame(0x81, "{\"Notification\":" + kOrderRemoved + "}") +
                                    GetParam().bytes);
  ASSERT_EQ(next_kind(), kMessage);
  ASSERT_EQ(next_kind(), kDisconnected);
  EXPECT_EQ(logger_.count(GetParam().logged), 1u);
  EXPECT_IDLE(1u);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BrokenFramingTest,
    ::testing::Values(
        // A server must not mask its frames.
        BrokenStream{"Masked", std::string("\x81\x82\x01\x02\x03\x04" "ab", 8),
                     "ws connection to the server closed with an error: "},
        BrokenStream{"ReservedOpcode", server_frame(0x83, "x"), "ws connection to the server closed with an error: "},
        BrokenStream{"ReservedBit", server_frame(0xC1, "x"), "ws connection to the server closed with an error: "},
        BrokenStream{"ContinuationFirst", server_frame(0x80, "x"),
                     "ws connection to the server closed with an error: "},
        BrokenStream{"FragmentedPing", server_frame(0x09, "x"), "ws connection to the server closed with an error: "},
        BrokenStream{"LongPing", std::string("\x89\x7e\x00\x7e", 4) + std::string(126, 'p'),
                     "ws connection to the server closed with an error: "},
        BrokenStream{"TextNotUtf8", server_frame(0x81, "\xff\xfe"),
                     "ws connection to the server closed with an error: "},
        // The stream ends inside a frame.
        BrokenStream{"CutShort", std::string("\x81\x10" "abc", 5), "ws connection to the server closed"}),
    [](const ::testing::TestParamInfo<BrokenStream>& info) { return std::string(info.param.name); });

// A server that accepts the handshake and closes at once is not connected
// again by the link itself: the owner decides when (and paces it).
TEST_F(ManualTest, ServerThatClosesAtOnceLeavesTheLinkIdle) {
  TradingServer server;
  server.server().set_accept_mode(AcceptMode::CloseAtOnce);
  start();
  for (std::size_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    connect(server.port());
    ASSERT_EQ(next_kind(), kConnected);
    ASSERT_EQ(next_kind(), kDisconnected);
    EXPECT_IDLE(i);
    EXPECT_EQ(server.server().handshakes(), i);
  }
  EXPECT_EQ(logger_.count("ws connection to the server failed"), 0u);
}

TEST_F(ManualTest, ClosedHintChannelEndsAConnectAttempt) {
  start();
  connect(brevisto_testing::closed_port());
  ASSERT_TRUE(testing::wait_timer_within(*clock_, 29s).has_value());
  auto task = handles_.task;
  handles_.hints = {};
  EXPECT_TRUE(task.wait_finished(10000));
  EXPECT_FALSE(handles_.commands.is_open());
}

TEST_F(ManualTest, RequestQueuedWhileConnectingGoesOutOnTheNewLink) {
  TradingServer server;
  server.answer_ok("Ping", R"({"Ping":null})");
  server.server().set_accept_mode(AcceptMode::HoldTcp);
  start();
  connect(server.port());
  ASSERT_TRUE(server.server().wait_tcp(1));
  send_request(brevisto_api::RequestId{std::string("1")});
  server.server().set_accept_mode(AcceptMode::Accept);
  clock_->advance(30s);
  ASSERT_EQ(next_kind(), kConnected);
  ASSERT_EQ(next_kind(), kMessage);
}

// A new target (a changed server or proxy) takes effect while the old one
// is still failing; a Disconnect while connecting leaves the task idle.
TEST_F(ManualTest, ConnectAndDisconnectWhileConnectingTakeEffectAtOnce) {
  TradingServer server;
  start();
  connect(brevisto_testing::closed_port());
  ASSERT_TRUE(testing::wait_timer_within(*clock_, 29s).has_value());  // backing off after a failure
  connect(server.port());
  ASSERT_EQ(next_kind(), kConnected);  // without waiting out the back-off
  EXPECT_TRUE(server.server().wait_handshakes(1));
  ASSERT_TRUE(handles_.commands.send(WsCommand{WsCommand::Disconnect{}}));
  ASSERT_EQ(next_kind(), kDisconnected);

  connect(brevisto_testing::closed_port());
  ASSERT_TRUE(testing::wait_timer_within(*clock_, 29s).has_value());
  send_request(next_request_id());
  ASSERT_TRUE(handles_.commands.send(WsCommand{WsCommand::Disconnect{}}));
  ASSERT_TRUE(logger_.wait_for("drop unexpected request: Request(Request(Int("));
  const auto tries = logger_.count("try ws connection to");
  clock_->advance(60s);
  EXPECT_EQ(logger_.count("try ws connection to"), tries);  // idle: no new attempt
  EXPECT_EQ(events_.size(), 0u);
}

TEST(WsCommandTest, DebugForms) {
  WsCommand c{WsCommand::Connect{"h", 5, true, std::nullopt}};
  EXPECT_EQ(c.debug_string(), R"(Connect { host: "h", port: 5, use_tls: true, proxy: None })");
  EXPECT_EQ(WsCommand{WsCommand::Disconnect{}}.debug_string(), "Disconnect");
  const WsCommand request{WsCommand::Request{brevisto_api::RequestMessage{brevisto_api::RequestId{std::int64_t{5}}, ping_request()}}};
  EXPECT_EQ(request.debug_string(), "Request(Request(Int(5), Ping))");
  EXPECT_EQ(ws_server_url("a.example", 443, true), "wss://a.example:443/brevisto/ws");
  EXPECT_EQ(kServerWsPath.size(), 11u);
}

}  // namespace
}  // namespace brevisto_common::ws

#include "brevisto_common/ws/client.h"

#include <gtest/gtest.h>

#include "brevisto_common/tests/ws_test_support.h"
#include "testing/net/ports.h"
#include "testing/net/test_cert.h"
#include "testing/ws/trading_server.h"

namespace brevisto_common::ws {
namespace {

using namespace std::chrono_literals;
using brevisto_testing::ws::AcceptMode;
using brevisto_testing::ws::RelayServer;
constexpr int kConnected = 0, kMessage = 1, kDisconnected = 2;

class ClientTest : public ::testing::Test {
 protected:
  ~ClientTest() override {
    // The task notices its dropped sender before its next connection, so a
    // back-off wait under way is run out first.
    auto task = handles_.task;
    handles_ = {};
    for (int i = 0; i < 100 && !task.wait_finished(10); ++i) clock_->advance(30s);
  }
  void start(const std::string& url) {
    ConnectionOptions options{clock_, brevisto_testing::test_cert().cert_pem};
    handles_ = ws_client_start(url, runtime_, [this](WsClientEvent e) { events_.push(std::move(e)); }, options);
  }
  double run_out_backoff(double current, std::size_t handshakes_so_far, RelayServer& relay) {
    return testing::run_out_backoff(*clock_, relay.server(), current, handshakes_so_far);
  }
  int next_code(std::chrono::milliseconds timeout = 10s) {
    last_ = events_.next(timeout);
    return last_ ? last_->code() : -1;
  }

  testing::CapturingLogger logger_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  testing::EventQueue<WsClientEvent> events_;  // outlives the runtime
  Runtime runtime_{2};
  WsClientHandles handles_;
  std::optional<WsClientEvent> last_;
};

TEST_F(ClientTest, CarriesTextBothWaysOverWsAndWss) {
  for (bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "wss" : "ws");
    RelayServer relay(tls);
    relay.set_reply([](const std::string& t) { return std::optional<std::string>("echo:" + t); });
    start(relay.url());
    ASSERT_EQ(next_code(), kConnected);
    ws_client_send(handles_.sender, RequestMsg{R"({"hello":1})"});
    ASSERT_EQ(next_code(), kMessage);
    EXPECT_EQ(std::get<WsClientEvent::Message>(last_->value).text, R"(echo:{"hello":1})");
    EXPECT_EQ(relay.server().handshake_log().at(0).target, "/relay");
    // Dropping the sender ends the link and the task.
    auto task = handles_.task;
    handles_ = {};
    ASSERT_EQ(next_code(), kDisconnected);
    EXPECT_TRUE(task.wait_finished(10000));
  }
}

TEST_F(ClientTest, InactiveFlagHoldsBackConnectingAndActiveSendsACheckPing) {
  RelayServer relay;
  start(relay.url());
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_TRUE(relay.server().wait_handshakes(1));
  // False while connected keeps the link.
  ws_client_publish_active(handles_.active, false);
  relay.server().drop();
  ASSERT_EQ(next_code(), kDisconnected);
  run_out_backoff(1.0, 1, relay);  // a short link
  // No attempt while the flag is false.
  EXPECT_EQ(next_code(200ms), -1);
  EXPECT_EQ(relay.server().tcp_accepted(), 1u);
  ws_client_publish_active(handles_.active, true);
  ASSERT_EQ(next_code(), kConnected);
  // True while connected: a ping that the relay answers; the link stays.
  relay.set_reply([](const std::string& t) { return std::optional<std::string>(t); });
  ws_client_publish_active(handles_.active, true);
  ASSERT_TRUE(relay.server().wait_pings(1));
  // The echo comes after the pong on the same link, so the pong has been read.
  ws_client_send(handles_.sender, RequestMsg{"after ping"});
  ASSERT_EQ(next_code(), kMessage);
  clock_->advance(45s);
  EXPECT_EQ(events_.size(), 0u);
}

TEST_F(ClientTest, UnansweredCheckPingEndsTheLinkAfterFourteenWholeSeconds) {
  RelayServer relay;
  relay.server().set_silent(true);
  start(relay.url());
  ASSERT_EQ(next_code(), kConnected);
  ws_client_publish_active(handles_.active, true);
  ASSERT_TRUE(logger_.wait_for("start connection to", 1));
  // The flag change has reached the task before time moves.
  ASSERT_TRUE(logger_.wait_for("check ping sent"));
  clock_->advance(14s);  // the tick at 0 s: age 0
  EXPECT_EQ(events_.size(), 0u);
  clock_->advance(1s);   // the tick at 15 s: age 15 > 14
  ASSERT_EQ(next_code(), kDisconnected);
  EXPECT_TRUE(logger_.wait_for("connection closed with error: reconnect ping timeout"));
  run_out_backoff(1.0, 1, relay);  // the link lasted 15 s
  ASSERT_EQ(next_code(), kConnected);
}

TEST_F(ClientTest, SilentServerIsPingedAfterSixtySecondsAndDroppedAfterNinety) {
  RelayServer relay;
  relay.server().set_silent(true);
  start(relay.url());
  ASSERT_EQ(next_code(), kConnected);
  clock_->advance(60s);  // ticks 0 .. 60: silence not above 60 s
  EXPECT_EQ(logger_.count("ping timeout"), 0u);
  clock_->advance(44s);  // ticks 75 and 90: pings, silence not above 90 s
  EXPECT_EQ(events_.size(), 0u);
  clock_->advance(1s);   // tick 105
  ASSERT_EQ(next_code(), kDisconnected);
  EXPECT_TRUE(logger_.wait_for("connection closed with error: ping timeout"));
  ASSERT_EQ(next_code(), kConnected);  // at once: the link lasted 105 s
}

TEST_F(ClientTest, BinaryAndCloseFramesEndTheLinkAndItReconnects) {
  RelayServer relay;
  start(relay.url());
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_TRUE(relay.server().wait_handshakes(1));
  relay.server().send_binary("\x01\x02");
  ASSERT_EQ(next_code(), kDisconnected);
  EXPECT_TRUE(logger_.wait_for("connection closed with error: unexpected binary message received"));
  run_out_backoff(1.0, 1, relay);
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_TRUE(relay.server().wait_handshakes(2));
  relay.server().send_close(4000, "bye");
  ASSERT_EQ(next_code(), kDisconnected);
  EXPECT_TRUE(logger_.wait_for(R"(close frame received: Some(CloseFrame { code: 4000, reason: "bye" }))"));
  EXPECT_EQ(logger_.count("connection failed: "), 0u);
}

// A relay that accepts the handshake and closes at once is retried at the
// back-off's pace; only a link that stayed up past 60 s starts it over.
TEST_F(ClientTest, RelayThatClosesAtOnceIsRetriedAtTheBackOffsPace) {
  RelayServer relay;
  relay.server().set_accept_mode(AcceptMode::CloseAtOnce);
  start(relay.url());
  double current = 1.0;
  for (std::size_t i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(next_code(), kConnected);
    ASSERT_EQ(next_code(), kDisconnected);
    // The next link stays up.
    if (i == 5) relay.server().set_accept_mode(AcceptMode::Accept);
    current = std::min(15.0, 2.0 * run_out_backoff(current, i, relay));
  }
  // A link of 45 s is still short: the series goes on.
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_TRUE(relay.server().wait_handshakes(6));
  clock_->advance(45s);
  relay.server().drop();
  ASSERT_EQ(next_code(), kDisconnected);
  current = std::min(15.0, 2.0 * run_out_backoff(current, 6, relay));
  // A link of 61 s: the next attempt goes out at once, and the next short
  // link waits the first delay again.
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_TRUE(relay.server().wait_handshakes(7));
  clock_->advance(61s);
  relay.server().set_accept_mode(AcceptMode::CloseAtOnce);
  relay.server().drop();
  ASSERT_EQ(next_code(), kDisconnected);
  ASSERT_EQ(next_code(), kConnected);
  ASSERT_EQ(next_code(), kDisconnected);
  run_out_backoff(1.0, 8, relay);
  EXPECT_EQ(logger_.count("connection failed: "), 0u);
}

TEST_F(ClientTest, FailedConnectsBackOff) {
  start("ws://127.0.0.1:" + std::to_string(brevisto_testing::closed_port()) + "/relay");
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
  EXPECT_GE(logger_.count("connection failed: "), 3u);
  EXPECT_EQ(events_.size(), 0u);
}

TEST(RequestMsgTest, JsonForm) {
  EXPECT_EQ(request_msg_to_json(RequestMsg{"a\"b"}), R"({"text":"a\"b"})");
  EXPECT_EQ(request_msg_from_json(R"({"text":"x"})"), RequestMsg{"x"});
  EXPECT_FALSE(request_msg_from_json(R"({"text":1})").has_value());
  EXPECT_FALSE(request_msg_from_json("[").has_value());
}

TEST(WsClientDeathTest, SendAfterTheTaskEndedStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ws_client_send(WsClientSender{}, RequestMsg{"x"}), "must be open");
  EXPECT_DEATH(ws_client_publish_active(FlagSender{}, true), "must be open");
}

}  // namespace
}  // namespace brevisto_common::ws

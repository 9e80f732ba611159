/*
 * Tests how requests are numbered, sent and matched to their replies. The fixture connects a real
 * link task to a local trading server, and the link's events go into a queue. The test thread
 * takes them out and passes each response to the sender, so the sender learns of replies and
 * disconnects only when a test tells it.
 */
#include "brevisto_common/ws/req_sender.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "brevisto_common/tests/ws_test_support.h"
#include "testing/ws/trading_server.h"

namespace brevisto_common::ws {
namespace {

using namespace std::chrono_literals;

TEST(RequestIdTest, NumbersAreUniqueAndConsecutiveAcrossThreads) {
  // One list per thread, so the pushes need no lock; the lists are read only after the joins.
  std::vector<std::int64_t> got[4];
  std::vector<std::thread> threads;
  for (auto& g : got) {
    threads.emplace_back([&g] {
      for (int i = 0; i < 1000; ++i) g.push_back(next_request_number());
    });
  }
  for (auto& t : threads) t.join();
  std::set<std::int64_t> all;
  for (auto& g : got) {
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    all.insert(g.begin(), g.end());
  }
  // The set would merge duplicates, so 4000 entries mean 4 × 1000 distinct numbers. A span of 3999
  // then leaves no room for a gap.
  ASSERT_EQ(all.size(), 4000u);
  EXPECT_EQ(*all.rbegin() - *all.begin(), 3999);
  // An Int id continues the same counter.
  const auto id = next_request_id();
  EXPECT_EQ(std::get<std::int64_t>(id.value), *all.rbegin() + 1);
}

class ReqSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto h = ws_manual_start(runtime_, [this](WsEvent e) { events_.push(std::move(e)); },
                             WsManualOptions{{clock_, ""}});
    commands_ = h.commands;
    sender_ = ws_req_sender_new(h.commands, h.hints);
    ASSERT_TRUE(commands_.send(WsCommand{WsCommand::Connect{"127.0.0.1", server_.port(), false, {}}}));
    auto e = events_.next();
    ASSERT_TRUE(e && std::holds_alternative<WsEvent::Connected>(e->value));
    // Set by hand once Connected has arrived: while it is false, ws_req_send_with_callback refuses
    // to send.
    sender_.connected = true;
  }
  // The next Message event's response frame.
  brevisto_api::ResponseFrame next_frame() {
    auto e = events_.next();
    EXPECT_TRUE(e && std::holds_alternative<WsEvent::Message>(e->value));
    return std::get<brevisto_api::ResponseFrame>(std::get<WsEvent::Message>(e->value).message.value);
  }

  // Members are destroyed in reverse order, so the runtime ends before the queue, clock and server
  // that its link uses.
  brevisto_testing::ws::TradingServer server_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  testing::EventQueue<WsEvent> events_;  // outlives the runtime
  Runtime runtime_{1};
  WsCommandSender commands_;
  WsReqSender sender_;
};

TEST_F(ReqSenderTest, RepliesReachTheirCallbacksByIdAndDropsCompleteTheRest) {
  server_.answer_ok("Ping", R"({"Ping":null})");
  server_.answer_err("ServerStatus", "UnknownToken", "bad token");
  std::vector<std::string> results;
  auto record = [&](WsReply r) { results.push_back(r ? "ok" : r.error().text()); };

  ASSERT_TRUE(ws_req_send_with_callback(sender_, brevisto_api::Request{}, record));
  brevisto_api::Request status;
  // Picks the request by its variant index, which must match the "ServerStatus" answer set above.
  status.value.emplace<1>();
  ASSERT_TRUE(ws_req_send_with_callback(sender_, status, record));
  EXPECT_TRUE(ws_req_sender_on_response(sender_, next_frame()));
  EXPECT_TRUE(ws_req_sender_on_response(sender_, next_frame()));
  EXPECT_EQ(results, (std::vector<std::string>{"ok", "Backend error: bad token (UnknownToken)"}));
  EXPECT_TRUE(sender_.pending.empty());

  // Unanswered requests are completed when the link goes down.
  brevisto_api::Request unanswered;
  // No answer is set for this variant, so both requests stay pending until the disconnect.
  unanswered.value.emplace<19>();
  ASSERT_TRUE(ws_req_send_with_callback(sender_, unanswered, record));
  ASSERT_TRUE(ws_req_send_with_callback(sender_, unanswered, record));
  ws_req_sender_on_disconnected(sender_);
  // The two earlier results plus one for each pending request, although those two are identical.
  EXPECT_EQ(results.size(), 4u);
  EXPECT_EQ(results[2], "Disconnected");
  EXPECT_EQ(results[3], "Disconnected");
  EXPECT_FALSE(sender_.connected);
}

TEST_F(ReqSenderTest, NotConnectedAnswersAtOnceAndSendsNothing) {
  // The link itself stays up, so the refusal comes from the flag alone.
  sender_.connected = false;
  bool called = false;
  auto id = ws_req_send_with_callback(sender_, brevisto_api::Request{}, [&](WsReply r) {
    called = true;
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), WsRequestError::disconnected());
  });
  // Checked without waiting: the callback must have run before the call returned.
  EXPECT_TRUE(called);
  EXPECT_FALSE(id.has_value());
  // ws_req_send ignores the flag: this one does reach the server, alone.
  ws_req_send(sender_, brevisto_api::Request{});
  // Had the refused request gone out too, the server would hold two texts.
  ASSERT_TRUE(server_.server().wait_texts(1));
  EXPECT_EQ(server_.server().texts().size(), 1u);
}

TEST(ReqSenderDeathTest, SendOnEndedConnectionStops) {
  // This style runs the test binary afresh for the child instead of continuing from a bare fork,
  // which matters in a process that starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WsReqSender sender;  // no connection task behind it
  EXPECT_DEATH(ws_req_send(sender, brevisto_api::Request{}), "must be open");
}

TEST(MarketLoginTest, ChallengeText) {
  EXPECT_EQ(market_login_challenge_text("n0nce", "example.org"), "example.org login, nonce: n0nce");
  EXPECT_EQ(market_login_challenge_text("x"), std::string(kMarketLoginDomain) + " login, nonce: x");
}

}  // namespace
}  // namespace brevisto_common::ws

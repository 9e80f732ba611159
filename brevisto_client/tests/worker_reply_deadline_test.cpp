// Every request the worker sends with a reply handler ends: a server that
// never answers it is answered by the worker after the time-out, and a
// device check left unanswered starts the connection over, so a link that
// came back does not leave the app waiting for the server for good.

#include <gtest/gtest.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_types/config.h"
#include "testing/electrum/electrum_server.h"
#include "testing/ws/trading_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;

std::size_t requests_named(const brevisto_testing::ws::TradingServer& peer, const std::string& name) {
  std::size_t n = 0;
  for (const auto& r : peer.requests()) n += r.name == name;
  return n;
}

// The scripted link answers nothing: the handler hears the time-out once,
// when it is due and not before, and the server's late reply finds no
// handler; a drop answers what waits with "Server disconnected" and leaves
// no deadline behind.
TEST(ReplyDeadline, AnUnansweredRequestEndsOnceWithTheTimeOut) {
  CaptureLogger logs;
  WorkerHarness w;
  w.held_clock = std::make_shared<HeldClock>();
  w.reply_timeout = std::chrono::seconds(40);
  w.start();
  w.wait_connected();
  std::vector<std::string> answers;
  std::int64_t id = 0;
  w.on_worker([&](WorkerData& data) {
    send_request_with_reply(data, api::make_request<api::request_case("ServerStatus")>(), [&](WorkerData&, ServerResult r) {
      const auto* error = std::get_if<brevisto_api::Error>(&r);
      answers.push_back(error ? error->message : "reply");
    });
    id = data.callbacks.rbegin()->first;
  });
  w.held_clock->advance(std::chrono::seconds(39));
  w.settle();
  EXPECT_TRUE(answers.empty());
  w.held_clock->advance(std::chrono::seconds(2));
  w.settle();  // the timer runs once the worker is idle
  ASSERT_TRUE(eventually([&] {
    std::size_t n = 0;
    w.on_worker([&](WorkerData&) { n = answers.size(); });
    return n > 0;
  })) << logs.dump();
  ASSERT_EQ(answers, std::vector<std::string>{"Request timeout"}) << logs.dump();
  EXPECT_TRUE(logs.has(fmt::format("WARN brevisto_client::worker no reply to request Int({}) in time", id)));

  brevisto_api::Response status;
  status.value.emplace<api::response_case("ServerStatus")>();
  w.event(brevisto_api::ResponseMessage{brevisto_api::ResponseFrame{brevisto_api::RequestId{id}, {std::move(status)}}});
  w.settle();
  EXPECT_EQ(answers.size(), 1u);

  w.on_worker([&](WorkerData& data) {
    send_request_with_reply(data, api::make_request<api::request_case("ServerStatus")>(), [&](WorkerData&, ServerResult r) {
      answers.push_back(std::get<brevisto_api::Error>(r).message);
    });
  });
  w.event(WsDisconnected{});
  w.settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], "Server disconnected");
  bool deadlines = true;
  w.on_worker([&](WorkerData& data) {
    deadlines = !data.reply_deadlines.empty() || data.timers.count(TimerKind::ReplyDeadline) > 0;
  });
  EXPECT_FALSE(deadlines);
}

// The link to the trading peer drops and comes back with a wallet loaded;
// the new connection's device check (the device key is known by then)
// gets no answer. After the time-out the worker connects again and logs in
// once more; answered this time, the app hears that the server is back.
TEST(ReplyDeadline, AnUnansweredDeviceCheckAfterAReconnectStartsTheLoginOver) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto electrum = fixture_electrum();
  ASSERT_TRUE(electrum);
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));
  auto answer_check = std::make_shared<std::atomic<bool>>(false);
  peer.handle_with("VerifyDevice", [answer_check](const std::string& id, const std::string&) {
    if (!answer_check->load()) return std::vector<std::string>{};
    return std::vector<std::string>{brevisto_testing::ws::TradingServer::response_frame(
        id, R"({"Ok":{"VerifyDevice":{"device_state":"Registered"}}})")};
  });

  WorkerHarness w;
  w.held_clock = std::make_shared<HeldClock>();
  w.reply_timeout = std::chrono::seconds(40);
  w.link_factory = to_peer(peer.port());
  w.start(brevisto_types::Env::LocalRegtest);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kServerConnected).size() == 1; })) << logs.dump();
  EXPECT_EQ(requests_named(peer, "RegisterDevice"), 1u);
  w.use_electrum(electrum->port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();

  peer.server().drop();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kServerDisconnected).empty(); })) << logs.dump();
  w.settle();  // the drop is handled whole: the back-off's timer is set
  // The back-off's wait before the new connection.
  w.held_clock->advance(std::chrono::seconds(10));
  w.settle();
  ASSERT_TRUE(eventually([&] { return requests_named(peer, "VerifyDevice") == 1; })) << logs.dump();
  w.settle();  // its deadline is set
  EXPECT_EQ(w.posts_of(From::kServerConnected).size(), 1u);

  answer_check->store(true);
  w.held_clock->advance(std::chrono::seconds(41));
  w.settle();
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kServerConnected).size() == 2; })) << logs.dump();
  EXPECT_EQ(requests_named(peer, "VerifyDevice"), 2u);
  EXPECT_EQ(requests_named(peer, "LoginClient"), 3u);
  EXPECT_TRUE(logs.has(R"(DEBUG brevisto_client::worker VerifyDevice failed: Error { code: ServerError, message: "Request timeout" })"));
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker VerifyDevice was not answered, connecting again"));
}

}  // namespace
}  // namespace brevisto_client::worker

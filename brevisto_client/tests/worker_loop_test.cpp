// The worker's main loop: start-up, the seven message kinds, timers on the
// test clock, the end of the loop, and the answers to pending requests when
// the connection drops.

#include <gtest/gtest.h>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/server_requests.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;

TEST(WorkerLoop, StartsWithTheEnvironmentAndEndsOnQuit) {
  CaptureLogger logs;
  WorkerHarness w;
  w.start(brevisto_types::Env::Testnet);
  w.settle();
  const auto posts = w.posts();
  ASSERT_FALSE(posts.empty());
  // The environment settings have to be the very first post, ahead of anything else the start
  // sends to the app.
  ASSERT_EQ(posts[0].msg_case(), From::kEnvSettings);
  EXPECT_EQ(posts[0].env_settings().policy_asset_id(),
            "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49");
  EXPECT_TRUE(std::filesystem::is_directory(w.data_dir()));
  // The first connect goes out at start, to the environment's server.
  const auto commands = w.commands();
  ASSERT_FALSE(commands.empty());
  // get_if gives nullptr when the first command is of another kind, so the check below has to come
  // before connect is used.
  const auto* connect = std::get_if<WsConnect>(&commands[0]);
  ASSERT_NE(connect, nullptr);
  EXPECT_EQ(connect->host, brevisto_types::env_host(brevisto_types::Env::Testnet));
  EXPECT_TRUE(connect->use_tls);

  // Returns after the worker thread has been joined, so the exit line is already in the log when
  // it is looked for.
  w.stop();
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker quit message received, exit"));
}

// The test clock jumps to the next deadline instead of waiting. With the timers set below,
// CleanQuotes fires at 1 s, SyncUtxos at 3 s and SendAck at 3600 s. Had the second reschedule
// added a timer instead of replacing the first, SendAck would also have fired at 3 s.
TEST(WorkerLoop, TimersRunOnePerRoundInDeadlineOrder) {
  CaptureLogger logs;
  WorkerHarness w;
  // The timer hook runs on the worker thread while the test thread polls the list.
  std::mutex mutex;
  std::vector<TimerKind> fired;
  w.hooks.timer_action = [&](WorkerData&, TimerKind kind) {
    std::lock_guard lock(mutex);
    fired.push_back(kind);
  };
  w.connect_succeeds(false);
  w.start();
  std::size_t send_acks = 0;
  Clock::Instant t0;
  // All the timers are set within one message, so they count from the same t0 and none can fire
  // before the last is set. on_worker returns after the job has run, which is why send_acks can be
  // read right after it.
  w.on_worker([&](WorkerData& data) {
    t0 = data.clock->now();
    reschedule_timer(data, 3, TimerKind::SendAck);
    reschedule_timer(data, 3600, TimerKind::SendAck);  // replaces the first
    send_acks = data.timers.count(TimerKind::SendAck);
    schedule_timer(data, 3, TimerKind::SyncUtxos);
    schedule_timer(data, 1, TimerKind::CleanQuotes);
  });
  EXPECT_EQ(send_acks, 1u);
  ASSERT_TRUE(eventually([&] {
    std::lock_guard lock(mutex);
    return fired.size() == 3;
  }));
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(fired, (std::vector<TimerKind>{TimerKind::CleanQuotes, TimerKind::SyncUtxos, TimerKind::SendAck}));
  }
  std::chrono::nanoseconds at{};
  w.on_worker([&](WorkerData& data) { at = data.clock->now() - t0; });
  // Exact equality holds because the clock stands at the last deadline reached, t0 plus 3600 s,
  // and nothing moves it further.
  EXPECT_EQ(at, std::chrono::seconds(3600));  // no real hour went by
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker process timer event: CleanQuotes"));
}

TEST(WorkerLoop, QuitEndsTheLoopWhileTimersArePending) {
  WorkerHarness w;
  std::atomic<int> rounds{0};
  // Each firing sets the same timer again one second ahead, so there is always a next deadline and
  // the loop never goes idle. Quit must get its turn between timers, or stop() would wait forever.
  w.hooks.timer_action = [&](WorkerData& data, TimerKind kind) {
    ++rounds;
    reschedule_timer(data, 1, kind);  // never runs dry
  };
  w.connect_succeeds(false);
  w.start();
  w.on_worker([](WorkerData& data) { schedule_timer(data, 1, TimerKind::CleanQuotes); });
  ASSERT_TRUE(eventually([&] { return rounds.load() > 3; }));
  w.stop();  // joins: the queued Quit was taken before the next timer
}

TEST(WorkerLoop, ARefusedPostIsWarnedAndTheWorkerGoesOn) {
  CaptureLogger logs;
  WorkerHarness w;
  // Set before the start, so the posts made while starting are refused as well.
  w.accept_posts = false;
  w.connect_succeeds(false);
  w.start();
  brevisto::proto::To logout;
  logout.mutable_logout();
  w.send_ui(logout);
  // The second request shows that the worker went on after the reply to the first was refused.
  // posts_of also lists refused posts, hence the two replies counted at the end.
  w.send_ui(logout);
  w.settle();  // the worker still takes messages
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker posting message to the app failed")) << logs.dump();
  EXPECT_FALSE(logs.has("WARN brevisto_client::worker ui stopped, exit"));
  // Both requests were handled, each reply offered to the app.
  EXPECT_EQ(w.posts_of(From::kLogout).size(), 2u);
}

TEST(WorkerLoop, DisconnectAnswersEveryPendingHandlerInIdOrder) {
  WorkerHarness w;
  w.start();  // connects; the login requests stay unanswered
  w.wait_connected();
  std::vector<std::pair<std::int64_t, std::string>> answered;
  std::vector<std::int64_t> ids;
  w.on_worker([&](WorkerData& data) {
    // The requests have to go out on an open link to be pending when it drops. A failure here
    // leaves only the lambda, and the count of three answers below then fails too.
    ASSERT_TRUE(data.connected);
    for (int i = 0; i < 3; ++i) {
      // Taking a number here uses it up, so the ids rise but are not consecutive: if this call
      // gives 10, the request gets 11 and the next pass starts from 12.
      const auto id = next_request_number() + 1;  // the id the send takes next
      ids.push_back(id);
      send_request_with_reply(data, api::make_request<api::request_case("Ping")>(),
                              [&answered, id](WorkerData&, ServerResult result) {
                                // Reads the result as an error without checking, since a dropped
                                // link can only answer with one. std::get would throw on a
                                // success.
                                answered.emplace_back(id, std::get<brevisto_api::Error>(result).message);
                              });
    }
  });
  // Queued behind the job above, so all three requests are pending when it is handled. The login
  // requests are pending as well, but their handlers do not write to answered, so its size stays
  // 3.
  w.event(WsDisconnected{});
  w.settle();
  ASSERT_EQ(answered.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(answered[i].first, ids[i]);
    EXPECT_EQ(answered[i].second, "Server disconnected");
  }
  EXPECT_EQ(w.posts_of(From::kServerDisconnected).size(), 1u);
  bool connected = true;
  // Starts as true and becomes false only when the link is marked down and no handler is left
  // waiting.
  w.on_worker([&](WorkerData& data) { connected = data.connected || !data.callbacks.empty(); });
  EXPECT_FALSE(connected);
}

TEST(WorkerLoop, EventsOfAWalletThatIsGoneAreDropped) {
  CaptureLogger logs;
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  bool ran = false;
  // No wallet is loaded in this test. The two messages take separate paths with a log line each: a
  // notification names its account, while a job is dropped without being run, which ran shows.
  w.send(WalletNotification{brevisto::proto::REG, NewTxs{}});
  w.send(AccountJob{brevisto::proto::AMP_, [&](WorkerData&) { ran = true; }});
  w.settle();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker ignore notification from a deleted wallet, account: Reg"));
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker ignore wallet event: wallet not found"));
  EXPECT_TRUE(w.posts_of(From::kNewTx).empty());
}

TEST(WorkerLoop, ASlowMessageIsReported) {
  CaptureLogger logs;
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  // The job moves the clock while it is being handled, so the worker measures 150 ms without any
  // real delay. The next job takes exactly 100 ms and must stay silent, as the limit itself is
  // still allowed.
  w.on_worker([&](WorkerData&) { w.clock->advance(std::chrono::milliseconds(150)); });
  w.on_worker([&](WorkerData&) { w.clock->advance(std::chrono::milliseconds(100)); });  // not more than 100 ms
  EXPECT_EQ(logs.count_containing("processing time: "), 1u);
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker processing time: 0.15 seconds")) << logs.dump();
}

TEST(WorkerLoop, BackgroundPayloadsAreReadAndReleased) {
  CaptureLogger logs;
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  // Read as the push message: JSON of another shape fails like text that is
  // not JSON; a push message is read without a line.
  const char* payloads[] = {
      "not json",
      "{\"data\":{}}",
      R"({"tx":{"txid":"ab","tx_type":"Recv"}})",
      R"({"sign":{"order_id":"0000000000000000000000000000000000000000000000000000000000000001"}})",
  };
  for (const char* payload : payloads) {
    // The worker gets the sending end and never sends a value. recv() reports Closed once that end
    // is destroyed, which shows the payload was released and also makes the loop wait for each
    // payload before the log is counted.
    auto [done, finished] = brevisto_common::oneshot<std::monostate>();
    w.send(Background{payload, std::move(done)});
    EXPECT_EQ(finished.recv().error(), brevisto_common::OneshotError::Closed);
  }
  // "not json" and the object with "data" make the two failures, and only the second of them names
  // an unknown variant. The "tx" and "sign" payloads add none.
  EXPECT_EQ(logs.count_containing("parsing FCM message failed: "), 2u) << logs.dump();
  EXPECT_EQ(logs.count_containing("parsing FCM message failed: unknown variant `data`, expected one of "), 1u)
      << logs.dump();
}

TEST(WorkerLoop, NotificationsReachTheAppByVariant) {
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  const auto known = brevisto_types::AssetId::from_hex(std::string(64, 'a')).value();
  const auto unknown = brevisto_types::AssetId::from_hex(std::string(64, 'b')).value();
  // Only this asset is known to the worker. Both price updates below carry the same prices, so the
  // asset id alone decides which one is shown.
  w.on_worker([&](WorkerData& data) { data.known_assets[known] = brevisto_api::Asset{}; });
  // Wraps any payload the way a server message arrives, so each one passes through the worker's
  // own dispatch.
  auto notify = [&](auto payload) {
    brevisto_api::Notification n;
    n.value = std::move(payload);
    w.event(brevisto_api::ResponseMessage{std::move(n)});
  };
  notify(brevisto_api::PriceUpdateNotification{unknown, {1, 2}});
  notify(brevisto_api::PriceUpdateNotification{known, {1, 2}});
  brevisto_api::SubscribedValueNotification fee;
  // The index and not the type picks which subscribed value is sent, so reordering the variant's
  // alternatives would change what these two notifications mean.
  fee.value.value.emplace<3>(brevisto_api::FeeRateValue{2.5});  // PegInFeeRate: not shown
  notify(fee);
  brevisto_api::SubscribedValueNotification min;
  min.value.value.emplace<0>(brevisto_api::MinAmountValue{1000});
  notify(min);
  notify(brevisto_api::LocalMessageNotification{"title", "body", {}});
  // All five notifications are handled by now, so the counts of exactly one also prove that the
  // unknown asset and the fee rate were left out, not merely late.
  w.settle();
  const auto prices = w.posts_of(From::kPriceUpdate);
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0].price_update().asset(), known.to_hex());
  const auto values = w.posts_of(From::kSubscribedValue);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].subscribed_value().peg_in_min_amount(), 1000u);
  ASSERT_EQ(w.posts_of(From::kLocalMessage).size(), 1u);
}

}  // namespace
}  // namespace brevisto_client::worker

#include "brevisto_common/channel.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace brevisto_common;
using namespace std::chrono_literals;

TEST(Channel, ManyProducersKeepEachOnesOrder) {
  auto [tx, rx] = channel<std::pair<int, int>>();
  constexpr int kThreads = 4, kEach = 1000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, tx = tx] {
      for (int i = 0; i < kEach; ++i) ASSERT_TRUE(tx.send({t, i}));
    });
  }
  { auto drop = std::move(tx); }  // only the producers' copies keep it open
  std::vector<int> next(kThreads, 0);
  int received = 0;
  while (auto v = rx.recv()) {
    EXPECT_EQ(v->second, next[v->first]++);
    ++received;
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(received, kThreads * kEach);  // recv ends only after the last sender is gone
}

TEST(Channel, DroppingTheReceiverClosesIt) {
  auto [tx, rx] = channel<std::shared_ptr<int>>();
  auto queued = std::make_shared<int>(1);
  ASSERT_TRUE(tx.send(queued));
  EXPECT_TRUE(tx.is_open());
  rx.close();
  EXPECT_EQ(queued.use_count(), 1);  // the queued copy went with the receiver
  EXPECT_FALSE(tx.is_open());
  auto refused = tx.send(std::make_shared<int>(2));
  ASSERT_FALSE(refused);
  EXPECT_EQ(*refused.error(), 2);  // the value comes back
  send_or_log(tx, std::make_shared<int>(3));  // tolerated, no failure
}

TEST(Channel, RecvUntilTimesOutAndSeesDisconnect) {
  auto [tx, rx] = channel<int>();
  EXPECT_EQ(rx.recv_until(std::chrono::steady_clock::now() + 1ms).error(), RecvError::Timeout);
  EXPECT_EQ(rx.try_recv().error(), RecvError::Timeout);
  ASSERT_TRUE(tx.send(7));
  tx = Sender<int>();
  EXPECT_EQ(rx.try_recv().value(), 7);  // queued values outlive their sender
  EXPECT_EQ(rx.recv_until(std::chrono::steady_clock::now() + 1h).error(), RecvError::Disconnected);
}

TEST(Channel, BoundedSendKeepsTheNewestValues) {
  auto [tx, rx] = channel<int>();
  for (int i = 0; i < 10; ++i) {
    auto sent = tx.send_dropping_oldest(i, 3);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, i >= 3) << i;
  }
  for (int want : {7, 8, 9}) EXPECT_EQ(rx.try_recv().value(), want);
  EXPECT_EQ(rx.try_recv().error(), RecvError::Timeout);
  rx.close();
  EXPECT_EQ(tx.send_dropping_oldest(1, 3).error(), 1);
}

TEST(Oneshot, ValueReleaseAndTimeout) {
  {
    auto [tx, rx] = oneshot<std::string>();
    std::thread t([tx = std::move(tx)]() mutable { ASSERT_TRUE(tx.send("done")); });
    EXPECT_EQ(rx.recv().value(), "done");
    t.join();
  }
  {
    auto [tx, rx] = oneshot<int>();
    std::thread t([tx = std::move(tx)]() mutable { tx.release(); });
    EXPECT_EQ(rx.recv().error(), OneshotError::Closed);
    t.join();
  }
  {
    auto [tx, rx] = oneshot<int>();
    EXPECT_EQ(rx.recv_for(1ms).error(), OneshotError::Timeout);
    rx.close();
    EXPECT_FALSE(tx.send(1));
  }
}

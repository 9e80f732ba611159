// The refresh queue with a runner the test holds: one refresh at a time,
// one request waiting, the newest parameters refreshed last.

#include "kivro_registry/refresh_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kivro_registry {
namespace {

using Submitted = RefreshQueue::Submitted;

// A runner that records each refresh and holds it until released.
class HeldRunner {
 public:
  RefreshQueue::Result run(const RefreshAssetsParams& p) {
    std::unique_lock lock(mutex_);
    urls_.push_back(p.config.url);
    ++active_;
    max_active_ = std::max(max_active_, active_);
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ > 0; });
    --released_;
    --active_;
    ++finished_;
    changed_.notify_all();
    return RegistrySource::NotModified;
  }
  // Lets one held refresh finish.
  void release() {
    std::lock_guard lock(mutex_);
    ++released_;
    changed_.notify_all();
  }
  // Waits until `n` refreshes have started / finished.
  bool wait_started(std::size_t n) { return wait([&] { return urls_.size() >= n; }); }
  bool wait_finished(std::size_t n) { return wait([&] { return finished_ >= n; }); }
  std::vector<std::string> urls() const {
    std::lock_guard lock(mutex_);
    return urls_;
  }
  int max_active() const {
    std::lock_guard lock(mutex_);
    return max_active_;
  }

 private:
  template <typename F>
  bool wait(F f) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), f);
  }
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> urls_;
  int active_ = 0, max_active_ = 0, released_ = 0;
  std::size_t finished_ = 0;
};

// Polls until the queue has nothing running or waiting.
bool wait_idle(const RefreshQueue& queue) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (queue.busy()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

RefreshAssetsParams params(const std::string& url) {
  RefreshAssetsParams p;
  p.config.url = url;
  p.assets = true;
  p.icons = true;
  return p;
}

TEST(RefreshQueue, ABurstWaitsAsOneRequestAndTheNewestRunsLast) {
  HeldRunner runner;
  RefreshQueue queue([&](const RefreshAssetsParams& p) { return runner.run(p); });
  std::mutex done_mutex;
  std::vector<std::string> done;
  auto done_for = [&](std::string name) {
    return [&, name](RefreshQueue::Result r) {
      EXPECT_EQ(r, RegistrySource::NotModified);
      std::lock_guard lock(done_mutex);
      done.push_back(name);
    };
  };

  EXPECT_EQ(queue.submit(params("u0"), done_for("u0")), Submitted::Started);
  ASSERT_TRUE(runner.wait_started(1));
  EXPECT_EQ(queue.submit(params("u1"), done_for("u1")), Submitted::Waiting);
  for (int i = 2; i < 300; ++i) {
    const std::string url = "u" + std::to_string(i);
    EXPECT_EQ(queue.submit(params(url), done_for(url)), Submitted::Merged);
  }
  runner.release();
  ASSERT_TRUE(runner.wait_started(2));
  runner.release();
  ASSERT_TRUE(runner.wait_finished(2));
  ASSERT_TRUE(wait_idle(queue));

  EXPECT_EQ(runner.urls(), (std::vector<std::string>{"u0", "u299"}));
  EXPECT_EQ(runner.max_active(), 1);
  std::lock_guard lock(done_mutex);
  EXPECT_EQ(done, (std::vector<std::string>{"u0", "u299"}));  // replaced requests are never answered
}

TEST(RefreshQueue, ARequestForTheRunningParametersIsCovered) {
  HeldRunner runner;
  RefreshQueue queue([&](const RefreshAssetsParams& p) { return runner.run(p); });
  EXPECT_EQ(queue.submit(params("a"), {}), Submitted::Started);
  ASSERT_TRUE(runner.wait_started(1));
  EXPECT_EQ(queue.submit(params("a"), {}), Submitted::Merged);
  // A waiting change that the newest request takes back is dropped too.
  EXPECT_EQ(queue.submit(params("b"), {}), Submitted::Waiting);
  EXPECT_EQ(queue.submit(params("a"), {}), Submitted::Merged);
  runner.release();
  ASSERT_TRUE(runner.wait_finished(1));
  ASSERT_TRUE(wait_idle(queue));

  // Idle again: the next request starts at once.
  EXPECT_EQ(queue.submit(params("a"), {}), Submitted::Started);
  ASSERT_TRUE(runner.wait_started(2));
  runner.release();
  ASSERT_TRUE(runner.wait_finished(2));
  EXPECT_EQ(runner.urls(), (std::vector<std::string>{"a", "a"}));
}

}  // namespace
}  // namespace kivro_registry

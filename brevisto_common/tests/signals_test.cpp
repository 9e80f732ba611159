#include "brevisto_common/signals.h"

#include <csignal>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Signals, InterruptWakesWaitersEveryTime) {
  boost::asio::io_context runtime;
  auto notify = brevisto_common::watch_interrupt_signal(runtime);
  auto work = boost::asio::make_work_guard(runtime);
  std::thread loop([&] { runtime.run(); });
  for (std::uint64_t n = 1; n <= 2; ++n) {
    std::raise(SIGINT);
    // Waits for the notification count rather than for a fixed time.
    while (notify->notifications() < n) notify->wait_for(10ms);
    EXPECT_EQ(notify->notifications(), n);
  }
  work.reset();
  runtime.stop();
  loop.join();
}

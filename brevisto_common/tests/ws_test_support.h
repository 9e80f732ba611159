#pragma once
// Shared by the WebSocket tests: a thread-safe event queue, a capturing
// logger and a wait on a manual clock's next timer.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "brevisto_common/ws/clock.h"
#include "testing/ws/ws_server.h"

namespace brevisto_common::ws::testing {

template <typename E>
class EventQueue {
 public:
  void push(E e) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(e));
    }
    cv_.notify_all();
  }
  // The next event within `timeout` of real time.
  std::optional<E> next(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, timeout, [&] { return !events_.empty(); })) return std::nullopt;
    E e = std::move(events_.front());
    events_.pop_front();
    return e;
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return events_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<E> events_;
};

class CapturingLogger final : public base::log::Logger {
 public:
  CapturingLogger() : previous_(base::log::set_logger(this)) {}
  ~CapturingLogger() override { base::log::set_logger(previous_); }
  bool enabled(base::log::Level, std::string_view) const override { return true; }
  void write(base::log::Level, std::string_view target, std::string_view message) override {
    {
      std::lock_guard lock(mutex_);
      lines_.push_back(std::string(target) + ": " + std::string(message));
    }
    cv_.notify_all();
  }
  base::log::Level max_level() const override { return base::log::Level::Trace; }

  std::size_t count(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.find(needle) != std::string::npos;
    return n;
  }
  bool wait_for(std::string_view needle, std::size_t n = 1,
                std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, timeout, [&] {
      std::size_t c = 0;
      for (const auto& l : lines_) c += l.find(needle) != std::string::npos;
      return c >= n;
    });
  }

 private:
  base::log::Logger* previous_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::vector<std::string> lines_;
};

// Waits (real time) until the clock holds a timer due before now + `within`,
// and returns how far ahead of now it is.
inline std::optional<Duration> wait_timer_within(const ManualClock& clock, Duration within,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (auto d = clock.next_deadline(); d && *d - clock.now() < within) return *d - clock.now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

// Waits for the back-off timer after a link ended, checks that it is
// (1 ± 30 %) × `current` and that no attempt reached `server` before it, and
// runs it out. Returns the wait in seconds.
inline double run_out_backoff(ManualClock& clock, brevisto_testing::ws::WsServer& server, double current,
                              std::size_t handshakes_so_far) {
  using namespace std::chrono_literals;
  auto d = wait_timer_within(clock, 29s);
  EXPECT_TRUE(d.has_value());
  if (!d) return 0;
  const double s = std::chrono::duration<double>(*d).count();
  EXPECT_GE(s, 0.7 * current - 1e-6);
  EXPECT_LE(s, 1.3 * current + 1e-6);
  // The server counts a handshake a moment after the client sees it.
  EXPECT_TRUE(server.wait_handshakes(handshakes_so_far));
  EXPECT_EQ(server.handshakes(), handshakes_so_far);
  clock.advance(*d);
  return s;
}

}  // namespace brevisto_common::ws::testing

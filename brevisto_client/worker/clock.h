#pragma once
// The worker's clock: monotonic time for timers and request time-outs, wall
// time for the suspend check, and the real deadline of a channel wait. A
// test clock makes every wait that finds nothing return at once and moves
// its own time to the wait's deadline, so 30-second rules run in
// milliseconds and do not depend on how fast the machine is.

#include <chrono>
#include <expected>
#include <memory>
#include <mutex>

#include "brevisto_common/channel.h"

namespace brevisto_client::worker {

class Clock {
 public:
  using Instant = std::chrono::steady_clock::time_point;
  using WallTime = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  virtual Instant now() = 0;
  virtual WallTime wall_now() = 0;
  // The real time point a blocking wait for `deadline` (on this clock) ends.
  virtual std::chrono::steady_clock::time_point real_deadline(Instant deadline) = 0;
  // Told when a wait for `deadline` ended without a message.
  virtual void waited_until(Instant deadline) = 0;

  // Waits on `receiver` until a value arrives or `deadline` passes.
  template <typename T>
  std::expected<T, brevisto_common::RecvError> recv_until(brevisto_common::Receiver<T>& receiver,
                                                          Instant deadline) {
    auto got = receiver.recv_until(real_deadline(deadline));
    // Value and error are handed on apart: clang cannot decide whether the
    // worker's message variant converts from the whole result.
    if (got) return std::move(*got);
    if (got.error() == brevisto_common::RecvError::Timeout) waited_until(deadline);
    return std::unexpected(got.error());
  }
};

class SystemClock final : public Clock {
 public:
  Instant now() override { return std::chrono::steady_clock::now(); }
  WallTime wall_now() override { return std::chrono::system_clock::now(); }
  std::chrono::steady_clock::time_point real_deadline(Instant deadline) override { return deadline; }
  void waited_until(Instant) override {}
};

// Time moves only when a wait runs out or the test advances it.
class TestClock final : public Clock {
 public:
  Instant now() override {
    std::lock_guard lock(mutex_);
    return Instant{} + std::chrono::hours(1) + offset_;
  }
  WallTime wall_now() override {
    std::lock_guard lock(mutex_);
    return WallTime{} + std::chrono::hours(24 * 365 * 50) + offset_ + wall_skew_;
  }
  std::chrono::steady_clock::time_point real_deadline(Instant) override {
    return std::chrono::steady_clock::now();
  }
  void waited_until(Instant deadline) override {
    std::lock_guard lock(mutex_);
    const auto at = deadline - (Instant{} + std::chrono::hours(1));
    if (at > offset_) offset_ = std::chrono::duration_cast<std::chrono::nanoseconds>(at);
  }
  void advance(std::chrono::nanoseconds by) {
    std::lock_guard lock(mutex_);
    offset_ += by;
  }
  // Moves only the wall clock (a clock set backwards, a suspend).
  void skew_wall(std::chrono::nanoseconds by) {
    std::lock_guard lock(mutex_);
    wall_skew_ += by;
  }

 private:
  std::mutex mutex_;
  std::chrono::nanoseconds offset_{0};
  std::chrono::nanoseconds wall_skew_{0};
};

}  // namespace brevisto_client::worker

#pragma once
// The clock every timer of the WebSocket connections runs on. Connections take
// a shared Clock; the machine's steady clock is the default, and tests pass a
// ManualClock so that rules of 30, 60 or 90 seconds run in milliseconds.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace brevisto_common::ws {

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
  // Calls `fire` once, from a thread of the clock's own, when the clock has
  // reached `deadline` (soon when it already has). Returns an id for cancel().
  virtual std::uint64_t schedule(Instant deadline, std::function<void()> fire) = 0;
  // Drops a timer that has not fired yet; a no-op for one that has.
  virtual void cancel(std::uint64_t id) = 0;
};

// The machine's steady clock; its timers run on one process-wide thread.
std::shared_ptr<Clock> system_clock();

// A clock that moves only when told to. A timer scheduled at or before now()
// fires soon, from the clock's own thread, as the machine's clock would fire
// it: a task that re-arms a timer while a test moves the clock past its
// deadline still sees it fire.
class ManualClock final : public Clock {
 public:
  ManualClock();
  ~ManualClock() override;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  Instant now() const override;
  std::uint64_t schedule(Instant deadline, std::function<void()> fire) override;
  void cancel(std::uint64_t id) override;

  // Moves time forward by `d`. Each timer due on the way fires in deadline
  // order with now() at its deadline, and has returned before the next one
  // fires, so a periodic timer re-armed by its own handler fires again
  // within the same advance.
  void advance(Duration d);
  // The deadline of the earliest timer still waiting.
  std::optional<Instant> next_deadline() const;
  // Blocks until a timer is waiting or `real_timeout` of real time passed.
  bool wait_for_timer(std::chrono::milliseconds real_timeout) const;

 private:
  // Fires the earliest timer if it is due by `until`; false when none is.
  bool fire_next(Instant until, bool move_now);
  void fire_overdue();

  // Held while a timer fires, so that timers fire one at a time and in
  // deadline order whether advance() or the overdue thread fires them.
  std::recursive_mutex firing_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Instant now_;
  std::uint64_t next_id_ = 1;
  // (deadline, id) -> fire
  std::map<std::pair<Instant, std::uint64_t>, std::function<void()>> timers_;
  bool stopping_ = false;
  std::thread overdue_;
};

}  // namespace brevisto_common::ws

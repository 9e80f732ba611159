/*
 * Runs callbacks at deadlines in two ways: one clock waits in real time on an asio loop in a
 * detached thread, the other goes by a time that its caller moves. Both keep waiting timers in a
 * map under a mutex, and firing and cancel() each take the entry out under that lock, so a timer
 * is either run or dropped. Callbacks run with that mutex released, so they may schedule or cancel
 * timers themselves.
 */
#include "brevisto_common/ws/clock.h"

#include <thread>
#include <unordered_map>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace brevisto_common::ws {
namespace {

// Timers of the machine's clock, served by one thread of their own. Never
// destroyed: a task may still cancel a timer while the process exits.
class SystemClock final : public Clock {
 public:
  // The guard keeps run() from returning while no timer waits. The thread is the last member, so
  // all that its handlers use is built before it starts.
  SystemClock() : guard_(io_.get_executor()), thread_([this] { io_.run(); }) { thread_.detach(); }

  Instant now() const override { return std::chrono::steady_clock::now(); }

  std::uint64_t schedule(Instant deadline, std::function<void()> fire) override {
    auto timer = std::make_shared<boost::asio::steady_timer>(io_, deadline);
    std::uint64_t id = 0;
    {
      std::lock_guard lock(mutex_);
      id = next_id_++;
      // Stored before the wait starts: a deadline already past can complete on the clock's thread
      // at once, and the handler must find its entry.
      timers_[id] = Entry{timer, std::move(fire)};
    }
    timer->async_wait([this, id](const boost::system::error_code& ec) {
      std::function<void()> fire;
      {
        std::lock_guard lock(mutex_);
        auto it = timers_.find(id);
        if (it == timers_.end()) return;  // cancelled
        fire = std::move(it->second.fire);
        timers_.erase(it);
      }
      if (!ec) fire();
    });
    return id;
  }

  void cancel(std::uint64_t id) override {
    std::shared_ptr<boost::asio::steady_timer> timer;
    // The handler is dropped here, by the caller, not later on the clock's
    // thread: what it holds (a task, its strand) may belong to a runtime
    // that is gone by the time the clock's thread gets to it.
    std::function<void()> fire;
    {
      std::lock_guard lock(mutex_);
      auto it = timers_.find(id);
      if (it == timers_.end()) return;
      // Moved on into the posted task, which keeps the timer alive until its wait is cancelled;
      // the aborted wait then finds no entry and returns.
      timer = std::move(it->second.timer);
      fire = std::move(it->second.fire);
      timers_.erase(it);
    }
    // Timers are touched only on the clock's own thread.
    boost::asio::post(io_, [timer] { timer->cancel(); });
  }

 private:
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  struct Entry {
    std::shared_ptr<boost::asio::steady_timer> timer;
    std::function<void()> fire;
  };
  std::unordered_map<std::uint64_t, Entry> timers_;
  std::thread thread_;
};

}  // namespace

std::shared_ptr<Clock> system_clock() {
  static auto* clock = new std::shared_ptr<Clock>(std::make_shared<SystemClock>());
  return *clock;
}

ManualClock::ManualClock() : now_(std::chrono::steady_clock::now()), overdue_([this] { fire_overdue(); }) {}

ManualClock::~ManualClock() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  overdue_.join();
}

Instant ManualClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

std::uint64_t ManualClock::schedule(Instant deadline, std::function<void()> fire) {
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    id = next_id_++;
    // With the id in the key, timers of equal deadline stay apart and fire in the order they were
    // scheduled.
    timers_.emplace(std::make_pair(deadline, id), std::move(fire));
  }
  changed_.notify_all();
  return id;
}

void ManualClock::cancel(std::uint64_t id) {
  // Declared before the lock, so the handler is destroyed after the unlock and its destructor may
  // call this clock.
  std::function<void()> dropped;
  std::lock_guard lock(mutex_);
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->first.second == id) {
      dropped = std::move(it->second);
      timers_.erase(it);
      return;
    }
  }
}

bool ManualClock::fire_next(Instant until, bool move_now) {
  std::function<void()> fire;
  {
    std::lock_guard lock(mutex_);
    auto it = timers_.begin();
    if (it == timers_.end() || it->first.first > until) return false;
    // A timer that was already overdue leaves the time where it is.
    if (move_now && it->first.first > now_) now_ = it->first.first;
    fire = std::move(it->second);
    timers_.erase(it);
  }
  fire();
  return true;
}

void ManualClock::advance(Duration d) {
  std::lock_guard firing(firing_);
  Instant target;
  {
    std::lock_guard lock(mutex_);
    target = now_ + d;
  }
  // The earliest timer is looked up anew each round. With a 30-second timer that re-arms itself,
  // an advance of 90 seconds fires it at 30, 60 and 90.
  while (fire_next(target, true)) {
  }
  {
    std::lock_guard lock(mutex_);
    now_ = target;
  }
  // Another thread may have scheduled a timer before the target after the loop ended; this wakes
  // the overdue thread to fire it.
  changed_.notify_all();
}

void ManualClock::fire_overdue() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || (!timers_.empty() && timers_.begin()->first.first <= now_); });
      if (stopping_) return;
    }
    // Taken only after mutex_ is released: advance() holds firing_ while it takes mutex_, so the
    // opposite order could deadlock. If advance() fired the timer meanwhile, fire_next() finds
    // nothing due and the wait starts again.
    std::lock_guard firing(firing_);
    while (fire_next(now(), false)) {
    }
  }
}

std::optional<Instant> ManualClock::next_deadline() const {
  std::lock_guard lock(mutex_);
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

bool ManualClock::wait_for_timer(std::chrono::milliseconds real_timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, real_timeout, [&] { return !timers_.empty(); });
}

}  // namespace brevisto_common::ws

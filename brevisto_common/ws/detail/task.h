#pragma once
// Inside the network tasks: the runtime's event loop, the task side of the
// channels, the task handle and the clock timers that post onto a task's strand.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "brevisto_common/ws/clock.h"
#include "brevisto_common/ws/runtime.h"
#include "brevisto_common/ws/task_channel.h"

namespace brevisto_common::ws::detail {

using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;

// Posting onto the loop while it exists; after the runtime is gone a post is
// dropped (the handler is destroyed unrun).
//
// It also keeps the handlers of the clock timers armed by the runtime's
// tasks. A clock holds only a slot number of this link: what a handler
// holds (its task, the task's stream, a strand) stays here, and the
// runtime's end destroys whatever is left while its loop still exists.
// A clock that fires later finds the slot gone and does nothing.
struct RuntimeLink {
  std::mutex mutex;
  boost::asio::io_context* io = nullptr;

  template <typename F>
  void post(const Strand& strand, F&& f) {
    std::lock_guard lock(mutex);
    if (io != nullptr) boost::asio::post(strand, std::forward<F>(f));
  }

  struct Armed {
    Strand strand;
    std::function<void()> handler;
  };
  // Keeps `handler` to run on `strand` when its slot fires; 0 (the handler
  // dropped by the caller) once the runtime has ended.
  std::uint64_t arm(const Strand& strand, std::function<void()> handler) {
    std::unique_lock lock(mutex);
    if (io == nullptr) {
      lock.unlock();
      return 0;
    }
    const std::uint64_t slot = next_slot++;
    armed.emplace(slot, Armed{strand, std::move(handler)});
    return slot;
  }
  // Takes the slot's handler back; the caller destroys it outside the lock.
  std::optional<Armed> disarm(std::uint64_t slot) {
    std::lock_guard lock(mutex);
    auto it = armed.find(slot);
    if (it == armed.end()) return std::nullopt;
    std::optional<Armed> taken(std::move(it->second));
    armed.erase(it);
    return taken;
  }
  // The clock's side: posts the slot's handler onto its strand (the
  // returned future is ready once it ran or was dropped); an invalid
  // future when the slot is gone or the runtime has ended.
  std::future<void> fire(std::uint64_t slot) {
    std::promise<void> ran;
    auto done = ran.get_future();
    std::lock_guard lock(mutex);
    if (io == nullptr) return {};
    auto it = armed.find(slot);
    if (it == armed.end()) return {};
    boost::asio::post(it->second.strand, [h = std::move(it->second.handler), ran = std::move(ran)]() mutable {
      h();
      ran.set_value();
    });
    // The strand's copy goes under the lock, while the loop surely exists.
    armed.erase(it);
    return done;
  }
  // The runtime's end: no more posts, and the armed handlers are handed
  // back to be destroyed while the loop still exists.
  std::vector<Armed> close() {
    std::vector<Armed> out;
    std::lock_guard lock(mutex);
    io = nullptr;
    out.reserve(armed.size());
    for (auto& [slot, a] : armed) out.push_back(std::move(a));
    armed.clear();
    return out;
  }

 private:
  std::uint64_t next_slot = 1;
  std::unordered_map<std::uint64_t, Armed> armed;
};

}  // namespace brevisto_common::ws::detail

namespace brevisto_common::ws {

struct Runtime::Impl {
  boost::asio::io_context io;
  // Tasks started on this runtime, so that its end can give them a moment to finish.
  std::mutex tasks_mutex;
  std::vector<std::weak_ptr<TaskHandle::State>> tasks;
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard;
  std::vector<std::thread> threads;
  std::shared_ptr<detail::RuntimeLink> link = std::make_shared<detail::RuntimeLink>();
};

struct TaskHandle::State {
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
  // Set by a task that can be ended from outside: the runtime's end posts
  // it onto the task's strand, so that the task closes its stream and
  // cancels its timers there, before the loop stops.
  std::function<void()> abort;
  void finish() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    done_cv.notify_all();
  }
};

}  // namespace brevisto_common::ws

namespace brevisto_common::ws::detail {

template <typename F>
void link_post(RuntimeLink& link, const Strand& strand, F&& f) {
  link.post(strand, std::forward<F>(f));
}

// The task's wake-up: posts `on_ready` onto the task's strand, at most one
// post outstanding. retire() lets go of the strand (on the strand, while
// the loop exists): a sender that still holds the waker then wakes nothing.
struct Waker : std::enable_shared_from_this<Waker> {
  std::shared_ptr<RuntimeLink> link;
  std::optional<Strand> strand;
  std::function<void()> on_ready;
  std::atomic<bool> pending{false};

  void wake() {
    if (pending.exchange(true)) return;
    std::lock_guard lock(link->mutex);
    if (!strand || link->io == nullptr) return;
    boost::asio::post(*strand, [self = shared_from_this()] {
      self->pending.store(false);
      // A copy: the task may clear `on_ready` while it runs, and the copy
      // keeps the task it holds alive until the call returns.
      const auto ready = self->on_ready;
      if (ready) ready();
    });
  }
  void retire() {
    std::optional<Strand> gone;
    std::lock_guard lock(link->mutex);
    gone.swap(strand);
  }
};

template <typename T>
struct TaskQueue {
  std::mutex mutex;
  std::deque<T> items;
  std::size_t senders = 0;
  bool receiver_alive = true;
  // Set by the task before any sender exists; cleared when it closes.
  std::shared_ptr<Waker> waker;

  void notify(std::unique_lock<std::mutex>& lock) {
    auto w = waker;
    lock.unlock();
    if (w) w->wake();
  }

  // The task's side: the next value, or none; `closed` is set when no value
  // is left and every sender is gone.
  std::optional<T> pop(bool& closed) {
    std::lock_guard lock(mutex);
    closed = false;
    if (!items.empty()) {
      T v = std::move(items.front());
      items.pop_front();
      return v;
    }
    closed = senders == 0;
    return std::nullopt;
  }
  bool closed() {
    std::lock_guard lock(mutex);
    return items.empty() && senders == 0;
  }
  void close_receiver() {
    std::deque<T> dropped;
    std::lock_guard lock(mutex);
    receiver_alive = false;
    dropped.swap(items);
    waker.reset();
  }
};

struct TaskFlag {
  std::mutex mutex;
  bool value = true;
  std::uint64_t version = 0;  // bumped on each publish
  std::size_t senders = 0;
  bool receiver_alive = true;
  std::shared_ptr<Waker> waker;

  void notify(std::unique_lock<std::mutex>& lock) {
    auto w = waker;
    lock.unlock();
    if (w) w->wake();
  }
  void close_receiver() {
    std::lock_guard lock(mutex);
    receiver_alive = false;
    waker.reset();
  }
};

// A one-shot timer on a Clock whose handler runs on the task's strand. Each
// arm() replaces the previous one; a handler of a replaced or cancelled arm
// never runs. The handler is kept by the runtime's link, never by the
// clock: one still armed when the runtime ends is destroyed then. Used
// from the strand only.
class StrandTimer {
 public:
  StrandTimer(std::shared_ptr<Clock> clock, std::shared_ptr<RuntimeLink> link, Strand strand)
      : clock_(std::move(clock)), link_(std::move(link)), strand_(std::move(strand)),
        generation_(std::make_shared<std::atomic<std::uint64_t>>(0)) {}
  ~StrandTimer() { cancel(); }
  StrandTimer(const StrandTimer&) = delete;
  StrandTimer& operator=(const StrandTimer&) = delete;

  void arm(Instant deadline, std::function<void()> handler) {
    cancel();
    const std::uint64_t gen = generation_->load();
    std::weak_ptr<std::atomic<std::uint64_t>> weak_gen = generation_;
    slot_ = link_->arm(strand_, [weak_gen, gen, h = std::move(handler)] {
      auto g = weak_gen.lock();
      if (g && g->load() == gen) h();
    });
    if (slot_ == 0) return;
    id_ = clock_->schedule(deadline, [link = link_, slot = slot_] {
      auto ran = link->fire(slot);
      // A manual clock moves on only once the handler has run (or was dropped).
      if (ran.valid()) ran.wait_for(std::chrono::seconds(5));
    });
  }
  void cancel() {
    generation_->fetch_add(1);
    if (slot_ == 0) return;
    // Destroyed here, not on the clock's thread.
    auto dropped = link_->disarm(slot_);
    clock_->cancel(id_);
    slot_ = 0;
  }

 private:
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<RuntimeLink> link_;
  Strand strand_;
  std::shared_ptr<std::atomic<std::uint64_t>> generation_;
  std::uint64_t id_ = 0;
  std::uint64_t slot_ = 0;
};

// Makes a channel whose task side wakes `waker`.
template <typename T>
std::pair<TaskSender<T>, std::shared_ptr<TaskQueue<T>>> make_task_queue(std::shared_ptr<Waker> waker) {
  auto q = std::make_shared<TaskQueue<T>>();
  q->waker = std::move(waker);
  return {TaskSender<T>(q), q};
}

std::pair<FlagSender, std::shared_ptr<TaskFlag>> make_task_flag(std::shared_ptr<Waker> waker);

std::shared_ptr<RuntimeLink> runtime_link(Runtime& runtime);
void register_task(Runtime& runtime, const std::shared_ptr<TaskHandle::State>& task);

}  // namespace brevisto_common::ws::detail

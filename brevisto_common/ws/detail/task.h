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
struct RuntimeLink {
  std::mutex mutex;
  boost::asio::io_context* io = nullptr;

  template <typename F>
  void post(const Strand& strand, F&& f) {
    std::lock_guard lock(mutex);
    if (io != nullptr) boost::asio::post(strand, std::forward<F>(f));
  }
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
// post outstanding.
struct Waker : std::enable_shared_from_this<Waker> {
  std::shared_ptr<RuntimeLink> link;
  std::optional<Strand> strand;
  std::function<void()> on_ready;
  std::atomic<bool> pending{false};

  void wake() {
    if (!strand || pending.exchange(true)) return;
    link->post(*strand, [self = shared_from_this()] {
      self->pending.store(false);
      // A copy: the task may clear `on_ready` while it runs, and the copy
      // keeps the task it holds alive until the call returns.
      const auto ready = self->on_ready;
      if (ready) ready();
    });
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
// never runs. Used from the strand only.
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
    auto link = link_;
    auto strand = strand_;
    armed_ = true;
    id_ = clock_->schedule(deadline, [link, strand, weak_gen, gen, h = std::move(handler)]() mutable {
      std::promise<void> ran;
      auto done = ran.get_future();
      link->post(strand, [weak_gen, gen, h = std::move(h), ran = std::move(ran)]() mutable {
        auto g = weak_gen.lock();
        if (g && g->load() == gen) h();
        ran.set_value();
      });
      // A manual clock moves on only once the handler has run (or was dropped).
      done.wait_for(std::chrono::seconds(5));
    });
  }
  void cancel() {
    generation_->fetch_add(1);
    if (armed_) clock_->cancel(id_);
    armed_ = false;
  }

 private:
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<RuntimeLink> link_;
  Strand strand_;
  std::shared_ptr<std::atomic<std::uint64_t>> generation_;
  std::uint64_t id_ = 0;
  bool armed_ = false;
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

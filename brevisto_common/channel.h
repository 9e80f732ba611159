#pragma once
// Message channels between threads.
//
// channel<T>() gives an unbounded multi-producer, single-consumer queue: any
// number of Sender copies push values, one Receiver takes them in order.
// Dropping the Receiver closes the channel: queued values are dropped with it
// and every later send fails, which is how a sender learns that the thread on
// the other side has left its loop. recv() reports Disconnected once the queue
// is empty and the last Sender is gone.
//
// oneshot<T>() gives a channel for one value. Dropping the OneshotSender
// without sending closes it, which the receiver sees as Closed; a waiting
// receiver wakes for either.
//
// send_or_log() is the tolerant send: a closed receiver costs a debug line
// "channel is closed" and the value, never a failure.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/log.h"

namespace brevisto_common {

enum class RecvError { Timeout, Disconnected };

template <typename T>
class Sender;
template <typename T>
class Receiver;

namespace detail {
template <typename T>
struct ChannelState {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<T> queue;
  std::size_t senders = 0;
  bool receiver_alive = true;
};
}  // namespace detail

template <typename T>
class Sender {
 public:
  Sender() = default;
  Sender(const Sender& other) : state_(other.state_) { attach(); }
  Sender(Sender&& other) noexcept : state_(std::move(other.state_)) {}
  Sender& operator=(const Sender& other) {
    if (this != &other) {
      detach();
      state_ = other.state_;
      attach();
    }
    return *this;
  }
  Sender& operator=(Sender&& other) noexcept {
    if (this != &other) {
      detach();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Sender() { detach(); }

  // Queues the value. Fails, handing the value back, when the receiver is
  // gone (or this sender is empty). Never blocks beyond the queue's lock.
  std::expected<void, T> send(T value) const {
    if (!state_) return std::unexpected(std::move(value));
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->receiver_alive) return std::unexpected(std::move(value));
      state_->queue.push_back(std::move(value));
    }
    state_->ready.notify_one();
    return {};
  }

  // Queues the value in a queue that holds at most `capacity` values: when
  // it is full, the oldest queued value is dropped to make room. Gives true
  // when one was dropped; fails like send().
  std::expected<bool, T> send_dropping_oldest(T value, std::size_t capacity) const {
    if (!state_) return std::unexpected(std::move(value));
    std::optional<T> dropped;
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->receiver_alive) return std::unexpected(std::move(value));
      if (capacity > 0 && state_->queue.size() >= capacity) {
        dropped.emplace(std::move(state_->queue.front()));
        state_->queue.pop_front();
      }
      state_->queue.push_back(std::move(value));
    }
    state_->ready.notify_one();
    return dropped.has_value();
  }

  // True while the receiving end exists.
  bool is_open() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->receiver_alive;
  }

  explicit operator bool() const { return state_ != nullptr; }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> channel();

  explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {
    attach();
  }
  void attach() {
    if (!state_) return;
    std::lock_guard lock(state_->mutex);
    ++state_->senders;
  }
  void detach() {
    if (!state_) return;
    bool last = false;
    {
      std::lock_guard lock(state_->mutex);
      last = --state_->senders == 0;
    }
    if (last) state_->ready.notify_all();
    state_.reset();
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <typename T>
class Receiver {
 public:
  Receiver() = default;
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  Receiver(Receiver&& other) noexcept : state_(std::move(other.state_)) {}
  Receiver& operator=(Receiver&& other) noexcept {
    if (this != &other) {
      close();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Receiver() { close(); }

  // Waits for the next value; nullopt when no sender is left and the queue is empty.
  std::optional<T> recv() {
    if (!state_) return std::nullopt;
    std::unique_lock lock(state_->mutex);
    state_->ready.wait(lock, [&] { return !state_->queue.empty() || state_->senders == 0; });
    return take(lock);
  }

  // Waits until the deadline at most.
  template <typename Clock, typename Duration>
  std::expected<T, RecvError> recv_until(std::chrono::time_point<Clock, Duration> deadline) {
    if (!state_) return std::unexpected(RecvError::Disconnected);
    std::unique_lock lock(state_->mutex);
    if (!state_->ready.wait_until(
            lock, deadline, [&] { return !state_->queue.empty() || state_->senders == 0; })) {
      return std::unexpected(RecvError::Timeout);
    }
    if (auto value = take(lock)) return std::move(*value);
    return std::unexpected(RecvError::Disconnected);
  }

  std::expected<T, RecvError> try_recv() {
    if (!state_) return std::unexpected(RecvError::Disconnected);
    std::unique_lock lock(state_->mutex);
    if (auto value = take(lock)) return std::move(*value);
    return std::unexpected(state_->senders == 0 ? RecvError::Disconnected : RecvError::Timeout);
  }

  // Drops the receiving end: queued values go with it, later sends fail.
  void close() {
    if (!state_) return;
    std::deque<T> dropped;
    {
      std::lock_guard lock(state_->mutex);
      state_->receiver_alive = false;
      dropped.swap(state_->queue);
    }
    state_.reset();
    // `dropped` is destroyed here, outside the lock, so values whose
    // destructors touch other channels cannot deadlock against this one.
  }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> channel();

  explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  std::optional<T> take(std::unique_lock<std::mutex>&) {
    if (state_->queue.empty()) return std::nullopt;
    T value = std::move(state_->queue.front());
    state_->queue.pop_front();
    return value;
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <typename T>
std::pair<Sender<T>, Receiver<T>> channel() {
  auto state = std::make_shared<detail::ChannelState<T>>();
  return {Sender<T>(state), Receiver<T>(state)};
}

// Sends the value; when the receiver is closed, writes the debug line
// "channel is closed" and drops the value.
template <typename T>
void send_or_log(const Sender<T>& sender, T value) {
  if (!sender.send(std::move(value))) {
    base::log::debug("brevisto_common::channel_helpers", "channel is closed");
  }
}

// ---- one-shot channel ------------------------------------------------------

enum class OneshotError { Timeout, Closed };

template <typename T>
class OneshotSender;
template <typename T>
class OneshotReceiver;

namespace detail {
template <typename T>
struct OneshotState {
  std::mutex mutex;
  std::condition_variable ready;
  std::optional<T> value;
  bool sender_done = false;  // a value was sent or the sender was dropped
  bool receiver_alive = true;
};
}  // namespace detail

template <typename T>
class OneshotSender {
 public:
  OneshotSender() = default;
  OneshotSender(const OneshotSender&) = delete;
  OneshotSender& operator=(const OneshotSender&) = delete;
  OneshotSender(OneshotSender&& other) noexcept : state_(std::move(other.state_)) {}
  OneshotSender& operator=(OneshotSender&& other) noexcept {
    if (this != &other) {
      release();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~OneshotSender() { release(); }

  // Sends the one value and releases this end. Fails, handing the value back,
  // when the receiver is gone or this end was already used.
  std::expected<void, T> send(T value) {
    if (!state_) return std::unexpected(std::move(value));
    auto state = std::move(state_);
    {
      std::lock_guard lock(state->mutex);
      state->sender_done = true;
      if (!state->receiver_alive) return std::unexpected(std::move(value));
      state->value = std::move(value);
    }
    state->ready.notify_all();
    return {};
  }

  // Releases this end without a value; the receiver sees Closed.
  void release() {
    if (!state_) return;
    {
      std::lock_guard lock(state_->mutex);
      state_->sender_done = true;
    }
    state_->ready.notify_all();
    state_.reset();
  }

 private:
  template <typename U>
  friend std::pair<OneshotSender<U>, OneshotReceiver<U>> oneshot();
  explicit OneshotSender(std::shared_ptr<detail::OneshotState<T>> s) : state_(std::move(s)) {}

  std::shared_ptr<detail::OneshotState<T>> state_;
};

template <typename T>
class OneshotReceiver {
 public:
  OneshotReceiver() = default;
  OneshotReceiver(const OneshotReceiver&) = delete;
  OneshotReceiver& operator=(const OneshotReceiver&) = delete;
  OneshotReceiver(OneshotReceiver&& other) noexcept : state_(std::move(other.state_)) {}
  OneshotReceiver& operator=(OneshotReceiver&& other) noexcept {
    if (this != &other) {
      close();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~OneshotReceiver() { close(); }

  // Waits up to `timeout` for the value or the sender's release.
  template <typename Rep, typename Period>
  std::expected<T, OneshotError> recv_for(std::chrono::duration<Rep, Period> timeout) {
    if (!state_) return std::unexpected(OneshotError::Closed);
    std::unique_lock lock(state_->mutex);
    if (!state_->ready.wait_for(lock, timeout, [&] { return state_->sender_done; })) {
      return std::unexpected(OneshotError::Timeout);
    }
    return take();
  }

  std::expected<T, OneshotError> recv() {
    if (!state_) return std::unexpected(OneshotError::Closed);
    std::unique_lock lock(state_->mutex);
    state_->ready.wait(lock, [&] { return state_->sender_done; });
    return take();
  }

  void close() {
    if (!state_) return;
    {
      std::lock_guard lock(state_->mutex);
      state_->receiver_alive = false;
    }
    state_.reset();
  }

 private:
  template <typename U>
  friend std::pair<OneshotSender<U>, OneshotReceiver<U>> oneshot();
  explicit OneshotReceiver(std::shared_ptr<detail::OneshotState<T>> s) : state_(std::move(s)) {}

  std::expected<T, OneshotError> take() {
    if (!state_->value) return std::unexpected(OneshotError::Closed);
    T value = std::move(*state_->value);
    state_->value.reset();
    return value;
  }

  std::shared_ptr<detail::OneshotState<T>> state_;
};

template <typename T>
std::pair<OneshotSender<T>, OneshotReceiver<T>> oneshot() {
  auto state = std::make_shared<detail::OneshotState<T>>();
  return {OneshotSender<T>(state), OneshotReceiver<T>(state)};
}

}  // namespace brevisto_common

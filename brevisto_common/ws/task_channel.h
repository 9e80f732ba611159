#pragma once
// The channels through which owners reach a network task: an unbounded queue
// (TaskSender) and a latest-value flag (FlagSender). Sending never blocks and
// wakes the task on its own event loop. The channel closes for the task once
// every sender copy is gone; a send fails once the task has ended.

#include <cstdint>
#include <memory>
#include <utility>

namespace brevisto_common::ws {

namespace detail {
template <typename T>
struct TaskQueue;
struct TaskFlag;
}  // namespace detail

template <typename T>
class TaskSender {
 public:
  TaskSender() = default;
  TaskSender(const TaskSender& other);
  TaskSender(TaskSender&& other) noexcept;
  TaskSender& operator=(const TaskSender& other);
  TaskSender& operator=(TaskSender&& other) noexcept;
  ~TaskSender();

  // Queues the value; false when the task has ended (or the sender is empty).
  bool send(T value) const;
  // True while the task reads this channel.
  bool is_open() const;

  explicit TaskSender(std::shared_ptr<detail::TaskQueue<T>> queue);

 private:
  std::shared_ptr<detail::TaskQueue<T>> queue_;
};

// A boolean whose receiver sees only the latest value.
class FlagSender {
 public:
  FlagSender() = default;
  FlagSender(const FlagSender& other);
  FlagSender(FlagSender&& other) noexcept;
  FlagSender& operator=(const FlagSender& other);
  FlagSender& operator=(FlagSender&& other) noexcept;
  ~FlagSender();

  // Publishes the value; false when the task has ended (or the sender is empty).
  bool publish(bool value) const;
  bool is_open() const;

  explicit FlagSender(std::shared_ptr<detail::TaskFlag> flag);

 private:
  std::shared_ptr<detail::TaskFlag> flag_;
};

// Lets an owner see whether a task has returned.
class TaskHandle {
 public:
  TaskHandle() = default;
  struct State;
  explicit TaskHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool finished() const;
  // Real time to wait at most; true once the task has returned.
  bool wait_finished(std::int64_t timeout_ms) const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace brevisto_common::ws

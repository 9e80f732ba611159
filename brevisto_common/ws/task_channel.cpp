#include "brevisto_common/ws/task_channel.h"

#include "brevisto_common/ws/client.h"
#include "brevisto_common/ws/detail/task.h"
#include "brevisto_common/ws/manual.h"

namespace brevisto_common::ws {

template <typename T>
TaskSender<T>::TaskSender(std::shared_ptr<detail::TaskQueue<T>> queue) : queue_(std::move(queue)) {
  if (!queue_) return;
  std::lock_guard lock(queue_->mutex);
  ++queue_->senders;
}

template <typename T>
TaskSender<T>::TaskSender(const TaskSender& other) : TaskSender(other.queue_) {}

template <typename T>
TaskSender<T>::TaskSender(TaskSender&& other) noexcept : queue_(std::move(other.queue_)) {}

template <typename T>
TaskSender<T>& TaskSender<T>::operator=(const TaskSender& other) {
  if (this != &other) *this = TaskSender(other);
  return *this;
}

template <typename T>
TaskSender<T>& TaskSender<T>::operator=(TaskSender&& other) noexcept {
  if (this != &other) {
    this->~TaskSender();
    new (this) TaskSender(std::move(other));
  }
  return *this;
}

template <typename T>
TaskSender<T>::~TaskSender() {
  if (!queue_) return;
  std::unique_lock lock(queue_->mutex);
  const bool last = --queue_->senders == 0;
  if (last) queue_->notify(lock);
  queue_.reset();
}

template <typename T>
bool TaskSender<T>::send(T value) const {
  if (!queue_) return false;
  std::unique_lock lock(queue_->mutex);
  if (!queue_->receiver_alive) return false;
  queue_->items.push_back(std::move(value));
  queue_->notify(lock);
  return true;
}

template <typename T>
bool TaskSender<T>::is_open() const {
  if (!queue_) return false;
  std::lock_guard lock(queue_->mutex);
  return queue_->receiver_alive;
}

template class TaskSender<WsCommand>;
template class TaskSender<WsHint>;
template class TaskSender<RequestMsg>;

FlagSender::FlagSender(std::shared_ptr<detail::TaskFlag> flag) : flag_(std::move(flag)) {
  if (!flag_) return;
  std::lock_guard lock(flag_->mutex);
  ++flag_->senders;
}
FlagSender::FlagSender(const FlagSender& other) : FlagSender(other.flag_) {}
FlagSender::FlagSender(FlagSender&& other) noexcept : flag_(std::move(other.flag_)) {}
FlagSender& FlagSender::operator=(const FlagSender& other) {
  if (this != &other) *this = FlagSender(other);
  return *this;
}
FlagSender& FlagSender::operator=(FlagSender&& other) noexcept {
  if (this != &other) {
    this->~FlagSender();
    new (this) FlagSender(std::move(other));
  }
  return *this;
}
FlagSender::~FlagSender() {
  if (!flag_) return;
  std::unique_lock lock(flag_->mutex);
  const bool last = --flag_->senders == 0;
  if (last) flag_->notify(lock);
  flag_.reset();
}

bool FlagSender::publish(bool value) const {
  if (!flag_) return false;
  std::unique_lock lock(flag_->mutex);
  if (!flag_->receiver_alive) return false;
  flag_->value = value;
  ++flag_->version;
  flag_->notify(lock);
  return true;
}

bool FlagSender::is_open() const {
  if (!flag_) return false;
  std::lock_guard lock(flag_->mutex);
  return flag_->receiver_alive;
}

bool TaskHandle::finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

bool TaskHandle::wait_finished(std::int64_t timeout_ms) const {
  if (!state_) return true;
  std::unique_lock lock(state_->mutex);
  return state_->done_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                  [&] { return state_->done; });
}

namespace detail {

std::pair<FlagSender, std::shared_ptr<TaskFlag>> make_task_flag(std::shared_ptr<Waker> waker) {
  auto f = std::make_shared<TaskFlag>();
  f->waker = std::move(waker);
  return {FlagSender(f), f};
}

}  // namespace detail
}  // namespace brevisto_common::ws

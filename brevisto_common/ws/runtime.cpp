#include "brevisto_common/ws/runtime.h"

#include <algorithm>
#include <thread>

#include "brevisto_common/ws/detail/task.h"
#include "brevisto_common/ws/runtime_asio.h"

namespace brevisto_common::ws {

Runtime::Runtime(std::size_t threads) : impl_(std::make_unique<Impl>()) {
  impl_->link->io = &impl_->io;
  impl_->guard.emplace(impl_->io.get_executor());
  if (threads == 0) threads = 1;
  for (std::size_t i = 0; i < threads; ++i) {
    impl_->threads.emplace_back([io = &impl_->io] { io->run(); });
  }
}

namespace {

void shut_down(Runtime::Impl& impl) {
  // Tasks that can be ended from outside are told to end on their strands
  // (their streams closed, their timers cancelled there); the others end
  // once their senders are gone, within moments. Give them that, bounded,
  // so their sockets close in order.
  {
    std::lock_guard lock(impl.tasks_mutex);
    for (auto& weak : impl.tasks) {
      auto task = weak.lock();
      if (!task) continue;
      std::function<void()> abort;
      {
        std::lock_guard task_lock(task->mutex);
        if (!task->done) abort = task->abort;
      }
      if (abort) abort();
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (auto& weak : impl.tasks) {
      if (auto task = weak.lock()) {
        std::unique_lock task_lock(task->mutex);
        task->done_cv.wait_until(task_lock, until, [&] { return task->done; });
      }
    }
  }
  // What the clocks' timers still held of the tasks goes now, while the
  // loop exists; a timer that fires later finds nothing.
  (void)impl.link->close();
  impl.guard.reset();
  impl.io.stop();
  for (auto& t : impl.threads) t.join();
}

}  // namespace

Runtime::~Runtime() {
  const auto me = std::this_thread::get_id();
  const bool own_thread =
      std::any_of(impl_->threads.begin(), impl_->threads.end(), [&](const std::thread& t) { return t.get_id() == me; });
  if (!own_thread) {
    shut_down(*impl_);
    return;
  }
  // Ended by one of its own handlers: the loop must outlive that handler,
  // so another thread stops it, joins its threads (this one once the
  // handler has returned) and frees it.
  std::thread([impl = std::move(impl_)] { shut_down(*impl); }).detach();
}

boost::asio::io_context& io_context(Runtime& runtime) { return runtime.impl().io; }

namespace detail {
std::shared_ptr<RuntimeLink> runtime_link(Runtime& runtime) { return runtime.impl().link; }

void register_task(Runtime& runtime, const std::shared_ptr<TaskHandle::State>& task) {
  auto& impl = runtime.impl();
  std::lock_guard lock(impl.tasks_mutex);
  std::erase_if(impl.tasks, [](const auto& w) { return w.expired(); });
  impl.tasks.push_back(task);
}
}  // namespace detail

}  // namespace brevisto_common::ws

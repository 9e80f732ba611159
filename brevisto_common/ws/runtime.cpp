#include "brevisto_common/ws/runtime.h"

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

Runtime::~Runtime() {
  // Tasks whose senders are gone finish within moments; give them that,
  // bounded, so their sockets close in order.
  {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::lock_guard lock(impl_->tasks_mutex);
    for (auto& weak : impl_->tasks) {
      if (auto task = weak.lock()) {
        std::unique_lock task_lock(task->mutex);
        task->done_cv.wait_until(task_lock, until, [&] { return task->done; });
      }
    }
  }
  {
    std::lock_guard lock(impl_->link->mutex);
    impl_->link->io = nullptr;
  }
  impl_->guard.reset();
  impl_->io.stop();
  for (auto& t : impl_->threads) {
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();
    } else {
      t.join();
    }
  }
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

#pragma once
// Watch for the console's interrupt signal (SIGINT).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace boost::asio {
class io_context;
}

namespace brevisto_common {

// Wakes every thread that is waiting at the moment of notify_waiters().
class Notify {
 public:
  void notify_waiters();
  void wait();
  // False when the time passed without a notification.
  bool wait_for(std::chrono::milliseconds timeout);
  // How many notifications were given so far.
  std::uint64_t notifications() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::uint64_t generation_ = 0;
};

// Starts, on `runtime`, a task that waits for interrupt signals in a loop; on
// each it writes the debug line "received interrupt signal" and wakes every
// waiter of the returned notifier. The task lives as long as the runtime
// runs. A failure to listen for the signal stops the process ("must not fail").
std::shared_ptr<Notify> watch_interrupt_signal(boost::asio::io_context& runtime);

}  // namespace brevisto_common

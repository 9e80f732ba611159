#pragma once

// The worker's job threads, counted so the worker can wait for the last one
// before it ends: a job that outlived the worker would report to a channel
// nobody reads and log into a process that is shutting down.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace brevisto_client::worker {

class JobThreads : public std::enable_shared_from_this<JobThreads> {
 public:
  // Held by a job thread for its whole run; releasing it counts the job done.
  class Ticket {
   public:
    Ticket() = default;
    explicit Ticket(std::shared_ptr<JobThreads> owner) : owner_(std::move(owner)) {}
    Ticket(Ticket&&) noexcept = default;
    Ticket& operator=(Ticket&& other) noexcept {
      if (this != &other) {
        release();
        owner_ = std::move(other.owner_);
      }
      return *this;
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() { release(); }

   private:
    void release() {
      if (auto owner = std::move(owner_)) owner->leave();
    }
    std::shared_ptr<JobThreads> owner_;
  };

  // Counts a job before its thread starts.
  Ticket enter() {
    {
      std::lock_guard lock(mutex_);
      ++running_;
    }
    return Ticket(shared_from_this());
  }

  // Returns once every ticket given out has been released.
  void wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
  }

  std::size_t running() const {
    std::lock_guard lock(mutex_);
    return running_;
  }

 private:
  void leave() {
    std::lock_guard lock(mutex_);
    if (--running_ == 0) idle_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::size_t running_ = 0;
};

}  // namespace brevisto_client::worker

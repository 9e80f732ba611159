#pragma once
// A mutex that remembers a failure inside it: a guard destroyed while an
// exception unwinds marks the mutex poisoned, and later lockers get Poison.

#include <exception>
#include <expected>
#include <mutex>

#include "kivro_registry/error.h"

namespace kivro_registry {

class PoisonMutex;

class PoisonGuard {
 public:
  PoisonGuard(PoisonGuard&& other) noexcept
      : mutex_(other.mutex_), lock_(std::move(other.lock_)), exceptions_(other.exceptions_) {
    other.mutex_ = nullptr;
  }
  PoisonGuard& operator=(PoisonGuard&&) = delete;
  ~PoisonGuard();

 private:
  friend class PoisonMutex;
  PoisonGuard(PoisonMutex* m, std::unique_lock<std::mutex> lock)
      : mutex_(m), lock_(std::move(lock)), exceptions_(std::uncaught_exceptions()) {}
  PoisonMutex* mutex_;
  std::unique_lock<std::mutex> lock_;
  int exceptions_;
};

class PoisonMutex {
 public:
  std::expected<PoisonGuard, RegistryError> lock() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (poisoned_) return std::unexpected(RegistryError::poison());
    return PoisonGuard(this, std::move(lock));
  }
  void poison() {
    std::lock_guard<std::mutex> lock(mutex_);
    poisoned_ = true;
  }

 private:
  friend class PoisonGuard;
  std::mutex mutex_;
  bool poisoned_ = false;
};

inline PoisonGuard::~PoisonGuard() {
  if (mutex_ != nullptr && std::uncaught_exceptions() > exceptions_) mutex_->poisoned_ = true;
}

}  // namespace kivro_registry

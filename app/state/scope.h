#pragma once
// The two lifetimes of app state. A notifier kept for the run is a plain
// member of its owner. A notifier dropped when nobody watches it lives in a
// Scoped<T>: screens take a Lease while they show it; when the last lease is
// released the value is destroyed, and the next lease builds it afresh from
// its initial value. `invalidate` returns it at once to its initial value.
#include <functional>
#include <memory>
#include <utility>

namespace app::state {

template <class T>
class Scoped {
 public:
  explicit Scoped(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

  class Lease {
   public:
    Lease() = default;
    explicit Lease(Scoped* owner) : owner_(owner) {}
    Lease(Lease&& o) noexcept : owner_(std::exchange(o.owner_, nullptr)) {}
    Lease& operator=(Lease&& o) noexcept {
      if (this != &o) {
        release();
        owner_ = std::exchange(o.owner_, nullptr);
      }
      return *this;
    }
    ~Lease() { release(); }
    T& operator*() const { return *owner_->value_; }
    T* operator->() const { return owner_->value_.get(); }
    void release() {
      if (owner_) std::exchange(owner_, nullptr)->drop();
    }

   private:
    Scoped* owner_ = nullptr;
  };

  Lease acquire() {
    if (count_++ == 0) value_ = make_();
    return Lease(this);
  }
  // The live value, or null while nobody holds a lease.
  T* peek() const { return value_.get(); }
  int leases() const { return count_; }
  // Back to the initial value. Leases keep pointing at the same holder.
  void invalidate() {
    if (!value_) return;
    if constexpr (requires(T& t) { t.reset(); }) {
      value_->reset();
    } else {
      value_ = make_();
    }
  }

 private:
  void drop() {
    if (--count_ == 0) value_.reset();
  }

  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> value_;
  int count_ = 0;
};

}  // namespace app::state

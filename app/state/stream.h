#pragma once
// A broadcast stream: each subscriber gets the values added after it
// subscribed, in order, until it cancels.
#include <functional>
#include <map>

namespace app::state {

template <class T>
class Stream {
 public:
  using Id = int;
  Id subscribe(std::function<void(const T&)> f) {
    subscribers_[next_] = std::move(f);
    return next_++;
  }
  void cancel(Id id) { subscribers_.erase(id); }
  void add(const T& v) {
    auto copy = subscribers_;  // a subscriber may cancel while it runs
    for (auto& [id, f] : copy) {
      if (subscribers_.count(id)) f(v);
    }
  }
  std::size_t subscriber_count() const { return subscribers_.size(); }

 private:
  std::map<Id, std::function<void(const T&)>> subscribers_;
  Id next_ = 1;
};

}  // namespace app::state

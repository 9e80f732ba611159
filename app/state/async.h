#pragma once
// Waits without nested event loops: an Async<T> is a value that arrives
// later. Whoever waits hands it a continuation (`then`); whoever answers
// calls `resolve` once. A continuation given after the answer runs at once.
// Everything runs on the UI thread.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace app::state {

using Done = std::monostate;

template <class T>
class Async {
  struct Shared {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> waiters;
  };

 public:
  Async() : s_(std::make_shared<Shared>()) {}
  static Async ready(T v) {
    Async a;
    a.resolve(std::move(v));
    return a;
  }

  bool resolved() const { return s_->value.has_value(); }
  const std::optional<T>& value() const { return s_->value; }

  // The first answer wins; later ones are ignored.
  void resolve(T v) const {
    if (s_->value) return;
    s_->value = std::move(v);
    auto waiters = std::move(s_->waiters);
    s_->waiters.clear();
    for (auto& w : waiters) w(*s_->value);
  }

  void then(std::function<void(const T&)> f) const {
    if (s_->value) {
      f(*s_->value);
    } else {
      s_->waiters.push_back(std::move(f));
    }
  }

  // A new Async answered with f(value).
  template <class F>
  auto map(F f) const -> Async<std::invoke_result_t<F, const T&>> {
    Async<std::invoke_result_t<F, const T&>> out;
    then([out, f = std::move(f)](const T& v) { out.resolve(f(v)); });
    return out;
  }

  // A new Async answered when the Async that f returns is answered.
  template <class F>
  auto chain(F f) const -> std::invoke_result_t<F, const T&> {
    std::invoke_result_t<F, const T&> out;
    then([out, f = std::move(f)](const T& v) { f(v).then([out](const auto& r) { out.resolve(r); }); });
    return out;
  }

 private:
  std::shared_ptr<Shared> s_;
};

inline Async<Done> done() { return Async<Done>::ready(Done{}); }

}  // namespace app::state

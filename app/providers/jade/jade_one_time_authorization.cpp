/*
 * Keeps one grant under a count of watchers; life_ ties an answer to the watch period in which it
 * was asked for.
 */
#include "app/providers/jade/jade_one_time_authorization.h"

#include <utility>

namespace app::providers::jade {

JadeOneTimeAuthorization::JadeOneTimeAuthorization(std::function<state::Async<bool>()> check, QObject* parent)
    : QObject(parent), check_(std::move(check)) {}

state::Async<bool> JadeOneTimeAuthorization::authorize() {
  if (granted_) return state::Async<bool>::ready(true);
  if (!check_) return state::Async<bool>::ready(false);
  std::weak_ptr<int> alive = alive_;
  const std::uint64_t life = life_;
  // Two actions asked before the first answer both ask the user.
  return check_().map([this, alive, life](const bool& ok) {
    if (alive.expired()) return ok;
    // Asked in life 0, answered after the last watcher left (life 1): the caller still gets its
    // yes, but nothing is kept, even if a new screen watches by then.
    if (ok && !granted_ && life == life_ && watchers_ > 0) {
      granted_ = true;
      emit changed();
    }
    return ok;
  });
}

void JadeOneTimeAuthorization::watch() { ++watchers_; }

void JadeOneTimeAuthorization::unwatch() {
  if (watchers_ == 0 || --watchers_ > 0) return;
  ++life_;
  if (!granted_) return;
  granted_ = false;
  emit changed();
}

}  // namespace app::providers::jade

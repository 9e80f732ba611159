/*
 * Holds one lock state and one re-lock timer, with each change going through assign(), which
 * signals only a real difference. rebuild() starts the cycle in the constructor and again whenever
 * the timer fires. A request pushes the deadline out, while the device's answer arrives separately
 * through set_state().
 */
#include "app/providers/jade/jade_lock_repository.h"

#include "app/state/ui_thread.h"
#include "base/log.h"

#include <utility>

namespace app::providers::jade {

namespace {
constexpr std::string_view kJadeLockRepositoryTarget = "app::providers::jade";
using Kind = wallet::JadeLockState::Kind;
}  // namespace

JadeLockRepository::JadeLockRepository(Deps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  rebuild();
}

JadeLockRepository::~JadeLockRepository() {
  if (timer_) deps_.clock->cancel(*timer_);
}

wallet::JadeLockState JadeLockRepository::lockState() const {
  if (!is_jade_wallet()) return {Kind::unlocked, {}};
  return state_;
}

void JadeLockRepository::refreshJadeLockState() {
  if (!is_jade_wallet()) {
    base::log::warn(kJadeLockRepositoryTarget, "Its not a jade wallet!");
    return;
  }
  // Sent after the caller's step, so callers return first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        pb::To to;
        to.mutable_jade_unlock();
        if (deps_.send) deps_.send(to);
        extendTimer();
      },
      Qt::QueuedConnection);
}

void JadeLockRepository::extendTimer() {
  if (timer_) deps_.clock->cancel(*timer_);
  timer_ = deps_.clock->schedule(deps_.clock->now() + kLockAfter, state::on_ui_thread(alive_, [this] {
                                   // Cleared first because rebuild() arms a timer only when none
                                   // is held; with the spent id still here a Jade wallet would get
                                   // no further timer.
                                   timer_.reset();
                                   rebuild();
                                 }));
}

void JadeLockRepository::set_state(const wallet::JadeLockState& s) { assign(s); }

void JadeLockRepository::rebuild() {
  const bool jade = is_jade_wallet();
  // A running timer keeps its deadline: rebuilt 100 seconds after a request, a Jade wallet still
  // has 200 to go.
  if (jade && !timer_) extendTimer();
  if (!jade && timer_) {
    deps_.clock->cancel(*timer_);
    timer_.reset();
  }
  assign({jade ? Kind::locked : Kind::unlocked, {}});
}

void JadeLockRepository::dismiss_error() {
  if (state_.kind != Kind::error) return;
  assign({is_jade_wallet() ? Kind::locked : Kind::unlocked, {}});
}

void JadeLockRepository::assign(wallet::JadeLockState next) {
  // The text counts too, so a second error with another message is signalled.
  if (next.kind == state_.kind && next.message == state_.message) return;
  state_ = std::move(next);
  emit changed();
}

}  // namespace app::providers::jade

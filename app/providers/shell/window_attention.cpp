/*
 * Raises the window for incoming requests and may minimise it again once the last one is answered.
 * Deliveries, resolutions and abandonments pass through one queue, so a delivery that waits for
 * the window's reaction holds back the steps behind it. A raise opens an episode, a window event
 * or a two-second timer ends the wait, and flags gathered on the way decide about minimising.
 * QtAttentionWindow turns the window's signals into those events and carries out the actions,
 * while dispose goes past the queue.
 */
#include "app/providers/shell/window_attention.h"

#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace app::providers::shell {

namespace {
constexpr auto kTransitionWait = std::chrono::seconds(2);
}

DesktopWindowService::DesktopWindowService(AttentionWindow& window, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent), window_(window), clock_(std::move(clock)) {}

DesktopWindowService::~DesktopWindowService() {
  if (expect_timer_) clock_->cancel(*expect_timer_);
  if (wait_timer_) clock_->cancel(*wait_timer_);
}

// The clock may call late and from another thread, so the callback checks that the service still
// exists before posting and again when the posted call runs, as it may be destroyed in between.
std::function<void()> DesktopWindowService::on_my_thread(std::function<void(DesktopWindowService&)> f) {
  std::weak_ptr<int> alive = alive_;
  QPointer<DesktopWindowService> self(this);
  return [alive, self, f] {
    if (alive.expired() || !self) return;
    // The system clock fires on a thread of its own.
    QMetaObject::invokeMethod(
        self.data(), [alive, self, f] { if (!alive.expired() && self) f(*self); }, Qt::AutoConnection);
  };
}

DesktopWindowService::Result DesktopWindowService::serialized(Step work) {
  Result result;
  chain_.emplace_back(std::move(work), result);
  if (!running_) run_next();
  return result;
}

void DesktopWindowService::run_next() {
  // A step that finishes at once starts the next through the nested call; one that waits leaves
  // running_ set, which ends the loop until its finish comes back here.
  while (!chain_.empty() && !running_) {
    auto [work, result] = std::move(chain_.front());
    chain_.pop_front();
    // Steps still queued after dispose are answered without being run, so their callers are not
    // left waiting.
    if (disposed_) {
      result.resolve(std::nullopt);
      continue;
    }
    running_ = true;
    // A failed step answers its caller and never blocks the next one.
    work([this, result, alive = std::weak_ptr<int>(alive_)](std::optional<std::string> error) {
      // The callback holds the result itself and can answer it even when the service is gone;
      // members are touched only after the check.
      result.resolve(error);
      if (alive.expired()) return;
      running_ = false;
      run_next();
    });
  }
}

DesktopWindowService::Result DesktopWindowService::onRequestDelivered(int id) {
  return serialized([this, id](auto finish) { deliver(id, std::move(finish)); });
}

DesktopWindowService::Result DesktopWindowService::onRequestResolved(int id, NotificationRemovalReason reason) {
  return serialized([this, id, reason](auto finish) {
    resolve(id, reason);
    finish(std::nullopt);
  });
}

DesktopWindowService::Result DesktopWindowService::abandonEpisode() {
  return serialized([this](auto finish) {
    close_episode(true);
    finish(std::nullopt);
  });
}

void DesktopWindowService::dispose() {
  // Set first: ending a wait in close_episode runs the queue on, and the steps behind must see the
  // flag and not start.
  disposed_ = true;
  close_episode(true);
}

void DesktopWindowService::deliver(int id, std::function<void(std::optional<std::string>)> finish) {
  // Recorded even when the window is already in front, because resolve ignores ids it does not
  // find here.
  pending_.push_back(id);
  if (disposed_) return finish(std::nullopt);
  // A further request during an episode raises the window again but does not wait, and the note of
  // whether the window began minimised stays that of the first.
  if (episode_active_) {
    auto raised = raise_expecting_transition();
    return finish(raised ? std::nullopt : std::optional(raised.error()));
  }
  const bool minimized = window_.is_minimized();
  const bool visible = !minimized && window_.is_visible();
  const bool focused = visible && window_.is_focused();
  const auto disposition = minimized                ? WindowDisposition::minimized
                           : visible && focused ? WindowDisposition::active
                                                : WindowDisposition::visibleInactive;
  if (disposition == WindowDisposition::active || disposed_) return finish(std::nullopt);
  episode_active_ = true;
  raised_from_minimized_ = minimized;
  sync_listener();
  // Set before the raise: the window's event may come while it is raised.
  waiter_ = [this, finish, alive = std::weak_ptr<int>(alive_)] {
    if (alive.expired()) return;
    if (wait_timer_) clock_->cancel(*wait_timer_);
    wait_timer_.reset();
    // close_episode clears episode_active_ before it completes the waiter, so an aborted wait does
    // not count as a confirmed raise.
    raise_confirmed_ = episode_active_;
    finish(std::nullopt);
  };
  // A window event during the raise counts once the whole raise went
  // through: a later step may still fail.
  raising_ = true;
  seen_during_raise_ = false;
  auto raised = raise_expecting_transition();
  raising_ = false;
  if (!raised) {
    // Dropped before the episode is closed, since close_episode would otherwise complete it and
    // answer success ahead of the error.
    waiter_ = nullptr;
    close_episode(false);
    return finish(raised.error());
  }
  if (seen_during_raise_) return complete_waiter();
  wait_timer_ = clock_->schedule(clock_->now() + kTransitionWait, on_my_thread([finish](DesktopWindowService& s) {
    if (!s.waiter_) return;
    // No event in time: the episode stays, unconfirmed.
    s.waiter_ = nullptr;
    s.wait_timer_.reset();
    finish(std::nullopt);
  }));
}

void DesktopWindowService::complete_waiter() {
  if (!waiter_) return;
  if (raising_) {
    seen_during_raise_ = true;
    return;
  }
  // Emptied before the call, because finishing this delivery may start the next one, which sets a
  // waiter of its own.
  auto w = std::move(waiter_);
  waiter_ = nullptr;
  w();
}

std::expected<void, std::string> DesktopWindowService::raise_expecting_transition() {
  // The flag must be up before the raise, as the window may report focus or restore from within
  // it.
  expect();
  return raise();
}

std::expected<void, std::string> DesktopWindowService::raise() {
  // A request must never turn a key typed in another window into an answer
  // here: the window comes up without taking the focus.
  for (auto step : {&AttentionWindow::restore, &AttentionWindow::show, &AttentionWindow::bring_to_front}) {
    if (auto r = (window_.*step)(); !r) return r;
  }
  // Switching the hint on and straight off again avoids leaving the window pinned above the
  // others.
  auto on_top = window_.set_always_on_top(true);
  auto off = window_.set_always_on_top(false);  // also after a failure
  if (!on_top) return on_top;
  if (!off) return off;
  return window_.request_attention();
}

void DesktopWindowService::expect() {
  expecting_transition_ = true;
  // Each raise restarts the two seconds: raises at 0 s and 1.5 s keep transitions expected until
  // 3.5 s.
  if (expect_timer_) clock_->cancel(*expect_timer_);
  expect_timer_ = clock_->schedule(clock_->now() + kTransitionWait, on_my_thread([](DesktopWindowService& s) {
    s.expecting_transition_ = false;
    s.expect_timer_.reset();
  }));
}

void DesktopWindowService::onWindowFocus() {
  if (!listening_) return;
  sync_listener();
  // The service never gives the window the focus, so a focus that was not
  // expected is the user coming to answer: it keeps the raise confirmed.
  if (expecting_transition_) complete_waiter();
}

void DesktopWindowService::onWindowBlur() {
  // A blur within the expected time is taken as a side effect of the raise; a later one keeps the
  // window from being minimised when the request is answered.
  if (!listening_ || expecting_transition_) return;
  // The user moved the focus to another window.
  raise_confirmed_ = false;
}

void DesktopWindowService::onWindowRestore() {
  if (!listening_) return;
  on_transition();
}

void DesktopWindowService::on_transition() {
  if (expecting_transition_) {
    complete_waiter();
  } else {
    // The user brought the window up or moved the focus.
    raise_confirmed_ = false;
  }
}

void DesktopWindowService::resolve(int id, NotificationRemovalReason reason) {
  auto it = std::find(pending_.begin(), pending_.end(), id);
  if (it == pending_.end()) return;
  pending_.erase(it);
  // Only the last open request ends the episode, and its reason alone counts: if request 1 is
  // accepted and request 2 then expires, the window stays up.
  if (!pending_.empty()) return;
  if (!episode_active_) return sync_listener();
  const bool by_user =
      reason == NotificationRemovalReason::acceptedByUser || reason == NotificationRemovalReason::rejectedByUser;
  // Worked out before close_episode, which resets both flags.
  const bool minimize = raise_confirmed_ && raised_from_minimized_ && by_user;
  close_episode(false);
  if (minimize) (void)window_.minimize();
}

void DesktopWindowService::close_episode(bool forget_requests) {
  episode_active_ = false;
  raise_confirmed_ = false;
  raised_from_minimized_ = false;
  expecting_transition_ = false;
  // After a failed raise the ids are kept, and the next delivery can open a new episode.
  if (forget_requests) pending_.clear();
  if (expect_timer_) clock_->cancel(*expect_timer_);
  expect_timer_.reset();
  complete_waiter();  // a waiting delivery goes on at once
  sync_listener();
}

void DesktopWindowService::sync_listener() {
  if (listening_ != episode_active_) listening_ = episode_active_;
}

QtAttentionWindow::QtAttentionWindow(QWindow* window, QObject* parent) : QObject(parent), window_(window) {
  if (!window) return;
  connect(window, &QWindow::activeChanged, this, [this] {
    if (!service_ || !window_) return;
    if (window_->isActive()) {
      service_->onWindowFocus();
    } else {
      service_->onWindowBlur();
    }
  });
  // Any state other than minimised counts as a restore, maximised and full screen included.
  connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState s) {
    if (service_ && s != Qt::WindowMinimized) service_->onWindowRestore();
  });
}

namespace {
std::expected<void, std::string> gone() { return std::unexpected(std::string("the window is gone")); }
}  // namespace

bool QtAttentionWindow::is_minimized() const { return window_ && window_->windowStates() & Qt::WindowMinimized; }
bool QtAttentionWindow::is_visible() const { return window_ && window_->isVisible(); }
bool QtAttentionWindow::is_focused() const { return window_ && window_->isActive(); }
// Asks the platform to map or restore the window without activating it
// (honoured where the platform can); the platform reads it as it acts.
void QtAttentionWindow::without_activation(const std::function<void(QWindow&)>& act) {
  window_->setProperty("_q_showWithoutActivating", true);
  act(*window_);
  // The action may run handlers that destroy the window, so the pointer is checked again; an
  // invalid QVariant removes the property.
  if (window_) window_->setProperty("_q_showWithoutActivating", QVariant());
}
std::expected<void, std::string> QtAttentionWindow::restore() {
  if (!window_) return gone();
  // Only the minimised bit is cleared, so a maximised window stays maximised.
  without_activation([](QWindow& w) { w.setWindowStates(w.windowStates() & ~Qt::WindowMinimized); });
  return {};
}
std::expected<void, std::string> QtAttentionWindow::show() {
  if (!window_) return gone();
  without_activation([](QWindow& w) { w.show(); });
  return {};
}
std::expected<void, std::string> QtAttentionWindow::bring_to_front() {
  if (!window_) return gone();
  window_->raise();
  return {};
}
std::expected<void, std::string> QtAttentionWindow::request_attention() {
  if (!window_) return gone();
  // Until the user comes to the window.
  window_->alert(0);
  return {};
}
std::expected<void, std::string> QtAttentionWindow::present() {
  if (!window_) return gone();
  window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  // Asks for the keyboard focus, which the service's own raise leaves alone.
  window_->requestActivate();
  return {};
}
std::expected<void, std::string> QtAttentionWindow::set_always_on_top(bool on) {
  if (!window_) return gone();
  window_->setFlag(Qt::WindowStaysOnTopHint, on);
  return {};
}
std::expected<void, std::string> QtAttentionWindow::minimize() {
  if (!window_) return gone();
  window_->showMinimized();
  return {};
}

}  // namespace app::providers::shell

#include "moc_window_attention.cpp"

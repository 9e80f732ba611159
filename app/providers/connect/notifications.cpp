/*
 * Keeps the waiting web-app requests, newest first, and ends them when the user, the web app or
 * the clock says so. Changes to the list end in `update`, which sets the window badge, re-arms the
 * single timer for the earliest deadline and then emits `changed`. That timer fires on the clock's
 * thread and only queues `sweepExpired` to this object's thread, where the list is used.
 * `removeNotification` sends no answer itself, so `reject` and `sweepExpired` respond before they
 * call it. Loops that remove several entries run inside `batch`, which holds the timer back until
 * the end.
 */
#include "app/providers/connect/notifications.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/log.h"

namespace app::providers::connect {

namespace {

constexpr std::string_view kNotificationsTarget = "app::providers::connect::notifications";

// The deadline itself counts as reached, so a timer that fires exactly on time finds its entry
// due.
bool reached(Instant deadline, Instant now) { return now >= deadline; }

}  // namespace

std::string_view removal_reason_name(NotificationRemovalReason reason) {
  switch (reason) {
    case NotificationRemovalReason::acceptedByUser: return "acceptedByUser";
    case NotificationRemovalReason::rejectedByUser: return "rejectedByUser";
    case NotificationRemovalReason::expired: return "expired";
    case NotificationRemovalReason::remoteCancel: return "remoteCancel";
  }
  return "unknown";
}

std::optional<Instant> NotificationData::deadline() const {
  // No time to live means no deadline: such an entry is skipped by the timer and the sweep and
  // stays until something else removes it.
  if (!ttlMilliseconds) return std::nullopt;
  return createdAt + std::chrono::milliseconds(*ttlMilliseconds);
}

std::string NotificationData::text() const {
  const std::string item = canceled() ? "NotificationItemState.canceled()" : "NotificationItemState.empty()";
  const std::string ttl = ttlMilliseconds ? std::to_string(*ttlMilliseconds) : "null";
  const auto created = std::chrono::duration_cast<std::chrono::milliseconds>(createdAt.time_since_epoch()).count();
  std::string type;
  if (kind == NotificationKind::connect) {
    type = fmt::format("NotificationType.connect(reqId: {}, origin: {}, notificationItemState: {}, createdAt: {}, "
                       "ttlMilliseconds: {})",
                       reqId, origin, item, created, ttl);
  } else {
    type = fmt::format("NotificationType.signRequest(sign: {}, reqId: {}, origin: {}, notificationItemState: {}, "
                       "createdAt: {}, ttlMilliseconds: {})",
                       sign.ShortDebugString(), reqId, origin, item, created, ttl);
  }
  return fmt::format("NotificationData(id: {}, type: {})", id, type);
}

bool operator==(const NotificationData& a, const NotificationData& b) {
  return a.id == b.id && a.kind == b.kind && a.reqId == b.reqId && a.origin == b.origin && a.state == b.state &&
         a.createdAt == b.createdAt && a.ttlMilliseconds == b.ttlMilliseconds &&
         a.sign.SerializeAsString() == b.sign.SerializeAsString();
}

Notifications::Notifications(NotificationsDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  // The rest of the class uses the clock without a null check and relies on this default.
  if (!deps_.clock) deps_.clock = brevisto_common::ws::system_clock();
}

// Members outlive this body, so the clock is still there for the cancel. `alive_` goes with the
// members, which makes callbacks that come later find their weak pointer expired.
Notifications::~Notifications() { cancel_timer(); }

void Notifications::addNotification(const pb::From_SignerRequest& request) {
  const Instant now = deps_.clock->now();
  std::optional<std::int64_t> ttl;
  if (request.has_ttl_milliseconds()) {
    // Caps the time to live at ten years, 315,360,000,000 ms. Without the cap a huge unsigned
    // value could turn negative in the cast or overflow when added to the arrival time.
    ttl = static_cast<std::int64_t>(std::min<std::uint64_t>(request.ttl_milliseconds(), 10ull * 365 * 24 * 3600 * 1000));
  }
  // A time to live of 0 is over on arrival: the request is refused at once and gets no entry,
  // announcement or window raise.
  if (ttl && *ttl == 0) {
    base::log::warn(kNotificationsTarget,
                    "[Notifications] Dropped at delivery: reqId={} origin={} was already 0ms past its deadline on "
                    "arrival",
                    request.req_id(), request.origin());
    if (deps_.respond) deps_.respond(request.req_id(), false);
    return;
  }
  if (!request.has_connect() && !request.has_sign()) return;
  // Withdrawn entries do not count towards the bound, so cards about to leave do not block new
  // requests.
  if (pending_badge_count() >= kMaxPending) {
    // A flood is logged in a few lines: the first refusal, then one per hundred.
    if (refused_++ % 100 == 0) {
      base::log::warn(kNotificationsTarget, "[Notifications] Refused: reqId={} origin={}, {} requests are waiting already ({} refused)",
                      request.req_id(), request.origin(), kMaxPending, refused_);
    }
    if (deps_.respond) deps_.respond(request.req_id(), false);
    return;
  }
  NotificationData entry;
  // Ids start at 1 and are not reused. Their order is the order of arrival, which
  // `nextPendingRequest` relies on.
  entry.id = ++counter_;
  entry.kind = request.has_connect() ? NotificationKind::connect : NotificationKind::sign;
  entry.reqId = request.req_id();
  entry.origin = request.origin();
  entry.createdAt = now;
  entry.ttlMilliseconds = ttl;
  if (request.has_sign()) entry.sign = request.sign();
  on_window("raise the desktop window", [id = entry.id](shell::DesktopWindowService& w) {
    return w.onRequestDelivered(static_cast<int>(id));
  });
  list_.insert(list_.begin(), entry);
  // Gets the local entry, not the one in the list, so it stays valid if the list changes during
  // the call.
  if (deps_.announce) deps_.announce(entry);
  update();
}

// Withdrawal takes two steps. The entry is first marked and announced, so listeners can show it as
// withdrawn and its deadline stops counting; the removal follows after the current event, or at
// once when no queue is given.
void Notifications::cancelNotification(const std::string& reqId) {
  bool any = false;
  for (auto& n : list_) {
    if (n.reqId == reqId) {
      n.state = NotificationItemState::canceled;
      any = true;
    }
  }
  update();
  if (!any) return;
  auto run = [this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.expired()) return;
    // The ids are collected first because `removeNotification` erases from the list this loop
    // walks. All withdrawn entries are taken, not only those of this `reqId`; a later run may then
    // find nothing left.
    std::vector<std::int64_t> ids;
    for (const auto& n : list_) {
      if (n.canceled()) ids.push_back(n.id);
    }
    batch([&] {
      for (auto id : ids) removeNotification(id, NotificationRemovalReason::remoteCancel);
    });
  };
  if (deps_.after_event) {
    deps_.after_event(std::move(run));
  } else {
    run();
  }
}

// The badge and the listeners are brought up to date before the window service hears that the
// request is resolved. An unknown id removes nothing but still goes through both steps.
void Notifications::removeNotification(std::int64_t id, NotificationRemovalReason reason) {
  std::erase_if(list_, [&](const NotificationData& n) { return n.id == id; });
  update();
  on_window("put the desktop window back", [id, reason](shell::DesktopWindowService& w) {
    return w.onRequestResolved(static_cast<int>(id), reason);
  });
}

void Notifications::reject(std::int64_t id) {
  // A copy, since the removal below destroys the stored entry. A withdrawn request is removed
  // without an answer, because nobody waits for one.
  auto entry = getNotification(id);
  if (!entry) return;
  if (!entry->canceled() && deps_.respond) deps_.respond(entry->reqId, false);
  removeNotification(id, NotificationRemovalReason::rejectedByUser);
}

void Notifications::clearAll() {
  on_window("abandon the raise episode", [](shell::DesktopWindowService& w) { return w.abandonEpisode(); });
  // The entries only leave the list: no answer goes to the library, whose
  // requests end by their own time to live or the web app's withdrawal.
  cancel_timer();
  list_.clear();
  update();
}

void Notifications::sweepExpired() {
  cancel_timer();
  const Instant now = deps_.clock->now();
  // Copies of the due entries, because the loop below erases from `list_`. With deadlines at 10,
  // 10 and 25 seconds, a sweep at 10 refuses and removes the first two, and `batch` then arms the
  // timer for 25.
  std::vector<NotificationData> due;
  for (const auto& n : list_) {
    if (n.canceled()) continue;
    if (auto d = n.deadline(); d && reached(*d, now)) due.push_back(n);
  }
  batch([&] {
    for (const auto& n : due) {
      if (deps_.respond) deps_.respond(n.reqId, false);
      removeNotification(n.id, NotificationRemovalReason::expired);
    }
  });
}

std::optional<NotificationData> Notifications::getNotification(std::int64_t id) const {
  for (const auto& n : list_) {
    if (n.id == id) return n;
  }
  return std::nullopt;
}

// Both ids must belong to the same entry and it must still be waiting; otherwise the result is
// empty.
std::optional<NotificationData> Notifications::pendingRequest(std::int64_t id, const std::string& reqId) const {
  auto n = getNotification(id);
  if (!n || n->reqId != reqId || n->canceled()) return std::nullopt;
  return n;
}

std::optional<NotificationData> Notifications::nextPendingRequest() const {
  std::optional<NotificationData> best;
  for (const auto& n : list_) {
    // The lowest id is the oldest request. With 7 and 5 waiting and 4 withdrawn, the result is 5.
    if (!n.canceled() && (!best || n.id < best->id)) best = n;
  }
  return best;
}

bool Notifications::active_notifications() const {
  return std::any_of(list_.begin(), list_.end(), [](const auto& n) { return !n.canceled(); });
}

int Notifications::pending_badge_count() const {
  return static_cast<int>(std::count_if(list_.begin(), list_.end(), [](const auto& n) { return !n.canceled(); }));
}

std::optional<Instant> Notifications::nextExpiryDeadline() const {
  std::optional<Instant> best;
  for (const auto& n : list_) {
    if (n.canceled()) continue;
    if (auto d = n.deadline(); d && (!best || *d < *best)) best = d;
  }
  return best;
}

std::optional<std::int64_t> Notifications::remainingSeconds(std::int64_t id) const {
  auto n = getNotification(id);
  if (!n || n->canceled()) return std::nullopt;
  auto d = n->deadline();
  if (!d) return std::nullopt;
  const Instant now = deps_.clock->now();
  if (reached(*d, now)) return 0;
  // The cast cuts off fractions: 1.9 seconds left gives 1, and 0.4 gives 0 although the deadline
  // has not passed yet.
  return std::chrono::duration_cast<std::chrono::seconds>(*d - now).count();
}

void Notifications::setMenuSelection(std::optional<std::int64_t> id) {
  // Setting the same value again is silent, so whoever uses a selection has to clear it before the
  // same id can signal once more.
  if (menu_selection_ == id) return;
  menu_selection_ = id;
  emit menuSelectionChanged();
}

// The badge and the timer are set before the signal, so listeners meet a finished state. Inside a
// batch the signal still goes out for each removal; only the timer waits.
void Notifications::update() {
  if (auto* w = deps_.window ? deps_.window() : nullptr) w->setPendingBadge(pending_badge_count());
  rearm();
  emit changed();
}

void Notifications::rearm() {
  // During a sweep the entries not yet removed are already due, and arming for them would schedule
  // another sweep at once.
  if (batching_) return;
  cancel_timer();
  auto deadline = nextExpiryDeadline();
  if (!deadline) return;
  // One timer serves the whole list, set to the earliest deadline. The callback holds `alive_`
  // weakly, so a scheduled timer does not keep the token alive after the store is gone.
  timer_ = deps_.clock->schedule(*deadline, [this, alive = std::weak_ptr<int>(alive_)] {
    // The clock's thread: the sweep runs on the UI thread.
    if (alive.expired()) return;
    QMetaObject::invokeMethod(
        this,
        [this, alive] {
          if (!alive.expired()) sweepExpired();
        },
        Qt::QueuedConnection);
  });
}

// Does nothing when no timer is set, so callers need not check first.
void Notifications::cancel_timer() {
  if (timer_) deps_.clock->cancel(*timer_);
  timer_.reset();
}

// Batches must not be nested: the flag is a plain bool, and an inner batch would clear it and arm
// the timer before the outer one is done.
void Notifications::batch(const std::function<void()>& work) {
  batching_ = true;
  work();
  batching_ = false;
  rearm();
}

// Does nothing without a desktop window. `action` completes the log line, as in "Cannot raise the
// desktop window", and is copied into a string so the continuation does not depend on the caller's
// pointer.
void Notifications::on_window(const char* action,
                              const std::function<shell::DesktopWindowService::Result(shell::DesktopWindowService&)>&
                                  step) {
  auto* w = deps_.window ? deps_.window() : nullptr;
  if (!w) return;
  step(*w).then([action = std::string(action)](const std::optional<std::string>& error) {
    if (error) base::log::error(kNotificationsTarget, "[Notifications] Cannot {}: {}", action, *error);
  });
}

}  // namespace app::providers::connect

#pragma once
// The store of web-app requests waiting for the user: connect requests and
// sign requests from the library (From.signerRequest), newest first, each
// with the store's own id, its arrival time and its deadline. Every request
// leaves the store answered: accepted (the acceptance sends it), rejected by
// the user, dismissed with the menu, or past its deadline are answered with a
// refusal; a request the web app withdrew (From.signerCancel) needs none.
// Timers run on the injectable clock and act on the UI thread.

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/providers/shell/window_attention.h"
#include "brevisto.pb.h"
#include "brevisto_common/ws/clock.h"

namespace app::providers::connect {

namespace pb = brevisto::proto;
using Clock = brevisto_common::ws::Clock;
using Instant = brevisto_common::ws::Instant;
using shell::NotificationRemovalReason;

enum class NotificationItemState { empty, canceled };
enum class NotificationKind { connect, sign };

std::string_view removal_reason_name(NotificationRemovalReason reason);

struct NotificationData {
  std::int64_t id = 0;
  NotificationKind kind = NotificationKind::connect;
  std::string reqId;
  std::string origin;
  NotificationItemState state = NotificationItemState::empty;
  Instant createdAt{};
  std::optional<std::int64_t> ttlMilliseconds;
  pb::From_SignerRequest_Sign sign;  // sign requests only

  bool canceled() const { return state == NotificationItemState::canceled; }
  std::optional<Instant> deadline() const;
  // "NotificationData(id: 1, type: NotificationType.connect(reqId: ..., ...))"
  std::string text() const;
  friend bool operator==(const NotificationData& a, const NotificationData& b);
};

struct NotificationsDeps {
  std::shared_ptr<Clock> clock;
  // Sends To.signerResponse.
  std::function<void(const std::string& reqId, bool accept)> respond;
  // Runs work after the current event (the after-event queue).
  std::function<void(std::function<void()>)> after_event;
  // Announces a new request (an OS notification on the desktop).
  std::function<void(const NotificationData&)> announce;
  // The desktop window's attention service; null on the phone-style interface.
  std::function<shell::DesktopWindowService*()> window;
};

class Notifications : public QObject {
  Q_OBJECT
  Q_PROPERTY(int pendingCount READ pending_badge_count NOTIFY changed)
  Q_PROPERTY(bool active READ active_notifications NOTIFY changed)

 public:
  // Requests waiting for the user at once: what a person can go through.
  // One past it is answered as refused, without a prompt or a raise.
  static constexpr int kMaxPending = 50;

  explicit Notifications(NotificationsDeps deps, QObject* parent = nullptr);
  ~Notifications() override;

  void addNotification(const pb::From_SignerRequest& request);
  void cancelNotification(const std::string& reqId);
  void removeNotification(std::int64_t id, NotificationRemovalReason reason);
  // The user's refusal: answered, then removed.
  void reject(std::int64_t id);
  // The menu's "clear all": every pending request is answered as refused.
  void clearAll();
  void sweepExpired();

  const std::vector<NotificationData>& list() const { return list_; }
  std::optional<NotificationData> getNotification(std::int64_t id) const;
  std::optional<NotificationData> pendingRequest(std::int64_t id, const std::string& reqId) const;
  std::optional<NotificationData> nextPendingRequest() const;
  bool active_notifications() const;
  int pending_badge_count() const;
  std::optional<Instant> nextExpiryDeadline() const;
  // Whole seconds left before the entry's deadline (0 once it passed);
  // none for an unknown, withdrawn or deadline-less entry.
  std::optional<std::int64_t> remainingSeconds(std::int64_t id) const;

  // The entry the notification menu is to open at.
  std::optional<std::int64_t> menuSelection() const { return menu_selection_; }
  void setMenuSelection(std::optional<std::int64_t> id);

 signals:
  void changed();
  void menuSelectionChanged();

 private:
  void update();
  void rearm();
  void cancel_timer();
  void batch(const std::function<void()>& work);
  void on_window(const char* action, const std::function<shell::DesktopWindowService::Result(
                                         shell::DesktopWindowService&)>& step);

  NotificationsDeps deps_;
  std::vector<NotificationData> list_;
  std::int64_t counter_ = 0;
  std::uint64_t refused_ = 0;  // requests refused for the bound
  std::optional<std::uint64_t> timer_;
  bool batching_ = false;
  std::optional<std::int64_t> menu_selection_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::connect

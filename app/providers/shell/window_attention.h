#pragma once
// Brings the desktop window to the front when a web app's connect or sign
// request arrives, and minimises it again after the user answered, when it
// was this service that raised it out of the minimised state and the user
// did not move the focus meanwhile. Driven by the store of pending requests.
//
// Raising never takes the keyboard focus from the window the user is typing
// in: the window is restored, shown and stacked on top without being
// activated, and asks the desktop for the user's attention. Only the user's
// own click or key brings the focus to it.
#include "app/state/async.h"
#include "brevisto_common/ws/clock.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QWindow;

namespace app::providers::shell {

// What the service asks of the window; each action may fail. None of them
// activates the window.
class AttentionWindow {
 public:
  virtual ~AttentionWindow() = default;
  virtual bool is_minimized() const = 0;
  virtual bool is_visible() const = 0;
  virtual bool is_focused() const = 0;
  virtual std::expected<void, std::string> restore() = 0;
  virtual std::expected<void, std::string> show() = 0;
  // Above the other windows, the keyboard focus left where it is.
  virtual std::expected<void, std::string> bring_to_front() = 0;
  virtual std::expected<void, std::string> set_always_on_top(bool on) = 0;
  // The desktop's sign that the window wants the user (a flashing task bar
  // entry, an urgent hint).
  virtual std::expected<void, std::string> request_attention() = 0;
  virtual std::expected<void, std::string> minimize() = 0;
};

enum class WindowDisposition { active, visibleInactive, minimized };
enum class NotificationRemovalReason { acceptedByUser, rejectedByUser, expired, remoteCancel };

class DesktopWindowService : public QObject {
  Q_OBJECT
 public:
  using Clock = brevisto_common::ws::Clock;
  // Each queued operation answers its failure, or none.
  using Result = state::Async<std::optional<std::string>>;

  DesktopWindowService(AttentionWindow& window, std::shared_ptr<Clock> clock, QObject* parent = nullptr);
  ~DesktopWindowService() override;

  Result onRequestDelivered(int id);
  Result onRequestResolved(int id, NotificationRemovalReason reason);
  Result abandonEpisode();
  void setPendingBadge(int) {}
  void dispose();

  // Window events; heard only while an episode is under way.
  void onWindowFocus();
  void onWindowBlur();
  void onWindowRestore();

  bool listening() const { return listening_; }
  bool episode_active() const { return episode_active_; }

 private:
  using Step = std::function<void(std::function<void(std::optional<std::string>)> finish)>;
  Result serialized(Step work);
  void run_next();
  void deliver(int id, std::function<void(std::optional<std::string>)> finish);
  void resolve(int id, NotificationRemovalReason reason);
  std::expected<void, std::string> raise_expecting_transition();
  std::expected<void, std::string> raise();
  void expect();
  void on_transition();
  void close_episode(bool forget_requests);
  void sync_listener();
  void complete_waiter();
  std::function<void()> on_my_thread(std::function<void(DesktopWindowService&)> f);

  AttentionWindow& window_;
  std::shared_ptr<Clock> clock_;
  std::vector<int> pending_;
  bool episode_active_ = false;
  bool expecting_transition_ = false;
  bool raise_confirmed_ = false;
  bool disposed_ = false;
  bool raised_from_minimized_ = false;
  bool listening_ = false;
  std::optional<std::uint64_t> expect_timer_;
  std::optional<std::uint64_t> wait_timer_;
  std::function<void()> waiter_;
  bool raising_ = false;
  bool seen_during_raise_ = false;
  std::deque<std::pair<Step, Result>> chain_;
  bool running_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The window of the desktop interface as the service sees it; focus, blur
// and restore events reach `service` while it listens.
class QtAttentionWindow : public QObject, public AttentionWindow {
  Q_OBJECT
 public:
  explicit QtAttentionWindow(QWindow* window, QObject* parent = nullptr);
  void set_service(DesktopWindowService* service) { service_ = service; }
  bool is_minimized() const override;
  bool is_visible() const override;
  bool is_focused() const override;
  std::expected<void, std::string> restore() override;
  std::expected<void, std::string> show() override;
  std::expected<void, std::string> bring_to_front() override;
  std::expected<void, std::string> set_always_on_top(bool on) override;
  std::expected<void, std::string> request_attention() override;
  std::expected<void, std::string> minimize() override;
  // For the user's own click on one of the app's desktop notifications: the
  // window comes up and takes the focus.
  std::expected<void, std::string> present();

 private:
  void without_activation(const std::function<void(QWindow&)>& act);
  QPointer<QWindow> window_;
  QPointer<DesktopWindowService> service_;
};

}  // namespace app::providers::shell

#pragma once
// Web-app connections in the app, kept for the run: the pending requests,
// the sessions, automatic signing, the acceptance and the app links. The
// bridge's dispatcher reaches it through the settings services (the
// signer-request, session and link operations), the screens through QML
// (`App.connect`).

#include <QObject>

#include <functional>
#include <memory>

#include "app/providers/connect/app_links.h"
#include "app/providers/connect/autosign.h"
#include "app/providers/connect/notification_helper.h"
#include "app/providers/connect/notifications.h"
#include "app/providers/connect/os_notifications.h"
#include "app/providers/connect/sessions.h"

namespace app::providers::connect {

struct ConnectDeps {
  std::shared_ptr<Clock> clock;
  // Sends one To message to the library.
  std::function<void(const pb::To&)> send;
  std::function<void(std::function<void()>)> after_event;
  std::function<shell::DesktopWindowService*()> window;
  std::function<void(const NotificationData&)> announce;
  // Shows a text message of the trading server as a desktop notification.
  std::function<void(const QString& title, const QString& body)> post_message;
  std::function<state::Async<bool>()> gate;
  // Brings the window to the front (a clicked notification).
  std::function<void()> show_window;
  // Closes the desktop popups before a clicked request opens the menu.
  std::function<void()> close_popups;
  std::function<std::map<std::string, bool>()> autosign_domains;
  std::function<void(const std::string&, bool)> set_autosign_domain;
  UniversalLinkDeps links;  // its send_app_link is filled in here when empty
  // Where clicked payloads that name a transaction lead; its send,
  // server_connected and on_request_payload are filled in here when empty.
  TxRoutingDeps tx_routing;
  // Phone-style interface only: a swap link's order is asked for (the
  // markets tab shown, the quote started afresh) once the server is up.
  std::function<bool()> phone_style;
  std::function<void(std::int64_t orderId, const std::string& privateId)> start_swap_order;
  std::function<bool()> server_connected;
  AutosignCaps caps{};
};

class ConnectState : public QObject {
  Q_OBJECT

 public:
  explicit ConnectState(ConnectDeps deps, QObject* parent = nullptr);

  Notifications& notifications() { return notifications_; }
  VuziruvaSessionNotifier& sessions() { return sessions_; }
  Autosign& autosign() { return autosign_; }
  SignerAcceptance& acceptance() { return acceptance_; }
  UniversalLink& links() { return links_; }
  BrevistoNotificationHelper& notificationHelper() { return notification_helper_; }

  // The dispatcher's operations.
  void replaceSessions(const pb::From_SessionList& list);
  // A new session; a domain that had no session left starts without
  // automatic signing, whatever an earlier session of it had.
  void addSession(const pb::Session& session);
  void removeSessions(const std::string& sessionId);
  // Sends To.signerResponse; an accepted sign request carries the pset_hash
  // it was shown with.
  void respond(const std::string& reqId, bool accept, const std::string& psetHash = {});
  // A text message of the trading server, shown as a desktop notification;
  // a click on it brings the window up and routes nothing.
  void showServerMessage(const std::string& title, const std::string& body);
  // The wallet's protection gate (the PIN entry when the PIN is on).
  state::Async<bool> authenticate() const;
  bool hasLocalSession(const std::string& domain) const;
  // Whether a sign request of this origin may be signed automatically: its
  // switch is on and a local session of the origin lives.
  bool autosignApplies(const std::string& origin) const;
  // The outcome of the last link handled.
  const LinkResultState& linkResult() const { return link_result_; }
  void setLinkResult(LinkResultState r);
  // The client starts afresh: every accept still waiting ends and sends
  // nothing when its check finishes.
  void clientStarting();
  // The server connection went up or down: a waiting swap link goes on.
  void onServerConnection();
  // A clicked desktop notification: a web-app request's payload opens the
  // notification menu at that request while it is still in the store; a
  // payload that names a transaction opens its details, at once or when
  // the transaction arrives.
  void onNotificationPayload(const QString& payload);
  // The library's transaction updates and shown transactions (the wallet
  // state holds them already) reach the waiting payloads after the event.
  void onTransactionsUpdated(const pb::From_UpdatedTxs& m);
  void onTransactionShown(const pb::TransItem& item);
  // The OS notification of a new request (title, payload JSON).
  static std::pair<QString, std::string> announcement(const NotificationData& n);
  // Logs what became of the OS notification of `n`: none, the service took
  // it; else its error.
  static void log_announcement(const NotificationData& n, const std::optional<std::string>& error);

 signals:
  void linkResultChanged();

 private:
  void act_on_link();
  void on_request_payload(const std::string& data);
  void after_event(std::function<void()> work);

  ConnectDeps deps_;
  Notifications notifications_;
  VuziruvaSessionNotifier sessions_;
  Autosign autosign_;
  SignerAcceptance acceptance_;
  UniversalLink links_;
  BrevistoNotificationHelper notification_helper_;
  LinkResultState link_result_;
  bool swap_link_queued_ = false;
};

}  // namespace app::providers::connect

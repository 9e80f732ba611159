#pragma once
// The phone-style screens of web-app connections: the request dialog that
// stands over every page while a connect or sign request waits (opened for
// the next pending request, removed as soon as the request stops pending),
// and the list of sessions with their disconnect and autosign controls.
#include "app/providers/connect/connect_state.h"
#include "app/state/dialog_service.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace app::providers::connect {

// The fields of one request for the screens: {id, reqId, kind ("connect",
// "sign"), origin, ttl (seconds left, -1 without one)} and, for a sign
// request, balances and recipients [{address, amount, assetId, ticker}],
// networkFee, networkTicker and policyAssetId; amounts in full.
QVariantMap request_fields(const NotificationData& n, const std::map<std::string, pb::Asset>& assets,
                           const std::string& policy, std::optional<std::int64_t> seconds_left);

struct ConnectViewDeps {
  ConnectState& connect;
  state::DialogService& dialogs;
  std::function<void(const pb::To&)> send;
  // The known assets and the policy asset, for the amounts of a sign request.
  std::function<std::map<std::string, pb::Asset>()> assets;
  std::function<std::string()> policy_asset;
  // Whether the request dialog is used (the phone-style interface).
  std::function<bool()> enabled;
};

class ConnectView : public QObject {
  Q_OBJECT
  // The request the dialog shows: {id, reqId, kind ("connect", "sign"),
  // origin, ttl (seconds left, -1 without one), balances and recipients
  // [{address, amount, assetId, ticker}], networkFee, networkTicker}; empty
  // while none is shown.
  Q_PROPERTY(QVariantMap request READ request NOTIFY changed)
  // The shown request is being accepted (the protection check runs).
  Q_PROPERTY(bool accepting READ accepting NOTIFY changed)
  // [{sessionId, domain, isLocal, autosign}] in the library's order.
  Q_PROPERTY(QVariantList sessions READ sessions NOTIFY changed)
  Q_PROPERTY(int sessionCount READ session_count NOTIFY changed)

 public:
  explicit ConnectView(ConnectViewDeps deps, QObject* parent = nullptr);

  QVariantMap request() const;
  bool accepting() const;
  QVariantList sessions() const;
  int session_count() const;

  // Opens the dialog of the next pending request when none is shown.
  void update();

  Q_INVOKABLE void accept();
  // The close button and back: refused at once, and this dialog closes.
  Q_INVOKABLE void reject();
  Q_INVOKABLE void openSessions();
  Q_INVOKABLE void stopSession(const QString& sessionId);
  Q_INVOKABLE void disconnectAll();
  // Switching on asks the protection gate first and is refused for a
  // domain without a local session; switching off is immediate.
  Q_INVOKABLE void setAutosign(const QString& domain, bool on);

 signals:
  void changed();

 private:
  struct Shown {
    std::int64_t id = 0;
    std::string reqId;
    int dialogId = 0;
  };
  void on_closed(std::int64_t id, const std::string& reqId);

  ConnectViewDeps deps_;
  std::optional<Shown> shown_;
  bool opening_ = false;
  QTimer tick_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::connect

#pragma once
// The desktop toolbar's web-app menus over the same connect state as the
// phone-style dialogs: the notifications menu with one card per request in
// the store (newest first, withdrawn ones too until the store drops them)
// and the connections menu over the session list of `ConnectView`.
//
// The notifications menu opens by itself when a request starts waiting and
// closes when none waits any more, but it never takes the keyboard focus by
// itself: a request is accepted only by a click or by a key on a button the
// user moved the focus to.

#include <QAbstractListModel>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/providers/connect/connect_view.h"

namespace app::providers::connect {

// The card heights of the menu: the withdrawn forms are shorter.
int notification_item_height(NotificationKind kind, bool cancelled);

// The store's entries as rows; row changes, never a reset, so cards keep
// their state while requests come and go.
class NotificationListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    NotificationIdRole = Qt::UserRole + 1,
    KindRole,
    ReqIdRole,
    OriginRole,
    CancelledRole,
    TtlRole,
    AcceptingRole,
    BalancesRole,
    RecipientsRole,
    NetworkFeeRole,
    NetworkTickerRole,
    PolicyAssetIdRole,
    ItemHeightRole,
  };
  struct Row {
    std::int64_t id = 0;
    QVariantMap fields;
  };

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(rows_.size()); }
  const std::vector<Row>& rows() const { return rows_; }

  // The new rows, newest first; rows keep their place by id.
  void sync(std::vector<Row> next);

 signals:
  void countChanged();

 private:
  std::vector<Row> rows_;
};

struct DesktopMenusDeps {
  ConnectState& connect;
  ConnectView& view;
  std::function<std::map<std::string, pb::Asset>()> assets;
  std::function<std::string()> policy_asset;
};

class DesktopConnectMenus : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* notifications READ notifications_model CONSTANT)
  Q_PROPERTY(bool notificationsOpen READ notifications_open NOTIFY changed)
  // Any entry in the store (the bell is drawn filled).
  Q_PROPERTY(bool hasNotifications READ has_notifications NOTIFY changed)
  // A request waits for an answer (the marker on the bell).
  Q_PROPERTY(bool active READ active NOTIFY changed)
  Q_PROPERTY(int pendingCount READ pending_count NOTIFY changed)
  // The menu's height: the newest card shows whole, older ones scroll.
  Q_PROPERTY(int menuHeight READ menu_height NOTIFY changed)
  Q_PROPERTY(bool connectionsOpen READ connections_open NOTIFY changed)
  Q_PROPERTY(bool hasSessions READ has_sessions NOTIFY changed)

 public:
  explicit DesktopConnectMenus(DesktopMenusDeps deps, QObject* parent = nullptr);

  NotificationListModel& model() { return model_; }
  bool notifications_open() const { return notifications_open_; }
  bool has_notifications() const;
  bool active() const;
  int pending_count() const;
  int menu_height() const;
  bool connections_open() const { return connections_open_; }
  bool has_sessions() const;

  Q_INVOKABLE void toggleNotifications();
  Q_INVOKABLE void closeNotifications();
  Q_INVOKABLE void toggleConnections();
  Q_INVOKABLE void closeConnections();
  // Every waiting request is refused and the list empties; the menu stays.
  Q_INVOKABLE void clearAll();
  // "Cancel": the refusal is sent, then the entry leaves the store.
  Q_INVOKABLE void reject(qint64 id);
  // "Connect" or "Broadcast": through the acceptance and its protection gate.
  Q_INVOKABLE void accept(qint64 id);
  // Rebuilds the rows (the store, the acceptance or the time left changed).
  void refresh();

 signals:
  void changed();

 private:
  QObject* notifications_model() { return &model_; }
  void on_store_changed();
  void set_notifications_open(bool open);

  DesktopMenusDeps deps_;
  NotificationListModel model_;
  bool notifications_open_ = false;
  bool connections_open_ = false;
  bool was_active_ = false;
  std::int64_t newest_seen_ = 0;
  QTimer tick_;
};

}  // namespace app::providers::connect

#pragma once
// A stand-in for the desktop notification service on a private session bus,
// for the tests of notifications: the bus is a dbus-daemon of its own
// without service activation, so that only the stand-in answers for
// org.freedesktop.Notifications; it records every Notify and can click a
// notification as the user would.
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace app::test_support {

// The service's side: records each Notify and answers with a fresh id, or
// with an error while `refuse` is set; tells its capabilities.
class StandInNotifications : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString app, summary, body;
    QStringList actions;
  };
  std::vector<Call> calls;
  bool refuse = false;
  uint next = 40;
  // What GetCapabilities answers; "body-markup" makes bodies markup.
  QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

 public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int);
};

// A private session bus; its address is what DBUS_SESSION_BUS_ADDRESS names.
class PrivateSessionBus {
 public:
  static std::expected<std::unique_ptr<PrivateSessionBus>, std::string> start();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
  const QString& address() const { return address_; }

 private:
  PrivateSessionBus() = default;
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> daemon_;
  QString address_;
};

// The stand-in registered as the notification service on its own connection
// (named `connection`) to the bus at `address`.
class NotificationService {
 public:
  NotificationService(const QString& address, QString connection = QStringLiteral("stand-in"));
  ~NotificationService();
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;
  bool registered() const { return registered_; }
  StandInNotifications& stand_in() { return stand_in_; }
  // The user clicks notification `id` (its default action).
  bool click(uint id);

 private:
  QString name_;
  QDBusConnection bus_;
  StandInNotifications stand_in_;
  bool registered_ = false;
};

}  // namespace app::test_support

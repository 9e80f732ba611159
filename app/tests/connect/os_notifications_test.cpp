// Desktop notifications against a stand-in notification service on a private
// session bus: what a web-app request's notification carries, the click that
// opens the notification menu at the request, the trading server's message
// whose click only brings the window up, and a service that refuses.
#include "app/providers/connect/connect_state.h"
#include "app/providers/connect/os_notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace app::providers::connect {

// The service's side: records each Notify and answers with a fresh id, or
// with an error while `refuse` is set.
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

 public slots:
  uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int) {
    if (refuse) {
      sendErrorReply(QStringLiteral("org.freedesktop.Notifications.Error.Refused"),
                     QStringLiteral("notifications are off"));
      return 0;
    }
    calls.push_back({app, summary, body, actions});
    return ++next;
  }
};

namespace {

template <typename F>
bool wait_until(F&& done, int ms = 10'000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A private session bus without service activation, so that only the
// stand-in below answers for the notification service.
class NotificationBus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QFile config(dir_->path() + "/bus.conf");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:tmpdir=" + dir_->path().toUtf8() + "</listen>"
                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    bus_ = new QProcess;
    bus_->start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus_->waitForStarted());
    ASSERT_TRUE(wait_until([] { return bus_->canReadLine() || bus_->waitForReadyRead(50); }));
    address_ = new QString(QString::fromUtf8(bus_->readLine().trimmed()));
    ASSERT_FALSE(address_->isEmpty());
  }
  static void TearDownTestSuite() {
    if (bus_) {
      bus_->terminate();
      if (!bus_->waitForFinished(5000)) bus_->kill();
      bus_->waitForFinished();
    }
    delete bus_;
    delete dir_;
    delete address_;
    bus_ = nullptr;
  }

  void SetUp() override {
    service_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(*address_, "stand-in"));
    client_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(*address_, "client"));
    ASSERT_TRUE(service_bus->isConnected());
    ASSERT_TRUE(service_bus->registerObject("/org/freedesktop/Notifications", &stand_in,
                                            QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service_bus->registerService("org.freedesktop.Notifications"));
  }
  void TearDown() override {
    service_bus->unregisterService("org.freedesktop.Notifications");
    service_bus->unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus("stand-in");
    QDBusConnection::disconnectFromBus("client");
  }

  void click(uint id) {
    auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                             "ActionInvoked");
    signal << id << QStringLiteral("default");
    ASSERT_TRUE(service_bus->send(signal));
  }

  static QProcess* bus_;
  static QTemporaryDir* dir_;
  static QString* address_;
  std::unique_ptr<QDBusConnection> service_bus, client_bus;
  StandInNotifications stand_in;
};

QProcess* NotificationBus::bus_ = nullptr;
QTemporaryDir* NotificationBus::dir_ = nullptr;
QString* NotificationBus::address_ = nullptr;

TEST_F(NotificationBus, RequestNotificationOpensTheMenuAtItsRequestWhenClicked) {
  DesktopNotifications notifications(*client_bus);
  ConnectDeps d;
  bool shown = false;
  d.show_window = [&] { shown = true; };
  d.announce = [&](const NotificationData& n) {
    const auto [title, payload] = ConnectState::announcement(n);
    notifications.showNotification(title, QString(), QString::fromStdString(payload));
  };
  ConnectState c(std::move(d));
  QObject::connect(&notifications, &DesktopNotifications::activated, &c,
                   [&](const QString& payload) { c.onNotificationPayload(payload); });

  pb::From_SignerRequest request;
  request.set_req_id("q1");
  request.set_origin("dex.example");
  request.set_ttl_milliseconds(60'000);
  request.mutable_sign();
  c.notifications().addNotification(request);
  ASSERT_TRUE(wait_until([&] { return stand_in.calls.size() == 1; }));
  EXPECT_EQ(stand_in.calls[0].app, "BreVisto");
  EXPECT_EQ(stand_in.calls[0].summary, "Corvalink: Signature Required");
  EXPECT_EQ(stand_in.calls[0].body, "");
  EXPECT_EQ(stand_in.calls[0].actions.value(0), "default");

  // A click on another program's notification is not ours.
  click(7);
  QCoreApplication::processEvents();
  click(stand_in.next);
  ASSERT_TRUE(wait_until([&] { return c.notifications().menuSelection().has_value(); }));
  EXPECT_EQ(c.notifications().menuSelection(), 1);
  EXPECT_TRUE(shown);
}

TEST_F(NotificationBus, ServerMessageIsShownAndItsClickBringsTheWindowUpOnly) {
  DesktopNotifications notifications(*client_bus);
  ConnectDeps d;
  int shown = 0;
  d.show_window = [&] { ++shown; };
  d.post_message = [&](const QString& title, const QString& body) { notifications.showNotification(title, body); };
  ConnectState c(std::move(d));
  QObject::connect(&notifications, &DesktopNotifications::activated, &c,
                   [&](const QString& payload) { c.onNotificationPayload(payload); });

  c.showServerMessage("Maintenance", "Trading pauses at 10:00 UTC.");
  ASSERT_TRUE(wait_until([&] { return stand_in.calls.size() == 1; }));
  EXPECT_EQ(stand_in.calls[0].summary, "Maintenance");
  EXPECT_EQ(stand_in.calls[0].body, "Trading pauses at 10:00 UTC.");
  EXPECT_EQ(stand_in.calls[0].actions.value(0), "default");
  click(stand_in.next);
  ASSERT_TRUE(wait_until([&] { return shown == 1; }));
  EXPECT_FALSE(c.notifications().menuSelection().has_value());
}

TEST_F(NotificationBus, ARefusedNotificationIsReportedAndThePayloadReads) {
  DesktopNotifications notifications(*client_bus);
  stand_in.refuse = true;
  std::optional<std::optional<std::string>> result;
  notifications.showNotification("t", "b").then([&](const std::optional<std::string>& e) { result = e; });
  ASSERT_TRUE(wait_until([&] { return result.has_value(); }));
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(**result, "notifications are off");

  const auto p = FCMPayload::forRequest(FCMPayloadType::vuziruvaSign, 7);
  EXPECT_EQ(p.toJsonString(), R"({"type":"VuziruvaSign","txid":null,"data":"{\"notificationId\":7}"})");
  EXPECT_EQ(FCMPayload::fromJson(p.toJsonString())->notificationId(), 7);
  EXPECT_FALSE(FCMPayload::fromJson(R"({"type":"Other"})"));
  EXPECT_FALSE(FCMPayload::fromJson(R"({"type":null})")->type);
  EXPECT_FALSE(FCMPayload::fromJson(R"({})")->type);
}

}  // namespace
}  // namespace app::providers::connect

#include "os_notifications_test.moc"

#include "app/tests/connect/notification_bus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>

namespace app::test_support {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

uint StandInNotifications::Notify(const QString& app, uint, const QString&, const QString& summary,
                                  const QString& body, const QStringList& actions, const QVariantMap&, int) {
  // sendErrorReply() makes Qt D-Bus ignore the slot's return value, so the caller gets the error
  // and not id 0. A refused call is not recorded and uses up no id.
  if (refuse) {
    sendErrorReply(QStringLiteral("org.freedesktop.Notifications.Error.Refused"), QStringLiteral("notifications are off"));
    return 0;
  }
  calls.push_back({app, summary, body, actions});
  // Incremented before it is returned: from 40 the first id is 41, and `next` then equals the id
  // last issued, which is how the tests know what to click.
  return ++next;
}

std::expected<std::unique_ptr<PrivateSessionBus>, std::string> PrivateSessionBus::start() {
  std::unique_ptr<PrivateSessionBus> bus(new PrivateSessionBus);
  if (!bus->dir_.isValid()) return std::unexpected(std::string("no folder for the bus"));
  QFile config(bus->dir_.path() + "/bus.conf");
  if (!config.open(QIODevice::WriteOnly)) return std::unexpected(std::string("cannot write the bus configuration"));
  config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=" + bus->dir_.path().toUtf8() + "</listen>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
  config.close();
  bus->daemon_ = std::make_unique<QProcess>();
  // --nofork keeps the daemon this QProcess's child, so that the destructor can end it;
  // --print-address=1 writes the address to the standard output read below.
  bus->daemon_->start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
  if (!bus->daemon_->waitForStarted()) return std::unexpected(std::string("dbus-daemon did not start"));
  QElapsedTimer t;
  t.start();
  // Waits for a whole line, so a half-written address is not taken, and stops early if the daemon
  // exits.
  while (!bus->daemon_->canReadLine()) {
    if (t.elapsed() > 10'000 || bus->daemon_->state() != QProcess::Running) {
      return std::unexpected(std::string("dbus-daemon gave no address"));
    }
    bus->daemon_->waitForReadyRead(50);
  }
  bus->address_ = QString::fromUtf8(bus->daemon_->readLine().trimmed());
  if (bus->address_.isEmpty()) return std::unexpected(std::string("dbus-daemon gave an empty address"));
  return bus;
}

PrivateSessionBus::~PrivateSessionBus() {
  // Null when start() gave up before it created the process.
  if (!daemon_) return;
  daemon_->terminate();
  if (!daemon_->waitForFinished(5000)) daemon_->kill();
  daemon_->waitForFinished();
}

// `connection` is moved from here, so the bus is opened under name_, which must stay declared
// before bus_.
NotificationService::NotificationService(const QString& address, QString connection)
    : name_(std::move(connection)), bus_(QDBusConnection::connectToBus(address, name_)) {
  // The object is exported before the name is claimed, so whoever sees the name finds the object
  // there.
  registered_ = bus_.isConnected() && bus_.registerObject(kPath, &stand_in_, QDBusConnection::ExportAllSlots) &&
                bus_.registerService(kService);
}

NotificationService::~NotificationService() {
  bus_.unregisterService(kService);
  bus_.unregisterObject(kPath);
  // Frees the connection name; otherwise a later connectToBus() with that name would return this
  // old connection.
  QDBusConnection::disconnectFromBus(name_);
}

bool NotificationService::click(uint id) {
  // The service name doubles as the interface name. True means that the signal was queued, not
  // that a client received it.
  auto signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
  signal << id << QStringLiteral("default");
  return bus_.send(signal);
}

}  // namespace app::test_support

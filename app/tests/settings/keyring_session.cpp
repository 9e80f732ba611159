/*
 * Builds the two-process secret store in a fixed order: directories and environment first, then
 * the bus, then the keyring daemon, which needs the address the bus prints. The store counts as up
 * only after a real item could be stored and removed. Both processes belong to the object under
 * construction, so an early error return destroys it and its destructor ends whatever was already
 * running.
 */
#include "app/tests/settings/keyring_session.h"

#include "app/providers/settings/phrase_protection.h"
#include "brevisto_client/tests/eventually.h"

#include <QDir>
#include <QFile>

namespace app::providers::settings::testing {

std::expected<std::unique_ptr<KeyringSession>, std::string> KeyringSession::start(const QString& root) {
  std::unique_ptr<KeyringSession> s(new KeyringSession);
  for (const char* sub : {"run", "data/keyrings", "home"}) QDir(root).mkpath(sub);
  // Owner-only access (0700) is what the XDG rules ask of a runtime directory.
  QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (root + "/run").toUtf8());
  qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
  qputenv("HOME", (root + "/home").toUtf8());
  // The login keyring (created and unlocked by the daemon below) is the
  // default collection, as on a desktop session.
  QFile alias(root + "/data/keyrings/default");
  // `write` returns the bytes taken, so anything but the five of "login" counts as a failure.
  if (!alias.open(QIODevice::WriteOnly) || alias.write("login") != 5) return std::unexpected("no keyring alias file");
  alias.close();
  // A private session bus without service activation, so that nothing but
  // the daemon started below (unlocked) can answer for the Secret Service.
  QFile config(root + "/bus.conf");
  if (!config.open(QIODevice::WriteOnly)) return std::unexpected("no bus configuration file");
  config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=" + root.toUtf8() + "</listen>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
  // Closing flushes the buffered text, so the bus daemon reads a whole file.
  config.close();
  s->bus_ = std::make_unique<QProcess>();
  // Without forking, the bus stays a direct child that the destructor can end; the address goes to
  // descriptor 1, the pipe read below.
  s->bus_->start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
  if (!s->bus_->waitForStarted()) return std::unexpected("dbus-daemon did not start");
  QProcess* bus = s->bus_.get();
  if (!brevisto_client::testing::eventually([bus] { return bus->canReadLine() || bus->waitForReadyRead(100); })) {
    return std::unexpected("dbus-daemon gave no address");
  }
  const QByteArray address = bus->readLine().trimmed();
  if (address.isEmpty()) return std::unexpected("dbus-daemon gave an empty address");
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  s->keyring_ = std::make_unique<QProcess>();
  // Taken after the `qputenv` calls, so the daemon sees the private bus and directories.
  s->keyring_->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  s->keyring_->start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
  if (!s->keyring_->waitForStarted()) return std::unexpected("gnome-keyring-daemon did not start");
  s->keyring_->write("test-keyring-password");
  s->keyring_->waitForBytesWritten(5000);
  s->keyring_->closeWriteChannel();  // the end of the password
  // Ready once the Secret Service answers on the bus.
  LibsecretStore probe;
  std::string last_error;
  const bool ready = brevisto_client::testing::eventually(
      [&] {
        auto r = probe.store("probe", "x");
        // Kept from the latest failed try for the message on a timeout.
        if (!r) last_error = r.error();
        return r.has_value();
      },
      std::chrono::seconds(30));
  if (!ready) {
    return std::unexpected(last_error + "; keyring daemon: " + s->keyring_->readAllStandardError().toStdString());
  }
  if (!probe.remove("probe")) return std::unexpected("the probe item could not be removed");
  return s;
}

KeyringSession::~KeyringSession() {
  // The daemon goes before the bus it is connected to; either pointer is null if `start` failed
  // early.
  for (auto* p : {keyring_.get(), bus_.get()}) {
    if (!p || p->state() == QProcess::NotRunning) continue;
    p->terminate();
    // A process that outlasts the terminate request by five seconds is killed, and the last wait
    // collects it.
    if (!p->waitForFinished(5000)) p->kill();
    p->waitForFinished();
  }
}

}  // namespace app::providers::settings::testing

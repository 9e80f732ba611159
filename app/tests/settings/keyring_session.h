#pragma once
// A desktop secret store for tests: a private D-Bus session bus without
// service activation and a gnome-keyring-daemon on it whose login keyring is
// created and unlocked with a test password. `start` points the process's
// XDG_RUNTIME_DIR, XDG_DATA_HOME, HOME and DBUS_SESSION_BUS_ADDRESS into
// `root` and returns once the Secret Service answers.
#include <QProcess>
#include <QString>

#include <expected>
#include <memory>
#include <string>

namespace app::providers::settings::testing {

class KeyringSession {
 public:
  static std::expected<std::unique_ptr<KeyringSession>, std::string> start(const QString& root);
  ~KeyringSession();
  KeyringSession(const KeyringSession&) = delete;
  KeyringSession& operator=(const KeyringSession&) = delete;

 private:
  KeyringSession() = default;
  std::unique_ptr<QProcess> bus_;
  std::unique_ptr<QProcess> keyring_;
};

}  // namespace app::providers::settings::testing

#pragma once
// Pieces the app's tests over the real client library share: the settings
// that point the library at the Electrum test peer, and the wait on the UI
// loop's events.
#include "app/providers/wallet/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace app::test_support {

// The app's number of the local testnet environment.
inline constexpr int kAppLocalTestnet = 6;

// The settings of a personal Electrum server on loopback (plain TCP) in the
// local testnet.
struct PeerSettings : ::app::providers::wallet::SettingsServices {
  explicit PeerSettings(int port) {
    settings_.settingsNetworkType = ::app::providers::wallet::SettingsNetworkType::personal;
    settings_.networkHost = "127.0.0.1";
    settings_.networkPort = port;
    settings_.networkUseTLS = false;
  }
  int env() const override { return kAppLocalTestnet; }
};

// Waits on the UI loop's events (never a sleep) until the condition holds.
inline bool until(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace app::test_support

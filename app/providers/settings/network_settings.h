#pragma once
// The server choice being edited, the proxy and the environment.
#include "app/providers/settings/configuration.h"
#include "app/brevisto_protobuf/messages.h"

#include <QObject>

#include <vector>

namespace app::providers::settings {

class NetworkSettingsNotifier : public QObject {
  Q_OBJECT
 public:
  explicit NetworkSettingsNotifier(Configuration& config, QObject* parent = nullptr);

  // The stored pending `apply`, else `empty` with the stored values.
  NetworkSettingsModel model() const;
  // Edits the pending choice: a choice equal to the stored settings becomes
  // `empty`; an `apply` is stored as the pending choice.
  void setModel(const NetworkSettingsModel& m);
  void save();
  // Copies a pending `apply` into the record and clears it.
  void applySettings();

  // A pending choice of another kind of server or another environment.
  bool needSave() const;
  // A pending choice changes the environment (takes effect at the next start).
  bool needRestart() const;

 signals:
  void changed();

 private:
  Configuration& config_;
  std::optional<NetworkSettingsModel> state_;  // set by setModel(empty); else follows the record
};

// The environment of a personal server chosen while `current` runs: a
// personal server is a Liquid server; only the local environments, which
// no choice of the network views selects, keep their own.
inline int personal_server_env(int current) { return current == 4 || current == 6 ? current : 0; }

// The proxy message for the library. Off: no proxy (direct connections).
// On with a usable address: that proxy. On without one: `kNoTrafficProxyHost`:
// `kNoTrafficProxyPort`, an address no connection can be made through, so nothing leaves the
// machine until the address is mended; never "no proxy", which the library
// reads as direct.
inline constexpr const char* kNoTrafficProxyHost = "0.0.0.0";
inline constexpr int kNoTrafficProxyPort = 0;
brevisto::proto::To_ProxySettings proxy_message(const BrevistoSettings& s);
// The proxy the form's two fields hold: none when both are empty; the host
// absent when empty, the port absent when empty or not a number.
std::optional<ProxySettings> proxy_from_fields(const QString& host, const QString& port);
// Why a proxy cannot be switched on ("" when it can).
std::string proxy_problem(const std::optional<std::string>& host, const std::optional<int>& port);
// A problem `proxy_problem` named, in the language of the moment.
QString translated_proxy_problem(const std::string& problem);
// The switch is on and the stored address is not usable: nothing may connect.
bool proxy_blocks_traffic(const BrevistoSettings& s);
// What to send the library when its proxy message changes from `before` to
// `after`: nothing when equal. A library that connects directly keeps doing
// so when it cannot use an address it is sent (a name that does not resolve,
// an IPv6 address), so leaving the direct state goes through the no-traffic
// proxy first: an address it refuses then leaves nothing connecting.
std::vector<brevisto::proto::To_ProxySettings> proxy_change(const brevisto::proto::To_ProxySettings& before,
                                                            const brevisto::proto::To_ProxySettings& after);

// The hidden environment trigger: the 8th tap opens the dialog.
class SelectEnvTap {
 public:
  // True when this tap opens the dialog.
  bool tap() {
    if (++count_ > 7) {
      count_ = 0;
      return true;
    }
    return false;
  }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace app::providers::settings

#pragma once
// The server choice being edited, the proxy and the environment.
#include "app/providers/settings/configuration.h"
#include "app/brevisto_protobuf/messages.h"

#include <QObject>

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

  // A pending choice differs from the stored one in any field.
  bool needSave() const;
  // A pending choice changes the environment (takes effect at the next start).
  bool needRestart() const;

 signals:
  void changed();

 private:
  Configuration& config_;
  std::optional<NetworkSettingsModel> state_;  // set by setModel(empty); else follows the record
};

// The proxy message for the library: a proxy only when it is switched on and
// has a non-empty host and a port in 1..65535.
brevisto::proto::To_ProxySettings proxy_message(const BrevistoSettings& s);
// The proxy the form's two fields hold: none when both are empty; the host
// absent when empty, the port absent when empty or not a number.
std::optional<ProxySettings> proxy_from_fields(const QString& host, const QString& port);
// Why a proxy cannot be switched on ("" when it can).
std::string proxy_problem(const std::optional<std::string>& host, const std::optional<int>& port);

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

#pragma once
// `Configuration`: the current settings record and every change to it. Each
// change replaces the record and writes it to the store at once, as one unit;
// a refused write keeps the new record in memory, says so through
// `writeError` and is retried whole with the next change.
#include "app/providers/settings/settings_record.h"
#include "app/providers/settings/settings_store.h"
#include "app/state/notifier.h"

#include <QObject>

#include <functional>

namespace app::providers::settings {

class Configuration : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString loadError READ load_error CONSTANT)
  Q_PROPERTY(QString writeError READ write_error NOTIFY writeErrorChanged)

 public:
  // `chinese_ui`: asked at read time for the server default of a new store.
  Configuration(PreferencesStore& store, std::function<bool()> chinese_ui = {}, QObject* parent = nullptr);

  const BrevistoSettings& record() const { return record_; }
  // Replaces the record (an equal record changes nothing) and writes it.
  void set(BrevistoSettings next);
  // Applies `change` to a copy of the record and sets it.
  void update(const std::function<void(BrevistoSettings&)>& change);

  QString load_error() const { return store_.load_error(); }
  // Whether the store can be read and written.
  bool store_usable() const { return store_.usable(); }
  const QString& write_error() const { return write_error_; }

  // --- the operations of the screens and the bridge ---
  void setLicenseAccepted() { update([](auto& s) { s.licenseAccepted = true; }); }
  void setMnemonicEncrypted(const std::string& bytes) { update([&](auto& s) { s.mnemonicEncrypted = bytes; }); }
  void setJadeId(const std::string& id) { update([&](auto& s) { s.jadeId = id; }); }
  void setEnv(int env) { update([&](auto& s) { s.env = env; }); }
  void setEnableEndpoint(bool on) { update([&](auto& s) { s.enableEndpoint = on; }); }
  void setDefaultCurrency(std::optional<std::string> c) { update([&](auto& s) { s.defaultCurrency = c; }); }
  void setKnownNewReleaseBuild(std::int64_t b) { update([&](auto& s) { s.knownNewReleaseBuild = b; }); }
  void setProxySettings(std::optional<ProxySettings> p) { update([&](auto& s) { s.proxySettings = p; }); }
  void setUseProxy(bool on) { update([&](auto& s) { s.useProxy = on; }); }
  void setShowAmpOnboarding() { update([](auto& s) { s.showAmpOnboarding = false; }); }
  void setUseBiometricProtection(bool on) { update([&](auto& s) { s.useBiometricProtection = on; }); }
  void activateBiometricProtection() {
    update([](auto& s) {
      s.useBiometricProtection = true;
      s.usePinProtection = false;
    });
  }
  void setNetworkSettingsModel(std::optional<NetworkSettingsModel> m) { update([&](auto& s) { s.networkSettingsModel = m; }); }
  void setStokrSettingsModel() { update([](auto& s) { s.stokrSettingsModel = StokrSettingsModel{false}; }); }
  void setAutosignForDomain(const std::string& domain, bool on);
  void setDesktopWindowGeometry(std::optional<std::string> g) { update([&](auto& s) { s.desktopWindowGeometry = g; }); }
  // Replaces the record with `next`, keeping the current PIN protection and PIN data.
  void setSettings(BrevistoSettings next);
  // Whole PIN data only: PIN protection on, biometric off, the PIN data stored
  // and the other protected copy of the phrase removed (the returned bytes,
  // so the caller can also remove them from where they point).
  std::string activatePinProtection(const PinDataState& data);
  // PIN protection off: the given protected phrase stored, the PIN data gone.
  void deactivatePinProtection(const std::string& bytes);
  void setWrongPinAttempts(int n) { update([&](auto& s) { s.wrongPinAttempts = n; }); }
  void setBackupConfirmed(bool on) { update([&](auto& s) { s.backupConfirmed = on; }); }
  void setLanguage(const std::string& code) { update([&](auto& s) { s.language = code; }); }
  // The reset of a wallet deletion (keeps env and window geometry).
  void deleteConfig();

 signals:
  void changed();
  void writeErrorChanged();

 private:
  void save();

  PreferencesStore& store_;
  BrevistoSettings record_;
  std::string unreadable_phrase_;
  QString write_error_;
};

}  // namespace app::providers::settings

#pragma once
// The app's own settings: the record `BrevistoSettings` with every field the
// preferences store keeps, its keys, and the small value types of the
// network, proxy and PIN choices. The record is read from, and written to, one
// map of keys (see settings_store.h), so a write is always the whole record.
#include "app/providers/wallet/services.h"

#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <expected>

#include <map>
#include <optional>
#include <string>

namespace app::providers::settings {

using wallet::PinDataState;
using wallet::SettingsNetworkType;

std::string network_type_name(SettingsNetworkType t);
std::optional<SettingsNetworkType> network_type_from_name(const std::string& name);

// Whole PIN data: salt, encrypted data and identifier all present.
bool pin_data_whole(const PinDataState& p);

// The network choice being edited: `empty` (nothing pending, carries the
// current values) or `apply` (a choice waiting to be applied).
struct NetworkSettingsModel {
  enum class Kind { empty, apply } kind = Kind::empty;
  std::optional<SettingsNetworkType> settingsNetworkType;
  std::optional<int> env;
  std::optional<std::string> host;
  std::optional<int> port;
  std::optional<bool> useTls;
  bool operator==(const NetworkSettingsModel&) const = default;
  std::string variant_name() const { return kind == Kind::empty ? "empty" : "apply"; }
  std::string text() const;
  std::string to_json() const;
  // An error text for a value that is not a model.
  static std::expected<NetworkSettingsModel, std::string> from_json(const std::string& json);
};

struct ProxySettings {
  std::optional<std::string> host;
  std::optional<int> port;
  bool operator==(const ProxySettings&) const = default;
  std::string text() const;
};

struct StokrSettingsModel {
  bool firstRun = true;
  bool operator==(const StokrSettingsModel&) const = default;
};

struct BrevistoSettings {
  std::string mnemonicEncrypted;  // protected phrase bytes; empty when none
  std::string jadeId;
  bool licenseAccepted = false;
  bool enableEndpoint = true;
  bool useBiometricProtection = false;
  int env = 0;
  std::string phoneKey;
  std::string phoneNumber;
  bool usePinProtection = false;
  PinDataState pinDataState;
  SettingsNetworkType settingsNetworkType = SettingsNetworkType::brevisto;
  std::string networkHost;
  int networkPort = 0;
  bool networkUseTLS = false;
  std::int64_t knownNewReleaseBuild = 0;
  bool showAmpOnboarding = false;
  std::optional<NetworkSettingsModel> networkSettingsModel;
  bool hideTxChainingPromptValue = false;
  std::optional<ProxySettings> proxySettings;
  bool useProxy = false;
  std::optional<std::string> defaultCurrency;
  std::optional<StokrSettingsModel> stokrSettingsModel = StokrSettingsModel{};
  std::optional<std::string> desktopWindowGeometry;  // its JSON text
  std::map<std::string, bool> autosignDomains;
  // Wrong PINs since the last successful unlock; kept across restarts.
  int wrongPinAttempts = 0;
  // The user has shown that the phrase is written down: the backup check
  // passed, or the wallet was imported from the phrase.
  bool backupConfirmed = false;
  // The interface language the user chose (a language code); absent: English.
  // A wallet deletion keeps it.
  std::optional<std::string> language;

  bool operator==(const BrevistoSettings& o) const;
  // Text form "BrevistoSettings.empty(mnemonicEncrypted: ..., ...)" with the
  // fields in their order; the phrase, the PIN data and the phone key are masked.
  std::string text() const;
  // The reset of a wallet deletion: keeps the environment and the window geometry.
  BrevistoSettings reset() const;
  // The fields the bridge reads.
  wallet::BrevistoSettings bridge_view() const;
};

// Reads the record from the store's keys (absent or mistyped keys take their
// defaults). `chinese_ui`: the user interface is in Chinese, which picks the
// China servers when no server choice is stored. A stored phrase value that
// is not base64 is not read; `unreadable_phrase` then receives its text so it
// can be written back unchanged instead of being lost.
BrevistoSettings read_record(const QVariantMap& store, bool chinese_ui, std::string* unreadable_phrase = nullptr);
// The keys of the record. `base`: the stored keys this write replaces (keys
// the record does not own, and a "defaultCurrency" the record leaves unset,
// are kept from it).
QVariantMap write_record(const BrevistoSettings& s, const QVariantMap& base, const std::string& unreadable_phrase = {});
// The record's keys in the order of its fields.
const QStringList& record_keys();

}  // namespace app::providers::settings

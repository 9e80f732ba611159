/*
 * Converts the app's settings between the flat key map of the store and the typed BrevistoSettings
 * record, and gives the record its comparison, log text, reset and bridge forms. Reading is
 * lenient: each key goes through a typed getter, and a missing, mistyped or out-of-range value
 * falls back to a default, so one damaged key does not cost the others. Writing starts from the
 * map already stored and overlays the record on it, which is why unset values must be removed
 * explicitly. A phrase that cannot be decoded travels beside the record as raw text, from
 * read_record through the caller to write_record. The pending network choice is nested as JSON
 * text under a single key, with stricter checks of its own.
 */
#include "app/providers/settings/settings_record.h"

#include "base/log.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace app::providers::settings {

namespace {
constexpr std::string_view kSettingsRecordTarget = "app::providers::settings::record";
using nlohmann::json;

// Text of an optional value for the log forms, "null" when unset. The bool branch has to come
// before the last one: std::to_string would promote a bool and print 1 or 0.
template <class T>
std::string opt_text(const std::optional<T>& v) {
  if (!v) return "null";
  if constexpr (std::is_same_v<T, bool>) return *v ? "true" : "false";
  else if constexpr (std::is_same_v<T, std::string>) return *v;
  else if constexpr (std::is_same_v<T, SettingsNetworkType>) return "SettingsNetworkType." + network_type_name(*v);
  else return std::to_string(*v);
}

// Typed reads: a key that is absent or holds another type counts as absent.
std::optional<std::string> get_string(const QVariantMap& m, const char* key) {
  auto it = m.find(QString::fromLatin1(key));
  // The stored type is compared exactly because QVariant would otherwise convert: a stored number
  // 5 would come back as the text "5".
  if (it == m.end() || it->typeId() != QMetaType::QString) return std::nullopt;
  return it->toString().toStdString();
}
std::optional<bool> get_bool(const QVariantMap& m, const char* key) {
  auto it = m.find(QString::fromLatin1(key));
  // No conversion here either: a stored text "true" counts as absent and the caller's default
  // applies.
  if (it == m.end() || it->typeId() != QMetaType::Bool) return std::nullopt;
  return it->toBool();
}
// The ports a TCP connection can use.
constexpr int kMaxPort = 65535;

// An integer within [lo, hi], a double truncated to one; anything outside
// (a damaged file's 1e300 or 2^40) counts as absent instead of wrapping.
std::optional<int> bounded_int(double v, int lo, int hi) {
  // The limits are open by one because the cast truncates toward zero. With 0 and 65535, 65535.9
  // gives 65535 and -0.5 gives 0, while 65536 and -1 are refused. The test must come before the
  // cast, since converting NaN or a value outside int's range is undefined behaviour.
  if (!std::isfinite(v) || v <= static_cast<double>(lo) - 1 || v >= static_cast<double>(hi) + 1) return std::nullopt;
  return static_cast<int>(v);
}
// Reads an integer stored as Int, LongLong or Double; other types count as absent. Without
// explicit limits the full int range is accepted.
std::optional<int> get_int(const QVariantMap& m, const char* key, int lo = std::numeric_limits<int>::min(),
                           int hi = std::numeric_limits<int>::max()) {
  auto it = m.find(QString::fromLatin1(key));
  if (it == m.end()) return std::nullopt;
  const int t = it->typeId();
  if (t == QMetaType::Int || t == QMetaType::LongLong) {
    const qlonglong v = it->toLongLong();
    // Checked while still 64 bits wide: 4294967739 is 2^32 + 443 and would otherwise narrow to a
    // plausible port 443.
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
  }
  if (t != QMetaType::Double) return std::nullopt;
  return bounded_int(it->toDouble(), lo, hi);
}
// The environments the library can start in: any other stored value would
// stop it at start.
bool known_env(int env) { return env == 0 || env == 4 || env == 5 || env == 6; }
std::optional<std::int64_t> get_int64(const QVariantMap& m, const char* key) {
  auto it = m.find(QString::fromLatin1(key));
  if (it == m.end()) return std::nullopt;
  const int t = it->typeId();
  if (t == QMetaType::Int || t == QMetaType::LongLong) return it->toLongLong();
  if (t != QMetaType::Double) return std::nullopt;
  const double v = it->toDouble();
  // The lower bound is included and the upper one is not: -2^63 is a valid int64, but 2^63 is one
  // above the maximum. The maximum itself has no exact double, so comparing with it would round up
  // to 2^63 and let that value through.
  if (!std::isfinite(v) || v < -0x1p63 || v >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(v);
}
}  // namespace

// These names are stored in the preferences and in the model's JSON, so renaming one makes values
// already saved unreadable.
std::string network_type_name(SettingsNetworkType t) {
  switch (t) {
    case SettingsNetworkType::blockstream: return "blockstream";
    case SettingsNetworkType::brevisto: return "brevisto";
    case SettingsNetworkType::personal: return "personal";
    case SettingsNetworkType::brevistoChina: return "brevistoChina";
  }
  // Reached only by a value outside the enumerators; it is written as the same choice that is the
  // record's default.
  return "brevisto";
}

// Searches through network_type_name, so both directions share one spelling. A new enumerator must
// be added to this list as well, or its name would be written but not read back. The match is
// case-sensitive: "Personal" gives nothing.
std::optional<SettingsNetworkType> network_type_from_name(const std::string& name) {
  for (auto t : {SettingsNetworkType::blockstream, SettingsNetworkType::brevisto, SettingsNetworkType::personal,
                 SettingsNetworkType::brevistoChina}) {
    if (network_type_name(t) == name) return t;
  }
  return std::nullopt;
}

// Decides both whether stored PIN keys are taken over and whether they are written. The hmac is
// not required: data without one is still whole and keeps an empty hmac.
bool pin_data_whole(const PinDataState& p) {
  return p.kind == PinDataState::Kind::data && !p.salt.empty() && !p.encryptedData.empty() && !p.pinIdentifier.empty();
}

std::string NetworkSettingsModel::text() const {
  return state::family_text("NetworkSettingsModel", variant_name(),
                            {{"settingsNetworkType", opt_text(settingsNetworkType)},
                             {"env", opt_text(env)},
                             {"host", opt_text(host)},
                             {"port", opt_text(port)},
                             {"useTls", opt_text(useTls)}});
}

// Writes all keys, with null for an unset field, so that from_json can tell "not set" from a value
// such as port 0. The variant goes under "runtimeType", which from_json requires.
std::string NetworkSettingsModel::to_json() const {
  json j = json::object();
  j["settingsNetworkType"] = settingsNetworkType ? json(network_type_name(*settingsNetworkType)) : json(nullptr);
  j["env"] = env ? json(*env) : json(nullptr);
  j["host"] = host ? json(*host) : json(nullptr);
  j["port"] = port ? json(*port) : json(nullptr);
  j["useTls"] = useTls ? json(*useTls) : json(nullptr);
  j["runtimeType"] = variant_name();
  return j.dump();
}

// Parses strictly, unlike the record around it: the first field of a wrong type or value rejects
// the whole model with an error text, and the caller chooses the replacement. Unknown keys are
// ignored.
std::expected<NetworkSettingsModel, std::string> NetworkSettingsModel::from_json(const std::string& text) {
  // With exceptions switched off, bad JSON yields a discarded value instead of a throw, hence the
  // check that follows.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::unexpected("not a JSON object");
  NetworkSettingsModel m;
  const json rt = j.value("runtimeType", json(nullptr));
  if (rt == "empty") {
    m.kind = Kind::empty;
  } else if (rt == "apply") {
    m.kind = Kind::apply;
  } else {
    // A non-text value is dumped for the message, since get<std::string>() would throw on it. A
    // missing runtimeType ends here too, reported as null.
    return std::unexpected("Invalid union type \"" + (rt.is_string() ? rt.get<std::string>() : rt.dump()) +
                           "\"! (runtimeType of NetworkSettingsModel)");
  }
  // Makes an absent key and an explicit null look the same, so both leave the field unset.
  auto field = [&](const char* k) { return j.contains(k) ? j[k] : json(nullptr); };
  if (auto t = field("settingsNetworkType"); !t.is_null()) {
    if (!t.is_string()) return std::unexpected("settingsNetworkType is not a text");
    auto v = network_type_from_name(t.get<std::string>());
    if (!v) return std::unexpected("unknown settingsNetworkType " + t.get<std::string>());
    m.settingsNetworkType = v;
  }
  // Both numbers go through one loop that writes through the pointer; comparing that pointer tells
  // which rule applies.
  for (auto [k, out] : {std::pair{"env", &m.env}, std::pair{"port", &m.port}}) {
    auto v = field(k);
    if (v.is_null()) continue;
    if (!v.is_number()) return std::unexpected(std::string(k) + " is not a number");
    const bool is_port = out == &m.port;
    auto value = bounded_int(v.get<double>(), 0, is_port ? kMaxPort : std::numeric_limits<int>::max());
    // A port may be 0 to 65535, an env only 0, 4, 5 or 6. Thus env 5 passes and env 3 rejects the
    // model, whereas read_record replaces an unknown env of its own with 0.
    if (!value || (!is_port && !known_env(*value))) return std::unexpected(std::string(k) + " is out of range");
    *out = *value;
  }
  if (auto h = field("host"); !h.is_null()) {
    if (!h.is_string()) return std::unexpected("host is not a text");
    m.host = h.get<std::string>();
  }
  if (auto t = field("useTls"); !t.is_null()) {
    if (!t.is_boolean()) return std::unexpected("useTls is not a bool");
    m.useTls = t.get<bool>();
  }
  return m;
}

std::string ProxySettings::text() const {
  return "ProxySettings(host: " + opt_text(host) + ", port: " + opt_text(port) + ")";
}

// Compares field by field, with the PIN data spelled out in the lambda. A field added to the
// record must be added here too, or two records that differ only in it would count as equal.
bool BrevistoSettings::operator==(const BrevistoSettings& o) const {
  auto pin_eq = [](const PinDataState& a, const PinDataState& b) {
    return a.kind == b.kind && a.salt == b.salt && a.encryptedData == b.encryptedData &&
           a.pinIdentifier == b.pinIdentifier && a.hmac == b.hmac && a.message == b.message;
  };
  return mnemonicEncrypted == o.mnemonicEncrypted && jadeId == o.jadeId && licenseAccepted == o.licenseAccepted &&
         enableEndpoint == o.enableEndpoint && useBiometricProtection == o.useBiometricProtection && env == o.env &&
         phoneKey == o.phoneKey && phoneNumber == o.phoneNumber && usePinProtection == o.usePinProtection &&
         pin_eq(pinDataState, o.pinDataState) && settingsNetworkType == o.settingsNetworkType &&
         networkHost == o.networkHost && networkPort == o.networkPort && networkUseTLS == o.networkUseTLS &&
         knownNewReleaseBuild == o.knownNewReleaseBuild && showAmpOnboarding == o.showAmpOnboarding &&
         networkSettingsModel == o.networkSettingsModel &&
         hideTxChainingPromptValue == o.hideTxChainingPromptValue && proxySettings == o.proxySettings &&
         useProxy == o.useProxy && defaultCurrency == o.defaultCurrency &&
         stokrSettingsModel == o.stokrSettingsModel && desktopWindowGeometry == o.desktopWindowGeometry &&
         autosignDomains == o.autosignDomains && wrongPinAttempts == o.wrongPinAttempts &&
         backupConfirmed == o.backupConfirmed && language == o.language;
}

std::string BrevistoSettings::text() const {
  // The phrase bytes, the PIN data and the phone key never appear here, not
  // even their length.
  auto masked = [](const std::string& v) { return std::string(v.empty() ? "<none>" : "<set>"); };
  auto b = [](bool v) { return state::value_text(v); };
  std::string domains = "{";
  for (const auto& [domain, on] : autosignDomains) {
    // The text starts as "{", one character long, so a longer one already holds an entry and needs
    // a separator.
    if (domains.size() > 1) domains += ", ";
    domains += domain + ": " + b(on);
  }
  domains += "}";
  // The label says "empty" whatever the record holds. The wrong PIN count, the backup confirmation
  // and the language are not part of this text, so two unequal records can print alike.
  return "BrevistoSettings.empty(mnemonicEncrypted: " + masked(mnemonicEncrypted) + ", jadeId: " + jadeId +
         ", licenseAccepted: " + b(licenseAccepted) + ", enableEndpoint: " + b(enableEndpoint) +
         ", useBiometricProtection: " + b(useBiometricProtection) + ", env: " + std::to_string(env) +
         ", phoneKey: " + masked(phoneKey) + ", phoneNumber: " + phoneNumber +
         ", usePinProtection: " + b(usePinProtection) + ", pinDataState: " + pinDataState.text() +
         ", settingsNetworkType: SettingsNetworkType." + network_type_name(settingsNetworkType) +
         ", networkHost: " + networkHost + ", networkPort: " + std::to_string(networkPort) +
         ", networkUseTLS: " + b(networkUseTLS) + ", knownNewReleaseBuild: " + std::to_string(knownNewReleaseBuild) +
         ", showAmpOnboarding: " + b(showAmpOnboarding) +
         ", networkSettingsModel: " + (networkSettingsModel ? networkSettingsModel->text() : "null") +
         ", hideTxChainingPromptValue: " + b(hideTxChainingPromptValue) +
         ", proxySettings: " + (proxySettings ? proxySettings->text() : "null") + ", useProxy: " + b(useProxy) +
         ", defaultCurrency: " + opt_text(defaultCurrency) + ", stokrSettingsModel: " +
         (stokrSettingsModel ? "StokrSettingsModel(firstRun: " + b(stokrSettingsModel->firstRun) + ")" : "null") +
         ", desktopWindowGeometry: " + opt_text(desktopWindowGeometry) + ", autosignDomains: " + domains + ")";
}

// Starts from a default record and copies back only what survives, so a new field is cleared by a
// reset unless it is added here. The language survives as well as the environment and the window
// geometry.
BrevistoSettings BrevistoSettings::reset() const {
  BrevistoSettings r;
  r.env = env;
  r.desktopWindowGeometry = desktopWindowGeometry;
  r.language = language;
  // A default record holds a StokrSettingsModel, so it is cleared explicitly. write_record then
  // drops its key, and the next read_record finds none and starts again with firstRun true.
  r.stokrSettingsModel = std::nullopt;
  return r;
}

// Builds a separate object, so it shows the settings as they were at the call; after a change the
// bridge needs a new view. The environment, proxy and language are among the fields it does not
// carry.
wallet::BrevistoSettings BrevistoSettings::bridge_view() const {
  wallet::BrevistoSettings b;
  b.licenseAccepted = licenseAccepted;
  b.mnemonicEncrypted = mnemonicEncrypted;
  b.jadeId = jadeId;
  b.phoneKey = phoneKey;
  b.useBiometricProtection = useBiometricProtection;
  b.usePinProtection = usePinProtection;
  b.pinDataState = pinDataState;
  b.settingsNetworkType = settingsNetworkType;
  b.networkHost = networkHost;
  b.networkPort = networkPort;
  b.networkUseTLS = networkUseTLS;
  b.showAmpOnboarding = showAmpOnboarding;
  return b;
}

// Order matters in one place: env and the network type must be settled before the fallback network
// model is built, because it carries both. unreadable_phrase is written only when decoding fails
// and otherwise left as it was, so the caller should pass in an empty text.
BrevistoSettings read_record(const QVariantMap& m, bool chinese_ui, std::string* unreadable_phrase) {
  BrevistoSettings s;
  if (auto v = get_string(m, "mnemonic_encrypted"); v && !v->empty()) {
    // Without the abort option Qt skips invalid characters and returns whatever bytes remain, and
    // a damaged phrase would pass for a real one.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*v), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
      s.mnemonicEncrypted = decoded.decoded.toStdString();
    } else {
      base::log::error(kSettingsRecordTarget, "the stored recovery phrase is not base64; it is kept as it is and not read");
      if (unreadable_phrase) *unreadable_phrase = *v;
    }
  }
  s.jadeId = get_string(m, "jade_id").value_or("");
  s.licenseAccepted = get_bool(m, "license_accepted").value_or(false);
  s.enableEndpoint = get_bool(m, "enable_endpoint").value_or(true);
  s.useBiometricProtection = get_bool(m, "biometric_protection").value_or(false);
  // An absent or mistyped env becomes 0, which is a known environment, so the warning below is
  // only for a number that was really stored, such as 3.
  s.env = get_int(m, "env").value_or(0);
  if (!known_env(s.env)) {
    base::log::warn(kSettingsRecordTarget, "env {} is not a known environment, the default is used", s.env);
    s.env = 0;
  }
  s.phoneKey = get_string(m, "phoneKey").value_or("");
  s.phoneNumber = get_string(m, "phoneNumber").value_or("");
  s.usePinProtection = get_bool(m, "pinProtectionField").value_or(false);
  PinDataState pin;
  pin.kind = PinDataState::Kind::data;
  pin.salt = get_string(m, "pinSalt").value_or("");
  pin.encryptedData = get_string(m, "pinEncryptedData").value_or("");
  pin.pinIdentifier = get_string(m, "pinIdentifierField").value_or("");
  pin.hmac = get_string(m, "pinHmac").value_or("");
  // Partial PIN data is dropped as a whole: with a salt and encrypted data but no identifier, the
  // record gets a default PinDataState, and the next write removes all four keys.
  s.pinDataState = pin_data_whole(pin) ? pin : PinDataState{};
  // A stored name that is no longer known is treated like a missing one, so the interface language
  // then picks the servers.
  if (auto t = get_string(m, "settingsNetworkTypeFieldNew"); t && network_type_from_name(*t)) {
    s.settingsNetworkType = *network_type_from_name(*t);
  } else {
    s.settingsNetworkType = chinese_ui ? SettingsNetworkType::brevistoChina : SettingsNetworkType::brevisto;
  }
  s.networkHost = get_string(m, "settingsHostFieldNew").value_or("");
  // A port outside the range becomes 0 rather than being clamped: 70000 reads as 0, not 65535.
  s.networkPort = get_int(m, "settingsPortFieldNew", 0, kMaxPort).value_or(0);
  s.networkUseTLS = get_bool(m, "settingsUseTLSFieldNew").value_or(false);
  s.knownNewReleaseBuild = get_int64(m, "known_new_release").value_or(0);
  s.showAmpOnboarding = get_bool(m, "show_amp_onboarding").value_or(false);
  // The stand-by model for a missing or rejected entry: nothing pending, with the type and env
  // just read, and host, port and TLS unset. After this function the record therefore has a
  // network model in every case.
  NetworkSettingsModel empty_model;
  empty_model.settingsNetworkType = s.settingsNetworkType;
  empty_model.env = s.env;
  if (auto j = get_string(m, "network_settings_model")) {
    auto model = NetworkSettingsModel::from_json(*j);
    if (model) {
      s.networkSettingsModel = *model;
    } else {
      base::log::warn(kSettingsRecordTarget, "network_settings_model: {}", model.error());
      s.networkSettingsModel = empty_model;
    }
  } else {
    s.networkSettingsModel = empty_model;
  }
  s.hideTxChainingPromptValue = get_bool(m, "hide_tx_chaining_prompt").value_or(false);
  auto ph = get_string(m, "proxyHost");
  auto pp = get_int(m, "proxyPort", 0, kMaxPort);
  // Host and port count only as a pair; if the port is missing or out of range, the host is
  // ignored too.
  if (ph && pp) s.proxySettings = ProxySettings{ph, pp};
  s.useProxy = get_bool(m, "useProxy").value_or(false);
  s.defaultCurrency = get_string(m, "defaultCurrency");
  if (auto j = get_string(m, "stokrSettings")) {
    json v = json::parse(*j, nullptr, false);
    // A discarded parse result is not an object either, so this one test covers both bad JSON and
    // JSON of another kind. When the key is absent, the record's initial value with firstRun true
    // stays.
    if (v.is_object()) {
      auto fr = v.value("firstRun", json(true));
      s.stokrSettingsModel = StokrSettingsModel{fr.is_boolean() ? fr.get<bool>() : true};
    } else {
      base::log::error(kSettingsRecordTarget, "stokrSettings is not a JSON object");
      s.stokrSettingsModel = StokrSettingsModel{};
    }
  }
  if (auto j = get_string(m, "autosign_domains")) {
    json v = json::parse(*j, nullptr, false);
    if (v.is_discarded()) {
      base::log::warn(kSettingsRecordTarget, "autosign_domains is not JSON");
    } else if (v.is_object()) {
      for (auto& [k, val] : v.items()) {
        // Entries are judged singly: {"a":true,"b":1} keeps a and skips b.
        if (val.is_boolean()) s.autosignDomains[k] = val.get<bool>();
      }
    }
  }
  s.desktopWindowGeometry = get_string(m, "desktop_window_geometry");
  // The lower limit makes a stored negative count read as 0.
  s.wrongPinAttempts = get_int(m, "wrong_pin_attempts", 0).value_or(0);
  s.backupConfirmed = get_bool(m, "backup_confirmed").value_or(false);
  s.language = get_string(m, "locale");
  return s;
}

// Returns a changed copy of `base`, which itself stays as it is. Since old keys come along with
// it, an unset field has to be dropped, or its former value would return at the next read.
QVariantMap write_record(const BrevistoSettings& s, const QVariantMap& base, const std::string& unreadable_phrase) {
  QVariantMap m = base;
  auto put = [&m](const char* key, QVariant v) { m.insert(QString::fromLatin1(key), std::move(v)); };
  auto str = [](const std::string& v) { return QVariant(QString::fromStdString(v)); };
  auto drop = [&m](const char* key) { m.remove(QString::fromLatin1(key)); };
  // A phrase in the record wins over the unreadable text, and the key goes away only when both are
  // empty. After a wallet deletion the caller must therefore pass no unreadable text, or the old
  // value is written back.
  if (!s.mnemonicEncrypted.empty()) {
    put("mnemonic_encrypted", QString::fromLatin1(QByteArray::fromStdString(s.mnemonicEncrypted).toBase64()));
  } else if (!unreadable_phrase.empty()) {
    put("mnemonic_encrypted", str(unreadable_phrase));
  } else {
    drop("mnemonic_encrypted");
  }
  put("jade_id", str(s.jadeId));
  put("license_accepted", s.licenseAccepted);
  put("enable_endpoint", s.enableEndpoint);
  put("biometric_protection", s.useBiometricProtection);
  put("env", s.env);
  put("phoneKey", str(s.phoneKey));
  put("phoneNumber", str(s.phoneNumber));
  if (pin_data_whole(s.pinDataState)) {
    put("pinSalt", str(s.pinDataState.salt));
    put("pinEncryptedData", str(s.pinDataState.encryptedData));
    put("pinIdentifierField", str(s.pinDataState.pinIdentifier));
    put("pinHmac", str(s.pinDataState.hmac));
  } else {
    for (const char* k : {"pinEncryptedData", "pinIdentifierField", "pinSalt", "pinHmac"}) drop(k);
  }
  put("pinProtectionField", s.usePinProtection);
  put("settingsNetworkTypeFieldNew", str(network_type_name(s.settingsNetworkType)));
  put("settingsHostFieldNew", str(s.networkHost));
  put("settingsPortFieldNew", s.networkPort);
  put("settingsUseTLSFieldNew", s.networkUseTLS);
  // Stored explicitly as a 64-bit qint64, one of the types get_int64 accepts, so large build
  // numbers are not cut.
  put("known_new_release", QVariant::fromValue<qint64>(s.knownNewReleaseBuild));
  put("show_amp_onboarding", s.showAmpOnboarding);
  if (s.networkSettingsModel) {
    put("network_settings_model", str(s.networkSettingsModel->to_json()));
  } else {
    drop("network_settings_model");
  }
  put("hide_tx_chaining_prompt", s.hideTxChainingPromptValue);
  // Mirrors the read: half a proxy is not stored, and both keys are removed together so that an
  // old port cannot pair with a new host.
  if (s.proxySettings && s.proxySettings->host && s.proxySettings->port) {
    put("proxyHost", str(*s.proxySettings->host));
    put("proxyPort", *s.proxySettings->port);
  } else {
    drop("proxyHost");
    drop("proxyPort");
  }
  put("useProxy", s.useProxy);
  // There is no drop here, unlike for the other optional fields. After reset() a currency present
  // in `base` stays stored, and read_record brings it back.
  if (s.defaultCurrency) put("defaultCurrency", str(*s.defaultCurrency));
  if (s.stokrSettingsModel) {
    // The double braces make an object with one member, such as {"firstRun":false}, which is the
    // shape read_record expects.
    put("stokrSettings", str(json{{"firstRun", s.stokrSettingsModel->firstRun}}.dump()));
  } else {
    drop("stokrSettings");
  }
  if (!s.autosignDomains.empty()) {
    json j = json::object();
    for (const auto& [k, v] : s.autosignDomains) j[k] = v;
    put("autosign_domains", str(j.dump()));
  } else {
    // An empty map removes the key, and a missing key reads back as an empty map, so the round
    // trip holds.
    drop("autosign_domains");
  }
  if (s.desktopWindowGeometry) {
    put("desktop_window_geometry", str(*s.desktopWindowGeometry));
  } else {
    drop("desktop_window_geometry");
  }
  put("wrong_pin_attempts", s.wrongPinAttempts);
  put("backup_confirmed", s.backupConfirmed);
  if (s.language) {
    put("locale", str(*s.language));
  } else {
    drop("locale");
  }
  return m;
}

}  // namespace app::providers::settings

namespace app::providers::settings {

// Built once on the first call and returned by reference. It lists every key that read_record and
// write_record use, as separate literals, so a key added or renamed there must be changed here as
// well.
const QStringList& record_keys() {
  static const QStringList keys{
      "mnemonic_encrypted", "jade_id", "license_accepted", "enable_endpoint", "biometric_protection", "env",
      "phoneKey", "phoneNumber", "pinSalt", "pinEncryptedData", "pinIdentifierField", "pinHmac",
      "pinProtectionField", "settingsNetworkTypeFieldNew", "settingsHostFieldNew", "settingsPortFieldNew",
      "settingsUseTLSFieldNew", "known_new_release", "show_amp_onboarding", "network_settings_model",
      "hide_tx_chaining_prompt", "proxyHost", "proxyPort", "useProxy", "defaultCurrency", "stokrSettings",
      "autosign_domains", "desktop_window_geometry", "wrong_pin_attempts", "backup_confirmed", "locale"};
  return keys;
}

}  // namespace app::providers::settings

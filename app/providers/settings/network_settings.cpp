/*
 * Keeps the server choice under edit on top of the stored configuration, and turns the stored
 * proxy settings into messages. Reads go through model(): state_ wins, then a pending `apply` in
 * the record, then the plain stored values. A configuration change drops state_, so setModel()
 * puts it back after storing. applySettings() copies the choice into the settings and clears it.
 * The proxy functions hold no state: proxy_message() builds on the verdict of proxy_problem(), and
 * proxy_change() compares two such messages.
 */
#include "app/providers/settings/network_settings.h"

#include <QCoreApplication>

namespace app::providers::settings {

NetworkSettingsNotifier::NetworkSettingsNotifier(Configuration& config, QObject* parent)
    : QObject(parent), config_(config) {
  connect(&config_, &Configuration::changed, this, [this] {
    state_.reset();
    emit changed();
  });
}

namespace {
NetworkSettingsModel current_values(const BrevistoSettings& s) {
  return {NetworkSettingsModel::Kind::empty, s.settingsNetworkType, s.env, s.networkHost, s.networkPort, s.networkUseTLS};
}
}  // namespace

NetworkSettingsModel NetworkSettingsNotifier::model() const {
  if (state_) return *state_;
  const auto& s = config_.record();
  if (s.networkSettingsModel && s.networkSettingsModel->kind == NetworkSettingsModel::Kind::apply) {
    return *s.networkSettingsModel;
  }
  return current_values(s);
}

void NetworkSettingsNotifier::setModel(const NetworkSettingsModel& m) {
  const auto& s = config_.record();
  if (m.kind == NetworkSettingsModel::Kind::empty) {
    state_ = current_values(s);
    emit changed();
    return;
  }
  // Every field of the choice counts: a personal server whose host, port or
  // TLS flag changed is a new choice too.
  const auto type = m.settingsNetworkType.value_or(s.settingsNetworkType);
  bool equal = type == s.settingsNetworkType && m.env.value_or(s.env) == s.env;
  // For the other server types, a differing host, port or TLS flag does not make a new choice.
  if (equal && type == SettingsNetworkType::personal) {
    equal = m.host.value_or(s.networkHost) == s.networkHost && m.port.value_or(s.networkPort) == s.networkPort &&
            m.useTls.value_or(s.networkUseTLS) == s.networkUseTLS;
  }
  state_ = equal ? current_values(s) : m;
  // A copy is needed: the call below fires the constructor's handler, which resets state_, so a
  // reference into it would dangle. Restoring state_ afterwards makes model() return this choice
  // again.
  const auto pending = *state_;
  config_.setNetworkSettingsModel(pending);  // resets state_ through the record's change
  state_ = pending;
  emit changed();
}

void NetworkSettingsNotifier::save() { config_.setNetworkSettingsModel(model()); }

void NetworkSettingsNotifier::applySettings() {
  const auto m = model();
  if (m.kind != NetworkSettingsModel::Kind::apply) return;
  // Edited as a copy and handed over in one call, so the new values and the cleared pending choice
  // arrive together. An absent field keeps its stored value.
  BrevistoSettings next = config_.record();
  if (m.settingsNetworkType) next.settingsNetworkType = *m.settingsNetworkType;
  if (m.host) next.networkHost = *m.host;
  if (m.port) next.networkPort = *m.port;
  if (m.useTls) next.networkUseTLS = *m.useTls;
  if (m.env) next.env = *m.env;
  next.networkSettingsModel = NetworkSettingsModel{};
  config_.setSettings(std::move(next));
}

bool NetworkSettingsNotifier::needSave() const {
  const auto m = model();
  if (m.kind != NetworkSettingsModel::Kind::apply) return false;
  const auto& s = config_.record();
  // Only another kind of server or another environment is saved now; a new
  // host, port or TLS setting of the personal server in effect stays the
  // pending choice, which the next start puts in effect.
  const auto type = m.settingsNetworkType.value_or(s.settingsNetworkType);
  return type != s.settingsNetworkType || m.env.value_or(s.env) != s.env;
}

bool NetworkSettingsNotifier::needRestart() const {
  const auto m = model();
  return m.kind == NetworkSettingsModel::Kind::apply && m.env && *m.env != config_.record().env;
}

std::optional<ProxySettings> proxy_from_fields(const QString& host, const QString& port) {
  if (host.isEmpty() && port.isEmpty()) return std::nullopt;
  ProxySettings p;
  if (!host.isEmpty()) p.host = host.toStdString();
  bool ok = false;
  const int n = port.toInt(&ok);
  // Text such as "80a" leaves the port absent. A number out of range, such as 70000, is kept here
  // and refused later by proxy_problem().
  if (ok) p.port = n;
  return p;
}

std::string proxy_problem(const std::optional<std::string>& host, const std::optional<int>& port) {
  // The texts are only marked here and returned untranslated. translated_proxy_problem() looks
  // them up by context, so "ProxySettings" must be the same in both places.
  if (!host || host->empty()) return QT_TRANSLATE_NOOP("ProxySettings", "Please enter the proxy host");
  for (char c : *host) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without the cast it would count
    // as a control character.
    if (c == ' ' || c == '\t' || c == '/' || c == '@' || static_cast<unsigned char>(c) < 0x20) {
      return QT_TRANSLATE_NOOP("ProxySettings", "The proxy host is not valid");
    }
  }
  if (!port || *port < 1 || *port > 65535) {
    return QT_TRANSLATE_NOOP("ProxySettings", "The proxy port must be between 1 and 65535");
  }
  return {};
}

QString translated_proxy_problem(const std::string& problem) {
  return QCoreApplication::translate("ProxySettings", problem.c_str());
}

bool proxy_blocks_traffic(const BrevistoSettings& s) {
  if (!s.useProxy) return false;
  const auto& p = s.proxySettings;
  return !proxy_problem(p ? p->host : std::nullopt, p ? p->port : std::nullopt).empty();
}

brevisto::proto::To_ProxySettings proxy_message(const BrevistoSettings& s) {
  brevisto::proto::To_ProxySettings out;
  if (!s.useProxy) return out;
  if (proxy_blocks_traffic(s)) {
    auto* p = out.mutable_proxy();
    p->set_host(kNoTrafficProxyHost);
    p->set_port(kNoTrafficProxyPort);
    return out;
  }
  auto* p = out.mutable_proxy();
  // Both dereferences hold because proxy_blocks_traffic() was false with the switch on, which
  // means that host and port are present and valid.
  p->set_host(*s.proxySettings->host);
  p->set_port(*s.proxySettings->port);
  return out;
}

std::vector<brevisto::proto::To_ProxySettings> proxy_change(const brevisto::proto::To_ProxySettings& before,
                                                            const brevisto::proto::To_ProxySettings& after) {
  if (before.SerializeAsString() == after.SerializeAsString()) return {};
  const bool blocking = after.has_proxy() && after.proxy().host() == kNoTrafficProxyHost &&
                        after.proxy().port() == kNoTrafficProxyPort;
  if (before.has_proxy() || !after.has_proxy() || blocking) return {after};
  brevisto::proto::To_ProxySettings none;
  auto* p = none.mutable_proxy();
  p->set_host(kNoTrafficProxyHost);
  p->set_port(kNoTrafficProxyPort);
  return {none, after};
}

}  // namespace app::providers::settings

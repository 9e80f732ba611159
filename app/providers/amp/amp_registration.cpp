/*
 * Keeps at most one VIZa client, builds it on demand for the environment that env_ reports, and
 * drops it when the environment, the endpoints or the proxy change. Successive clients work on the
 * same state_, so the AMP ID state outlives them. A reference from viza() goes stale at such a
 * change, so callers fetch it anew for each use.
 */
#include "app/providers/amp/amp_registration.h"

#include <cstdlib>

namespace app::providers::amp {

QUrl autheid_request_link(const QString& host, const std::string& request_id) {
  const QByteArray id = QUrl::toPercentEncoding(QString::fromStdString(request_id));
  return QUrl(QStringLiteral("autheid://%1/app/requests/?request_id=%2").arg(host, QString::fromLatin1(id)),
              QUrl::StrictMode);
}

bool local_deployment_in_effect(int env) {
  if (env != 4 && env != 6) return false;
  for (const char* name : {"BREVISTO_LOCAL_SERVER_HOST", "BREVISTO_LOCAL_POLICY_ASSET", "BREVISTO_LOCAL_REGISTRY_URL",
                           "BREVISTO_LOCAL_PAYJOIN_URL"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not given.
    if (value && *value) return true;
  }
  return false;
}

AmpRegistration::AmpRegistration(AmpRegistrationConfig config, AmpIdState::CheckGaid check, AmpIdState::Assets assets,
                                 std::function<int()> env, std::function<void()> go_back)
    : config_(std::move(config)),
      state_(config_.domains, std::move(check), std::move(assets)),
      env_(std::move(env)),
      go_back_(std::move(go_back)) {
  // Needs config_.proxy, so it runs after config_ has been filled; a factory given by the caller
  // is kept.
  if (!config_.factory) config_.factory = qt_viza_channel_factory({}, config_.proxy);
}

VizaProtocolHandler& AmpRegistration::viza() {
  const int env = env_ ? env_() : 0;
  if (!viza_ || env != viza_env_) {
    // The destructor would close the channel too, but only disconnect() also puts the shared login
    // state back to loading and ends an outstanding add.
    if (viza_) viza_->disconnect();
    // A private deployment reaches only the servers it names.
    const VizaEndpoints endpoints = !viza_named_ && local_deployment_in_effect(env) ? VizaEndpoints{} : config_.viza;
    viza_ = std::make_unique<VizaProtocolHandler>(env, endpoints, config_.factory, config_.clock, state_, go_back_);
    viza_env_ = env;
  }
  return *viza_;
}

void AmpRegistration::use_viza_service(VizaEndpoints endpoints, QList<QSslCertificate> extra_ca) {
  if (viza_) viza_->disconnect();
  viza_.reset();
  viza_env_ = -1;
  config_.viza = std::move(endpoints);
  viza_named_ = true;
  config_.factory = qt_viza_channel_factory(std::move(extra_ca), config_.proxy);
}

void AmpRegistration::proxy_changed() {
  if (!viza_) return;
  viza_->disconnect();
  viza_.reset();
  viza_env_ = -1;
}

}  // namespace app::providers::amp

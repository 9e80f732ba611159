#include "app/providers/amp/amp_registration.h"

namespace app::providers::amp {

QUrl autheid_request_link(const QString& host, const std::string& request_id) {
  const QByteArray id = QUrl::toPercentEncoding(QString::fromStdString(request_id));
  return QUrl(QStringLiteral("autheid://%1/app/requests/?request_id=%2").arg(host, QString::fromLatin1(id)),
              QUrl::StrictMode);
}

AmpRegistration::AmpRegistration(AmpRegistrationConfig config, AmpIdState::CheckGaid check, AmpIdState::Assets assets,
                                 std::function<int()> env, std::function<void()> go_back)
    : config_(std::move(config)),
      state_(config_.domains, std::move(check), std::move(assets)),
      env_(std::move(env)),
      go_back_(std::move(go_back)) {
  if (!config_.factory) config_.factory = qt_viza_channel_factory({}, config_.proxy);
}

VizaProtocolHandler& AmpRegistration::viza() {
  const int env = env_ ? env_() : 0;
  if (!viza_ || env != viza_env_) {
    if (viza_) viza_->disconnect();
    viza_ = std::make_unique<VizaProtocolHandler>(env, config_.viza, config_.factory, config_.clock, state_, go_back_);
    viza_env_ = env;
  }
  return *viza_;
}

void AmpRegistration::use_viza_service(VizaEndpoints endpoints, QList<QSslCertificate> extra_ca) {
  if (viza_) viza_->disconnect();
  viza_.reset();
  viza_env_ = -1;
  config_.viza = std::move(endpoints);
  config_.factory = qt_viza_channel_factory(std::move(extra_ca), config_.proxy);
}

void AmpRegistration::proxy_changed() {
  if (!viza_) return;
  viza_->disconnect();
  viza_.reset();
  viza_env_ = -1;
}

}  // namespace app::providers::amp

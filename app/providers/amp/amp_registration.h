#pragma once
// The app's AMP-ID registration for the run: the state of both services and
// the VIZa client of the environment in use (made on first use, made anew
// when the environment changes). The addresses of the services are settings
// with the defaults below. A private deployment set up from the
// BREVISTO_LOCAL_* settings names its own servers, and no VIZa service is
// among them: its VIZa client has no endpoint and dials nothing.
#include "app/providers/amp/amp_id_state.h"
#include "app/providers/amp/viza_client.h"

#include <memory>

namespace app::providers::amp {

// The Auth eID app link that confirms a VIZa login: "autheid://<host>/app/
// requests/?request_id=<id>". The request id comes from the service and is
// percent-encoded whole, so it stays one query value whatever it holds.
QUrl autheid_request_link(const QString& host, const std::string& request_id);

// True when the program runs in a local environment (app ids 4 and 6) with
// a private deployment's settings: any of "BREVISTO_LOCAL_SERVER_HOST",
// "BREVISTO_LOCAL_POLICY_ASSET", "BREVISTO_LOCAL_REGISTRY_URL" and
// "BREVISTO_LOCAL_PAYJOIN_URL" given. The public environments never are.
bool local_deployment_in_effect(int env);

struct AmpRegistrationConfig {
  IssuerDomains domains{"viza.example", "stokr.example"};  // placeholders until the services are configured
  QString autheid_host = QStringLiteral("autheid.example");  // the Auth eID service
  VizaEndpoints viza{QUrl(QStringLiteral("wss://api.viza.example/api")),
                     QUrl(QStringLiteral("wss://api-test.viza.example/api"))};
  // The user's proxy, read as each VIZa channel opens.
  VizaProxySource proxy;
  // Empty: Qt's WebSocket through `proxy`.
  VizaChannelFactory factory;
  std::shared_ptr<brevisto_common::ws::Clock> clock;
};

class AmpRegistration {
 public:
  AmpRegistration(AmpRegistrationConfig config, AmpIdState::CheckGaid check, AmpIdState::Assets assets,
                  std::function<int()> env, std::function<void()> go_back);

  AmpIdState& state() { return state_; }
  const AmpRegistrationConfig& config() const { return config_; }
  // The VIZa client of the current environment: without endpoints in a
  // private deployment, unless `use_viza_service` named some.
  VizaProtocolHandler& viza();
  // Points the VIZa client at other endpoints whose certificates chain to
  // `extra_ca` (a test service on loopback with its own CA), reached through
  // the same proxy, in every environment; an open client is closed and the
  // next use makes a new one.
  void use_viza_service(VizaEndpoints endpoints, QList<QSslCertificate> extra_ca);
  // The user's proxy choice has changed: a VIZa channel opened under the
  // earlier choice is closed, and the next use opens one under the new one.
  void proxy_changed();

 private:
  AmpRegistrationConfig config_;
  AmpIdState state_;
  std::function<int()> env_;
  std::function<void()> go_back_;
  std::unique_ptr<VizaProtocolHandler> viza_;
  int viza_env_ = -1;
  bool viza_named_ = false;  // by use_viza_service
};

}  // namespace app::providers::amp

#include "app/providers/amp/amp_registration.h"

namespace app::providers::amp {

AmpRegistration::AmpRegistration(AmpRegistrationConfig config, AmpIdState::CheckGaid check, AmpIdState::Assets assets,
                                 std::function<int()> env, std::function<void()> go_back)
    : config_(std::move(config)),
      state_(config_.domains, std::move(check), std::move(assets)),
      env_(std::move(env)),
      go_back_(std::move(go_back)) {}

VizaProtocolHandler& AmpRegistration::viza() {
  const int env = env_ ? env_() : 0;
  if (!viza_ || env != viza_env_) {
    if (viza_) viza_->disconnect();
    viza_ = std::make_unique<VizaProtocolHandler>(env, config_.viza, config_.factory, config_.clock, state_, go_back_);
    viza_env_ = env;
  }
  return *viza_;
}

}  // namespace app::providers::amp

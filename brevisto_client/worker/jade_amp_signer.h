#pragma once
// The AMP account's signer on a Jade: the device's master blinding key,
// extended public keys and message signatures (anti-exfil, checked), each
// failure an AmpError Signer with its text. Used by the full AMP sessions
// of a Jade wallet: the registration and the co-signing logins.

#include <memory>

#include "brevisto_amp/signer.h"
#include "brevisto_jade/jade_mng.h"
#include "brevisto_types/env.h"

namespace brevisto_client::worker {

class JadeAmpSigner final : public brevisto_amp::AmpSigner {
 public:
  JadeAmpSigner(std::shared_ptr<brevisto_jade::JadeMng> jade, brevisto_types::Env env)
      : jade_(std::move(jade)), env_(env) {}

  brevisto_amp::AmpNetwork network() const override;
  std::expected<elements::MasterBlindingKey, brevisto_amp::AmpError> master_blinding_key() const override;
  std::expected<elements::ExtendedKey, brevisto_amp::AmpError> xpub(std::span<const std::uint32_t> path) const override;
  std::expected<elements::Bytes, brevisto_amp::AmpError> sign_message(std::span<const std::uint32_t> path,
                                                                      std::string_view message) const override;

 private:
  std::shared_ptr<brevisto_jade::JadeMng> jade_;
  brevisto_types::Env env_;
};

}  // namespace brevisto_client::worker

// The one addition of the AMP test build of the library: the AMP backend
// profile is replaced from a JSON text, so a host test can point the
// library at the AMP backend test peer. The release library has no such
// export; its AMP backend constants are the build's configuration.

#include <nlohmann/json.hpp>

#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "elements/encoding.h"

extern "C" BREVISTO_API bool brevisto_test_use_amp_backend(const char* profile_json) noexcept {
  auto j = nlohmann::json::parse(profile_json, nullptr, false);
  if (!j.is_object()) return false;
  brevisto_amp::AmpBackendProfile p;
  p.clearnet_url = j.value("clearnet_url", "");
  p.onion_url = j.value("onion_url", "");
  p.login_prefix = j.value("login_prefix", "");
  p.gait_path_key = j.value("gait_path_key", "");
  p.user_not_found_uri = j.value("user_not_found_uri", "");
  p.extra_ca_pem = j.value("extra_ca_pem", "");
  if (j.contains("connect_timeout_ms")) p.connect_timeout = std::chrono::milliseconds(j.value("connect_timeout_ms", 30000));
  auto pk = elements::hex_decode(j.value("service_pubkey", ""));
  auto cc = elements::hex_decode(j.value("service_chain_code", ""));
  if (!pk || pk->size() != 33 || !cc || cc->size() != 32) return false;
  brevisto_amp::ServiceRootKey root;
  std::copy(pk->begin(), pk->end(), root.public_key.begin());
  std::copy(cc->begin(), cc->end(), root.chain_code.begin());
  p.service_root = root;
  brevisto_client::worker::set_amp_profile_override(std::move(p));
  return true;
}

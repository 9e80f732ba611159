// A frame sent to the local endpoint, read as the endpoint reads it: the
// JSON envelope, then for "init" the client's Base64 DER key (refused
// outside the modulus bounds, its fingerprint and one encryption to it
// otherwise), for "data" the Base64 ciphertext decrypted with the server's
// key; a decrypted request is JSON again.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/providers/endpoint/endpoint_crypto.h"
#include "fuzz/fuzz.h"

namespace {

namespace ep = app::providers::endpoint;

std::optional<std::string> text_of(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

const ep::RsaKey& server_key() {
  static const ep::RsaKey* key = [] {
    auto k = ep::RsaKey::generate(ep::kMinModulusBits);
    brevisto_fuzz::check(k.has_value(), "a server key is made");
    return new ep::RsaKey(std::move(*k));
  }();
  return *key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto msg = nlohmann::json::parse(brevisto_fuzz::text(data, size), nullptr, false);
  if (msg.is_discarded() || !msg.is_object()) return 0;
  const auto type = text_of(msg, "type");
  if (!type) return 0;
  if (*type == "init") {
    const auto pk = text_of(msg, "pk");
    if (!pk) return 0;
    auto der = ep::base64_decode(*pk);
    if (!der) return 0;
    auto key = ep::RsaKey::from_public_der(*der);
    if (!key) return 0;
    (void)key->fingerprint();
    (void)key->public_der();
    (void)key->encrypt(ep::Bytes{'o', 'k'});
  } else if (*type == "data") {
    const auto text = text_of(msg, "data");
    if (!text) return 0;
    auto cipher = ep::base64_decode(*text);
    if (!cipher) return 0;
    if (auto plain = server_key().decrypt(*cipher))
      (void)nlohmann::json::parse(std::string(plain->begin(), plain->end()), nullptr, false);
  }
  return 0;
}

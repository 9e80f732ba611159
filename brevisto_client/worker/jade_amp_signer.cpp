/*
 * Lets an AMP session take its keys and signatures from a Jade instead of from keys held in
 * memory. Each request goes through the shared JadeMng, and a device error comes back as an
 * AmpError with the same text. Only `master_blinding_key` runs `jade_unlock` first; the other
 * calls go straight to the device.
 */
#include "brevisto_client/worker/jade_amp_signer.h"

#include <secp256k1.h>

#include "base/secp_context.h"
#include "brevisto_client/worker/jade_glue.h"
#include "brevisto_jade/signing.h"

namespace brevisto_client::worker {

namespace amp = brevisto_amp;

amp::AmpNetwork JadeAmpSigner::network() const {
  // The cast goes by number, so both enums must list the networks with the same values.
  return static_cast<amp::AmpNetwork>(brevisto_types::env_data(env_).network);
}

std::expected<elements::MasterBlindingKey, amp::AmpError> JadeAmpSigner::master_blinding_key() const {
  if (auto unlocked = jade_unlock(env_, *jade_); !unlocked) return std::unexpected(amp::AmpError::signer(unlocked.error()));
  auto key = jade_->get_master_blinding_key();
  if (!key) return std::unexpected(amp::AmpError::signer(key.error().text()));
  // The copy below fills a fixed 32-byte array, so a longer key would run past its end and a
  // shorter one would leave zeros.
  if (key->size() != 32) return std::unexpected(amp::AmpError::signer("invalid master blinding key"));
  elements::MasterBlindingKey out{};
  std::copy(key->begin(), key->end(), out.begin());
  return out;
}

std::expected<elements::ExtendedKey, amp::AmpError> JadeAmpSigner::xpub(std::span<const std::uint32_t> path) const {
  auto text = jade_->get_xpub({network_of_env(env_), std::vector<std::uint32_t>(path.begin(), path.end())});
  if (!text) return std::unexpected(amp::AmpError::signer(text.error().text()));
  auto key = elements::ExtendedKey::from_string(*text);
  if (!key) return std::unexpected(amp::AmpError::signer("invalid xpub"));
  return *key;
}

std::expected<elements::Bytes, amp::AmpError> JadeAmpSigner::sign_message(std::span<const std::uint32_t> path,
                                                                          std::string_view message) const {
  // The key the signature must verify against, read from the device first.
  auto key = xpub(path);
  if (!key) return std::unexpected(key.error());
  brevisto_jade::ReqSignMessage request;
  request.path.assign(path.begin(), path.end());
  request.message = std::string(message);
  const auto digest = amp::signed_message_hash(message);
  brevisto_jade::Bytes32 msg32{};
  std::copy(digest.begin(), digest.end(), msg32.begin());
  const auto& pub = key->public_key();
  auto signed_message = [&] {
    // The guard lives only inside this lambda, so the signing status covers the device call and
    // not the parsing after it.
    auto guard = jade_->status_guard(brevisto_jade::JadeMngStatus::SignMessage);
    return brevisto_jade::jade_sign_message_anti_exfil(*jade_, request, msg32, elements::ByteView(pub.data(), pub.size()));
  }();
  if (!signed_message) return std::unexpected(amp::AmpError::signer(signed_message.error().text()));
  elements::ByteView compact(*signed_message);
  if (compact.size() == 65) compact = compact.subspan(1);  // the recovery header
  secp256k1_ecdsa_signature sig;
  // Only 64 bytes, r and s of 32 each, get as far as the parser.
  if (compact.size() != 64 || !secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, compact.data()))
    return std::unexpected(amp::AmpError::signer("malformed signature"));
  // 72 bytes is the longest DER form: 6 bytes of framing and two integers of up to 33 bytes. The
  // serializer puts the real length in `len`, for example 70 when neither integer needs a leading
  // zero.
  elements::Bytes der(72);
  std::size_t len = der.size();
  secp256k1_ecdsa_signature_serialize_der(base::secp_context(), der.data(), &len, &sig);
  der.resize(len);
  return der;
}

}  // namespace brevisto_client::worker

/*
 * Builds the sealed body of a PIN request. The payload is hashed, signed and laid out first, then
 * encrypted and authenticated with the exchange's request keys. Both steps use the exchange's own
 * cke, so the inner signature and the outer MAC commit to the same key.
 */
#include "kivro_pin_client/pin_request.h"

#include <secp256k1_recovery.h>

#include "base/panic.h"

namespace kivro_pin_client {

Bytes build_payload(const Bytes33& cke, std::string_view pin, const Bytes32& pin_identifier) {
  Bytes32 pin_secret = sha256(elements::as_bytes(pin));
  Bytes32 entropy{};
  random_bytes(entropy);

  Bytes message;
  message.reserve(97);
  message.insert(message.end(), cke.begin(), cke.end());
  message.insert(message.end(), pin_secret.begin(), pin_secret.end());
  message.insert(message.end(), entropy.begin(), entropy.end());
  BREVISTO_ASSERT(message.size() == 97);
  const Bytes32 digest = sha256(message);

  secp256k1_ecdsa_recoverable_signature sig;
  // Signing returns 0 for a key that is zero or not below the curve order, so a bad identifier
  // ends in a panic, not in an error value.
  if (secp256k1_ecdsa_sign_recoverable(secp_context(), &sig, digest.data(), pin_identifier.data(), nullptr,
                                       nullptr) != 1) {
    base::panic("pin identifier must be a valid secret key");
  }
  std::array<std::uint8_t, 64> compact{};
  int recid = 0;
  secp256k1_ecdsa_recoverable_signature_serialize_compact(secp_context(), compact.data(), &recid, &sig);

  Bytes payload;
  payload.reserve(129);
  payload.insert(payload.end(), pin_secret.begin(), pin_secret.end());
  payload.insert(payload.end(), entropy.begin(), entropy.end());
  payload.push_back(static_cast<std::uint8_t>(31 + recid));
  payload.insert(payload.end(), compact.begin(), compact.end());
  BREVISTO_ASSERT(payload.size() == 129);
  // The payload still holds the PIN secret, so the caller has to wipe its copy after use.
  wipe(pin_secret);
  wipe(message);
  return payload;
}

SealedRequest build_request(const Exchange& exchange, std::string_view pin, const Bytes32& pin_identifier) {
  Bytes payload = build_payload(exchange.cke(), pin, pin_identifier);
  std::array<std::uint8_t, 16> iv{};
  random_bytes(iv);
  SealedRequest req;
  req.cke = exchange.cke();
  req.encrypted_data.assign(iv.begin(), iv.end());
  // Padding takes 129 bytes to 144, which with the IV makes 160.
  Bytes ct = aes256_cbc_encrypt(exchange.request_encryption_key(), iv, payload);
  req.encrypted_data.insert(req.encrypted_data.end(), ct.begin(), ct.end());
  // Computed after the append, since the MAC covers IV and ciphertext.
  req.hmac = mac_with_prefix(exchange.request_mac_key(), req.cke, req.encrypted_data);
  wipe(payload);
  return req;
}

}  // namespace kivro_pin_client

#include "elements/ecdsa.h"

#include <array>

#include "base/secp_context.h"

namespace elements {

std::string_view text(SignError e) {
  switch (e) {
    case SignError::InvalidSecretKey: return "invalid secret key";
    case SignError::SigningFailed: return "signing failed";
  }
  return "unknown signing error";
}

std::expected<Bytes, SignError> sign_ecdsa(ByteView secret, const Hash256& hash, RValue r_value) {
  const secp256k1_context* ctx = base::secp_context();
  if (secret.size() != 32 || secp256k1_ec_seckey_verify(ctx, secret.data()) != 1) {
    return std::unexpected(SignError::InvalidSecretKey);
  }
  secp256k1_ecdsa_signature sig;
  std::array<std::uint8_t, 32> extra{};
  std::uint32_t counter = 0;
  while (true) {
    if (secp256k1_ecdsa_sign(ctx, &sig, hash.data(), secret.data(),
                             secp256k1_nonce_function_rfc6979,
                             counter == 0 ? nullptr : extra.data()) != 1) {
      return std::unexpected(SignError::SigningFailed);
    }
    std::array<std::uint8_t, 64> compact{};
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    if (r_value == RValue::Any || compact[0] < 0x80) break;
    ++counter;
    for (int i = 0; i < 4; ++i) extra[i] = static_cast<std::uint8_t>(counter >> (8 * i));
  }
  Bytes der(72);
  std::size_t len = der.size();
  secp256k1_ecdsa_signature_serialize_der(ctx, der.data(), &len, &sig);
  der.resize(len);
  return der;
}

bool verify_ecdsa(ByteView pubkey, const Hash256& hash, ByteView der) {
  const secp256k1_context* ctx = base::secp_context();
  secp256k1_pubkey pk;
  secp256k1_ecdsa_signature sig;
  if (secp256k1_ec_pubkey_parse(ctx, &pk, pubkey.data(), pubkey.size()) != 1) return false;
  if (secp256k1_ecdsa_signature_parse_der(ctx, &sig, der.data(), der.size()) != 1) return false;
  // Strict DER: the parser is lax about some encodings, so re-serialise and compare.
  std::array<std::uint8_t, 72> again{};
  std::size_t len = again.size();
  secp256k1_ecdsa_signature_serialize_der(ctx, again.data(), &len, &sig);
  if (len != der.size() || !std::equal(der.begin(), der.end(), again.begin())) return false;
  return secp256k1_ecdsa_verify(ctx, &sig, hash.data(), &pk) == 1;
}

}  // namespace elements

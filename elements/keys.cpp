#include "elements/keys.h"

#include "base/secp_context.h"

namespace elements {

bool is_valid_secret_key(ByteView secret) {
  return secret.size() == 32 && secp256k1_ec_seckey_verify(base::secp_context(), secret.data()) == 1;
}

bool is_valid_public_key(ByteView pubkey) {
  if (pubkey.size() != 33 || (pubkey[0] != 0x02 && pubkey[0] != 0x03)) return false;
  secp256k1_pubkey pk;
  return secp256k1_ec_pubkey_parse(base::secp_context(), &pk, pubkey.data(), pubkey.size()) == 1;
}

std::optional<PublicKey> public_key_of(ByteView secret) {
  if (secret.size() != 32) return std::nullopt;
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_create(base::secp_context(), &pk, secret.data()) != 1) return std::nullopt;
  PublicKey out{};
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(base::secp_context(), out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
  return out;
}

std::optional<PublicKey> compress_public_key(ByteView pubkey) {
  if (pubkey.size() != 33 && pubkey.size() != 65) return std::nullopt;
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_parse(base::secp_context(), &pk, pubkey.data(), pubkey.size()) != 1) {
    return std::nullopt;
  }
  PublicKey out{};
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(base::secp_context(), out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
  return out;
}

}  // namespace elements

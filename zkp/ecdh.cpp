#include "zkp/ecdh.h"

#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <cstring>

#include "zkp/detail/hash.h"

namespace zkp {
namespace {

secp256k1_context* context() {
  static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  return ctx;
}

// Hands the compressed shared point out instead of hashing it.
int copy_point(unsigned char* output, const unsigned char* x32, const unsigned char* y32, void*) {
  output[0] = static_cast<unsigned char>(0x02 | (y32[31] & 1));
  std::memcpy(output + 1, x32, 32);
  return 1;
}

}  // namespace

std::expected<EcdhResult, Error> ecdh(const Bytes32& private_key, ByteSpan pub) {
  if (pub.size() != 33 && pub.size() != 65) return std::unexpected(Error::invalid_length);
  secp256k1_pubkey pk;
  if (!secp256k1_ec_pubkey_parse(context(), &pk, pub.data(), pub.size()))
    return std::unexpected(Error::invalid_point);
  EcdhResult r;
  if (!secp256k1_ecdh(context(), r.shared_point.data(), &pk, private_key.data(), copy_point,
                      nullptr))
    return std::unexpected(Error::invalid_scalar);
  detail::sha256(r.secret.data(), r.shared_point.data(), r.shared_point.size());
  return r;
}

std::expected<Bytes32, Error> confidential_nonce(const Bytes32& private_key, ByteSpan pub) {
  auto shared = ecdh(private_key, pub);
  if (!shared) return std::unexpected(shared.error());
  Bytes32 nonce;
  detail::sha256(nonce.data(), shared->secret.data(), 32);
  detail::secure_wipe(shared->secret.data(), 32);
  detail::secure_wipe(shared->shared_point.data(), 33);
  return nonce;
}

}  // namespace zkp

#include "zkp/anti_exfil.h"

#include <secp256k1.h>

#include <cstring>
#include <string_view>

#include "base/secp_context.h"
#include "zkp/detail/hash.h"
#include "zkp/detail/scalar.h"

namespace zkp {
namespace {

constexpr std::string_view kDataTag = "s2c/ecdsa/data";
constexpr std::string_view kPointTag = "s2c/ecdsa/point";

// SHA256(SHA256(tag) || SHA256(tag) || a || b).
Bytes32 tagged_hash(std::string_view tag, const std::uint8_t* a, std::size_t a_len,
                    const std::uint8_t* b = nullptr, std::size_t b_len = 0) {
  std::uint8_t tag_hash[32];
  detail::sha256(tag_hash, reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size());
  detail::Sha256 h;
  h.write(tag_hash, 32).write(tag_hash, 32).write(a, a_len);
  if (b_len != 0) h.write(b, b_len);
  Bytes32 out;
  h.finalize(out.data());
  return out;
}

// The tweak that moves the original nonce point R0 to the signing nonce.
Bytes32 point_tweak(const Bytes33& r0, const Bytes32& host_entropy) {
  return tagged_hash(kPointTag, r0.data(), r0.size(), host_entropy.data(), host_entropy.size());
}

bool valid_secret(const Bytes32& key) {
  return secp256k1_ec_seckey_verify(base::secp_context(), key.data()) == 1;
}

// The RFC 6979 nonce of the exchange, with the host commitment as extra data;
// the counter moves past the (unreachable) invalid candidates.
bool original_nonce(std::uint8_t* nonce32, const Bytes32& msg32, const Bytes32& secret_key,
                    const Bytes32& host_commitment, unsigned int counter) {
  for (;; ++counter) {
    if (!secp256k1_nonce_function_rfc6979(nonce32, msg32.data(), secret_key.data(), nullptr,
                                          const_cast<std::uint8_t*>(host_commitment.data()), counter))
      return false;
    if (secp256k1_ec_seckey_verify(base::secp_context(), nonce32) == 1) return true;
  }
}

std::expected<Bytes33, Error> nonce_point(const std::uint8_t* nonce32) {
  secp256k1_pubkey point;
  if (!secp256k1_ec_pubkey_create(base::secp_context(), &point, nonce32))
    return std::unexpected(Error::invalid_scalar);
  Bytes33 out;
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(base::secp_context(), out.data(), &len, &point,
                                SECP256K1_EC_COMPRESSED);
  return out;
}

struct SignData {
  const Bytes32* host_commitment;
  const Bytes32* host_entropy;
};

// Nonce function for secp256k1_ecdsa_sign: the original nonce plus the
// tweak of its point and the host entropy.
int tweaked_nonce(unsigned char* nonce32, const unsigned char* msg32, const unsigned char* key32,
                  const unsigned char*, void* data, unsigned int counter) {
  const auto& d = *static_cast<const SignData*>(data);
  Bytes32 msg, key;
  std::memcpy(msg.data(), msg32, 32);
  std::memcpy(key.data(), key32, 32);
  bool ok = original_nonce(nonce32, msg, key, *d.host_commitment, counter);
  detail::secure_wipe(key.data(), key.size());
  if (!ok) return 0;
  auto r0 = nonce_point(nonce32);
  if (!r0) return 0;
  const Bytes32 tweak = point_tweak(*r0, *d.host_entropy);
  return secp256k1_ec_seckey_tweak_add(base::secp_context(), nonce32, tweak.data());
}

}  // namespace

Bytes32 anti_exfil_host_commit(const Bytes32& host_entropy) {
  return tagged_hash(kDataTag, host_entropy.data(), host_entropy.size());
}

std::expected<void, Error> anti_exfil_host_verify(ByteSpan signature, const Bytes32& msg32,
                                                  ByteSpan pubkey, const Bytes32& host_entropy,
                                                  ByteSpan signer_commitment) {
  const secp256k1_context* ctx = base::secp_context();
  if (signature.size() != 64 || signer_commitment.size() != 33 ||
      (pubkey.size() != 33 && pubkey.size() != 65))
    return std::unexpected(Error::invalid_length);
  secp256k1_ecdsa_signature sig;
  if (!secp256k1_ecdsa_signature_parse_compact(ctx, &sig, signature.data()))
    return std::unexpected(Error::signature_invalid);
  secp256k1_pubkey key, r;
  if (!secp256k1_ec_pubkey_parse(ctx, &key, pubkey.data(), pubkey.size()) ||
      !secp256k1_ec_pubkey_parse(ctx, &r, signer_commitment.data(), signer_commitment.size()))
    return std::unexpected(Error::invalid_point);

  Bytes33 r0;
  std::memcpy(r0.data(), signer_commitment.data(), r0.size());
  const Bytes32 tweak = point_tweak(r0, host_entropy);
  // A tweak of n or more, or a sum at infinity, commits to nothing.
  if (!secp256k1_ec_pubkey_tweak_add(ctx, &r, tweak.data()))
    return std::unexpected(Error::mismatch);
  Bytes33 committed;
  std::size_t len = committed.size();
  secp256k1_ec_pubkey_serialize(ctx, committed.data(), &len, &r, SECP256K1_EC_COMPRESSED);

  // r must equal the x coordinate of the committed point, taken mod n.
  std::uint8_t compact[64];
  secp256k1_ecdsa_signature_serialize_compact(ctx, compact, &sig);
  const detail::Scalar sig_r = detail::scalar_from_b32(compact);
  const detail::Scalar x = detail::scalar_from_b32(committed.data() + 1);
  if (!detail::scalar_equal(sig_r, x)) return std::unexpected(Error::mismatch);

  if (!secp256k1_ecdsa_verify(ctx, &sig, msg32.data(), &key))
    return std::unexpected(Error::signature_invalid);
  return {};
}

std::expected<Bytes33, Error> anti_exfil_signer_commit(const Bytes32& msg32, const Bytes32& secret_key,
                                                       const Bytes32& host_commitment) {
  if (!valid_secret(secret_key)) return std::unexpected(Error::invalid_scalar);
  std::uint8_t nonce[32];
  if (!original_nonce(nonce, msg32, secret_key, host_commitment, 0))
    return std::unexpected(Error::invalid_scalar);
  auto point = nonce_point(nonce);
  detail::secure_wipe(nonce, sizeof nonce);
  return point;
}

std::expected<Bytes64, Error> anti_exfil_sign(const Bytes32& msg32, const Bytes32& secret_key,
                                              const Bytes32& host_entropy) {
  if (!valid_secret(secret_key)) return std::unexpected(Error::invalid_scalar);
  const Bytes32 host_commitment = anti_exfil_host_commit(host_entropy);
  SignData data{&host_commitment, &host_entropy};
  secp256k1_ecdsa_signature sig;
  if (!secp256k1_ecdsa_sign(base::secp_context(), &sig, msg32.data(), secret_key.data(),
                            tweaked_nonce, &data))
    return std::unexpected(Error::invalid_scalar);
  Bytes64 out;
  secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), out.data(), &sig);
  return out;
}

}  // namespace zkp

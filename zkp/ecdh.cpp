#include "zkp/ecdh.h"

#include <cstring>

#include "zkp/detail/ctime.h"
#include "zkp/detail/group.h"
#include "zkp/detail/hash.h"
#include "zkp/detail/scalar.h"

namespace zkp {

std::expected<EcdhResult, Error> ecdh(const Bytes32& private_key, ByteSpan pub) {
  if (pub.size() != 33 && pub.size() != 65) return std::unexpected(Error::invalid_length);
  // The public key is public: parsed in variable time. A 65-byte key may be
  // plain (04) or hybrid (06/07, whose prefix must match y's parity).
  detail::Ge p;
  bool parsed = false;
  if (pub.size() == 65 && (pub[0] == 6 || pub[0] == 7)) {
    std::uint8_t plain[65];
    std::memcpy(plain, pub.data(), 65);
    plain[0] = 4;
    parsed = detail::ge_parse_pubkey(p, plain) && detail::fe_is_odd(p.y) == (pub[0] == 7);
  } else {
    parsed = detail::ge_parse_pubkey(p, pub);
  }
  if (!parsed) return std::unexpected(Error::invalid_point);

  bool overflow = false;
  detail::Scalar k = detail::scalar_from_b32(private_key.data(), &overflow);
  // Only whether the key is usable becomes public, never the key.
  bool zero = detail::scalar_is_zero(k);
  detail::declassify(&overflow, sizeof overflow);
  detail::declassify(&zero, sizeof zero);
  if (overflow || zero) {
    detail::scalar_clear(k);
    return std::unexpected(Error::invalid_scalar);
  }
  detail::Gej shared = detail::ecmult_const(p, k);
  detail::scalar_clear(k);
  detail::Ge a = detail::ge_from_gej_ct(shared);  // finite: k is in [1, n) and P has prime order
  EcdhResult r;
  detail::ge_serialize_compressed(r.shared_point.data(), a);
  detail::secure_wipe(&a, sizeof a);
  detail::secure_wipe(&shared, sizeof shared);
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

#pragma once
// Borromean ring signatures: several rings of public keys signed together
// with one shared challenge e0. Used by range proofs (one ring per digit)
// and surjection proofs (one ring).

#include <cstddef>
#include <cstdint>
#include <span>

#include "zkp/detail/group.h"

namespace zkp::detail {

// H(e || m || be32(ring) || be32(pos)) as a scalar; false when the hash is
// >= n or zero.
bool borromean_challenge(Scalar& out, const std::uint8_t* e, std::size_t elen, const std::uint8_t* m32,
                         std::size_t ring, std::size_t pos);

// Checks the signature (e0, s) over the rings of `pubs` (ring sizes `rsizes`,
// keys laid out ring after ring). When `challenges` is given it receives the
// challenge each s was checked against.
bool borromean_verify(Scalar* challenges, const std::uint8_t* e0, std::span<const Scalar> s,
                      std::span<const Gej> pubs, std::span<const std::size_t> rsizes,
                      const std::uint8_t* m32);

// Signs: `k` holds one nonce per ring and `sec` the secret key of the real
// member secidx[i] of ring i. On entry `s` holds the forged members' values;
// on success the real members' values are filled in and e0 is written.
bool borromean_sign(std::uint8_t* e0, std::span<Scalar> s, std::span<const Gej> pubs,
                    std::span<const Scalar> k, std::span<const Scalar> sec,
                    std::span<const std::size_t> rsizes, std::span<const std::size_t> secidx,
                    const std::uint8_t* m32);

}  // namespace zkp::detail

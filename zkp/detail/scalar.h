#pragma once
// Arithmetic modulo the secp256k1 group order n. Four little-endian 64-bit
// limbs, always reduced. All operations are constant time.

#include <cstdint>

#include "zkp/detail/field.h"

namespace zkp::detail {

struct Scalar {
  u64 n[4] = {0, 0, 0, 0};
};

// Reads 32 big-endian bytes, reducing modulo n. `overflow` (when given) is set
// to whether the value was >= n.
Scalar scalar_from_b32(const std::uint8_t* b, bool* overflow = nullptr);
void scalar_get_b32(std::uint8_t* b, const Scalar& a);
Scalar scalar_from_u64(u64 v);

Scalar scalar_add(const Scalar& a, const Scalar& b);
Scalar scalar_neg(const Scalar& a);
inline Scalar scalar_sub(const Scalar& a, const Scalar& b);
Scalar scalar_mul(const Scalar& a, const Scalar& b);
// a^(n-2): the inverse (0 maps to 0).
Scalar scalar_inv(const Scalar& a);

inline bool scalar_is_zero(const Scalar& a) { return (a.n[0] | a.n[1] | a.n[2] | a.n[3]) == 0; }
inline bool scalar_equal(const Scalar& a, const Scalar& b) {
  return ((a.n[0] ^ b.n[0]) | (a.n[1] ^ b.n[1]) | (a.n[2] ^ b.n[2]) | (a.n[3] ^ b.n[3])) == 0;
}
inline Scalar scalar_sub(const Scalar& a, const Scalar& b) { return scalar_add(a, scalar_neg(b)); }
inline bool scalar_bit(const Scalar& a, int i) { return (a.n[i >> 6] >> (i & 63)) & 1; }

// Overwrites a scalar in a way the compiler keeps.
void scalar_clear(Scalar& a);

}  // namespace zkp::detail

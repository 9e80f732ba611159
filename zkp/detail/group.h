#pragma once
// Points of secp256k1 (y^2 = x^3 + 7) in affine and Jacobian coordinates.
//
// Constant time: `ecmult_gen` (runs on libsecp256k1's constant-time
// generator multiplication) and `ecmult_small` (fixed windows with masked
// table reads). Every other routine is variable time and meant for public
// data (proof verification, parsing, serialisation).

#include <cstddef>
#include <cstdint>
#include <span>

#include "zkp/detail/field.h"
#include "zkp/detail/scalar.h"

namespace zkp::detail {

struct Ge {
  Fe x, y;
  bool infinity = true;
};

struct Gej {
  Fe x, y, z;
  bool infinity = true;
};

const Ge& generator_g();

Gej gej_from_ge(const Ge& a);
Ge ge_from_gej(const Gej& a);
// Normalises many points with one field inversion.
void ge_from_gej_batch(std::span<const Gej> in, std::span<Ge> out);
Ge ge_neg(const Ge& a);
Gej gej_neg(const Gej& a);
bool ge_is_valid(const Ge& a);
bool ge_equal(const Ge& a, const Ge& b);

Gej gej_double(const Gej& a);
Gej gej_add(const Gej& a, const Gej& b);
Gej gej_add_ge(const Gej& a, const Ge& b);

// The point with this x whose y is a square; false when x is not on the curve.
bool ge_set_xquad(Ge& r, const Fe& x);
// The point with this x whose y has the given parity.
bool ge_set_xo(Ge& r, const Fe& x, bool odd);

// a*P + b*G by plain wNAF. Variable time; the simple reference for ecmult_var.
Gej ecmult(const Gej& p, const Scalar& a, const Scalar& b);
// k*G, constant time. Infinity for k = 0.
Gej ecmult_gen(const Scalar& k);
// v*P for a 64-bit v and a finite P, constant time in v.
Gej ecmult_small(const Ge& p, u64 v);

// k = k1 + k2 * lambda (mod n), lambda the cube root of one whose multiple
// of (x, y) is (beta * x, y); k1 and k2 are about 128 bits in size as the
// nearer of x and n - x. Variable time.
void scalar_split_lambda_var(Scalar& k1, Scalar& k2, const Scalar& k);

// a*P + b*G for public a, b and P (P may be infinity, a or b zero): the
// endomorphism split, wNAF digits (window 5 for P, a precomputed table for
// G) and one shared run of doublings. Variable time.
Gej ecmult_var(const Ge& p, const Scalar& a, const Scalar& b);
// The same for P in Jacobian form, which needs no inversion first.
Gej ecmult_var(const Gej& p, const Scalar& a, const Scalar& b);

// 33-byte compressed public key form (02/03 by y parity). a must be finite.
void ge_serialize_compressed(std::uint8_t* out, const Ge& a);
// Parses a 33-byte 02/03 or a 65-byte 04 public key.
bool ge_parse_pubkey(Ge& r, std::span<const std::uint8_t> in);

}  // namespace zkp::detail

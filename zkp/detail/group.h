#pragma once
// Points of secp256k1 (y^2 = x^3 + 7) in affine and Jacobian coordinates.
//
// Constant time, for secret scalars and points: `ecmult_gen` (fixed signed
// windows with masked table reads), `ecmult_const` (secret q times a public
// point), `ecmult_small` (fixed windows with masked table reads), `gej_add_ct`, `ge_from_gej_ct`, `ge_from_gej_batch_ct` and
// `ge_serialize_compressed`. Every other routine is variable time and meant
// for public data (proof verification, parsing, the forged ring members).

#include <cstddef>
#include <cstdint>
#include <span>

#include "zkp/detail/field.h"
#include "zkp/detail/field64.h"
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
// Variable time (a shortcut for z = 1 and for infinity).
Ge ge_from_gej(const Gej& a);
// Normalises many points with one field inversion. Variable time.
void ge_from_gej_batch(std::span<const Gej> in, std::span<Ge> out);
// The same in constant time: always one full inversion, the infinity flags
// carried as data.
Ge ge_from_gej_ct(const Gej& a);
void ge_from_gej_batch_ct(std::span<const Gej> in, std::span<Ge> out);
Ge ge_neg(const Ge& a);
Gej gej_neg(const Gej& a);
bool ge_is_valid(const Ge& a);
bool ge_equal(const Ge& a, const Ge& b);

Gej gej_double(const Gej& a);
Gej gej_add(const Gej& a, const Gej& b);
Gej gej_add_ge(const Gej& a, const Ge& b);
// a + b in constant time for secret points: the general sum and the double
// are both computed, and masks pick the double for a = b, infinity for
// a = -b, and the other operand when one is infinity.
Gej gej_add_ct(const Gej& a, const Gej& b);

// The point with this x whose y is a square; false when x is not on the curve.
bool ge_set_xquad(Ge& r, const Fe& x);
// The point with this x whose y has the given parity.
bool ge_set_xo(Ge& r, const Fe& x, bool odd);

// a*P + b*G by plain wNAF. Variable time; the simple reference for ecmult_var.
Gej ecmult(const Gej& p, const Scalar& a, const Scalar& b);
// k*G, constant time in k: 52 fixed windows of signed 5-bit digits over a
// table of d * 32^w * G (d = 1..16), every entry of a window read, the
// additions without branches. Infinity for k = 0 (the flag computed as data).
Gej ecmult_gen(const Scalar& k);
// v*P for a 64-bit v and a finite P, constant time in v.
Gej ecmult_small(const Ge& p, u64 v);
// q*P for a secret q and a finite public P, constant time in q: the
// endomorphism split of an offset q into two halves of 130 bits, read as
// signed-digit groups of five bits (every group a non-zero odd digit), one
// masked read of a 16-entry table per group and complete additions.
// Infinity for q = 0 (the flag computed as data).
Gej ecmult_const(const Ge& p, const Scalar& q);
// Its two forms, as for ecmult_var: five limbs anywhere, four where
// `f64_available()` (which ecmult_const then takes).
Gej ecmult_const_52(const Ge& p, const Scalar& q);
#ifdef ZKP_HAVE_FE64
Gej ecmult_const_64(const Ge& p, const Scalar& q);
#endif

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
// The two forms ecmult_var runs on, exposed for the tests: the five-limb
// field arithmetic of detail/field52.h, which any processor runs, and where
// `f64_available()` the four-limb one of detail/field64.h, which ecmult_var
// then takes. Both give the same point.
Gej ecmult_var_52(const Gej& p, const Scalar& a, const Scalar& b);
#ifdef ZKP_HAVE_FE64
Gej ecmult_var_64(const Gej& p, const Scalar& a, const Scalar& b);
#endif

// 33-byte compressed public key form (02/03 by y parity). a must be finite.
// No branch on the coordinates.
void ge_serialize_compressed(std::uint8_t* out, const Ge& a);
// Parses a 33-byte 02/03 or a 65-byte 04 public key.
bool ge_parse_pubkey(Ge& r, std::span<const std::uint8_t> in);

}  // namespace zkp::detail

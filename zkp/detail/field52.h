#pragma once
// A second form of secp256k1 field elements for the variable-time point
// multiplication: five 52-bit limbs (the top one 48 bits) with lazy
// reduction. Additions just add limbs; multiplications reduce only as far
// as needed to keep the limbs in range. Every caller tracks a magnitude M:
// limbs 0-3 at most M * 2^52 and limb 4 at most M * 2^48 (plus a few bits).
// `f52_mul`/`f52_sqr` take inputs of magnitude up to 16 and give magnitude 2;
// `f52_normalize_weak` gives magnitude 2; `f52_neg(a, m)` of a of magnitude
// m gives magnitude m + 1.
//
// The arithmetic itself is constant time, but the code using this form
// (detail/group.cpp) branches on its values and only ever holds public data.

#include <cstdint>

#include "zkp/detail/field.h"

namespace zkp::detail {

struct Fe52 {
  u64 n[5];
};

inline constexpr u64 kMask52 = 0xFFFFFFFFFFFFFULL;
inline constexpr u64 kMask48 = 0xFFFFFFFFFFFFULL;
// 2^260 mod p: the weight of limb 5 folded back onto limb 0.
inline constexpr u64 kFieldR52 = kFieldC << 4;

inline Fe52 f52_from_fe(const Fe& a) {
  Fe52 r;
  r.n[0] = a.n[0] & kMask52;
  r.n[1] = ((a.n[0] >> 52) | (a.n[1] << 12)) & kMask52;
  r.n[2] = ((a.n[1] >> 40) | (a.n[2] << 24)) & kMask52;
  r.n[3] = ((a.n[2] >> 28) | (a.n[3] << 36)) & kMask52;
  r.n[4] = a.n[3] >> 16;
  return r;
}

// One carry pass with the bits above 2^256 folded back: magnitude 2.
inline Fe52 f52_normalize_weak(const Fe52& a) {
  u64 t0 = a.n[0], t1 = a.n[1], t2 = a.n[2], t3 = a.n[3], t4 = a.n[4];
  u64 x = t4 >> 48;
  t4 &= kMask48;
  t0 += x * kFieldC;
  t1 += t0 >> 52;
  t0 &= kMask52;
  t2 += t1 >> 52;
  t1 &= kMask52;
  t3 += t2 >> 52;
  t2 &= kMask52;
  t4 += t3 >> 52;
  t3 &= kMask52;
  return Fe52{{t0, t1, t2, t3, t4}};
}

// The fully reduced value in the four-limb form.
inline Fe f52_to_fe(const Fe52& a) {
  // Two weak passes leave every limb canonical and the value below 2^256.
  Fe52 t = f52_normalize_weak(f52_normalize_weak(a));
  Fe r;
  r.n[0] = t.n[0] | (t.n[1] << 52);
  r.n[1] = (t.n[1] >> 12) | (t.n[2] << 40);
  r.n[2] = (t.n[2] >> 24) | (t.n[3] << 28);
  r.n[3] = (t.n[3] >> 36) | (t.n[4] << 16);
  fe_final_reduce(r, 0);
  return r;
}

// Whether a is 0 modulo p. After one weak pass a is 0 or p when it is 0
// modulo p, so a low limb other than theirs answers at once. Variable time.
inline bool f52_is_zero_var(const Fe52& a) {
  const u64 low = (a.n[0] + (a.n[4] >> 48) * kFieldC) & kMask52;
  if (low != 0 && low != 0xFFFFEFFFFFC2FULL) return false;
  return fe_is_zero(f52_to_fe(a));
}

inline Fe52 f52_add(const Fe52& a, const Fe52& b) {
  return Fe52{{a.n[0] + b.n[0], a.n[1] + b.n[1], a.n[2] + b.n[2], a.n[3] + b.n[3], a.n[4] + b.n[4]}};
}

inline Fe52 f52_mul_int(const Fe52& a, u64 k) {
  return Fe52{{a.n[0] * k, a.n[1] * k, a.n[2] * k, a.n[3] * k, a.n[4] * k}};
}

// (m + 1) * p - a for a of magnitude at most m.
inline Fe52 f52_neg(const Fe52& a, u64 m) {
  const u64 c = m + 1;
  return Fe52{{0xFFFFEFFFFFC2FULL * c - a.n[0], kMask52 * c - a.n[1], kMask52 * c - a.n[2],
               kMask52 * c - a.n[3], kMask48 * c - a.n[4]}};
}

#define ZKP_F52_INLINE inline __attribute__((always_inline))

// Reduces a product from its nine columns (column k of weight 2^(52k)),
// folding each high column onto the one five below it (2^260 = R mod p) as
// soon as it is formed, so that only two accumulators are live: d walks
// the high columns 8, 4 (with the carry of 3), 5, 6, 7 and c the low ones.
#define ZKP_F52_PRODUCT(COL)                                                 \
  Fe52 r;                                                                    \
  u128 d = COL(8);                                                           \
  u128 c = COL(3) + static_cast<u128>(static_cast<u64>(d) & kMask52) * kFieldR52; \
  d >>= 52; /* weight 2^468: column 4 */                                     \
  const u64 t3 = static_cast<u64>(c) & kMask52;                              \
  c = (c >> 52) + COL(4) + static_cast<u128>(static_cast<u64>(d)) * kFieldR52; \
  const u64 t4 = static_cast<u64>(c) & kMask52;                              \
  d = (c >> 52) + COL(5); /* weight 2^260 */                                 \
  c = COL(0) + static_cast<u128>(static_cast<u64>(d) & kMask52) * kFieldR52; \
  r.n[0] = static_cast<u64>(c) & kMask52;                                    \
  d = (d >> 52) + COL(6);                                                    \
  c = (c >> 52) + COL(1) + static_cast<u128>(static_cast<u64>(d) & kMask52) * kFieldR52; \
  r.n[1] = static_cast<u64>(c) & kMask52;                                    \
  d = (d >> 52) + COL(7);                                                    \
  c = (c >> 52) + COL(2) + static_cast<u128>(static_cast<u64>(d) & kMask52) * kFieldR52; \
  r.n[2] = static_cast<u64>(c) & kMask52;                                    \
  d >>= 52; /* weight 2^416: column 3 */                                     \
  c = (c >> 52) + t3 + static_cast<u128>(static_cast<u64>(d)) * kFieldR52;   \
  r.n[3] = static_cast<u64>(c) & kMask52;                                    \
  const u64 top = t4 + static_cast<u64>(c >> 52);                            \
  /* Bits 256 and up of limb 4 fold back through 2^256 mod p. */            \
  r.n[4] = top & kMask48;                                                    \
  r.n[0] += (top >> 48) * kFieldC;                                           \
  return r

inline u128 f52_m(u64 x, u64 y) { return static_cast<u128>(x) * y; }

ZKP_F52_INLINE Fe52 f52_mul(const Fe52& a, const Fe52& b) {
  const u64 a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
  const u64 b0 = b.n[0], b1 = b.n[1], b2 = b.n[2], b3 = b.n[3], b4 = b.n[4];
#define ZKP_F52_COL(k)                                                                      \
  ((k) == 0   ? f52_m(a0, b0)                                                               \
   : (k) == 1 ? f52_m(a0, b1) + f52_m(a1, b0)                                               \
   : (k) == 2 ? f52_m(a0, b2) + f52_m(a1, b1) + f52_m(a2, b0)                               \
   : (k) == 3 ? f52_m(a0, b3) + f52_m(a1, b2) + f52_m(a2, b1) + f52_m(a3, b0)               \
   : (k) == 4 ? f52_m(a0, b4) + f52_m(a1, b3) + f52_m(a2, b2) + f52_m(a3, b1) + f52_m(a4, b0) \
   : (k) == 5 ? f52_m(a1, b4) + f52_m(a2, b3) + f52_m(a3, b2) + f52_m(a4, b1)               \
   : (k) == 6 ? f52_m(a2, b4) + f52_m(a3, b3) + f52_m(a4, b2)                               \
   : (k) == 7 ? f52_m(a3, b4) + f52_m(a4, b3)                                               \
              : f52_m(a4, b4))
  ZKP_F52_PRODUCT(ZKP_F52_COL);
#undef ZKP_F52_COL
}

ZKP_F52_INLINE Fe52 f52_sqr(const Fe52& a) {
  const u64 a0 = a.n[0], a1 = a.n[1], a2 = a.n[2], a3 = a.n[3], a4 = a.n[4];
  // Doubled limbs stay below 2^57, so every product is below 2^113.
  const u64 d0 = a0 * 2, d1 = a1 * 2, d2 = a2 * 2, d3 = a3 * 2;
#define ZKP_F52_COL(k)                                              \
  ((k) == 0   ? f52_m(a0, a0)                                       \
   : (k) == 1 ? f52_m(d0, a1)                                       \
   : (k) == 2 ? f52_m(d0, a2) + f52_m(a1, a1)                       \
   : (k) == 3 ? f52_m(d0, a3) + f52_m(d1, a2)                       \
   : (k) == 4 ? f52_m(d0, a4) + f52_m(d1, a3) + f52_m(a2, a2)       \
   : (k) == 5 ? f52_m(d1, a4) + f52_m(d2, a3)                       \
   : (k) == 6 ? f52_m(d2, a4) + f52_m(a3, a3)                       \
   : (k) == 7 ? f52_m(d3, a4)                                       \
              : f52_m(a4, a4))
  ZKP_F52_PRODUCT(ZKP_F52_COL);
#undef ZKP_F52_COL
}

#undef ZKP_F52_PRODUCT
#undef ZKP_F52_INLINE

}  // namespace zkp::detail

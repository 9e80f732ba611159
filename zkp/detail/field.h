#pragma once
// Arithmetic modulo the secp256k1 field prime p = 2^256 - 2^32 - 977.
//
// Elements are four little-endian 64-bit limbs, always fully reduced (< p),
// so equality is a limb compare. Every operation here runs in constant time
// except those whose name ends in `_var`.

#include <cstdint>
#include <cstring>

namespace zkp::detail {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

struct Fe {
  u64 n[4] = {0, 0, 0, 0};
};

// 2^256 - p.
inline constexpr u64 kFieldC = 0x1000003D1ULL;

inline Fe fe_from_u64(u64 v) {
  Fe r;
  r.n[0] = v;
  return r;
}

inline bool fe_is_zero(const Fe& a) { return (a.n[0] | a.n[1] | a.n[2] | a.n[3]) == 0; }
inline bool fe_equal(const Fe& a, const Fe& b) {
  return ((a.n[0] ^ b.n[0]) | (a.n[1] ^ b.n[1]) | (a.n[2] ^ b.n[2]) | (a.n[3] ^ b.n[3])) == 0;
}
inline bool fe_is_odd(const Fe& a) { return a.n[0] & 1; }

// Subtracts p when r >= p, given a carry out of the top limb (0 or 1).
inline void fe_final_reduce(Fe& r, u64 carry) {
  u128 c = static_cast<u128>(r.n[0]) + kFieldC;
  u64 t0 = static_cast<u64>(c);
  c = (c >> 64) + r.n[1];
  u64 t1 = static_cast<u64>(c);
  c = (c >> 64) + r.n[2];
  u64 t2 = static_cast<u64>(c);
  c = (c >> 64) + r.n[3];
  u64 t3 = static_cast<u64>(c);
  u64 over = static_cast<u64>(c >> 64) | carry;
  u64 mask = 0 - over;
  r.n[0] = (t0 & mask) | (r.n[0] & ~mask);
  r.n[1] = (t1 & mask) | (r.n[1] & ~mask);
  r.n[2] = (t2 & mask) | (r.n[2] & ~mask);
  r.n[3] = (t3 & mask) | (r.n[3] & ~mask);
}

// Big-endian 32 bytes; false (and r unchanged) when the value is >= p.
inline bool fe_set_b32(Fe& r, const std::uint8_t* b) {
  Fe t;
  for (int i = 0; i < 4; ++i) {
    u64 v = 0;
    for (int j = 0; j < 8; ++j) v = (v << 8) | b[(3 - i) * 8 + j];
    t.n[i] = v;
  }
  // t >= p exactly when t + C overflows 2^256.
  u128 c = static_cast<u128>(t.n[0]) + kFieldC;
  c = (c >> 64) + t.n[1];
  c = (c >> 64) + t.n[2];
  c = (c >> 64) + t.n[3];
  if (c >> 64) return false;
  r = t;
  return true;
}

inline void fe_get_b32(std::uint8_t* b, const Fe& a) {
  for (int i = 0; i < 4; ++i) {
    u64 v = a.n[3 - i];
    for (int j = 7; j >= 0; --j) {
      b[i * 8 + j] = static_cast<std::uint8_t>(v);
      v >>= 8;
    }
  }
}

inline Fe fe_add(const Fe& a, const Fe& b) {
  Fe r;
  u128 c = static_cast<u128>(a.n[0]) + b.n[0];
  r.n[0] = static_cast<u64>(c);
  c = (c >> 64) + a.n[1] + b.n[1];
  r.n[1] = static_cast<u64>(c);
  c = (c >> 64) + a.n[2] + b.n[2];
  r.n[2] = static_cast<u64>(c);
  c = (c >> 64) + a.n[3] + b.n[3];
  r.n[3] = static_cast<u64>(c);
  fe_final_reduce(r, static_cast<u64>(c >> 64));
  return r;
}

inline Fe fe_sub(const Fe& a, const Fe& b) {
  Fe r;
  u128 d = static_cast<u128>(a.n[0]) - b.n[0];
  r.n[0] = static_cast<u64>(d);
  d = static_cast<u128>(a.n[1]) - b.n[1] - static_cast<u64>((d >> 64) & 1);
  r.n[1] = static_cast<u64>(d);
  d = static_cast<u128>(a.n[2]) - b.n[2] - static_cast<u64>((d >> 64) & 1);
  r.n[2] = static_cast<u64>(d);
  d = static_cast<u128>(a.n[3]) - b.n[3] - static_cast<u64>((d >> 64) & 1);
  r.n[3] = static_cast<u64>(d);
  u64 borrow = static_cast<u64>((d >> 64) & 1);
  // On borrow add p, i.e. subtract C modulo 2^256.
  u64 sub = kFieldC & (0 - borrow);
  d = static_cast<u128>(r.n[0]) - sub;
  r.n[0] = static_cast<u64>(d);
  d = static_cast<u128>(r.n[1]) - static_cast<u64>((d >> 64) & 1);
  r.n[1] = static_cast<u64>(d);
  d = static_cast<u128>(r.n[2]) - static_cast<u64>((d >> 64) & 1);
  r.n[2] = static_cast<u64>(d);
  d = static_cast<u128>(r.n[3]) - static_cast<u64>((d >> 64) & 1);
  r.n[3] = static_cast<u64>(d);
  return r;
}

inline Fe fe_neg(const Fe& a) { return fe_sub(Fe{}, a); }

// Reduces the 512-bit product t modulo p.
inline Fe fe_reduce_wide(const u64 t[8]) {
  u64 m[4];
  u128 c = 0;
  for (int i = 0; i < 4; ++i) {
    c += static_cast<u128>(t[4 + i]) * kFieldC + t[i];
    m[i] = static_cast<u64>(c);
    c >>= 64;
  }
  u64 top = static_cast<u64>(c);  // < 2^34
  Fe r;
  c = static_cast<u128>(top) * kFieldC + m[0];
  r.n[0] = static_cast<u64>(c);
  c = (c >> 64) + m[1];
  r.n[1] = static_cast<u64>(c);
  c = (c >> 64) + m[2];
  r.n[2] = static_cast<u64>(c);
  c = (c >> 64) + m[3];
  r.n[3] = static_cast<u64>(c);
  u64 carry = static_cast<u64>(c >> 64);
  // A carry leaves r tiny, so adding C once more cannot carry again.
  c = static_cast<u128>(r.n[0]) + (kFieldC & (0 - carry));
  r.n[0] = static_cast<u64>(c);
  c = (c >> 64) + r.n[1];
  r.n[1] = static_cast<u64>(c);
  c = (c >> 64) + r.n[2];
  r.n[2] = static_cast<u64>(c);
  c = (c >> 64) + r.n[3];
  r.n[3] = static_cast<u64>(c);
  fe_final_reduce(r, 0);
  return r;
}

// Column-wise multiply-accumulate into the 192-bit accumulator (c0, c1, c2).
#define ZKP_FE_MULADD(x, y)                                   \
  do {                                                        \
    u128 t_ = static_cast<u128>(x) * (y);                     \
    u64 tl_ = static_cast<u64>(t_);                           \
    u64 th_ = static_cast<u64>(t_ >> 64);                     \
    c0 += tl_;                                                \
    th_ += (c0 < tl_);                                        \
    c1 += th_;                                                \
    c2 += (c1 < th_);                                         \
  } while (0)
#define ZKP_FE_EXTRACT(out) \
  do {                      \
    out = c0;               \
    c0 = c1;                \
    c1 = c2;                \
    c2 = 0;                 \
  } while (0)

inline Fe fe_mul(const Fe& a, const Fe& b) {
  u64 t[8];
  u64 c0 = 0, c1 = 0, c2 = 0;
  ZKP_FE_MULADD(a.n[0], b.n[0]);
  ZKP_FE_EXTRACT(t[0]);
  ZKP_FE_MULADD(a.n[0], b.n[1]);
  ZKP_FE_MULADD(a.n[1], b.n[0]);
  ZKP_FE_EXTRACT(t[1]);
  ZKP_FE_MULADD(a.n[0], b.n[2]);
  ZKP_FE_MULADD(a.n[1], b.n[1]);
  ZKP_FE_MULADD(a.n[2], b.n[0]);
  ZKP_FE_EXTRACT(t[2]);
  ZKP_FE_MULADD(a.n[0], b.n[3]);
  ZKP_FE_MULADD(a.n[1], b.n[2]);
  ZKP_FE_MULADD(a.n[2], b.n[1]);
  ZKP_FE_MULADD(a.n[3], b.n[0]);
  ZKP_FE_EXTRACT(t[3]);
  ZKP_FE_MULADD(a.n[1], b.n[3]);
  ZKP_FE_MULADD(a.n[2], b.n[2]);
  ZKP_FE_MULADD(a.n[3], b.n[1]);
  ZKP_FE_EXTRACT(t[4]);
  ZKP_FE_MULADD(a.n[2], b.n[3]);
  ZKP_FE_MULADD(a.n[3], b.n[2]);
  ZKP_FE_EXTRACT(t[5]);
  ZKP_FE_MULADD(a.n[3], b.n[3]);
  ZKP_FE_EXTRACT(t[6]);
  t[7] = c0;
  return fe_reduce_wide(t);
}

inline Fe fe_sqr(const Fe& a) {
  u64 t[8];
  u64 c0 = 0, c1 = 0, c2 = 0;
  ZKP_FE_MULADD(a.n[0], a.n[0]);
  ZKP_FE_EXTRACT(t[0]);
  ZKP_FE_MULADD(a.n[0], a.n[1]);
  ZKP_FE_MULADD(a.n[0], a.n[1]);
  ZKP_FE_EXTRACT(t[1]);
  ZKP_FE_MULADD(a.n[0], a.n[2]);
  ZKP_FE_MULADD(a.n[0], a.n[2]);
  ZKP_FE_MULADD(a.n[1], a.n[1]);
  ZKP_FE_EXTRACT(t[2]);
  ZKP_FE_MULADD(a.n[0], a.n[3]);
  ZKP_FE_MULADD(a.n[0], a.n[3]);
  ZKP_FE_MULADD(a.n[1], a.n[2]);
  ZKP_FE_MULADD(a.n[1], a.n[2]);
  ZKP_FE_EXTRACT(t[3]);
  ZKP_FE_MULADD(a.n[1], a.n[3]);
  ZKP_FE_MULADD(a.n[1], a.n[3]);
  ZKP_FE_MULADD(a.n[2], a.n[2]);
  ZKP_FE_EXTRACT(t[4]);
  ZKP_FE_MULADD(a.n[2], a.n[3]);
  ZKP_FE_MULADD(a.n[2], a.n[3]);
  ZKP_FE_EXTRACT(t[5]);
  ZKP_FE_MULADD(a.n[3], a.n[3]);
  ZKP_FE_EXTRACT(t[6]);
  t[7] = c0;
  return fe_reduce_wide(t);
}

#undef ZKP_FE_MULADD
#undef ZKP_FE_EXTRACT

inline Fe fe_mul_small(const Fe& a, u64 k) {
  u64 t[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  u128 c = 0;
  for (int i = 0; i < 4; ++i) {
    c += static_cast<u128>(a.n[i]) * k;
    t[i] = static_cast<u64>(c);
    c >>= 64;
  }
  t[4] = static_cast<u64>(c);
  return fe_reduce_wide(t);
}

inline void fe_cmov(Fe& r, const Fe& a, bool flag) {
  u64 mask = 0 - static_cast<u64>(flag);
  for (int i = 0; i < 4; ++i) r.n[i] = (a.n[i] & mask) | (r.n[i] & ~mask);
}

// The inverse (0 maps to 0) by the Bernstein-Yang division steps in a fixed
// count of branch-free steps. Constant time.
Fe fe_inv(const Fe& a);
// The same as a^(p-2) by a fixed addition chain: the plain reference the
// others are tested against.
Fe fe_inv_pow(const Fe& a);
// The same with runs of zero steps skipped, for public values only: its
// running time depends on a.
Fe fe_inv_var(const Fe& a);
// Square root with y a square itself: a^((p+1)/4). Returns false when a has no root.
bool fe_sqrt(Fe& r, const Fe& a);
// True when a is a non-zero square or zero (Euler's criterion). Variable time.
bool fe_is_square_var(const Fe& a);

}  // namespace zkp::detail

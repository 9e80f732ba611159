#include "zkp/detail/scalar.h"

namespace zkp::detail {
namespace {

constexpr u64 kN[4] = {0xBFD25E8CD0364141ULL, 0xBAAEDCE6AF48A03BULL, 0xFFFFFFFFFFFFFFFEULL,
                       0xFFFFFFFFFFFFFFFFULL};
// 2^256 - n.
constexpr u64 kNC[3] = {0x402DA1732FC9BEBFULL, 0x4551231950B75FC4ULL, 1};

// Subtracts n when r >= n, given a carry out of the top limb.
void final_reduce(Scalar& r, u64 carry) {
  u64 t[4];
  u128 c = static_cast<u128>(r.n[0]) + kNC[0];
  t[0] = static_cast<u64>(c);
  c = (c >> 64) + r.n[1] + kNC[1];
  t[1] = static_cast<u64>(c);
  c = (c >> 64) + r.n[2] + kNC[2];
  t[2] = static_cast<u64>(c);
  c = (c >> 64) + r.n[3];
  t[3] = static_cast<u64>(c);
  u64 mask = 0 - (static_cast<u64>(c >> 64) | carry);
  for (int i = 0; i < 4; ++i) r.n[i] = (t[i] & mask) | (r.n[i] & ~mask);
}

// out[0..len_out) = lo(x[0..4)) + hi(x[4..len)) * NC.
void fold(u64* out, int len_out, const u64* x, int len) {
  for (int i = 0; i < len_out; ++i) out[i] = i < 4 ? x[i] : 0;
  for (int i = 4; i < len; ++i) {
    u64 carry = 0;
    int k = 0;
    for (; k < 3; ++k) {
      u128 c = static_cast<u128>(x[i]) * kNC[k] + out[i - 4 + k] + carry;
      out[i - 4 + k] = static_cast<u64>(c);
      carry = static_cast<u64>(c >> 64);
    }
    for (int m = i - 4 + k; m < len_out; ++m) {
      u128 c = static_cast<u128>(out[m]) + carry;
      out[m] = static_cast<u64>(c);
      carry = static_cast<u64>(c >> 64);
    }
  }
}

Scalar reduce_wide(const u64 t[8]) {
  u64 a[7], b[5], d[5];
  fold(a, 7, t, 8);  // < 2^386
  fold(b, 5, a, 7);  // < 2^260
  fold(d, 5, b, 5);  // < 2^256 + 2^134
  Scalar r;
  // d[4] is 0 or 1; then 2^256 == NC and d[0..4) is small.
  u64 mask = 0 - d[4];
  u128 c = static_cast<u128>(d[0]) + (kNC[0] & mask);
  r.n[0] = static_cast<u64>(c);
  c = (c >> 64) + d[1] + (kNC[1] & mask);
  r.n[1] = static_cast<u64>(c);
  c = (c >> 64) + d[2] + (kNC[2] & mask);
  r.n[2] = static_cast<u64>(c);
  c = (c >> 64) + d[3];
  r.n[3] = static_cast<u64>(c);
  final_reduce(r, 0);
  return r;
}

}  // namespace

Scalar scalar_from_b32(const std::uint8_t* b, bool* overflow) {
  Scalar r;
  for (int i = 0; i < 4; ++i) {
    u64 v = 0;
    for (int j = 0; j < 8; ++j) v = (v << 8) | b[(3 - i) * 8 + j];
    r.n[i] = v;
  }
  // Overflow test: r >= n exactly when r + NC carries out.
  u128 c = static_cast<u128>(r.n[0]) + kNC[0];
  c = (c >> 64) + r.n[1] + kNC[1];
  c = (c >> 64) + r.n[2] + kNC[2];
  c = (c >> 64) + r.n[3];
  if (overflow) *overflow = static_cast<bool>(c >> 64);
  final_reduce(r, 0);
  return r;
}

void scalar_get_b32(std::uint8_t* b, const Scalar& a) {
  for (int i = 0; i < 4; ++i) {
    u64 v = a.n[3 - i];
    for (int j = 7; j >= 0; --j) {
      b[i * 8 + j] = static_cast<std::uint8_t>(v);
      v >>= 8;
    }
  }
}

Scalar scalar_from_u64(u64 v) {
  Scalar r;
  r.n[0] = v;
  return r;
}

Scalar scalar_add(const Scalar& a, const Scalar& b) {
  Scalar r;
  u128 c = 0;
  for (int i = 0; i < 4; ++i) {
    c += static_cast<u128>(a.n[i]) + b.n[i];
    r.n[i] = static_cast<u64>(c);
    c >>= 64;
  }
  final_reduce(r, static_cast<u64>(c));
  return r;
}

Scalar scalar_neg(const Scalar& a) {
  // n - a, then 0 when a was 0.
  Scalar r;
  u128 d = 0;
  u64 borrow = 0;
  for (int i = 0; i < 4; ++i) {
    d = static_cast<u128>(kN[i]) - a.n[i] - borrow;
    r.n[i] = static_cast<u64>(d);
    borrow = static_cast<u64>((d >> 64) & 1);
  }
  u64 mask = 0 - static_cast<u64>(!scalar_is_zero(a));
  for (int i = 0; i < 4; ++i) r.n[i] &= mask;
  return r;
}

Scalar scalar_mul(const Scalar& a, const Scalar& b) {
  u64 t[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    u64 carry = 0;
    for (int j = 0; j < 4; ++j) {
      u128 c = static_cast<u128>(a.n[i]) * b.n[j] + t[i + j] + carry;
      t[i + j] = static_cast<u64>(c);
      carry = static_cast<u64>(c >> 64);
    }
    t[i + 4] = carry;
  }
  return reduce_wide(t);
}

Scalar scalar_inv(const Scalar& a) {
  // Square-and-multiply over the fixed exponent n - 2, every bit processed.
  u64 e[4] = {kN[0] - 2, kN[1], kN[2], kN[3]};
  Scalar r = scalar_from_u64(1);
  for (int i = 255; i >= 0; --i) {
    r = scalar_mul(r, r);
    Scalar m = scalar_mul(r, a);
    u64 mask = 0 - ((e[i >> 6] >> (i & 63)) & 1);
    for (int k = 0; k < 4; ++k) r.n[k] = (m.n[k] & mask) | (r.n[k] & ~mask);
  }
  return r;
}

void scalar_clear(Scalar& a) {
  volatile u64* p = a.n;
  for (int i = 0; i < 4; ++i) p[i] = 0;
}

}  // namespace zkp::detail

#include "zkp/detail/field.h"

#include <utility>

namespace zkp::detail {
namespace {

Fe sqr_n(Fe a, int n) {
  for (int i = 0; i < n; ++i) a = fe_sqr(a);
  return a;
}

// a^(2^223 - 1) and a^(2^22 - 1), a^(2^2 - 1), a^(2^3 - 1): the shared start
// of every exponent used below, which all begin with 223 one bits.
struct Chain {
  Fe x2, x3, x22, x223;
};

Chain chain(const Fe& a) {
  Chain c;
  c.x2 = fe_mul(fe_sqr(a), a);
  c.x3 = fe_mul(fe_sqr(c.x2), a);
  Fe x6 = fe_mul(sqr_n(c.x3, 3), c.x3);
  Fe x9 = fe_mul(sqr_n(x6, 3), c.x3);
  Fe x11 = fe_mul(sqr_n(x9, 2), c.x2);
  c.x22 = fe_mul(sqr_n(x11, 11), x11);
  Fe x44 = fe_mul(sqr_n(c.x22, 22), c.x22);
  Fe x88 = fe_mul(sqr_n(x44, 44), x44);
  Fe x176 = fe_mul(sqr_n(x88, 88), x88);
  Fe x220 = fe_mul(sqr_n(x176, 44), x44);
  c.x223 = fe_mul(sqr_n(x220, 3), c.x3);
  return c;
}

}  // namespace

Fe fe_inv(const Fe& a) {
  // p - 2 = [223 ones] 0 [22 ones] 0000101101
  Chain c = chain(a);
  Fe t = fe_mul(sqr_n(c.x223, 23), c.x22);
  t = fe_mul(sqr_n(t, 5), a);
  t = fe_mul(sqr_n(t, 3), c.x2);
  t = fe_mul(sqr_n(t, 2), a);
  return t;
}

bool fe_sqrt(Fe& r, const Fe& a) {
  // (p + 1) / 4 = [223 ones] 0 [22 ones] 000011 00
  Chain c = chain(a);
  Fe t = fe_mul(sqr_n(c.x223, 23), c.x22);
  t = fe_mul(sqr_n(t, 6), c.x2);
  t = sqr_n(t, 2);
  bool ok = fe_equal(fe_sqr(t), a);
  r = t;
  return ok;
}

bool fe_is_square_var(const Fe& a) {
  if (fe_is_zero(a)) return true;
  // Binary Jacobi symbol (a/p): halve a (flipping the sign when p = 3, 5
  // mod 8), swap by quadratic reciprocity, subtract. Variable time.
  u64 x[4] = {a.n[0], a.n[1], a.n[2], a.n[3]};
  u64 m[4] = {0xFFFFFFFEFFFFFC2FULL, 0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL,
              0xFFFFFFFFFFFFFFFFULL};
  int sign = 1;
  auto is_zero = [](const u64* v) { return (v[0] | v[1] | v[2] | v[3]) == 0; };
  auto less = [](const u64* u, const u64* v) {
    for (int i = 3; i >= 0; --i) {
      if (u[i] != v[i]) return u[i] < v[i];
    }
    return false;
  };
  while (!is_zero(x)) {
    int tz = __builtin_ctzll(x[0] ? x[0] : 1);
    if (x[0] == 0) {
      // Whole zero limbs: 64 halvings each, an even count of sign flips.
      x[0] = x[1];
      x[1] = x[2];
      x[2] = x[3];
      x[3] = 0;
      continue;
    }
    if (tz) {
      u64 r8 = m[0] & 7;
      if ((tz & 1) && (r8 == 3 || r8 == 5)) sign = -sign;
      for (int i = 0; i < 3; ++i) x[i] = (x[i] >> tz) | (x[i + 1] << (64 - tz));
      x[3] >>= tz;
    }
    if (less(x, m)) {
      for (int i = 0; i < 4; ++i) std::swap(x[i], m[i]);
      if ((x[0] & 3) == 3 && (m[0] & 3) == 3) sign = -sign;
    }
    // x >= m, both odd: x - m is even.
    u128 d = 0;
    u64 borrow = 0;
    for (int i = 0; i < 4; ++i) {
      d = static_cast<u128>(x[i]) - m[i] - borrow;
      x[i] = static_cast<u64>(d);
      borrow = static_cast<u64>((d >> 64) & 1);
    }
  }
  // gcd(a, p) = 1 as p is prime and a != 0.
  return sign == 1;
}

}  // namespace zkp::detail

#include "zkp/detail/field.h"

#include "zkp/detail/field52.h"

#include <utility>

namespace zkp::detail {
namespace {

// The exponentiations run on the five-limb form: its arithmetic has no
// branches either, and it is faster for long runs of squarings.
Fe52 sqr_n(Fe52 a, int n) {
  for (int i = 0; i < n; ++i) a = f52_sqr(a);
  return a;
}

// a^(2^223 - 1) and a^(2^22 - 1), a^(2^2 - 1), a^(2^3 - 1): the shared start
// of every exponent used below, which all begin with 223 one bits.
struct Chain {
  Fe52 x2, x3, x22, x223;
};

Chain chain(const Fe52& a) {
  Chain c;
  c.x2 = f52_mul(f52_sqr(a), a);
  c.x3 = f52_mul(f52_sqr(c.x2), a);
  Fe52 x6 = f52_mul(sqr_n(c.x3, 3), c.x3);
  Fe52 x9 = f52_mul(sqr_n(x6, 3), c.x3);
  Fe52 x11 = f52_mul(sqr_n(x9, 2), c.x2);
  c.x22 = f52_mul(sqr_n(x11, 11), x11);
  Fe52 x44 = f52_mul(sqr_n(c.x22, 22), c.x22);
  Fe52 x88 = f52_mul(sqr_n(x44, 44), x44);
  Fe52 x176 = f52_mul(sqr_n(x88, 88), x88);
  Fe52 x220 = f52_mul(sqr_n(x176, 44), x44);
  c.x223 = f52_mul(sqr_n(x220, 3), c.x3);
  return c;
}

}  // namespace

Fe fe_inv(const Fe& a) {
  // p - 2 = [223 ones] 0 [22 ones] 0000101101
  const Fe52 a52 = f52_from_fe(a);
  Chain c = chain(a52);
  Fe52 t = f52_mul(sqr_n(c.x223, 23), c.x22);
  t = f52_mul(sqr_n(t, 5), a52);
  t = f52_mul(sqr_n(t, 3), c.x2);
  t = f52_mul(sqr_n(t, 2), a52);
  return f52_to_fe(t);
}

bool fe_sqrt(Fe& r, const Fe& a) {
  // (p + 1) / 4 = [223 ones] 0 [22 ones] 000011 00
  Chain c = chain(f52_from_fe(a));
  Fe52 t = f52_mul(sqr_n(c.x223, 23), c.x22);
  t = f52_mul(sqr_n(t, 6), c.x2);
  t = sqr_n(t, 2);
  r = f52_to_fe(t);
  return fe_equal(fe_sqr(r), a);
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

#include "zkp/detail/field.h"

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
  // (p - 1) / 2 = [223 ones] 0 [22 ones] 00001 0111
  Chain c = chain(a);
  Fe t = fe_mul(sqr_n(c.x223, 23), c.x22);
  t = fe_mul(sqr_n(t, 5), a);
  t = fe_mul(sqr_n(t, 4), c.x3);
  return fe_equal(t, fe_from_u64(1));
}

}  // namespace zkp::detail

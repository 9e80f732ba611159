#include "zkp/detail/field.h"

#include "zkp/detail/field52.h"
#include "zkp/detail/field64.h"

#include <cstdint>
#include <utility>

namespace zkp::detail {
namespace {

// The exponentiations run on the five-limb form (its arithmetic has no
// branches either, and it is faster for long runs of squarings) or, for the
// square root and where the processor has MULX and ADX, on the four-limb
// assembly form, which is branch-free as well.
inline Fe52 sqr(const Fe52& a) { return f52_sqr(a); }
inline Fe52 mul(const Fe52& a, const Fe52& b) { return f52_mul(a, b); }
#ifdef ZKP_HAVE_FE64
inline Fe64 sqr(const Fe64& a) { return f64_sqr(a); }
inline Fe64 mul(const Fe64& a, const Fe64& b) { return f64_mul(a, b); }
#endif

template <typename T>
T sqr_n(T a, int n) {
  for (int i = 0; i < n; ++i) a = sqr(a);
  return a;
}

// a^(2^223 - 1) and a^(2^22 - 1), a^(2^2 - 1), a^(2^3 - 1): the shared start
// of every exponent used below, which all begin with 223 one bits.
template <typename T>
struct Chain {
  T x2, x3, x22, x223;
};

template <typename T>
Chain<T> chain(const T& a) {
  Chain<T> c;
  c.x2 = mul(sqr(a), a);
  c.x3 = mul(sqr(c.x2), a);
  T x6 = mul(sqr_n(c.x3, 3), c.x3);
  T x9 = mul(sqr_n(x6, 3), c.x3);
  T x11 = mul(sqr_n(x9, 2), c.x2);
  c.x22 = mul(sqr_n(x11, 11), x11);
  T x44 = mul(sqr_n(c.x22, 22), c.x22);
  T x88 = mul(sqr_n(x44, 44), x44);
  T x176 = mul(sqr_n(x88, 88), x88);
  T x220 = mul(sqr_n(x176, 44), x44);
  c.x223 = mul(sqr_n(x220, 3), c.x3);
  return c;
}

// a^((p + 1) / 4), (p + 1) / 4 = [223 ones] 0 [22 ones] 000011 00.
template <typename T>
T sqrt_power(const T& a) {
  Chain<T> c = chain(a);
  T t = mul(sqr_n(c.x223, 23), c.x22);
  t = mul(sqr_n(t, 6), c.x2);
  return sqr_n(t, 2);
}

}  // namespace

Fe fe_inv_pow(const Fe& a) {
  // p - 2 = [223 ones] 0 [22 ones] 0000101101
  const Fe52 a52 = f52_from_fe(a);
  Chain<Fe52> c = chain(a52);
  Fe52 t = f52_mul(sqr_n(c.x223, 23), c.x22);
  t = f52_mul(sqr_n(t, 5), a52);
  t = f52_mul(sqr_n(t, 3), c.x2);
  t = f52_mul(sqr_n(t, 2), a52);
  return f52_to_fe(t);
}

bool fe_sqrt(Fe& r, const Fe& a) {
#ifdef ZKP_HAVE_FE64
  if (f64_available()) {
    r = f64_to_fe(sqrt_power(f64_from_fe(a)));
    return fe_equal(fe_sqr(r), a);
  }
#endif
  r = f52_to_fe(sqrt_power(f52_from_fe(a)));
  return fe_equal(fe_sqr(r), a);
}

namespace {

// Variable-time inversion by the Bernstein-Yang division steps, 62 at a time
// on the low bits (with runs of zeros skipped), the full-width numbers kept
// as five signed 62-bit limbs: v[0..3] in [0, 2^62), v[4] signed.
struct S62 {
  std::int64_t v[5];
};

using i128 = __int128;
constexpr std::uint64_t kM62 = UINT64_MAX >> 2;
// p = -0x1000003D1 + 256 * 2^248.
constexpr S62 kP62 = {{-0x1000003D1LL, 0, 0, 0, 256}};

constexpr std::uint64_t inverse_mod_2_64(std::uint64_t a) {
  std::uint64_t x = a;  // a * a = 1 mod 8 for odd a: 3 correct bits
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x;
}
constexpr std::uint64_t kPInv62 = inverse_mod_2_64(0xFFFFFFFEFFFFFC2FULL) & kM62;

struct Trans {
  std::int64_t u, v, q, r;
};

// 62 division steps on the low bits of f and g; the matrix comes out scaled
// by 2^62.
std::int64_t divsteps_62_var(std::int64_t eta, std::uint64_t f, std::uint64_t g, Trans& t) {
  std::uint64_t u = 1, v = 0, q = 0, r = 1;
  int i = 62;
  for (;;) {
    const int zeros = __builtin_ctzll(g | (UINT64_MAX << i));
    g >>= zeros;
    u <<= zeros;
    v <<= zeros;
    eta -= zeros;
    i -= zeros;
    if (i == 0) break;
    std::uint64_t w;
    if (eta < 0) {
      eta = -eta;
      std::uint64_t tmp = f;
      f = g;
      g = 0 - tmp;
      tmp = u;
      u = q;
      q = 0 - tmp;
      tmp = v;
      v = r;
      r = 0 - tmp;
      const int limit = static_cast<int>(eta) + 1 > i ? i : static_cast<int>(eta) + 1;
      const std::uint64_t m = (UINT64_MAX >> (64 - limit)) & 63U;
      // f * (f^2 - 2) is -1/f modulo 64 for odd f.
      w = (f * g * (f * f - 2)) & m;
    } else {
      const int limit = static_cast<int>(eta) + 1 > i ? i : static_cast<int>(eta) + 1;
      const std::uint64_t m = (UINT64_MAX >> (64 - limit)) & 15U;
      // 1/f modulo 16.
      w = f + (((f + 1) & 4) << 1);
      w = (0 - w * g) & m;
    }
    g += f * w;
    q += u * w;
    r += v * w;
  }
  t.u = static_cast<std::int64_t>(u);
  t.v = static_cast<std::int64_t>(v);
  t.q = static_cast<std::int64_t>(q);
  t.r = static_cast<std::int64_t>(r);
  return eta;
}

// [d, e] = (t * [d, e] + p * [md, me]) / 2^62, md and me chosen to make the
// division exact and to keep d and e within (-2p, p).
void update_de_62(S62& d, S62& e, const Trans& t) {
  const std::int64_t u = t.u, v = t.v, q = t.q, r = t.r;
  const std::int64_t sd = d.v[4] >> 63, se = e.v[4] >> 63;
  std::int64_t md = (u & sd) + (v & se);
  std::int64_t me = (q & sd) + (r & se);
  i128 cd = static_cast<i128>(u) * d.v[0] + static_cast<i128>(v) * e.v[0];
  i128 ce = static_cast<i128>(q) * d.v[0] + static_cast<i128>(r) * e.v[0];
  md -= static_cast<std::int64_t>((kPInv62 * static_cast<std::uint64_t>(cd) + static_cast<std::uint64_t>(md)) & kM62);
  me -= static_cast<std::int64_t>((kPInv62 * static_cast<std::uint64_t>(ce) + static_cast<std::uint64_t>(me)) & kM62);
  cd += static_cast<i128>(kP62.v[0]) * md;
  ce += static_cast<i128>(kP62.v[0]) * me;
  cd >>= 62;
  ce >>= 62;
  for (int i = 1; i < 5; ++i) {
    cd += static_cast<i128>(u) * d.v[i] + static_cast<i128>(v) * e.v[i];
    ce += static_cast<i128>(q) * d.v[i] + static_cast<i128>(r) * e.v[i];
    if (i == 4) {
      cd += static_cast<i128>(kP62.v[4]) * md;
      ce += static_cast<i128>(kP62.v[4]) * me;
    }
    d.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cd) & kM62);
    e.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(ce) & kM62);
    cd >>= 62;
    ce >>= 62;
  }
  d.v[4] = static_cast<std::int64_t>(cd);
  e.v[4] = static_cast<std::int64_t>(ce);
}

// [f, g] = t * [f, g] / 2^62 over the first len limbs.
void update_fg_62_var(int len, S62& f, S62& g, const Trans& t) {
  const std::int64_t u = t.u, v = t.v, q = t.q, r = t.r;
  i128 cf = static_cast<i128>(u) * f.v[0] + static_cast<i128>(v) * g.v[0];
  i128 cg = static_cast<i128>(q) * f.v[0] + static_cast<i128>(r) * g.v[0];
  cf >>= 62;
  cg >>= 62;
  for (int i = 1; i < len; ++i) {
    cf += static_cast<i128>(u) * f.v[i] + static_cast<i128>(v) * g.v[i];
    cg += static_cast<i128>(q) * f.v[i] + static_cast<i128>(r) * g.v[i];
    f.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cf) & kM62);
    g.v[i - 1] = static_cast<std::int64_t>(static_cast<std::uint64_t>(cg) & kM62);
    cf >>= 62;
    cg >>= 62;
  }
  f.v[len - 1] = static_cast<std::int64_t>(cf);
  g.v[len - 1] = static_cast<std::int64_t>(cg);
}

// 62 division steps without branches, in the form that starts from
// delta = 1/2 and keeps zeta = -(delta + 1/2): each step is the same
// sequence of masked operations whatever f and g are. 590 such steps
// reach g = 0 for any 256-bit input; ten batches of 62 cover them, and
// steps after g = 0 leave f, g and the quotient unchanged.
std::int64_t divsteps_62_ct(std::int64_t zeta, std::uint64_t f, std::uint64_t g, Trans& t) {
  std::uint64_t u = 1, v = 0, q = 0, r = 1;
  for (int i = 0; i < 62; ++i) {
    std::uint64_t c1 = static_cast<std::uint64_t>(zeta >> 63);  // all ones when zeta < 0
    const std::uint64_t c2 = 0 - (g & 1);                        // all ones when g is odd
    const std::uint64_t x = (f ^ c1) - c1, y = (u ^ c1) - c1, z = (v ^ c1) - c1;
    g += x & c2;
    q += y & c2;
    r += z & c2;
    c1 &= c2;  // swap when zeta < 0 and g odd
    zeta = (zeta ^ static_cast<std::int64_t>(c1)) - 1;
    f += g & c1;
    u += q & c1;
    v += r & c1;
    g >>= 1;
    u <<= 1;
    v <<= 1;
  }
  t.u = static_cast<std::int64_t>(u);
  t.v = static_cast<std::int64_t>(v);
  t.q = static_cast<std::int64_t>(q);
  t.r = static_cast<std::int64_t>(r);
  return zeta;
}

// Adds p to d when d is negative; the low limbs stay in [0, 2^62).
void s62_add_p_if_negative(S62& d) {
  const std::int64_t m = d.v[4] >> 63;
  d.v[0] += kP62.v[0] & m;
  d.v[4] += kP62.v[4] & m;
  for (int i = 0; i < 4; ++i) {
    d.v[i + 1] += d.v[i] >> 62;
    d.v[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(d.v[i]) & kM62);
  }
}

// d in (-2p, p) to the fully reduced element, negated when `negate`.
Fe s62_to_fe(S62 d, bool negate) {
  d.v[0] += 2 * kP62.v[0];
  d.v[4] += 2 * kP62.v[4];
  std::int64_t carry = 0;
  for (int i = 0; i < 4; ++i) {
    const std::int64_t x = d.v[i] + carry;
    d.v[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) & kM62);
    carry = x >> 62;
  }
  d.v[4] += carry;
  // Now 0 < d < 3p < 2^258.
  const auto w = [&](int i) { return static_cast<std::uint64_t>(d.v[i]); };
  u64 x[5] = {w(0) | (w(1) << 62), (w(1) >> 2) | (w(2) << 60), (w(2) >> 4) | (w(3) << 58),
              (w(3) >> 6) | (w(4) << 56), w(4) >> 8};
  constexpr u64 kPw[4] = {0xFFFFFFFEFFFFFC2FULL, UINT64_MAX, UINT64_MAX, UINT64_MAX};
  for (;;) {
    bool ge = x[4] != 0;
    if (!ge) {
      ge = true;
      for (int i = 3; i >= 0; --i) {
        if (x[i] != kPw[i]) {
          ge = x[i] > kPw[i];
          break;
        }
      }
    }
    if (!ge) break;
    u64 borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const u128 t = static_cast<u128>(x[i]) - kPw[i] - borrow;
      x[i] = static_cast<u64>(t);
      borrow = static_cast<u64>(t >> 64) & 1;
    }
    x[4] -= borrow;
  }
  Fe r;
  for (int i = 0; i < 4; ++i) r.n[i] = x[i];
  return negate ? fe_neg(r) : r;
}

}  // namespace

Fe fe_inv_var(const Fe& a) {
  S62 d = {{0, 0, 0, 0, 0}};
  S62 e = {{1, 0, 0, 0, 0}};
  S62 f = kP62;
  S62 g = {{static_cast<std::int64_t>(a.n[0] & kM62),
            static_cast<std::int64_t>(((a.n[0] >> 62) | (a.n[1] << 2)) & kM62),
            static_cast<std::int64_t>(((a.n[1] >> 60) | (a.n[2] << 4)) & kM62),
            static_cast<std::int64_t>(((a.n[2] >> 58) | (a.n[3] << 6)) & kM62),
            static_cast<std::int64_t>(a.n[3] >> 56)}};
  int len = 5;
  std::int64_t eta = -1;
  for (;;) {
    Trans t;
    eta = divsteps_62_var(eta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]), t);
    update_de_62(d, e, t);
    update_fg_62_var(len, f, g, t);
    if (g.v[0] == 0) {
      std::int64_t any = 0;
      for (int j = 1; j < len; ++j) any |= g.v[j];
      if (any == 0) break;
    }
    const std::int64_t fn = f.v[len - 1], gn = g.v[len - 1];
    std::int64_t cond = (static_cast<std::int64_t>(len) - 2) >> 63;
    cond |= fn ^ (fn >> 63);
    cond |= gn ^ (gn >> 63);
    if (cond == 0) {
      f.v[len - 2] = static_cast<std::int64_t>(static_cast<std::uint64_t>(f.v[len - 2]) | (static_cast<std::uint64_t>(fn) << 62));
      g.v[len - 2] = static_cast<std::int64_t>(static_cast<std::uint64_t>(g.v[len - 2]) | (static_cast<std::uint64_t>(gn) << 62));
      --len;
    }
  }
  // f ends as +-1 (the gcd); d times its sign is the inverse.
  return s62_to_fe(d, f.v[len - 1] < 0);
}

Fe fe_inv(const Fe& a) {
  S62 d = {{0, 0, 0, 0, 0}};
  S62 e = {{1, 0, 0, 0, 0}};
  S62 f = kP62;
  S62 g = {{static_cast<std::int64_t>(a.n[0] & kM62),
            static_cast<std::int64_t>(((a.n[0] >> 62) | (a.n[1] << 2)) & kM62),
            static_cast<std::int64_t>(((a.n[1] >> 60) | (a.n[2] << 4)) & kM62),
            static_cast<std::int64_t>(((a.n[2] >> 58) | (a.n[3] << 6)) & kM62),
            static_cast<std::int64_t>(a.n[3] >> 56)}};
  std::int64_t zeta = -1;
  for (int i = 0; i < 10; ++i) {
    Trans t;
    zeta = divsteps_62_ct(zeta, static_cast<std::uint64_t>(f.v[0]), static_cast<std::uint64_t>(g.v[0]), t);
    update_de_62(d, e, t);
    update_fg_62_var(5, f, g, t);  // all five limbs every time: no branch
  }
  // f is now +-1 (or p for a = 0, with d = 0): d times its sign is the
  // inverse. d lies in (-2p, p); two masked additions of p bring it to
  // [0, p), and the sign is applied by a masked negation.
  s62_add_p_if_negative(d);
  s62_add_p_if_negative(d);
  const auto w = [&](int i) { return static_cast<std::uint64_t>(d.v[i]); };
  Fe r;
  r.n[0] = w(0) | (w(1) << 62);
  r.n[1] = (w(1) >> 2) | (w(2) << 60);
  r.n[2] = (w(2) >> 4) | (w(3) << 58);
  r.n[3] = (w(3) >> 6) | (w(4) << 56);
  fe_cmov(r, fe_neg(r), static_cast<bool>(static_cast<std::uint64_t>(f.v[4]) >> 63));
  return r;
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

#include "zkp/detail/group.h"

#include "zkp/detail/field52.h"
#include "zkp/detail/field64.h"
#include "zkp/detail/hash.h"

#include <array>
#if defined(__x86_64__)
#include <cpuid.h>
#endif
#include <cstdlib>
#include <memory>
#include <vector>

namespace zkp::detail {
namespace {

Fe fe_const(u64 a3, u64 a2, u64 a1, u64 a0) {
  Fe r;
  r.n[0] = a0;
  r.n[1] = a1;
  r.n[2] = a2;
  r.n[3] = a3;
  return r;
}

const Fe kSeven = fe_from_u64(7);

// Odd multiples 1G, 3G, ..., 127G for the generator's wNAF digits.
constexpr int kWindowG = 8;
constexpr int kWindowP = 5;

struct GTable {
  std::array<Ge, 1 << (kWindowG - 2)> odd;
};

const GTable& g_table() {
  static const GTable table = [] {
    GTable t;
    std::array<Gej, 1 << (kWindowG - 2)> j;
    Gej g = gej_from_ge(generator_g());
    Gej g2 = gej_double(g);
    j[0] = g;
    for (std::size_t i = 1; i < j.size(); ++i) j[i] = gej_add(j[i - 1], g2);
    ge_from_gej_batch(j, t.odd);
    return t;
  }();
  return table;
}

// Signed-digit window form: at most one non-zero digit in any w consecutive
// positions, every digit odd and below 2^(w-1) in size. Returns the length.
int wnaf(int* out, const Scalar& s, int w) {
  u64 k[5] = {s.n[0], s.n[1], s.n[2], s.n[3], 0};
  int len = 0;
  const int full = 1 << w;
  const int half = 1 << (w - 1);
  while ((k[0] | k[1] | k[2] | k[3] | k[4]) != 0) {
    if ((k[0] & 1) == 0) {
      // A run of zero digits, skipped up to 63 at a time.
      const int z = k[0] ? __builtin_ctzll(k[0]) : 63;
      for (int i = 0; i < z; ++i) out[len++] = 0;
      for (int i = 0; i < 4; ++i) k[i] = (k[i] >> z) | (k[i + 1] << (64 - z));
      k[4] >>= z;
      continue;
    }
    int d = static_cast<int>(k[0] & (full - 1));
    if (d >= half) d -= full;
    if (d > 0) {
      k[0] -= static_cast<u64>(d);  // d <= k[0] here, no borrow
    } else {
      u128 c = static_cast<u128>(k[0]) + static_cast<u64>(-d);
      k[0] = static_cast<u64>(c);
      u64 carry = static_cast<u64>(c >> 64);
      for (int i = 1; i < 5 && carry; ++i) {
        k[i] += 1;
        carry = k[i] == 0;
      }
    }
    out[len++] = d;
    for (int i = 0; i < 4; ++i) k[i] = (k[i] >> 1) | (k[i + 1] << 63);
    k[4] >>= 1;
  }
  return len;
}

// a + (x, y) for an affine (x, y) given as its coordinates, with every
// special case (a infinite, a = (x, y), a = -(x, y)) handled. Variable time.
Gej add_affine_var(const Gej& a, const Fe& x, const Fe& y) {
  Gej out;
  if (a.infinity) {
    out.x = x;
    out.y = y;
    out.z = fe_from_u64(1);
    out.infinity = false;
    return out;
  }
  Fe z2 = fe_sqr(a.z);
  Fe u2 = fe_mul(x, z2);
  Fe s2 = fe_mul(y, fe_mul(z2, a.z));
  Fe h = fe_sub(u2, a.x);
  Fe r = fe_sub(s2, a.y);
  if (fe_is_zero(h)) {
    if (fe_is_zero(r)) return gej_double(a);
    return Gej{};
  }
  Fe h2 = fe_sqr(h);
  Fe h3 = fe_mul(h2, h);
  Fe v = fe_mul(a.x, h2);
  out.x = fe_sub(fe_sub(fe_sqr(r), h3), fe_add(v, v));
  out.y = fe_sub(fe_mul(r, fe_sub(v, out.x)), fe_mul(a.y, h3));
  out.z = fe_mul(a.z, h);
  out.infinity = false;
  return out;
}

}  // namespace

const Ge& generator_g() {
  static const Ge g = [] {
    Ge r;
    r.x = fe_const(0x79BE667EF9DCBBACULL, 0x55A06295CE870B07ULL, 0x029BFCDB2DCE28D9ULL,
                   0x59F2815B16F81798ULL);
    r.y = fe_const(0x483ADA7726A3C465ULL, 0x5DA4FBFC0E1108A8ULL, 0xFD17B448A6855419ULL,
                   0x9C47D08FFB10D4B8ULL);
    r.infinity = false;
    return r;
  }();
  return g;
}

Gej gej_from_ge(const Ge& a) {
  Gej r;
  r.x = a.x;
  r.y = a.y;
  r.z = fe_from_u64(1);
  r.infinity = a.infinity;
  return r;
}

Ge ge_from_gej(const Gej& a) {
  Ge r;
  if (a.infinity) return r;
  if (fe_equal(a.z, fe_from_u64(1))) {
    r.x = a.x;
    r.y = a.y;
    r.infinity = false;
    return r;
  }
  Fe zi = fe_inv_var(a.z);
  Fe zi2 = fe_sqr(zi);
  r.x = fe_mul(a.x, zi2);
  r.y = fe_mul(a.y, fe_mul(zi2, zi));
  r.infinity = false;
  return r;
}

void ge_from_gej_batch(std::span<const Gej> in, std::span<Ge> out) {
  const std::size_t n = in.size();
  if (n == 0) return;
  // Points that are affine already (z = 1, as from ecmult_gen) need no
  // inversion; whether they all are is a property of where they come from.
  const Fe one = fe_from_u64(1);
  bool all_affine = true;
  for (std::size_t i = 0; i < n; ++i) all_affine &= in[i].infinity || fe_equal(in[i].z, one);
  if (all_affine) {
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = Ge{};
      if (in[i].infinity) continue;
      out[i].x = in[i].x;
      out[i].y = in[i].y;
      out[i].infinity = false;
    }
    return;
  }
  // Prefix products of the finite z values, one inversion, then walk back.
  std::array<Fe, 32> prefix_small;
  Fe* prefix = prefix_small.data();
  std::unique_ptr<Fe[]> big;
  if (n > prefix_small.size()) {
    big.reset(new Fe[n]);
    prefix = big.get();
  }
  Fe acc = one;
  for (std::size_t i = 0; i < n; ++i) {
    prefix[i] = acc;
    if (!in[i].infinity) acc = fe_mul(acc, in[i].z);
  }
  Fe inv = fe_inv_var(acc);
  for (std::size_t i = n; i-- > 0;) {
    if (in[i].infinity) {
      out[i] = Ge{};
      continue;
    }
    Fe zi = fe_mul(inv, prefix[i]);
    inv = fe_mul(inv, in[i].z);
    Fe zi2 = fe_sqr(zi);
    out[i].x = fe_mul(in[i].x, zi2);
    out[i].y = fe_mul(in[i].y, fe_mul(zi2, zi));
    out[i].infinity = false;
  }
}

Ge ge_neg(const Ge& a) {
  Ge r = a;
  r.y = fe_neg(a.y);
  return r;
}

Gej gej_neg(const Gej& a) {
  Gej r = a;
  r.y = fe_neg(a.y);
  return r;
}

bool ge_is_valid(const Ge& a) {
  if (a.infinity) return false;
  Fe rhs = fe_add(fe_mul(fe_sqr(a.x), a.x), kSeven);
  return fe_equal(fe_sqr(a.y), rhs);
}

bool ge_equal(const Ge& a, const Ge& b) {
  if (a.infinity || b.infinity) return a.infinity == b.infinity;
  return fe_equal(a.x, b.x) && fe_equal(a.y, b.y);
}

Gej gej_double(const Gej& a) {
  if (a.infinity) return a;
  Fe xx = fe_sqr(a.x);
  Fe yy = fe_sqr(a.y);
  Fe yyyy = fe_sqr(yy);
  Fe t = fe_sub(fe_sub(fe_sqr(fe_add(a.x, yy)), xx), yyyy);
  Fe d = fe_add(t, t);
  Fe e = fe_add(fe_add(xx, xx), xx);
  Gej r;
  r.x = fe_sub(fe_sqr(e), fe_add(d, d));
  Fe y2 = fe_add(yyyy, yyyy);
  Fe y4 = fe_add(y2, y2);
  Fe y8 = fe_add(y4, y4);
  r.y = fe_sub(fe_mul(e, fe_sub(d, r.x)), y8);
  Fe yz = fe_mul(a.y, a.z);
  r.z = fe_add(yz, yz);
  r.infinity = false;
  return r;
}

Gej gej_add(const Gej& a, const Gej& b) {
  if (a.infinity) return b;
  if (b.infinity) return a;
  Fe z1z1 = fe_sqr(a.z);
  Fe z2z2 = fe_sqr(b.z);
  Fe u1 = fe_mul(a.x, z2z2);
  Fe u2 = fe_mul(b.x, z1z1);
  Fe s1 = fe_mul(a.y, fe_mul(z2z2, b.z));
  Fe s2 = fe_mul(b.y, fe_mul(z1z1, a.z));
  Fe h = fe_sub(u2, u1);
  Fe r = fe_sub(s2, s1);
  if (fe_is_zero(h)) {
    if (fe_is_zero(r)) return gej_double(a);
    return Gej{};
  }
  Fe h2 = fe_sqr(h);
  Fe h3 = fe_mul(h2, h);
  Fe v = fe_mul(u1, h2);
  Gej out;
  out.x = fe_sub(fe_sub(fe_sqr(r), h3), fe_add(v, v));
  out.y = fe_sub(fe_mul(r, fe_sub(v, out.x)), fe_mul(s1, h3));
  out.z = fe_mul(fe_mul(a.z, b.z), h);
  out.infinity = false;
  return out;
}

Gej gej_add_ge(const Gej& a, const Ge& b) {
  if (b.infinity) return a;
  return add_affine_var(a, b.x, b.y);
}

bool ge_set_xquad(Ge& r, const Fe& x) {
  Fe rhs = fe_add(fe_mul(fe_sqr(x), x), kSeven);
  Fe y;
  if (!fe_sqrt(y, rhs)) return false;
  r.x = x;
  r.y = y;
  r.infinity = false;
  return true;
}

bool ge_set_xo(Ge& r, const Fe& x, bool odd) {
  if (!ge_set_xquad(r, x)) return false;
  if (fe_is_odd(r.y) != odd) r.y = fe_neg(r.y);
  return true;
}

Gej ecmult(const Gej& p, const Scalar& a, const Scalar& b) {
  int na[260], nb[260];
  int la = p.infinity ? 0 : wnaf(na, a, kWindowP);
  int lb = wnaf(nb, b, kWindowG);
  std::array<Gej, 1 << (kWindowP - 2)> ptab;
  if (la > 0) {
    Gej p2 = gej_double(p);
    ptab[0] = p;
    for (std::size_t i = 1; i < ptab.size(); ++i) ptab[i] = gej_add(ptab[i - 1], p2);
  }
  const GTable& gt = g_table();
  Gej r;
  for (int i = (la > lb ? la : lb) - 1; i >= 0; --i) {
    r = gej_double(r);
    if (i < la && na[i] != 0) {
      int d = na[i];
      r = gej_add(r, d > 0 ? ptab[(d - 1) / 2] : gej_neg(ptab[(-d - 1) / 2]));
    }
    if (i < lb && nb[i] != 0) {
      int d = nb[i];
      r = gej_add_ge(r, d > 0 ? gt.odd[(d - 1) / 2] : ge_neg(gt.odd[(-d - 1) / 2]));
    }
  }
  return r;
}

namespace {

// Jacobian points in the lazily reduced form. x, y and z are kept at
// magnitude 4 or below; table points (no infinity flag) at 3 or below.
struct Gej52 {
  Fe52 x, y, z;
  bool infinity = true;
};

struct Affine52 {
  Fe52 x, y;
};

// beta, a cube root of one modulo p, and lambda, the matching one modulo n:
// lambda * (x, y) = (beta * x, y) on secp256k1.
const Fe kBeta = fe_const(0x851695D49A83F8EFULL, 0x919BB86153CBCB16ULL, 0x630FB68AED0A766AULL,
                          0x3EC693D68E6AFA40ULL);
constexpr Scalar kLambda = {
    {0xE0CFC810B51283CEULL, 0xA880B9FC8EC739C2ULL, 0x5AD9E3FD77ED9BA4ULL, 0xAC9C52B33FA3CF1FULL}};
// The short lattice basis (a1, b1), (a2, b2) of {(x, y) : x + y * lambda = 0
// mod n} enters the split as -b1 and -b2 modulo n, and as
// g1 = round(2^383 * b2 / n), g2 = round(2^383 * -b1 / n).
constexpr Scalar kMinusB1 = {{0xE86C90E49284EB15ULL, 0x3086D221A7D46BCDULL, 0, 0}};
constexpr Scalar kMinusB2 = {
    {0x68114DFF32F17169ULL, 0xA5E48BEF0665AC45ULL, 0xFFFFFFFFFFFFFFFDULL, 0xFFFFFFFFFFFFFFFFULL}};
constexpr u64 kG1[4] = {0xFF026AA4685017D1ULL, 0xAFDE496087EEE8A2ULL, 0x2BE08846CEA267ECULL,
                        0x8A65287BD47179FBULL};
constexpr u64 kG2[4] = {0xF449904D22EDD818ULL, 0x9ED5450A38F4653FULL, 0xF43648724942758AULL,
                        0x18436910D3EA35E6ULL};
// (n - 1) / 2.
constexpr u64 kHalfOrder[4] = {0xDFE92F46681B20A0ULL, 0x5D576E7357A4501DULL, 0xFFFFFFFFFFFFFFFFULL,
                               0x7FFFFFFFFFFFFFFFULL};

// round(k * g / 2^383), below 2^130.
Scalar mul_shift_383(const Scalar& k, const u64 g[4]) {
  u64 t[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    u64 carry = 0;
    for (int j = 0; j < 4; ++j) {
      u128 c = static_cast<u128>(k.n[i]) * g[j] + t[i + j] + carry;
      t[i + j] = static_cast<u64>(c);
      carry = static_cast<u64>(c >> 64);
    }
    t[i + 4] = carry;
  }
  Scalar r;
  u128 c = static_cast<u128>((t[5] >> 63) | (t[6] << 1)) + ((t[5] >> 62) & 1);
  r.n[0] = static_cast<u64>(c);
  c = (c >> 64) + ((t[6] >> 63) | (t[7] << 1));
  r.n[1] = static_cast<u64>(c);
  r.n[2] = static_cast<u64>(c >> 64) + (t[7] >> 63);
  return r;
}

bool scalar_is_high_var(const Scalar& a) {
  for (int i = 3; i >= 0; --i) {
    if (a.n[i] != kHalfOrder[i]) return a.n[i] > kHalfOrder[i];
  }
  return false;
}

// wNAF of a split half, taking the shorter of k and -k; the digits come out
// for k itself either way. Returns the length.
int wnaf_signed(int* out, const Scalar& k, int w) {
  if (!scalar_is_high_var(k)) return wnaf(out, k, w);
  int len = wnaf(out, scalar_neg(k), w);
  for (int i = 0; i < len; ++i) out[i] = -out[i];
  return len;
}

constexpr int kWindowGLambda = 12;
constexpr std::size_t kTableG = std::size_t{1} << (kWindowGLambda - 2);
constexpr std::size_t kTableP = std::size_t{1} << (kWindowP - 2);

// Doubling of a finite point; y^2 = x^3 + 7 has no point of order two, so
// the result is finite. No branches.
Gej52 dbl52_finite(const Gej52& a) {
  const Fe52 xx = f52_sqr(a.x);                                   // 2
  const Fe52 yy = f52_sqr(a.y);                                   // 2
  const Fe52 yyyy = f52_sqr(yy);                                  // 2
  const Fe52 t = f52_sqr(f52_add(a.x, yy));                       // 2
  const Fe52 d = f52_normalize_weak(
      f52_mul_int(f52_add(f52_add(t, f52_neg(xx, 2)), f52_neg(yyyy, 2)), 2));  // 2
  const Fe52 e = f52_mul_int(xx, 3);                             // 6
  Gej52 r;
  r.x = f52_normalize_weak(f52_add(f52_sqr(e), f52_mul_int(f52_neg(d, 2), 2)));  // 2
  r.y = f52_normalize_weak(
      f52_add(f52_mul(e, f52_add(d, f52_neg(r.x, 2))), f52_mul_int(f52_neg(yyyy, 2), 8)));  // 2
  r.z = f52_mul_int(f52_mul(a.y, a.z), 2);                        // 4
  r.infinity = false;
  return r;
}

Gej52 dbl52(const Gej52& a) { return a.infinity ? a : dbl52_finite(a); }

// The end of a mixed addition a + b, from h = u2 - u1 and rr = s2 - s1 with
// b not equal to +-a. No branches.
Gej52 add_finish52(const Gej52& a, const Fe52& h, const Fe52& rr) {
  Gej52 r;
  const Fe52 h2 = f52_sqr(h);
  const Fe52 h3 = f52_mul(h2, h);
  const Fe52 v = f52_mul(a.x, h2);
  r.x = f52_normalize_weak(
      f52_add(f52_add(f52_sqr(rr), f52_neg(h3, 2)), f52_mul_int(f52_neg(v, 2), 2)));  // 2
  r.y = f52_normalize_weak(
      f52_add(f52_mul(rr, f52_add(v, f52_neg(r.x, 2))), f52_neg(f52_mul(a.y, h3), 2)));  // 2
  r.z = f52_mul(a.z, h);  // 2
  r.infinity = false;
  return r;
}

// a + (x, y) for an affine point of the curve scaled by `scale` (see
// odd_multiples_iso) given as (x, y) of secp256k1 itself when `scale` is
// non-null, every special case handled.
Gej52 add_affine52(const Gej52& a, const Fe52& x, const Fe52& y, const Fe52* scale = nullptr) {
  Gej52 r;
  if (a.infinity) {
    r.x = x;
    r.y = y;
    if (scale) {
      const Fe52 s2 = f52_sqr(*scale);
      r.x = f52_mul(x, s2);
      r.y = f52_mul(y, f52_mul(s2, *scale));
    }
    r.z = Fe52{{1, 0, 0, 0, 0}};
    r.infinity = false;
    return r;
  }
  // (x * scale^2, y * scale^3) against z is (x, y) against z * scale.
  const Fe52 az = scale ? f52_mul(a.z, *scale) : a.z;
  const Fe52 z2 = f52_sqr(az);
  const Fe52 u2 = f52_mul(x, z2);
  const Fe52 s2 = f52_mul(y, f52_mul(z2, az));
  const Fe52 h = f52_add(u2, f52_neg(a.x, 4));   // 7
  const Fe52 rr = f52_add(s2, f52_neg(a.y, 4));  // 7
  if (f52_is_zero_var(h)) {
    if (f52_is_zero_var(rr)) return dbl52(a);
    return Gej52{};
  }
  return add_finish52(a, h, rr);
}

// a + b for finite Jacobian a and b known to differ from each other and
// from -b. No branches.
Gej52 add52_unchecked(const Gej52& a, const Gej52& b) {
  const Fe52 z1z1 = f52_sqr(a.z);
  const Fe52 z2z2 = f52_sqr(b.z);
  // a scaled to z = a.z * b.z, so that add_finish52 applies with b's affine
  // part taken against that z.
  Gej52 as;
  as.x = f52_mul(a.x, z2z2);
  as.y = f52_mul(a.y, f52_mul(z2z2, b.z));
  as.z = f52_mul(a.z, b.z);
  const Fe52 h = f52_add(f52_mul(b.x, z1z1), f52_neg(as.x, 2));
  const Fe52 rr = f52_add(f52_mul(b.y, f52_mul(z1z1, a.z)), f52_neg(as.y, 2));
  return add_finish52(as, h, rr);
}

void f52_cmov(Fe52& r, const Fe52& a, u64 mask) {
  for (int i = 0; i < 5; ++i) r.n[i] = (a.n[i] & mask) | (r.n[i] & ~mask);
}

Gej gej_from_gej52(const Gej52& a) {
  Gej r;
  if (a.infinity) return r;
  r.x = f52_to_fe(a.x);
  r.y = f52_to_fe(a.y);
  r.z = f52_to_fe(a.z);
  r.infinity = false;
  return r;
}

// Odd multiples G, 3G, ... and the same multiples of lambda * G.
struct GLambdaTables {
  std::array<Affine52, kTableG> g;
  std::array<Affine52, kTableG> lg;
};

const GLambdaTables& g_lambda_tables() {
  static const GLambdaTables tables = [] {
    GLambdaTables t;
    std::vector<Gej> j(kTableG);
    std::vector<Ge> a(kTableG);
    Gej g = gej_from_ge(generator_g());
    Gej g2 = gej_double(g);
    j[0] = g;
    for (std::size_t i = 1; i < kTableG; ++i) j[i] = gej_add(j[i - 1], g2);
    ge_from_gej_batch(j, a);
    for (std::size_t i = 0; i < kTableG; ++i) {
      t.g[i] = {f52_from_fe(a[i].x), f52_from_fe(a[i].y)};
      t.lg[i] = {f52_from_fe(fe_mul(a[i].x, kBeta)), f52_from_fe(a[i].y)};
    }
    return t;
  }();
  return tables;
}

// Odd multiples P, 3P, ..., (2 * kTableP - 1)P with one shared z, written
// as affine points of an isomorphic curve y^2 = x^3 + 7 * scale^6: entry
// (x, y) stands for (x / scale^2, y / scale^3) of secp256k1. The addition
// formulas do not involve the curve constant, so the sums can run on that
// curve with cheap mixed additions and move back by one multiplication of z.
//
// P comes in Jacobian form: (x, y, z) is the affine point (x, y) of the
// curve scaled by z, which only multiplies the final scale by z.
template <std::size_t N>
void odd_multiples_iso_n(Affine52* out, Fe52& scale, const Gej& p) {
  const bool z_one = fe_equal(p.z, fe_from_u64(1));
  const Fe52 px = f52_from_fe(p.x), py = f52_from_fe(p.y);
  const Gej52 d = dbl52_finite(Gej52{px, py, Fe52{{1, 0, 0, 0, 0}}, false});  // no point of order two
  // On the curve scaled by d.z, 2P is affine as (d.x, d.y) and P is
  // (p.x * d.z^2, p.y * d.z^3).
  const Fe52 dz2 = f52_sqr(d.z);
  const Fe52 dz3 = f52_mul(dz2, d.z);
  std::array<Gej52, N> t;
  std::array<Fe52, N> ratio;
  t[0].x = f52_mul(px, dz2);
  t[0].y = f52_mul(py, dz3);
  t[0].z = Fe52{{1, 0, 0, 0, 0}};
  t[0].infinity = false;
  for (std::size_t i = 1; i < N; ++i) {
    // (2i-1)P + 2P: never a doubling or a cancellation, as 2i - 1 is far
    // from +-2 modulo the group order.
    const Gej52& a = t[i - 1];
    const Fe52 z2 = f52_sqr(a.z);
    const Fe52 u2 = f52_mul(d.x, z2);
    const Fe52 s2 = f52_mul(d.y, f52_mul(z2, a.z));
    const Fe52 h = f52_add(u2, f52_neg(a.x, 4));
    const Fe52 rr = f52_add(s2, f52_neg(a.y, 4));
    const Fe52 h2 = f52_sqr(h);
    const Fe52 h3 = f52_mul(h2, h);
    const Fe52 v = f52_mul(a.x, h2);
    t[i].x = f52_normalize_weak(
        f52_add(f52_add(f52_sqr(rr), f52_neg(h3, 2)), f52_mul_int(f52_neg(v, 2), 2)));
    t[i].y = f52_normalize_weak(
        f52_add(f52_mul(rr, f52_add(v, f52_neg(t[i].x, 2))), f52_neg(f52_mul(a.y, h3), 2)));
    t[i].z = f52_mul(a.z, h);
    t[i].infinity = false;
    ratio[i] = h;
  }
  // Bring every entry to the last one's z: z_last / z_i is the product of
  // the ratios after i.
  const std::size_t last = N - 1;
  out[last] = {t[last].x, t[last].y};
  Fe52 zr = ratio[last];
  for (std::size_t i = last; i-- > 0;) {
    const Fe52 zr2 = f52_sqr(zr);
    out[i] = {f52_mul(t[i].x, zr2), f52_mul(t[i].y, f52_mul(zr2, zr))};
    if (i > 0) zr = f52_mul(zr, ratio[i]);
  }
  scale = f52_mul(d.z, t[last].z);
  if (!z_one) scale = f52_mul(scale, f52_from_fe(p.z));
}

void odd_multiples_iso(Affine52* out, Fe52& scale, const Gej& p) { odd_multiples_iso_n<kTableP>(out, scale, p); }

Gej52 add_digit(const Gej52& r, int d, const Affine52* table) {
  const Affine52& e = table[((d > 0 ? d : -d) - 1) / 2];
  return add_affine52(r, e.x, d > 0 ? e.y : f52_neg(e.y, 2));
}

// The same for a table of secp256k1 points added on the isomorphic curve of
// the given scale.
Gej52 add_digit_scaled(const Gej52& r, int d, const Affine52* table, const Fe52& scale) {
  const Affine52& e = table[((d > 0 ? d : -d) - 1) / 2];
  return add_affine52(r, e.x, d > 0 ? e.y : f52_neg(e.y, 1), &scale);
}

}  // namespace

void scalar_split_lambda_var(Scalar& k1, Scalar& k2, const Scalar& k) {
  Scalar c1 = mul_shift_383(k, kG1);
  Scalar c2 = mul_shift_383(k, kG2);
  k2 = scalar_add(scalar_mul(c1, kMinusB1), scalar_mul(c2, kMinusB2));
  k1 = scalar_sub(k, scalar_mul(k2, kLambda));
}

namespace {

// The five-limb form of the multiplication below, for any processor.
struct Form52 {
  using FeT = Fe52;
  using PointT = Gej52;
  using AffT = Affine52;
  static const AffT* g() { return g_lambda_tables().g.data(); }
  static const AffT* lg() { return g_lambda_tables().lg.data(); }
  static void odd_multiples(AffT* out, FeT& scale, const Gej& p) { odd_multiples_iso(out, scale, p); }
  static FeT beta() { return f52_from_fe(kBeta); }
  static FeT mul(const FeT& a, const FeT& b) { return f52_mul(a, b); }
  static PointT dbl(const PointT& a) { return dbl52(a); }
  static PointT add(const PointT& r, int d, const AffT* t) { return add_digit(r, d, t); }
  static PointT add_scaled(const PointT& r, int d, const AffT* t, const FeT& s) {
    return add_digit_scaled(r, d, t, s);
  }
  static Gej to_gej(const PointT& a) { return gej_from_gej52(a); }
};

#ifdef ZKP_HAVE_FE64

// The same point arithmetic in the four-limb form of detail/field64.h. Its
// values need no magnitude bookkeeping: every operation leaves them below
// 2^256.
struct Gej64 {
  Fe64 x, y, z;
  bool infinity = true;
};

struct Affine64 {
  Fe64 x, y;
};

constexpr Fe64 kOne64{{1, 0, 0, 0}};

// Doubling of a finite point (there is no point of order two): with
// l = 3x^2 and m = x * y^2, x' = l^2 - 8m, y' = l * (4m - x') - 8y^4 and
// z' = 2yz. Three multiplications and four squarings, arranged so that few
// additions lie on the path from y to y'.
Gej64 dbl64_finite(const Gej64& a) {
  const Fe64 yy = f64_sqr(a.y);
  const Fe64 m = f64_mul(a.x, yy);
  const Fe64 l = f64_mul_int(f64_sqr(a.x), 3);
  const Fe64 m4 = f64_mul_int(m, 4);
  Gej64 r;
  r.x = f64_sub(f64_sqr(l), f64_add(m4, m4));
  r.y = f64_sub(f64_mul(l, f64_sub(m4, r.x)), f64_mul_int(f64_sqr(yy), 8));
  const Fe64 yz = f64_mul(a.y, a.z);
  r.z = f64_add(yz, yz);
  r.infinity = false;
  return r;
}

// The end of a mixed addition a + b from h = u2 - u1 and rr = s2 - s1, b
// not +-a.
Gej64 add_finish64(const Gej64& a, const Fe64& h, const Fe64& rr) {
  Gej64 r;
  const Fe64 h2 = f64_sqr(h);
  const Fe64 h3 = f64_mul(h2, h);
  const Fe64 v = f64_mul(a.x, h2);
  r.x = f64_sub(f64_sub(f64_sqr(rr), h3), f64_add(v, v));
  r.y = f64_sub(f64_mul(rr, f64_sub(v, r.x)), f64_mul(a.y, h3));
  r.z = f64_mul(a.z, h);
  r.infinity = false;
  return r;
}

// As add_affine52: a + (x, y), (x, y) taken on the curve of the given scale
// when `scale` is non-null, every special case handled.
Gej64 add_affine64(const Gej64& a, const Fe64& x, const Fe64& y, const Fe64* scale = nullptr) {
  Gej64 r;
  if (a.infinity) {
    r.x = x;
    r.y = y;
    if (scale) {
      const Fe64 s2 = f64_sqr(*scale);
      r.x = f64_mul(x, s2);
      r.y = f64_mul(y, f64_mul(s2, *scale));
    }
    r.z = kOne64;
    r.infinity = false;
    return r;
  }
  const Fe64 az = scale ? f64_mul(a.z, *scale) : a.z;
  const Fe64 z2 = f64_sqr(az);
  const Fe64 u2 = f64_mul(x, z2);
  const Fe64 s2 = f64_mul(y, f64_mul(z2, az));
  const Fe64 h = f64_sub(u2, a.x);
  const Fe64 rr = f64_sub(s2, a.y);
  if (f64_is_zero_var(h)) {
    if (f64_is_zero_var(rr)) return dbl64_finite(a);
    return Gej64{};
  }
  return add_finish64(a, h, rr);
}

struct GLambdaTables64 {
  std::array<Affine64, kTableG> g;
  std::array<Affine64, kTableG> lg;
};

const GLambdaTables64& g_lambda_tables64() {
  static const GLambdaTables64 tables = [] {
    GLambdaTables64 t;
    const GLambdaTables& t52 = g_lambda_tables();
    for (std::size_t i = 0; i < kTableG; ++i) {
      t.g[i] = {f64_from_fe(f52_to_fe(t52.g[i].x)), f64_from_fe(f52_to_fe(t52.g[i].y))};
      t.lg[i] = {f64_from_fe(f52_to_fe(t52.lg[i].x)), f64_from_fe(f52_to_fe(t52.lg[i].y))};
    }
    return t;
  }();
  return tables;
}

// As odd_multiples_iso: P, 3P, ... with one shared z, as affine points of the
// curve scaled by `scale`.
template <std::size_t N>
void odd_multiples_iso64_n(Affine64* out, Fe64& scale, const Gej& p) {
  const bool z_one = fe_equal(p.z, fe_from_u64(1));
  const Fe64 px = f64_from_fe(p.x), py = f64_from_fe(p.y);
  const Gej64 d = dbl64_finite(Gej64{px, py, kOne64, false});
  const Fe64 dz2 = f64_sqr(d.z);
  const Fe64 dz3 = f64_mul(dz2, d.z);
  std::array<Gej64, N> t;
  std::array<Fe64, N> ratio;
  t[0] = {f64_mul(px, dz2), f64_mul(py, dz3), kOne64, false};
  for (std::size_t i = 1; i < N; ++i) {
    // (2i-1)P + 2P, never a doubling or a cancellation.
    const Gej64& a = t[i - 1];
    const Fe64 z2 = f64_sqr(a.z);
    const Fe64 h = f64_sub(f64_mul(d.x, z2), a.x);
    const Fe64 rr = f64_sub(f64_mul(d.y, f64_mul(z2, a.z)), a.y);
    t[i] = add_finish64(a, h, rr);
    ratio[i] = h;
  }
  const std::size_t last = N - 1;
  out[last] = {t[last].x, t[last].y};
  Fe64 zr = ratio[last];
  for (std::size_t i = last; i-- > 0;) {
    const Fe64 zr2 = f64_sqr(zr);
    out[i] = {f64_mul(t[i].x, zr2), f64_mul(t[i].y, f64_mul(zr2, zr))};
    if (i > 0) zr = f64_mul(zr, ratio[i]);
  }
  scale = f64_mul(d.z, t[last].z);
  if (!z_one) scale = f64_mul(scale, f64_from_fe(p.z));
}

void odd_multiples_iso64(Affine64* out, Fe64& scale, const Gej& p) { odd_multiples_iso64_n<kTableP>(out, scale, p); }

struct Form64 {
  using FeT = Fe64;
  using PointT = Gej64;
  using AffT = Affine64;
  static const AffT* g() { return g_lambda_tables64().g.data(); }
  static const AffT* lg() { return g_lambda_tables64().lg.data(); }
  static void odd_multiples(AffT* out, FeT& scale, const Gej& p) { odd_multiples_iso64(out, scale, p); }
  static FeT beta() { return f64_from_fe(kBeta); }
  static FeT mul(const FeT& a, const FeT& b) { return f64_mul(a, b); }
  static PointT dbl(const PointT& a) { return a.infinity ? a : dbl64_finite(a); }
  static PointT add(const PointT& r, int d, const AffT* t) {
    const AffT& e = t[((d > 0 ? d : -d) - 1) / 2];
    return add_affine64(r, e.x, d > 0 ? e.y : f64_neg(e.y));
  }
  static PointT add_scaled(const PointT& r, int d, const AffT* t, const FeT& s) {
    const AffT& e = t[((d > 0 ? d : -d) - 1) / 2];
    return add_affine64(r, e.x, d > 0 ? e.y : f64_neg(e.y), &s);
  }
  static Gej to_gej(const PointT& a) {
    Gej r;
    if (a.infinity) return r;
    r.x = f64_to_fe(a.x);
    r.y = f64_to_fe(a.y);
    r.z = f64_to_fe(a.z);
    r.infinity = false;
    return r;
  }
};

#endif

template <class Form>
Gej ecmult_strauss(const Gej& p, const Scalar& a, const Scalar& b) {
  // a = a1 + a2 * lambda and b = b1 + b2 * lambda, each half about 128 bits,
  // so one run of doublings serves the four wNAFs (Strauss).
  int wa1[260], wa2[260], wb1[260], wb2[260];
  int la1 = 0, la2 = 0;
  const bool use_p = !p.infinity && !scalar_is_zero(a);
  if (use_p) {
    Scalar a1, a2;
    scalar_split_lambda_var(a1, a2, a);
    la1 = wnaf_signed(wa1, a1, kWindowP);
    la2 = wnaf_signed(wa2, a2, kWindowP);
  }
  Scalar b1, b2;
  scalar_split_lambda_var(b1, b2, b);
  const int lb1 = wnaf_signed(wb1, b1, kWindowGLambda);
  const int lb2 = wnaf_signed(wb2, b2, kWindowGLambda);

  using AffT = typename Form::AffT;
  std::array<AffT, kTableP> pt, plt;
  typename Form::FeT scale{};
  if (use_p) {
    Form::odd_multiples(pt.data(), scale, p);
    const auto beta = Form::beta();
    for (std::size_t i = 0; i < kTableP; ++i) plt[i] = {Form::mul(pt[i].x, beta), pt[i].y};
  }
  const AffT* g = Form::g();
  const AffT* lg = Form::lg();
  int len = la1;
  for (int l : {la2, lb1, lb2}) len = l > len ? l : len;
  typename Form::PointT r;
  for (int i = len - 1; i >= 0; --i) {
    r = Form::dbl(r);
    if (i < la1 && wa1[i] != 0) r = Form::add(r, wa1[i], pt.data());
    if (i < la2 && wa2[i] != 0) r = Form::add(r, wa2[i], plt.data());
    if (use_p) {
      if (i < lb1 && wb1[i] != 0) r = Form::add_scaled(r, wb1[i], g, scale);
      if (i < lb2 && wb2[i] != 0) r = Form::add_scaled(r, wb2[i], lg, scale);
    } else {
      if (i < lb1 && wb1[i] != 0) r = Form::add(r, wb1[i], g);
      if (i < lb2 && wb2[i] != 0) r = Form::add(r, wb2[i], lg);
    }
  }
  if (!r.infinity && use_p) r.z = Form::mul(r.z, scale);
  return Form::to_gej(r);
}

}  // namespace

#ifdef ZKP_HAVE_FE64
bool f64_available() {
  static const bool available = [] {
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    const unsigned bmi2 = 1u << 8, adx = 1u << 19;
    return (ebx & bmi2) && (ebx & adx);
  }();
  return available;
}

Gej ecmult_var_64(const Gej& p, const Scalar& a, const Scalar& b) { return ecmult_strauss<Form64>(p, a, b); }
#endif

Gej ecmult_var_52(const Gej& p, const Scalar& a, const Scalar& b) { return ecmult_strauss<Form52>(p, a, b); }

Gej ecmult_var(const Ge& p, const Scalar& a, const Scalar& b) {
  return ecmult_var(gej_from_ge(p), a, b);
}

Gej ecmult_var(const Gej& p, const Scalar& a, const Scalar& b) {
#ifdef ZKP_HAVE_FE64
  if (f64_available()) return ecmult_strauss<Form64>(p, a, b);
#endif
  return ecmult_strauss<Form52>(p, a, b);
}

namespace {

// Entry [w][d - 1] is d * 32^w * G for the digit sizes d = 1..16 of window
// w: the scalar is written in 52 signed five-bit digits in [-16, 15], and a
// negative digit takes the entry of its size with y negated.
constexpr int kCombWindows = 52;
constexpr int kCombDigits = 16;

struct CombTable {
  std::array<std::array<Affine52, kCombDigits>, kCombWindows> e;
};

const CombTable& comb_table() {
  static const CombTable* const table = [] {
    auto* t = new CombTable;
    std::vector<Gej> j(kCombWindows * kCombDigits);
    std::vector<Ge> a(j.size());
    Gej base = gej_from_ge(generator_g());
    for (int w = 0; w < kCombWindows; ++w) {
      j[w * kCombDigits] = base;
      for (int d = 1; d < kCombDigits; ++d) j[w * kCombDigits + d] = gej_add(j[w * kCombDigits + d - 1], base);
      for (int i = 0; i < 5; ++i) base = gej_double(base);
    }
    ge_from_gej_batch(j, a);
    for (int w = 0; w < kCombWindows; ++w) {
      for (int d = 0; d < kCombDigits; ++d) {
        const Ge& g = a[w * kCombDigits + d];
        t->e[w][d] = {f52_from_fe(g.x), f52_from_fe(g.y)};
      }
    }
    return t;
  }();
  return *table;
}

// a + (x, y) for a finite a of magnitude 4 or below and an affine (x, y)
// other than +-a. No branches.
Gej52 add_affine52_unchecked(const Gej52& a, const Fe52& x, const Fe52& y) {
  const Fe52 z2 = f52_sqr(a.z);
  const Fe52 u2 = f52_mul(x, z2);
  const Fe52 s2 = f52_mul(y, f52_mul(z2, a.z));
  const Fe52 h = f52_add(u2, f52_neg(a.x, 4));
  const Fe52 rr = f52_add(s2, f52_neg(a.y, 4));
  return add_finish52(a, h, rr);
}

Gej52 gej52_from_gej(const Gej& a) {
  return {f52_from_fe(a.x), f52_from_fe(a.y), f52_from_fe(a.z), a.infinity};
}

}  // namespace

Gej ecmult_gen(const Scalar& k) {
  const CombTable& t = comb_table();
  const Fe52 one{{1, 0, 0, 0, 0}};
  // The digits: window w holds bits 5w..5w+4 plus the carry c from below,
  // v in [0, 32]; v >= 16 becomes v - 32 with a carry into the next window.
  // The top window holds bit 255 and a carry, so its digit is 0, 1 or 2 and
  // nothing carries out: the digits sum to k exactly.
  //
  // The accumulator holds the partial sum s of the digits below window w,
  // |s| <= 16 * (32^w - 1) / 31 < 32^w, and the entry adds d * 32^w with
  // |d| >= 1, so s +- d * 32^w is never 0 as an integer. Below the top
  // window it is also under 17 * 2^250 < n in size, so never 0 modulo n; in
  // the top window s + d * 2^255 = k (0 < k < n), and s - d * 2^255 = k -
  // d * 2^256 would need k = d * (2^256 - n) modulo n, a value far below
  // 2^255 whose top digit is 0, not d. The two points are thus never equal
  // or opposite and the unchecked addition is exact whenever the
  // accumulator is finite; while it is infinity the entry itself is taken.
  Gej52 acc{t.e[0][0].x, t.e[0][0].y, one, false};
  u64 acc_inf = 1;
  u64 carry = 0;
  for (int w = 0; w < kCombWindows; ++w) {
    const int bit = 5 * w;
    u64 bits = k.n[bit >> 6] >> (bit & 63);
    if ((bit & 63) > 59 && (bit >> 6) < 3) bits |= k.n[(bit >> 6) + 1] << (64 - (bit & 63));
    const u64 v = (bits & 31) + carry;
    carry = (v + 16) >> 5;
    const u64 neg_mask = 0 - carry;
    const u64 size = (v & ~neg_mask) | ((32 - v) & neg_mask);  // |digit|, 0 for v = 32
    const u64 nonzero = (size | (0 - size)) >> 63;
    // Every entry is read; the one of this size is or-ed in (none for 0).
    Affine52 sel{};
    for (u64 i = 0; i < kCombDigits; ++i) {
      const u64 hit = 0 - ((((i + 1) ^ size) - 1) >> 63);
      for (int l = 0; l < 5; ++l) {
        sel.x.n[l] |= t.e[w][i].x.n[l] & hit;
        sel.y.n[l] |= t.e[w][i].y.n[l] & hit;
      }
    }
    f52_cmov(sel.y, f52_neg(sel.y, 1), neg_mask & (0 - nonzero));
    const Gej52 sum = add_affine52_unchecked(acc, sel.x, sel.y);
    const u64 take_sum = 0 - (nonzero & (acc_inf ^ 1));
    const u64 take_sel = 0 - (nonzero & acc_inf);
    f52_cmov(acc.x, sum.x, take_sum);
    f52_cmov(acc.y, sum.y, take_sum);
    f52_cmov(acc.z, sum.z, take_sum);
    f52_cmov(acc.x, sel.x, take_sel);
    f52_cmov(acc.y, sel.y, take_sel);
    f52_cmov(acc.z, one, take_sel);
    acc_inf &= nonzero ^ 1;
  }
  Gej r;
  r.x = f52_to_fe(acc.x);
  r.y = f52_to_fe(acc.y);
  r.z = f52_to_fe(acc.z);
  r.infinity = static_cast<bool>(acc_inf);
  return r;
}

namespace {

// The field operations the constant-time multiplication runs on, in the
// five-limb form (which tracks magnitudes: the bound of each argument is
// passed to `neg`) and, where the processor has MULX and ADX, the four-limb
// one (which ignores them).
struct Const52 {
  using FeT = Fe52;
  using AffT = Affine52;
  static constexpr FeT one() { return Fe52{{1, 0, 0, 0, 0}}; }
  static FeT mul(const FeT& a, const FeT& b) { return f52_mul(a, b); }
  static FeT sqr(const FeT& a) { return f52_sqr(a); }
  static FeT add(const FeT& a, const FeT& b) { return f52_add(a, b); }
  static FeT neg(const FeT& a, u64 m) { return f52_neg(a, m); }
  static FeT mul_int(const FeT& a, u64 k) { return f52_mul_int(a, k); }
  static FeT weak(const FeT& a) { return f52_normalize_weak(a); }
  static void cmov(FeT& r, const FeT& a, u64 mask) { f52_cmov(r, a, mask); }
  static FeT from_fe(const Fe& a) { return f52_from_fe(a); }
  static Fe to_fe(const FeT& a) { return f52_to_fe(a); }
  static void odd_multiples(AffT* out, FeT& scale, const Gej& p) { odd_multiples_iso_n<16>(out, scale, p); }
  // All ones when a is 0 modulo p, else 0. After one weak pass a is below
  // 2^256 plus a little, so it is 0 modulo p exactly when its limbs are
  // those of 0 or of p.
  static u64 zero_mask(const FeT& a) {
    const Fe52 t = f52_normalize_weak(a);
    const u64 z = t.n[0] | t.n[1] | t.n[2] | t.n[3] | t.n[4];
    const u64 q = (t.n[0] ^ 0xFFFFEFFFFFC2FULL) | (t.n[1] ^ kMask52) | (t.n[2] ^ kMask52) | (t.n[3] ^ kMask52) |
                  (t.n[4] ^ kMask48);
    return 0 - ((((z | (0 - z)) >> 63) ^ 1) | (((q | (0 - q)) >> 63) ^ 1));
  }
  // a / 2: p is added to an odd representative (by a mask) before the
  // shift. Magnitude m / 2 + 1.
  static FeT half(const FeT& a) {
    u64 t0 = a.n[0], t1 = a.n[1], t2 = a.n[2], t3 = a.n[3], t4 = a.n[4];
    const u64 mask = (0 - (t0 & 1)) >> 12;
    t0 += 0xFFFFEFFFFFC2FULL & mask;
    t1 += mask;
    t2 += mask;
    t3 += mask;
    t4 += mask >> 4;
    return Fe52{{(t0 >> 1) + ((t1 & 1) << 51), (t1 >> 1) + ((t2 & 1) << 51), (t2 >> 1) + ((t3 & 1) << 51),
                 (t3 >> 1) + ((t4 & 1) << 51), t4 >> 1}};
  }
  struct Point {
    FeT x, y, z;
  };
  static Point dbl(const Point& a) {
    const Gej52 r = dbl52_finite(Gej52{a.x, a.y, a.z, false});
    return {r.x, r.y, r.z};
  }
};

#ifdef ZKP_HAVE_FE64
struct Const64 {
  using FeT = Fe64;
  using AffT = Affine64;
  static constexpr FeT one() { return kOne64; }
  static FeT mul(const FeT& a, const FeT& b) { return f64_mul(a, b); }
  static FeT sqr(const FeT& a) { return f64_sqr(a); }
  static FeT add(const FeT& a, const FeT& b) { return f64_add(a, b); }
  static FeT neg(const FeT& a, u64) { return f64_neg(a); }
  static FeT mul_int(const FeT& a, u64 k) { return f64_mul_int(a, k); }
  static FeT weak(const FeT& a) { return a; }
  static void cmov(FeT& r, const FeT& a, u64 mask) {
    for (int i = 0; i < 4; ++i) r.n[i] = (a.n[i] & mask) | (r.n[i] & ~mask);
  }
  static FeT from_fe(const Fe& a) { return f64_from_fe(a); }
  static Fe to_fe(const FeT& a) { return f64_to_fe(a); }
  static void odd_multiples(AffT* out, FeT& scale, const Gej& p) { odd_multiples_iso64_n<16>(out, scale, p); }
  // Values lie below 2^256, so 0 modulo p is 0 or p itself.
  static u64 zero_mask(const FeT& a) {
    const u64 z = a.n[0] | a.n[1] | a.n[2] | a.n[3];
    const u64 q = (a.n[0] ^ 0xFFFFFFFEFFFFFC2FULL) | ~a.n[1] | ~a.n[2] | ~a.n[3];
    return 0 - ((((z | (0 - z)) >> 63) ^ 1) | (((q | (0 - q)) >> 63) ^ 1));
  }
  // (a + p) / 2 for an odd a (by a mask), a / 2 otherwise: the sum's carry
  // becomes the top bit, and the result stays below 2^256.
  static FeT half(const FeT& a) {
    const u64 mask = 0 - (a.n[0] & 1);
    const u64 p[4] = {0xFFFFFFFEFFFFFC2FULL, ~u64{0}, ~u64{0}, ~u64{0}};
    u64 t[4];
    u128 c = 0;
    for (int i = 0; i < 4; ++i) {
      c += static_cast<u128>(a.n[i]) + (p[i] & mask);
      t[i] = static_cast<u64>(c);
      c >>= 64;
    }
    const u64 top = static_cast<u64>(c);
    return Fe64{{(t[0] >> 1) | (t[1] << 63), (t[1] >> 1) | (t[2] << 63), (t[2] >> 1) | (t[3] << 63),
                 (t[3] >> 1) | (top << 63)}};
  }
  struct Point {
    FeT x, y, z;
  };
  static Point dbl(const Point& a) {
    const Gej64 r = dbl64_finite(Gej64{a.x, a.y, a.z, false});
    return {r.x, r.y, r.z};
  }
};
#endif

// A point whose infinity is carried as a mask (all ones or 0), so that no
// branch looks at it. Doubling keeps z = 0 for infinity: z' = 2yz.
template <typename F>
struct PointCt {
  typename F::Point p;
  u64 inf;
};

// a + (x, y) for any a, infinity included, and an affine (x, y) on the same
// curve: equal and opposite points come out right, all without branches.
// The formula of Brier and Joye, with lambda taken as (y1 - y2) / (x1 - x2)
// where the usual (x1^2 + x1 x2 + x2^2) / (y1 + y2) is 0 / 0 (y1 = -y2 and
// x1 = beta x2). In the five-limb form a's coordinates are of magnitude 4
// at most, x and y of 3; the result's are 2.
template <typename F>
PointCt<F> add_ge_ct(const PointCt<F>& a, const typename F::FeT& x, const typename F::FeT& y) {
  using FeT = typename F::FeT;
  const FeT zz = F::sqr(a.p.z);                               // 2
  const FeT& u1 = a.p.x;                                      // 4
  const FeT u2 = F::mul(x, zz);                               // 2
  const FeT& s1 = a.p.y;                                      // 4
  const FeT s2 = F::mul(F::mul(y, zz), a.p.z);                // 2
  const FeT t = F::add(u1, u2);                               // 6
  const FeT m = F::add(s1, s2);                               // 6
  FeT m_alt = F::neg(u2, 2);                                  // 3
  const FeT rr = F::add(F::sqr(t), F::mul(u1, m_alt));        // 4: t^2 - u1 u2
  const u64 degenerate = F::zero_mask(m);
  FeT rr_alt = F::mul_int(s1, 2);                             // 8: s1 - s2 when s2 = -s1
  m_alt = F::add(m_alt, u1);                                  // 7: u1 - u2
  F::cmov(rr_alt, rr, ~degenerate);
  F::cmov(m_alt, m, ~degenerate);
  FeT n = F::sqr(m_alt);                                      // 2
  const FeT q = F::mul(F::neg(t, 6), n);                      // 2
  n = F::sqr(n);                                              // 2
  F::cmov(n, m, degenerate);                                  // 6: m^3 m_alt, 0 when degenerate
  PointCt<F> r;
  r.p.z = F::mul(a.p.z, m_alt);                               // 2
  const FeT x3 = F::add(F::sqr(rr_alt), q);                   // 4
  FeT w = F::add(F::mul_int(x3, 2), q);                       // 10
  w = F::add(F::mul(w, rr_alt), n);                           // 8
  r.p.x = F::weak(x3);
  r.p.y = F::weak(F::half(F::neg(w, 8)));
  // An infinite a gives (x, y) itself.
  F::cmov(r.p.x, x, a.inf);
  F::cmov(r.p.y, y, a.inf);
  F::cmov(r.p.z, F::one(), a.inf);
  r.inf = F::zero_mask(r.p.z);
  return r;
}

// The entry of a signed 5-bit group: the bits b0..b4 of `bits` stand for
// the digit sum((2 b_i - 1) 2^i), an odd number in [-31, 31], and the table
// holds (2i + 1)P for i = 0..15. Every entry is read.
template <typename F>
void lookup_signed(typename F::FeT& x, typename F::FeT& y, const typename F::AffT* table, u64 bits) {
  const u64 negative = ((bits >> 4) & 1) ^ 1;
  const u64 index = (bits & 15) ^ ((0 - negative) & 15);
  x = table[0].x;
  y = table[0].y;
  for (u64 i = 1; i < 16; ++i) {
    const u64 hit = 0 - (((i ^ index) - 1) >> 63);
    F::cmov(x, table[i].x, hit);
    F::cmov(y, table[i].y, hit);
  }
  F::cmov(y, F::neg(y, 2), 0 - negative);
}

constexpr int kConstGroups = 26;  // 130 bits of signed digits per half

template <typename F>
Gej ecmult_const_in(const Ge& a, const Scalar& q) {
  using FeT = typename F::FeT;
  // With C(v, P) = sum((2 v_i - 1) 2^i P) over the 130 bits of v, which is
  // (2v + 1 - 2^130) P, and q = 2s + 1 + lambda for s = s1 + s2 lambda split
  // into halves below 2^129 in size, the offsets v1 = s1 + 2^129 and
  // v2 = s2 + 2^129 are below 2^130 and C(v1, P) + C(v2, lambda P) = qP.
  // Every group of five bits of v1 and v2 is then a non-zero odd digit: one
  // table read and one complete addition each, the same steps for any q.
  constexpr Scalar kHalf = {{0xDFE92F46681B20A1ULL, 0x5D576E7357A4501DULL, 0xFFFFFFFFFFFFFFFFULL,
                             0x7FFFFFFFFFFFFFFFULL}};  // (n + 1) / 2
  constexpr Scalar kOffset = {{0, 0, 2, 0}};             // 2^129
  const Scalar one_plus_lambda = scalar_add(kLambda, scalar_from_u64(1));
  Scalar s = scalar_mul(scalar_sub(q, one_plus_lambda), kHalf);
  Scalar s1, s2;
  scalar_split_lambda_var(s1, s2, s);  // no branch on s: products, shifts and sums
  Scalar v1 = scalar_add(s1, kOffset), v2 = scalar_add(s2, kOffset);

  // P's odd multiples (public: built in variable time) and those of
  // lambda P = (beta x, y), as affine points of one isomorphic curve.
  std::array<typename F::AffT, 16> pre, pre_lambda;
  FeT scale;
  F::odd_multiples(pre.data(), scale, gej_from_ge(a));
  const FeT beta = F::from_fe(kBeta);
  for (std::size_t i = 0; i < 16; ++i) pre_lambda[i] = {F::mul(pre[i].x, beta), pre[i].y};

  auto group = [](const Scalar& v, int g) {
    const int bit = 5 * g;
    u64 bits = v.n[bit >> 6] >> (bit & 63);
    if ((bit & 63) > 59 && (bit >> 6) < 3) bits |= v.n[(bit >> 6) + 1] << (64 - (bit & 63));
    return bits & 31;
  };
  FeT x, y;
  PointCt<F> r;
  lookup_signed<F>(x, y, pre.data(), group(v1, kConstGroups - 1));
  r.p = {x, y, F::one()};
  r.inf = 0;
  lookup_signed<F>(x, y, pre_lambda.data(), group(v2, kConstGroups - 1));
  r = add_ge_ct<F>(r, x, y);
  for (int g = kConstGroups - 2; g >= 0; --g) {
    for (int i = 0; i < 5; ++i) r.p = F::dbl(r.p);
    lookup_signed<F>(x, y, pre.data(), group(v1, g));
    r = add_ge_ct<F>(r, x, y);
    lookup_signed<F>(x, y, pre_lambda.data(), group(v2, g));
    r = add_ge_ct<F>(r, x, y);
  }
  Gej out;
  out.x = F::to_fe(r.p.x);
  out.y = F::to_fe(r.p.y);
  out.z = F::to_fe(F::mul(r.p.z, scale));
  out.infinity = static_cast<bool>(r.inf & 1);
  scalar_clear(s);
  scalar_clear(s1);
  scalar_clear(s2);
  scalar_clear(v1);
  scalar_clear(v2);
  secure_wipe(&r, sizeof r);
  secure_wipe(&x, sizeof x);
  secure_wipe(&y, sizeof y);
  return out;
}

}  // namespace

Gej ecmult_const_52(const Ge& a, const Scalar& q) { return ecmult_const_in<Const52>(a, q); }
#ifdef ZKP_HAVE_FE64
Gej ecmult_const_64(const Ge& a, const Scalar& q) { return ecmult_const_in<Const64>(a, q); }
#endif

Gej ecmult_const(const Ge& a, const Scalar& q) {
#ifdef ZKP_HAVE_FE64
  if (f64_available()) return ecmult_const_64(a, q);
#endif
  return ecmult_const_52(a, q);
}

Gej gej_add_ct(const Gej& a, const Gej& b) {
  // The sum by the general formula, the double of a, and the cases picked by
  // masks: a = b takes the double, a = -b gives infinity, and an infinite
  // operand gives the other one. The coordinates of an infinite input are
  // whatever it holds; what is computed from them is then not taken.
  const Gej52 a52 = gej52_from_gej(a), b52 = gej52_from_gej(b);
  const Fe52 z1z1 = f52_sqr(a52.z);
  const Fe52 z2z2 = f52_sqr(b52.z);
  Gej52 as;
  as.x = f52_mul(a52.x, z2z2);
  as.y = f52_mul(a52.y, f52_mul(z2z2, b52.z));
  as.z = f52_mul(a52.z, b52.z);
  as.infinity = false;
  const Fe52 h = f52_add(f52_mul(b52.x, z1z1), f52_neg(as.x, 2));
  const Fe52 rr = f52_add(f52_mul(b52.y, f52_mul(z1z1, a52.z)), f52_neg(as.y, 2));
  const Gej52 sum = add_finish52(as, h, rr);
  const Gej52 dbl = dbl52_finite(a52);
  const auto zero_mask = [](const Fe52& v) {
    const Fe f = f52_to_fe(v);
    const u64 t = f.n[0] | f.n[1] | f.n[2] | f.n[3];
    return ((t | (0 - t)) >> 63) ^ 1;
  };
  const u64 h_zero = zero_mask(h), rr_zero = zero_mask(rr);
  const u64 a_inf = static_cast<u64>(a.infinity), b_inf = static_cast<u64>(b.infinity);
  Gej r;
  r.x = f52_to_fe(sum.x);
  r.y = f52_to_fe(sum.y);
  r.z = f52_to_fe(sum.z);
  const u64 same = h_zero & rr_zero;
  fe_cmov(r.x, f52_to_fe(dbl.x), same);
  fe_cmov(r.y, f52_to_fe(dbl.y), same);
  fe_cmov(r.z, f52_to_fe(dbl.z), same);
  fe_cmov(r.x, a.x, b_inf);
  fe_cmov(r.y, a.y, b_inf);
  fe_cmov(r.z, a.z, b_inf);
  fe_cmov(r.x, b.x, a_inf);
  fe_cmov(r.y, b.y, a_inf);
  fe_cmov(r.z, b.z, a_inf);
  const u64 opposite = h_zero & (rr_zero ^ 1) & (a_inf ^ 1) & (b_inf ^ 1);
  r.infinity = static_cast<bool>((a_inf & b_inf) | opposite);
  return r;
}

Ge ge_from_gej_ct(const Gej& a) {
  Ge r;
  ge_from_gej_batch_ct(std::span(&a, 1), std::span(&r, 1));
  return r;
}

void ge_from_gej_batch_ct(std::span<const Gej> in, std::span<Ge> out) {
  const std::size_t n = in.size();
  if (n == 0) return;
  // As ge_from_gej_batch, with z taken as one for infinite points by a mask
  // and every point put through the same steps.
  std::vector<Fe> z(n), prefix(n);
  const Fe one = fe_from_u64(1);
  Fe acc = one;
  for (std::size_t i = 0; i < n; ++i) {
    z[i] = in[i].z;
    fe_cmov(z[i], one, in[i].infinity);
    prefix[i] = acc;
    acc = fe_mul(acc, z[i]);
  }
  Fe inv = fe_inv(acc);
  for (std::size_t i = n; i-- > 0;) {
    const Fe zi = fe_mul(inv, prefix[i]);
    inv = fe_mul(inv, z[i]);
    const Fe zi2 = fe_sqr(zi);
    out[i].x = fe_mul(in[i].x, zi2);
    out[i].y = fe_mul(in[i].y, fe_mul(zi2, zi));
    out[i].infinity = in[i].infinity;
  }
  secure_wipe(z.data(), n * sizeof(Fe));
  secure_wipe(prefix.data(), n * sizeof(Fe));
}

Gej ecmult_small(const Ge& p, u64 v) {
  if (p.infinity) return Gej{};
  // Table of 1P..15P in Jacobian form (entry 0 holds P as a placeholder,
  // never taken). Built from the public P in variable time.
  std::array<Gej, 16> j;
  j[1] = gej_from_ge(p);
  for (int i = 2; i < 16; ++i) j[i] = (i % 2 == 0) ? gej_double(j[i / 2]) : gej_add_ge(j[i - 1], p);
  j[0] = j[1];
  std::array<Gej52, 16> t;
  for (int i = 0; i < 16; ++i) t[i] = {f52_from_fe(j[i].x), f52_from_fe(j[i].y), f52_from_fe(j[i].z), false};

  // Fixed 4-bit windows from the top, every table entry read for every
  // window. Once the accumulator is finite it is 16 * prefix * P with
  // prefix >= 1, which never equals +-d*P for a digit d < 16 (both are below
  // 2^64, far under the group order), so the unchecked addition is exact;
  // while it is still infinity the selected entry is taken instead.
  Gej52 acc = t[1];
  u64 acc_inf = 1;
  for (int w = 15; w >= 0; --w) {
    if (w != 15) {
      for (int k = 0; k < 4; ++k) acc = dbl52_finite(acc);
    }
    const u64 d = (v >> (4 * w)) & 15;
    Gej52 sel = t[0];
    for (u64 i = 1; i < 16; ++i) {
      const u64 hit = 0 - (((i ^ d) - 1) >> 63);
      f52_cmov(sel.x, t[i].x, hit);
      f52_cmov(sel.y, t[i].y, hit);
      f52_cmov(sel.z, t[i].z, hit);
    }
    const Gej52 sum = add52_unchecked(acc, sel);
    const u64 nonzero = (d | (0 - d)) >> 63;
    const u64 take_sum = 0 - (nonzero & (acc_inf ^ 1));
    const u64 take_sel = 0 - (nonzero & acc_inf);
    f52_cmov(acc.x, sum.x, take_sum);
    f52_cmov(acc.y, sum.y, take_sum);
    f52_cmov(acc.z, sum.z, take_sum);
    f52_cmov(acc.x, sel.x, take_sel);
    f52_cmov(acc.y, sel.y, take_sel);
    f52_cmov(acc.z, sel.z, take_sel);
    acc_inf &= nonzero ^ 1;
  }
  Gej r;
  r.x = f52_to_fe(acc.x);
  r.y = f52_to_fe(acc.y);
  r.z = f52_to_fe(acc.z);
  r.infinity = acc_inf != 0;
  return r;
}

void ge_serialize_compressed(std::uint8_t* out, const Ge& a) {
  out[0] = static_cast<std::uint8_t>(0x02 | (a.y.n[0] & 1));
  fe_get_b32(out + 1, a.x);
}

bool ge_parse_pubkey(Ge& r, std::span<const std::uint8_t> in) {
  Fe x, y;
  if (in.size() == 33 && (in[0] == 2 || in[0] == 3)) {
    if (!fe_set_b32(x, in.data() + 1)) return false;
    return ge_set_xo(r, x, in[0] == 3);
  }
  if (in.size() == 65 && in[0] == 4) {
    if (!fe_set_b32(x, in.data() + 1) || !fe_set_b32(y, in.data() + 33)) return false;
    Ge g;
    g.x = x;
    g.y = y;
    g.infinity = false;
    if (!ge_is_valid(g)) return false;
    r = g;
    return true;
  }
  return false;
}

}  // namespace zkp::detail

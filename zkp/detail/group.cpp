#include "zkp/detail/group.h"

#include <openssl/rand.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <array>
#include <cstdlib>
#include <memory>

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
    int d = 0;
    if (k[0] & 1) {
      d = static_cast<int>(k[0] & (full - 1));
      if (d >= half) d -= full;
      if (d > 0) {
        u128 c = static_cast<u128>(k[0]) - static_cast<u64>(d);
        k[0] = static_cast<u64>(c);  // d <= k[0] here, no borrow
      } else {
        u128 c = static_cast<u128>(k[0]) + static_cast<u64>(-d);
        k[0] = static_cast<u64>(c);
        u64 carry = static_cast<u64>(c >> 64);
        for (int i = 1; i < 5 && carry; ++i) {
          k[i] += 1;
          carry = k[i] == 0;
        }
      }
    }
    out[len++] = d;
    for (int i = 0; i < 4; ++i) k[i] = (k[i] >> 1) | (k[i + 1] << 63);
    k[4] >>= 1;
  }
  return len;
}

// Mixed addition without any special-case handling: the caller rules out
// a = ±b and a = infinity by construction (or discards the result).
Gej gej_add_ge_unchecked(const Gej& a, const Ge& b) {
  Fe z2 = fe_sqr(a.z);
  Fe u2 = fe_mul(b.x, z2);
  Fe s2 = fe_mul(b.y, fe_mul(z2, a.z));
  Fe h = fe_sub(u2, a.x);
  Fe r = fe_sub(s2, a.y);
  Fe h2 = fe_sqr(h);
  Fe h3 = fe_mul(h2, h);
  Fe v = fe_mul(a.x, h2);
  Gej out;
  out.x = fe_sub(fe_sub(fe_sqr(r), h3), fe_add(v, v));
  out.y = fe_sub(fe_mul(r, fe_sub(v, out.x)), fe_mul(a.y, h3));
  out.z = fe_mul(a.z, h);
  out.infinity = false;
  return out;
}

// Jacobian addition without special cases, for the same callers.
Gej gej_add_unchecked(const Gej& a, const Gej& b) {
  Fe z1z1 = fe_sqr(a.z);
  Fe z2z2 = fe_sqr(b.z);
  Fe u1 = fe_mul(a.x, z2z2);
  Fe u2 = fe_mul(b.x, z1z1);
  Fe s1 = fe_mul(a.y, fe_mul(z2z2, b.z));
  Fe s2 = fe_mul(b.y, fe_mul(z1z1, a.z));
  Fe h = fe_sub(u2, u1);
  Fe r = fe_sub(s2, s1);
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

struct Secp256k1Context {
  secp256k1_context* ctx;
  Secp256k1Context() {
    ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    std::uint8_t seed[32];
    if (RAND_bytes(seed, sizeof seed) == 1) {
      // Blinds the generator multiplication against side channels.
      if (!secp256k1_context_randomize(ctx, seed)) {
      // Unblinded multiplication stays correct, only without the extra blinding.
    }
    }
  }
};

secp256k1_context* secp_ctx() {
  static Secp256k1Context c;
  return c.ctx;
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
  Fe zi = fe_inv(a.z);
  Fe zi2 = fe_sqr(zi);
  r.x = fe_mul(a.x, zi2);
  r.y = fe_mul(a.y, fe_mul(zi2, zi));
  r.infinity = false;
  return r;
}

void ge_from_gej_batch(std::span<const Gej> in, std::span<Ge> out) {
  const std::size_t n = in.size();
  if (n == 0) return;
  // Prefix products of the finite z values, one inversion, then walk back.
  std::array<Fe, 256> prefix_small;
  Fe* prefix = prefix_small.data();
  std::unique_ptr<Fe[]> big;
  if (n > prefix_small.size()) {
    big.reset(new Fe[n]);
    prefix = big.get();
  }
  Fe acc = fe_from_u64(1);
  for (std::size_t i = 0; i < n; ++i) {
    prefix[i] = acc;
    if (!in[i].infinity) acc = fe_mul(acc, in[i].z);
  }
  Fe inv = fe_inv(acc);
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
  Fe y8 = fe_mul_small(yyyy, 8);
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
  if (a.infinity) return gej_from_ge(b);
  Fe z2 = fe_sqr(a.z);
  Fe u2 = fe_mul(b.x, z2);
  Fe s2 = fe_mul(b.y, fe_mul(z2, a.z));
  Fe h = fe_sub(u2, a.x);
  Fe r = fe_sub(s2, a.y);
  if (fe_is_zero(h)) {
    if (fe_is_zero(r)) return gej_double(a);
    return Gej{};
  }
  return gej_add_ge_unchecked(a, b);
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

Gej ecmult_gen(const Scalar& k) {
  if (scalar_is_zero(k)) return Gej{};
  std::uint8_t key[32];
  scalar_get_b32(key, k);
  secp256k1_pubkey pub;
  int ok = secp256k1_ec_pubkey_create(secp_ctx(), &pub, key);
  volatile std::uint8_t* wipe = key;
  for (int i = 0; i < 32; ++i) wipe[i] = 0;
  if (!ok) std::abort();  // k is reduced and non-zero: cannot fail
  std::uint8_t ser[65];
  std::size_t len = sizeof ser;
  secp256k1_ec_pubkey_serialize(secp_ctx(), ser, &len, &pub, SECP256K1_EC_UNCOMPRESSED);
  Ge g;
  fe_set_b32(g.x, ser + 1);
  fe_set_b32(g.y, ser + 33);
  g.infinity = false;
  return gej_from_ge(g);
}

Gej ecmult_small(const Ge& p, u64 v) {
  if (p.infinity) return Gej{};
  // Table of 1P..15P in Jacobian form (entry 0 holds P as a placeholder,
  // never taken). Built from the public P in variable time.
  std::array<Gej, 16> t;
  t[1] = gej_from_ge(p);
  for (int i = 2; i < 16; ++i) t[i] = (i % 2 == 0) ? gej_double(t[i / 2]) : gej_add_ge(t[i - 1], p);
  t[0] = t[1];

  // Fixed 4-bit windows from the top, every table entry read for every
  // window. Once the accumulator is finite it is 16 * prefix * P with
  // prefix >= 1, which never equals +-d*P for a digit d < 16 (both are below
  // 2^64, far under the group order), so the unchecked addition is exact;
  // while it is still infinity the selected entry is taken instead.
  Gej acc = t[1];
  u64 acc_inf = 1;
  for (int w = 15; w >= 0; --w) {
    if (w != 15) {
      for (int k = 0; k < 4; ++k) acc = gej_double(acc);
    }
    u64 d = (v >> (4 * w)) & 15;
    Gej sel = t[0];
    for (u64 i = 1; i < 16; ++i) {
      bool hit = i == d;
      fe_cmov(sel.x, t[i].x, hit);
      fe_cmov(sel.y, t[i].y, hit);
      fe_cmov(sel.z, t[i].z, hit);
    }
    Gej sum = gej_add_unchecked(acc, sel);
    u64 nonzero = (d | (0 - d)) >> 63;
    bool take_sum = (nonzero & (acc_inf ^ 1)) != 0;
    bool take_sel = (nonzero & acc_inf) != 0;
    fe_cmov(acc.x, sum.x, take_sum);
    fe_cmov(acc.y, sum.y, take_sum);
    fe_cmov(acc.z, sum.z, take_sum);
    fe_cmov(acc.x, sel.x, take_sel);
    fe_cmov(acc.y, sel.y, take_sel);
    fe_cmov(acc.z, sel.z, take_sel);
    acc_inf &= nonzero ^ 1;
  }
  acc.infinity = acc_inf != 0;
  return acc;
}

bool ecmult_compressed(std::uint8_t* out33, const Ge& p, const Scalar& a, const Scalar& b) {
  // Public-key recovery computes Q = (s/r)*R + (-z/r)*G in one
  // multi-multiplication, for R the point with x = r (+ n) and the given y
  // parity. With R = P, s = a*r and z = -b*r that is exactly a*P + b*G.
  std::uint8_t x[32];
  fe_get_b32(x, p.x);
  bool high = false;
  Scalar r = scalar_from_b32(x, &high);
  secp256k1_pubkey q;
  std::size_t len = 33;
  if (scalar_is_zero(r)) {
    // x = 0 or x = n: no signature encodes it; two separate steps instead.
    std::uint8_t ser[65], ab[32], bb[32];
    ser[0] = 4;
    fe_get_b32(ser + 1, p.x);
    fe_get_b32(ser + 33, p.y);
    scalar_get_b32(ab, a);
    scalar_get_b32(bb, b);
    if (!secp256k1_ec_pubkey_parse(secp_ctx(), &q, ser, sizeof ser)) return false;
    if (!secp256k1_ec_pubkey_tweak_mul(secp_ctx(), &q, ab)) return false;
    if (!secp256k1_ec_pubkey_tweak_add(secp_ctx(), &q, bb)) return false;
  } else {
    std::uint8_t sig[64], msg[32];
    scalar_get_b32(sig, r);
    scalar_get_b32(sig + 32, scalar_mul(a, r));
    scalar_get_b32(msg, scalar_neg(scalar_mul(b, r)));
    const int recid = (fe_is_odd(p.y) ? 1 : 0) | (high ? 2 : 0);
    secp256k1_ecdsa_recoverable_signature rs;
    if (!secp256k1_ecdsa_recoverable_signature_parse_compact(secp_ctx(), &rs, sig, recid)) return false;
    if (!secp256k1_ecdsa_recover(secp_ctx(), &q, &rs, msg)) return false;
  }
  secp256k1_ec_pubkey_serialize(secp_ctx(), out33, &len, &q, SECP256K1_EC_COMPRESSED);
  return true;
}

void ge_serialize_compressed(std::uint8_t* out, const Ge& a) {
  out[0] = fe_is_odd(a.y) ? 0x03 : 0x02;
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

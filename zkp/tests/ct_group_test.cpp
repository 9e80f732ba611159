// The constant-time point routines the signers run on secrets, and the
// variable-time inversion, against the variable-time paths and libsecp256k1.

#include <gtest/gtest.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "zkp/detail/group.h"
#include "zkp/generator.h"

namespace zkp::detail {
namespace {

Scalar scalar_of(std::mt19937_64& g) {
  std::uint8_t b[32];
  for (auto& x : b) x = static_cast<std::uint8_t>(g());
  return scalar_from_b32(b);
}

Scalar scalar_limbs(u64 a3, u64 a2, u64 a1, u64 a0) {
  Scalar s;
  s.n[0] = a0;
  s.n[1] = a1;
  s.n[2] = a2;
  s.n[3] = a3;
  return s;
}

// k*G by libsecp256k1 as an affine point.
Ge secp_gen(const Scalar& k) {
  static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  std::uint8_t key[32], ser[65];
  scalar_get_b32(key, k);
  secp256k1_pubkey pub;
  EXPECT_TRUE(secp256k1_ec_pubkey_create(ctx, &pub, key));
  std::size_t len = sizeof ser;
  secp256k1_ec_pubkey_serialize(ctx, ser, &len, &pub, SECP256K1_EC_UNCOMPRESSED);
  Ge g;
  fe_set_b32(g.x, ser + 1);
  fe_set_b32(g.y, ser + 33);
  g.infinity = false;
  return g;
}

TEST(ConstantTimeGroup, CombMatchesLibsecp) {
  // Single digits either side of the sign change at 16 (and 32, a carry
  // alone), the top window, runs of zero windows, a carry running through a
  // whole limb, every window 15 or every window 16 (all negative, each
  // carrying), windows across limb boundaries, n - 1 and its neighbours.
  const auto every_window = [](u64 digit) {
    Scalar s{};
    for (int bit = 0; bit < 256; ++bit) {
      if ((digit >> (bit % 5)) & 1) s.n[bit / 64] |= u64{1} << (bit % 64);
    }
    return s;
  };
  std::vector<Scalar> ks = {
      scalar_from_u64(1),
      scalar_from_u64(15),
      scalar_from_u64(16),
      scalar_from_u64(17),
      scalar_from_u64(31),
      scalar_from_u64(32),
      scalar_from_u64(~0ULL),
      every_window(15),
      every_window(16),
      scalar_limbs(0x8000000000000000ULL, 0, 0, 0),
      scalar_limbs(0, 0, 0xF000000000000000ULL, 0xF000000000000000ULL),
      scalar_from_u64(0x100000000ULL),
      scalar_limbs(0xF000000000000000ULL, 0, 0, 0),
      scalar_limbs(0x1000000000000000ULL, 0, 0, 1),
      scalar_neg(scalar_from_u64(1)),
      scalar_neg(scalar_from_u64(16)),
      scalar_neg(scalar_from_u64(0x0FFFFFFFFFFFFFFFULL)),
  };
  std::mt19937_64 g(26);
  for (int i = 0; i < 40; ++i) ks.push_back(scalar_of(g));
  for (const Scalar& k : ks) {
    const Gej r = ecmult_gen(k);
    ASSERT_FALSE(r.infinity);
    EXPECT_TRUE(ge_equal(ge_from_gej_ct(r), secp_gen(k))) << k.n[3] << " " << k.n[0];
  }
  EXPECT_TRUE(ecmult_gen(Scalar{}).infinity);
}

// q*P by libsecp256k1's ECDH (its output is the compressed shared point).
std::array<std::uint8_t, 33> secp_ecdh(const Ge& p, const Scalar& q) {
  static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  std::uint8_t ser[65], key[32];
  ser[0] = 4;
  fe_get_b32(ser + 1, p.x);
  fe_get_b32(ser + 33, p.y);
  scalar_get_b32(key, q);
  secp256k1_pubkey pub;
  EXPECT_TRUE(secp256k1_ec_pubkey_parse(ctx, &pub, ser, 65));
  std::array<std::uint8_t, 33> out{};
  auto copy = [](unsigned char* o, const unsigned char* x, const unsigned char* y, void*) {
    o[0] = static_cast<unsigned char>(0x02 | (y[31] & 1));
    std::memcpy(o + 1, x, 32);
    return 1;
  };
  EXPECT_TRUE(secp256k1_ecdh(ctx, out.data(), &pub, key, copy, nullptr));
  return out;
}

TEST(ConstantTimeGroup, PointMultiplicationMatchesLibsecp) {
  // q = 2(a + b*lambda) + 1 + lambda makes the two halves a + 2^129 and
  // b + 2^129: b = -a puts opposite digits at the top of both halves, whose
  // first addition then meets the y1 = -y2, x1 = beta*x2 case of the formula.
  const Scalar lambda = scalar_limbs(0xAC9C52B33FA3CF1FULL, 0x5AD9E3FD77ED9BA4ULL, 0xA880B9FC8EC739C2ULL,
                                     0xE0CFC810B51283CEULL);
  const auto halves = [&](std::int64_t a, std::int64_t b) {
    const auto signed_scalar = [](std::int64_t v) {
      const Scalar m = scalar_from_u64(static_cast<u64>(v < 0 ? -v : v));
      return v < 0 ? scalar_neg(m) : m;
    };
    const Scalar s = scalar_add(signed_scalar(a), scalar_mul(signed_scalar(b), lambda));
    return scalar_add(scalar_add(s, s), scalar_add(scalar_from_u64(1), lambda));
  };
  const Scalar n_minus_1 = scalar_neg(scalar_from_u64(1));
  std::vector<Scalar> qs = {
      scalar_from_u64(1), scalar_from_u64(2), scalar_from_u64(3), scalar_from_u64(31), scalar_from_u64(32),
      n_minus_1, scalar_neg(scalar_from_u64(2)),
      scalar_limbs(0x7FFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL, 0x5D576E7357A4501DULL, 0xDFE92F46681B20A0ULL),  // (n-1)/2
      scalar_limbs(0x7FFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL, 0x5D576E7357A4501DULL, 0xDFE92F46681B20A1ULL),  // (n+1)/2
      lambda, scalar_neg(lambda), scalar_sub(scalar_from_u64(1), lambda),
      scalar_limbs(0, 1, 0, 0), scalar_limbs(0, 2, 0, 0), scalar_limbs(0, 1, ~0ULL, ~0ULL),  // 2^128, 2^129, 2^128 - 1
      scalar_neg(scalar_limbs(0, 1, 0, 0)),  // n - 2^128
      halves(0, 0), halves(0, -1), halves(5, -5), halves(-7, 7), halves(1, 1), halves(-1, -1),
  };
  std::mt19937_64 g(99);
  for (int i = 0; i < 60; ++i) qs.push_back(scalar_of(g));
  std::vector<Ge> points = {generator_g(), secp_gen(scalar_of(g)), secp_gen(scalar_of(g)), secp_gen(lambda)};
  using Form = Gej (*)(const Ge&, const Scalar&);
  std::vector<std::pair<const char*, Form>> forms = {{"chosen", ecmult_const}, {"five limbs", ecmult_const_52}};
#ifdef ZKP_HAVE_FE64
  if (f64_available()) forms.emplace_back("four limbs", ecmult_const_64);
#endif
  for (const auto& [name, form] : forms) {
    for (const Ge& p : points) {
      for (std::size_t i = 0; i < qs.size(); ++i) {
        const Ge r = ge_from_gej_ct(form(p, qs[i]));
        ASSERT_FALSE(r.infinity) << name << ", scalar " << i;
        std::array<std::uint8_t, 33> ours{};
        ge_serialize_compressed(ours.data(), r);
        EXPECT_EQ(ours, secp_ecdh(p, qs[i])) << name << ", scalar " << i;
        EXPECT_TRUE(ge_equal(r, ge_from_gej(ecmult_var(p, qs[i], Scalar{})))) << name << ", scalar " << i;
      }
      EXPECT_TRUE(form(p, Scalar{}).infinity) << name;
    }
  }
}

TEST(ConstantTimeGroup, AdditionCoversEveryCase) {
  std::mt19937_64 g(7);
  const Gej a = ecmult_gen(scalar_of(g));
  const Gej b = ecmult_small(ge_from_gej(ecmult_gen(scalar_of(g))), 123456789);
  const Gej inf = ecmult_small(generator_g(), 0);  // infinity holding P's coordinates
  ASSERT_TRUE(inf.infinity);
  struct Case {
    const char* what;
    const Gej& x;
    const Gej& y;
  };
  const Gej a_again = ecmult_small(ge_from_gej(a), 1);  // a with another z
  const Gej minus_a = gej_neg(a_again);
  const Case cases[] = {{"both finite", a, b},         {"left infinite", inf, b},
                        {"right infinite", a, inf},    {"both infinite", inf, Gej{}},
                        {"equal points", a, a_again},  {"opposite points", a, minus_a}};
  for (const Case& c : cases) {
    const Ge ct = ge_from_gej_ct(gej_add_ct(c.x, c.y));
    const Ge var = ge_from_gej(gej_add(c.x, c.y));
    EXPECT_TRUE(ge_equal(ct, var)) << c.what;
  }
}

// A generator is any point a caller parses; with G itself, blind*G and
// value*gen meet as equal or opposite points.
TEST(ConstantTimeGroup, CommitmentOnGItself) {
  const zkp::Generator g = zkp::Generator::from_point(generator_g());
  zkp::Bytes32 one{};
  one[31] = 1;
  auto twice = zkp::pedersen_commit(1, one, g);
  ASSERT_TRUE(twice.has_value());
  EXPECT_TRUE(ge_equal(twice->point(), ge_from_gej(gej_double(gej_from_ge(generator_g())))));
  zkp::Bytes32 minus_one;
  scalar_get_b32(minus_one.data(), scalar_neg(scalar_from_u64(1)));
  EXPECT_EQ(zkp::pedersen_commit(1, minus_one, g).error(), zkp::Error::infinity);
}

TEST(ConstantTimeGroup, BatchNormalisationWithInfinitePoints) {
  std::mt19937_64 g(11);
  std::vector<Gej> in;
  for (int i = 0; i < 6; ++i) {
    in.push_back(i % 3 == 1 ? Gej{} : ecmult_gen(scalar_of(g)));
  }
  in.push_back(gej_from_ge(generator_g()));  // z = 1
  std::vector<Ge> out(in.size());
  ge_from_gej_batch_ct(in, out);
  for (std::size_t i = 0; i < in.size(); ++i) EXPECT_TRUE(ge_equal(out[i], ge_from_gej(in[i]))) << i;
}

TEST(ConstantTimeGroup, SerialisationPrefixFollowsParity) {
  std::uint8_t out[33];
  Ge p = generator_g();  // y even
  ge_serialize_compressed(out, p);
  EXPECT_EQ(out[0], 0x02);
  ge_serialize_compressed(out, ge_neg(p));
  EXPECT_EQ(out[0], 0x03);
}

TEST(FieldInverse, DivisionStepsMatchTheExponentiation) {
  Fe p_minus_1;
  p_minus_1.n[0] = 0xFFFFFFFEFFFFFC2EULL;
  p_minus_1.n[1] = p_minus_1.n[2] = p_minus_1.n[3] = ~0ULL;
  Fe top;
  top.n[3] = 0x8000000000000000ULL;
  std::vector<Fe> xs = {fe_from_u64(0), fe_from_u64(1), fe_from_u64(2), fe_from_u64(977), p_minus_1, top};
  std::mt19937_64 g(62);
  for (int i = 0; i < 2000; ++i) {
    Fe a;
    for (auto& limb : a.n) limb = g();
    a.n[3] >>= (i % 4) * 20;  // short values too
    if (a.n[3] == ~0ULL) a.n[3] = 0;
    xs.push_back(a);
  }
  for (const Fe& a : xs) {
    const Fe expected = fe_inv_pow(a);
    ASSERT_TRUE(fe_equal(fe_inv_var(a), expected)) << a.n[3] << " " << a.n[0];
    ASSERT_TRUE(fe_equal(fe_inv(a), expected)) << a.n[3] << " " << a.n[0];
  }
}

}  // namespace
}  // namespace zkp::detail

// The constant-time point routines the signers run on secrets, and the
// variable-time inversion, against the variable-time paths and libsecp256k1.

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <random>
#include <vector>

#include "zkp/detail/group.h"
#include "zkp/generator.h"

namespace {

using namespace zkp::detail;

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

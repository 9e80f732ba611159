// The variable-time multiplication a*P + b*G and the lazily reduced field
// under it, against the plain wNAF path and libsecp256k1.

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <optional>
#include <random>
#include <vector>

#include "zkp/detail/field52.h"
#include "zkp/detail/group.h"

namespace zkp::detail {
namespace {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : g_(seed) {}
  Scalar scalar() {
    std::uint8_t b[32];
    for (auto& x : b) x = static_cast<std::uint8_t>(g_());
    return scalar_from_b32(b);
  }
  Fe fe() {
    Fe a;
    for (auto& limb : a.n) limb = g_();
    a.n[3] &= 0x7fffffffffffffffULL;  // below p
    return a;
  }
  std::uint64_t u64() { return g_(); }

 private:
  std::mt19937_64 g_;
};

Scalar minus(std::uint64_t v) { return scalar_neg(scalar_from_u64(v)); }

Ge point(const Scalar& k) { return ge_from_gej(ecmult_gen(k)); }

// a*P + b*G by libsecp256k1 (tweak_mul, create, combine); nullopt at infinity.
std::optional<Ge> secp_reference(const Ge& p, const Scalar& a, const Scalar& b) {
  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  std::vector<secp256k1_pubkey> parts;
  std::uint8_t ser[65], t[32];
  if (!p.infinity && !scalar_is_zero(a)) {
    ser[0] = 4;
    fe_get_b32(ser + 1, p.x);
    fe_get_b32(ser + 33, p.y);
    secp256k1_pubkey q;
    scalar_get_b32(t, a);
    EXPECT_TRUE(secp256k1_ec_pubkey_parse(ctx, &q, ser, 65));
    EXPECT_TRUE(secp256k1_ec_pubkey_tweak_mul(ctx, &q, t));
    parts.push_back(q);
  }
  if (!scalar_is_zero(b)) {
    secp256k1_pubkey q;
    scalar_get_b32(t, b);
    EXPECT_TRUE(secp256k1_ec_pubkey_create(ctx, &q, t));
    parts.push_back(q);
  }
  std::optional<Ge> out;
  std::vector<const secp256k1_pubkey*> ptrs;
  for (const auto& q : parts) ptrs.push_back(&q);
  secp256k1_pubkey sum;
  // combine fails exactly when the sum is infinity
  if (!ptrs.empty() && secp256k1_ec_pubkey_combine(ctx, &sum, ptrs.data(), ptrs.size())) {
    std::size_t len = 65;
    secp256k1_ec_pubkey_serialize(ctx, ser, &len, &sum, SECP256K1_EC_UNCOMPRESSED);
    Ge g;
    fe_set_b32(g.x, ser + 1);
    fe_set_b32(g.y, ser + 33);
    g.infinity = false;
    out = g;
  }
  secp256k1_context_destroy(ctx);
  return out;
}

void expect_matches(const Ge& p, const Scalar& a, const Scalar& b, const char* what) {
  const Ge fast = ge_from_gej(ecmult_var(p, a, b));
  const Ge slow = ge_from_gej(ecmult(gej_from_ge(p), a, b));
  EXPECT_TRUE(ge_equal(fast, slow)) << what;
  // P in Jacobian form with z != 1 gives the same point.
  const Fe z = fe_add(p.x, fe_from_u64(5));
  const Fe z2 = fe_sqr(z);
  Gej pj;
  pj.x = fe_mul(p.x, z2);
  pj.y = fe_mul(p.y, fe_mul(z2, z));
  pj.z = z;
  pj.infinity = p.infinity;
  EXPECT_TRUE(ge_equal(ge_from_gej(ecmult_var(pj, a, b)), fast)) << what;
  // Both field forms behind it, whichever of them this processor takes.
  EXPECT_TRUE(ge_equal(ge_from_gej(ecmult_var_52(pj, a, b)), fast)) << what;
#ifdef ZKP_HAVE_FE64
  if (f64_available()) {
    EXPECT_TRUE(ge_equal(ge_from_gej(ecmult_var_64(pj, a, b)), fast)) << what;
    EXPECT_TRUE(ge_equal(ge_from_gej(ecmult_var_64(gej_from_ge(p), a, b)), fast)) << what;
  }
#endif
  const std::optional<Ge> ref = secp_reference(p, a, b);
  if (ref) {
    EXPECT_TRUE(ge_equal(fast, *ref)) << what;
  } else {
    EXPECT_TRUE(fast.infinity) << what;
  }
}

TEST(EcmultVar, MatchesPlainPathAndLibsecp256k1OnRandomInputs) {
  Rng rng(31337);
  for (int i = 0; i < 60; ++i) {
    const Ge p = point(rng.scalar());
    // Short scalars too: their split halves and wNAFs have other lengths.
    const Scalar a = i % 4 == 1 ? scalar_from_u64(rng.u64() >> (i % 64)) : rng.scalar();
    const Scalar b = i % 4 == 2 ? scalar_from_u64(rng.u64() >> (i % 64)) : rng.scalar();
    expect_matches(p, a, b, "random");
  }
}

TEST(EcmultVar, EdgeCases) {
  Rng rng(5);
  const Ge g = generator_g();
  const Ge minus_g = ge_neg(g);
  const Scalar k = rng.scalar();
  const Ge p = point(k);
  const Scalar x = rng.scalar();
  struct Case {
    const char* what;
    Ge p;
    Scalar a, b;
  };
  const Case cases[] = {
      {"zero scalars: infinity", p, Scalar{}, Scalar{}},
      {"a = 0", p, Scalar{}, x},
      {"b = 0", p, x, Scalar{}},
      {"P at infinity", Ge{}, x, x},
      {"P = -G, a = b: infinity", minus_g, x, x},
      {"P = -G, a = 1, b = 2: G", minus_g, scalar_from_u64(1), scalar_from_u64(2)},
      {"P = G, a = b: a doubling inside the sum", g, x, x},
      {"P = G, a = -1, b = 1: infinity", g, minus(1), scalar_from_u64(1)},
      {"a*P = -b*G: infinity", p, x, scalar_neg(scalar_mul(x, k))},
      {"a*P = b*G: doubling", p, x, scalar_mul(x, k)},
      {"largest scalars", p, minus(1), minus(1)},
      {"a = 1, b = 1", p, scalar_from_u64(1), scalar_from_u64(1)},
  };
  for (const Case& c : cases) expect_matches(c.p, c.a, c.b, c.what);
}

TEST(EcmultSmall, WindowEdgesMatchVariableTimePath) {
  // The constant-time 64-bit multiplication at digit and window edges.
  Rng rng(8);
  const Ge p = point(rng.scalar());
  const std::uint64_t values[] = {0, 1, 15, 16, 17, 255, 0x1000, 0x8000000000000000ULL,
                                  0xFFFFFFFFFFFFFFFFULL, 0xF0F0F0F0F0F0F0F0ULL, rng.u64()};
  for (std::uint64_t v : values) {
    const Ge fast = ge_from_gej(ecmult_small(p, v));
    const Ge ref = ge_from_gej(ecmult_var(p, scalar_from_u64(v), Scalar{}));
    EXPECT_TRUE(ge_equal(fast, ref)) << v;
  }
  EXPECT_TRUE(ecmult_small(Ge{}, 5).infinity);
}

TEST(EcmultVar, SplitHalvesAreShort) {
  // Each half of the endomorphism split is below 2^129 in size, as x or n - x.
  Rng rng(77);
  auto short_half = [](const Scalar& s) {
    auto fits = [](const Scalar& v) { return v.n[3] == 0 && (v.n[2] >> 1) == 0; };
    return fits(s) || fits(scalar_neg(s));
  };
  std::vector<Scalar> ks = {Scalar{}, scalar_from_u64(1), minus(1), minus(2)};
  for (int i = 0; i < 200; ++i) ks.push_back(rng.scalar());
  for (const Scalar& k : ks) {
    Scalar k1, k2;
    scalar_split_lambda_var(k1, k2, k);
    EXPECT_TRUE(short_half(k1));
    EXPECT_TRUE(short_half(k2));
  }
}

TEST(Field52, LazyFormAgreesWithFullyReducedArithmetic) {
  Rng rng(99);
  const Fe p_minus_1 = fe_neg(fe_from_u64(1));
  std::vector<Fe> values = {Fe{}, fe_from_u64(1), p_minus_1, fe_neg(fe_from_u64(0x1000003D1ULL))};
  for (int i = 0; i < 100; ++i) values.push_back(rng.fe());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Fe& a = values[i];
    const Fe& b = values[(i * 7 + 3) % values.size()];
    const Fe52 a52 = f52_from_fe(a), b52 = f52_from_fe(b);
    EXPECT_TRUE(fe_equal(f52_to_fe(a52), a));
    EXPECT_TRUE(fe_equal(f52_to_fe(f52_mul(a52, b52)), fe_mul(a, b)));
    EXPECT_TRUE(fe_equal(f52_to_fe(f52_sqr(a52)), fe_sqr(a)));
    // Inputs at the largest magnitude the multiplications take: eight values
    // of magnitude 2, and negations of them.
    Fe52 wide = f52_mul(a52, f52_from_fe(fe_from_u64(1)));
    Fe wide_ref = a;
    for (int k = 1; k < 8; ++k) {
      wide = f52_add(wide, f52_mul(a52, b52));
      wide_ref = fe_add(wide_ref, fe_mul(a, b));
    }
    EXPECT_TRUE(fe_equal(f52_to_fe(wide), wide_ref));
    EXPECT_TRUE(fe_equal(f52_to_fe(f52_mul(wide, wide)), fe_mul(wide_ref, wide_ref)));
    EXPECT_TRUE(fe_equal(f52_to_fe(f52_sqr(wide)), fe_sqr(wide_ref)));
    const Fe52 neg = f52_neg(f52_normalize_weak(wide), 2);
    EXPECT_TRUE(fe_equal(f52_to_fe(neg), fe_neg(wide_ref)));
    EXPECT_TRUE(f52_is_zero_var(f52_add(neg, f52_normalize_weak(wide))));
    EXPECT_TRUE(fe_equal(f52_to_fe(f52_mul(f52_mul_int(neg, 5), b52)),
                         fe_mul(fe_mul_small(fe_neg(wide_ref), 5), b)));
  }
}

#ifdef ZKP_HAVE_FE64
TEST(Field64, FourLimbFormAgreesWithFullyReducedArithmetic) {
  if (!f64_available()) GTEST_SKIP() << "no BMI2/ADX on this processor";
  // Values anywhere below 2^256, p and above included: each stands for its
  // residue, and every operation must take and give any of them.
  Rng rng(64);
  const u64 all = ~u64{0};
  std::vector<Fe64> values = {
      Fe64{{0, 0, 0, 0}},
      Fe64{{1, 0, 0, 0}},
      Fe64{{0xFFFFFFFEFFFFFC2EULL, all, all, all}},  // p - 1
      Fe64{{0xFFFFFFFEFFFFFC2FULL, all, all, all}},  // p
      Fe64{{0xFFFFFFFEFFFFFC30ULL, all, all, all}},  // p + 1
      Fe64{{all, all, all, all}},                    // 2^256 - 1
      Fe64{{0x1000003D0ULL, 0, 0, 0}},               // 2^256 - 1 - p
      Fe64{{0, 0, 0, 0x8000000000000000ULL}},
  };
  for (int i = 0; i < 200; ++i) {
    Fe64 v;
    for (u64& l : v.n) l = rng.u64();
    if (i % 4 == 1) v.n[1] = v.n[2] = v.n[3] = all;  // at or just below 2^256
    values.push_back(v);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); j += 1 + i % 5) {
      const Fe64& a = values[i];
      const Fe64& b = values[j];
      const Fe ra = f64_to_fe(a), rb = f64_to_fe(b);
      ASSERT_TRUE(fe_equal(f64_to_fe(f64_mul(a, b)), fe_mul(ra, rb))) << i << " " << j;
      ASSERT_TRUE(fe_equal(f64_to_fe(f64_add(a, b)), fe_add(ra, rb))) << i << " " << j;
      ASSERT_TRUE(fe_equal(f64_to_fe(f64_sub(a, b)), fe_sub(ra, rb))) << i << " " << j;
    }
    const Fe64& a = values[i];
    const Fe ra = f64_to_fe(a);
    EXPECT_TRUE(fe_equal(f64_to_fe(f64_sqr(a)), fe_sqr(ra))) << i;
    EXPECT_TRUE(fe_equal(f64_to_fe(f64_neg(a)), fe_neg(ra))) << i;
    for (u64 k : {u64{2}, u64{3}, u64{8}, u64{0xFFFFFFFF}}) {
      EXPECT_TRUE(fe_equal(f64_to_fe(f64_mul_int(a, k)), fe_mul_small(ra, k))) << i << " " << k;
    }
    EXPECT_EQ(f64_is_zero_var(a), fe_is_zero(ra)) << i;
    EXPECT_TRUE(fe_equal(f64_to_fe(f64_from_fe(ra)), ra)) << i;
  }
}
#endif

}  // namespace
}  // namespace zkp::detail

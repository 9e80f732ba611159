#include "zkp/generator.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <array>
#include <random>

#include "zkp/detail/hash.h"
#include "zkp/ecdh.h"
#include "zkp/tests/vectors.h"

namespace {

using namespace zkp;
using namespace zkp::testing;

TEST(FieldScalar, InverseAndRootAgreeWithMultiplication) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200; ++i) {
    detail::Fe a;
    for (auto& limb : a.n) limb = rng();
    a.n[3] &= 0x7fffffffffffffffULL;  // below p
    detail::Fe inv = detail::fe_inv(a);
    EXPECT_TRUE(detail::fe_equal(detail::fe_mul(a, inv), detail::fe_from_u64(1)));
    detail::Fe sq = detail::fe_sqr(a), root;
    ASSERT_TRUE(detail::fe_sqrt(root, sq));
    EXPECT_TRUE(detail::fe_equal(detail::fe_sqr(root), sq));
    EXPECT_TRUE(detail::fe_is_square_var(sq));
    // Exactly one of a and -a is a square, since -1 is not.
    EXPECT_NE(detail::fe_is_square_var(a), detail::fe_is_square_var(detail::fe_neg(a)));

    std::uint8_t b[32];
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    detail::Scalar s = detail::scalar_from_b32(b);
    if (detail::scalar_is_zero(s)) continue;
    detail::Scalar si = detail::scalar_inv(s);
    EXPECT_TRUE(detail::scalar_equal(detail::scalar_mul(s, si), detail::scalar_from_u64(1)));
    EXPECT_TRUE(detail::scalar_is_zero(detail::scalar_add(s, detail::scalar_neg(s))));
  }
}

TEST(Group, EcmultMatchesConstantTimePaths) {
  // a*P + b*G by the variable-time path equals the sum of the constant-time ones.
  std::mt19937_64 rng(11);
  for (int i = 0; i < 30; ++i) {
    std::uint8_t b[32];
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    detail::Scalar k = detail::scalar_from_b32(b);
    detail::Ge p = detail::ge_from_gej(detail::ecmult_gen(k));
    std::uint64_t v = rng() >> (i % 64);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    detail::Scalar s = detail::scalar_from_b32(b);
    detail::Ge lhs = detail::ge_from_gej(detail::ecmult(detail::gej_from_ge(p), detail::scalar_from_u64(v), s));
    detail::Ge rhs = detail::ge_from_gej(detail::gej_add(detail::ecmult_small(p, v), detail::ecmult_gen(s)));
    EXPECT_TRUE(detail::ge_equal(lhs, rhs)) << i;
  }
  EXPECT_TRUE(detail::ecmult_small(detail::generator_g(), 0).infinity);
}

TEST(Generators, ReferenceVectors) {
  for (const auto& c : load_vectors("generators.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    Bytes32 tag = b32(c["asset_tag"]);
    auto g = generator_generate(tag);
    ASSERT_TRUE(g);
    EXPECT_EQ(hexs(g->bytes()), c["unblinded_generator"]);
    auto bg = generator_generate_blinded(tag, b32(c["abf"]));
    ASSERT_EQ(bg.has_value(), c["blinded_ok"].get<bool>());
    if (bg) {
      EXPECT_EQ(hexs(bg->bytes()), c["blinded_generator"]);
    } else {
      EXPECT_EQ(bg.error(), Error::invalid_scalar);
    }
    auto parsed = Generator::parse(g->bytes());
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(detail::ge_equal(parsed->point(), g->point()));
  }
}

TEST(Points, ParseVectors) {
  for (const auto& c : load_vectors("point_parse.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto bytes = hex(c["bytes"]);
    auto g = Generator::parse(bytes);
    auto cm = Commitment::parse(bytes);
    EXPECT_EQ(g.has_value(), c["generator_parse_ok"].get<bool>());
    EXPECT_EQ(cm.has_value(), c["commitment_parse_ok"].get<bool>());
    if (g) {
      EXPECT_EQ(hexs(g->bytes()), c["bytes"]);
    }
    if (cm) {
      EXPECT_EQ(hexs(cm->bytes()), c["bytes"]);
    }
  }
  const std::uint8_t short_input[32] = {0x0a};
  EXPECT_FALSE(Generator::parse(short_input));
  EXPECT_FALSE(Commitment::parse({}));
}

TEST(Pedersen, CommitVectors) {
  for (const auto& c : load_vectors("pedersen.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto gen = Generator::parse(hex(c["generator"]));
    ASSERT_TRUE(gen);
    auto cm = pedersen_commit(u64(c["value"]), b32(c["vbf"]), *gen);
    ASSERT_EQ(cm.has_value(), c["ok"].get<bool>());
    if (cm) {
      EXPECT_EQ(hexs(cm->bytes()), c["commitment"]);
    }
  }
  EXPECT_EQ(hexs(generator_h().bytes()), "0b50929b74c1a04954b78b4b6035e97a5e078a5a0f28ec96d547bfee9ace803ac0");
}

TEST(Pedersen, BlindSumVectors) {
  for (const auto& c : load_vectors("pedersen_blind_sum.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    std::vector<Bytes32> blinds;
    for (const auto& b : c["blinds"]) blinds.push_back(b32(b));
    auto sum = pedersen_blind_sum(blinds, c["npositive"].get<std::size_t>());
    ASSERT_EQ(sum.has_value(), c["ok"].get<bool>());
    if (sum) {
      EXPECT_EQ(hexs(*sum), c["sum"]);
    }
  }
}

TEST(Pedersen, FinalVbfAndTallyVectors) {
  for (const auto& c : load_vectors("blind_sum.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    std::vector<std::uint64_t> values;
    std::vector<Bytes32> abfs, vbfs;
    for (const auto& v : c["values"]) values.push_back(u64(v));
    for (const auto& b : c["abfs"]) abfs.push_back(b32(b));
    for (const auto& b : c["vbfs"]) vbfs.push_back(b32(b));
    const std::size_t n_inputs = c["n_inputs"].get<std::size_t>();
    auto vbf = pedersen_final_vbf(values, abfs, vbfs, n_inputs);
    ASSERT_EQ(vbf.has_value(), c["ok"].get<bool>());
    if (!vbf) continue;
    EXPECT_EQ(hexs(*vbf), c["final_vbf"]);
    if (!c.contains("commitments")) continue;
    std::vector<Commitment> inputs, outputs;
    for (std::size_t i = 0; i < c["commitments"].size(); ++i) {
      auto cm = Commitment::parse(hex(c["commitments"][i]));
      ASSERT_TRUE(cm);
      (i < n_inputs ? inputs : outputs).push_back(*cm);
    }
    EXPECT_EQ(pedersen_verify_tally(outputs, inputs), c["tally_ok"].get<bool>());
  }
  // Size mismatches are errors, not reads past the end.
  std::vector<std::uint64_t> values{1, 2};
  std::vector<Bytes32> abfs(2), vbfs(1);
  EXPECT_FALSE(pedersen_final_vbf(values, abfs, vbfs, 2));
  EXPECT_FALSE(pedersen_final_vbf(values, std::span(abfs).first(1), vbfs, 1));
  EXPECT_FALSE(pedersen_final_vbf(values, abfs, std::span(vbfs).first(0), 1));
}

TEST(Ecdh, Vectors) {
  for (const auto& c : load_vectors("ecdh.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto r = ecdh(b32(c["private_key"]), hex(c["public_key"]));
    ASSERT_EQ(r.has_value(), c["ok"].get<bool>());
    if (!r) continue;
    EXPECT_EQ(hexs(r->shared_point), c["shared_point"]);
    EXPECT_EQ(hexs(r->secret), c["ecdh_secret"]);
    auto nonce = confidential_nonce(b32(c["private_key"]), hex(c["public_key"]));
    ASSERT_TRUE(nonce);
    EXPECT_EQ(hexs(*nonce), c["elements_nonce"]);
  }
}

// A 65-byte key with prefix 06 or 07 (hybrid) carries y's parity in the prefix
// as well: the matching prefix gives the same secret as the compressed key,
// the other one is not a point. libsecp256k1's parser agrees on both.
TEST(Ecdh, HybridPublicKeys) {
  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  for (const auto& c : load_vectors("ecdh.json")) {
    if (!c["ok"].get<bool>()) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    const auto key = hex(c["public_key"]);
    secp256k1_pubkey pub;
    ASSERT_TRUE(secp256k1_ec_pubkey_parse(ctx, &pub, key.data(), key.size()));
    std::array<std::uint8_t, 65> plain{};
    std::size_t size = plain.size();
    ASSERT_TRUE(secp256k1_ec_pubkey_serialize(ctx, plain.data(), &size, &pub, SECP256K1_EC_UNCOMPRESSED));
    const bool odd = plain[64] & 1;
    for (const bool matching : {true, false}) {
      std::array<std::uint8_t, 65> hybrid = plain;
      hybrid[0] = static_cast<std::uint8_t>(odd == matching ? 0x07 : 0x06);
      SCOPED_TRACE(matching ? "matching prefix" : "wrong prefix");
      EXPECT_EQ(secp256k1_ec_pubkey_parse(ctx, &pub, hybrid.data(), hybrid.size()) == 1, matching);
      auto r = ecdh(b32(c["private_key"]), hybrid);
      if (!matching) {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), Error::invalid_point);
        continue;
      }
      ASSERT_TRUE(r);
      EXPECT_EQ(hexs(r->shared_point), c["shared_point"]);
      EXPECT_EQ(hexs(r->secret), c["ecdh_secret"]);
    }
  }
  secp256k1_context_destroy(ctx);
}

}  // namespace

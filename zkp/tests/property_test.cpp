// Randomised round trips of our own proofs, and corrupt inputs fed to every
// parser and verifier.

#include <gtest/gtest.h>

#include <random>

#include "zkp/ecdh.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"
#include "zkp/unblind.h"

namespace {

using namespace zkp;
using Bytes = std::vector<std::uint8_t>;

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : g_(seed) {}
  std::uint64_t u64() { return g_(); }
  std::uint64_t below(std::uint64_t n) { return n ? g_() % n : 0; }
  Bytes32 scalar() {
    Bytes32 b;
    for (auto& x : b) x = static_cast<std::uint8_t>(g_());
    b[0] &= 0x7f;  // below the group order
    return b;
  }
  Bytes bytes(std::size_t n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(g_());
    return b;
  }

 private:
  std::mt19937_64 g_;
};

TEST(RangeProofProperty, OwnProofsVerifyAndRewind) {
  Rng rng(20240601);
  int signed_count = 0;
  for (int iter = 0; iter < 300; ++iter) {
    SCOPED_TRACE(iter);
    const int bits = static_cast<int>(rng.below(63));
    const std::uint64_t value = bits ? rng.u64() >> (64 - bits) : 0;
    const std::uint64_t min_value = rng.below(3) == 0 ? 0 : (rng.below(2) ? 1 : rng.below(value + 1));
    if (min_value > value) continue;
    const int exp = static_cast<int>(rng.below(21)) - 1;  // -1 .. 19, 19 must be refused
    const int min_bits = static_cast<int>(rng.below(iter % 10 == 0 ? 65 : 20));
    const Bytes32 tag = rng.scalar(), abf = rng.scalar(), vbf = rng.scalar(), nonce = rng.scalar();
    auto gen = generator_generate_blinded(tag, abf);
    ASSERT_TRUE(gen);
    auto commit = pedersen_commit(value, vbf, *gen);
    ASSERT_TRUE(commit);
    Bytes message = rng.bytes(rng.below(80));
    const Bytes extra = rng.bytes(rng.below(40));
    auto proof = rangeproof_sign(min_value, *commit, vbf, nonce, exp, min_bits, value, message, extra, *gen);
    if (!proof && proof.error() == Error::message_too_long) {
      message.clear();
      proof = rangeproof_sign(min_value, *commit, vbf, nonce, exp, min_bits, value, message, extra, *gen);
    }
    if (exp > 18) {
      EXPECT_FALSE(proof);
      continue;
    }
    ASSERT_TRUE(proof) << value << " " << min_value << " " << exp << " " << min_bits;
    ++signed_count;
    EXPECT_LE(proof->size(), rangeproof_max_size(value, min_bits));
    auto range = rangeproof_verify(*proof, *commit, extra, *gen);
    ASSERT_TRUE(range);
    EXPECT_LE(range->min_value, value);
    EXPECT_GE(range->max_value, value);
    auto rw = rangeproof_rewind(*proof, *commit, nonce, extra, *gen);
    ASSERT_TRUE(rw);
    EXPECT_EQ(rw->value, value);
    EXPECT_EQ(rw->blind, vbf);
    ASSERT_GE(rw->message.size(), message.size());
    EXPECT_TRUE(std::equal(message.begin(), message.end(), rw->message.begin()));
    // Another nonce does not open it.
    EXPECT_FALSE(rangeproof_rewind(*proof, *commit, rng.scalar(), extra, *gen));
  }
  EXPECT_GT(signed_count, 200);
}

TEST(SurjectionProperty, OwnProofsVerify) {
  Rng rng(77);
  for (int iter = 0; iter < 200; ++iter) {
    SCOPED_TRACE(iter);
    const std::size_t n = 1 + rng.below(iter % 20 == 0 ? 40 : 12);
    std::vector<SurjectionInput> inputs;
    for (std::size_t i = 0; i < n; ++i) {
      Bytes32 tag = rng.scalar();
      if (i > 0 && rng.below(3) == 0) tag = inputs[rng.below(i)].asset;
      Bytes32 abf = rng.scalar();
      inputs.push_back({tag, abf, *generator_generate_blinded(tag, abf)});
    }
    const Bytes32 out_tag = inputs[rng.below(n)].asset;
    const Bytes32 out_abf = rng.scalar();
    const Generator out_gen = *generator_generate_blinded(out_tag, out_abf);
    auto proof = make_surjection_proof(out_tag, out_abf, out_gen, inputs, rng.scalar());
    ASSERT_TRUE(proof);
    std::vector<Generator> gens;
    for (const auto& in : inputs) gens.push_back(in.generator);
    EXPECT_TRUE(surjectionproof_verify(*proof, gens, out_gen));
    auto reparsed = SurjectionProof::parse(proof->serialize());
    ASSERT_TRUE(reparsed);
    EXPECT_TRUE(surjectionproof_verify(*reparsed, gens, out_gen));
    // Against an unrelated output generator it fails.
    EXPECT_FALSE(surjectionproof_verify(*proof, gens, *generator_generate_blinded(rng.scalar(), out_abf)));
  }
}

TEST(UnblindProperty, BlindThenUnblind) {
  Rng rng(5);
  for (int iter = 0; iter < 40; ++iter) {
    SCOPED_TRACE(iter);
    const Bytes32 receiver = rng.scalar(), ephemeral = rng.scalar(), asset = rng.scalar(), abf = rng.scalar(),
                  vbf = rng.scalar();
    const std::uint64_t value = 1 + rng.below(2100000000000000ULL);
    std::uint8_t pub[33];
    detail::ge_serialize_compressed(pub, detail::ge_from_gej(detail::ecmult_gen(detail::scalar_from_b32(receiver.data()))));
    const Bytes script = rng.bytes(22);
    auto out = blind_output(asset, value, abf, vbf, pub, ephemeral, script);
    ASSERT_TRUE(out);
    auto opened = unblind_output(receiver, out->nonce_commitment, script, out->asset_commitment.bytes(),
                                 out->value_commitment.bytes(), out->rangeproof);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->value, value);
    EXPECT_EQ(opened->asset, asset);
    EXPECT_EQ(opened->abf, abf);
    EXPECT_EQ(opened->vbf, vbf);
    // Someone else's key, or another script, does not open it.
    EXPECT_FALSE(unblind_output(rng.scalar(), out->nonce_commitment, script, out->asset_commitment.bytes(),
                                out->value_commitment.bytes(), out->rangeproof));
    Bytes other = script;
    other[0] ^= 1;
    EXPECT_FALSE(unblind_output(receiver, out->nonce_commitment, other, out->asset_commitment.bytes(),
                                out->value_commitment.bytes(), out->rangeproof));
  }
}

TEST(Corruption, RangeProofsFailCleanly) {
  Rng rng(99);
  const Bytes32 vbf = rng.scalar(), nonce = rng.scalar();
  const Generator gen = *generator_generate_blinded(rng.scalar(), rng.scalar());
  const Commitment commit = *pedersen_commit(5000, vbf, gen);
  const Bytes extra{0x00, 0x14, 0xaa};
  const std::pair<int, int> shapes[] = {{0, 10}, {-1, 0}, {2, 52}};
  for (auto [exp, bits] : shapes) {
    const std::uint64_t min_value = exp < 0 ? 5000 : 1;
    auto proof = *rangeproof_sign(min_value, commit, vbf, nonce, exp, bits, 5000, {}, extra, gen);
    ASSERT_TRUE(rangeproof_verify(proof, commit, extra, gen));
    const int rounds = bits > 40 ? 25 : 300;
    for (int i = 0; i < rounds; ++i) {
      Bytes bad = proof;
      switch (rng.below(4)) {
        case 0:  // one flipped bit anywhere: every byte is bound by the signature
          bad[rng.below(bad.size())] ^= static_cast<std::uint8_t>(1u << rng.below(8));
          break;
        case 1:
          bad.resize(rng.below(bad.size()));
          break;
        case 2: {
          Bytes more = rng.bytes(1 + rng.below(64));
          bad.insert(bad.end(), more.begin(), more.end());
          break;
        }
        default:
          bad = rng.bytes(rng.below(proof.size() + 40));
          break;
      }
      EXPECT_FALSE(rangeproof_verify(bad, commit, extra, gen));
      EXPECT_FALSE(rangeproof_rewind(bad, commit, nonce, extra, gen));
      (void)rangeproof_info(bad);
    }
  }
}

TEST(Corruption, PointsAndSurjectionProofsFailCleanly) {
  Rng rng(3);
  for (int i = 0; i < 2000; ++i) {
    Bytes b = rng.bytes(i % 50 == 0 ? rng.below(70) : 33);
    if (!b.empty() && rng.below(2)) b[0] = static_cast<std::uint8_t>(8 + rng.below(4));
    auto g = Generator::parse(b);
    auto c = Commitment::parse(b);
    if (g) {
      EXPECT_TRUE(detail::ge_is_valid(g->point()));
    }
    if (c) {
      EXPECT_TRUE(detail::ge_is_valid(c->point()));
    }
    (void)ecdh(rng.scalar(), b);
  }
  std::vector<SurjectionInput> inputs;
  for (int i = 0; i < 5; ++i) {
    Bytes32 tag = rng.scalar(), abf = rng.scalar();
    inputs.push_back({tag, abf, *generator_generate_blinded(tag, abf)});
  }
  std::vector<Generator> gens;
  for (const auto& in : inputs) gens.push_back(in.generator);
  const Bytes32 out_abf = rng.scalar();
  const Generator out_gen = *generator_generate_blinded(inputs[2].asset, out_abf);
  const Bytes good = make_surjection_proof(inputs[2].asset, out_abf, out_gen, inputs, rng.scalar())->serialize();
  for (int i = 0; i < 500; ++i) {
    Bytes bad = good;
    if (i % 3 == 0) {
      bad = rng.bytes(rng.below(200));
    } else if (i % 3 == 1) {
      bad.resize(rng.below(bad.size()));
    } else {
      bad[rng.below(bad.size())] ^= static_cast<std::uint8_t>(1u << rng.below(8));
    }
    auto p = SurjectionProof::parse(bad);
    if (p) {
      EXPECT_FALSE(surjectionproof_verify(*p, gens, out_gen));
    }
  }
  // A hand-built proof object with an inconsistent bitmap is refused too.
  SurjectionProof odd;
  odd.n_inputs = 5;
  EXPECT_FALSE(surjectionproof_verify(odd, gens, out_gen));
  odd.used_inputs = {0xff, 0xff};
  EXPECT_FALSE(surjectionproof_verify(odd, gens, out_gen));
}

}  // namespace

namespace {

TEST(Corruption, DefaultConstructedPointsAreRefused) {
  const zkp::Generator none_gen;
  const zkp::Commitment none_commit;
  const zkp::Bytes32 k{1};
  const zkp::Generator gen = *zkp::generator_generate(k);
  const zkp::Commitment commit = *zkp::pedersen_commit(1, k, gen);
  EXPECT_EQ(zkp::pedersen_commit(1, k, none_gen).error(), zkp::Error::invalid_point);
  EXPECT_FALSE(zkp::rangeproof_sign(0, none_commit, k, k, 0, 8, 1, {}, {}, gen));
  EXPECT_FALSE(zkp::rangeproof_sign(0, commit, k, k, 0, 8, 1, {}, {}, none_gen));
  auto proof = *zkp::rangeproof_sign(0, commit, k, k, 0, 8, 1, {}, {}, gen);
  EXPECT_FALSE(zkp::rangeproof_verify(proof, none_commit, {}, gen));
  EXPECT_FALSE(zkp::rangeproof_rewind(proof, commit, k, {}, none_gen));
  const std::vector<zkp::Commitment> some{commit, none_commit};
  EXPECT_FALSE(zkp::pedersen_verify_tally(some, some));
  const std::vector<zkp::Generator> inputs{gen, none_gen};
  zkp::SurjectionProof p;
  p.n_inputs = 2;
  p.used_inputs = {0x03};
  p.data.assign(96, 1);
  EXPECT_FALSE(zkp::surjectionproof_verify(p, inputs, gen));
  EXPECT_FALSE(zkp::surjectionproof_generate(p, inputs, *zkp::generator_generate_blinded(k, k), 0, k, k));
}

}  // namespace

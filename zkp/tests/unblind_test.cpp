#include "zkp/unblind.h"

#include <gtest/gtest.h>

#include "zkp/ecdh.h"
#include "zkp/tests/vectors.h"

namespace {

using namespace zkp;
using namespace zkp::testing;

TEST(Unblind, Vectors) {
  for (const auto& c : load_vectors("unblind.json")) {
    SCOPED_TRACE(c["comment"].get<std::string>());
    const auto& ex = c["expected"];
    const Bytes32 key = b32(c["blinding_private_key"]);
    auto nonce = confidential_nonce(key, hex(c["nonce_commitment"]));
    ASSERT_TRUE(nonce);
    EXPECT_EQ(hexs(*nonce), ex["shared_nonce"]);
    auto out = unblind_output(key, hex(c["nonce_commitment"]), hex(c["script_pubkey"]),
                              hex(c["asset_commitment"]), hex(c["value_commitment"]), hex(c["rangeproof"]));
    ASSERT_EQ(out.has_value(), ex["ok"].get<bool>());
    if (!out) continue;
    EXPECT_EQ(out->value, u64(ex["value"]));
    EXPECT_EQ(hexs(out->asset), ex["asset"]);
    EXPECT_EQ(hexs(out->abf), ex["abf"]);
    EXPECT_EQ(hexs(out->vbf), ex["vbf"]);
    EXPECT_EQ(out->proof_min_value, u64(ex["proof_min_value"]));
    EXPECT_EQ(out->proof_max_value, u64(ex["proof_max_value"]));

    // Where the sender's key is known, blinding reproduces the output exactly.
    if (c["ephemeral_private_key"].is_null()) continue;
    const auto& k = c["construction"];
    BlindingParams params{u64(k["min_value"]), k["exp"].get<int>(), k["min_bits"].get<int>()};
    auto blinded = blind_output(out->asset, out->value, out->abf, out->vbf, hex(c["blinding_public_key"]),
                                b32(c["ephemeral_private_key"]), hex(c["script_pubkey"]), params);
    ASSERT_TRUE(blinded);
    EXPECT_EQ(hexs(blinded->asset_commitment.bytes()), c["asset_commitment"]);
    EXPECT_EQ(hexs(blinded->value_commitment.bytes()), c["value_commitment"]);
    EXPECT_EQ(hexs(blinded->nonce_commitment), c["nonce_commitment"]);
    EXPECT_EQ(elements::hex_encode(blinded->rangeproof), c["rangeproof"]);
  }
}

// The blind proofs of outputs a signer cannot open, over the reference
// proofs: only an exact-value proof without extra data proves an amount,
// only for that amount; only a one-input proof over an unblinded generator
// proves an asset, only for that asset.
TEST(Unblind, BlindProofsProveOneAmountAndOneAsset) {
  std::size_t exact = 0;
  for (const auto& c : load_vectors("rangeproof.json")) {
    if (!c.contains("verify") || !c["verify"].is_object() || !c["verify"]["ok"].get<bool>() || !c.contains("proof") ||
        !c.contains("value")) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto gen = Generator::parse(hex(c["generator"]));
    auto commit = Commitment::parse(hex(c["commitment"]));
    ASSERT_TRUE(gen && commit);
    const auto proof = hex(c["proof"]);
    const std::uint64_t value = u64(c["value"]);
    const bool proves = c["exp"].get<int>() == -1 && c["extra_commit"].get<std::string>().empty();
    exact += proves;
    EXPECT_EQ(verify_exact_value_proof(proof, *commit, *gen, value), proves);
    EXPECT_FALSE(verify_exact_value_proof(proof, *commit, *gen, value + 1));
    EXPECT_FALSE(verify_exact_value_proof(proof, *commit, generator_h(), value));
  }
  EXPECT_GE(exact, 2u);

  std::size_t single = 0;
  for (const auto& c : load_vectors("surjectionproof.json")) {
    if (!c.contains("verify_ok") || !c["verify_ok"].is_boolean() || !c["verify_ok"].get<bool>()) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto out = Generator::parse(hex(c["output_generator"]));
    ASSERT_TRUE(out);
    const auto proof = hex(c["proof"]);
    const Bytes32 tag = b32(c["output_tag"]);
    const bool proves = c["input_tags"].size() == 1 && c["input_abfs"][0].get<std::string>() == std::string(64, '0');
    single += proves;
    EXPECT_EQ(verify_exact_asset_proof(proof, *out, tag), proves);
    Bytes32 other = tag;
    other[0] ^= 1;
    EXPECT_FALSE(verify_exact_asset_proof(proof, *out, other));
  }
  EXPECT_GE(single, 1u);
}

TEST(Unblind, BadEncodingsAreErrors) {
  Bytes32 key{};
  key[31] = 1;
  const elements::Bytes junk(33, 0x05);
  auto c = load_vectors("unblind.json")[0];
  auto nc = hex(c["nonce_commitment"]), spk = hex(c["script_pubkey"]), ac = hex(c["asset_commitment"]),
       vc = hex(c["value_commitment"]), rp = hex(c["rangeproof"]);
  EXPECT_EQ(unblind_output(key, junk, spk, ac, vc, rp).error(), Error::invalid_point);
  EXPECT_EQ(unblind_output(Bytes32{}, nc, spk, ac, vc, rp).error(), Error::invalid_scalar);
  EXPECT_EQ(unblind_output(key, nc, spk, vc, vc, rp).error(), Error::invalid_point);
  EXPECT_EQ(unblind_output(key, nc, spk, ac, ac, rp).error(), Error::invalid_point);
  EXPECT_EQ(unblind_output(key, nc, spk, ac, vc, elements::Bytes(10)).error(), Error::proof_malformed);
}

}  // namespace

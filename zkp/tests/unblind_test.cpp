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

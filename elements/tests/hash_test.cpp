#include "elements/hash.h"

#include <gtest/gtest.h>

#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

TEST(Hash, KnownDigests) {
  EXPECT_EQ(hex_of(sha256(as_bytes(""))),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex_of(sha256(as_bytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex_of(sha256d(as_bytes("abc"))),
            "4f8b42c22dd3729b519ba6f68d2da7cc5b2d606d05daed5ad5128cc03e6c6358");
  EXPECT_EQ(hex_of(ripemd160(as_bytes("abc"))), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
  // HASH160 of the generator point's compressed encoding.
  EXPECT_EQ(hex_of(hash160(hex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"))),
            "751e76e8199196d454941c45d1b3a323f1433bd6");
}

TEST(Hash, IncrementalWriterMatchesOneShotAtEverySplit) {
  Bytes data(200);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 1);
  for (std::size_t len : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 119u, 128u, 200u}) {
    const ByteView msg(data.data(), len);
    for (std::size_t split = 0; split <= len; split += 13) {
      Sha256 h;
      h.write(msg.first(split)).write(msg.subspan(split));
      EXPECT_EQ(h.finalize(), sha256(msg)) << len << "/" << split;
    }
  }
}

TEST(Hash, MidstateOnlyOnWholeBlocks) {
  Sha256 h;
  h.write(Bytes(63, 0));
  EXPECT_FALSE(h.midstate());
  h.write(Bytes(1, 0));
  EXPECT_TRUE(h.midstate());
  EXPECT_FALSE(sha256_midstate(Bytes{}));
  EXPECT_FALSE(sha256_midstate(Bytes(65, 1)));
  // A midstate is the bare chaining value, not a padded digest (its values
  // are checked through the issuance vectors).
  EXPECT_NE(*sha256_midstate(Bytes(64, 0)), sha256(Bytes(64, 0)));
}

TEST(Hash, TaggedHashMatchesBlindingKeyTweakVectors) {
  for (const auto& c : elements::testing::load_vectors("elip150.json")) {
    Bytes msg = hex(c["descriptor_blinding_public_key"]);
    const Bytes spk = hex(c["script_pubkey"]);
    ASSERT_LT(spk.size(), 0xfdu);
    msg.push_back(static_cast<std::uint8_t>(spk.size()));
    msg.insert(msg.end(), spk.begin(), spk.end());
    EXPECT_EQ(hex_of(tagged_hash("CT-Blinding-Key/1.0", msg)), c["tweak"]) << c["comment"];
  }
}

TEST(Hash, HmacRfc4231Case2) {
  const auto key = as_bytes("Jefe");
  const auto msg = as_bytes("what do ya want for nothing?");
  EXPECT_EQ(hex_of(hmac_sha256(key, msg)),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(hex_of(hmac_sha512(key, msg)),
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
            "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
}

TEST(Hash, Pbkdf2MatchesBip39Seeds) {
  const auto vectors = elements::testing::load_vectors("copied/libwally-core/bip39_vectors.json");
  for (const auto& v : vectors["english"]) {
    const std::string mnemonic = v[1];
    std::uint8_t seed[64];
    ASSERT_TRUE(pbkdf2_hmac_sha512(as_bytes(mnemonic), as_bytes("mnemonicTREZOR"), 2048, seed));
    EXPECT_EQ(hex_encode(seed), v[2].get<std::string>());
  }
  std::uint8_t out[64];
  EXPECT_FALSE(pbkdf2_hmac_sha512(as_bytes("x"), as_bytes("y"), 0, out));
}

}  // namespace

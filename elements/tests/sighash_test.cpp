#include "elements/sighash.h"

#include <gtest/gtest.h>

#include "elements/base58.h"
#include "elements/ecdsa.h"
#include "elements/keys.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

TEST(Sighash, ElementsReferenceHashes) {
  int segwit = 0, legacy = 0;
  for (const auto& t : elements::testing::load_vectors("elements_sighash.json")) {
    const auto tx = Transaction::parse(hex(t["tx"]));
    ASSERT_TRUE(tx) << t["comment"];
    SegwitV0Sighasher hasher(*tx);
    for (const auto& c : t["cases"]) {
      const std::string version = c["sigversion"];
      const std::size_t index = c["input_index"];
      const std::uint32_t type = c["sighash_type"];
      const std::string label = version + " " + c["sighash_name"].get<std::string>() + " input " +
                                std::to_string(index);
      if (version == "segwit_v0") {
        const auto value = ConfidentialValue::from_bytes(hex(c["spent_value"]));
        ASSERT_TRUE(value) << label;
        const auto h = hasher.sighash(index, hex(c["script_code"]), *value, type);
        ASSERT_TRUE(h);
        EXPECT_EQ(hex_of(*h), c["sighash"]) << label;
        // The one-shot form agrees with the cached hasher.
        EXPECT_EQ(segwit_v0_sighash(*tx, index, hex(c["script_code"]), *value, type), h);
        ++segwit;
      } else if (version == "legacy") {
        EXPECT_EQ(hex_of(legacy_sighash(*tx, index, hex(c["script_code"]), type)), c["sighash"]) << label;
        ++legacy;
      }
    }
    EXPECT_EQ(hasher.sighash(tx->inputs.size(), {}, {}, kSighashAll).error(),
              SighashError::InputOutOfRange);
  }
  EXPECT_GT(segwit, 0);
  EXPECT_GT(legacy, 0);
}

TEST(Sighash, LegacyQuirksAndCodeSeparators) {
  Transaction tx;
  tx.inputs.resize(2);
  tx.outputs.resize(1);
  tx.outputs[0].value = ConfidentialValue::from_amount(5);
  Hash256 one{};
  one[0] = 1;
  EXPECT_EQ(legacy_sighash(tx, 2, {}, kSighashAll), one);
  EXPECT_EQ(legacy_sighash(tx, 1, {}, kSighashSingle), one);
  EXPECT_NE(legacy_sighash(tx, 0, {}, kSighashSingle), one);
  // OP_CODESEPARATOR is dropped from the script code, but not from push data.
  EXPECT_EQ(legacy_sighash(tx, 0, hex("ab76ab"), kSighashAll), legacy_sighash(tx, 0, hex("76"), kSighashAll));
  EXPECT_NE(legacy_sighash(tx, 0, hex("01ab"), kSighashAll), legacy_sighash(tx, 0, hex("01"), kSighashAll));
}

TEST(Ecdsa, DeterministicLowRSignatures) {
  // Bitcoin Core's deterministic low-R signature of "Very deterministic message".
  const auto wif = base58check_decode("5HxWvvfubhXpYYpS3tJkw6fq9jE9j18THftkZjHHfmFiWtmAbrj");
  ASSERT_TRUE(wif);
  const Bytes secret(wif->begin() + 1, wif->end());
  const Hash256 msg = sha256d(as_bytes("Very deterministic message"));
  const auto sig = sign_ecdsa(secret, msg);
  ASSERT_TRUE(sig);
  EXPECT_EQ(hex_encode(*sig),
            "304402205dbbddda71772d95ce91cd2d14b592cfbc1dd0aabd6a394b6c2d377bbe59d31d022014ddda21494a4e221f0824f0b8b924c43fa43c0ad57dccdaa11f81a6bd4582f6");

  const auto pub = public_key_of(secret);
  for (std::uint32_t i = 0; i < 200; ++i) {
    Hash256 h = sha256(Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)});
    const auto s = sign_ecdsa(secret, h);
    ASSERT_TRUE(s);
    EXPECT_LE(s->size(), 70u);
    EXPECT_EQ((*s)[3], 0x20) << "R must fit in 32 bytes without a sign byte";
    EXPECT_TRUE(verify_ecdsa(*pub, h, *s));
    EXPECT_EQ(sign_ecdsa(secret, h), s);  // deterministic
  }
  EXPECT_EQ(sign_ecdsa(Bytes(32, 0), msg).error(), SignError::InvalidSecretKey);
  EXPECT_EQ(sign_ecdsa(Bytes(31, 1), msg).error(), SignError::InvalidSecretKey);
  EXPECT_FALSE(verify_ecdsa(*pub, msg, Bytes{0x30, 0x00}));
}

}  // namespace

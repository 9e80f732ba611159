#include "zkp/anti_exfil.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <cstring>

#include "elements/encoding.h"
#include "base/secp_context.h"
#include "zkp/tests/vectors.h"

namespace zkp {
namespace {

using testing::b32;
using testing::hexs;

Bytes32 fill(std::uint8_t v) {
  Bytes32 b;
  b.fill(v);
  return b;
}

Bytes33 pubkey_of(const Bytes32& secret) {
  secp256k1_pubkey pk;
  EXPECT_TRUE(secp256k1_ec_pubkey_create(base::secp_context(), &pk, secret.data()));
  Bytes33 out;
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(base::secp_context(), out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
  return out;
}

// The fixed sign-to-contract vectors published with libsecp256k1-zkp (key
// 0x55.., message 0x88..): `opening` is the original nonce point when
// signing with `data` as host entropy, `exfil_opening` the signer
// commitment when `data` itself is passed as the host commitment.
TEST(AntiExfil, PublishedSignerCommitments) {
  struct Case {
    const char* data;
    const char* opening;
    const char* exfil_opening;
  } cases[] = {
      {"1bf6fb42f41eb876c4d7aa0d67242b00baab99dc2084493e4e63277fa1f77f22",
       "03f030def3188c0f56fcea87435b307643f45dafe22cbc82fd56034fae97417d3a",
       "02df63755d1f3292bffed82986b106497c93b1f8bdc0454b6b0b0a4779c0ef7188"},
      {"35199a8fbf84ad6ef69a184c1b19285befbe06e60b6264e6d373893f6855e24a",
       "03901717ce7c7484a2ce1b7dc7403b14e0354971393ec092a7f3e0c8e4e2d2639d",
       "02c04ac7f771e8ebdbf315ff5e58b7fe9516102103500066172c4fac5b20f9e0ea"},
  };
  const Bytes32 key = fill(0x55), msg = fill(0x88);
  for (const auto& c : cases) {
    const Bytes32 data = b32(c.data);
    auto exfil = anti_exfil_signer_commit(msg, key, data);
    ASSERT_TRUE(exfil);
    EXPECT_EQ(hexs(*exfil), c.exfil_opening);
    auto opening = anti_exfil_signer_commit(msg, key, anti_exfil_host_commit(data));
    ASSERT_TRUE(opening);
    EXPECT_EQ(hexs(*opening), c.opening);
    // A signature made with that entropy opens against the published point.
    auto sig = anti_exfil_sign(msg, key, data);
    ASSERT_TRUE(sig);
    EXPECT_TRUE(anti_exfil_host_verify(*sig, msg, pubkey_of(key), data, *opening));
  }
}

struct Exchange {
  Bytes32 key, msg, entropy;
  Bytes33 pubkey, commitment;
  Bytes64 sig;
};

Exchange run_exchange(std::uint8_t seed) {
  Exchange e;
  for (std::size_t i = 0; i < 32; ++i) {
    e.key[i] = static_cast<std::uint8_t>(seed * 7 + i);
    e.msg[i] = static_cast<std::uint8_t>(seed * 13 + 3 * i);
    e.entropy[i] = static_cast<std::uint8_t>(seed * 29 + 5 * i + 1);
  }
  e.key[0] &= 0x7f;
  e.pubkey = pubkey_of(e.key);
  e.commitment = *anti_exfil_signer_commit(e.msg, e.key, anti_exfil_host_commit(e.entropy));
  e.sig = *anti_exfil_sign(e.msg, e.key, e.entropy);
  return e;
}

TEST(AntiExfil, RoundTripVerifies) {
  for (std::uint8_t seed = 1; seed < 40; ++seed) {
    const Exchange e = run_exchange(seed);
    EXPECT_TRUE(anti_exfil_host_verify(e.sig, e.msg, e.pubkey, e.entropy, e.commitment)) << int(seed);
  }
}

TEST(AntiExfil, RefusesAnswersThatDoNotMatch) {
  const Exchange e = run_exchange(3);
  auto verify = [&](ByteSpan sig, const Bytes32& msg, ByteSpan pk, const Bytes32& entropy,
                    ByteSpan commitment) {
    return anti_exfil_host_verify(sig, msg, pk, entropy, commitment);
  };
  // A signature with the untweaked nonce (an ordinary RFC 6979 signature,
  // which a signer could grind to leak bits) is valid ECDSA but commits to
  // nothing.
  secp256k1_ecdsa_signature plain;
  ASSERT_TRUE(secp256k1_ecdsa_sign(base::secp_context(), &plain, e.msg.data(), e.key.data(),
                                   nullptr, nullptr));
  Bytes64 plain_bytes;
  secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), plain_bytes.data(), &plain);
  EXPECT_EQ(verify(plain_bytes, e.msg, e.pubkey, e.entropy, e.commitment).error(), Error::mismatch);

  Bytes32 other_entropy = e.entropy;
  other_entropy[0] ^= 1;
  EXPECT_EQ(verify(e.sig, e.msg, e.pubkey, other_entropy, e.commitment).error(), Error::mismatch);

  const Exchange other = run_exchange(4);
  EXPECT_EQ(verify(e.sig, e.msg, e.pubkey, e.entropy, other.commitment).error(), Error::mismatch);

  // Right nonce, wrong message or key.
  EXPECT_EQ(verify(e.sig, other.msg, e.pubkey, e.entropy, e.commitment).error(),
            Error::signature_invalid);
  EXPECT_EQ(verify(e.sig, e.msg, other.pubkey, e.entropy, e.commitment).error(),
            Error::signature_invalid);

  // The high-S twin of a valid signature is refused.
  secp256k1_ecdsa_signature sig;
  ASSERT_TRUE(secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, e.sig.data()));
  Bytes32 s;
  std::memcpy(s.data(), e.sig.data() + 32, 32);
  ASSERT_TRUE(secp256k1_ec_seckey_negate(base::secp_context(), s.data()));
  Bytes64 high = e.sig;
  std::memcpy(high.data() + 32, s.data(), 32);
  EXPECT_EQ(verify(high, e.msg, e.pubkey, e.entropy, e.commitment).error(), Error::signature_invalid);
}

TEST(AntiExfil, MalformedInputsAreErrors) {
  const Exchange e = run_exchange(5);
  Bytes33 bad_point = e.commitment;
  bad_point[0] = 0x08;
  Bytes64 overflow;
  overflow.fill(0xff);
  const std::vector<std::uint8_t> short_sig(e.sig.begin(), e.sig.begin() + 63);
  EXPECT_EQ(anti_exfil_host_verify(short_sig, e.msg, e.pubkey, e.entropy, e.commitment).error(),
            Error::invalid_length);
  EXPECT_EQ(anti_exfil_host_verify(e.sig, e.msg, e.pubkey, e.entropy, ByteSpan(e.commitment).first(32))
                .error(),
            Error::invalid_length);
  EXPECT_EQ(anti_exfil_host_verify(e.sig, e.msg, e.pubkey, e.entropy, bad_point).error(),
            Error::invalid_point);
  EXPECT_EQ(anti_exfil_host_verify(overflow, e.msg, e.pubkey, e.entropy, e.commitment).error(),
            Error::signature_invalid);
  EXPECT_EQ(anti_exfil_signer_commit(e.msg, Bytes32{}, e.entropy).error(), Error::invalid_scalar);
  EXPECT_EQ(anti_exfil_sign(e.msg, fill(0xff), e.entropy).error(), Error::invalid_scalar);

  // Corrupting any byte of the signature or the commitment never passes.
  for (std::size_t i = 0; i < 64 + 33; ++i) {
    Bytes64 sig = e.sig;
    Bytes33 commitment = e.commitment;
    if (i < 64) sig[i] ^= static_cast<std::uint8_t>(1 + i);
    else commitment[i - 64] ^= static_cast<std::uint8_t>(1 + i);
    EXPECT_FALSE(anti_exfil_host_verify(sig, e.msg, e.pubkey, e.entropy, commitment)) << i;
  }
}

}  // namespace
}  // namespace zkp

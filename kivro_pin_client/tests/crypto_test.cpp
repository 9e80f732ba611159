/*
 * Checks the PIN protocol's cryptography in-process, with the test playing the server wherever a
 * second party is needed. AES and hex handling come first, then the key agreement, and then the
 * request, reply and sealed-secret formats built on them. Expected values are mostly recomputed
 * from the lower-level helpers, so a change in layout or key order shows up as a mismatch.
 */
#include "kivro_pin_client/crypto.h"
#include "kivro_pin_client/pin_request.h"

#include <gtest/gtest.h>

#include <secp256k1_ecdh.h>
#include <secp256k1_recovery.h>

#include <set>

namespace kivro_pin_client {
namespace {

using elements::hex_decode;
using elements::hex_encode;

// Dereferences the decode result unchecked, so it is meant for valid hex literals.
Bytes hex(std::string_view s) { return *hex_decode(s); }

// The secret must be a valid curve scalar; otherwise the expectation fails and the returned key is
// of no use.
secp256k1_pubkey pubkey(const Bytes32& secret) {
  secp256k1_pubkey pk;
  EXPECT_EQ(secp256k1_ec_pubkey_create(secp_context(), &pk, secret.data()), 1);
  return pk;
}

TEST(PinCrypto, AesCbcMatchesSp800_38aAndChecksPadding) {
  // NIST SP 800-38A F.2.5, first block, followed by a full padding block.
  const Bytes key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
  const Bytes ct = aes256_cbc_encrypt(key, iv, hex("6bc1bee22e409f96e93d7e117393172a"));
  // A plaintext that already fills its block gains a whole block of padding, so 16 bytes become
  // 32.
  ASSERT_EQ(ct.size(), 32u);
  EXPECT_EQ(hex_encode(elements::ByteView(ct).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(aes256_cbc_decrypt(key, iv, ct), hex("6bc1bee22e409f96e93d7e117393172a"));

  EXPECT_EQ(aes256_cbc_encrypt(key, iv, {}).size(), 16u);
  EXPECT_EQ(aes256_cbc_decrypt(key, iv, aes256_cbc_encrypt(key, iv, {})), Bytes{});

  // One block whose own last bytes act as the padding.
  auto block_ending = [&](std::initializer_list<std::uint8_t> tail) {
    // Encrypting 16 bytes gives two blocks, the second being pure padding. Cutting that one off
    // makes decryption take the chosen tail of the first block as the padding.
    Bytes plain(16, 0xaa);
    std::copy(tail.begin(), tail.end(), plain.end() - static_cast<std::ptrdiff_t>(tail.size()));
    Bytes c = aes256_cbc_encrypt(key, iv, plain);
    c.resize(16);
    return aes256_cbc_decrypt(key, iv, c);
  };
  // The final 0x02 claims two padding bytes and both agree, which leaves 16 - 2 = 14 bytes of
  // text.
  EXPECT_EQ(block_ending({0x02, 0x02})->size(), 14u);
  EXPECT_FALSE(block_ending({0x05, 0x02}));  // a pad byte that differs
  // Padding lengths run from 1 to 16, so 0x00 and 0x11 (17) are both out of range.
  EXPECT_FALSE(block_ending({0x00}));
  EXPECT_FALSE(block_ending({0x11}));
  EXPECT_EQ(block_ending({0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
                          0x10, 0x10})->size(), 0u);
  // Ciphertext must be a non-empty multiple of 16 bytes, because even an empty plaintext encrypts
  // to one block.
  EXPECT_FALSE(aes256_cbc_decrypt(key, iv, Bytes(15, 0)));
  EXPECT_FALSE(aes256_cbc_decrypt(key, iv, {}));
}

TEST(PinCrypto, HexTexts) {
  EXPECT_EQ(hex_to_bytes("00Ff").value(), (Bytes{0x00, 0xff}));
  EXPECT_EQ(hex_to_bytes("abc").error(), kHexOddLength);
  EXPECT_EQ(hex_to_bytes("zz").error(), kHexInvalidChar);
  // Three digits are an odd length too, yet the bad character is the error reported.
  EXPECT_EQ(hex_to_bytes("abz").error(), kHexInvalidChar);
}

TEST(PinCrypto, ExchangeKeysAgreeWithTheServerSideAndAreFresh) {
  const Bytes32 server_ephemeral = random_secret_key();
  const secp256k1_pubkey ske = pubkey(server_ephemeral);
  // Shared by all three rounds, so a key repeated within one exchange or between two exchanges
  // fails the insert. Twelve distinct keys are expected in the end.
  std::set<Bytes32> seen;
  for (int i = 0; i < 3; ++i) {
    const Exchange ex = Exchange::open(ske);
    // The server derives the same keys from ECDH(cke, its ephemeral secret).
    secp256k1_pubkey cke;
    ASSERT_EQ(secp256k1_ec_pubkey_parse(secp_context(), &cke, ex.cke().data(), 33), 1);
    Bytes32 shared{};
    // The null hash function selects the library default, SHA-256 of the compressed shared point,
    // and the client has to use the same one for the keys to agree.
    ASSERT_EQ(secp256k1_ecdh(secp_context(), shared.data(), &cke, server_ephemeral.data(), nullptr, nullptr), 1);
    EXPECT_EQ(ex.request_encryption_key(), derive_key_i(shared, 0));
    EXPECT_EQ(ex.request_mac_key(), derive_key_i(shared, 1));
    EXPECT_EQ(ex.response_decryption_key(), derive_key_i(shared, 2));
    EXPECT_EQ(ex.response_mac_key(), derive_key_i(shared, 3));
    for (const auto* k : {&ex.request_encryption_key(), &ex.request_mac_key(), &ex.response_decryption_key(),
                          &ex.response_mac_key()}) {
      EXPECT_TRUE(seen.insert(*k).second);
    }
    EXPECT_EQ(ex.ske_compressed(), public_key_of(server_ephemeral));
  }
}

TEST(PinCrypto, RequestLayoutAndSignature) {
  const Exchange ex = Exchange::open(pubkey(random_secret_key()));
  const Bytes32 identifier = random_secret_key();
  // Each round draws new entropy, so the digest changes and the recovery id can change with it.
  for (int i = 0; i < 8; ++i) {
    const Bytes payload = build_payload(ex.cke(), "1234", identifier);
    ASSERT_EQ(payload.size(), 129u);
    EXPECT_EQ(hex_encode(elements::ByteView(payload).first(32)), hex_encode(sha256(elements::as_bytes("1234"))));
    // Bytes 0 to 31 hold the PIN secret and 32 to 63 the entropy, so the recovery byte sits at 64
    // and the signature starts at 65.
    const int recid = payload[64] - 31;
    ASSERT_GE(recid, 0);
    ASSERT_LE(recid, 3);
    // The signature recovers the identifier's public key over cke|pin|entropy.
    Bytes msg(ex.cke().begin(), ex.cke().end());
    // The first 64 payload bytes are the signed PIN secret and entropy in their signed order, so
    // they can be appended to cke as they are.
    msg.insert(msg.end(), payload.begin(), payload.begin() + 64);
    const Bytes32 digest = sha256(msg);
    secp256k1_ecdsa_recoverable_signature sig;
    ASSERT_EQ(secp256k1_ecdsa_recoverable_signature_parse_compact(secp_context(), &sig, payload.data() + 65, recid), 1);
    secp256k1_pubkey recovered;
    ASSERT_EQ(secp256k1_ecdsa_recover(secp_context(), &recovered, &sig, digest.data()), 1);
    Bytes33 rec{};
    size_t len = 33;
    secp256k1_ec_pubkey_serialize(secp_context(), rec.data(), &len, &recovered, SECP256K1_EC_COMPRESSED);
    EXPECT_EQ(rec, public_key_of(identifier));
  }
  const SealedRequest req = build_request(ex, "1234", identifier);
  EXPECT_EQ(req.encrypted_data.size(), 160u);
  EXPECT_EQ(req.hmac, mac_with_prefix(ex.request_mac_key(), req.cke, req.encrypted_data));
  // The first 16 of the 160 bytes are the IV. The remaining 144 decrypt to 129, as 15 of them are
  // padding.
  auto payload = aes256_cbc_decrypt(ex.request_encryption_key(), elements::ByteView(req.encrypted_data).first(16),
                                    elements::ByteView(req.encrypted_data).subspan(16));
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->size(), 129u);
}

TEST(PinCrypto, OpenReplyChecksTheMacFirst) {
  const Exchange ex = Exchange::open(pubkey(random_secret_key()));
  const Bytes iv(16, 7);
  Bytes reply = iv;
  const Bytes key(32, 0x42);
  const Bytes ct = aes256_cbc_encrypt(ex.response_decryption_key(), iv, key);
  reply.insert(reply.end(), ct.begin(), ct.end());
  // Unlike a request, a reply is authenticated without cke in front: the MAC covers just the IV
  // and ciphertext.
  Bytes32 mac = hmac_sha256(ex.response_mac_key(), reply);
  EXPECT_EQ(open_reply(ex, reply, mac).value(), key);
  // One flipped bit in the MAC leaves the ciphertext decryptable, so the Mac error shows which
  // check decides.
  mac[0] ^= 1;
  EXPECT_EQ(open_reply(ex, reply, mac).error(), ReplyError::Mac);
  // IV only: the MAC holds, the empty ciphertext does not decrypt.
  const Bytes only_iv(16, 1);
  EXPECT_EQ(open_reply(ex, only_iv, hmac_sha256(ex.response_mac_key(), only_iv)).error(), ReplyError::Decryption);
}

TEST(PinCrypto, SealedSecretLayoutAndHmacCheck) {
  const Bytes server_key(32, 9);
  const Bytes secret(16, 's');
  const SealedSecret s = seal_secret(server_key, secret);
  EXPECT_EQ(s.salt.size(), 16u);
  EXPECT_EQ(s.encrypted_data.size(), 32u);  // a full padding block
  EXPECT_EQ(hex_encode(s.hmac), hex_encode(mac_with_prefix(server_key, s.salt, s.encrypted_data)));
  EXPECT_EQ(open_secret(server_key, s.salt, s.encrypted_data, s.hmac).value(), secret);
  EXPECT_EQ(seal_secret(server_key, {}).encrypted_data.size(), 16u);

  // Works on a copy, because the checks that follow still need the intact record.
  Bytes bad = s.hmac;
  bad.back() ^= 1;
  EXPECT_EQ(open_secret(server_key, s.salt, s.encrypted_data, bad).error(), OpenError::Hmac);
  // Without an HMAC a wrong key is caught only by the padding, if at all.
  Bytes damaged = s.encrypted_data;
  // CBC XORs the first ciphertext block into the second plaintext block. That block is all
  // padding, so 0x10 ^ 0xff gives 0xef, or 239, far above the limit of 16.
  damaged[15] ^= 0xff;  // turns the last padding byte into 0xef
  EXPECT_EQ(open_secret(server_key, s.salt, damaged, std::nullopt).error(), OpenError::Decryption);
}

}  // namespace
}  // namespace kivro_pin_client

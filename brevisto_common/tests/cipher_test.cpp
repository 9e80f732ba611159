#include "brevisto_common/cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "elements/encoding.h"

namespace brevisto_common::cipher {
namespace {

using elements::Bytes;
using elements::hex_decode;
using elements::hex_encode;

Bytes hex(std::string_view s) {
  auto b = hex_decode(s);
  EXPECT_TRUE(b.has_value()) << s;
  return b.value_or(Bytes{});
}

Bytes range(int from, int to) {
  Bytes out;
  for (int i = from; i < to; ++i) out.push_back(static_cast<std::uint8_t>(i));
  return out;
}

// RFC 5869 appendix A, the three SHA-256 cases.
TEST(Hkdf, Rfc5869Vectors) {
  struct Case {
    Bytes ikm, salt, info;
    std::size_t length;
    std::string okm;
  };
  const Case cases[] = {
      {Bytes(22, 0x0b), range(0x00, 0x0d), range(0xf0, 0xfa), 42,
       "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
      {range(0x00, 0x50), range(0x60, 0xb0), range(0xb0, 0x100), 82,
       "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e590e09da32"
       "75600c2f09b8367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
      {Bytes(22, 0x0b), {}, {}, 42,
       "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
  };
  for (const auto& c : cases) {
    auto okm = hkdf_sha256(c.ikm, c.salt, c.info, c.length);
    ASSERT_TRUE(okm);
    EXPECT_EQ(hex_encode(*okm), c.okm);
  }
  EXPECT_FALSE(hkdf_sha256(Bytes(22, 0x0b), {}, {}, 255 * 32 + 1));
  EXPECT_EQ(hkdf_sha256(Bytes(22, 0x0b), {}, {}, 255 * 32)->size(), 255u * 32);
}

TEST(DeriveKey, IsHkdfWithZeroSaltAndLabelAsInfo) {
  const Bytes secret = range(1, 33);
  const std::string label = "brevisto_client/amp_login";
  const Key key = derive_key(secret, label);
  auto explicit_salt = hkdf_sha256(secret, Bytes(32, 0), elements::as_bytes(label), 32);
  EXPECT_EQ(hex_encode(key), hex_encode(*explicit_salt));
  // RFC 5869 case 3 (no salt, no info) truncated to 32 bytes.
  EXPECT_EQ(hex_encode(derive_key(Bytes(22, 0x0b), "")),
            "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d");

  EXPECT_EQ(derive_key(secret, label), key);
  EXPECT_NE(derive_key(secret, "brevisto_client/AMP_LOGIN"), key);
  Bytes other = secret;
  other[31] ^= 1;
  EXPECT_NE(derive_key(other, label), key);
  EXPECT_NE(derive_key({}, ""), derive_key({}, "x"));  // empty inputs are accepted
}

// RFC 8452 appendix C.2 (AEAD_AES_256_GCM_SIV) and C.3 (counter wrap).
TEST(GcmSiv, Rfc8452Aes256Vectors) {
  struct Case {
    const char *key, *nonce, *aad, *plaintext, *result;
  };
  const std::string k1 = "0100000000000000000000000000000000000000000000000000000000000000";
  const std::string n1 = "030000000000000000000000";
  const Case cases[] = {
      {k1.c_str(), n1.c_str(), "", "", "07f5f4169bbf55a8400cd47ea6fd400f"},
      {k1.c_str(), n1.c_str(), "", "0100000000000000", "c2ef328e5c71c83b843122130f7364b761e0b97427e3df28"},
      {k1.c_str(), n1.c_str(), "", "010000000000000000000000",
       "9aab2aeb3faa0a34aea8e2b18ca50da9ae6559e48fd10f6e5c9ca17e"},
      {k1.c_str(), n1.c_str(), "", "01000000000000000000000000000000",
       "85a01b63025ba19b7fd3ddfc033b3e76c9eac6fa700942702e90862383c6c366"},
      {k1.c_str(), n1.c_str(), "", "0100000000000000000000000000000002000000000000000000000000000000",
       "4a6a9db4c8c6549201b9edb53006cba821ec9cf850948a7c86c68ac7539d027fe819e63abcd020b006a976397632eb5d"},
      {k1.c_str(), n1.c_str(), "",
       "01000000000000000000000000000000020000000000000000000000000000000300000000000000000000000000000004000000"
       "000000000000000000000000",
       "c2d5160a1f8683834910acdafc41fbb1632d4a353e8b905ec9a5499ac34f96c7e1049eb080883891a4db8caaa1f99dd004d80487"
       "540735234e3744512c6f90ce112864c269fc0d9d88c61fa47e39aa08"},
      {k1.c_str(), n1.c_str(), "01", "0200000000000000", "1de22967237a813291213f267e3b452f02d01ae33e4ec854"},
      {k1.c_str(), n1.c_str(), "01", "02000000000000000000000000000000",
       "c91545823cc24f17dbb0e9e807d5ec17b292d28ff61189e8e49f3875ef91aff7"},
      {k1.c_str(), n1.c_str(), "010000000000000000000000", "02000000", "22b3f4cd1835e517741dfddccfa07fa4661b74cf"},
      {k1.c_str(), n1.c_str(), "010000000000000000000000000000000200", "0300000000000000000000000000000004000000",
       "43dd0163cdb48f9fe3212bf61b201976067f342bb879ad976d8242acc188ab59cabfe307"},
      {"e66021d5eb8e4f4066d4adb9c33560e4f46e44bb3da0015c94f7088736864200", "e0eaf5284d884a0e77d31646", "", "",
       "169fbb2fbf389a995f6390af22228a62"},
      {"bae8e37fc83441b16034566b7a806c46bb91c3c5aedb64a6c590bc84d1a5e269", "e4b47801afc0577e34699b9e",
       "4fbdc66f14", "671fdd", "0eaccb93da9bb81333aee0c785b240d319719d"},
      {"3c535de192eaed3822a2fbbe2ca9dfc88255e14a661b8aa82cc54236093bbc23", "688089e55540db1872504e1c",
       "734320ccc9d9bbbb19cb81b2af4ecbc3e72834321f7aa0f70b7282b4f33df23f167541", "ced532ce4159b035277d4dfbb7db62968b13cd4eec",
       "626660c26ea6612fb17ad91e8e767639edd6c9faee9d6c7029675b89eaf4ba1ded1a286594"},
      {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
       "000000000000000000000000000000004db923dc793ee6497c76dcc03a98e108",
       "f3f80f2cf0cb2dd9c5984fcda908456cc537703b5ba70324a6793a7bf218d3eaffffffff000000000000000000000000"},
      {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
       "eb3640277c7ffd1303c7a542d02d3e4c0000000000000000",
       "18ce4f0b8cb4d0cac65fea8f79257b20888e53e72299e56dffffffff000000000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Key key{};
    const Bytes kb = hex(c.key);
    std::copy(kb.begin(), kb.end(), key.begin());
    const aes::Cipher cipher(key);
    const Bytes nonce = hex(c.nonce), aad = hex(c.aad), pt = hex(c.plaintext);
    auto sealed = cipher.seal(nonce, aad, pt);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(hex_encode(*sealed), c.result);
    auto opened = cipher.open(nonce, aad, hex(c.result));
    ASSERT_TRUE(opened);
    EXPECT_EQ(hex_encode(*opened), c.plaintext);
    // The associated data is authenticated too.
    Bytes other_aad = aad;
    other_aad.push_back(0);
    EXPECT_FALSE(cipher.open(nonce, other_aad, hex(c.result)));
  }
}

Key key_of(std::uint8_t b) {
  Key k{};
  k.fill(b);
  return k;
}

TEST(Aes, SealedLayoutAndRoundTrip) {
  const aes::Cipher cipher(derive_key(range(0, 32), "brevisto_client/test"));
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    const Bytes pt(n, 0x5a);
    const Bytes a = aes::aes_encrypt(cipher, pt);
    const Bytes b = aes::aes_encrypt(cipher, pt);
    ASSERT_EQ(a.size(), n + 28);
    EXPECT_NE(Bytes(a.begin(), a.begin() + 12), Bytes(b.begin(), b.begin() + 12));  // fresh nonce
    EXPECT_NE(a, b);
    EXPECT_EQ(aes::aes_decrypt(cipher, a), pt);
    EXPECT_EQ(aes::aes_decrypt(cipher, b), pt);
    // The layout is nonce | RFC 8452 seal of the plaintext.
    auto direct = cipher.seal(elements::ByteView(a).first(12), {}, pt);
    EXPECT_EQ(Bytes(a.begin() + 12, a.end()), *direct);
  }
}

TEST(Aes, RefusesShortDamagedOrForeignInput) {
  const aes::Cipher cipher(key_of(7));
  const Bytes pt = elements::Bytes{'s', 'e', 'c', 'r', 'e', 't'};
  const Bytes sealed = aes::aes_encrypt(cipher, pt);
  for (std::size_t n = 0; n < 28; ++n) {
    EXPECT_FALSE(aes::aes_decrypt(cipher, Bytes(n, 0))) << n;
  }
  EXPECT_FALSE(aes::aes_decrypt(cipher, Bytes(sealed.begin(), sealed.end() - 1)));
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes damaged = sealed;
      damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
      ASSERT_FALSE(aes::aes_decrypt(cipher, damaged)) << i << ":" << bit;
    }
  }
  EXPECT_FALSE(aes::aes_decrypt(aes::Cipher(key_of(8)), sealed));
  EXPECT_FALSE(cipher.seal(Bytes(11, 0), {}, pt));
}

TEST(Aes, OneCipherServesSeveralThreads) {
  const aes::Cipher cipher(key_of(3));
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        Bytes pt(static_cast<std::size_t>(i), static_cast<std::uint8_t>(t));
        if (aes::aes_decrypt(cipher, aes::aes_encrypt(cipher, pt)) != pt) ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace brevisto_common::cipher

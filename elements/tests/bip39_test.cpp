#include "elements/bip39.h"
#include "testing/paths/test_paths.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

namespace bip39 = elements::bip39;

namespace {

nlohmann::json load_vectors() {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/vectors/copied/libwally-core/bip39_vectors.json");
  return nlohmann::json::parse(in);
}

}  // namespace

TEST(Bip39WordList, IsThePublishedEnglishList) {
  const std::string_view text = bip39::english_list_text();
  unsigned char hash[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hash);
  EXPECT_EQ(elements::hex_encode(elements::ByteView(hash, sizeof hash)),
            "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda");
  const auto& words = bip39::english_words();
  EXPECT_EQ(words.front(), "abandon");
  EXPECT_EQ(words.back(), "zoo");
  EXPECT_EQ(bip39::word_index("zoo"), 2047);
  EXPECT_EQ(bip39::word_index("abandon"), 0);
  EXPECT_FALSE(bip39::word_index("zo"));
  EXPECT_FALSE(bip39::word_index(""));
}

// Every reference vector: entropy -> phrase, phrase -> entropy, phrase -> seed.
TEST(Bip39, ReferenceVectors) {
  const auto vectors = load_vectors();
  ASSERT_FALSE(vectors["english"].empty());
  for (const auto& v : vectors["english"]) {
    const std::string entropy_hex = v[0];
    const std::string phrase = v[1];
    const std::string seed_hex = v[2];
    SCOPED_TRACE(phrase);
    const auto entropy = elements::hex_decode(entropy_hex).value();
    EXPECT_EQ(bip39::mnemonic_from_entropy(entropy).value(), phrase);
    EXPECT_EQ(elements::hex_encode(bip39::mnemonic_to_entropy(phrase).value()), entropy_hex);
    const auto seed = bip39::mnemonic_to_seed(phrase, "TREZOR").value();
    EXPECT_EQ(elements::hex_encode(seed), seed_hex);
  }
}

TEST(Bip39, RefusedPhrases) {
  const struct {
    const char* phrase;
    bip39::Bip39Error error;
  } cases[] = {
      // last word changed: the checksum no longer fits
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
       bip39::Bip39Error::BadChecksum},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abou",
       bip39::Bip39Error::UnknownWord},
      {"Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
       bip39::Bip39Error::UnknownWord},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
       bip39::Bip39Error::BadWordCount},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
       bip39::Bip39Error::BadWordCount},
      {"", bip39::Bip39Error::BadWordCount},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon \xff",
       bip39::Bip39Error::BadUtf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    const auto result = bip39::mnemonic_to_entropy(c.phrase);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), c.error);
  }
}

TEST(Bip39, WhitespaceAndNormalisation) {
  // Ideographic spaces (U+3000) become plain spaces under NFKD; runs of
  // whitespace separate words like one space.
  const std::string ideographic =
      "abandon\xe3\x80\x80" "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon  about\n";
  EXPECT_TRUE(bip39::mnemonic_to_entropy(ideographic));
  // A passphrase in composed and decomposed form gives the same seed.
  const std::string phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
  EXPECT_EQ(bip39::mnemonic_to_seed(phrase, "caf\xc3\xa9").value(),
            bip39::mnemonic_to_seed(phrase, "cafe\xcc\x81").value());
  EXPECT_NE(bip39::mnemonic_to_seed(phrase, "cafe").value(),
            bip39::mnemonic_to_seed(phrase, "caf\xc3\xa9").value());
  EXPECT_EQ(bip39::nfkd("\xef\xac\x81").value(), "fi");  // the ligature U+FB01
}

TEST(Bip39, EntropyLengths) {
  for (std::size_t len = 0; len <= 40; ++len) {
    const elements::Bytes entropy(len, 0x5a);
    const auto phrase = bip39::mnemonic_from_entropy(entropy);
    const bool valid = len >= 16 && len <= 32 && len % 4 == 0;
    ASSERT_EQ(phrase.has_value(), valid) << len;
    if (!valid) continue;
    std::size_t words = 1;
    for (char c : *phrase) words += c == ' ';
    EXPECT_EQ(words, len * 3 / 4) << len;
    EXPECT_EQ(bip39::mnemonic_to_entropy(*phrase).value(), entropy);
  }
}

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "elements/bip32.h"
#include "elements/encoding.h"
#include "kivro_common/aead.h"
#include "kivro_common/error.h"
#include "kivro_common/exchange_rates.h"
#include "kivro_common/texts.h"
#include "kivro_common/util.h"

namespace kivro_common {
namespace {

using K = CommonError::Kind;

// BIP32 test vector 1, master node.
constexpr const char* kXpub =
    "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8";

elements::ExtendedKey xpub_with(std::uint32_t version, std::uint8_t depth, std::uint8_t fp0, std::uint32_t child) {
  auto key = elements::ExtendedKey::from_string(kXpub);
  EXPECT_TRUE(key);
  elements::Bytes raw = key->serialize();
  raw[0] = static_cast<std::uint8_t>(version >> 24);
  raw[1] = static_cast<std::uint8_t>(version >> 16);
  raw[2] = static_cast<std::uint8_t>(version >> 8);
  raw[3] = static_cast<std::uint8_t>(version);
  raw[4] = depth;
  raw[5] = fp0;
  raw[9] = static_cast<std::uint8_t>(child >> 24);
  raw[12] = static_cast<std::uint8_t>(child);
  auto out = elements::ExtendedKey::from_bytes(raw);
  EXPECT_TRUE(out) << elements::text(out.error());
  return *out;
}

TEST(CommonError, TextAndDebugForms) {
  struct Case {
    CommonError error;
    const char* text;
    const char* debug;
  };
  const Case cases[] = {
      {CommonError::generic(""), "Generic()", "Generic(\"\")"},
      {CommonError::generic("aead::Error"), "Generic(aead::Error)", "Generic(\"aead::Error\")"},
      {CommonError::invalid_url("x"), "Invalid URL: x", "InvalidUrl(\"x\")"},
      {CommonError::plain(K::UnexpectedChildNumber), "Invalid credentials", "UnexpectedChildNumber"},
      {CommonError::plain(K::UnsupportedDescriptor), "Invalid credentials", "UnsupportedDescriptor"},
      {CommonError::plain(K::InputValidationFailed), "Invalid input", "InputValidationFailed"},
      {CommonError::plain(K::UnrepresentableSlip132ScriptType), "Script type cannot be represented in SLIP132",
       "UnrepresentableSlip132ScriptType"},
      {CommonError::plain(K::FromSliceError), "could not convert slice to array",
       "FromSliceError(TryFromSliceError(()))"},
      {CommonError::hashes(31, 32), "invalid slice length 31 (expected 32)",
       "BtcHashesError(FromSliceError { expected: 32, got: 31 })"},
      {CommonError::non_standard_sighash(7), "non-standard sighash type 7",
       "BtcNonStandardSigHashType(NonStandardSighashTypeError(7))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.text(), c.text);
    EXPECT_EQ(c.error.debug_string(), c.debug);
    EXPECT_EQ(c.error.cause(), nullptr);
  }
  const auto io = CommonError::io(std::make_error_code(std::errc::no_such_file_or_directory));
  EXPECT_EQ(io.text(), std::make_error_code(std::errc::no_such_file_or_directory).message());  // no prefix
  EXPECT_TRUE(io.debug_string().starts_with("Io(Os { code: 2, message: \"")) << io.debug_string();
  EXPECT_EQ(debug_quote("a\"b\\\n"), R"("a\"b\\\n")");
}

TEST(CommonError, SmallRecordsDebugForms) {
  EXPECT_EQ(Password{"hunter2"}.debug_string(), "Password(REDACTED)");
  EXPECT_EQ((JsonError{"m", "e"}).debug_string(), "JsonError { message: \"m\", error: \"e\" }");
  EXPECT_EQ(JsonError::from_text("bad").to_json(), R"({"message":"bad","error":"id_unknown"})");
  EXPECT_EQ((ExchangeRateError{"x", ExchangeRateError::Kind::ParseError}).debug_string(),
            "ExchangeRateError { message: \"x\", error: ParseError }");
}

TEST(CacheKey, DependsOnKeyChainCodeAndNetworkOnly) {
  auto main_key = registry_cache_key(*elements::ExtendedKey::from_string(kXpub));
  ASSERT_TRUE(main_key);
  EXPECT_EQ(elements::hex_encode(main_key->key()), "3d3f56206600d462284728ff3a66bf3931f4f6ee35ea338a54047ac9991a2f9b");

  auto moved = registry_cache_key(xpub_with(elements::kXpubVersion, 3, 0xaa, 0x80000005));
  EXPECT_EQ(moved->key(), main_key->key());
  auto test_key = registry_cache_key(xpub_with(elements::kTpubVersion, 0, 0, 0));
  EXPECT_EQ(elements::hex_encode(test_key->key()), "a519fbd5e4db7960e1c096621b19df2a41d5634d22c210b1cb756df68b8e5d52");
}

TEST(Aead, OpensAReferenceSealAndRoundTrips) {
  auto cipher = registry_cache_key(*elements::ExtendedKey::from_string(kXpub));
  ASSERT_TRUE(cipher);
  // Sealed by an independent AES-256-GCM-SIV implementation (nonce 00..0b).
  auto reference = elements::hex_decode(
      "000102030405060708090a0b1f7cc568262bf0dda38d0d66e083929f954ddfa6ed101b52f79a86823516");
  auto opened = aead_decrypt_prefixed(*reference, *cipher);
  ASSERT_TRUE(opened) << opened.error().text();
  EXPECT_EQ(std::string(opened->begin(), opened->end()), "hello registry");

  // Sealing gives the same bytes, after the headroom asked for when one is.
  const elements::Bytes nonce(reference->begin(), reference->begin() + 12);
  const elements::Bytes expected(reference->begin() + 12, reference->end());
  for (const std::size_t headroom : {0u, 1u, 12u}) {
    auto sealed = kivro_common::aead::seal(cipher->key(), nonce, {}, elements::as_bytes("hello registry"), headroom);
    ASSERT_TRUE(sealed) << headroom;
    elements::Bytes want(headroom, 0);
    want.insert(want.end(), expected.begin(), expected.end());
    EXPECT_EQ(*sealed, want) << headroom;
  }

  // Every single changed byte (nonce, ciphertext, tag) fails.
  for (std::size_t i = 0; i < reference->size(); ++i) {
    auto bad = *reference;
    bad[i] ^= 0x01;
    auto r = aead_decrypt_prefixed(bad, *cipher);
    ASSERT_FALSE(r) << i;
    EXPECT_EQ(r.error().text(), "Generic(aead::Error)");
  }

  auto a = aead_encrypt_prefixed({}, *cipher);
  auto b = aead_encrypt_prefixed({}, *cipher);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->sealed.size(), kTagSize);
  EXPECT_NE(a->nonce, b->nonce);
  elements::Bytes stored(a->nonce.begin(), a->nonce.end());
  stored.insert(stored.end(), a->sealed.begin(), a->sealed.end());
  EXPECT_TRUE(aead_decrypt_prefixed(stored, *cipher)->empty());

  auto other = registry_cache_key(xpub_with(elements::kTpubVersion, 0, 0, 0));
  EXPECT_EQ(aead_decrypt_prefixed(stored, *other).error().text(), "Generic(aead::Error)");
}

TEST(Aead, ShortInputsAndFiles) {
  auto cipher = registry_cache_key(*elements::ExtendedKey::from_string(kXpub));
  EXPECT_EQ(aead_decrypt_prefixed(elements::Bytes(11), *cipher).error().text(),
            "Generic(vector should be longer than 12 bytes)");
  EXPECT_EQ(aead_decrypt_prefixed(elements::Bytes(12), *cipher).error().text(), "Generic(aead::Error)");
  EXPECT_EQ(aead_decrypt_prefixed(elements::Bytes(27), *cipher).error().text(), "Generic(aead::Error)");

  // A file is read whole from its start, wherever its position is.
  const auto path = std::filesystem::temp_directory_path() / ("kivro_common_aead_" + std::to_string(::getpid()));
  auto sealed = aead_encrypt_prefixed(elements::Bytes{'a', 'b', 'c'}, *cipher);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, sealed->nonce.data(), kNonceSize), static_cast<ssize_t>(kNonceSize));
  ASSERT_EQ(::write(fd, sealed->sealed.data(), sealed->sealed.size()), static_cast<ssize_t>(sealed->sealed.size()));
  auto opened = aead_decrypt_file(fd, *cipher);
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, (elements::Bytes{'a', 'b', 'c'}));
  ::close(fd);
  EXPECT_EQ(aead_decrypt_file(fd, *cipher).error().kind, K::Io);
  std::filesystem::remove(path);
}

TEST(PricingCurrency, Parse) {
  struct Case {
    std::string text;
    std::string result;  // text form, or the error text
    bool ok;
  };
  const Case cases[] = {
      {"XBT", "BTC", true},
      {"USDT", "USDT", true},
      {"KHD", "KHD", true},
      {"usd", "usd", true},
      {std::string(24, 'Q'), std::string(24, 'Q'), true},
      {std::string(25, 'Q'), "Generic(unknown currency " + std::string(25, 'Q') + ")", false},
      {"EU", "Generic(ticker length less than 3)", false},
      {"", "Generic(ticker length less than 3)", false},
  };
  for (const auto& c : cases) {
    auto p = PricingCurrency::parse(c.text);
    ASSERT_EQ(p.has_value(), c.ok) << c.text;
    EXPECT_EQ(c.ok ? p->text() : p.error().text(), c.result);
  }
  EXPECT_EQ(PricingCurrency::parse("usd")->code(), PricingCurrency::Code::Other);
  EXPECT_EQ(currency_pair_text(PricingCurrency(PricingCurrency::Code::BTC), *PricingCurrency::parse("USD")), "BTCUSD");
}

TEST(Texts, DefaultsAndForms) {
  const Settings s;
  EXPECT_EQ(s.unit, "BTC");
  EXPECT_EQ(s.required_num_blocks, 12u);
  EXPECT_EQ(s.altimeout, 5u);
  EXPECT_EQ(s.pricing.currency, "USD");
  EXPECT_EQ(s.pricing.exchange, "BITFINEX");
  EXPECT_TRUE(s.sound);
  EXPECT_EQ(text(ScriptType::P2shP2wpkh), "p2sh-p2wpkh");
  EXPECT_EQ(bip32_purpose(ScriptType::P2tr), 86u);
  EXPECT_EQ(text(State::Connected), "connected");
  EXPECT_EQ(text(SPVVerifyTxResult::NotLongest), "not_longest");
  std::array<std::uint8_t, 32> ff;
  ff.fill(0xff);
  EXPECT_EQ(master_blinding_key_json(ff), "\"" + std::string(64, '0') + std::string(64, 'f') + "\"");
  EXPECT_EQ(master_blinding_key_json(std::nullopt), "null");
}

TEST(CopyCText, RefusesInvalidUtf8) {
  EXPECT_EQ(copy_c_text("h\xc3\xa9"), "h\xc3\xa9");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(copy_c_text("\xc3("), "text is not UTF-8");
}

}  // namespace
}  // namespace kivro_common

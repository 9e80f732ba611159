#include <gtest/gtest.h>

#include "elements/base58.h"
#include "elements/bech32.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

TEST(Base58, EncodeDecodeVectors) {
  const struct {
    const char* hex;
    const char* b58;
  } cases[] = {
      {"", ""},
      {"61", "2g"},
      {"626262", "a3gV"},
      {"636363", "aPEr"},
      {"73696d706c792061206c6f6e6720737472696e67", "2cFupjhnEsSn59qHXstmK2ffpLv2"},
      {"00eb15231dfceb60925886b67d065299925915aeb172c06647", "1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L"},
      {"516b6fcd0f", "ABnLTmg"},
      {"bf4f89001e670274dd", "3SEo3LWLoPntC"},
      {"572e4794", "3EFU7m"},
      {"ecac89cad93923c02321", "EJDM8drfXA6uyA"},
      {"10c8511e", "Rt5zm"},
      {"00000000000000000000", "1111111111"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base58_encode(hex(c.hex)), c.b58);
    const auto d = base58_decode(c.b58);
    ASSERT_TRUE(d) << c.b58;
    EXPECT_EQ(hex_encode(*d), c.hex);
  }
  for (const char* bad : {"0", "O", "I", "l", "3SEo3LWLoPnt C", "\xff"}) {
    EXPECT_EQ(base58_decode(bad).error(), Base58Error::InvalidCharacter) << bad;
  }
  EXPECT_EQ(base58_decode(std::string(2000, '2')).error(), Base58Error::TooLong);
}

TEST(Base58, CheckRefusesCorruption) {
  const Bytes payload = hex("00751e76e8199196d454941c45d1b3a323f1433bd6");
  const std::string text = base58check_encode(payload);
  EXPECT_EQ(text, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
  EXPECT_EQ(base58check_decode(text), payload);
  std::string bad = text;
  bad[5] = bad[5] == 'x' ? 'y' : 'x';
  EXPECT_EQ(base58check_decode(bad).error(), Base58Error::BadChecksum);
  EXPECT_EQ(base58check_decode("111").error(), Base58Error::TooShort);
}

TEST(Bech32, ValidChecksumsOfBothVariants) {
  const struct {
    const char* text;
    Bech32Variant variant;
  } cases[] = {
      {"A12UEL5L", Bech32Variant::Bech32},
      {"a12uel5l", Bech32Variant::Bech32},
      {"abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw", Bech32Variant::Bech32},
      {"?1ezyfcl", Bech32Variant::Bech32},
      {"A1LQFN3A", Bech32Variant::Bech32m},
      {"a1lqfn3a", Bech32Variant::Bech32m},
      {"abcdef1l7aum6echk45nj3s0wdvt2fg8x9yrzpqzd3ryx", Bech32Variant::Bech32m},
      {"?1v759aa", Bech32Variant::Bech32m},
  };
  for (const auto& c : cases) {
    const auto d = bech32_decode(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->variant, c.variant) << c.text;
    std::string lower = c.text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(bech32_encode(d->hrp, d->data, d->variant), lower);
  }
}

TEST(Bech32, Refusals) {
  const struct {
    std::string text;
    Bech32Error error;
  } cases[] = {
      {"\x20" "1nwldj5", Bech32Error::InvalidCharacter},
      {"\x7f" "1axkwrx", Bech32Error::InvalidCharacter},
      {"an84characterslonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1569pvx",
       Bech32Error::TooLong},
      {"pzry9x0s0muk", Bech32Error::NoSeparator},
      {"1pzry9x0s0muk", Bech32Error::EmptyHrp},
      {"x1b4n0q5v", Bech32Error::InvalidCharacter},
      {"li1dgmt3", Bech32Error::TooShort},
      {"A1G7SGD8", Bech32Error::BadChecksum},
      {"a12UEL5L", Bech32Error::MixedCase},
  };
  for (const auto& c : cases) {
    const auto d = bech32_decode(c.text);
    ASSERT_FALSE(d) << c.text;
    EXPECT_EQ(d.error(), c.error) << c.text;
  }
}

TEST(Bech32, SegwitAddresses) {
  const struct {
    const char* hrp;
    const char* text;
    const char* script;
  } ok[] = {
      {"bc", "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", "0014751e76e8199196d454941c45d1b3a323f1433bd6"},
      {"tb", "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7",
       "00201863143c14c5166804bd19203356da136c985678cd4d27a1b8c6329604903262"},
      {"bc", "bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y",
       "5128751e76e8199196d454941c45d1b3a323f1433bd6751e76e8199196d454941c45d1b3a323f1433bd6"},
      {"bc", "BC1SW50QGDZ25J", "6002751e"},
      {"bc", "bc1zw508d6qejxtdg4y5r3zarvaryvaxxpcs", "5210751e76e8199196d454941c45d1b3a323"},
      {"tb", "tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c",
       "5120000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433"},
  };
  for (const auto& c : ok) {
    const auto sw = segwit_decode(c.hrp, c.text);
    ASSERT_TRUE(sw) << c.text << ": " << text(sw.error());
    const Bytes script = hex(c.script);
    EXPECT_EQ(sw->program, Bytes(script.begin() + 2, script.end()));
    EXPECT_EQ(sw->version, script[0] == 0 ? 0 : script[0] - 0x50);
    std::string lower = c.text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(segwit_encode(c.hrp, sw->version, sw->program), lower);
  }
  const struct {
    const char* hrp;
    const char* text;
    Bech32Error error;
  } bad[] = {
      {"bc", "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd", Bech32Error::WrongVariant},
      {"tb", "tb1z0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqglt2s5", Bech32Error::BadChecksum},
      {"bc", "BC1S0XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ54WELL", Bech32Error::WrongVariant},
      {"bc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh", Bech32Error::WrongVariant},
      {"tb", "tb1q0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq24jc47", Bech32Error::WrongVariant},
      {"bc", "bc1p38j9r5y49hruaue7wxjce0updqjuyyx0kh56v8s25huc6995vvpql3jow4", Bech32Error::InvalidCharacter},
      {"bc", "BC130XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ7ZWS8R",
       Bech32Error::InvalidWitnessVersion},
      {"bc", "bc1pw5dgrnzv", Bech32Error::InvalidProgramLength},
      {"bc", "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v8n0nx0muaewav253zgeav",
       Bech32Error::InvalidProgramLength},
      {"bc", "BC1QR508D6QEJXTDG4Y5R3ZARVARYV98GJ9P", Bech32Error::InvalidProgramLength},
      {"tb", "tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq47Zagq", Bech32Error::MixedCase},
      {"bc", "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v07qwwzcrf", Bech32Error::InvalidPadding},
      {"tb", "tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vpggkg4j", Bech32Error::InvalidPadding},
      {"bc", "bc1gmk9yu", Bech32Error::InvalidWitnessVersion},
      {"bc", "tc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq5zuyut", Bech32Error::HrpMismatch},
  };
  for (const auto& c : bad) {
    const auto sw = segwit_decode(c.hrp, c.text);
    ASSERT_FALSE(sw) << c.text;
    EXPECT_EQ(sw.error(), c.error) << c.text << ": " << text(sw.error());
  }
}

TEST(Bech32, ConvertBitsPaddingRules) {
  EXPECT_EQ(convert_bits(hex("ff"), 8, 5, true), hex("1f1c"));
  EXPECT_EQ(convert_bits(hex("1f1c"), 5, 8, false), hex("ff"));
  EXPECT_FALSE(convert_bits(hex("1f1d"), 5, 8, false));    // non-zero leftover bits
  EXPECT_FALSE(convert_bits(hex("1f1c00"), 5, 8, false));  // a whole unused group
  EXPECT_FALSE(convert_bits(hex("20"), 5, 8, true));  // value out of range
}

TEST(Blech32, VariantsAndLongTexts) {
  Bytes data(100);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 32);
  for (const auto variant : {Bech32Variant::Bech32, Bech32Variant::Bech32m}) {
    const std::string text = blech32_encode("lq", data, variant);
    EXPECT_EQ(text.size(), 2 + 1 + data.size() + 12);
    const auto d = blech32_decode(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->variant, variant);
    EXPECT_EQ(d->data, data);
    // A blech32 text is not a bech32 text and the other way round.
    EXPECT_FALSE(bech32_decode(text, 1000));
    EXPECT_FALSE(blech32_decode(bech32_encode("lq", data, variant)));
  }
}

TEST(CodecFuzz, MutatedAndRandomTextsNeverCrash) {
  elements::testing::Mutator m(7);
  const std::string seeds[] = {
      "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
      "bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y",
      "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
  };
  for (int i = 0; i < 3000; ++i) {
    const std::string s = m.mutate(seeds[i % 3]);
    if (auto d = base58check_decode(s)) {
      EXPECT_EQ(base58check_encode(*d), s);
    }
    if (auto d = bech32_decode(s)) {
      EXPECT_EQ(d->data.size() + d->hrp.size() + 7, s.size());
    }
    if (auto d = blech32_decode(s)) {
      EXPECT_EQ(d->data.size() + d->hrp.size() + 13, s.size());
    }
    (void)segwit_decode("bc", s);
    const Bytes noise = m.noise(120);
    const std::string n(noise.begin(), noise.end());
    (void)base58_decode(n);
    (void)bech32_decode(n);
    (void)blech32_decode(n);
  }
}

}  // namespace

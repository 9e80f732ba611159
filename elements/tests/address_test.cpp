#include "elements/address.h"

#include <gtest/gtest.h>

#include "elements/base58.h"
#include "elements/bech32.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

const AddressParams& params_named(const std::string& network) {
  if (network == "liquid") return kLiquidParams;
  if (network == "liquidtestnet") return kLiquidTestnetParams;
  return kElementsRegtestParams;
}

const AddressParams* params_of_hrp(const std::string& hrp) {
  for (const auto* p : {&kLiquidParams, &kLiquidTestnetParams, &kElementsRegtestParams}) {
    if (p->blech_hrp == hrp || p->bech_hrp == hrp) return p;
  }
  return nullptr;
}

TEST(Address, ConfidentialVectorsParseWriteAndRebuild) {
  const auto vectors = elements::testing::load_vectors("confidential_addresses.json");
  int positive = 0;
  for (const auto& c : vectors) {
    const std::string comment = c["comment"];
    if (c.value("negative", false)) {
      const auto* p = params_of_hrp(c["blech32_hrp"]);
      ASSERT_NE(p, nullptr) << comment;
      EXPECT_FALSE(is_confidential_address(c["confidential_address"].get<std::string>(), *p)) << comment;
      continue;
    }
    ++positive;
    const AddressParams& params = params_named(c["network"]);
    const Bytes spk = hex(c["script_pubkey"]);
    const Bytes key = hex(c["blinding_public_key"]);
    const std::string conf = c["confidential_address"];
    const std::string plain = c["unconfidential_address"];

    const auto a = parse_address(conf, params);
    ASSERT_TRUE(a) << comment << ": " << text(a.error());
    ASSERT_TRUE(a->is_confidential());
    EXPECT_EQ(Bytes(a->blinding_pubkey->begin(), a->blinding_pubkey->end()), key) << comment;
    EXPECT_EQ(a->script_pubkey(), spk) << comment;
    EXPECT_EQ(a->to_string(), conf) << comment;
    EXPECT_EQ(a->to_unconfidential().to_string(), plain) << comment;
    EXPECT_TRUE(is_confidential_address(conf, params));

    const auto u = parse_address(plain, params);
    ASSERT_TRUE(u) << comment << ": " << text(u.error());
    EXPECT_FALSE(u->is_confidential());
    EXPECT_EQ(u->script_pubkey(), spk) << comment;
    EXPECT_FALSE(is_confidential_address(plain, params));

    BlindingPubkey k{};
    std::copy(key.begin(), key.end(), k.begin());
    const auto built = address_from_script(spk, params, k);
    ASSERT_TRUE(built) << comment;
    EXPECT_EQ(built->to_string(), conf) << comment;

    // The same address under any other network's parameters is refused as such.
    for (const auto* other : {&kLiquidParams, &kLiquidTestnetParams, &kElementsRegtestParams}) {
      if (*other == params) continue;
      for (const auto& t : {conf, plain}) {
        const auto wrong = parse_address(t, *other);
        ASSERT_FALSE(wrong) << comment << " " << t;
        EXPECT_EQ(wrong.error(), AddressError::WrongNetwork) << comment << " " << t;
      }
    }
  }
  EXPECT_GT(positive, 0);
}

TEST(Address, Refusals) {
  const Bytes hash(20, 0x11);
  const Bytes bad_key = [] {
    Bytes k(33, 0);
    k[0] = 0x02;  // x = 0 is not on the curve
    return k;
  }();
  auto confidential_segwit = [&](std::uint8_t version, ByteView key, std::size_t program_len,
                                 Bech32Variant variant) {
    Bytes raw(key.begin(), key.end());
    raw.resize(raw.size() + program_len, 0x22);
    Bytes data{version};
    const auto five = *convert_bits(raw, 8, 5, true);
    data.insert(data.end(), five.begin(), five.end());
    return blech32_encode("lq", data, variant);
  };
  const Bytes good_key = hex("03ce6b8501ec8e2daa8539226f290788be952fa42375efcf0698bb8c249c8e43d2");
  auto base58 = [](Bytes payload) { return base58check_encode(payload); };
  Bytes conf_bad_key{12, 57};
  conf_bad_key.insert(conf_bad_key.end(), bad_key.begin(), bad_key.end());
  conf_bad_key.insert(conf_bad_key.end(), hash.begin(), hash.end());
  Bytes unknown{0x99};
  unknown.insert(unknown.end(), hash.begin(), hash.end());
  Bytes short_payload{57, 1, 2, 3};

  const struct {
    std::string text;
    AddressError error;
  } cases[] = {
      {"", AddressError::InvalidEncoding},
      {"not an address", AddressError::InvalidEncoding},
      {"ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwuq", AddressError::BadChecksum},
      {"QEJR5Zx2VGYWXoFFYYg4KD7DPNdRWy6shW", AddressError::BadChecksum},
      {base58(unknown), AddressError::UnknownPrefix},
      {base58(short_payload), AddressError::InvalidLength},
      {base58(conf_bad_key), AddressError::InvalidBlindingKey},
      {confidential_segwit(0, bad_key, 20, Bech32Variant::Bech32), AddressError::InvalidBlindingKey},
      {confidential_segwit(0, good_key, 20, Bech32Variant::Bech32m), AddressError::WrongChecksumVariant},
      {confidential_segwit(1, good_key, 32, Bech32Variant::Bech32), AddressError::WrongChecksumVariant},
      {confidential_segwit(0, good_key, 21, Bech32Variant::Bech32), AddressError::InvalidWitnessProgram},
      {confidential_segwit(1, good_key, 41, Bech32Variant::Bech32m), AddressError::InvalidWitnessProgram},
      {confidential_segwit(17, good_key, 32, Bech32Variant::Bech32m), AddressError::InvalidWitnessVersion},
      // Bitcoin addresses are not Liquid addresses.
      {"bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", AddressError::InvalidEncoding},
  };
  for (const auto& c : cases) {
    const auto a = parse_address(c.text, kLiquidParams);
    ASSERT_FALSE(a) << c.text;
    EXPECT_EQ(a.error(), c.error) << c.text << ": " << text(a.error());
  }
  EXPECT_EQ(address_from_script(hex("6a0401020304"), kLiquidParams).error(),
            AddressError::UnsupportedScript);
  BlindingPubkey k{};
  std::copy(bad_key.begin(), bad_key.end(), k.begin());
  EXPECT_EQ(address_from_script(hex("0014751e76e8199196d454941c45d1b3a323f1433bd6"), kLiquidParams, k)
                .error(),
            AddressError::InvalidBlindingKey);
}

TEST(BitcoinAddress, NetworksAndKinds) {
  using N = BitcoinNetwork;
  const struct {
    const char* text;
    N network;
    AddressKind kind;
    const char* script;
  } ok[] = {
      {"1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", N::Main, AddressKind::P2pkh,
       "76a91477bff20c60e522dfaa3350c39b030a5d004e839a88ac"},
      {"3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", N::Main, AddressKind::P2sh,
       "a914b472a266d0bd89c13706a4132ccfb16f7c3b9fcb87"},
      {"bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", N::Main, AddressKind::Segwit,
       "0014751e76e8199196d454941c45d1b3a323f1433bd6"},
      {"mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", N::Testnet, AddressKind::P2pkh,
       "76a914243f1394f44554f4ce3fd68649c19adc483ce92488ac"},
      {"mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", N::Regtest, AddressKind::P2pkh,
       "76a914243f1394f44554f4ce3fd68649c19adc483ce92488ac"},
      {"tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c", N::Testnet, AddressKind::Segwit,
       "5120000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433"},
  };
  for (const auto& c : ok) {
    const auto a = parse_bitcoin_address(c.text, c.network);
    ASSERT_TRUE(a) << c.text << ": " << text(a.error());
    EXPECT_EQ(a->kind, c.kind);
    EXPECT_EQ(hex_encode(a->script_pubkey()), c.script) << c.text;
    EXPECT_EQ(a->to_string(), c.text);
  }
  const struct {
    const char* text;
    N network;
    AddressError error;
  } bad[] = {
      {"1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", N::Testnet, AddressError::WrongNetwork},
      {"mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", N::Main, AddressError::WrongNetwork},
      {"bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", N::Regtest, AddressError::WrongNetwork},
      {"tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c", N::Main, AddressError::WrongNetwork},
      {"bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5", N::Main, AddressError::BadChecksum},
      {"bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd", N::Main,
       AddressError::WrongChecksumVariant},
      {"QEJR5Zx2VGYWXoFFYYg4KD7DPNdRWy6shV", N::Main, AddressError::UnknownPrefix},
      {"lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
       N::Main, AddressError::InvalidEncoding},
  };
  for (const auto& c : bad) {
    const auto a = parse_bitcoin_address(c.text, c.network);
    ASSERT_FALSE(a) << c.text;
    EXPECT_EQ(a.error(), c.error) << c.text << ": " << text(a.error());
    EXPECT_FALSE(is_bitcoin_address(c.text, c.network));
  }
}

TEST(AddressFuzz, MutatedAddressesGiveErrorsOrRoundTrip) {
  const auto vectors = elements::testing::load_vectors("confidential_addresses.json");
  std::vector<std::string> seeds;
  for (const auto& c : vectors) {
    seeds.push_back(c["confidential_address"]);
    if (c.contains("unconfidential_address")) seeds.push_back(c["unconfidential_address"]);
  }
  seeds.push_back("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
  seeds.push_back("bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y");
  elements::testing::Mutator m(11);
  for (int i = 0; i < 5000; ++i) {
    const std::string s = m.mutate(seeds[i % seeds.size()]);
    for (const auto* p : {&kLiquidParams, &kLiquidTestnetParams, &kElementsRegtestParams}) {
      if (const auto a = parse_address(s, *p)) {
        EXPECT_EQ(parse_address(a->to_string(), *p), a) << s;
      }
    }
    for (const auto n : {BitcoinNetwork::Main, BitcoinNetwork::Testnet, BitcoinNetwork::Regtest}) {
      if (const auto a = parse_bitcoin_address(s, n)) {
        EXPECT_EQ(parse_bitcoin_address(a->to_string(), n), a) << s;
      }
    }
  }
}

}  // namespace

#include "elements/bip32.h"

#include <gtest/gtest.h>

#include "elements/base58.h"
#include "elements/hash.h"
#include "elements/slip77.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

TEST(Bip32, ReferenceVectorsDeriveSerialiseAndParse) {
  for (const auto& group : elements::testing::load_vectors("bip32.json")) {
    const std::string name = group["comment"];
    const auto master = ExtendedKey::from_seed(hex(group["seed"]));
    ASSERT_TRUE(master) << name;
    for (const auto& k : group["keys"]) {
      const std::string path_text = k["path"];
      const auto path = parse_path(path_text);
      ASSERT_TRUE(path) << path_text;
      EXPECT_EQ(format_path(*path), path_text);
      const auto key = master->derive_path(*path);
      ASSERT_TRUE(key) << name << " " << path_text;
      EXPECT_EQ(key->depth(), k["depth"].get<int>());
      EXPECT_EQ(key->child_number(), k["child_number"].get<std::uint32_t>());
      EXPECT_EQ(hex_of(key->chain_code()), k["chain_code"]);
      EXPECT_EQ(hex_of(*key->secret_key()), k["private_key"]);
      EXPECT_EQ(hex_of(key->public_key()), k["public_key"]);
      EXPECT_EQ(hex_of(key->parent_fingerprint()), k["parent_fingerprint"]);
      EXPECT_EQ(hex_of(key->fingerprint()), k["fingerprint"]);
      EXPECT_EQ(key->to_string(), k["xprv"]) << name << " " << path_text;
      EXPECT_EQ(key->neuter().to_string(), k["xpub"]) << name << " " << path_text;

      const auto xprv = ExtendedKey::from_string(k["xprv"].get<std::string>());
      ASSERT_TRUE(xprv);
      EXPECT_EQ(*xprv, *key);
      const auto xpub = ExtendedKey::from_string(k["xpub"].get<std::string>());
      ASSERT_TRUE(xpub);
      EXPECT_FALSE(xpub->is_private());
      EXPECT_EQ(*xpub, key->neuter());
    }
  }
}

TEST(Bip32, PublicDerivationMatchesPrivateAndRefusesHardened) {
  const auto master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"));
  const auto account = master->derive_path(std::vector<std::uint32_t>{84 | kHardened, 1776 | kHardened, kHardened});
  ASSERT_TRUE(account);
  const std::vector<std::uint32_t> tail{1, 7};
  EXPECT_EQ(account->neuter().derive_path(tail), account->derive_path(tail)->neuter());
  EXPECT_EQ(account->neuter().derive(kHardened).error(), Bip32Error::HardenedFromPublic);
  EXPECT_FALSE(account->neuter().secret_key());

  const auto test_master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"), false);
  EXPECT_TRUE(test_master->to_string().starts_with("tprv"));
  EXPECT_TRUE(test_master->neuter().to_string().starts_with("tpub"));
  EXPECT_EQ(ExtendedKey::from_string(test_master->to_string()), test_master);

  EXPECT_EQ(ExtendedKey::from_seed(Bytes(15, 1)).error(), Bip32Error::InvalidSeed);
  EXPECT_EQ(ExtendedKey::from_seed(Bytes(65, 1)).error(), Bip32Error::InvalidSeed);
}

TEST(Bip32, MalformedSerialisationsAreRefused) {
  const auto master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"));
  const auto child = master->derive(kHardened);
  const Bytes xprv = child->serialize();
  const Bytes xpub = child->neuter().serialize();
  auto with = [](Bytes b, std::size_t at, ByteView patch) {
    std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  const Bytes master_bytes = master->serialize();
  const struct {
    const char* what;
    Bytes bytes;
    Bip32Error error;
  } cases[] = {
      {"private version on public data", with(xpub, 0, hex("0488ade4")), Bip32Error::InvalidKeyData},
      {"public version on private data", with(xprv, 0, hex("0488b21e")), Bip32Error::InvalidKeyData},
      {"unknown version", with(xpub, 0, hex("01020304")), Bip32Error::UnknownVersion},
      {"uncompressed point prefix", with(xpub, 45, hex("04")), Bip32Error::InvalidKeyData},
      {"point off the curve", with(xpub, 45, hex("020000000000000000000000000000000000000000000000000000000000000000")),
       Bip32Error::InvalidKeyData},
      {"secret zero", with(xprv, 46, Bytes(32, 0)), Bip32Error::InvalidKeyData},
      {"secret above the order", with(xprv, 46, Bytes(32, 0xff)), Bip32Error::InvalidKeyData},
      {"private key prefix 01", with(xprv, 45, hex("01")), Bip32Error::InvalidKeyData},
      {"depth 0 with parent fingerprint", with(master_bytes, 5, hex("01020304")), Bip32Error::InvalidDepthZero},
      {"depth 0 with child number", with(master_bytes, 9, hex("00000001")), Bip32Error::InvalidDepthZero},
      {"short", Bytes(xprv.begin(), xprv.end() - 1), Bip32Error::InvalidLength},
  };
  for (const auto& c : cases) {
    const auto k = ExtendedKey::from_string(base58check_encode(c.bytes));
    ASSERT_FALSE(k) << c.what;
    EXPECT_EQ(k.error(), c.error) << c.what;
  }
  EXPECT_EQ(ExtendedKey::from_string("xpub").error(), Bip32Error::InvalidEncoding);
}

TEST(Bip32, PathTexts) {
  const struct {
    const char* text;
    std::vector<std::uint32_t> path;
  } ok[] = {
      {"m", {}},
      {"", {}},
      {"m/84'/1776'/0'", {84 | kHardened, 1776 | kHardened, kHardened}},
      {"84h/1'/0H/1/2", {84 | kHardened, 1 | kHardened, kHardened, 1, 2}},
      {"m/2147483647'", {0xffffffffu}},
      {"0", {0}},
  };
  for (const auto& c : ok) EXPECT_EQ(parse_path(c.text), c.path) << c.text;
  for (const char* bad : {"m/", "m//1", "/1", "m/2147483648", "m/1''", "m/-1", "m/+1", "m/1x", "m/ 1",
                          "x/1", "m/99999999999"}) {
    EXPECT_EQ(parse_path(bad).error(), Bip32Error::InvalidPath) << bad;
  }
}

TEST(Slip132, FormsDecodeToThePlainKey) {
  // BIP84 account key of the "abandon ... about" mnemonic, in its zpub form.
  const auto seed = hex(
      "5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc19a5ac40b389cd370d086206dec8aa6c43daea6690f20ad3d8d48b2d2ce9e38e4");
  const auto account = ExtendedKey::from_seed(seed)->derive_path(*parse_path("m/84'/0'/0'"));
  ASSERT_TRUE(account);
  const std::string zpub = encode_slip132_pubkey(*account, Slip132Script::P2wpkh);
  EXPECT_EQ(zpub, "zpub6rFR7y4Q2AijBEqTUquhVz398htDFrtymD9xYYfG1m4wAcvPhXNfE3EfH1r1ADqtfSdVCToUG868RvUUkgDKf31mGDtKsAYz2oz2AGutZYs");

  for (const auto& form : kSlip132Forms) {
    const auto key = ExtendedKey::from_seed(seed, form.mainnet)->derive(kHardened)->neuter();
    const std::string text = encode_slip132_pubkey(key, form.script);
    EXPECT_TRUE(text.starts_with(form.prefix)) << text;
    const auto d = decode_slip132_pubkey(text);
    ASSERT_TRUE(d) << form.prefix;
    EXPECT_EQ(d->form.prefix, form.prefix);
    EXPECT_EQ(d->key, key);
  }
  const auto master = ExtendedKey::from_seed(seed);
  EXPECT_EQ(decode_slip132_pubkey(master->to_string()).error(), Slip132Error::InvalidVersion);
  EXPECT_EQ(decode_slip132_pubkey(base58check_encode(hex("0488b2"))).error(), Slip132Error::InvalidVersion);
  EXPECT_EQ(decode_slip132_pubkey("zpub0").error(), Slip132Error::Base58);
  Bytes bad = master->neuter().serialize(0x04b24746);
  bad[45] = 0x04;
  EXPECT_EQ(decode_slip132_pubkey(base58check_encode(bad)).error(), Slip132Error::Bip32);
}

TEST(Slip77, MasterKeysScriptKeysAndDeterministicBlinders) {
  for (const auto& c : elements::testing::load_vectors("slip77.json")) {
    const auto master = slip77_master_blinding_key(hex(c["bip39_seed"]));
    EXPECT_EQ(hex_of(master), c["master_blinding_key"]) << c["comment"];
    for (const auto& d : c["derived"]) {
      const Bytes spk = hex(d["script_pubkey"]);
      EXPECT_EQ(hex_of(slip77_blinding_private_key(master, spk)), d["blinding_private_key"]);
      EXPECT_EQ(hex_of(*slip77_blinding_public_key(master, spk)), d["blinding_public_key"]);
    }
    if (!c.contains("deterministic_blinders")) continue;
    const auto& db = c["deterministic_blinders"];
    const Bytes hp = hex(db["hash_prevouts"]);
    for (const auto& o : db["outputs"]) {
      const auto b = deterministic_blinders(master, hp, o["output_index"].get<std::uint32_t>());
      EXPECT_EQ(hex_of(b.abf), o["abf"]);
      EXPECT_EQ(hex_of(b.vbf), o["vbf"]);
    }
  }
}

TEST(Bip32Fuzz, MutatedKeysAndPaths) {
  const auto master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"));
  const std::string seeds[] = {master->to_string(), master->neuter().to_string(),
                               master->derive(3)->neuter().to_string()};
  elements::testing::Mutator m(5);
  for (int i = 0; i < 3000; ++i) {
    const std::string s = m.mutate(seeds[i % 3]);
    if (const auto k = ExtendedKey::from_string(s)) {
      EXPECT_EQ(k->to_string(), s);
    }
    (void)decode_slip132_pubkey(s);
    const std::string p = m.mutate(std::string("m/84'/1776'/0'/1/2"));
    if (const auto path = parse_path(p)) {
      EXPECT_EQ(parse_path(format_path(*path)), path);
    }
  }
}

}  // namespace

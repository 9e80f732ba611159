#include "elements/descriptor.h"

#include <gtest/gtest.h>

#include "elements/hash.h"
#include "elements/script.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

const nlohmann::json* bip32_group(const nlohmann::json& groups, const std::string& mnemonic) {
  for (const auto& g : groups) {
    if (g.value("mnemonic", "") == mnemonic) return &g;
  }
  return nullptr;
}

std::string key_at(const nlohmann::json& group, const std::string& path, const char* field) {
  for (const auto& k : group["keys"]) {
    if (k["path"] == path) return k[field];
  }
  ADD_FAILURE() << "no key at " << path;
  return {};
}

TEST(Descriptor, ChecksumsAndTaprootKeyPathOutputs) {
  EXPECT_EQ(descriptor_checksum("raw(deadbeef)"), "89f8spxm");
  EXPECT_FALSE(descriptor_checksum("raw(deadbeef)\x01"));

  const auto v = elements::testing::load_vectors("copied/libwally-core/bip341_vectors.json");
  int seen = 0;
  for (const auto& c : v["scriptPubKey"]) {
    if (!c["given"]["scriptTree"].is_null()) continue;
    ++seen;
    const std::string desc = "tr(" + c["given"]["internalPubkey"].get<std::string>() + ")";
    const auto d = parse_descriptor(desc + "#" + *descriptor_checksum(desc));
    ASSERT_TRUE(d) << desc;
    EXPECT_EQ(hex_encode(*d->script_pubkey(0, 0)), c["expected"]["scriptPubKey"]);
  }
  EXPECT_GT(seen, 0);
}

MasterBlindingKey cd_master(const ConfidentialDescriptor& cd) {
  return std::get<Slip77Key>(cd.blinding).key;
}

TEST(Descriptor, LiquidAccountDescriptorsDeriveTheWalletScripts) {
  const auto groups = elements::testing::load_vectors("bip32.json");
  const std::string mnemonic = "all all all all all all all all all all all all";
  const auto* g = bip32_group(groups, mnemonic);
  ASSERT_NE(g, nullptr);
  const std::string fingerprint = key_at(*g, "m", "fingerprint");
  std::string master_blinding;
  for (const auto& c : elements::testing::load_vectors("slip77.json")) {
    if (c["mnemonic"] == mnemonic && c["passphrase"] == "") master_blinding = c["master_blinding_key"];
  }
  ASSERT_FALSE(master_blinding.empty());

  const struct {
    const char* wrapper;
    const char* closer;
    const char* purpose;
    bool nested;
  } kinds[] = {{"elwpkh", "", "84", false}, {"elsh(wpkh", ")", "49", true}};
  for (const auto& k : kinds) {
    const std::string account_path = std::string("m/") + k.purpose + "'/1776'/0'";
    const std::string xpub = key_at(*g, account_path, "xpub");
    const std::string text = "ct(slip77(" + master_blinding + ")," + k.wrapper + "([" + fingerprint + "/" +
                             k.purpose + "h/1776h/0h]" + xpub + "/<0;1>/*)" + k.closer + ")";
    const std::string full = text + "#" + *descriptor_checksum(text);
    const auto cd = parse_confidential_descriptor(full);
    ASSERT_TRUE(cd) << full << ": " << elements::text(cd.error());
    EXPECT_EQ(cd->to_string_with_checksum(), full);
    EXPECT_EQ(hex_of(cd_master(*cd)), master_blinding);
    EXPECT_EQ(cd->descriptor.key.branches(), 2u);
    ASSERT_TRUE(cd->descriptor.key.origin);
    EXPECT_EQ(hex_of(cd->descriptor.key.origin->fingerprint), fingerprint);
    // The inner descriptor text starts with "el" and carries its own checksum.
    const std::string inner = cd->descriptor.to_string_with_checksum();
    EXPECT_TRUE(inner.starts_with("el"));
    EXPECT_EQ(inner.substr(inner.size() - 9, 1), "#");

    for (const auto& [branch, index] : {std::pair<std::size_t, std::uint32_t>{0, 0}, {0, 1}, {1, 0}}) {
      const std::string path = account_path + "/" + std::to_string(branch) + "/" + std::to_string(index);
      bool known = false;
      for (const auto& key : (*g)["keys"]) known = known || key["path"] == path;
      if (!known) continue;
      const Bytes pub = hex(key_at(*g, path, "public_key"));
      const Bytes want = k.nested ? p2sh_p2wpkh_script(pub) : p2wpkh_script(hash160(pub));
      const auto spk = cd->descriptor.script_pubkey(branch, index);
      ASSERT_TRUE(spk) << path;
      EXPECT_EQ(*spk, want) << path;
      EXPECT_EQ(cd->blinding_public_key(want),
                slip77_blinding_public_key(cd_master(*cd), want).value_or(PublicKey{}));
      const auto addr = cd->address(branch, index, kLiquidParams);
      ASSERT_TRUE(addr);
      EXPECT_TRUE(addr->is_confidential());
      EXPECT_EQ(addr->script_pubkey(), want);
    }
    EXPECT_EQ(cd->descriptor.script_pubkey(2, 0).error(), DescriptorError::InvalidIndex);
    EXPECT_EQ(cd->descriptor.script_pubkey(0, kHardened).error(), DescriptorError::InvalidIndex);
  }
}

TEST(Descriptor, ViewKeyBlindingFollowsTheTweak) {
  for (const auto& c : elements::testing::load_vectors("elip150.json")) {
    const Bytes spk = hex(c["script_pubkey"]);
    const std::string inner = "elwpkh(" + c["descriptor_blinding_public_key"].get<std::string>() + ")";
    const auto by_secret =
        parse_confidential_descriptor("ct(" + c["descriptor_blinding_private_key"].get<std::string>() + "," + inner + ")");
    ASSERT_TRUE(by_secret) << c["comment"];
    EXPECT_EQ(hex_of(*by_secret->blinding_private_key(spk)), c["output_blinding_private_key"]);
    EXPECT_EQ(hex_of(*by_secret->blinding_public_key(spk)), c["output_blinding_public_key"]);
    const auto by_pub =
        parse_confidential_descriptor("ct(" + c["descriptor_blinding_public_key"].get<std::string>() + "," + inner + ")");
    ASSERT_TRUE(by_pub);
    EXPECT_EQ(hex_of(*by_pub->blinding_public_key(spk)), c["output_blinding_public_key"]);
    EXPECT_EQ(by_pub->blinding_private_key(spk).error(), DescriptorError::InvalidBlindingKey);
    EXPECT_EQ(hex_of(elip150_tweak(*by_pub->descriptor.key.pubkey, spk)), c["tweak"]);
  }
}

TEST(Descriptor, Refusals) {
  const auto master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"));
  const std::string xpub = master->neuter().to_string();
  const std::string pub = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";
  const std::string key32(64, '1');
  const struct {
    std::string text;
    DescriptorError error;
  } plain[] = {
      {"wpkh(" + pub + ")#00000000", DescriptorError::InvalidChecksum},
      {"wpkh(" + pub + ")#short", DescriptorError::InvalidChecksum},
      {"wpkh(" + pub + ")\x01", DescriptorError::InvalidCharacter},
      {"wpkh(" + xpub + "/1h/*)", DescriptorError::HardenedFromPublic},
      {"wpkh(" + xpub + "/*h)", DescriptorError::HardenedFromPublic},
      {"wpkh(" + xpub + "/<0;1>/<2;3>/*)", DescriptorError::Syntax},
      {"wpkh(" + xpub + "/<0;0>/*)", DescriptorError::Syntax},
      {"wpkh(" + xpub + "/2147483648/*)", DescriptorError::InvalidKey},
      {"wpkh([d34db33/0]" + pub + ")", DescriptorError::InvalidKey},
      {"wpkh(" + pub.substr(2) + ")", DescriptorError::InvalidKey},
      {"wpkh(" + pub + "," + pub + ")", DescriptorError::Syntax},
      {"wpkh(" + pub, DescriptorError::Syntax},
      {"wsh(pk(" + pub + "))", DescriptorError::UnsupportedShape},
      {"tr(" + pub + ",pk(" + pub + "))", DescriptorError::UnsupportedShape},
  };
  for (const auto& c : plain) {
    const auto d = parse_descriptor(c.text);
    ASSERT_FALSE(d) << c.text;
    EXPECT_EQ(d.error(), c.error) << c.text << ": " << text(d.error());
  }
  const struct {
    std::string text;
    DescriptorError error;
  } confidential[] = {
      {"ct(slip77(" + key32 + "),wpkh(" + pub + "))", DescriptorError::UnsupportedShape},
      {"ct(slip77(" + key32.substr(1) + "),elwpkh(" + pub + "))", DescriptorError::InvalidBlindingKey},
      {"ct(" + std::string(64, '0') + ",elwpkh(" + pub + "))", DescriptorError::InvalidBlindingKey},
      {"ct(elip151,elwpkh(" + pub + "))", DescriptorError::InvalidBlindingKey},
      {"ct(slip77(" + key32 + "))", DescriptorError::Syntax},
      {"elwpkh(" + pub + ")", DescriptorError::Syntax},
  };
  for (const auto& c : confidential) {
    const auto d = parse_confidential_descriptor(c.text);
    ASSERT_FALSE(d) << c.text;
    EXPECT_EQ(d.error(), c.error) << c.text << ": " << text(d.error());
  }
}

TEST(DescriptorFuzz, MutatedDescriptorsNeverCrash) {
  const auto master = ExtendedKey::from_seed(hex("000102030405060708090a0b0c0d0e0f"));
  const std::string body = "ct(slip77(" + std::string(64, 'a') + "),elsh(wpkh([01020304/49h/1h/0h]" +
                           master->neuter().to_string() + "/<0;1>/*)))";
  const std::string seeds[] = {body + "#" + *descriptor_checksum(body), body,
                               "eltr(0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798)"};
  elements::testing::Mutator m(17);
  for (int i = 0; i < 2000; ++i) {
    const std::string s = m.mutate(seeds[i % 3]);
    if (const auto d = parse_confidential_descriptor(s)) {
      (void)d->address(0, 5, kLiquidTestnetParams);
      EXPECT_TRUE(parse_confidential_descriptor(d->to_string_with_checksum()));
    }
    if (const auto d = parse_descriptor(s)) {
      (void)d->script_pubkey(0, 1);
      EXPECT_TRUE(parse_descriptor(d->to_string_with_checksum()));
    }
  }
}

}  // namespace

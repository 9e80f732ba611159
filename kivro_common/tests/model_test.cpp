/*
 * Checks the wallet model's functions with keys derived on the spot from fixed seeds. The first
 * tests wrap extended keys as SLIP-132 strings or descriptors, pass them to credentials_accounts
 * and compare the accounts or the error kind. The later ones cover settings merging,
 * derivation-path tails, network parameters, transaction classification and notifications. The
 * tests share only the helpers at the top, whose common seed byte 0x42 ties the master fingerprint
 * to the account keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "elements/base58.h"
#include "elements/bip32.h"
#include "kivro_common/model.h"
#include "kivro_common/network.h"
#include "kivro_common/notification.h"

namespace kivro_common {
namespace {

using K = CommonError::Kind;
// Added to a child number to make the step hardened: 84 + H is the step a descriptor writes as
// 84'.
constexpr std::uint32_t H = elements::kHardened;

// Derives purpose'/coin'/account' from a seed of 32 equal bytes. Hardened steps need the private
// key, so neuter() can only come after the derivation. Another seed byte gives an unrelated key at
// the same path.
elements::ExtendedKey account_key(bool mainnet, std::uint32_t purpose, std::uint32_t coin, std::uint32_t account,
                                  std::uint8_t seed = 0x42) {
  auto master = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, seed), mainnet);
  const std::uint32_t path[] = {purpose + H, coin + H, account + H};
  return master->derive_path(path)->neuter();
}

// Master fingerprint of the default seed, as the hex text of a descriptor's key origin. A BIP-32
// fingerprint hashes the public key alone, so the network flag passed here has no effect on it.
std::string fingerprint_hex() {
  return elements::hex_encode(elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 0x42), false)->fingerprint());
}

TEST(Slip132, KeysToAccounts) {
  const auto zpub = elements::encode_slip132_pubkey(account_key(true, 84, 0, 3), elements::Slip132Script::P2wpkh);
  // The version prefix has to tell the network and the script type, because a serialized key holds
  // its own child number but not the purpose step above it.
  auto decoded = decode_slip132_xpub(zpub);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->mainnet);
  EXPECT_EQ(decoded->script_type, ScriptType::P2wpkh);
  const auto ypub = elements::encode_slip132_pubkey(account_key(true, 49, 0, 0), elements::Slip132Script::P2shP2wpkh);
  EXPECT_EQ(decode_slip132_xpub(ypub)->script_type, ScriptType::P2shP2wpkh);

  auto accounts = credentials_accounts(WatchOnlyCredentials{WatchOnlyCredentials::Slip132{{zpub}}}, true, false);
  ASSERT_TRUE(accounts) << accounts.error().text();
  // Path account 3 with P2wpkh gives 49 = 3 * 16 + 1; path account 0 gives 1 in the descriptor
  // test below.
  EXPECT_EQ(accounts->accounts.at(0).account_num, 49u);

  struct Case {
    WatchOnlyCredentials creds;
    bool mainnet, liquid;
    K kind;
  };
  // The neutered account key can still derive this child because the step is not hardened. An
  // account key has to end in a hardened step, so this one is refused below.
  auto child5 = account_key(true, 84, 0, 0).derive(5)->neuter();  // unhardened child 5
  // Each row breaks one condition of the accepted call above: a Liquid request, a test-network
  // request with a mainnet key, and a key below account level.
  const Case cases[] = {
      {{WatchOnlyCredentials::Slip132{{zpub}}}, true, true, K::UnsupportedDescriptor},
      {{WatchOnlyCredentials::Slip132{{zpub}}}, false, false, K::MismatchingNetwork},
      {{WatchOnlyCredentials::Slip132{{elements::encode_slip132_pubkey(child5, elements::Slip132Script::P2wpkh)}}},
       true, false, K::UnexpectedChildNumber},
  };
  for (const auto& c : cases) {
    auto r = credentials_accounts(c.creds, c.mainnet, c.liquid);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, c.kind) << r.error().debug_string();
  }
  // A multisignature prefix (Zpub) is not a single-key form.
  const auto zpub_multi = elements::base58check_encode(account_key(true, 48, 0, 0).serialize(0x02aa7ed3));
  // The checksum is freshly computed and valid, so the refusal comes from the version bytes and
  // not from a damaged string.
  EXPECT_EQ(decode_slip132_xpub(zpub_multi).error().kind, K::InvalidSlip132Version);
}

TEST(Descriptors, AccountsOfSingleKeyShapes) {
  const auto tpub = account_key(false, 84, 1, 0).to_string();
  const std::string fp = fingerprint_hex();
  // The bracketed origin holds the master fingerprint and the path to the account key; the account
  // number and fingerprint checked below come from it.
  const std::string wpkh = "wpkh([" + fp + "/84'/1'/0']" + tpub + "/0/*)";
  auto a = credentials_accounts(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{wpkh}}}, false, false);
  ASSERT_TRUE(a) << a.error().debug_string();
  EXPECT_EQ(a->accounts.at(0).account_num, 1u);
  EXPECT_EQ(elements::hex_encode(a->master_fingerprint), fp);

  const std::string slip77 = std::string(64, 'a');
  // On Liquid the ct() wrapper carries the blinding key beside the inner descriptor, and <0;1>
  // covers the external and internal chains in one text.
  const std::string ct = "ct(slip77(" + slip77 + "),elwpkh([" + fp + "/84'/1'/0']" + tpub + "/<0;1>/*))";
  auto liquid = credentials_accounts(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{ct}}}, false, true);
  ASSERT_TRUE(liquid) << liquid.error().debug_string();
  EXPECT_EQ(elements::hex_encode(*liquid->master_blinding_key), slip77);

  // The second text nests scripts in an unsupported shape, and the third has no key origin, so
  // there is no account path to read.
  for (const std::string& bad : {"wpkh([" + fp + "/84'/0'/0']" + tpub + "/0/*)",  // coin type 0 on a test network
                                 "sh(wsh(pkh(" + tpub + ")))", "wpkh(" + tpub + "/0/*)"}) {
    auto r = parse_account_descriptor(bad, 1, false);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().kind, K::UnsupportedDescriptor);
  }

  // Seed 0x43 puts a different key under the same origin, so both descriptors claim account 1 with
  // conflicting keys.
  const auto other = account_key(false, 84, 1, 0, 0x43).to_string();
  const std::string clash = "wpkh([" + fp + "/84'/1'/0']" + other + "/0/*)";
  auto mismatch = credentials_accounts(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{wpkh, clash}}}, false, false);
  EXPECT_EQ(mismatch.error().kind, K::MismatchingXpub);
  // This is a different account from wpkh, so no keys clash; what disagrees is the master
  // fingerprint, 00000001 against fp.
  const std::string pkh = "pkh([00000001/44'/1'/0']" + account_key(false, 44, 1, 0).to_string() + "/0/*)";
  auto fps = credentials_accounts(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{wpkh, pkh}}}, false, false);
  EXPECT_EQ(fps.error().kind, K::MismatchingDescriptor);

  // The derived master key depends on the credentials' text, order included.
  auto m1 = credentials_master_xpub(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{wpkh, pkh}}}, false);
  auto m2 = credentials_master_xpub(WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{pkh, wpkh}}}, false);
  EXPECT_NE(m1->to_string(), m2->to_string());
  EXPECT_EQ((WatchOnlyCredentials{WatchOnlyCredentials::CoreDescriptors{{"a"}}}.to_json()), R"({"core_descriptors":["a"]})");
}

TEST(Model, SettingsPathsAndScripts) {
  Settings s;
  // The defaults are BTC, 12, 5, USD, BITFINEX and true, so each checked value except altimeout
  // proves that the update took effect.
  ASSERT_TRUE(settings_update(s, nlohmann::json::parse(
                                     R"({"unit":"sats","required_num_blocks":3,"altimeout":"x","pricing":{"currency":"XBT","exchange":"K"},"sound":false})")));
  EXPECT_EQ(s.unit, "sats");
  EXPECT_EQ(s.required_num_blocks, 3u);
  EXPECT_EQ(s.altimeout, 5u);  // a value of another kind is ignored
  EXPECT_EQ(s.pricing.currency, "BTC");
  EXPECT_EQ(s.pricing.exchange, "K");
  EXPECT_FALSE(s.sound);
  // A two-letter ticker is an error, whereas a value of the wrong JSON kind is skipped.
  EXPECT_EQ(settings_update(s, nlohmann::json::parse(R"({"pricing":{"currency":"EU"}})")).error().text(),
            "Generic(ticker length less than 3)");

  // This is 84'/1'/0'/1/7. The last two steps are chain and index: chain 1 is the internal one,
  // and 7 becomes the pointer.
  const std::uint32_t path[] = {84 + H, 1 + H, H, 1, 7};
  auto tail = path_tail_pointer(path);
  EXPECT_TRUE(tail->is_internal);
  EXPECT_EQ(tail->pointer, 7u);
  const std::uint32_t hardened_tail[] = {1, 7 + H};
  EXPECT_EQ(path_tail_pointer(hardened_tail).error().text(), "Generic(Unexpected derivation path)");
  EXPECT_FALSE(path_tail_pointer(std::span<const std::uint32_t>(path, 1)));

  // Byte 0x16 pushes the 22 bytes after it: version 0x00, then 0x14 pushing a 20-byte key hash. In
  // all 1 + 1 + 1 + 20 = 23.
  const auto script = p2shwpkh_script_sig(account_key(true, 49, 0, 0).public_key());
  ASSERT_EQ(script.size(), 23u);
  EXPECT_EQ(script[0], 0x16);
  EXPECT_EQ(script[1], 0x00);
  EXPECT_EQ(script[2], 0x14);

  ParsedAccount p{account_key(true, 84, 0, 0), 1, elements::Fingerprint{1, 2, 3, 4}, std::nullopt};
  EXPECT_TRUE(parsed_account_json(p).starts_with(R"({"account_num":1,"xpub":")"));
  EXPECT_TRUE(parsed_account_json(p).ends_with(R"(","master_xpub_fingerprint":"01020304","master_blinding_key":null})"));
}

TEST(NetworkParameters, DerivedValues) {
  NetworkParameters p;
  p.liquid = true;
  p.mainnet = false;
  p.development = true;
  // The development flag turns a network that is not mainnet into regtest.
  EXPECT_EQ(p.network_id(), (NetworkId{NetworkId::Chain::Liquid, NetworkId::Net::Regtest}));
  p.liquid = false;
  EXPECT_EQ(p.network_id().value(), 4);

  p.asset_registry_url = "https://registry";
  p.asset_registry_onion_url = "";
  p.use_tor = true;
  EXPECT_EQ(p.registry_url(), "https://registry");
  p.asset_registry_url.reset();
  EXPECT_EQ(p.registry_url().error().text(), "Generic(asset_registry_url not available)");
  EXPECT_EQ(p.policy_asset_id().error().text(), "Generic(no policy asset)");
  p.server_url = "not a url";
  EXPECT_EQ(p.effective_server_url().error().kind, K::InvalidUrl);
  // use_tor is still set, so the onion address is chosen and the unusable server_url no longer
  // matters.
  p.server_onion_url = "http://abc.onion";
  EXPECT_EQ(p.effective_server_url(), "http://abc.onion");
  p.server_onion_url = "https://";
  EXPECT_EQ(p.effective_server_url().error().text(), "Invalid URL: https://");
  // The length is that of a compressed key, 2 + 64 digits, but z is not a hex digit.
  p.server_public_key = "02" + std::string(64, 'z');
  EXPECT_EQ(p.parse_server_public_key().error().kind, K::ParsePublicKey);

  // The same key material as a main- and a test-network key: one hash id.
  p.mainnet = false;
  p.development = false;
  auto test_key = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 9), false)->neuter();
  // Serializing under the mainnet version changes only the version bytes; depth, child number,
  // chain code and key stay the same.
  auto main_key = elements::ExtendedKey::from_bytes(test_key.serialize(elements::kXpubVersion));
  NetworkParameters main = p;
  main.mainnet = true;
  EXPECT_EQ(p.xpub_hash_id(test_key), main.xpub_hash_id(*main_key));
  EXPECT_EQ(p.xpub_hash_id(test_key).size(), 64u);

  // Mainnet and development exclude each other. liquid is left alone, so lq=true in the message is
  // its default.
  NetworkParameters bad;
  bad.mainnet = true;
  bad.development = true;
  // This style runs the dying statement in a freshly started test process, which is more reliable
  // than a bare fork when other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(bad.network_id(), "inconsistent network parameters: lq=true, main=true, dev=true");
}

TEST(TransactionKind, Rules) {
  const auto a = brevisto_types::AssetId::from_hex_or_die(std::string(64, 'a'));
  const auto b = brevisto_types::AssetId::from_hex_or_die(std::string(64, 'b'));
  // The flags outrank the amounts: +5 gives 3 here but 1 without the flag. With no flag the signs
  // decide: positive 1, negative 2, mixed 5.
  EXPECT_EQ(transaction_type({{a, 5}}, false, true), 3);
  EXPECT_EQ(transaction_type({}, true, false), 4);
  EXPECT_EQ(transaction_type({}, false, true), 3);
  EXPECT_EQ(transaction_type({{a, -5}}, false, false), 2);
  EXPECT_EQ(transaction_type({{a, 5}, {b, -1}}, false, false), 5);
  EXPECT_EQ(transaction_type({{a, 5}}, false, false), 1);
  // An input signals when its sequence is below 0xfffffffe, and a single such input is enough.
  EXPECT_FALSE(signals_rbf({0xfffffffe, 0xffffffff}));
  EXPECT_TRUE(signals_rbf({0xffffffff, 0xfffffffd}));

  int seen = 0;
  NotificationSender sender;
  sender.send(NotificationSender::network(0, 1));  // no handler: a warning only
  sender.set_handler(std::make_shared<NotificationSender::Handler>([&](const Notification& n) { seen += n.subaccount ? 1 : 0; }));
  sender.send(NotificationSender::subaccounts({1, 2}));
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(NotificationSender::subaccount(3).subaccount->event_type, 0);
}

}  // namespace
}  // namespace kivro_common

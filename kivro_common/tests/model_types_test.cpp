/*
 * Pins the exact messages and values where the model meets JSON. read_json turns a text into a
 * model type; failures are compared by their full message and successes by their members. Later
 * tests write credentials to JSON and read them back, and build unspent outputs, notifications and
 * blinding keys from wallet data with known results. No state passes from one test to the next.
 */
#include "kivro_common/model_types.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kivro_common/exchange_rates.h"

namespace kivro_common {
namespace {

// Returns the error message of reading text as a T. A successful read gives "read", which matches
// none of the wanted messages, so a case that wrongly succeeds shows up as a mismatch.
template <typename T>
std::string read_error(std::string_view text) {
  auto r = read_json<T>(text);
  return r ? std::string("read") : r.error().text();
}

TEST(ModelReader, ReportsWhatItExpected) {
  struct Case {
    std::string got;
    std::string want;
  };
  // A failure inside a member is prefixed with its path, as in "pricing:" or "list[0].address:",
  // while a failure of the outermost value has no prefix. A wrong JSON kind is an invalid type; a
  // right kind with an unacceptable value is an invalid value. The integers -1 and 4294967296 =
  // 2^32 lie just outside the two ends of u32.
  const Case cases[] = {
      {read_error<Pricing>("[]"), "invalid type: sequence, expected struct Pricing"},
      {read_error<Settings>(R"({"unit":"BTC","required_num_blocks":1,"altimeout":5,"pricing":"x","sound":true})"),
       "pricing: invalid type: string \"x\", expected struct Pricing"},
      {read_error<Settings>(R"({"unit":"BTC"})"), "missing field `required_num_blocks`"},
      {read_error<GetTransactionsOpt>(R"({"subaccount":-1,"first":0,"count":1})"),
       "subaccount: invalid value: integer `-1`, expected u32"},
      {read_error<GetTransactionsOpt>(R"({"subaccount":4294967296,"first":0,"count":1})"),
       "subaccount: invalid value: integer `4294967296`, expected u32"},
      {read_error<State>("1"), "invalid type: integer `1`, expected variant identifier"},
      {read_error<ScriptType>(R"("p2wsh")"),
       "unknown variant `p2wsh`, expected one of `p2sh-p2wpkh`, `p2wpkh`, `p2pkh`, `p2tr`"},
      {read_error<BETxid>(R"("00")"), "invalid type: string \"00\", expected enum BETxid"},
      {read_error<BEScript>(R"({"Liquid":"00"})"), "unknown variant `Liquid`, expected `Bitcoin` or `Elements`"},
      {read_error<BETransactions>("{}"), "invalid type: map, expected tuple struct BETransactions"},
      {read_error<SubaccountNotification>("null"), "invalid type: null, expected struct SubaccountNotification"},
      {read_error<TransactionNotification>("true"), "invalid type: boolean `true`, expected struct TransactionNotification"},
      {read_error<BETransactionEntry>("1.5"), "invalid type: floating point `1.5`, expected struct BETransactionEntry"},
      {read_error<PricingCurrency>("5"),
       "invalid type: integer `5`, expected a string of 3 to 24 characters representing a currency ticker"},
      {read_error<PricingCurrency>(R"("EU")"),
       "invalid value: string \"EU\", expected a string of 3 to 24 characters representing a currency ticker"},
      {read_error<PreviousAddresses>(R"({"list":[{"address":1}]})"),
       "list[0].address: invalid type: integer `1`, expected a string"},
      {read_error<Pricing>("{"), "invalid JSON text"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ModelReader, ReadsRecordsEnumerationsAndWrappers) {
  // The member "extra" belongs to no field and is ignored, so texts with additional members still
  // read.
  auto s = read_json<Settings>(
      R"({"unit":"L-BTC","required_num_blocks":3,"altimeout":7,"pricing":{"currency":"EUR","exchange":"KRAKEN"},
          "sound":false,"extra":1})");
  ASSERT_TRUE(s) << s.error().text();
  EXPECT_EQ(s->pricing.exchange, "KRAKEN");
  EXPECT_FALSE(s->sound);

  // An optional member reads as nullopt both when it is null, like num_confs, and when it is
  // absent, like all_coins.
  auto opt = read_json<GetUnspentOpt>(R"({"subaccount":1,"num_confs":null})");
  ASSERT_TRUE(opt);
  EXPECT_EQ(opt->num_confs, std::nullopt);
  EXPECT_EQ(opt->all_coins, std::nullopt);

  // Enumerations are read from the same snake-case words that their text() function writes, not
  // from their numbers.
  EXPECT_EQ(read_json<SPVVerifyTxResult>(R"("not_longest")"), SPVVerifyTxResult::NotLongest);
  EXPECT_EQ(read_json<TransactionType>(R"("redeposit")"), TransactionType::Redeposit);
  // The reader applies the same change from XBT to BTC as settings_update, so both ways in store
  // one spelling.
  EXPECT_EQ(read_json<PricingCurrency>(R"("XBT")")->text(), "BTC");

  const std::string id(64, 'a');
  // The member name selects the chain and its value is the id, 64 hex digits for 32 bytes.
  auto txid = read_json<BETxid>(R"({"Bitcoin":")" + id + R"("})");
  ASSERT_TRUE(txid);
  EXPECT_EQ(txid->chain, be::Chain::Bitcoin);
  EXPECT_EQ(read_error<BETxid>(R"({"Elements":"aa"})"),
            "Elements: invalid value: bad hex string length 2 (expected 64), expected BETxid");

  // The event word says which member carries the payload: "block" goes with the member block.
  auto n = read_json<Notification>(
      R"({"event":"block","block":{"block_hash":")" + id + R"(","prev_block_hash":")" + id + R"(","block_height":9}})");
  ASSERT_TRUE(n) << n.error().text();
  EXPECT_EQ(n->event, Kind::Block);
  EXPECT_EQ(n->block->block_height, 9u);
}

TEST(ModelReader, WatchOnlyCredentialsReadBackTheirJson) {
  const std::string tpub =
      "tpubDDA3frU31t8hSUKpX7UmhvJuDGG1r7UNzx85fQ49Xa15ax6Yby2sLQYCwCDWgdXQeb4iK8EZGKwRHDdKZTgvpHNi5WeUQn5ZBpEFSnM8FkE";
  ParsedAccount account{*elements::ExtendedKey::from_string(tpub), 1, elements::Fingerprint{0xb8, 0x68, 0x8d, 0xf1},
                        MasterBlindingKey{}};
  // A fill of nonzero bytes makes a lost or shortened key visible in the text comparison below.
  account.master_blinding_key->fill(0xff);
  // The parsed form holds one account with both optional values and one with neither, so present
  // and absent values each make the round trip.
  const WatchOnlyCredentials forms[] = {
      {WatchOnlyCredentials::Slip132{{tpub}}},
      {WatchOnlyCredentials::CoreDescriptors{{"wpkh([b8688df1/84'/1'/0']" + tpub + "/0/*)"}}},
      {WatchOnlyCredentials::Parsed{{account, ParsedAccount{account.xpub, 17, std::nullopt, std::nullopt}}}},
  };
  for (const auto& c : forms) {
    const std::string text = c.to_json();
    // Adds the text to any failure message inside the loop, which tells the forms apart.
    SCOPED_TRACE(text);
    auto back = read_json<WatchOnlyCredentials>(text);
    ASSERT_TRUE(back) << back.error().text();
    // Comparing the second text with the first shows that reading kept what was written, without
    // needing an equality operator on the credentials.
    EXPECT_EQ(back->to_json(), text);
  }
  // Text that is not UTF-8 is written with replacement characters: writing never fails.
  EXPECT_TRUE(credentials_master_xpub({WatchOnlyCredentials::CoreDescriptors{{"\xff"}}}, false));
  // Byte 0xff cannot occur in UTF-8; U+FFFD takes its place, encoded as ef bf bd.
  EXPECT_EQ(JsonError::from_text("\xff").to_json(), "{\"message\":\"\xef\xbf\xbd\",\"error\":\"id_unknown\"}");
  // The form is chosen by the name of a single member, so a map with two members selects none.
  EXPECT_EQ(read_error<WatchOnlyCredentials>(R"({"a":[],"b":[]})"),
            "invalid type: map, expected enum WatchOnlyCredentials");
  EXPECT_EQ(read_error<WatchOnlyCredentials>(R"({"parsed":[{"account_num":1,"xpub":"xpub1"}]})"),
            "parsed[0].xpub: invalid value: string \"xpub1\", expected an extended public key");
  // The extended key is valid here so that reading gets as far as the blinding key, where 2 digits
  // stand against the required 128.
  EXPECT_EQ(read_error<WatchOnlyCredentials>(
                R"({"parsed":[{"account_num":1,"xpub":")" + tpub + R"(","master_blinding_key":"ff"}]})"),
            "parsed[0].master_blinding_key: invalid value: string \"ff\", expected 128 hex digits");
}

TEST(Model, UnspentOutputAndNotifications) {
  WalletOutput o;
  // Setting only byte 0 makes the byte order visible in the text form of the id.
  o.outpoint.txid[0] = 0x01;
  o.outpoint.index = 3;
  o.derivation_path = {84 + elements::kHardened, 1 + elements::kHardened, elements::kHardened, 1, 7};
  o.script_pubkey = {0x00, 0x14};
  o.secrets.value = 500;
  o.secrets.asset_blinder[0] = 1;
  auto u = unspent_output_from(o);
  ASSERT_TRUE(u);
  EXPECT_TRUE(u->is_internal);
  EXPECT_EQ(u->pointer, 7u);
  EXPECT_EQ(u->pt_idx, 3u);
  EXPECT_EQ(u->satoshi, 500u);
  // Ids are written last byte first, so byte 0 becomes the final pair of digits after 62 zeros.
  EXPECT_EQ(u->txhash, std::string(62, '0') + "01");
  EXPECT_FALSE(u->is_blinded);  // the value blinder is zero
  // Both blinders are now nonzero, which is what counts as blinded; one nonzero byte at any
  // position is enough.
  o.secrets.value_blinder[5] = 2;
  EXPECT_TRUE(unspent_output_from(o)->is_blinded);
  // There are enough steps for a chain and an index, but the index is hardened, and the tail must
  // be unhardened.
  o.derivation_path = {0, elements::kHardened};
  EXPECT_EQ(unspent_output_from(o).error().text(), "Generic(Unexpected derivation path)");

  TxListItem item;
  item.txhash = std::string(62, '0') + "ff";
  item.block_height = 12;
  item.created_at_ts = 99;
  item.subaccounts = {1, 17};
  item.type = TransactionType::Outgoing;
  auto n = transaction_notification(item);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->event, Kind::Transaction);
  // The reverse of the output case: the last two digits of the text land in byte 0.
  EXPECT_EQ(n->transaction->txid[0], 0xff);
  // The notification carries the type as a number, and Outgoing is 2, as transaction_type returns
  // for a negative amount.
  EXPECT_EQ(n->transaction->kind, 2);
  EXPECT_EQ(n->transaction->subaccounts, item.subaccounts);
  // The id is decoded only when the notification is built, so text that is not hex surfaces as an
  // error there.
  item.txhash = "zz";
  EXPECT_EQ(transaction_notification(item).error().kind, CommonError::Kind::BtcHexToArrayError);

  // The regtest genesis header.
  auto header = BEBlockHeader::from_hex(
      "010000000000000000000000000000000000000000000000000000000000000000000000dd79acab54da910f8ae5079136ec7a4e66a016"
      "33b2c1bcec24eda05e44dfa772dae5494d00000000015100",
      be::Chain::Liquid);
  ASSERT_TRUE(header);
  const auto block = block_notification(0, *header);
  EXPECT_EQ(elements::hex_encode_reversed(block.block->block_hash),
            "209577bda6bf4b5804bd46f8621580dd6d4e8bfa2d190e1c50e932492baca07d");
  // A genesis block has no predecessor, so its previous hash is all zeros.
  EXPECT_EQ(block.block->prev_block_hash, elements::Hash256{});
}

// Follows the SLIP-77 chain with fixed values: the seed gives the master key, the master key and
// an output script give that script's private key, and that gives the public key. A change in an
// early step also breaks the later checks.
TEST(Model, Slip77BlindingKeysOfTheRegtestWallet) {
  const auto seed = *elements::hex_decode(
      "878386efb78845b3355bd15ea4d39ef97d179cb712b77d5c12b6be415fffeffe5f377ba02bf3f8544ab800b955e51fbff09828f682052a20"
      "faa6addbbddfb096");
  const auto master = master_blinding_key_from_seed(seed);
  EXPECT_EQ(elements::hex_encode(master), "4f38d710be4fedad73513093266bd9ce5d02bcc2abbcde9ac63fa043acbf6f0f");
  // A version 0 key-hash script: 00, then 14 pushing 20 bytes. The whole script enters the
  // derivation, so each script gets its own blinding key.
  const auto script = *elements::hex_decode("0014920ca7d6e64bb90cd2a7962354c848d252038583");
  const auto secret = blinding_private_key(master, script);
  EXPECT_EQ(elements::hex_encode(secret), "52fcf6abf40488e16d2e796a366bb5d290943264cc5b4f06946a8ac9b1cc503d");
  EXPECT_EQ(elements::hex_encode(*public_key_of(secret)),
            "02a32cc325e764f8e45d35745b67ceb210d8eefe7a7f2b121534107ab1e08ef376");
  // Valid secp256k1 private keys run from 1 to the group order minus one, which is why the result
  // is optional.
  EXPECT_EQ(public_key_of(elements::SecretKey{}), std::nullopt);
  // One blinder alone is not enough, in line with is_blinded above.
  EXPECT_FALSE(has_blinders({}, {1}));
  EXPECT_EQ(JsonError::from(CommonError::plain(CommonError::Kind::MismatchingXpub)).to_json(),
            R"({"message":"Mismatching xpub","error":"id_unknown"})");
}

}  // namespace
}  // namespace kivro_common

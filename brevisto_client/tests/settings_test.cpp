/*
 * Checks how a settings record is written to JSON and read back, and how that text is stored on
 * disk. The codec tests compare against one fixed default text or against a record built by
 * full_settings(), and most of them splice a small edit into the default text before decoding it.
 * The file tests run save_settings and load_settings in a private temporary directory and judge
 * them by the resulting files, their permission bits and the captured log lines. Decoding reports
 * failure as an error value, while loading turns a bad file into default settings plus a log line.
 */
#include "brevisto_client/worker/settings.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto_client/tests/capture_logger.h"
#include "base/fs.h"
#include "base/log.h"

namespace {

namespace fs = std::filesystem;
using namespace brevisto_client::worker;

// Serves both as the exact expected output for a default record and as the base text that other
// tests edit by substring search. Key order and the lack of whitespace therefore matter: a changed
// key or default value here also breaks the searches in those tests.
constexpr const char* kDefaultJson =
    R"({"pegs":null,"device_key":null,"market_token":null,"single_sig_registered":[0,0],)"
    R"("single_sig_registered_native":[0,0],"multi_sig_registered":0,"session_id":null,"master_pub_key":null,)"
    R"("reg_info":null,"event_proofs":null,"min_order_amounts":null,"tx_memos":{},"next_recv_address_index":0,)"
    R"("login_id":null,"install_id":null,"tx_secrets":{}})";


// Repeats a two-digit hex byte, so rep("ab", 32) is the 64-digit text of a 32-byte value and
// rep("ab", 31) is one byte too short.
std::string rep(const char* byte_hex, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += byte_hex;
  return s;
}

// Derives a repeatable public key from a seed of 32 equal bytes, so different seed bytes give
// distinct keys without storing key texts. neuter() drops the private half; ReaderRules shows that
// the private form is refused as master_pub_key.
ExtendedPubKey xpub(std::uint8_t seed_byte, bool mainnet = true) {
  const elements::Bytes seed(32, seed_byte);
  return ExtendedPubKey::from_key(elements::ExtendedKey::from_seed(seed, mainnet)->neuter());
}

// Text shows the bytes in reverse, so txid_with(1, 0xff) reads "ff", then thirty "00" pairs, then
// "01". Choosing both end bytes lets a test tell byte order from text order.
Txid txid_with(std::uint8_t first, std::uint8_t last) {
  Txid t;
  t.bytes[0] = first;  // internal order
  t.bytes[31] = last;  // the first two hex digits of the text
  return t;
}

// A record with every field set.
Settings full_settings() {
  Settings s;
  // The order ids are deliberately not ascending (ab before 01), so the exact-text test also shows
  // that pegs keep their list order.
  s.pegs = std::vector<Peg>{{*brevisto_api::Hash32::from_hex(rep("ab", 32)), PegDir::Out},
                            {*brevisto_api::Hash32::from_hex(rep("01", 32)), PegDir::In}};
  s.device_key = "device-key-secret";
  s.market_token = "market-token-secret";
  s.single_sig_registered.value = {3, 4};
  // 4294967295 is the largest 32-bit unsigned value and must survive the round trip; ReaderRules
  // shows one more being refused for next_recv_address_index.
  s.single_sig_registered_native.value = {5, 4294967295u};
  s.multi_sig_registered = 6;
  s.session_id = brevisto_api::Hash32::from_hex(rep("5e", 32));
  s.master_pub_key = xpub(1);
  WatchOnly wo;
  wo.master_blinding_key.bytes.fill(0xb1);
  wo.native_xpub = xpub(2);
  wo.nested_xpub = xpub(3);
  // The only key built with mainnet false, so a record may mix keys of both networks and each must
  // keep its own text.
  wo.amp_user_xpub = xpub(4, false);
  wo.master_xpub_fingerprint.bytes = {0xde, 0xad, 0xbe, 0xef};
  // 2147483651 is 2^31 + 3, above the signed 32-bit range, so path elements have to be handled as
  // unsigned.
  s.reg_info = RegInfo{wo, xpub(5), {2147483651u, 1}};
  // Given with "count" first, while the expected output has "active_orders" first: the value is
  // brought into sorted key order.
  s.event_proofs = JsonValue::from_text(R"({"count":2,"active_orders":[]})");
  s.min_order_amounts = MinOrderAmounts{1000, 2000, 3000};
  // Listed in the reverse of their byte order, and one memo holds quotes, so the expected text
  // covers both sorting and escaping.
  s.tx_memos = {{txid_with(2, 0x01), "second"}, {txid_with(1, 0xff), "first \"quoted\""}};
  s.next_recv_address_index = 17;
  s.login_id = rep("1d", 32);
  s.install_id = InstallId::from_hex("00112233445566778899aabbccddeeff");
  TxOutSecrets secret;
  secret.asset.bytes.fill(0x0a);
  // The two factors set opposite ends on purpose: bytes[0] prints as the last hex pair
  // ("00...bf"), while bytes[31] below prints as the first ("cf...00"). A writer that skipped the
  // reversal would swap them.
  secret.asset_bf.bytes[0] = 0xbf;
  secret.value = 12345;
  secret.value_bf.bytes[31] = 0xcf;
  // The same secret twice under one transaction: the list must keep duplicates and not merge them.
  s.tx_secrets = {{txid_with(1, 0xff), {secret, secret}}};
  s.signed_fills = std::vector<SignedFill>{
      {7, txid_with(3, 0x5f), 15000, {brevisto_api::OutPoint{txid_with(4, 0x11), 2}}, true, false}};
  return s;
}

// The signed fills are written only while there are any, so the default
// record is the text of builds that never had them.
TEST(SettingsJson, DefaultRecordWritesAllSixteenKeysInOrder) {
  EXPECT_EQ(encode_settings(Settings{}), kDefaultJson);
  EXPECT_EQ(decode_settings(kDefaultJson).value(), Settings{});
  // An empty object is a valid record, so each of the sixteen keys may be absent and then takes
  // its default.
  EXPECT_EQ(decode_settings("{}").value(), Settings{});
}

TEST(SettingsJson, FullRecordExactTextAndRoundTrip) {
  const Settings s = full_settings();
  const std::string text = encode_settings(s);
  const std::string id_ff = txid_with(1, 0xff).to_hex(), id_01 = txid_with(2, 0x01).to_hex();
  ASSERT_EQ(id_ff.substr(0, 2), "ff");  // the text sorts after id_01, the bytes before it
  // Spelled out by hand, not built with the encoder, so a change of key order, number form or hex
  // direction shows up here. An outpoint is written as "[elements]", the txid text, a colon and
  // the output index, here 2.
  const std::string expected =
      R"({"pegs":[{"order_id":")" + rep("ab", 32) + R"(","dir":"Out"},{"order_id":")" + rep("01", 32) +
      R"(","dir":"In"}],"device_key":"device-key-secret","market_token":"market-token-secret",)"
      R"("single_sig_registered":[3,4],"single_sig_registered_native":[5,4294967295],"multi_sig_registered":6,)"
      R"("session_id":")" + rep("5e", 32) + R"(","master_pub_key":")" + xpub(1).text + R"(",)"
      R"("reg_info":{"watch_only":{"master_blinding_key":")" + rep("b1", 32) + R"(","native_xpub":")" + xpub(2).text +
      R"(","nested_xpub":")" + xpub(3).text + R"(","amp_user_xpub":")" + xpub(4, false).text +
      R"(","master_xpub_fingerprint":"deadbeef"},"amp_service_xpub":")" + xpub(5).text +
      R"(","amp_user_path":[2147483651,1]},"event_proofs":{"active_orders":[],"count":2},)"
      R"("min_order_amounts":{"lbtc":1000,"usdt":2000,"eurx":3000},)"
      R"("tx_memos":{")" + id_ff + R"(":"first \"quoted\"",")" + id_01 + R"(":"second"},)"
      R"("next_recv_address_index":17,"login_id":")" + rep("1d", 32) +
      R"(","install_id":"00112233445566778899aabbccddeeff","tx_secrets":{")" + id_ff + R"(":[)" +
      R"({"asset":")" + rep("0a", 32) + R"(","asset_bf":")" + rep("00", 31) + "bf" + R"(","value":12345,"value_bf":"cf)" +
      rep("00", 31) + R"("},{"asset":")" + rep("0a", 32) + R"(","asset_bf":")" + rep("00", 31) + "bf" +
      R"(","value":12345,"value_bf":"cf)" + rep("00", 31) + R"("}]},)" +
      R"("signed_fills":[{"order_id":7,"txid":")" + txid_with(3, 0x5f).to_hex() +
      R"(","base_amount":15000,"inputs":["[elements])" + txid_with(4, 0x11).to_hex() +
      R"(:2"],"reported":true,"confirmed":false}]})";
  EXPECT_EQ(text, expected);
  const auto back = decode_settings(text);
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(*back, s);
  // Encoding the decoded record again must give the same bytes, so loading and saving does not
  // alter a file.
  EXPECT_EQ(encode_settings(*back), text);

  // The debug form masks the tokens and the blinding data.
  const std::string shown = brevisto_types::debug_text(s);
  // The last two values are the hex of the master blinding key and of the session id.
  for (const std::string& secret : {std::string("device-key-secret"), std::string("market-token-secret"), rep("b1", 32),
                                    rep("5e", 32)}) {
    EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
  }
}

TEST(SettingsJson, ReaderRules) {
  // Each case edits the default text: replaces `from` by `to`.
  struct Case {
    const char* name;
    // An empty `to` removes the key. Together the cases separate absence from null: a missing
    // tx_memos or counter takes its default, but an explicit null for either is an error.
    std::string from, to;
    // Whether decoding must succeed. One bad field fails the whole record, as with a 31-byte
    // session id or a lower-case peg direction; unknown keys are skipped at the top level and
    // inside a peg.
    bool ok;
  } cases[] = {
      {"unknown keys at every level", R"("pegs":null)",
       R"("new":{"x":[1,2]},"pegs":[{"order_id":")" + rep("ab", 32) + R"(","dir":"In","extra":true}])", true},
      {"tx_memos missing", R"("tx_memos":{},)", "", true},
      {"counters missing", R"("single_sig_registered":[0,0],"single_sig_registered_native":[0,0],"multi_sig_registered":0,)",
       "", true},
      {"upper-case ids", R"("session_id":null)", R"("session_id":")" + rep("AB", 32) + R"(")", true},
      {"tx_memos null", R"("tx_memos":{})", R"("tx_memos":null)", false},
      {"counter null", R"("multi_sig_registered":0)", R"("multi_sig_registered":null)", false},
      {"peg dir in lower case", R"("pegs":null)", R"("pegs":[{"order_id":")" + rep("ab", 32) + R"(","dir":"in"}])", false},
      {"peg without dir", R"("pegs":null)", R"("pegs":[{"order_id":")" + rep("ab", 32) + R"("}])", false},
      {"repeated key", R"("login_id":null)", R"("login_id":null,"login_id":"x")", false},
      {"one counter", R"("single_sig_registered":[0,0])", R"("single_sig_registered":[5])", false},
      {"three counters", R"("single_sig_registered":[0,0])", R"("single_sig_registered":[1,2,3])", false},
      {"counter out of range", R"("next_recv_address_index":0)", R"("next_recv_address_index":4294967296)", false},
      {"negative counter", R"("multi_sig_registered":0)", R"("multi_sig_registered":-1)", false},
      {"short session id", R"("session_id":null)", R"("session_id":")" + rep("ab", 31) + R"(")", false},
      {"install id of 15 bytes", R"("install_id":null)", R"("install_id":")" + rep("ab", 15) + R"(")", false},
      {"private key as master key", R"("master_pub_key":null)",
       R"("master_pub_key":")" + elements::ExtendedKey::from_seed(elements::Bytes(32, 1))->to_string() + R"(")", false},
      {"not base58", R"("master_pub_key":null)", R"("master_pub_key":"xpub0OIl")", false},
      {"blinding key of 31 bytes", R"("reg_info":null)",
       R"("reg_info":{"watch_only":{"master_blinding_key":")" + rep("b1", 31) + R"(","native_xpub":")" + xpub(2).text +
           R"(","nested_xpub":")" + xpub(3).text + R"(","amp_user_xpub":")" + xpub(4).text +
           R"(","master_xpub_fingerprint":"deadbeef"},"amp_service_xpub":")" + xpub(5).text + R"(","amp_user_path":[]})",
       false},
      {"reg_info without watch_only", R"("reg_info":null)",
       R"("reg_info":{"amp_service_xpub":")" + xpub(5).text + R"(","amp_user_path":[1]})", true},
      {"reg_info without path", R"("reg_info":null)", R"("reg_info":{"amp_service_xpub":")" + xpub(5).text + R"("})", false},
      {"memo key not a txid", R"("tx_memos":{})", R"("tx_memos":{"abc":"x"})", false},
      {"secret with a short factor", R"("tx_secrets":{})",
       R"("tx_secrets":{")" + rep("01", 32) + R"(":[{"asset":")" + rep("0a", 32) + R"(","asset_bf":"00","value":1,"value_bf":")" +
           rep("00", 32) + R"("}]})",
       false},
      {"signed fill with an earlier build's expiry", R"("tx_secrets":{})",
       R"("tx_secrets":{},"signed_fills":[{"order_id":7,"txid":")" + rep("5f", 32) +
           R"(","base_amount":15000,"expires_at":1797693762545}])",
       true},
      {"trailing text", R"("tx_secrets":{}})", R"("tx_secrets":{}} {})", false},
      {"truncated", R"("login_id":null,"install_id":null,"tx_secrets":{}})", R"("login_id":nu)", false},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so edits never add up.
    std::string json = kDefaultJson;
    const auto at = json.find(c.from);
    // Guards the replace below: if the default text changes and `from` no longer occurs, the test
    // stops with the case name, where replace at npos would throw.
    ASSERT_NE(at, std::string::npos) << c.name;
    json.replace(at, c.from.size(), c.to);
    const auto read = decode_settings(json);
    // The error is read only when decoding failed, since a successful result holds none.
    EXPECT_EQ(read.has_value(), c.ok) << c.name << (read ? "" : ": " + read.error().text());
  }
}

// A fill stored by an earlier build names no coins and no report: it reads
// as a fill that still holds its order.
TEST(SettingsJson, AnEarlierBuildsSignedFillStillHolds) {
  std::string json = kDefaultJson;
  // 15 is the length of "tx_secrets":{} with its quotes, so exactly that text is replaced and the
  // object's closing brace stays.
  json.replace(json.find(R"("tx_secrets":{})"), 15,
               R"("tx_secrets":{},"signed_fills":[{"order_id":7,"txid":")" + rep("5f", 32) + R"(","base_amount":15000}])");
  const auto read = decode_settings(json);
  ASSERT_TRUE(read) << read.error().text();
  ASSERT_TRUE(read->signed_fills);
  ASSERT_EQ(read->signed_fills->size(), 1u);
  const SignedFill& fill = read->signed_fills->front();
  EXPECT_EQ(fill.order_id, 7u);
  EXPECT_EQ(fill.base_amount, 15000u);
  // The three keys missing from the stored fill become an empty list and two false flags; their
  // absence is not an error.
  EXPECT_TRUE(fill.inputs.empty());
  EXPECT_FALSE(fill.reported);
  EXPECT_FALSE(fill.confirmed);
}

// Files of an earlier build end with the key that sealed the registry cache:
// it is read beside the record and leaves the file with the next write; a
// value that does not read is dropped, never the settings.
TEST(SettingsJson, OldRegistryCacheKeyIsReadButNeverWritten) {
  std::string json = kDefaultJson;
  json.replace(json.find(R"("tx_secrets":{})"), 15,
               R"("tx_secrets":{},"registry_cache_key":")" + rep("c4", 32) + R"(")");
  auto read = decode_settings(json);
  ASSERT_TRUE(read) << read.error().text();
  ASSERT_TRUE(read->old_registry_cache_key);
  std::array<std::uint8_t, 32> old_key;
  old_key.fill(0xc4);
  EXPECT_EQ(read->old_registry_cache_key->bytes, old_key);
  // Equality with the default text proves two things: the old key is not written, and reading it
  // changed none of the written fields.
  EXPECT_EQ(encode_settings(*read), kDefaultJson);
  EXPECT_EQ(brevisto_types::debug_text(*read).find(rep("c4", 32)), std::string::npos);

  // One byte short, null, and a number: each leaves the old key unset while the rest decodes. This
  // is more lenient than session_id, where a short value rejects the whole record.
  for (const std::string& value : {R"(")" + rep("c4", 31) + R"(")", std::string("null"), std::string("7")}) {
    std::string odd = kDefaultJson;
    odd.replace(odd.find(R"("tx_secrets":{})"), 15, R"("tx_secrets":{},"registry_cache_key":)" + value);
    const auto kept = decode_settings(odd);
    ASSERT_TRUE(kept) << value << ": " << kept.error().text();
    EXPECT_FALSE(kept->old_registry_cache_key) << value;
    EXPECT_EQ(encode_settings(*kept), kDefaultJson);
  }
}

// Canonical form drops whitespace, sorts keys at every depth and keeps the last of repeated keys,
// so "count":1,"count":3 becomes 3. The record's own keys are stricter: a repeated login_id is an
// error. Sorting goes by bytes, hence "E", "e", then "é", whose escape is written out as UTF-8.
// Numbers keep their form, so 25000.0 stays 25000.0.
TEST(SettingsJson, EventProofsKeepAnyValueInCanonicalForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"42", "42"},
      {"null", "null"},
      {R"( { "public_key" : "02ab", "count" : 1, "count" : 3, "last_hash" : null } )",
       R"({"count":3,"last_hash":null,"public_key":"02ab"})"},
      {R"({"b":[{"z":1.5,"y":1e-7,"x":25000.0}],"a":-1})", R"({"a":-1,"b":[{"x":25000.0,"y":1e-7,"z":1.5}]})"},
      {R"({"\u00e9":1,"e":2,"E":3})", R"({"E":3,"e":2,"é":1})"},
  };
  for (const auto& [in, out] : cases) {
    std::string json = kDefaultJson;
    // 19 is the length of "event_proofs":null, the whole text being replaced.
    json.replace(json.find(R"("event_proofs":null)"), 19, R"("event_proofs":)" + in);
    const auto read = decode_settings(json);
    ASSERT_TRUE(read) << in << ": " << read.error().text();
    // JSON null means the field is unset, so there is no stored text to compare.
    if (in == "null") {
      EXPECT_FALSE(read->event_proofs);
      continue;
    }
    ASSERT_TRUE(read->event_proofs) << in;
    EXPECT_EQ(read->event_proofs->text, out);
    // The trailing comma pins the end of the value: another key follows event_proofs, so extra
    // characters after `out` would make the search fail.
    EXPECT_NE(encode_settings(*read).find(R"("event_proofs":)" + out + ","), std::string::npos);
  }
  EXPECT_FALSE(JsonValue::from_text("{\"a\":}"));
  // Two values in a row are refused; the text must hold exactly one.
  EXPECT_FALSE(JsonValue::from_text("1 2"));
}

TEST(SettingsJson, DamagedTextsAreErrorValuesOrValidRecords) {
  // Every single-byte change, deletion and cut of a full file either reads
  // as some record or fails as a value; none may stop the process.
  const std::string good = encode_settings(full_settings());
  std::size_t rejected = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Four variants for each position: cut before byte i, byte i deleted, one bit flipped, and
    // byte i replaced by 0xff. The flip changes the case of a letter and turns a quote into a
    // control character; 0xff never occurs in valid UTF-8.
    for (const std::string& damaged : {good.substr(0, i), good.substr(0, i) + good.substr(i + 1),
                                       good.substr(0, i) + static_cast<char>(good[i] ^ 0x20) + good.substr(i + 1),
                                       good.substr(0, i) + "\xff" + good.substr(i + 1)}) {
      const auto read = decode_settings(damaged);
      if (!read) ++rejected;
    }
  }
  // There is one cut per position, so cuts alone give at most good.size() rejections. Passing this
  // bound needs some of the other damage to be rejected too.
  EXPECT_GT(rejected, good.size());  // most damage is caught
}

// Gives each test its own directory, named by process id and test name so that parallel runs do
// not collide. SetUp only clears the path and does not create it, so a test starts with both the
// "prod" folder and its parent missing.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("brevisto_settings_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
           "prod";
    // Removes the parent, not just "prod", since the parent is the folder unique to this test; an
    // earlier run may have left one under the same name.
    fs::remove_all(dir_.parent_path());
  }
  void TearDown() override {
    fs::remove_all(dir_.parent_path());
  }
  fs::path file() const { return dir_ / "settings.json"; }

  fs::path dir_;
  // take() hands over the lines logged since the previous take(), which lets the tests count the
  // messages of each single step.
  brevisto_client::testing::CaptureLogger logger_;
};

TEST_F(SettingsFileTest, MissingFileGivesDefaultsSilentlyAndSaveCreatesAnOwnerOnlyFile) {
  // A missing file is the normal first start, so it must not produce a log line.
  EXPECT_EQ(load_settings(dir_), Settings{});
  EXPECT_TRUE(logger_.take().empty());

  // A first save makes the missing folders, owner-only.
  save_settings(dir_, Settings{});
  EXPECT_EQ(fs::status(dir_).permissions() & fs::perms::mask, fs::perms(0700));
  EXPECT_EQ(fs::status(dir_.parent_path()).permissions() & fs::perms::mask, fs::perms(0700));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::mask, fs::perms(0600));
  // Leaves the folder without a settings file, so the next save meets only the stale temporary
  // one.
  fs::remove(file());

  // A stale, world-readable temporary file of an earlier failed save.
  fs::create_directories(dir_);
  // Written under another name and then moved, which puts a 0644 file exactly at the temporary
  // name. The 0600 check after the save shows that these wider permissions do not carry over.
  ASSERT_TRUE(base::write_file_atomic(dir_ / "x", "stale", fs::perms(0644)));
  fs::rename(dir_ / "x", dir_ / "settings.json.tmp");

  const Settings s = full_settings();
  save_settings(dir_, s);
  EXPECT_TRUE(logger_.take().empty());
  EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(base::read_file(file()).value(), encode_settings(s));
  EXPECT_EQ(load_settings(dir_), s);
}

TEST_F(SettingsFileTest, InvalidFileIsKeptAsideLoggedWithoutItsContentAndNeverOverwritten) {
  fs::create_directories(dir_);
  // Valid up to a wrong-case peg direction; holds a secret that must not be logged.
  std::string bad = encode_settings(full_settings());
  // Same length, 11 characters, and still well-formed JSON: only the value is unacceptable, so the
  // whole record is refused because of one field.
  bad.replace(bad.find(R"("dir":"Out")"), 11, R"("dir":"out")");

  // The second round repeats the failure while the first copy exists, so the name must move on to
  // ".invalid.1" and not replace the earlier copy.
  for (const char* aside : {"settings.json.invalid", "settings.json.invalid.1"}) {
    ASSERT_TRUE(base::write_file_atomic(file(), bad, fs::perms(0644)));
    EXPECT_EQ(load_settings(dir_), Settings{});
    // The bad file is moved away, not copied, so a later save cannot overwrite the only copy of
    // the user's data.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(base::read_file(dir_ / aside).value(), bad) << aside;
    // The file was written as 0644; the kept copy still holds secrets and must be narrowed to
    // owner-only.
    EXPECT_EQ(fs::status(dir_ / aside).permissions() & fs::perms::mask, fs::perms(0600)) << aside;

    const auto lines = logger_.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("ERROR brevisto_client::worker settings file ")) << lines[0];
    // The message may quote the offending value and must name the kept copy, but none of the
    // neighbouring fields.
    EXPECT_NE(lines[0].find("unknown variant `out`"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("device-key-secret"), std::string::npos) << lines[0];
  }
  // The next save writes a fresh file; both kept copies stay.
  save_settings(dir_, Settings{});
  EXPECT_EQ(base::read_file(file()).value(), kDefaultJson);
  EXPECT_TRUE(fs::exists(dir_ / "settings.json.invalid"));
  EXPECT_TRUE(fs::exists(dir_ / "settings.json.invalid.1"));
}

TEST_F(SettingsFileTest, BlockedTemporaryNameIsGoneRoundAndAFailedSaveIsLogged) {
  save_settings(dir_, full_settings());
  ASSERT_TRUE(fs::exists(file()));
  // The temporary name is taken by a directory that cannot be removed: every
  // save still lands, through a fresh name, and says so.
  fs::create_directories(dir_ / "settings.json.tmp" / "inside");
  for (int save = 0; save < 2; ++save) {
    Settings s;
    // Each round saves a different index, 1 and then 2, so the load below cannot pass on the
    // content of an earlier save.
    s.next_recv_address_index = static_cast<std::uint32_t>(save + 1);
    save_settings(dir_, s);
    const auto lines = logger_.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("WARN base::fs " + (dir_ / "settings.json.tmp").string() +
                                     " cannot be used ("))
        << lines[0];
    EXPECT_NE(lines[0].find("); writing " + file().string() + " through "), std::string::npos) << lines[0];
    EXPECT_EQ(load_settings(dir_), s);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::mask, fs::perms(0600));
  }

  // A data directory that cannot be made: logged, and nothing else happens.
  const fs::path blocked = dir_.parent_path() / "file";
  // A regular file where a folder is needed: "file/prod" cannot be created beneath it, whatever
  // the permissions.
  ASSERT_TRUE(base::write_file_atomic(blocked, "x"));
  save_settings(blocked / "prod", full_settings());
  const auto lines = logger_.take();
  // The failure surfaces as exactly one log line, and the call returns normally instead of
  // throwing.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("ERROR brevisto_client::worker saving settings failed: ")) << lines[0];
}

}  // namespace

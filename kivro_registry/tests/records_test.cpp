/*
 * Exercises the asset records from text to trust: reading them from JSON and CBOR, checking an
 * entry against its contract, and the built-in data made of such records. Many tests turn a small
 * literal into an entry or document and compare the result, or just whether reading succeeded.
 * Accepted and refused inputs often stand side by side and differ in one detail, so that detail
 * decides the outcome. The later tests cover the icon check, the error texts and the JSON parser
 * on which the record readers rest. The tests share constants and helpers from the test support
 * header but no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/fs.h"
#include "kivro_registry/asset_entry.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/error.h"
#include "kivro_registry/trust.h"
#include "kivro_registry/tests/test_support.h"
#include "testing/paths/test_paths.h"

namespace kivro_registry {
namespace {

using namespace kivro_registry::testing;

// Well-formed as a txid, so the refusals below that use it come from something else, such as a
// missing or oversized index.
std::string zero_txid() { return std::string(64, '0'); }

TEST(AssetEntryJson, ReadingRules) {
  const std::string id = kUsdtId;
  struct Case {
    std::string json;
    bool ok;
  };
  // Precision must be a whole number that fits one byte: 255 reads, 256 does not. 4294967296 is
  // 2^32, one past the largest 32-bit index. The array form is positional: nine elements end at
  // `ticker` and read, while eight or eleven are refused. A null ticker means none, but a null
  // name or prevout is an error.
  const Case cases[] = {
      {R"({"asset_id":")" + id + R"("})", true},
      {R"({"name":"x"})", false},  // asset_id is required
      {R"({"asset_id":")" + id + R"(","ticker":null})", true},
      {R"({"asset_id":")" + id + R"(","name":null})", false},
      {R"({"asset_id":")" + id + R"(","precision":255})", true},
      {R"({"asset_id":")" + id + R"(","precision":256})", false},
      {R"({"asset_id":")" + id + R"(","precision":-1})", false},
      {R"({"asset_id":")" + id + R"(","precision":8.5})", false},
      {R"({"asset_id":")" + id + R"(","precision":"8"})", false},
      {R"({"asset_id":")" + id + R"(","icon":{"a":[1,2]}})", true},  // unknown member skipped
      {R"({"asset_id":")" + id + R"(","name":"a","name":"b"})", false},
      {R"({"asset_id":")" + id.substr(1) + R"("})", false},   // 63 digits
      {R"({"asset_id":")" + id + R"(0"})", false},            // 65 digits
      {R"({"asset_id":")" + id + R"(","issuance_prevout":{"txid":")" + zero_txid() + R"("}})", false},
      {R"({"asset_id":")" + id + R"(","issuance_txin":{"txid":")" + zero_txid() + R"(","vin":4294967296}})", false},
      {R"([")" + id + R"(",null,null,[")" + zero_txid() + R"(",1],{"txid":")" + zero_txid() + R"(","vin":0},"","n",0,null])",
       true},  // an array reaching `ticker`
      {R"([")" + id + R"(",null,null,[")" + zero_txid() + R"(",1],[")" + zero_txid() + R"(",0],"","n",0])", false},
      {R"([")" + id + R"(",null,null,[")" + zero_txid() + R"(",1],[")" + zero_txid() + R"(",0],"","n",0,null,0,1])",
       false},
      {R"([")" + id + R"(",null,null,null,[")" + zero_txid() + R"(",0],"","n",0,null])", false},  // null prevout
  };
  for (const auto& c : cases) {
    auto e = read_entry_json_text(c.json);
    // The reader's error is added to the message only when there is one, since a case that wrongly
    // succeeds has no error to ask for.
    EXPECT_EQ(e.has_value(), c.ok) << c.json << (e ? "" : " -> " + e.error());
  }

  // Only the id is required; whatever else is left out takes the empty value of its type, and the
  // ticker stays unset rather than becoming an empty text.
  auto minimal = read_entry_json_text(R"({"asset_id":")" + id + R"("})");
  ASSERT_TRUE(minimal);
  EXPECT_TRUE(minimal->contract.is_null());
  EXPECT_TRUE(minimal->entity.is_null());
  EXPECT_EQ(minimal->issuance_prevout, Prevout{});
  EXPECT_EQ(minimal->issuance_txin, Txin{});
  EXPECT_EQ(minimal->name, "");
  EXPECT_EQ(minimal->precision, 0);
  EXPECT_FALSE(minimal->ticker);
  // Ids are stored reversed: the text's first digits are the last byte.
  EXPECT_EQ(minimal->asset_id.bytes[31], 0xce);
  EXPECT_EQ(minimal->asset_id.bytes[0], 0xd2);
  auto upper = id;
  // `std::toupper` is undefined for negative values other than EOF, and plain `char` may be
  // signed, hence the detour through `unsigned char`.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(read_entry_json_text(R"({"asset_id":")" + upper + R"("})")->asset_id, minimal->asset_id);
}

TEST(AssetEntryJson, DocumentsKeepTheLaterMemberAndDropForeignKeys) {
  // Duplicates occur on two levels here: the id appears twice, and the second record names itself
  // twice. With LaterWins the last one counts on both levels, so the name goes from "a" past "b"
  // to "c".
  auto doc = parse_json(std::string(R"({")") + kUsdtId + R"(":{"asset_id":")" + kUsdtId + R"(","name":"a"},")" +
                        kUsdtId + R"(":{"asset_id":")" + kUsdtId + R"(","name":"b","name":"c"}})");
  ASSERT_TRUE(doc);
  EXPECT_FALSE(read_assets_document(*doc, Duplicates::Reject));  // a record given "name" twice
  auto later = read_assets_document(*doc, Duplicates::LaterWins);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->at(id(kUsdtId)).name, "c");

  // A record filed under another asset's id is never taken.
  auto spoof = parse_json(std::string(R"({")") + kBadgeId + R"(":)" + kUsdtJson + "}");
  std::size_t mismatched = 0;
  // A key that disagrees with its record is no error, even under Reject: the record is left out
  // and counted, and the rest of the document would still be read.
  auto read = read_assets_document(*spoof, Duplicates::Reject, &mismatched);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());
  EXPECT_EQ(mismatched, 1u);

  // Unlike a mismatched record, these fail the document as a whole, even under the lenient
  // setting.
  for (const char* bad : {"[]", R"({"zz":{}})", R"({"ce09":{"asset_id":"x"}})"}) {
    EXPECT_FALSE(read_assets_document(*parse_json(bad), Duplicates::LaterWins)) << bad;
  }
  // The icons reader takes no duplicates setting and keeps the later value; an icon that is not
  // text fails the document.
  auto icons = parse_json(std::string(R"({")") + kUsdtId + R"(":"a",")" + kUsdtId + R"(":"b"})");
  EXPECT_EQ(read_icons_document(*icons)->at(id(kUsdtId)), "b");
  EXPECT_FALSE(read_icons_document(*parse_json(std::string(R"({")") + kUsdtId + R"(":1})")));
}

TEST(AssetEntryCbor, RoundTripKeepsNumberTextAndVerification) {
  AssetEntry usdt = entry(kUsdtJson);
  // The number is held as its source text. Passing it through a floating-point value would lose
  // the spelling "1.50e3", and with it the exact contract text.
  usdt.contract.as_object().emplace_back("amount", JsonValue::number("1.50e3"));
  CborWriter w;
  write_entry(w, usdt);
  auto item = decode_cbor(elements::as_bytes(w.data()));
  ASSERT_TRUE(item);
  auto back = read_entry(*item);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, usdt);
  EXPECT_EQ(write_json(*back->contract.find("precision")), "8");
  EXPECT_EQ(write_json(*back->contract.find("amount")), "1.50e3");
  // The two answers are compared with each other instead of with true, because the member added
  // above changes the contract that the id commits to.
  EXPECT_EQ(verify(*back), verify(usdt));

  // The id is a 32-byte byte string in stored order (0xd2 first for USDt).
  const std::string& bytes = w.data();
  // Skips the eight letters of the member name, so `at` points to the head of its value. The casts
  // below matter where `char` is signed: 0xd2 would otherwise compare as a negative number.
  const auto at = bytes.find("asset_id") + 8;
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[at]), 0x58);  // byte string of 32
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 1]), 0x20);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 2]), 0xd2);

  // Alternative forms a reader accepts: integer keys, byte-string names,
  // indefinite lengths, tags, plain integers inside the contract.
  CborWriter alt;
  // The count is written before the pairs and must equal the four that follow: 0, 6, 12 and
  // "contract".
  alt.map(4);
  alt.unsigned_int(0);
  alt.bytes(usdt.asset_id.bytes);
  // Integer keys are positions in the same order as the JSON array form, counted from 0 for the
  // id, which makes 6 the name.
  alt.unsigned_int(6);
  alt.text("Named");
  alt.unsigned_int(12);  // beyond the last member: skipped
  alt.text("ignored");
  alt.bytes(elements::as_bytes(std::string_view("contract")));
  alt.map(1);
  alt.text("precision");
  alt.unsigned_int(8);
  std::string alt_bytes = alt.take();
  auto alt_entry = read_entry(*decode_cbor(elements::as_bytes(alt_bytes)));
  ASSERT_TRUE(alt_entry) << alt_entry.error();
  EXPECT_EQ(alt_entry->name, "Named");
  EXPECT_EQ(write_json(alt_entry->contract), R"({"precision":8})");

  // 0xbf: indefinite map; 0xc1: a tag in front; 0xff: break.
  std::string indefinite = "\xbf\xc1";
  CborWriter rest;
  rest.text("asset_id");
  rest.bytes(usdt.asset_id.bytes);
  // The tag stands before the "asset_id" key, not before the map. With no count in the head, only
  // the break byte ends the map.
  indefinite += rest.data() + "\xff";
  EXPECT_TRUE(read_entry(*decode_cbor(elements::as_bytes(indefinite))));

  // What makes a record unreadable.
  CborWriter twice;
  twice.map(2);
  twice.text("asset_id");
  twice.bytes(usdt.asset_id.bytes);
  twice.unsigned_int(0);
  twice.bytes(usdt.asset_id.bytes);
  EXPECT_FALSE(read_entry(*decode_cbor(elements::as_bytes(twice.data()))));
  // In CBOR the id must be a byte string; the hex text that JSON uses is refused.
  CborWriter text_id;
  text_id.map(1);
  text_id.text("asset_id");
  text_id.text(kUsdtId);
  EXPECT_FALSE(read_entry(*decode_cbor(elements::as_bytes(text_id.data()))));
  // Appending a `char` really adds a byte, where the literal "\0" would add nothing. The item
  // before it is whole, so the refusal is due to the leftover byte.
  std::string trailing = w.data() + '\0';
  EXPECT_FALSE(decode_cbor(elements::as_bytes(trailing)));
  std::string deep(200, '\x81');  // arrays nested 200 levels
  // The closing null completes the innermost array, which leaves the depth as the reason for
  // refusal rather than missing input.
  deep += '\xf6';
  EXPECT_FALSE(decode_cbor(elements::as_bytes(deep)));
}

// `verify` has three answers: true, false, and none when there is no contract to check. The
// comparisons with false below therefore also demand that an answer is present.
TEST(Verify, ContractCommitsToIdAndFields) {
  const AssetEntry usdt = entry(kUsdtJson);
  EXPECT_EQ(verify(usdt), true);
  EXPECT_EQ(verify(entry(kBadgeJson)), true);

  // Member order in the source does not matter; the names' text does.
  auto reordered = usdt;
  std::reverse(reordered.contract.as_object().begin(), reordered.contract.as_object().end());
  EXPECT_EQ(verify(reordered), true);

  auto changes = std::vector<std::function<void(AssetEntry&)>>{
      [](AssetEntry& e) { e.name = "Tether USD!"; },                       // field differs from contract
      [](AssetEntry& e) { e.ticker = "USDT"; },
      [](AssetEntry& e) { e.ticker.reset(); },
      [](AssetEntry& e) { e.precision = 2; },
      [](AssetEntry& e) { e.entity = JsonValue::object({{"domain", JsonValue::string("tether.rip")}}); },
      [](AssetEntry& e) { e.issuance_prevout.vout = 1; },                   // id no longer follows
      [](AssetEntry& e) {                                                   // contract altered: hash changes
        for (auto& [k, v] : e.contract.as_object()) {
          if (k == "name") v = JsonValue::string("Tether USE");
        }
        // The field follows the altered contract, so comparing the two finds nothing; the id,
        // which commits to the old contract, gives the change away.
        e.name = "Tether USE";
      },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // A fresh copy for each change, so that one change cannot hide behind the failure of an
    // earlier one.
    auto e = usdt;
    changes[i](e);
    EXPECT_EQ(verify(e), false) << i;
  }
  auto null_contract = usdt;
  null_contract.contract = JsonValue();
  EXPECT_FALSE(verify(null_contract).has_value());
}

TEST(Builtin, EveryRecordReadsAndProvesItsId) {
  // The source files, read by an independent JSON reader.
  auto source = base::read_file(std::string(BREVISTO_SOURCE_DIR) + "/kivro_registry/data/liquid_assets.json");
  ASSERT_TRUE(source);
  const auto reference = nlohmann::json::parse(*source);
  EXPECT_EQ(builtin_assets_text(ElementsNetwork::Liquid), *source);

  const AssetsMap assets = builtin_assets(ElementsNetwork::Liquid);
  // Equal sizes show that the reader dropped no record, which the loop over `assets` alone could
  // not notice.
  ASSERT_EQ(assets.size(), reference.size());
  std::size_t verified = 0;
  for (const auto& [key, e] : assets) {
    EXPECT_EQ(e.asset_id, key);
    EXPECT_EQ(e.name, reference.at(key.to_hex()).at("name").get<std::string>());
    // A false and a missing answer both lead to the else branch, where only the policy asset is
    // allowed. The count after the loop then makes it exactly one record.
    if (verify(e) == true) {
      ++verified;
    } else {
      EXPECT_EQ(key, policy_asset(ElementsNetwork::Liquid)) << key.to_hex();
    }
    // Holds for the policy asset too, so trust in a record does not rest on `verify` alone.
    EXPECT_TRUE(trusted_record(e));
  }
  EXPECT_EQ(verified, assets.size() - 1);

  const IconsMap icons = builtin_icons(ElementsNetwork::Liquid);
  // Tied to the shipped data: adding or removing an icon means changing this number and the same
  // count in the registry's query tests.
  EXPECT_EQ(icons.size(), 8u);
  for (const auto& [key, icon] : icons) EXPECT_TRUE(acceptable_icon(icon)) << key.to_hex();

  // Lookups by id agree with the whole document.
  EXPECT_EQ(builtin_asset(ElementsNetwork::Liquid, id(kUsdtId)), assets.at(id(kUsdtId)));
  EXPECT_EQ(builtin_icon(ElementsNetwork::Liquid, id(kLbtcId)), icons.at(id(kLbtcId)));
  // Lookups stay within their network: an id known on Liquid is not found on the testnet.
  EXPECT_FALSE(builtin_asset(ElementsNetwork::LiquidTestnet, id(kUsdtId)));

  struct Policy {
    ElementsNetwork network;
    const char* id;
    const char* ticker;
  };
  // Policy assets have no contract and no issuance, which is why `verify` cannot prove them. The
  // name is "btc" on all three networks; only the ticker sets the test networks apart.
  for (const Policy& p : {Policy{ElementsNetwork::Liquid, kLbtcId, "L-BTC"},
                          Policy{ElementsNetwork::LiquidTestnet,
                                 "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49", "L-TEST"},
                          Policy{ElementsNetwork::ElementsRegtest,
                                 "2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76", "L-TEST"}}) {
    auto e = builtin_asset(p.network, id(p.id));
    ASSERT_TRUE(e) << p.id;
    EXPECT_EQ(e->name, "btc");
    EXPECT_EQ(e->ticker, p.ticker);
    EXPECT_EQ(e->precision, 8);
    EXPECT_TRUE(e->contract.is_null());
    EXPECT_EQ(e->issuance_prevout, Prevout{});
    EXPECT_EQ(policy_asset(p.network), id(p.id));
  }
  EXPECT_EQ(builtin_assets(ElementsNetwork::ElementsRegtest).size(), 1u);
  EXPECT_TRUE(builtin_icons(ElementsNetwork::LiquidTestnet).empty());
}

TEST(Icons, PngWithinTheLimitOnly) {
  EXPECT_TRUE(acceptable_icon(kTinyPng));
  // Valid base64 of the wrong format, so the refusal comes from the content and not from the
  // encoding.
  const std::string not_png = elements::base64_encode(elements::as_bytes(std::string_view("GIF89a........................")));
  EXPECT_FALSE(acceptable_icon(not_png));
  EXPECT_FALSE(acceptable_icon("not base64!"));
  auto big = *elements::base64_decode(kTinyPng);
  // `resize` keeps the PNG's own bytes in front and pads with zeros to one byte past the limit.
  big.resize(kMaxIconBytes + 1);
  EXPECT_FALSE(acceptable_icon(elements::base64_encode(big)));
  // A small file may claim a picture no icon needs, which decoding it would allocate.
  const struct {
    std::uint32_t width, height;
    bool acceptable;
  } claims[] = {{1, 1, true},           {kMaxIconSide, kMaxIconSide, true}, {537, 537, true},
                {kMaxIconSide + 1, 1, false}, {1, kMaxIconSide + 1, false}, {40'000, 40'000, false},
                {0, 16, false},          {16, 0, false},                     {0xffffffffu, 0xffffffffu, false}};
  // Both limits are inclusive and hold per side. Checking the area alone would be fragile: in 32
  // bits, 0xffffffff times 0xffffffff wraps around to 1.
  for (const auto& c : claims) {
    EXPECT_EQ(acceptable_icon(png_claiming(c.width, c.height)), c.acceptable) << c.width << " x " << c.height;
  }
}

TEST(RegistryError, Texts) {
  using K = RegistryError::Kind;
  EXPECT_EQ(RegistryError::plain(K::GetAssetsNoFields).text().size(), 123u);
  EXPECT_EQ(RegistryError::with_text(K::InvalidNetwork, "foo").text(), "InvalidNetwork(foo)");
  const auto io = std::make_error_code(std::errc::permission_denied);
  // Compared with the system's own message because that wording differs between platforms.
  EXPECT_EQ(RegistryError::io(io).text(), io.message());
  EXPECT_EQ(RegistryError::from(kivro_common::CommonError::generic("vector should be longer than 12 bytes")).text(),
            "Generic(vector should be longer than 12 bytes)");
  EXPECT_EQ(RegistryError::poison().text(), "poisoned lock: another task failed inside");
  EXPECT_EQ(RegistryError::plain(K::AlreadyInitialized).text(), "Cannot call `init` more than once");
  EXPECT_EQ(RegistryError::plain(K::MutexBusy).text(), "Another thread is holding the Mutex's lock");
}

TEST(Json, ParserLimitsAndCanonicalText) {
  // 128 levels are the deepest nesting accepted. Both texts are balanced, so only the depth tells
  // them apart.
  std::string deep(129, '[');
  deep += std::string(129, ']');
  EXPECT_FALSE(parse_json(deep));
  std::string ok(128, '[');
  ok += std::string(128, ']');
  EXPECT_TRUE(parse_json(ok));
  for (const char* bad : {"", "{", "01", "1.", "[1,]", "\"\\ud800\"", "\"a\nb\"", "{\"a\":1} x", "nul"}) {
    EXPECT_FALSE(parse_json(bad)) << bad;
  }
  auto v = parse_json(R"({"b":[1,-0.5e+3,true],"a":{"z":null,"y":"\u00e9\"\n"},"b":2})");
  ASSERT_TRUE(v);
  EXPECT_EQ(canonical_contract(*v), std::string("{\"a\":{\"y\":\"\xc3\xa9\\\"\\n\",\"z\":null},\"b\":2}"));
  EXPECT_FALSE(canonical_contract(JsonValue::string("x")));
}

TEST(Json, StringEscapesAndUtf8) {
  struct Case {
    std::string text;
    std::string value_or_error;
  };
  const Case cases[] = {
      {R"("\u00e9\u20AC")", "\xc3\xa9\xe2\x82\xac"},
      {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
      {"\"\xf0\x9f\x98\x80\"", "\xf0\x9f\x98\x80"},
      {R"("ab\u12g4")", "invalid escape at line 1 column 9"},
      {R"("\u12")", "invalid escape at line 1 column 4"},
      {R"("\udc00")", "lone trailing surrogate in hex escape at line 1 column 8"},
      {R"("\ud800x")", "lone leading surrogate in hex escape at line 1 column 8"},
      {R"("\ud800\u0041")", "lone leading surrogate in hex escape at line 1 column 14"},
      {"\"\xc0\x80\"", "invalid UTF-8 at line 1 column 2"},
      {"\"\xed\xa0\x80\"", "invalid UTF-8 at line 1 column 2"},
      {"\"\xf4\x90\x80\x80\"", "invalid UTF-8 at line 1 column 2"},
  };
  for (const auto& c : cases) {
    auto v = parse_json(c.text);
    EXPECT_EQ(v ? v->as_string() : v.error(), c.value_or_error) << c.text;
  }
}

}  // namespace
}  // namespace kivro_registry

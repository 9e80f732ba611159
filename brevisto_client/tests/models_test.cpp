/*
 * Pins the stored and transmitted forms of the wallet's records: CBOR for the transaction cache,
 * JSON for the assets cache, the PIN data and the small shared value types. The tests build
 * records with the helpers at the top, whose seed bytes make each field recognisable in the
 * output, then compare exact bytes or text, read them back, or feed hand-written variants to the
 * readers. Decoders report bad input through the result they return, so the failure cases look for
 * a fragment of the error text. The tests share no state and can run in any order.
 */
#include "brevisto_client/worker/models.h"

#include <gtest/gtest.h>

#include "brevisto_api/events.h"
#include "brevisto_api/responses.h"

namespace {

using namespace brevisto_client::worker;
using elements::Bytes;

std::string hex(const Bytes& b) { return elements::hex_encode(b); }
// Takes the byte as two hex digits, so n counts bytes and not characters: hex_run("ab", 32) is 64
// characters.
std::string hex_run(const char* byte_hex, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += byte_hex;
  return s;
}
// A text key of fewer than 24 bytes: head 0x60 + length, then the bytes.
std::string key(std::string_view k) {
  // For "txs" this gives 63 and then 747873. From 24 bytes on CBOR puts the length in bytes of its
  // own, so a longer key would come out wrong here.
  return elements::hex_encode(Bytes{static_cast<std::uint8_t>(0x60 + k.size())}) + elements::hex_encode(elements::as_bytes(k));
}
// Works for types that keep their data in a fixed array called bytes. A value filled with one byte
// reads the same forwards and backwards, so expected text needs no thought about byte order.
template <class T>
T filled(std::uint8_t b) {
  T v;
  v.bytes.fill(b);
  return v;
}
// Unlike filled, the two ends differ: asset 1 starts with 01 and ends with fe, asset 200 starts
// with c8 and ends with 37. A reader or writer that swapped the byte order would therefore be
// noticed.
AssetId asset_n(std::uint8_t n) {
  AssetId id;
  id.bytes[0] = n;  // internal order: the first byte decides the set order
  id.bytes[31] = static_cast<std::uint8_t>(0xff - n);
  return id;
}

// Gives each field a different value so that swapped fields break equality: seed 3 yields asset 3,
// blinding factors filled with 04 and 05, and the value 100003.
TxOutSecrets secrets(std::uint8_t seed) {
  return TxOutSecrets{asset_n(seed), filled<BlindingFactor>(seed + 1), 100000u + seed, filled<BlindingFactor>(seed + 2)};
}

TEST(TxCacheCbor, ExactBytesOfTwoTransactionsWithOneInputAndNoOutput) {
  TxCache cache;
  for (std::uint8_t b : {0x11, 0x22}) {
    Transaction tx;
    tx.txid = filled<Txid>(b);
    // Too large for 32 bits, so it forces the 8-byte integer form, 1b followed by
    // 0000018bcfe56800.
    tx.created_at.value = 1700000000000;
    tx.block_height = 0;
    // CBOR stores a negative number n as -1 - n under the prefix 0x20: -5 becomes 4, hence the
    // single byte 24.
    tx.amounts[filled<AssetId>(0xaa)] = -5;
    tx.network_fee = 250;
    tx.inputs.push_back(TransactionInput{filled<Txid>(0x33), 1, std::nullopt});
    tx.vsize = 1000;
    cache.txs.push_back(tx);
  }
  cache.assets.insert(filled<AssetId>(0xaa));

  auto tx_hex = [&](const char* txid_byte) {
    // The leading a8 announces eight keys and must change with any field added to or removed from
    // the record. Numbers take their shortest form: 250 does not fit beside the type bits, which
    // hold up to 23, so it is 18 fa, and 1000 is 19 03e8. The 5820 before an id means a byte
    // string of 32 bytes.
    return "a8" + key("txid") + "5820" + hex_run(txid_byte, 32) +           //
           key("created_at") + "1b0000018bcfe56800" +                   // 8-byte unsigned
           key("block_height") + "00" +                                 //
           key("amounts") + "a1" + "5820" + hex_run("aa", 32) + "24" +      // -5: negative form
           key("network_fee") + "18fa" +                                //
           key("inputs") + "81" + "a3" + key("prevtxid") + "5820" + hex_run("33", 32) + key("previdx") + "01" +
           key("unblinded") + "f6" +                                    // not the wallet's: null
           key("outputs") + "80" +                                      //
           key("vsize") + "1903e8";
  };
  // The outer map has three keys in a fixed order. Here a0 is an empty map, 82 an array of two and
  // 81 an array of one, so the asset set is stored as a plain array.
  const std::string expected = "a3" + key("txs") + "82" + tx_hex("11") + tx_hex("22") + key("secrets") + "a0" +
                               key("assets") + "81" + "5820" + hex_run("aa", 32);
  const Bytes encoded = encode_cbor(cache);
  EXPECT_EQ(hex(encoded), expected);

  TxCache back;
  ASSERT_TRUE(decode_cbor(encoded, back));
  EXPECT_EQ(back, cache);
}

TEST(TxCacheCbor, FullRecordRoundTripsWithSortedMapsAndSets) {
  TxCache cache;
  Transaction tx;
  tx.txid = filled<Txid>(0x01);
  tx.created_at.value = 0;
  // The numbers in this record sit at the limits of their types: the largest 32-bit height, the
  // lowest and highest signed amounts and the largest unsigned fee. A decoder that went through a
  // narrower or signed type would lose one of them.
  tx.block_height = 4294967295u;
  tx.amounts = {{asset_n(2), std::numeric_limits<std::int64_t>::min()}, {asset_n(1), std::numeric_limits<std::int64_t>::max()}};
  tx.network_fee = std::numeric_limits<std::uint64_t>::max();
  tx.inputs = {{filled<Txid>(0x02), 7, secrets(3)}, {filled<Txid>(0x04), 0, std::nullopt}};
  tx.outputs = {{0, secrets(5)}, {65536, std::nullopt}};
  // 23 is the largest number CBOR fits into the first byte, the counterpart of the longer forms
  // above.
  tx.vsize = 23;
  // A default-constructed transaction has to survive too, so empty lists and maps are read back as
  // empty and not as missing.
  cache.txs = {tx, Transaction{}};
  // Both keys share a txid and differ in the output index alone, so the index has to take part in
  // the key's comparison or one entry would be lost.
  cache.secrets = {{OutPoint{filled<Txid>(0x09), 3}, secrets(9)}, {OutPoint{filled<Txid>(0x09), 1}, secrets(8)}};
  cache.assets = {asset_n(7), asset_n(3), asset_n(200)};

  const Bytes encoded = encode_cbor(cache);
  TxCache back;
  // The streamed part is evaluated only when the assertion fails, so the second decode and the
  // call to error() never run on a good result.
  ASSERT_TRUE(decode_cbor(encoded, back)) << decode_cbor(encoded, back).error().text();
  EXPECT_EQ(back, cache);

  // Sets are written in ascending byte order: asset 3, 7, 200.
  const std::string text = hex(encoded);
  const auto at3 = text.find("582003"), at7 = text.find("582007"), at200 = text.find("5820c8");
  ASSERT_NE(at200, std::string::npos);
  EXPECT_LT(at3, at7);
  EXPECT_LT(at7, at200);
}

// A TxCache whose one secrets key is the given outpoint map (raw hex).
Bytes cache_with_secret_key(const std::string& outpoint_hex) {
  // The bytes are made in two halves because the raw outpoint has to sit exactly where the map key
  // belongs. The first half stops right after announcing one secrets entry, which leaves the next
  // item to be read as that entry's key.
  cbor::Writer head;
  head.map(3);
  head.text("txs");
  head.array(0);
  head.text("secrets");
  head.map(1);
  // Starts with the entry's value and then finishes the outer map with its third key, assets. The
  // order matters: the joined halves must still read as key, value, next field.
  cbor::Writer value;
  const auto s = secrets(1);
  value.map(4);
  value.text("asset");
  value.bytes(s.asset.bytes);
  value.text("asset_bf");
  value.bytes(s.asset_bf.bytes);
  value.text("value");
  value.uint(s.value);
  value.text("value_bf");
  value.bytes(s.value_bf.bytes);
  value.text("assets");
  value.array(0);
  // The result is dereferenced unchecked, so outpoint_hex must be valid hex with an even number of
  // digits.
  return *elements::hex_decode(hex(head.take()) + outpoint_hex + hex(value.take()));
}

TEST(TxCacheCbor, OutpointKeysReadInAnyFormAndTheirErrorsAreValues) {
  const std::string txid = "5820" + hex_run("ab", 32);
  // In the tagged case d818 is a tag the reader steps over, bf opens a map without a count and ff
  // closes it. A repeated vout is accepted and the last one wins, 5 over 1, unlike a repeated
  // top-level key, which is an error. The oversized vout is 2^32, one above the largest 32-bit
  // number.
  struct Case {
    const char* name;
    std::string outpoint;
    const char* error;  // nullptr: reads as (ab.., 5)
  } cases[] = {
      {"field order", "a2" + key("txid") + txid + key("vout") + "05", nullptr},
      {"vout first", "a2" + key("vout") + "05" + key("txid") + txid, nullptr},
      {"extra key", "a3" + key("vout") + "05" + key("note") + "83010203" + key("txid") + txid, nullptr},
      {"tagged, indefinite", "d818bf" + key("txid") + txid + key("vout") + "05ff", nullptr},
      {"repeated vout", "a3" + key("vout") + "01" + key("txid") + txid + key("vout") + "05", nullptr},
      {"no vout", "a1" + key("txid") + txid, "missing field `vout`"},
      {"no txid", "a1" + key("vout") + "05", "missing field `txid`"},
      {"not a map", "82" + txid + "05", "expected struct OutPoint"},
      {"vout too big", "a2" + key("txid") + txid + key("vout") + "1b0000000100000000", "expected u32"},
      {"short txid", "a2" + key("txid") + "581f" + hex_run("ab", 31) + key("vout") + "05", "invalid length 31"},
  };
  for (const auto& c : cases) {
    TxCache back;
    const auto result = decode_cbor(cache_with_secret_key(c.outpoint), back);
    if (c.error == nullptr) {
      ASSERT_TRUE(result) << c.name << ": " << result.error().text();
      ASSERT_EQ(back.secrets.size(), 1u) << c.name;
      EXPECT_EQ(back.secrets.begin()->first, (OutPoint{filled<Txid>(0xab), 5})) << c.name;
      EXPECT_EQ(back.secrets.begin()->second, secrets(1)) << c.name;
    } else {
      ASSERT_FALSE(result) << c.name;
      EXPECT_NE(result.error().text().find(c.error), std::string::npos) << c.name << ": " << result.error().text();
    }
  }
}

TEST(TxCacheCbor, DamagedOrForeignBytesAreErrorValues) {
  TxCache cache;
  cache.txs.push_back(Transaction{});
  cache.txs[0].outputs.push_back({1, secrets(4)});
  cache.assets.insert(asset_n(1));
  // Assets is the last field written, so the text ends with the one asset id. The length cases cut
  // off those 68 characters and put an id of another length behind the same array header.
  const std::string good = hex(encode_cbor(cache));
  const std::string asset = "5820" + elements::hex_encode(asset_n(1).bytes);
  // The JSON text begins with 7b, which CBOR reads as a text string with an 8-byte length, so the
  // type must be refused before that length is followed. The huge count claims 2^63 - 1 items;
  // reserving room for them up front would throw instead of returning an error. For nesting, the
  // outer map counts as one level: with 255 arrays the depth is 256 and the unknown key is
  // skipped, with one more array the limit is hit.
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "unexpected end of input"},
      {"trailing byte", good + "00", "trailing data"},
      {"asset of 33 bytes", good.substr(0, good.size() - asset.size()) + "5821" + hex_run("01", 33), "invalid length 33"},
      {"asset of 31 bytes", good.substr(0, good.size() - asset.size()) + "581f" + hex_run("01", 31), "invalid length 31"},
      {"repeated key", "a4" + key("txs") + "80" + key("secrets") + "a0" + key("assets") + "80" + key("txs") + "80",
       "duplicate field `txs`"},
      {"missing assets", "a2" + key("txs") + "80" + key("secrets") + "a0", "missing field `assets`"},
      {"a JSON text", elements::hex_encode(elements::as_bytes("{\"txs\":[]}")), "invalid type"},
      {"huge count", "a3" + key("txs") + "9b7fffffffffffffff", "unexpected end of input"},
      {"a transaction not a map", "a1" + key("txs") + "8101", "expected struct Transaction"},
      {"an input not a map", "a1" + key("txs") + "81a1" + key("inputs") + "8101", "expected struct TransactionInput"},
      {"an output not a map", "a1" + key("txs") + "81a1" + key("outputs") + "8101", "expected struct TransactionOutput"},
      {"nesting of 256", "a1" + key("x") + hex_run("81", 255) + "00", "missing field `txs`"},
      {"nesting past 256", "a1" + key("x") + hex_run("81", 256) + "00", "recursion limit exceeded"},
  };
  for (const auto& c : cases) {
    const auto bytes = elements::hex_decode(c.bytes);
    ASSERT_TRUE(bytes) << c.name;
    // The text has two digits per byte, so half its size is the number of bytes. The cuts go in
    // steps of 17 bytes: 0, 17, 34 and so on.
    for (std::size_t cut = 0; cut < good.size() / 2; cut += 17) {  // every truncation fails cleanly too
      TxCache t;
      // The view points into a temporary that lives until the end of this full expression, which
      // is long enough for the decode. Storing the view in a variable would leave it dangling.
      EXPECT_FALSE(decode_cbor(elements::ByteView(*elements::hex_decode(good)).first(cut), t)) << cut;
    }
    TxCache back;
    const auto result = decode_cbor(*bytes, back);
    ASSERT_FALSE(result) << c.name;
    EXPECT_NE(result.error().text().find(c.error), std::string::npos) << c.name << ": " << result.error().text();
  }
}

TEST(TxCacheCbor, EveryDamagedByteIsAnErrorValueOrARecord) {
  TxCache cache;
  Transaction tx;
  tx.amounts[asset_n(1)] = -1;
  tx.inputs = {{filled<Txid>(2), 3, secrets(4)}};
  tx.outputs = {{5, std::nullopt}};
  cache.txs = {tx};
  cache.secrets = {{OutPoint{filled<Txid>(6), 7}, secrets(8)}};
  cache.assets = {asset_n(9)};
  const Bytes good = encode_cbor(cache);
  for (std::size_t i = 0; i < good.size(); ++i) {
    // In a CBOR head byte 0x1f flips the five length bits and 0x20 the lowest type bit, so lengths
    // and types both get damaged. Either outcome is fine for a flipped byte; what matters is that
    // the call returns.
    for (std::uint8_t mask : {0x01, 0x1f, 0x20, 0x80, 0xff}) {
      Bytes damaged = good;
      damaged[i] ^= mask;
      TxCache back;
      (void)decode_cbor(damaged, back);
    }
    // Dropping a byte shifts everything after it. The rest may still decode, but it must not give
    // back the original record.
    Bytes shorter = good;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
    TxCache back;
    EXPECT_FALSE(decode_cbor(shorter, back) && back == cache) << i;
  }
}

// Sets just the id, name and ticker. The precision of 8 in the expected text below is the record's
// default, and the optional fields stay empty.
brevisto_api::Asset asset_record(std::uint8_t n) {
  brevisto_api::Asset a;
  a.asset_id = asset_n(n);
  a.name = "Asset " + std::to_string(n);
  a.ticker = "A" + std::to_string(n);
  return a;
}

TEST(AssetsCache, EntriesLeaveOutOnlyTheOptionalTailKeys) {
  auto bare = asset_record(1);
  auto full = asset_record(2);
  full.icon = "aWNvbg==";
  full.icon_url = "https://example.org/i.png";
  full.instant_swaps = true;
  full.domain = "example.org";
  full.domain_agent = "agent";
  full.domain_agent_link = "https://agent.example";
  full.always_show = false;
  full.issuance_prevout = brevisto_api::IssuancePrevout{filled<Txid>(0x0c), 2};
  full.issuer_pubkey = "02" + hex_run("11", 32);
  // The contract is kept as raw text: 1.50 keeps its trailing zero and "b" stays before "a".
  // Parsing and rewriting it would change both.
  full.contract = brevisto_api::RawJson{R"({"b":1.50,"a":[1]})"};
  full.market_type = brevisto_api::MarketType::Amp;
  full.server_fee = 0.5;
  full.amp_asset_restrictions = brevisto_api::AmpAssetRestrictions{std::vector<std::string>{"DE"}};
  full.payjoin = true;

  const std::string id1 = asset_n(1).to_hex(), id2 = asset_n(2).to_hex();
  // The bare record shows the two ways an empty field is written. Fields such as icon and
  // market_type appear as null, while domain_agent, domain_agent_link, always_show, server_fee,
  // amp_asset_restrictions and payjoin are left out.
  const std::string text = encode_assets_cache(AssetsCache{"abc1234", {bare, full}});
  EXPECT_EQ(text,
            R"({"git_commit_hash":"abc1234","cache":[)"
            R"({"asset_id":")" + id1 + R"(","name":"Asset 1","ticker":"A1","icon":null,"precision":8,"icon_url":null,)"
            R"("instant_swaps":null,"domain":null,"issuance_prevout":null,"issuer_pubkey":null,"contract":null,)"
            R"("market_type":null},)"
            R"({"asset_id":")" + id2 + R"(","name":"Asset 2","ticker":"A2","icon":"aWNvbg==","precision":8,)"
            R"("icon_url":"https://example.org/i.png","instant_swaps":true,"domain":"example.org",)"
            R"("domain_agent":"agent","domain_agent_link":"https://agent.example","always_show":false,)"
            R"("issuance_prevout":{"txid":")" + hex_run("0c", 32) + R"(","vout":2},"issuer_pubkey":"02)" + hex_run("11", 32) +
            R"(","contract":{"b":1.50,"a":[1]},"market_type":"Amp","server_fee":0.5,)"
            R"("amp_asset_restrictions":{"allowed_countries":["DE"]},"payjoin":true}]})");

  const auto back = decode_assets_cache(text);
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(back->git_commit_hash, "abc1234");
  EXPECT_EQ(back->cache, (std::vector<brevisto_api::Asset>{bare, full}));
}

TEST(AssetsCache, ReaderRules) {
  const std::string id = asset_n(1).to_hex();
  // Left without its closing brace so that a case can add keys before closing it.
  const std::string asset = R"({"asset_id":")" + id + R"(","name":"N","ticker":"T","precision":2)";
  // One bad asset fails the whole file and is not dropped quietly. In that case the second asset
  // is bad because it names precision twice. Unknown keys and space after the end are accepted.
  struct Case {
    const char* name;
    std::string json;
    std::size_t assets;  // expected count, or npos when the file must fail
  } cases[] = {
      {"no assets", R"({"git_commit_hash":"x","cache":[]})", 0},
      {"icon missing", R"({"git_commit_hash":"x","cache":[)" + asset + "}]}", 1},
      {"icon null, extra keys", R"({"extra":[1,{"a":2}],"git_commit_hash":"x","cache":[)" + asset + R"(,"icon":null,"new":1}]} )", 1},
      {"no ticker", R"({"git_commit_hash":"x","cache":[{"asset_id":")" + id + R"(","name":"N","precision":2}]})", std::string::npos},
      {"one bad asset of two", R"({"git_commit_hash":"x","cache":[)" + asset + "}," + asset + R"(,"precision":9}]})", std::string::npos},
      {"no hash", R"({"cache":[]})", std::string::npos},
      {"repeated key", R"({"git_commit_hash":"x","git_commit_hash":"y","cache":[]})", std::string::npos},
      {"trailing text", R"({"git_commit_hash":"x","cache":[]} x)", std::string::npos},
  };
  for (const auto& c : cases) {
    const auto cache = decode_assets_cache(c.json);
    if (c.assets == std::string::npos) {
      EXPECT_FALSE(cache) << c.name;
    } else {
      ASSERT_TRUE(cache) << c.name << ": " << cache.error().text();
      EXPECT_EQ(cache->cache.size(), c.assets) << c.name;
      // A missing icon and a null one must both read as empty.
      if (c.assets) EXPECT_FALSE(cache->cache[0].icon) << c.name;
    }
  }
  // The unknown key is gone once the cache is written again.
  const auto read = decode_assets_cache(R"({"extra":1,"git_commit_hash":"x","cache":[]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(encode_assets_cache(*read), R"({"git_commit_hash":"x","cache":[]})");
}

TEST(AssetsCache, OnlyAlwaysShownAssetsAreKeptInOrder) {
  // The flag has three states. Unset, as in the first record, counts like false, so out of 1, 2, 3
  // and 4 the records 2 and 4 remain.
  auto a = asset_record(1), b = asset_record(2), c = asset_record(3), d = asset_record(4);
  b.always_show = true;
  c.always_show = false;
  d.always_show = true;
  const std::vector<brevisto_api::Asset> known = {a, b, c, d};
  EXPECT_EQ(always_shown_assets(known), (std::vector<brevisto_api::Asset>{b, d}));
}

TEST(PinDataJson, ExactTextAndReaderRules) {
  // An empty hmac is written as null, not left out; further down, a text without the key also
  // reads as empty, so both forms are accepted.
  PinData data{"c2FsdA==", "ZW5j", "0f1e", std::nullopt};
  EXPECT_EQ(encode_pin_data(data), R"({"salt":"c2FsdA==","encrypted_data":"ZW5j","pin_identifier":"0f1e","hmac":null})");
  data.hmac = "aa";
  EXPECT_EQ(decode_pin_data(encode_pin_data(data)).value(), data);

  const auto reordered =
      decode_pin_data(R"( {"hmac":"aa","extra":{"x":[1]},"pin_identifier":"0f1e","encrypted_data":"ZW5j","salt":"c2FsdA=="} )");
  ASSERT_TRUE(reordered);
  EXPECT_EQ(*reordered, data);
  EXPECT_EQ(decode_pin_data(R"({"salt":"s","encrypted_data":"e","pin_identifier":"p"})").value().hmac, std::nullopt);

  EXPECT_FALSE(decode_pin_data(R"({"salt":"s","encrypted_data":"e"})"));
  // Repeating a key is an error even when both values are equal.
  EXPECT_FALSE(decode_pin_data(R"({"salt":"s","salt":"s","encrypted_data":"e","pin_identifier":"p"})"));
  EXPECT_FALSE(decode_pin_data(R"({"salt":"s","encrypted_data":"e","pin_identifier":"p"}{})"));

  // The debug form never shows the four values.
  const auto shown = brevisto_types::debug_text(data);
  // The last value is searched with its quotes, since two bare letters could turn up in a field
  // name or other text.
  for (const char* secret : {"c2FsdA==", "ZW5j", "0f1e", "\"aa\""}) EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
}

TEST(ValueForms, JsonOfTheSharedValueTypes) {
  using brevisto_api::to_json;
  const auto base = asset_n(1), quote = asset_n(2);
  InstallId install;
  for (std::size_t i = 0; i < 16; ++i) install.bytes[i] = static_cast<std::uint8_t>(i);
  // The largest 64-bit number must appear with all its digits; passing it through a double would
  // round it.
  const std::pair<std::string, std::string> cases[] = {
      {to_json(brevisto_api::TradeDir::Buy), R"("Buy")"},
      {to_json(brevisto_api::TradeDir::Sell), R"("Sell")"},
      {to_json(brevisto_api::MarketType::Token), R"("Token")"},
      {to_json(brevisto_api::AssetPair{base, quote}), R"({"base":")" + base.to_hex() + R"(","quote":")" + quote.to_hex() + R"("})"},
      {to_json(MinOrderAmounts{1, 2, 18446744073709551615u}), R"({"lbtc":1,"usdt":2,"eurx":18446744073709551615})"},
      {to_json(brevisto_api::IssuancePrevout{filled<Txid>(0x0d), 7}), R"({"txid":")" + hex_run("0d", 32) + R"(","vout":7})"},
      {to_json(Ticker{"USDt"}), R"("USDt")"},
      {to_json(install), R"("000102030405060708090a0b0c0d0e0f")"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);

  InstallId read;
  brevisto_api::ReadError error;
  // Ids are written in lower case but read in either case.
  EXPECT_TRUE(brevisto_api::from_json(R"("000102030405060708090A0B0C0D0E0F")", read, error));
  EXPECT_EQ(read, install);
  // Two bytes are not padded to sixteen: the length has to match exactly.
  EXPECT_FALSE(brevisto_api::from_json(R"("0001")", read, error));
  EXPECT_NE(random_install_id(), random_install_id());
}

}  // namespace

#include "brevisto_common/kivro_registry_cache.h"

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "elements/encoding.h"

namespace brevisto_common {
namespace {

using brevisto_types::AssetId;
using nlohmann::json;

// Tether USDt on Liquid as the public asset registry lists it.
constexpr std::string_view kUsdtRecord = R"({
  "asset_id": "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2",
  "contract": {"entity": {"domain": "tether.to"},
               "issuer_pubkey": "0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904",
               "name": "Tether USD", "precision": 8, "ticker": "USDt", "version": 0},
  "issuance_txin": {"txid": "abb4080d91849e933ee2ed65da6b436f7c385cf363fb4aa08399f1e27c58ff3d", "vin": 0},
  "issuance_prevout": {"txid": "9596d259270ef5bac0020435e6d859aea633409483ba64e232b8ba04ce288668", "vout": 0},
  "name": "Tether USD", "ticker": "USDt", "precision": 8, "entity": {"domain": "tether.to"},
  "version": 0,
  "issuer_pubkey": "0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904"})";

const AssetId kPolicy =
    *AssetId::from_hex("6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
const AssetId kUsdt =
    *AssetId::from_hex("ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2");

KivroAsset usdt() {
  auto asset = read_kivro_asset(json::parse(kUsdtRecord));
  EXPECT_TRUE(asset.has_value()) << asset.error();
  return *asset;
}

TEST(KivroRegistryCache, ContractHashIsSortedCompactSha256) {
  // Members in any order hash like the sorted form.
  auto contract = json::parse(
      R"({"version":0,"ticker":"USDt","precision":8,"name":"Tether USD",
          "issuer_pubkey":"0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904",
          "entity":{"domain":"tether.to"}})");
  EXPECT_EQ(elements::hex_encode_reversed(contract_hash(contract).value()),
            "3c7f0a53c2ff5b99590620d7f6604a7a3a7bfbaaa6aa61f7bfc7833ca03cde82");
}

TEST(KivroRegistryCache, HandsOutGenuineRecords) {
  KivroRegistryCache cache(kPolicy);
  EXPECT_FALSE(cache.has_asset(kUsdt));
  EXPECT_EQ(cache.get_asset(kUsdt).value(), std::nullopt);
  EXPECT_EQ(cache.get_asset_info(kUsdt).value(), std::nullopt);

  cache.set_asset(usdt());
  EXPECT_TRUE(cache.has_asset(kUsdt));
  auto asset = cache.get_asset(kUsdt);
  ASSERT_TRUE(asset.has_value()) << asset.error().text();
  ASSERT_TRUE(asset->has_value());
  EXPECT_EQ((*asset)->name, "Tether USD");

  auto info = cache.get_asset_info(kUsdt);
  ASSERT_TRUE(info.has_value()) << info.error().text();
  EXPECT_EQ(*info, (AssetInfo{"Tether USD", std::string("USDt"), kUsdt, 8}));
}

TEST(KivroRegistryCache, PolicyAssetIsBuiltIn) {
  KivroRegistryCache cache(kPolicy);
  auto info = cache.get_asset_info(kPolicy);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(*info, (AssetInfo{"Liquid Bitcoin", std::string("L-BTC"), kPolicy, 8}));
  EXPECT_FALSE(cache.has_asset(kPolicy));
}

TEST(KivroRegistryCache, RefusesRecordsThatAreNotGenuine) {
  const std::string id = std::string(kUsdt.to_hex());
  const struct {
    std::string what;
    void (*change)(KivroAsset&);
    std::string text;
  } cases[] = {
      {"no prevout", [](KivroAsset& a) { a.issuance_prevout.reset(); },
       "issuance_prevout is not set for " + id},
      {"no issuer key", [](KivroAsset& a) { a.issuer_pubkey.reset(); },
       "issuer_pubkey is not set for " + id},
      {"other prevout", [](KivroAsset& a) { a.issuance_prevout->vout = 1; }, ""},
      {"record ticker", [](KivroAsset& a) { a.ticker = "USDT"; },
       "contract ticker does not match the record for " + id},
      {"record without ticker", [](KivroAsset& a) { a.ticker.reset(); },
       "contract ticker does not match the record for " + id},
      {"record name", [](KivroAsset& a) { a.name = "Tether"; },
       "contract name does not match the record for " + id},
      {"record domain", [](KivroAsset& a) { a.entity.domain = "tether.io"; },
       "contract entity does not match the record for " + id},
      {"record precision", [](KivroAsset& a) { a.precision = 2; },
       "contract precision does not match the record for " + id},
      {"record issuer", [](KivroAsset& a) { a.issuer_pubkey = "02"; },
       "contract issuer_pubkey does not match the record for " + id},
  };
  for (const auto& c : cases) {
    KivroAsset asset = usdt();
    c.change(asset);
    KivroRegistryCache cache(kPolicy);
    cache.set_asset(asset);
    auto got = cache.get_asset(kUsdt);
    ASSERT_FALSE(got.has_value()) << c.what;
    if (!c.text.empty()) {
      EXPECT_EQ(got.error().text(), c.text) << c.what;
    }
    EXPECT_FALSE(cache.get_asset_info(kUsdt).has_value()) << c.what;
  }
}

TEST(KivroRegistryCache, AlteredContractChangesTheDerivedId) {
  // A contract changed after issuance (record and contract alike) no longer
  // derives the record's id.
  KivroAsset asset = usdt();
  asset.contract["name"] = "Tether USD2";
  asset.name = "Tether USD2";
  auto r = KivroRegistryCache::verify_asset(kUsdt, asset);
  ASSERT_FALSE(r.has_value());
  const std::string& text = r.error().text();
  const std::string head = "asset id verification failed, asset_id: ";
  const std::string tail = fmt::format(", expected: {}, name: Tether USD2", kUsdt.to_hex());
  ASSERT_EQ(text.size(), head.size() + 64 + tail.size()) << text;
  EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
  EXPECT_NE(text.substr(head.size(), 64), kUsdt.to_hex());

  // A contract that is not an object has no contract hash.
  asset = usdt();
  asset.contract = json::array({1, 2});
  auto not_object = KivroRegistryCache::verify_asset(kUsdt, asset);
  ASSERT_FALSE(not_object.has_value());
  EXPECT_TRUE(not_object.error().text().starts_with(
      fmt::format("invalid contract for {}: ", kUsdt.to_hex())))
      << not_object.error().text();

  // Asked for another id than the record's own.
  auto other = *AssetId::from_hex(std::string(64, '1'));
  auto mismatch = KivroRegistryCache::verify_asset(other, usdt());
  ASSERT_FALSE(mismatch.has_value());
  EXPECT_EQ(mismatch.error().text(), fmt::format("asset id mismatch, requested: {}, record: {}",
                                                 other.to_hex(), kUsdt.to_hex()));
}

TEST(KivroRegistryCache, Icons) {
  KivroRegistryCache cache(kPolicy);
  EXPECT_FALSE(cache.has_icon(kUsdt));
  EXPECT_EQ(cache.get_icon(kUsdt), std::nullopt);
  cache.set_icon(kUsdt, "iVBORw0KGgo=");
  EXPECT_TRUE(cache.has_icon(kUsdt));
  EXPECT_EQ(cache.get_icon(kUsdt), "iVBORw0KGgo=");
}

TEST(KivroRegistryCache, ContractReader) {
  const std::string key = "0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904";
  auto array_form = read_kivro_asset_contract(
      json::parse(fmt::format(R"([{{"domain":"d.example"}},"{}","N",2,null,0])", key)));
  ASSERT_TRUE(array_form.has_value()) << array_form.error();
  EXPECT_EQ(array_form->entity.domain, "d.example");
  EXPECT_EQ(array_form->ticker, std::nullopt);
  EXPECT_EQ(array_form->precision, 2);

  const std::pair<std::string, std::string> bad[] = {
      // The first missing required member in declaration order is named.
      {R"({"name":"N","extra":[1]})", "missing field `entity`"},
      {R"({"entity":{"domain":"d"},"issuer_pubkey":"k","precision":1,"version":0})",
       "missing field `name`"},
      {R"({"entity":{},"issuer_pubkey":"k","name":"N","precision":1,"version":0})",
       "missing field `domain`"},
      {R"([{"domain":"d"},"k","N"])", "invalid length 3, expected struct KivroAssetContract with 6 elements"},
      {R"("text")", "invalid type: string \"text\", expected struct KivroAssetContract"},
      {R"({"entity":{"domain":"d"},"issuer_pubkey":"k","name":"N","precision":"8","version":0})",
       "invalid type: string \"8\", expected i64"},
  };
  for (const auto& [text, error] : bad) {
    auto r = read_kivro_asset_contract(json::parse(text));
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error(), error) << text;
  }
}

TEST(KivroRegistryCache, RecordReader) {
  auto asset = read_kivro_asset(json::parse(kUsdtRecord));
  ASSERT_TRUE(asset.has_value());
  EXPECT_EQ(asset->issuance_prevout,
            (KivroIssuancePrevout{"9596d259270ef5bac0020435e6d859aea633409483ba64e232b8ba04ce288668", 0}));
  for (auto [member, value] : std::initializer_list<std::pair<const char*, json>>{
           {"precision", 9}, {"asset_id", "zz"}, {"issuance_prevout", json{{"txid", "00"}, {"vout", 0}}},
           {"issuance_prevout", json{{"txid", std::string(64, '0')}, {"vout", -1}}}}) {
    auto j = json::parse(kUsdtRecord);
    j[member] = value;
    EXPECT_FALSE(read_kivro_asset(j).has_value()) << member << " " << value.dump();
  }
  auto j = json::parse(kUsdtRecord);
  j.erase("contract");
  EXPECT_EQ(read_kivro_asset(j).error(), "missing field `contract`");
}

}  // namespace
}  // namespace brevisto_common

#include "brevisto_client/worker/assets_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/fs.h"
#include "brevisto_types/local_env.h"
#include "kivro_registry/cache.h"
#include "testing/paths/test_paths.h"

namespace brevisto_client::worker {
namespace {

namespace reg = kivro_registry;
using reg::AssetId;

constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

reg::AssetEntry entry_for(const AssetId& id, std::string name) {
  reg::AssetEntry e;
  e.asset_id = id;
  e.name = std::move(name);
  e.precision = 2;
  e.ticker = "TKN";
  e.issuer_pubkey = "02aa";
  e.contract = *reg::parse_json(R"({"name":"x","precision":2})");
  e.entity = *reg::parse_json(R"({"domain":"example.com"})");
  e.issuance_prevout.txid = AssetId::from_hex_or_die(kUsdt);
  e.issuance_prevout.vout = 3;
  return e;
}

TEST(RegistryEntryToAsset, FieldsOfTheRecord) {
  const AssetId a = AssetId::from_hex_or_die(std::string(64, 'a'));
  const AssetId b = AssetId::from_hex_or_die("abcd" + std::string(60, '0'));
  const AssetId c = AssetId::from_hex_or_die(std::string(64, 'c'));
  reg::RegistryInfos infos;
  infos.assets.emplace(a, entry_for(a, "Alpha"));
  auto no_ticker = entry_for(b, "Beta");
  no_ticker.ticker.reset();
  no_ticker.entity = *reg::parse_json(R"({"domain":7})");
  infos.assets.emplace(b, no_ticker);
  infos.icons.emplace(a, "aWNvbg==");

  const AssetId unknown = AssetId::from_hex_or_die(std::string(64, 'e'));
  const std::vector<AssetId> ids = {a, unknown, b, a};
  auto assets = registry_assets(ids, infos);
  ASSERT_EQ(assets.size(), 3u);
  EXPECT_EQ(assets[0].name, "Alpha");
  EXPECT_EQ(assets[1].name, "Beta");
  EXPECT_EQ(assets[2].asset_id, a);

  const auto& first = assets[0];
  EXPECT_EQ(first.ticker, "TKN");
  EXPECT_EQ(first.icon, "aWNvbg==");
  EXPECT_EQ(first.precision.value(), 2);
  EXPECT_EQ(first.domain, "example.com");
  EXPECT_EQ(first.instant_swaps, false);
  EXPECT_EQ(first.market_type, brevisto_api::MarketType::Token);
  ASSERT_TRUE(first.issuance_prevout);
  EXPECT_EQ(first.issuance_prevout->txid.to_hex(), kUsdt);
  EXPECT_EQ(first.issuance_prevout->vout, 3u);
  EXPECT_EQ(first.issuer_pubkey, "02aa");
  EXPECT_EQ(first.contract->text, R"({"name":"x","precision":2})");
  EXPECT_FALSE(first.icon_url || first.domain_agent || first.domain_agent_link || first.always_show ||
               first.server_fee || first.amp_asset_restrictions || first.payjoin);

  const auto& second = assets[1];
  EXPECT_EQ(second.ticker, "abcd");
  EXPECT_FALSE(second.icon);
  EXPECT_FALSE(second.domain);

  EXPECT_TRUE(registry_assets(ids, reg::RegistryInfos{}).empty());
  auto too_precise = entry_for(c, "Gamma");
  too_precise.precision = 9;
  infos.assets.emplace(c, too_precise);
  EXPECT_FALSE(registry_entry_to_asset(c, infos.assets, infos.icons));
}

TEST(RegistryConfig, EnvironmentsAndProxy) {
  auto prod = registry_config(brevisto_types::Env::Prod, std::string("socks5://127.0.0.1:9050"));
  EXPECT_EQ(prod.network, reg::ElementsNetwork::Liquid);
  EXPECT_FALSE(prod.url.ends_with("/"));
  EXPECT_EQ(prod.url + "/index.json", std::string(brevisto_types::env_network(brevisto_types::Env::Prod).registry_url) + "index.json");
  EXPECT_EQ(prod.proxy, "socks5://127.0.0.1:9050");
  EXPECT_TRUE(prod.custom_headers.empty());
  EXPECT_EQ(registry_config(brevisto_types::Env::Testnet, std::string()).network, reg::ElementsNetwork::LiquidTestnet);
  EXPECT_FALSE(registry_config(brevisto_types::Env::Testnet, std::string()).proxy);
  EXPECT_EQ(registry_config(brevisto_types::Env::LocalRegtest, std::nullopt).network, reg::ElementsNetwork::ElementsRegtest);

  auto refresh = registry_refresh_params(brevisto_types::Env::Prod,
                                         elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 1))->neuter(),
                                         std::nullopt);
  EXPECT_TRUE(refresh.assets && refresh.icons && refresh.xpub);
}

// The built-in list's L-BTC is the environment's policy asset: a local
// deployment's chain names its own, the public test network keeps its.
TEST(BuiltinAssetList, LbtcIsTheChainsPolicyAsset) {
  using brevisto_types::Env;
  const auto chain_policy = brevisto_types::AssetId::from_hex_or_die("b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23");
  ASSERT_TRUE(brevisto_types::set_env_policy_asset(Env::LocalTestnet, chain_policy));
  for (Env env : {Env::LocalTestnet, Env::Testnet}) {
    const auto list = builtin_asset_list(env);
    ASSERT_FALSE(list.empty());
    const auto lbtc = std::find_if(list.begin(), list.end(), [](const auto& a) { return a.ticker.value == "L-BTC"; });
    ASSERT_NE(lbtc, list.end());
    EXPECT_EQ(lbtc->asset_id, brevisto_types::env_network(env).policy_asset);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const auto& a) { return a.asset_id == lbtc->asset_id; }), 1);
  }
  EXPECT_NE(builtin_asset_list(Env::Testnet).front().asset_id, chain_policy);
  brevisto_types::reset_env_policy_asset(Env::LocalTestnet);
}

TEST(ResolveRegistryAssets, BuiltInAssetsResolveThroughTheWalletCache) {
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "assets_registry";
  std::filesystem::remove_all(dir);  // left by an earlier run
  init_registry(dir);
  init_registry(dir);  // a second start of the worker
  const auto xpub = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 2))->neuter();
  const std::vector<AssetId> ids = {AssetId::from_hex_or_die(kUsdt)};
  auto assets = resolve_registry_assets(brevisto_types::Env::Prod, xpub, std::nullopt, ids);
  ASSERT_TRUE(assets) << assets.error();
  ASSERT_EQ(assets->size(), 1u);
  EXPECT_EQ((*assets)[0].ticker, "USDt");
  EXPECT_EQ((*assets)[0].domain, "tether.to");
  EXPECT_TRUE((*assets)[0].icon);

  // The wallet's cache file opens with the key of its extended public key.
  // (The registry is the process's: run alone, as CTest runs it, this test
  // set it up here.)
  const auto path = dir / "registry" / "cached" / kivro_registry::cache_file_name(xpub);
  if (std::filesystem::exists(path)) {
    auto file = base::read_file(path);
    ASSERT_TRUE(file);
    const elements::Bytes sealed(file->begin(), file->end());
    EXPECT_TRUE(kivro_common::aead_decrypt_prefixed(sealed, *kivro_common::registry_cache_key(xpub)));
  }
  // The directory stays: the process keeps this registry for later tests.
}

}  // namespace
}  // namespace brevisto_client::worker

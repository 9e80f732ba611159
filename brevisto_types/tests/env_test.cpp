#include "brevisto_types/env.h"
#include "brevisto_types/local_env.h"

#include <gtest/gtest.h>

namespace {

using brevisto_types::Env;
using brevisto_types::Network;

TEST(Env, RecordsAndBaseUrls) {
  struct Case {
    Env env;
    const char* name;
    unsigned port;
    Network network;
    bool tls;
    bool mainnet;
    const char* http_scheme;
    const char* ws_scheme;
  };
  const Case cases[] = {
      {Env::Prod, "prod", 443, Network::Liquid, true, true, "https", "wss"},
      {Env::Testnet, "testnet", 443, Network::LiquidTestnet, true, false, "https", "wss"},
      {Env::LocalLiquid, "local_liquid", 5001, Network::Liquid, false, true, "http", "ws"},
      {Env::LocalTestnet, "local_testnet", 6001, Network::LiquidTestnet, false, false, "http", "ws"},
      {Env::LocalRegtest, "local_regtest", 22615, Network::LiquidRegtest, false, false, "http", "ws"},
  };
  for (const auto& c : cases) {
    const auto& e = brevisto_types::env_data(c.env);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.port, c.port);
    EXPECT_EQ(e.network, c.network);
    EXPECT_EQ(e.use_tls, c.tls);
    EXPECT_EQ(e.mainnet, c.mainnet);
    const std::string host(e.host);
    // The port is always written, 443 included.
    EXPECT_EQ(brevisto_types::env_http_base_url(c.env),
              std::string(c.http_scheme) + "://" + host + ":" + std::to_string(c.port));
    EXPECT_EQ(brevisto_types::env_ws_base_url(c.env),
              std::string(c.ws_scheme) + "://" + host + ":" + std::to_string(c.port));
  }
  EXPECT_EQ(brevisto_types::env_data(Env::LocalRegtest).host, "127.0.0.1");
  EXPECT_EQ(brevisto_types::env_data(Env::LocalLiquid).host,
            brevisto_types::env_data(Env::LocalTestnet).host);
}

TEST(Env, LocalLiquidSharesTheMainNetworkWithProd) {
  const auto& prod = brevisto_types::env_network(Env::Prod);
  const auto& local = brevisto_types::env_network(Env::LocalLiquid);
  EXPECT_EQ(&prod, &local);
  EXPECT_EQ(brevisto_types::env_address_params(Env::LocalLiquid),
            (brevisto_types::AddressParams{57, 39, 12, "ex", "lq"}));
  EXPECT_NE(brevisto_types::env_http_base_url(Env::Prod),
            brevisto_types::env_http_base_url(Env::LocalLiquid));
  EXPECT_EQ(brevisto_types::env_bitcoin_network(Env::LocalLiquid),
            brevisto_types::BitcoinNetwork::Bitcoin);
  EXPECT_EQ(brevisto_types::env_bitcoin_network(Env::LocalTestnet),
            brevisto_types::BitcoinNetwork::Testnet);
  EXPECT_EQ(static_cast<int>(brevisto_types::env_bitcoin_network(Env::LocalRegtest)), 4);
}

TEST(Env, EnvironmentIdsAndCodes) {
  EXPECT_EQ(brevisto_types::env_from_app_id(0), Env::Prod);
  EXPECT_EQ(brevisto_types::env_from_app_id(4), Env::LocalLiquid);
  EXPECT_EQ(brevisto_types::env_from_app_id(5), Env::Testnet);
  EXPECT_EQ(brevisto_types::env_from_app_id(6), Env::LocalTestnet);
  for (int bad : {-1, 1, 2, 3, 7, 255}) {
    EXPECT_FALSE(brevisto_types::env_from_app_id(bad)) << bad;
  }
  for (std::uint8_t code = 0; code < 5; ++code) {
    EXPECT_EQ(brevisto_types::env_from_code(code), static_cast<Env>(code));
  }
  EXPECT_FALSE(brevisto_types::env_from_code(5));
}

TEST(Network, ParametersOfTheThreeNetworks) {
  using brevisto_types::kHardened;
  struct Case {
    Network network;
    const char* name;
    brevisto_types::AddressParams params;
    std::uint32_t coin;
    const char* policy_asset;
    bool has_registry;
  };
  const Case cases[] = {
      {Network::Liquid, "Liquid", {57, 39, 12, "ex", "lq"}, 1776,
       "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d", true},
      {Network::LiquidTestnet, "LiquidTestnet", {36, 19, 23, "tex", "tlq"}, 1,
       "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49", true},
      {Network::LiquidRegtest, "LiquidRegtest", {235, 75, 4, "ert", "el"}, 1,
       "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23", false},
  };
  for (const auto& c : cases) {
    const auto& n = brevisto_types::network_data(c.network);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(n.name, c.name);
    EXPECT_EQ(n.address_params, c.params);
    EXPECT_EQ(n.policy_asset.to_hex(), c.policy_asset);
    // Internal order is the reverse of the text form.
    EXPECT_EQ(n.policy_asset.bytes[31], brevisto_types::AssetId::from_hex(c.policy_asset)->bytes[31]);
    EXPECT_EQ(n.nested_account_path,
              (brevisto_types::AccountPath{49 | kHardened, c.coin | kHardened, kHardened}));
    EXPECT_EQ(n.native_account_path,
              (brevisto_types::AccountPath{84 | kHardened, c.coin | kHardened, kHardened}));
    EXPECT_EQ(!n.registry_url.empty(), c.has_registry);
    EXPECT_EQ(!n.explorer_tx_url.empty(), c.has_registry);
    EXPECT_TRUE(n.amp_service_pubkey.empty() || n.amp_service_pubkey.size() == 66);
    EXPECT_TRUE(n.amp_service_chain_code.empty() || n.amp_service_chain_code.size() == 64);
  }
  const auto& liquid = brevisto_types::network_data(Network::Liquid);
  EXPECT_EQ(liquid.policy_asset.bytes[0], 0x6d);
  EXPECT_EQ(liquid.usdt.to_hex(), "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2");
}

TEST(Env, LocalDeploymentNamesItsChainsPolicyAsset) {
  const auto regtest = *brevisto_types::AssetId::from_hex(
      "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23");
  const auto& before = brevisto_types::env_network(Env::LocalTestnet);
  ASSERT_TRUE(brevisto_types::set_env_policy_asset(Env::LocalTestnet, regtest));
  const auto& local = brevisto_types::env_network(Env::LocalTestnet);
  EXPECT_EQ(local.policy_asset, regtest);
  // The rest of the record is the network's, and the reference read before stays valid.
  EXPECT_EQ(local.address_params, brevisto_types::network_data(Network::LiquidTestnet).address_params);
  EXPECT_EQ(before.policy_asset, brevisto_types::network_data(Network::LiquidTestnet).policy_asset);
  // The public test network shares the network, not the setting.
  EXPECT_EQ(brevisto_types::env_network(Env::Testnet).policy_asset,
            brevisto_types::network_data(Network::LiquidTestnet).policy_asset);
  for (Env public_env : {Env::Prod, Env::Testnet}) {
    EXPECT_FALSE(brevisto_types::set_env_policy_asset(public_env, regtest));
    EXPECT_NE(brevisto_types::env_network(public_env).policy_asset, regtest);
  }
  brevisto_types::reset_env_policy_asset(Env::LocalTestnet);
  EXPECT_EQ(brevisto_types::env_network(Env::LocalTestnet).policy_asset,
            brevisto_types::network_data(Network::LiquidTestnet).policy_asset);
}

TEST(Env, ServerHostIsASetting) {
  const std::string builtin(brevisto_types::env_data(Env::LocalLiquid).host);
  ASSERT_TRUE(brevisto_types::set_env_host(Env::LocalLiquid, "192.168.7.20"));
  EXPECT_EQ(brevisto_types::env_host(Env::LocalLiquid), "192.168.7.20");
  EXPECT_EQ(brevisto_types::env_ws_base_url(Env::LocalLiquid), "ws://192.168.7.20:5001");
  // Only the environment that was set changes.
  EXPECT_EQ(brevisto_types::env_host(Env::LocalTestnet), builtin);

  ASSERT_TRUE(brevisto_types::set_env_host(Env::LocalLiquid, "fd00::5"));
  EXPECT_EQ(brevisto_types::env_http_base_url(Env::LocalLiquid), "http://[fd00::5]:5001");

  // A setting cannot smuggle a port, path, user part or scheme into the URLs.
  for (const char* bad : {"", "host/path", "user@host", "host:80", "http://host", "a b", "h?x",
                          "a:b:c"}) {
    EXPECT_FALSE(brevisto_types::set_env_host(Env::LocalLiquid, bad)) << bad;
  }
  EXPECT_EQ(brevisto_types::env_host(Env::LocalLiquid), "fd00::5");
  brevisto_types::reset_env_host(Env::LocalLiquid);
  EXPECT_EQ(brevisto_types::env_host(Env::LocalLiquid), builtin);
}

TEST(AssetId, HexForms) {
  const auto id = brevisto_types::AssetId::from_hex(
      "6F0279E9ED041C3D710A9F57D0C02928416460C4B722AE3457A11EEC381C526D");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->to_hex(), "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
  EXPECT_FALSE(brevisto_types::AssetId::from_hex("6f02"));
  EXPECT_FALSE(brevisto_types::AssetId::from_hex(std::string(63, '0') + "g"));
}

}  // namespace

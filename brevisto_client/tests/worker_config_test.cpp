// The deployment values read from the process environment: the PIN server of
// a private deployment, and the local environments' servers and chain.
#include "brevisto_client/worker/worker_config.h"
#include "brevisto_client/worker/payjoin_config.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_types/local_env.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace brevisto_client::worker {
namespace {

// Compressed public key form: 33 bytes, so 66 hex digits, starting with 02 or 03. It is in upper
// case on purpose, so the accepted case below also shows the change to lower case.
constexpr const char* kKey = "0332B7B1348BDE8CA4B46B9DCC30320E140CA26428160A27BDBFC30B34EC87C547";

// The parser's answer has two layers: the outer one holds either a result or a
// PinServerSettingError, the inner one tells whether a server was configured at all. "Nothing
// configured" is therefore a success, not an error.
TEST(PinServerSetting, AddressAndKeyChecked) {
  auto none = parse_pin_server_setting(nullptr, "", nullptr);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none) << "nothing given keeps the built-in server";

  auto ok = parse_pin_server_setting("https://127.0.0.1:4443", kKey, "/tmp/ca.pem");
  // Both layers are checked before `(*ok)->` reaches through them.
  ASSERT_TRUE(ok && *ok);
  EXPECT_EQ((*ok)->url, "https://127.0.0.1:4443");
  // The key comes back in lower case, so later comparisons and uses see one spelling whatever the
  // operator typed.
  EXPECT_EQ((*ok)->public_key, "0332b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c547");
  EXPECT_EQ((*ok)->extra_ca_file, "/tmp/ca.pem");

  struct Case {
    const char* url;
    const char* key;
    // Each row breaks one rule. A URL without a key, or a key without a URL, is Incomplete. The
    // three bad keys fail for different reasons: prefix 04 at the compressed length of 33 bytes,
    // only 3 bytes, and the right length with "zz" where hex digits belong.
    PinServerSettingError error;
  } const cases[] = {
      {"http://pin.example", kKey, PinServerSettingError::NotHttps},
      {"https://", kKey, PinServerSettingError::NotHttps},
      {"https://pin.example", nullptr, PinServerSettingError::Incomplete},
      {nullptr, kKey, PinServerSettingError::Incomplete},
      {"https://pin.example", "04b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c54712",
       PinServerSettingError::BadPublicKey},
      {"https://pin.example", "0332b7", PinServerSettingError::BadPublicKey},
      {"https://pin.example", "0332b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c5zz",
       PinServerSettingError::BadPublicKey},
  };
  for (const auto& c : cases) {
    auto r = parse_pin_server_setting(c.url, c.key, nullptr);
    // ASSERT rather than EXPECT: a row that parsed by mistake holds no error, so the test has to
    // stop before `error()` is read.
    ASSERT_FALSE(r) << (c.url ? c.url : "-") << " " << (c.key ? c.key : "-");
    EXPECT_EQ(r.error(), c.error);
  }
}

// The web apps' relay of a local environment; the public ones keep theirs.
TEST(LocalRelay, WebSocketUrlOfLocalEnvironmentsOnly) {
  // An accepted URL is returned unchanged, path included, with either the ws or the wss scheme.
  EXPECT_EQ(parse_relay_setting("ws://127.0.0.1:40123/wallet-connect"), "ws://127.0.0.1:40123/wallet-connect");
  EXPECT_EQ(parse_relay_setting("wss://relay.example/wallet-connect"), "wss://relay.example/wallet-connect");
  // Refused here are a wrong or absent scheme, an absent host, user info, a space and a query.
  for (const char* bad : {"", "http://127.0.0.1:1", "ws://", "ws://:1", "wss://user@relay.example", "ws://a b",
                          "ws://127.0.0.1:1/?x=1", "127.0.0.1:40123"}) {
    EXPECT_EQ(parse_relay_setting(bad), std::nullopt) << bad;
  }
  // `getenv` gives null for an unset variable, so null has to be an ordinary input with "no relay"
  // as its answer.
  EXPECT_EQ(parse_relay_setting(nullptr), std::nullopt);

  using brevisto_types::Env;
  ::setenv("BREVISTO_LOCAL_RELAY_URL", "ws://127.0.0.1:40123/wallet-connect", 1);
  // The variable is the same for the whole process, and the environment passed in decides whether
  // it counts. The four calls differ in that argument alone.
  EXPECT_EQ(relay_url_from_environment(Env::LocalTestnet), "ws://127.0.0.1:40123/wallet-connect");
  EXPECT_EQ(relay_url_from_environment(Env::LocalLiquid), "ws://127.0.0.1:40123/wallet-connect");
  EXPECT_EQ(relay_url_from_environment(Env::Testnet), std::nullopt);
  EXPECT_EQ(relay_url_from_environment(Env::Prod), std::nullopt);
  ::setenv("BREVISTO_LOCAL_RELAY_URL", "file:///tmp/relay", 1);
  // A malformed value gives the same answer as an unset one, even in a local environment. The
  // changed result also shows that the variable is read again at each call.
  EXPECT_EQ(relay_url_from_environment(Env::LocalTestnet), std::nullopt);
  ::unsetenv("BREVISTO_LOCAL_RELAY_URL");
  EXPECT_EQ(relay_url_from_environment(Env::LocalTestnet), std::nullopt);
}

TEST(LocalDeployment, ValuesChecked) {
  auto none = parse_local_deployment(nullptr, "", nullptr, "");
  ASSERT_TRUE(none);
  // Unlike the PIN server setting there is no inner optional: a deployment with no values is still
  // a value, with each of these fields unset on its own.
  EXPECT_FALSE(none->server_host || none->policy_asset || none->registry_url || none->payjoin_url);

  auto all = parse_local_deployment("127.0.0.1", "B2E15D0D7A0C94E4E2CE0FE6E8691B9E451377F6E46E8045A86F7C4B5D4F0F23",
                                    "http://127.0.0.1:4100", "http://127.0.0.1:4200/");
  ASSERT_TRUE(all) << all.error();
  EXPECT_EQ(all->server_host, "127.0.0.1");
  // The asset id was given in upper case; it is parsed to an AssetId, and `to_hex` writes it in
  // lower case.
  EXPECT_EQ(all->policy_asset->to_hex(), "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23");
  EXPECT_EQ(all->registry_url, "http://127.0.0.1:4100");
  EXPECT_EQ(all->payjoin_url, "http://127.0.0.1:4200") << "the base URL loses its trailing slash";

  // One value per row, the others null. Null is accepted for each of them, so a refusal can only
  // come from the value under test.
  struct Case {
    const char* policy;
    const char* registry;
    const char* payjoin;
  } const cases[] = {
      {"b2e15d", nullptr, nullptr},
      {"zz", nullptr, nullptr},
      {nullptr, "ftp://127.0.0.1", nullptr},
      {nullptr, "127.0.0.1:4100", nullptr},
      {nullptr, "http://", nullptr},
      {nullptr, "http://user@evil.example", nullptr},
      {nullptr, nullptr, "file:///etc/passwd"},
      {nullptr, nullptr, "http://127.0.0.1:4200?x=1"},
  };
  for (const auto& c : cases) {
    auto r = parse_local_deployment(nullptr, c.policy, c.registry, c.payjoin);
    EXPECT_FALSE(r) << (c.policy ? c.policy : "-") << " " << (c.registry ? c.registry : "-") << " "
                    << (c.payjoin ? c.payjoin : "-");
  }

  // Its Electrum server: host and port over TCP.
  auto electrum = parse_local_deployment(nullptr, nullptr, nullptr, nullptr, "127.0.0.1:40321");
  ASSERT_TRUE(electrum) << electrum.error();
  EXPECT_EQ(electrum->electrum, (std::pair<std::string, std::uint16_t>{"127.0.0.1", 40321}));
  // The port must be a whole number from 1 to 65535: 0 and 65536 sit just outside, and 65536 would
  // wrap to 0 in the 16-bit field. "5x" shows that digits followed by other text are refused too.
  for (const char* bad : {"127.0.0.1", "127.0.0.1:", ":50001", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:5x",
                          "tcp://127.0.0.1:50001", "user@127.0.0.1:50001"}) {
    EXPECT_FALSE(parse_local_deployment(nullptr, nullptr, nullptr, nullptr, bad)) << bad;
  }
}

// The deployment's Electrum server is what the built-in choice reaches in
// its local environment; a public environment and a chosen server keep theirs.
TEST(LocalDeployment, TheBuiltInElectrumChoiceReachesTheDeploymentsServer) {
  using brevisto_types::Env;
  using brevisto_types::Network;
  ::setenv("BREVISTO_LOCAL_ELECTRUM_SERVER", "127.0.0.1:40321", 1);
  const ElectrumEndpoint own{"127.0.0.1", 40321, false};
  const ElectrumServerSetting builtin{};
  ElectrumServerSetting custom{ElectrumServerChoice::Custom, "10.1.2.3", 50001, false};

  // Applying stores the server in process state that `electrum_hosts` reads afterwards, so it has
  // to come before the lookups.
  apply_local_deployment_from_environment(Env::LocalTestnet);
  EXPECT_EQ(electrum_endpoint(builtin, Network::LiquidTestnet, electrum_hosts(Env::LocalTestnet)), own);
  EXPECT_EQ(electrum_endpoint(custom, Network::LiquidTestnet, electrum_hosts(Env::LocalTestnet))->host, "10.1.2.3");
  // The network is LiquidTestnet in all these lookups; only the hosts of the environment differ,
  // so the override belongs to LocalTestnet and not to the network.
  EXPECT_NE(electrum_endpoint(builtin, Network::LiquidTestnet, electrum_hosts(Env::Testnet)), own);

  // The variable is still set here. A start in a public environment ignores it and also drops the
  // server that the earlier local start stored, as the LocalTestnet lookup below shows.
  apply_local_deployment_from_environment(Env::Testnet);
  EXPECT_NE(electrum_endpoint(builtin, Network::LiquidTestnet, electrum_hosts(Env::Testnet)), own);
  EXPECT_NE(electrum_endpoint(builtin, Network::LiquidTestnet, electrum_hosts(Env::LocalTestnet)), own);

  ::unsetenv("BREVISTO_LOCAL_ELECTRUM_SERVER");
  apply_local_deployment_from_environment(Env::LocalTestnet);
  EXPECT_NE(electrum_endpoint(builtin, Network::LiquidTestnet, electrum_hosts(Env::LocalTestnet)), own);
}

// Only a local environment takes the deployment; a public one keeps its
// built-in servers and chain.
TEST(LocalDeployment, PutInEffectForLocalEnvironmentsOnly) {
  using brevisto_types::Env;
  // Lower case, so it can be compared with `to_hex` directly.
  constexpr const char* kPolicy = "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23";
  ::setenv("BREVISTO_LOCAL_SERVER_HOST", "127.0.0.1", 1);
  ::setenv("BREVISTO_LOCAL_POLICY_ASSET", kPolicy, 1);
  ::setenv("BREVISTO_LOCAL_REGISTRY_URL", "http://127.0.0.1:4100", 1);
  ::setenv("BREVISTO_LOCAL_PAYJOIN_URL", "http://127.0.0.1:4200", 1);

  // The return value is the registry URL to use, if the deployment gives one. The other values
  // take effect through process state, read back below by the `env_*`, payjoin and AMP functions.
  EXPECT_EQ(apply_local_deployment_from_environment(Env::Testnet), std::nullopt);
  EXPECT_NE(brevisto_types::env_network(Env::Testnet).policy_asset.to_hex(), kPolicy);
  EXPECT_NE(brevisto_types::env_host(Env::Testnet), "127.0.0.1");
  EXPECT_EQ(payjoin_url_setting(Env::Testnet), brevisto_types::env_http_base_url(Env::Testnet));
  const auto builtin_amp = brevisto_amp::default_backend_profile(brevisto_amp::AmpNetwork::LiquidTestnet);
  ASSERT_FALSE(builtin_amp.clearnet_url.empty());
  EXPECT_EQ(amp_backend_profile(Env::Testnet).clearnet_url, builtin_amp.clearnet_url);

  EXPECT_EQ(apply_local_deployment_from_environment(Env::LocalTestnet), "http://127.0.0.1:4100");
  // The variable carries a host alone; the ws scheme and port 6001 come from the local
  // environment.
  EXPECT_EQ(brevisto_types::env_ws_base_url(Env::LocalTestnet), "ws://127.0.0.1:6001");
  EXPECT_EQ(brevisto_types::env_network(Env::LocalTestnet).policy_asset.to_hex(), kPolicy);
  EXPECT_EQ(payjoin_url_setting(Env::LocalTestnet), "http://127.0.0.1:4200");
  // The deployment names no AMP backend: the built-in one is never dialled,
  // over the clear net or behind the default proxy.
  const auto local_amp = amp_backend_profile(Env::LocalTestnet);
  EXPECT_EQ(brevisto_amp::amp_endpoint(local_amp, std::nullopt), "");
  EXPECT_EQ(brevisto_amp::amp_endpoint(local_amp, brevisto_types::ProxyAddress{}), "");

  // A later start in a public environment does not keep the local payjoin server.
  EXPECT_EQ(apply_local_deployment_from_environment(Env::Prod), std::nullopt);
  EXPECT_EQ(payjoin_url_setting(Env::Prod), brevisto_types::env_http_base_url(Env::Prod));
  // The AMP choice also follows the latest start: after the one for Prod, even LocalTestnet has
  // the built-in profile again.
  EXPECT_EQ(amp_backend_profile(Env::LocalTestnet).clearnet_url, builtin_amp.clearnet_url);

  // A deployment with one bad value is not used at all.
  ::setenv("BREVISTO_LOCAL_POLICY_ASSET", "b2e15d", 1);
  // Clears any earlier override of LocalLiquid, so the comparison below with Liquid's own policy
  // asset depends on this start alone.
  brevisto_types::reset_env_policy_asset(Env::LocalLiquid);
  // The host, registry and payjoin variables still hold valid values, yet no registry URL comes
  // back: "b2e15d" is 3 bytes where an asset id has 32, and that refuses the whole set.
  EXPECT_EQ(apply_local_deployment_from_environment(Env::LocalLiquid), std::nullopt);
  EXPECT_EQ(brevisto_types::env_network(Env::LocalLiquid).policy_asset,
            brevisto_types::network_data(brevisto_types::Network::Liquid).policy_asset);

  for (const char* name : {"BREVISTO_LOCAL_SERVER_HOST", "BREVISTO_LOCAL_POLICY_ASSET", "BREVISTO_LOCAL_REGISTRY_URL",
                           "BREVISTO_LOCAL_PAYJOIN_URL"}) {
    ::unsetenv(name);
  }
  // Unsetting the variables does not withdraw what was already applied. The host and policy asset
  // are kept per environment and the payjoin URL once for the process, so each is reset here
  // before other tests in the same process run.
  brevisto_types::reset_env_host(Env::LocalTestnet);
  brevisto_types::reset_env_policy_asset(Env::LocalTestnet);
  reset_payjoin_url_setting();
}

}  // namespace
}  // namespace brevisto_client::worker

// The worker's known assets: the list announced at start (the assets cache
// of this build, or the network's built-in list), the server's list cached
// and given the registry's icons, unknown ids resolved in the registry, and
// the registry refresh in the background.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/models.h"
#include "brevisto_types/local_env.h"
#include "base/fs.h"
#include "elements/encoding.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/cache.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/registry/registry_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using namespace api;
using brevisto::proto::From;
using brevisto_types::AssetId;
using brevisto_types::Env;
using brevisto_testing::registry::Document;
using brevisto_testing::registry::RegistryServer;

// A record of the Liquid registry's built-in document that no list at start holds.
constexpr std::string_view kJungleLab = "00008ca2a89f6b73089e768c9bb4595621c57436be36eace3fa4a22c36d42ec6";

AssetId id_of(std::string_view hex) { return AssetId::from_hex(hex).value(); }

std::vector<From> new_assets(const WorkerHarness& w) { return w.posts_of(From::kNewAsset); }

std::vector<std::string> ids_of(const std::vector<From>& posts) {
  std::vector<std::string> out;
  for (const auto& p : posts) out.push_back(p.new_asset().asset_id());
  return out;
}

brevisto_api::Asset server_asset(std::string_view hex, std::string name, std::optional<std::string> icon) {
  brevisto_api::Asset a;
  a.asset_id = id_of(hex);
  a.name = std::move(name);
  a.ticker = a.name.substr(0, 3);
  a.icon = std::move(icon);
  return a;
}

void write_text(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(WorkerAssets, DefaultIconIsAPng) {
  const auto png = elements::base64_decode(default_asset_icon());
  ASSERT_TRUE(png);
  EXPECT_EQ(*png, elements::Bytes(default_asset_icon_png().begin(), default_asset_icon_png().end()));
  EXPECT_EQ(png->size(), 4157u);  // the image alone, no padding
  EXPECT_EQ(elements::hex_encode(elements::ByteView(png->data(), 8)), "89504e470d0a1a0a");
  // IHDR: 300 by 300, 8-bit RGBA.
  EXPECT_EQ(elements::hex_encode(elements::ByteView(png->data() + 16, 10)), "0000012c0000012c0806");
}

TEST(WorkerAssets, StartAnnouncesTheBuiltInListOfTheNetwork) {
  struct Case {
    Env env;
    std::vector<std::string> names;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {Env::Prod,
       {"Liquid Bitcoin", "Tether USD", "VIZa EUR", "Decentralized Pix"},
       {"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d",
        "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2",
        "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec",
        "02f22f8d9c76ab41661a2729e4752e2c5d1a263012141b86ea98af5472df5189"}},
      {Env::Testnet,
       {"Liquid Bitcoin", "VIZa USDt Testnet", "VIZa EUR Testnet", "Decentralized Pix"},
       {"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49",
        "b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73",
        "58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980",
        "a5de979bc31dc731fa94b3661ae19c1e20cd067642c69798cad9011094a26f60"}},
      {Env::LocalRegtest, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(brevisto_types::env_data(c.env).name);
    WorkerHarness w;
    w.start(c.env);
    w.settle();
    const auto posts = w.posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.front().msg_case(), From::kEnvSettings);  // before any asset
    const auto assets = new_assets(w);
    ASSERT_EQ(assets.size(), c.names.size());
    if (c.names.empty()) continue;

    EXPECT_EQ(ids_of(assets), c.ids);
    const std::vector<std::string> tickers = {"L-BTC", "USDt", "EURx", "DePix"};
    for (std::size_t i = 0; i < assets.size(); ++i) {
      const auto& a = assets[i].new_asset();
      const bool stablecoin = i > 0;
      EXPECT_EQ(a.name(), c.names[i]);
      EXPECT_EQ(a.ticker(), tickers[i]);
      EXPECT_EQ(a.precision(), 8u);
      EXPECT_TRUE(a.always_show());
      EXPECT_EQ(a.instant_swaps(), stablecoin);
      EXPECT_EQ(a.swap_market(), stablecoin);
      EXPECT_EQ(a.payjoin(), stablecoin);
      EXPECT_FALSE(a.amp_market());
    }
    w.on_worker([&](WorkerData& data) { EXPECT_EQ(data.known_assets.size(), 4u); });

    if (c.env == Env::Prod) {
      // Icons and issuer domains come from the registry's built-in records.
      const auto reg_net = kivro_registry::ElementsNetwork::Liquid;
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(assets[i].new_asset().icon(),
                  kivro_registry::builtin_icon(reg_net, id_of(assets[i].new_asset().asset_id())).value());
      }
      EXPECT_EQ(assets[1].new_asset().domain(), "tether.to");
      EXPECT_FALSE(assets[0].new_asset().unregistered());  // the policy asset
      EXPECT_FALSE(assets[1].new_asset().unregistered());
      EXPECT_FALSE(kivro_registry::builtin_icon(reg_net, id_of(c.ids[3])));
      EXPECT_EQ(assets[3].new_asset().icon(), default_asset_icon());
      EXPECT_EQ(assets[3].new_asset().domain(), "depix.info");
    }
  }
}

// A private deployment's chain has a policy asset of its own and none of the
// network's well-known assets: its start announces its L-BTC alone, with the
// build's L-BTC picture, since no registry has one for that id.
TEST(WorkerAssets, ChainOfItsOwnAnnouncesItsLbtcAlone) {
  const auto chain_policy = id_of("b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23");
  ASSERT_TRUE(brevisto_types::set_env_policy_asset(Env::LocalTestnet, chain_policy));
  {
    WorkerHarness w;
    w.start(Env::LocalTestnet);
    w.settle();
    const auto assets = new_assets(w);
    ASSERT_EQ(assets.size(), 1u) << ::testing::PrintToString(ids_of(assets));
    const auto& lbtc = assets[0].new_asset();
    EXPECT_EQ(lbtc.asset_id(), chain_policy.to_hex());
    EXPECT_EQ(lbtc.ticker(), "L-BTC");
    EXPECT_TRUE(lbtc.always_show());
    const auto liquid = kivro_registry::ElementsNetwork::Liquid;
    EXPECT_EQ(lbtc.icon(), kivro_registry::builtin_icon(liquid, kivro_registry::policy_asset(liquid)).value());
  }
  brevisto_types::reset_env_policy_asset(Env::LocalTestnet);
  // The public test network keeps its list, its L-BTC without a picture.
  WorkerHarness w;
  w.start(Env::Testnet);
  w.settle();
  const auto assets = new_assets(w);
  ASSERT_EQ(assets.size(), 4u);
  EXPECT_EQ(assets[0].new_asset().icon(), default_asset_icon());
}

TEST(WorkerAssets, CacheOfThisBuildIsAnnouncedAndAnyOtherIgnored) {
  const std::vector<brevisto_api::Asset> cached = {server_asset(kJungleLab, "Jungle", std::nullopt),
                                                   server_asset(std::string(64, 'c'), "Cee", "c2VydmVy")};
  struct Case {
    std::string name;
    std::string text;  // empty: written by save_assets_cache
    bool used;
  };
  const std::string other = encode_assets_cache(AssetsCache{"0000000", cached});
  const Case cases[] = {
      {"this build", "", true},
      {"another build", other, false},
      {"not JSON", "{\"git_commit_hash\":", false},
      {"wrong shape", "[]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureLogger logs;
    WorkerHarness w;
    const auto dir = w.data_dir(Env::Prod);
    if (c.text.empty()) {
      std::filesystem::create_directories(dir);
      ASSERT_TRUE(save_assets_cache(dir, cached));
    } else {
      write_text(dir / "assets_cache.json", c.text);
    }
    w.start(Env::Prod);
    w.settle();
    const auto ids = ids_of(new_assets(w));
    if (c.used) {
      EXPECT_EQ(ids, (std::vector<std::string>{std::string(kJungleLab), std::string(64, 'c')}));
      // The icon is the registry's or none, never the cached one.
      EXPECT_EQ(new_assets(w)[1].new_asset().icon(), default_asset_icon());
    } else {
      EXPECT_EQ(ids.size(), 4u);
      EXPECT_EQ(ids.front(), "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
      EXPECT_TRUE(logs.has_prefix("DEBUG brevisto_client::worker loading assets cache failed: ")) << logs.dump();
      EXPECT_TRUE(std::filesystem::exists(dir / "assets_cache.json"));  // left as it was
    }
  }
}

TEST(WorkerAssets, ServerListIsCachedAndPostedWithRegistryIcons) {
  const auto usdt = brevisto_types::env_network(Env::Prod).usdt;
  std::vector<brevisto_api::Asset> list = {server_asset(usdt.to_hex(), "Tether", "c2VydmVy"),
                                           server_asset(std::string(64, 'c'), "Cee", "c2VydmVy"),
                                           server_asset(std::string(64, 'd'), "Dee", std::nullopt)};
  list[0].always_show = true;
  list[2].always_show = false;
  WorkerHarness w;
  w.answer([&](const brevisto_api::Request& r) -> std::optional<brevisto_api::ResponseResult> {
    if (request_name(r) != "Assets") return std::nullopt;
    brevisto_api::AssetsResponse reply;
    reply.assets = list;
    return ok_case<response_case("Assets")>(std::move(reply));
  });
  w.start(Env::Prod);
  ASSERT_TRUE(eventually([&] { return new_assets(w).size() == 7; }));
  const auto assets = new_assets(w);
  EXPECT_EQ(assets[4].new_asset().name(), "Tether");
  EXPECT_EQ(assets[4].new_asset().icon(),
            kivro_registry::builtin_icon(kivro_registry::ElementsNetwork::Liquid, usdt).value());
  EXPECT_EQ(assets[5].new_asset().icon(), default_asset_icon());  // never the server's own icon
  std::vector<brevisto_api::Asset> shown;  // the known assets always shown, the built-in ones too
  w.on_worker([&](WorkerData& data) {
    EXPECT_EQ(data.known_assets.at(usdt).name, "Tether");
    for (const auto& [id, asset] : data.known_assets) {
      if (asset.always_show == true) shown.push_back(asset);
    }
  });
  ASSERT_EQ(std::count_if(shown.begin(), shown.end(), [&](const auto& a) { return a.asset_id == usdt; }), 1);

  // The cache holds the always-shown ones of the known assets, as the worker
  // knows them, tagged with this build.
  auto text = base::read_file(w.data_dir(Env::Prod) / "assets_cache.json");
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->starts_with("{\"git_commit_hash\":")) << *text;
  EXPECT_NE(text->find(",\"cache\":[{"), std::string::npos) << *text;
  auto cache = decode_assets_cache(*text);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->git_commit_hash, build_commit_hash());
  EXPECT_EQ(cache->cache, shown);
  EXPECT_FALSE(std::filesystem::exists(w.data_dir(Env::Prod) / "assets_cache.json.tmp"));
  EXPECT_EQ(load_assets_cache(w.data_dir(Env::Prod)).value(), shown);
  // The data directory (made by the worker) and the cache are the owner's only.
  const auto mode = [](const std::filesystem::path& p) {
    return std::filesystem::status(p).permissions() & std::filesystem::perms::mask;
  };
  EXPECT_EQ(mode(w.data_dir(Env::Prod)), std::filesystem::perms(0700));
  EXPECT_EQ(mode(w.data_dir(Env::Prod) / "assets_cache.json"), std::filesystem::perms(0600));
  // The registry lives in the environment's data directory too.
  EXPECT_TRUE(std::filesystem::is_directory(w.data_dir(Env::Prod) / "registry"));
  EXPECT_FALSE(std::filesystem::exists(w.dir() / "registry"));
}

TEST(WorkerAssets, UnknownIdsAreResolvedInTheRegistryOrGetAPlaceholder) {
  WorkerHarness w;
  w.start(Env::Prod);
  w.settle();
  const std::size_t at_start = new_assets(w).size();
  const auto usdt = brevisto_types::env_network(Env::Prod).usdt;
  const AssetId unknown = id_of("abcdef0123456789" + std::string(48, '5'));
  const AssetId jungle = id_of(kJungleLab);

  // Without the placeholder flag only the registry's records are posted;
  // known ids are not looked up again.
  w.on_worker([&](WorkerData& data) {
    const AssetId ids[] = {jungle, unknown, usdt, jungle};
    ensure_asset_known(data, ids, false);
  });
  auto assets = new_assets(w);
  ASSERT_EQ(assets.size(), at_start + 1);
  const auto& found = assets.back().new_asset();
  EXPECT_EQ(found.asset_id(), kJungleLab);
  EXPECT_EQ(found.name(), "JungleLab");
  EXPECT_EQ(found.ticker(), "J-LAB");
  EXPECT_EQ(found.precision(), 0u);
  EXPECT_EQ(found.domain(), "esky33kubernetes.github.io");
  EXPECT_FALSE(found.unregistered());

  w.on_worker([&](WorkerData& data) {
    const AssetId ids[] = {jungle, unknown};
    ensure_asset_known(data, ids, true);
  });
  assets = new_assets(w);
  ASSERT_EQ(assets.size(), at_start + 2);
  const auto& placeholder = assets.back().new_asset();
  EXPECT_EQ(placeholder.asset_id(), unknown.to_hex());
  EXPECT_EQ(placeholder.name(), unknown.to_hex().substr(0, 12));
  EXPECT_EQ(placeholder.ticker(), unknown.to_hex().substr(0, 6));
  EXPECT_EQ(placeholder.precision(), 8u);
  EXPECT_TRUE(placeholder.unregistered());
  EXPECT_EQ(placeholder.icon(), default_asset_icon());

  // Lookups alone write no settings; with the master key of a refresh they
  // go through the wallet's cache and give the same records.
  EXPECT_EQ(w.store->saves(), 0);
  w.on_worker([&](WorkerData& data) {
    const auto key = get_or_create_master_pub_key(data);
    EXPECT_EQ(get_or_create_master_pub_key(data).to_string(), key.to_string());  // made once
    const AssetId ids[] = {jungle, unknown};
    const auto resolved = resolve_assets(data, ids);
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].name, "JungleLab");
  });
  EXPECT_EQ(w.store->saves(), 1);
  ASSERT_TRUE(w.store->stored().master_pub_key);
  EXPECT_FALSE(w.store->stored().master_pub_key->key().is_private());
}

// Settings of an earlier build: the master key and the key that sealed the
// registry cache beside it, and a cache file that claims JungleLab is missing
// from the registry, sealed under `file_key`. The registry is set up over it
// in the harness's directory before the worker starts; false when this
// process's registry already lives elsewhere.
bool start_with_old_cache_key(WorkerHarness& w, const elements::ExtendedKey& xpub,
                              const kivro_common::CacheCipher& file_key, std::filesystem::path& cache_file) {
  Settings older;
  older.master_pub_key = ExtendedPubKey::from_key(xpub);
  older.old_registry_cache_key = RegistryCacheKey{};
  older.old_registry_cache_key->bytes.fill(0x5a);
  w.store = std::make_shared<MemorySettingsStore>(older);
  cache_file = w.dir() / "old_key_registry" / "cached" / kivro_registry::cache_file_name(xpub);
  kivro_registry::Cache stale = kivro_registry::Cache::empty(xpub);
  stale.missing_assets.push_back(id_of(kJungleLab));
  const std::string plain = kivro_registry::encode_cache(stale);
  auto sealed = kivro_common::aead_encrypt_prefixed(elements::Bytes(plain.begin(), plain.end()), file_key);
  std::string file(sealed->nonce.begin(), sealed->nonce.end());
  file.append(sealed->sealed.begin(), sealed->sealed.end());
  std::filesystem::create_directories(cache_file.parent_path());
  EXPECT_TRUE(base::write_file_atomic(cache_file, file));
  // The registry lists the cache files when it is set up.
  if (!kivro_registry::init(w.dir() / "old_key_registry")) return false;
  w.start(Env::Prod);
  w.settle();
  return true;
}

std::vector<brevisto_api::Asset> resolve_jungle(WorkerHarness& w) {
  std::vector<brevisto_api::Asset> out;
  w.on_worker([&](WorkerData& data) {
    const AssetId ids[] = {id_of(kJungleLab)};
    out = resolve_assets(data, ids);
  });
  return out;
}

TEST(WorkerAssets, AnOldSettingsKeyHandsItsCacheOverToTheMasterKey) {
  const auto xpub = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 0x33))->neuter();
  std::array<std::uint8_t, 32> old_bytes;
  old_bytes.fill(0x5a);
  WorkerHarness w;
  std::filesystem::path cache_file;
  if (!start_with_old_cache_key(w, xpub, kivro_common::CacheCipher(old_bytes), cache_file)) {
    GTEST_SKIP() << "needs a process of its own, as CTest runs it";
  }
  // The cache kept its records: JungleLab is still known to be missing.
  EXPECT_TRUE(resolve_jungle(w).empty());
  auto now = base::read_file(cache_file);
  ASSERT_TRUE(now);
  const elements::Bytes bytes(now->begin(), now->end());
  EXPECT_TRUE(kivro_common::aead_decrypt_prefixed(bytes, *kivro_common::registry_cache_key(xpub)));
  EXPECT_FALSE(kivro_common::aead_decrypt_prefixed(bytes, kivro_common::CacheCipher(old_bytes)));
  // The old key is gone from the saved settings; the master key stays.
  const auto stored = w.store->stored();
  EXPECT_FALSE(stored.old_registry_cache_key);
  EXPECT_EQ(stored.master_pub_key, ExtendedPubKey::from_key(xpub));
  EXPECT_GE(w.store->saves(), 1);
}

TEST(WorkerAssets, ACacheTheOldKeyDoesNotOpenIsRebuilt) {
  const auto xpub = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 0x34))->neuter();
  std::array<std::uint8_t, 32> other;
  other.fill(0x77);
  CaptureLogger logs;
  WorkerHarness w;
  std::filesystem::path cache_file;
  if (!start_with_old_cache_key(w, xpub, kivro_common::CacheCipher(other), cache_file)) {
    GTEST_SKIP() << "needs a process of its own, as CTest runs it";
  }
  // The file does not open: the lookup resolves from the local registry and
  // writes the cache again under the master key's key.
  const auto resolved = resolve_jungle(w);
  ASSERT_EQ(resolved.size(), 1u);
  EXPECT_EQ(resolved[0].name, "JungleLab");
  EXPECT_TRUE(logs.has_at(base::log::Level::Warn, "couldn't deserialize cached file due to"));
  auto now = base::read_file(cache_file);
  ASSERT_TRUE(now);
  EXPECT_TRUE(kivro_common::aead_decrypt_prefixed(elements::Bytes(now->begin(), now->end()),
                                                  *kivro_common::registry_cache_key(xpub)));
  EXPECT_FALSE(w.store->stored().old_registry_cache_key);
}

TEST(WorkerAssets, NetworkSettingsRefreshTheRegistryInTheBackground) {
  struct Case {
    std::string name;
    int status;  // 0: the documents are served
  };
  const Case cases[] = {{"served", 0}, {"service down", 503}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RegistryServer server;
    server.set_document(Document::Assets, "{}", "Tue, 15 Dec 2026 08:00:00 GMT");
    server.set_document(Document::Icons, "{}", "Tue, 15 Dec 2026 08:00:00 GMT");
    if (c.status != 0) server.fail_with(Document::Assets, c.status);
    // A slow service must not hold up the worker.
    server.set_delay(Document::Icons, std::chrono::milliseconds(300));

    WorkerHarness w;
    w.start(Env::Prod);
    w.on_worker([&](WorkerData& data) { data.registry_url = server.base_url(); });
    brevisto::proto::To msg;
    msg.mutable_network_settings()->mutable_brevisto();
    w.send_ui(msg);
    w.settle();  // answered while the download may still run
    EXPECT_TRUE(w.store->stored().master_pub_key);
    ASSERT_TRUE(eventually([&] { return server.request_count(Document::Assets) == 1; }));
    if (c.status == 0) {
      ASSERT_TRUE(eventually([&] { return server.request_count(Document::Icons) == 1; }));
    }
    w.settle();
  }
}

TEST(WorkerAssets, EveryNetworkSettingsRefreshesTheRegistryAndABurstWaitsAsOne) {
  RegistryServer server;
  server.set_document(Document::Assets, "{}", "Tue, 15 Dec 2026 08:00:00 GMT");
  server.set_document(Document::Icons, "{}", "Tue, 15 Dec 2026 08:00:00 GMT");
  brevisto_testing::electrum::Socks5Relay relay_a, relay_b;
  auto requests = [&] {
    return std::pair{server.request_count(Document::Assets), server.request_count(Document::Icons)};
  };
  using Counts = std::pair<std::size_t, std::size_t>;

  WorkerHarness w;
  w.start(Env::Prod);
  w.on_worker([&](WorkerData& data) { data.registry_url = server.base_url(); });
  brevisto::proto::To same;
  same.mutable_network_settings()->mutable_brevisto();
  w.send_ui(same);  // the first settings of the run refresh
  ASSERT_TRUE(eventually([&] { return requests() == Counts{1, 1} && !registry_refresh_busy(); }));

  // The same server again restarts no session but refreshes the registry.
  w.send_ui(same);
  ASSERT_TRUE(eventually([&] { return requests() == Counts{2, 2} && !registry_refresh_busy(); }));

  // A burst of proxy changes while the service is slow: the first runs,
  // the rest wait as one, and the last proxy (relay B) is refreshed last.
  server.set_delay(Document::Assets, std::chrono::milliseconds(500));
  server.set_delay(Document::Icons, std::chrono::milliseconds(500));
  for (int i = 0; i < 20; ++i) {
    brevisto::proto::To proxy;
    proxy.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
    proxy.mutable_proxy_settings()->mutable_proxy()->set_port(i % 2 == 0 ? relay_a.port() : relay_b.port());
    w.send_ui(proxy);
  }
  w.settle();
  ASSERT_TRUE(eventually([&] { return !registry_refresh_busy(); }));
  const auto [assets, icons] = requests();
  EXPECT_GE(assets, 4u);
  EXPECT_LE(assets, 5u) << "refreshes pile up";
  EXPECT_EQ(icons, assets);
  EXPECT_GE(relay_a.requests().size(), 2u);
  EXPECT_GE(relay_b.requests().size(), 2u);
}

}  // namespace
}  // namespace brevisto_client::worker

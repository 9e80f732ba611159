#include "brevisto_client/worker/assets_registry.h"

#include <fmt/format.h>

#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/models.h"
#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/cipher.h"
#include "elements/hash.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/refresh_queue.h"

namespace brevisto_client::worker {
namespace {

namespace log = base::log;
namespace reg = kivro_registry;

constexpr std::string_view kTarget = "brevisto_client::worker::assets_registry";

}  // namespace

reg::ElementsNetwork registry_network(brevisto_types::Env env) {
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: return reg::ElementsNetwork::Liquid;
    case brevisto_types::Network::LiquidTestnet: return reg::ElementsNetwork::LiquidTestnet;
    case brevisto_types::Network::LiquidRegtest: return reg::ElementsNetwork::ElementsRegtest;
  }
  return reg::ElementsNetwork::Liquid;
}

reg::Config registry_config(brevisto_types::Env env, const std::optional<std::string>& proxy) {
  return registry_config(env, brevisto_types::env_network(env).registry_url, proxy);
}

reg::Config registry_config(brevisto_types::Env env, std::string_view base_url,
                            const std::optional<std::string>& proxy) {
  reg::Config config;
  config.network = registry_network(env);
  std::string url(base_url);
  while (!url.empty() && url.back() == '/') url.pop_back();
  config.url = std::move(url);
  if (proxy && !proxy->empty()) config.proxy = *proxy;
  return config;
}

std::optional<brevisto_api::Asset> registry_entry_to_asset(const reg::AssetId& asset_id, const reg::AssetsMap& assets,
                                                           const reg::IconsMap& icons) {
  if (assets.empty()) return std::nullopt;
  auto it = assets.find(asset_id);
  if (it == assets.end()) return std::nullopt;
  const reg::AssetEntry& e = it->second;
  auto precision = brevisto_types::AssetPrecision::make(e.precision);
  if (!precision) {
    log::debug(kTarget, "skipping registry asset {} with precision {}", asset_id.to_hex(), e.precision);
    return std::nullopt;
  }

  brevisto_api::Asset a;
  a.asset_id = asset_id;
  a.name = e.name;
  a.ticker = e.ticker ? *e.ticker : asset_id.to_hex().substr(0, 4);
  if (auto icon = icons.find(asset_id); icon != icons.end()) a.icon = icon->second;
  a.precision = *precision;
  a.instant_swaps = false;
  if (const reg::JsonValue* domain = e.entity.find("domain"); domain != nullptr && domain->is_string()) {
    a.domain = domain->as_string();
  }
  auto txid = brevisto_api::Txid::from_hex(e.issuance_prevout.txid.to_hex());
  a.issuance_prevout = brevisto_api::IssuancePrevout{*txid, e.issuance_prevout.vout};
  a.issuer_pubkey = e.issuer_pubkey;
  a.contract = brevisto_api::RawJson{reg::write_json(e.contract)};
  a.market_type = brevisto_api::MarketType::Token;
  return a;
}

std::vector<brevisto_api::Asset> registry_assets(std::span<const reg::AssetId> ids, const reg::RegistryInfos& infos) {
  std::vector<brevisto_api::Asset> out;
  for (const auto& id : ids) {
    if (auto a = registry_entry_to_asset(id, infos.assets, infos.icons)) out.push_back(std::move(*a));
  }
  return out;
}

void init_registry(const std::filesystem::path& work_dir) {
  auto r = reg::init(work_dir / "registry");
  if (!r && r.error().kind != reg::RegistryError::Kind::AlreadyInitialized) {
    // Without a registry the lookups fail and are answered without its
    // data; the worker goes on.
    log::error(kTarget, "kivro_registry init failed: {}", r.error().text());
  }
}

std::expected<std::vector<brevisto_api::Asset>, std::string> resolve_registry_assets(
    brevisto_types::Env env, const elements::ExtendedKey& master_xpub, const kivro_common::CacheCipher& cache_key,
    const std::optional<std::string>& proxy, std::span<const reg::AssetId> ids) {
  reg::GetAssetsParams q;
  q.assets_id = std::vector<reg::AssetId>(ids.begin(), ids.end());
  q.config = registry_config(env, proxy);
  q.xpub = master_xpub;
  q.cache_key = cache_key;
  auto infos = reg::get_assets(q);
  if (!infos) return std::unexpected(infos.error().text());
  return registry_assets(ids, *infos);
}

reg::RefreshAssetsParams registry_refresh_params(brevisto_types::Env env, const elements::ExtendedKey& master_xpub,
                                                 const kivro_common::CacheCipher& cache_key,
                                                 const std::optional<std::string>& proxy) {
  reg::RefreshAssetsParams p;
  p.config = registry_config(env, proxy);
  p.xpub = master_xpub;
  p.cache_key = cache_key;
  p.assets = true;
  p.icons = true;
  return p;
}

void spawn_registry_refresh(reg::RefreshAssetsParams params) {
  spawn_registry_refresh(std::move(params), [](std::expected<reg::RegistrySource, std::string> r) {
    if (r) {
      log::debug(kTarget, "registry refresh: {}", reg::text(*r));
    } else {
      log::debug(kTarget, "registry refresh failed: {}", r.error());
    }
  });
}

namespace {

// One queue for the process, as the registry is one: refreshes run one at a
// time and a burst of requests waits as one.
reg::RefreshQueue& refresh_queue() {
  static auto* queue = new reg::RefreshQueue();  // never destroyed: its thread may outlive exit
  return *queue;
}

}  // namespace

bool registry_refresh_busy() { return refresh_queue().busy(); }

void spawn_registry_refresh(reg::RefreshAssetsParams params, RefreshDone done) {
  refresh_queue().submit(std::move(params), [done = std::move(done)](reg::RefreshQueue::Result r) {
    if (r) {
      done(*r);
    } else {
      done(std::unexpected(r.error().text()));
    }
  });
}

// ---- known assets of the worker -------------------------------------------------

namespace {

constexpr std::string_view kWorkerTarget = "brevisto_client::worker";

#ifdef BREVISTO_REVISION
constexpr std::string_view kBuildCommit = BREVISTO_REVISION;
#else
constexpr std::string_view kBuildCommit = "unknown";
#endif

struct BuiltinAsset {
  std::string_view id;
  std::string_view ticker;
  std::string_view name;
  bool stablecoin;
};

constexpr BuiltinAsset kLiquidList[] = {
    {"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d", "L-BTC", "Liquid Bitcoin", false},
    {"ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2", "USDt", "Tether USD", true},
    {"18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec", "EURx", "VIZa EUR", true},
    {"02f22f8d9c76ab41661a2729e4752e2c5d1a263012141b86ea98af5472df5189", "DePix", "Decentralized Pix", true},
};
constexpr BuiltinAsset kTestnetList[] = {
    {"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49", "L-BTC", "Liquid Bitcoin", false},
    {"b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73", "USDt", "VIZa USDt Testnet", true},
    {"58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980", "EURx", "VIZa EUR Testnet", true},
    {"a5de979bc31dc731fa94b3661ae19c1e20cd067642c69798cad9011094a26f60", "DePix", "Decentralized Pix", true},
};

// A 300 by 300 RGBA PNG (18,222 bytes): a grey disc with a light ring.
constexpr std::string_view kDefaultIcon =
    "iVBORw0KGgoAAAANSUhEUgAAASwAAAEsCAYAAAB5fY51AAA25XRFWHRDb21tZW50AGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IG"
    "ljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRl"
    "ZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IG"
    "Fzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBp"
    "Y29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZW"
    "ZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBh"
    "c3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaW"
    "NvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVm"
    "YXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYX"
    "NzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGlj"
    "b24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZm"
    "F1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFz"
    "c2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY2"
    "9uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZh"
    "dWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3"
    "NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNv"
    "biBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYX"
    "VsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNz"
    "ZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb2"
    "4gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1"
    "bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2"
    "V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29u"
    "IGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdW"
    "x0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3Nl"
    "dCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbi"
    "BkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVs"
    "dCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZX"
    "QgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24g"
    "ZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bH"
    "QgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0"
    "IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIG"
    "RlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0"
    "IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldC"
    "BpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBk"
    "ZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdC"
    "Bhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQg"
    "aWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZG"
    "VmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQg"
    "YXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IG"
    "ljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRl"
    "ZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IG"
    "Fzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBp"
    "Y29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZW"
    "ZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBh"
    "c3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaW"
    "NvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVm"
    "YXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYX"
    "NzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGlj"
    "b24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZm"
    "F1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFz"
    "c2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY2"
    "9uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZh"
    "dWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3"
    "NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNv"
    "biBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYX"
    "VsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNz"
    "ZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb2"
    "4gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1"
    "bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2"
    "V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29u"
    "IGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdW"
    "x0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3Nl"
    "dCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbi"
    "BkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVs"
    "dCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZX"
    "QgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24g"
    "ZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bH"
    "QgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0"
    "IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIG"
    "RlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0"
    "IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldC"
    "BpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBk"
    "ZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdC"
    "Bhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQg"
    "aWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZG"
    "VmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQg"
    "YXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IG"
    "ljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRl"
    "ZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IG"
    "Fzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBp"
    "Y29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZW"
    "ZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBh"
    "c3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaW"
    "NvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVm"
    "YXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYX"
    "NzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGlj"
    "b24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZm"
    "F1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFz"
    "c2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY2"
    "9uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZh"
    "dWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3"
    "NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNv"
    "biBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYX"
    "VsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNz"
    "ZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb2"
    "4gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1"
    "bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2"
    "V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29u"
    "IGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdW"
    "x0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3Nl"
    "dCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbi"
    "BkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVs"
    "dCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZX"
    "QgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24g"
    "ZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bH"
    "QgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0"
    "IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIG"
    "RlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0"
    "IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldC"
    "BpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBk"
    "ZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdC"
    "Bhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQg"
    "aWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZG"
    "VmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQg"
    "YXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IG"
    "ljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRl"
    "ZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IG"
    "Fzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBp"
    "Y29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZW"
    "ZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBh"
    "c3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaW"
    "NvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVm"
    "YXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYX"
    "NzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGlj"
    "b24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZm"
    "F1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFz"
    "c2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY2"
    "9uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZh"
    "dWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3"
    "NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNv"
    "biBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYX"
    "VsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNz"
    "ZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb2"
    "4gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1"
    "bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2"
    "V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29u"
    "IGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdW"
    "x0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3Nl"
    "dCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbi"
    "BkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVs"
    "dCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZX"
    "QgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24g"
    "ZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bH"
    "QgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0"
    "IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIG"
    "RlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0"
    "IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldC"
    "BpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBk"
    "ZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdC"
    "Bhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQg"
    "aWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZG"
    "VmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQg"
    "YXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IG"
    "ljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRl"
    "ZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IG"
    "Fzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBp"
    "Y29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZW"
    "ZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBh"
    "c3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaW"
    "NvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVm"
    "YXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYX"
    "NzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGlj"
    "b24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZm"
    "F1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFz"
    "c2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY2"
    "9uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZh"
    "dWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3"
    "NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNv"
    "biBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYX"
    "VsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNz"
    "ZXQgaWNvbiBkZWZhdWx0IGFzc2V0IGljb24gZGVmYXVsdCBhc3NldCBpY29uIGRlZmF1bHQgYXNzZXQgaWNvbiBkZWZhUk06pQAAEARJREFUeN"
    "rt3a9vVFu/x3H+AFIE5ggacjSGVDx1pAYFqZiEkNQhCKZpghjTkDaYsTWkYuzFNaQIDAKCQTRUkDQVvaK3pgKDwxCSc/d+WOSecx+g82P/WD9e"
    "4p2cHKCd2ev7ec937Vl7rUvj/3pxCQBSwEUAQFgAQFgACAu4gMsV1ytuVqxUrFasVTys2KgYVmxWbFVsB7bC/xuGv/Mw/JvV8DNuhp952fUFYW"
    "FSFoI8BhWPK3Yq9ireV5xWfKn4q2W+hN/1PvzunfBaBuG1LRgnuAhlcTV0NusVuxVvK847kFFTnIfXvBvew0p4T8aWsJA4VypuhynZi9C9/JUp"
    "p+E9bob3fMX4ExbiZjHcH6q7j48Zy2lSPoZrsRaujRohLPR836m+v/Os4pigLuQ4XKuB+2GEhW64Eb5xe0NAc/MmXMsb6oqw0BzLFaOKI5Jpja"
    "NwjZfVG2FhepZCgE7IpHNOwrVfUoeEhV9zLUxRDkkjGg7DmFxTn4SF79Q3gffJIXr2w1ipWcIqcglC/ejKGREkx1kYO0slCCt7blU8F/pseB7G"
    "VG0TVlbcr3gn4NnyLoyxWiespHlkOUJxyyMeqXvCSo2NzJ/dw8XPNm7IAWHFzrob6fh/N+jX5YKwYuOBRZ64YDHqAzkhrL6pd848EEhMyEGoGd"
    "khrM4fnXkpgJiRlx79IayutnTZETg0xM7YVjeE1RL1AQqfhAwN8ynUlowRVmPTv9eC9eKv4//+n1Zwbf/Na9NEwpqXp4TUP4WJ66ncEda01Kex"
    "HBJT3GQsrcNQg7JIWBcyIigCi4SRPBLW77YiPiAoAotw7ZatmwnrHwwJisAiZyinhPXHONHdPgmoSHnth5olrAK5O07rmHaiIq6/Qs3eJayy2C"
    "IpJC6vLcIq49GaPZJCJvLaK+3RnpJk9a9xAke6kwVxTclxqG3Cyoi1im9EhUzF9S3UOGFlwBOiiju0rkFjPCGstBkTVdqBdJ2mZkxY6XG54hVR"
    "5bsK3HX8La9CBggrAf6s+CBgZe144Pr+Bx9CFggr8r2rTgWp7H2mXPN/HDe2RFjxbgnzueTQ2ATPWPyEzzltVZOLrO5UfC0xIIRkbCbga8gIYU"
    "XAQBhgrCZiQFj9cq+kABCNsWuAe4RVsKyIirgSHMt7hFXgNJCoiCvhcR0QVnc32BU0jPP83CGs9pcufM21iEmiPHFF8O3hCmG1tyj0c46FSwoO"
    "ku15ndYSYTX/uM2pQgVxtbYi/k/Cau5B5g85FafQE1eEtfEhhQemUxDWq1wKUsiJK/I6eUVYie5nRVYotF7GhJXYTqFEhcJr5wlhTb8Hu09J6L"
    "b6q6M1wpr8dJtvPhlBXL3W1LdxhKfxxHhu4LHCAmlFUVvH48jOPYxNWHsKCqQVVY3tEVYkx8cTFdTbRGwR1j+5q3hAWlHX3V3C+s4fFeeKBqQV"
    "df2dh6wWL6x9xQLSSqIO90sX1jC1IhE2FF6Tw1KFtawwgCRrc7lEYR0oCCDJGj0oTVijlIpBoKBO/4NRKcJaUQRAFvW6UoKwDg0+kEXdHuYurK"
    "cGHciqfp/mKqwlgw1kWcdLOQrrtUEGsqzn17kJ62EKAywgyE1aHb7Oh7kIq95P55OBBbKu7U/jDvbO6kJYOwYUKKLGd1IX1pJ5PlBUnS+lLKyX"
    "PnmAomr9ZarCWjWAQJE1v5qisA4MHFBk7R+kJqwHMQ+agkfJ0uro9T1ISVgnuiug6AycpCKsdbICSCu4IHphnZkKAqaGwQVRC2uDrADS+hsbMQ"
    "vr1FQQMDX8G6exCuuR7grQZf2ERzEK64isANL6CUexCeu+7gogrN9wPyZhvSMrgLR+w7tYhHUrxgFQuCCt6DJzKwZhPdddAbqsCXjet7AWdVeA"
    "LmsKFvsU1rbuCtBlTcF2n8I6010BuqyuHteZR1YD3RWgy5qBQR/C2tddAbqsGdjvWljXdFeALmsOrnUprKHuCtBlzcGwS2Ed6q4AXdYcHHYlrC"
    "XdFaDLaoClLoQ10l0BuqwGGHUhrBPdFaDLaoCTtoW1bDoIEFaDLLcprBFZAaTV17Qwml1FCQsoUlhHbQnrRkwXUeEB2eTtRhvCGuquAF1Wn4tI"
    "pxHWG8ICCKsF3jQtrAWyAkirxdez0KSwBoQFEFaLr2fQpLCeudkOkFaLr+VZk8I61l0BhNViBo+bEtai6SBAWB1kcLEJYa2ZDgKk1UEO15oQ1i"
    "5hAYTVQQ53mxDWR9NBgLA6yOLHeYV1xf0rgLA6zOKVeYR123QQIK0O83h7HmFtEhZAWB3mcXMeYb0wHQQIq8NMvphHWKe6K4C0Oszl6azCumo6"
    "CBBWD7m8OouwVggLIKwecrkyi7DW3b8CCKuHbK7PIqxd3RVAWj3kc3cWYb0lLICwesjn21mEdU5YAGH1kM/zaYW1kPkFARB3PhemEdZNwgIIq8"
    "d83pxGWIMYLgZhAcV+UziYRliPdVcAafWY08fTCGuHsADC6jGnO9MIa4+wAMLqMad70wjrPWEBhNVjTt9PIyy7NACEFd2uDb8S1hfCAgirx5x+"
    "mVRYl63BAggrgpxenkRY18kKIK0I8np9EmHdJCyAsCLI681JhLVCWABhRZDXlUmEtUpYAGFFkNfVSYS1RlgAYUWQ17VJhPWQsADCiiCvDycR1g"
    "ZhAYQVQV43JhHWkLAAwoogr8NJhLVJWABhRZDXzUmEtUVYAGFFkNetSYS1TVgAYUWQ123CApCVsEwJAcJKZkropjtAWMncdLesASCsZJY1WDgK"
    "EFYyC0c9mgMQVjKP5nj4GSCsZB5+tr0MQFjJbC9jAz+AsJLZwM8WyQBhJbNF8nXCAggrlUMoHPMFkFUyx3w5SBUgrGQOUnVUPUBYSR1V/56wAM"
    "LqMafvpxHWHmEBhNVjTvemEdYOYQGE1WNOd6YR1mPCAgirx5w+nkZYgxguBGkBccuqxYwOphHWzcztDSDufN6cRlgLhAUQVo/5XJhGWDXnhAUQ"
    "Vg/5PP+Vl34nrLeEBRBWD/l8O4uwdgkLIKwe8rk7i7DWfVMIkFUP2VyfRVgrmVscQJy5XJlFWFcJCyCsHnJ5dRZh2bUBIKwodmmYVFgv3McCyK"
    "rDTL6YR1ibpoUAYXWYx815hHWbsADC6jCPt+cR1pUCWlCArOLJ4pV5hFXzkbAAwuogix8v8tEkwto1LQQIq4Mc7jYhrDXCAgirgxyuNSGsRfex"
    "ALLqIIOLTQir5piwAMJqMYPHk7hoUmE9My0ECKvF1/KsSWENTAsB3VWLr2fQpLAWCAsgrBZfz0KTwqp5Q1oAWbXAm0k9NI2whoQFEFYLDNsQ1o"
    "1Cbv4BhNVt3m60IayaI10WoLtqkKNpHDStsEaEBRBWg4zaFNZyQRcSIKv2M7bcprBqTggLIKwGOJnWP7MIK6ppIWkByeZr1IWwlkwLAd1VAyx1"
    "IayaQ10WoLuag8NZ3DOrsIa6LEB31cVi0SaEda2wTwNAd9Us17oUVs2+LgvQXc3A/qzemUdYA10WoLuagUEfwqo502UBuqspOJvHOfMKa1uXBe"
    "iupmC7T2EtFvgJAeiuZmexT2HVPNdlAbqrCXg+r2+aENYtXRagu5qAWzEIq+adLgvQXf2Gd024pilh3S90EACymoz7MQmr1d1ICQtIOidHTXmm"
    "SWE90mUBZPUTHsUorJrTGAeEtEBWvWXjtEnHNC2sDV0WoLv6GxsxC6v1x3VIC0gmD2dN+6UNYa0X3P4CpoL/x3oKwmr1oArSApLIwEkbbmlLWA"
    "8Kb4WB0uv/QUrCqjnQZQFF1v5BW15pU1irBg4osuZXUxRWzUsDCBRV6y/bdErbwlqKfRBJCyXIqsM6X0pZWDU7PnmAImp8p22fdCGshYpPBhTI"
    "urY/hawnL6yahwYWyLqmH3bhkq6EVfPaPB/Isp5fd+WRLoW1ZJCBLOt4KUdh1Tw12EBW9fu0S4d0LayaQ4MOZFG3h137ow9hrRh8IIt6XSlBWD"
    "UjRQAkXaejPtzRl7A6eTi6qUIgLajRbh5ujllYywoCSLI2l0sUVs1QYYCskqrJYZ/O6FtYNfupFQhxodA63O/bFzEI64+Kc8UCsoq6/s5DVosX"
    "Vs1dRQOyirru7sbgiliEVbOleEBWUdbbViyeiElYNXupFhFxIdMa24vJEbEJq95P51hBgayiqK3jcQd7XKUsrJp/VXxTWCCrXmvqW8jiJcK6mL"
    "XUC4y4iCrxOlqL0Q2xCqvmiU9G6Kp64UmsXohZWDVjn5LQVXXKOGYnxC6smleKEGTVCa9i90EKwrpc8SGXYiQuooq0Nj6ErBFWA/xZcZpTYRIX"
    "UUVUD6chY5cIq9lDLD4rVBj/Rvk87vAQiZKE9WN75a85Fi1xlSeqCMb867iHbY5LElbNnZwLmLjKEFUk43wntfynKKyagYKGcZ2LQYrZT1VYNf"
    "dKKG7iMpYtcC/V3KcsrGikRVxEldDY3Us586kLK5rpYVeFT17GqrRpYG7C+nEj/qswwNj88tvAOzlkPRdh/Vjy8LnEYJCXsbhgndVKLjnPSVg/"
    "Fpeelh6W0gXmmv9jBftSThnPTVg/HuP5IERlycv1/emzgX/mlu8chfXjgelXgpWvwFzHC3dduJxjtnMVVu/7aaUSuNgD6DrltZ8VYUW8c2nKge"
    "wypK5B/juFEtb0e8R/Iy5kKqpv40j3YCes+U7jOXZvBpnd6zseR3i6DWE1d+7h3thNZeTxpcTeOLJzAwmrHbZ8I4bEvzndKjG7pQqr5m7Fua/z"
    "SSoxzkPtXiKs8vijYt86JKJKhP1Qs5cIq2yGFlGSVOQM5ZSw/s5yxYHHVAgqMg5CbcooYf2UkefsCCoSRvJIWJNuVXPoQWGC6onDnLaEIazueG"
    "pbFmLqmKdyR1jz7rH12kZ4DpJtmde57V1FWP3ysOKTYKFhPoXakjHCauXRnh0hQ0PslPZoDWH1N018KXCYkZemf4TVB6u5rN1CZ2uqVuWGsPrm"
    "QcWJQOIXnIQakRXCior1ijMBReAs1IRsEFbUbIwjO24MnR+vtSEHhJUajyqOBLgYjsKYq33CSpr7Fe8EOlvehTFW64SVFbcqngt4NjwPY6q2CS"
    "trFiu23aBP9kb6dhhDtUxYxTEYJ7rraWHsh7FSs4SFimvj77tKHpJDVNu8DMPYqFHCwm8e/RlZjNrbIs+RR2cIC7Nv3TyyPKL15Qijsa2ICQuN"
    "ciNMUd6QzNy8CdfyhroiLHSz1U19E/jZ+Ptx5SR08ZHuz8I1s6ULYSGCpRJrFbsVHwnq39dgN1wTSxAIC5FzpeJ2xWbFi8yfbTwN73EzvOcrxp"
    "+wkD5Xx99PY1kP3cfb8fejz1M6pv1teO3r4b1cNa6EhfLuh90M93cej79v3btX8T50L186kNGX8Lveh9+9E17LILw2951AWJiYyxXXgzzqzmY1"
    "3B+qD1DYCN+41VOyrfDoynb4783wZxvh766Ff7sSftb18LNdYxAWAMICAMICAMICkDz/C+rJK7v7wSodAAAAAElFTkSuQmCC";

// The record as the app is to see it: without an icon of its own it shows
// the default one.
void post_asset(WorkerData& data, brevisto_api::Asset asset) {
  if (!asset.icon || asset.icon->empty()) asset.icon = std::string(kDefaultIcon);
  send_server_asset(data, asset);
}

}  // namespace

std::string_view build_commit_hash() { return kBuildCommit; }

std::string_view default_asset_icon() { return kDefaultIcon; }

std::vector<brevisto_api::Asset> builtin_asset_list(brevisto_types::Env env) {
  std::span<const BuiltinAsset> list;
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: list = kLiquidList; break;
    case brevisto_types::Network::LiquidTestnet: list = kTestnetList; break;
    case brevisto_types::Network::LiquidRegtest: return {};
  }
  const auto reg_network = registry_network(env);
  std::vector<brevisto_api::Asset> out;
  for (const auto& b : list) {
    const auto id = brevisto_types::AssetId::from_hex_or_die(b.id);
    brevisto_api::Asset a;
    a.asset_id = id;
    a.name = b.name;
    a.ticker = b.ticker;
    a.precision = brevisto_types::AssetPrecision::bitcoin();
    a.always_show = true;
    a.instant_swaps = b.stablecoin;
    a.payjoin = b.stablecoin;
    if (b.stablecoin) {
      a.market_type = brevisto_api::MarketType::Stablecoin;
      // Issuer data as the registry's built-in record holds it.
      if (auto entry = reg::builtin_asset(reg_network, id)) {
        if (auto asset = registry_entry_to_asset(id, reg::AssetsMap{{id, *entry}}, {})) {
          a.domain = asset->domain;
          a.issuer_pubkey = asset->issuer_pubkey;
          a.contract = asset->contract;
          a.issuance_prevout = asset->issuance_prevout;
        }
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}

std::filesystem::path assets_cache_path(const std::filesystem::path& data_dir) {
  return data_dir / "assets_cache.json";
}

std::filesystem::path assets_cache_tmp_path(const std::filesystem::path& data_dir) {
  return data_dir / "assets_cache.json.tmp";
}

std::expected<std::vector<brevisto_api::Asset>, std::string> load_assets_cache(const std::filesystem::path& data_dir) {
  auto text = base::read_file(assets_cache_path(data_dir));
  if (!text) return std::unexpected(text.error().message());
  auto cache = decode_assets_cache(*text);
  if (!cache) return std::unexpected(cache.error().text());
  if (cache->git_commit_hash != build_commit_hash()) {
    return std::unexpected(std::string("Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`"));
  }
  log::debug(kWorkerTarget, "loaded {} from assets cache", cache->assets.size());
  return std::move(cache->assets);
}

std::expected<void, std::string> save_assets_cache(const std::filesystem::path& data_dir,
                                                   const std::vector<brevisto_api::Asset>& assets) {
  const std::string text = encode_assets_cache(AssetsCache{std::string(build_commit_hash()), assets});
  // write_file_atomic goes through assets_cache.json.tmp, a flush and a rename.
  if (auto written = base::write_file_atomic(assets_cache_path(data_dir), text); !written) {
    return std::unexpected(written.error().message());
  }
  log::debug(kWorkerTarget, "saved {} to assets cache", assets.size());
  return {};
}

elements::ExtendedKey get_or_create_master_pub_key(WorkerData& data) {
  bool changed = false;
  if (!data.settings.master_pub_key) {
    std::array<std::uint8_t, 32> seed{};
    brevisto_common::cipher::random_bytes(seed);
    auto master = elements::ExtendedKey::from_seed(elements::ByteView(seed.data(), seed.size()), true);
    elements::secure_wipe(seed.data(), seed.size());
    if (!master) base::panic("must not fail");
    data.settings.master_pub_key = ExtendedPubKey::from_key(master->neuter());
    changed = true;
  }
  if (!data.settings.registry_cache_key) {
    // A cache sealed under an earlier key no longer opens and is rebuilt.
    RegistryCacheKey key;
    brevisto_common::cipher::random_bytes(key.bytes);
    data.settings.registry_cache_key = key;
    elements::secure_wipe(key.bytes.data(), key.bytes.size());
    changed = true;
  }
  if (changed) save_settings(data);
  return data.settings.master_pub_key->key();
}

std::optional<kivro_common::CacheCipher> registry_cache_cipher(const Settings& settings) {
  if (!settings.registry_cache_key) return std::nullopt;
  return kivro_common::CacheCipher(settings.registry_cache_key->bytes);
}

namespace {

std::optional<std::string> proxy_text(const WorkerData& data) {
  if (!data.proxy) return std::nullopt;
  return data.proxy->to_string();
}

}  // namespace

reg::RegistryInfos registry_lookup(WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  if (ids.empty()) return {};
  reg::GetAssetsParams q;
  q.assets_id = std::vector<reg::AssetId>(ids.begin(), ids.end());
  q.config = registry_config(data.env, data.registry_url, proxy_text(data));
  // The wallet's cache is named by the master key and sealed under the cache
  // key. Before the first refresh has made both, the lookup reads the local
  // registry directly, so a start alone writes no settings.
  if (data.settings.master_pub_key && data.settings.registry_cache_key) {
    q.xpub = data.settings.master_pub_key->key();
    q.cache_key = registry_cache_cipher(data.settings);
  }
  auto infos = reg::get_assets(q);
  if (!infos) {
    log::debug(kWorkerTarget, "registry lookup failed: {}", infos.error().text());
    return {};
  }
  return std::move(*infos);
}

namespace {

std::vector<brevisto_types::AssetId> unknown_ids(const WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  std::vector<brevisto_types::AssetId> out;
  for (const auto& id : ids) {
    if (data.known_assets.contains(id) || std::find(out.begin(), out.end(), id) != out.end()) continue;
    out.push_back(id);
  }
  return out;
}

}  // namespace

std::vector<brevisto_api::Asset> resolve_assets(WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  return registry_assets(ids, registry_lookup(data, ids));
}

void add_assets(WorkerData& data, const std::vector<brevisto_api::Asset>& assets) {
  std::vector<brevisto_types::AssetId> ids;
  ids.reserve(assets.size());
  for (const auto& a : assets) ids.push_back(a.asset_id);
  const auto infos = registry_lookup(data, ids);
  for (auto asset : assets) {
    auto icon = infos.icons.find(asset.asset_id);
    if (icon != infos.icons.end()) {
      asset.icon = icon->second;
    } else {
      asset.icon.reset();
    }
    post_asset(data, std::move(asset));
  }
}

void send_resolved_assets(WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  ensure_asset_known(data, ids, false);
}

brevisto_api::Asset placeholder_asset(const brevisto_types::AssetId& id) {
  const std::string hex = id.to_hex();
  brevisto_api::Asset a;
  a.asset_id = id;
  a.name = hex.substr(0, 12);
  a.ticker = hex.substr(0, 6);
  a.precision = brevisto_types::AssetPrecision::bitcoin();
  return a;
}

void ensure_asset_known(WorkerData& data, std::span<const brevisto_types::AssetId> ids, bool placeholder) {
  const auto unknown = unknown_ids(data, ids);
  if (unknown.empty()) return;
  for (auto& asset : resolve_assets(data, unknown)) post_asset(data, std::move(asset));
  if (!placeholder) return;
  for (const auto& id : unknown) {
    if (!data.known_assets.contains(id)) post_asset(data, placeholder_asset(id));
  }
}

void load_cached_assets(WorkerData& data) {
  auto cached = load_assets_cache(data.data_dir);
  if (!cached) {
    log::debug(kWorkerTarget, "loading assets cache failed: {}, use default cache instead", cached.error());
    cached = builtin_asset_list(data.env);
  }
  if (data.hooks.add_assets) {
    data.hooks.add_assets(data, *cached);
  } else {
    add_assets(data, *cached);
  }
}

void start_registry_refresh(WorkerData& data) {
  if (data.registry_url.empty()) {
    log::debug(kWorkerTarget, "no asset registry for this network, skip refresh");
    return;
  }
  const auto master_xpub = get_or_create_master_pub_key(data);
  auto params = registry_refresh_params(data.env, master_xpub, *registry_cache_cipher(data.settings), proxy_text(data));
  params.config = registry_config(data.env, data.registry_url, proxy_text(data));
  spawn_registry_refresh(std::move(params), [sender = data.worker_sender](auto result) {
    // The outcome is read on the worker thread; nothing else acts on it.
    queue_account_job(sender, brevisto::proto::REG, [result = std::move(result)](WorkerData&) {
      if (result) {
        log::debug(kWorkerTarget, "registry refresh: {}", reg::text(*result));
      } else {
        log::debug(kWorkerTarget, "registry refresh failed: {}", result.error());
      }
    });
  });
}

void install_asset_hooks(WorkerHooks& hooks) {
  if (!hooks.add_assets) hooks.add_assets = add_assets;
  if (!hooks.save_assets_cache) {
    hooks.save_assets_cache = [](WorkerData& data, const std::vector<brevisto_api::Asset>& assets) {
      return save_assets_cache(data.data_dir, assets);
    };
  }
  // A proxy change also restarts the sessions (another hook may do that
  // part): the refresh follows whatever is installed.
  auto after_proxy = std::move(hooks.on_proxy_changed);
  hooks.on_proxy_changed = [after_proxy = std::move(after_proxy)](WorkerData& data) {
    if (after_proxy) after_proxy(data);
    start_registry_refresh(data);
  };
  if (!hooks.on_network_settings) hooks.on_network_settings = start_registry_refresh;
}

}  // namespace brevisto_client::worker

#include "brevisto_client/worker/assets_registry.h"

#include <thread>

#include "brevisto_common/base/log.h"

namespace brevisto_client::worker {
namespace {

namespace log = brevisto_common::log;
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
  reg::Config config;
  config.network = registry_network(env);
  std::string url(brevisto_types::env_network(env).registry_url);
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
    log::error(kTarget, "registry init failed: {}", r.error().text());
  }
}

std::expected<std::vector<brevisto_api::Asset>, std::string> resolve_registry_assets(
    brevisto_types::Env env, const elements::ExtendedKey& master_xpub, const std::optional<std::string>& proxy,
    std::span<const reg::AssetId> ids) {
  reg::GetAssetsParams q;
  q.assets_id = std::vector<reg::AssetId>(ids.begin(), ids.end());
  q.config = registry_config(env, proxy);
  q.xpub = master_xpub;
  auto infos = reg::get_assets(q);
  if (!infos) return std::unexpected(infos.error().text());
  return registry_assets(ids, *infos);
}

reg::RefreshAssetsParams registry_refresh_params(brevisto_types::Env env, const elements::ExtendedKey& master_xpub,
                                                 const std::optional<std::string>& proxy) {
  reg::RefreshAssetsParams p;
  p.config = registry_config(env, proxy);
  p.xpub = master_xpub;
  p.assets = true;
  p.icons = true;
  return p;
}

void spawn_registry_refresh(reg::RefreshAssetsParams params) {
  try {
    std::thread([params = std::move(params)] {
      auto r = reg::registry_refresh_assets(params);
      if (r) {
        log::debug(kTarget, "registry refresh: {}", reg::text(*r));
      } else {
        log::debug(kTarget, "registry refresh failed: {}", r.error().text());
      }
    }).detach();
  } catch (const std::system_error& e) {
    log::error(kTarget, "cannot start the registry refresh: {}", e.what());
  }
}

}  // namespace brevisto_client::worker

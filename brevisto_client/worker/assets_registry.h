#pragma once
// The worker's side of the asset registry: the registry's configuration for
// an environment, lookups of asset ids turned into the worker's asset records
// (the trading server's `Asset`), and the detached refresh.

#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "brevisto_api/responses.h"
#include "brevisto_types/env.h"
#include "elements/bip32.h"
#include "kivro_registry/registry.h"

namespace brevisto_client::worker {

// The registry network of an environment's Liquid network.
kivro_registry::ElementsNetwork registry_network(brevisto_types::Env env);
// Network and base URL of the environment (a trailing '/' of the URL is
// dropped: the download paths begin with one), the proxy when one is set, no
// extra headers.
kivro_registry::Config registry_config(brevisto_types::Env env, const std::optional<std::string>& proxy);

// One requested id: absent when the registry holds no entry for it, or when
// the entry's precision is above 8 (no asset can carry it).
std::optional<brevisto_api::Asset> registry_entry_to_asset(const kivro_registry::AssetId& asset_id,
                                                           const kivro_registry::AssetsMap& assets,
                                                           const kivro_registry::IconsMap& icons);
// Every requested id in order (an id given twice yields two records).
std::vector<brevisto_api::Asset> registry_assets(std::span<const kivro_registry::AssetId> ids,
                                                 const kivro_registry::RegistryInfos& infos);

// Sets up the registry under <work dir>/registry; a second call in the same
// process (AlreadyInitialized) is not an error.
void init_registry(const std::filesystem::path& work_dir);

// Looks the ids up through the wallet's cache; the error is the registry's text.
std::expected<std::vector<brevisto_api::Asset>, std::string> resolve_registry_assets(
    brevisto_types::Env env, const elements::ExtendedKey& master_xpub, const std::optional<std::string>& proxy,
    std::span<const kivro_registry::AssetId> ids);

kivro_registry::RefreshAssetsParams registry_refresh_params(brevisto_types::Env env,
                                                            const elements::ExtendedKey& master_xpub,
                                                            const std::optional<std::string>& proxy);
// Runs the refresh (assets and icons) on a thread of its own; the result is
// only logged.
void spawn_registry_refresh(kivro_registry::RefreshAssetsParams params);

}  // namespace brevisto_client::worker

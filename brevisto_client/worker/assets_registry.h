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
#include "brevisto_client/worker/state.h"
#include "brevisto_types/env.h"
#include "elements/bip32.h"
#include "elements/encoding.h"
#include "kivro_registry/registry.h"

namespace brevisto_client::worker {

// The registry network of an environment's Liquid network.
kivro_registry::ElementsNetwork registry_network(brevisto_types::Env env);
// Network and base URL of the environment (a trailing '/' of the URL is
// dropped: the download paths begin with one), the proxy when one is set, no
// extra headers.
kivro_registry::Config registry_config(brevisto_types::Env env, const std::optional<std::string>& proxy);
// The same with another base URL (the worker's registry URL setting).
kivro_registry::Config registry_config(brevisto_types::Env env, std::string_view url,
                                       const std::optional<std::string>& proxy);

// One requested id: absent when the registry holds no entry for it, or when
// the entry's precision is above 8 (no asset can carry it).
std::optional<brevisto_api::Asset> registry_entry_to_asset(const kivro_registry::AssetId& asset_id,
                                                           const kivro_registry::AssetsMap& assets,
                                                           const kivro_registry::IconsMap& icons);
// Every requested id in order (an id given twice yields two records).
std::vector<brevisto_api::Asset> registry_assets(std::span<const kivro_registry::AssetId> ids,
                                                 const kivro_registry::RegistryInfos& infos);

// Sets up the registry under <data dir>/registry (the environment's data
// directory); a second call in the same
// process (AlreadyInitialized) is not an error.
void init_registry(const std::filesystem::path& data_dir);

// Looks the ids up through the wallet's cache (named and sealed after
// `master_xpub`); the error is the registry's text.
std::expected<std::vector<brevisto_api::Asset>, std::string> resolve_registry_assets(
    brevisto_types::Env env, const elements::ExtendedKey& master_xpub, const std::optional<std::string>& proxy,
    std::span<const kivro_registry::AssetId> ids);

kivro_registry::RefreshAssetsParams registry_refresh_params(brevisto_types::Env env,
                                                            const elements::ExtendedKey& master_xpub,
                                                            const std::optional<std::string>& proxy);
// Runs the refresh (assets and icons) in the background; the result is
// only logged.
void spawn_registry_refresh(kivro_registry::RefreshAssetsParams params);
// Runs the refresh in the background and hands the outcome to `done` on the
// refresh thread (the worker passes one that queues a job for itself).
// Refreshes run one at a time: a request made while one runs waits, and
// replaces an earlier waiting one, whose `done` is then never called.
using RefreshDone = std::function<void(std::expected<kivro_registry::RegistrySource, std::string>)>;
void spawn_registry_refresh(kivro_registry::RefreshAssetsParams params, RefreshDone done);
// Whether a refresh runs or waits.
bool registry_refresh_busy();

// The registry's records of `ids` (the wallet's cache once it exists); a
// failed lookup is logged and is empty.
kivro_registry::RegistryInfos registry_lookup(WorkerData& data, std::span<const brevisto_types::AssetId> ids);

// ---- known assets of the worker -------------------------------------------------

// The build's commit identifier, written into assets_cache.json; a cache of
// another build is not read.
std::string_view build_commit_hash();

// The icon (base64 of a PNG) of an asset the registry has no icon for: a
// 300 by 300 RGBA grey disc with a light ring, built in from
// worker/assets/default_asset_icon.png.
std::string_view default_asset_icon();
elements::ByteView default_asset_icon_png();

// The assets announced before the server's list arrives when no cache of
// this build exists: L-BTC, USDt, EURx and DePix of the environment's
// network (none on regtest), with the issuer data of the registry's
// built-in records where it has them.
std::vector<brevisto_api::Asset> builtin_asset_list(brevisto_types::Env env);

std::filesystem::path assets_cache_path(const std::filesystem::path& data_dir);
std::filesystem::path assets_cache_tmp_path(const std::filesystem::path& data_dir);
// The cached server list; a missing, unreadable or unparsable file or one
// of another build is the error.
std::expected<std::vector<brevisto_api::Asset>, std::string> load_assets_cache(const std::filesystem::path& data_dir);
// Writes assets_cache.json.tmp and renames it over assets_cache.json.
std::expected<void, std::string> save_assets_cache(const std::filesystem::path& data_dir,
                                                   const std::vector<brevisto_api::Asset>& assets);

// Settings.master_pub_key, created from fresh random bytes (and saved) the
// first time; it names the wallet's registry cache and gives its key.
elements::ExtendedKey get_or_create_master_pub_key(WorkerData& data);
// A settings file of an earlier build kept the key that sealed the registry
// cache: the cache is sealed again under the master key's, and the old key
// leaves the settings (saved at once). A cache that cannot be moved over is
// rebuilt from the local registry.
void adopt_old_registry_cache_key(WorkerData& data);
// Deletes the registry cache named by the settings' master key for good
// (before the settings drop the key); a failure is logged.
void forget_registry_cache(WorkerData& data);

// The registry's records of `ids` (in order, unknown ids left out); a
// failed lookup is logged and gives none.
std::vector<brevisto_api::Asset> resolve_assets(WorkerData& data, std::span<const brevisto_types::AssetId> ids);
// Every record gets the registry's icon for its id or none (never the
// server's), then each is posted in list order. Records posted from here
// without an icon carry the default icon.
void add_assets(WorkerData& data, const std::vector<brevisto_api::Asset>& assets);
// Posts the registry records of the ids the app does not know yet.
void send_resolved_assets(WorkerData& data, std::span<const brevisto_types::AssetId> ids);
// The same; with `placeholder` set, an id the registry does not know is
// posted as a placeholder record (name and ticker from its hex form).
void ensure_asset_known(WorkerData& data, std::span<const brevisto_types::AssetId> ids, bool placeholder);
// The placeholder record of an id no one knows.
brevisto_api::Asset placeholder_asset(const brevisto_types::AssetId& id);
// At worker start: the cached list, or the built-in one, through add_assets.
void load_cached_assets(WorkerData& data);
// Refreshes the registry in the background for the environment, the master
// public key and the current proxy; the outcome comes back as a job.
void start_registry_refresh(WorkerData& data);

// The asset hooks of the worker (add_assets, save_assets_cache and the
// registry refresh after proxy and network settings), set where empty.
void install_asset_hooks(WorkerHooks& hooks);

}  // namespace brevisto_client::worker

/*
 * Gives the worker its asset records (name, ticker, precision, icon, issuer data) and posts them
 * to the app. They come from a cache file of the same build, a built-in list, or the asset
 * registry, whose entries are converted to the API's Asset type. add_assets and ensure_asset_known
 * look ids up in the registry and post the results. Refreshes go through one background queue, and
 * the worker's own report their outcome back as a job. The registry's cache depends on
 * settings.master_pub_key, so an old key is adopted before a lookup and the cache is forgotten
 * before that key is dropped.
 */
#include "brevisto_client/worker/assets_registry.h"

#include <fmt/format.h>

#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/models.h"
#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/cipher.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/refresh_queue.h"

namespace brevisto_client::worker {
namespace {

namespace log = base::log;
namespace reg = kivro_registry;

constexpr std::string_view kAssetsRegistryTarget = "brevisto_client::worker::assets_registry";

// A private deployment's chain with a policy asset of its own: the network's
// other well-known assets do not exist on it.
bool chain_of_its_own(brevisto_types::Env env) {
  // Compares the asset configured for this environment with the standard one of its network; a
  // difference marks a separate chain.
  return brevisto_types::env_network(env).policy_asset !=
         brevisto_types::network_data(brevisto_types::env_data(env).network).policy_asset;
}

// The build's L-BTC picture (the Liquid registry's built-in icon).
std::optional<std::string> lbtc_icon() {
  // Takes the Liquid icon whatever the environment is, so a test or private chain shows the same
  // picture.
  return reg::builtin_icon(reg::ElementsNetwork::Liquid, reg::policy_asset(reg::ElementsNetwork::Liquid));
}

}  // namespace

reg::ElementsNetwork registry_network(brevisto_types::Env env) {
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: return reg::ElementsNetwork::Liquid;
    case brevisto_types::Network::LiquidTestnet: return reg::ElementsNetwork::LiquidTestnet;
    case brevisto_types::Network::LiquidRegtest: return reg::ElementsNetwork::ElementsRegtest;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a network is added and not mapped.
  return reg::ElementsNetwork::Liquid;
}

// Uses the environment's own registry address. Code that must honour data.registry_url calls the
// overload below instead.
reg::Config registry_config(brevisto_types::Env env, const std::optional<std::string>& proxy) {
  return registry_config(env, brevisto_types::env_network(env).registry_url, proxy);
}

reg::Config registry_config(brevisto_types::Env env, std::string_view base_url,
                            const std::optional<std::string>& proxy) {
  reg::Config config;
  config.network = registry_network(env);
  std::string url(base_url);
  while (!url.empty() && url.back() == '/') url.pop_back();
  // Trailing slashes have been stripped, so "host/assets//" is stored as "host/assets", and an
  // address of slashes alone becomes empty.
  config.url = std::move(url);
  // An empty proxy text counts as no proxy.
  if (proxy && !proxy->empty()) config.proxy = *proxy;
  return config;
}

// Converts one registry entry to the API type. The result is empty if the id is not in the map or
// its precision is not one AssetPrecision accepts, so a caller must be ready for a missing asset.
std::optional<brevisto_api::Asset> registry_entry_to_asset(const reg::AssetId& asset_id, const reg::AssetsMap& assets,
                                                           const reg::IconsMap& icons) {
  if (assets.empty()) return std::nullopt;
  auto it = assets.find(asset_id);
  if (it == assets.end()) return std::nullopt;
  const reg::AssetEntry& e = it->second;
  auto precision = brevisto_types::AssetPrecision::make(e.precision);
  if (!precision) {
    log::debug(kAssetsRegistryTarget, "skipping registry asset {} with precision {}", asset_id.to_hex(), e.precision);
    return std::nullopt;
  }

  brevisto_api::Asset a;
  a.asset_id = asset_id;
  a.name = e.name;
  // The ticker is optional in the registry. Without one the first four hex digits stand in: an id
  // starting 6f0279e9 gets "6f02".
  a.ticker = e.ticker ? *e.ticker : asset_id.to_hex().substr(0, 4);
  if (auto icon = icons.find(asset_id); icon != icons.end()) a.icon = icon->second;
  a.precision = *precision;
  a.instant_swaps = false;
  // The entity is free-form JSON, so a domain that is missing or not a string just leaves the
  // field unset.
  if (const reg::JsonValue* domain = e.entity.find("domain"); domain != nullptr && domain->is_string()) {
    a.domain = domain->as_string();
  }
  // The registry and the API have separate txid types; hex is the form both understand. The
  // dereference relies on to_hex producing valid text.
  auto txid = brevisto_api::Txid::from_hex(e.issuance_prevout.txid.to_hex());
  a.issuance_prevout = brevisto_api::IssuancePrevout{*txid, e.issuance_prevout.vout};
  a.issuer_pubkey = e.issuer_pubkey;
  a.contract = brevisto_api::RawJson{reg::write_json(e.contract)};
  a.market_type = brevisto_api::MarketType::Token;
  return a;
}

// Keeps the order of ids but leaves out those without a usable record. The result can be shorter
// than the input, so the two must not be matched by index.
std::vector<brevisto_api::Asset> registry_assets(std::span<const reg::AssetId> ids, const reg::RegistryInfos& infos) {
  std::vector<brevisto_api::Asset> out;
  for (const auto& id : ids) {
    if (auto a = registry_entry_to_asset(id, infos.assets, infos.icons)) out.push_back(std::move(*a));
  }
  return out;
}

// A second call in one process is accepted: AlreadyInitialized is not treated as an error.
void init_registry(const std::filesystem::path& data_dir) {
  auto r = reg::init(data_dir / "registry");
  if (!r && r.error().kind != reg::RegistryError::Kind::AlreadyInitialized) {
    // Without a registry the lookups fail and are answered without its
    // data; the worker goes on.
    log::error(kAssetsRegistryTarget, "kivro_registry init failed: {}", r.error().text());
  }
}

// Reports a failed lookup as an error text. registry_lookup, which the worker's own functions use,
// turns the same failure into an empty result instead.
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

// For callers that do not need the outcome: it is only written to the debug log.
void spawn_registry_refresh(reg::RefreshAssetsParams params) {
  spawn_registry_refresh(std::move(params), [](std::expected<reg::RegistrySource, std::string> r) {
    if (r) {
      log::debug(kAssetsRegistryTarget, "registry refresh: {}", reg::text(*r));
    } else {
      log::debug(kAssetsRegistryTarget, "registry refresh failed: {}", r.error());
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

// Returns at once; done is handed to the queue and called when the refresh ends. It must not
// assume it is on the worker thread, which is why start_registry_refresh only queues a job from
// it. Errors are reduced to text first.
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
// Builds without a revision all carry this same text, so they accept each other's asset cache
// files.
constexpr std::string_view kBuildCommit = "unknown";
#endif

// One row of the built-in lists. The stablecoin flag does more than set the market type: it also
// turns on instant swaps and payjoin and has issuer data filled in from the registry's built-in
// record.
struct BuiltinAsset {
  std::string_view id;
  std::string_view ticker;
  std::string_view name;
  bool stablecoin;
};

// The policy asset must stay first: builtin_asset_list replaces the id of the first row and keeps
// only that row on a chain of its own.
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


// The record as the app is to see it: without an icon of its own it shows
// the default one.
void post_asset(WorkerData& data, brevisto_api::Asset asset) {
  // An empty icon text is treated like a missing one.
  if (!asset.icon || asset.icon->empty()) asset.icon = std::string(default_asset_icon());
  send_server_asset(data, asset);
}

}  // namespace

std::string_view build_commit_hash() { return kBuildCommit; }

// Encodes the picture once and keeps it for the life of the process, so the returned view stays
// valid.
std::string_view default_asset_icon() {
  // Never destroyed: the worker may still post an asset while the process
  // exits.
  static const std::string* const icon = new std::string(elements::base64_encode(default_asset_icon_png()));
  return *icon;
}

std::vector<brevisto_api::Asset> builtin_asset_list(brevisto_types::Env env) {
  std::span<const BuiltinAsset> list;
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: list = kLiquidList; break;
    case brevisto_types::Network::LiquidTestnet: list = kTestnetList; break;
    // Regtest has no built-in assets, not even its policy asset.
    case brevisto_types::Network::LiquidRegtest: return {};
  }
  // The first row is the policy asset, the one row a chain of its own has.
  if (chain_of_its_own(env)) list = list.first(1);
  const auto reg_network = registry_network(env);
  std::vector<brevisto_api::Asset> out;
  for (const auto& b : list) {
    // The first row is the policy asset: a local deployment's chain names its own.
    const auto id = &b == list.data() ? brevisto_types::env_network(env).policy_asset
                                      : brevisto_types::AssetId::from_hex_or_die(b.id);
    brevisto_api::Asset a;
    a.asset_id = id;
    a.name = b.name;
    a.ticker = std::string(b.ticker);
    a.precision = brevisto_types::AssetPrecision::bitcoin();
    a.always_show = true;
    a.instant_swaps = b.stablecoin;
    a.payjoin = b.stablecoin;
    // The policy asset skips this block and keeps the default market type and no issuer data.
    if (b.stablecoin) {
      a.market_type = brevisto_api::MarketType::Stablecoin;
      // Issuer data as the registry's built-in record holds it.
      if (auto entry = reg::builtin_asset(reg_network, id)) {
        // A map with this single entry lets the normal conversion do the work. Only the four
        // issuer fields are taken over; name, ticker and precision stay as the list gives them.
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

// In the same directory as the final file, so the rename that completes a save stays within one
// file system.
std::filesystem::path assets_cache_tmp_path(const std::filesystem::path& data_dir) {
  return data_dir / "assets_cache.json.tmp";
}

// An unreadable file, text that does not decode and a cache from another build all come back as
// errors, and load_cached_assets answers each with the built-in list.
std::expected<std::vector<brevisto_api::Asset>, std::string> load_assets_cache(const std::filesystem::path& data_dir) {
  auto text = base::read_file(assets_cache_path(data_dir));
  if (!text) return std::unexpected(text.error().message());
  auto cache = decode_assets_cache(*text);
  if (!cache) return std::unexpected(cache.error().text());
  // Ties the file to the exact build, so records written by another revision are not reused after
  // an update.
  if (cache->git_commit_hash != build_commit_hash()) {
    return std::unexpected(std::string("Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`"));
  }
  log::debug(kWorkerTarget, "loaded {} from assets cache", cache->cache.size());
  // The explicit move is needed: a member of a local object is not moved automatically on return,
  // and the whole list would be copied.
  return std::move(cache->cache);
}

// Stores the build's commit hash beside the assets, which is what load_assets_cache compares. A
// write failure is returned as text.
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

// Returns the key that names and seals the registry cache, making it on first use. It comes from
// random bytes, not from the wallet's phrase, so once the settings lose it the cache under it
// cannot be found again.
elements::ExtendedKey get_or_create_master_pub_key(WorkerData& data) {
  adopt_old_registry_cache_key(data);
  if (!data.settings.master_pub_key) {
    std::array<std::uint8_t, 32> seed{};
    brevisto_common::cipher::random_bytes(seed);
    auto master = elements::ExtendedKey::from_seed(elements::ByteView(seed.data(), seed.size()), true);
    // Wiped before the result is checked, so the seed is cleared on the failure path too.
    elements::secure_wipe(seed.data(), seed.size());
    if (!master) base::panic("must not fail");
    // neuter drops the private half; only the public key reaches the settings. It is saved right
    // away so the next start finds the same cache.
    data.settings.master_pub_key = ExtendedPubKey::from_key(master->neuter());
    save_settings(data);
  }
  return data.settings.master_pub_key->key();
}

// Moves a cache sealed under the older key to the present one, then discards the old key. Later
// calls return at the first line, so callers can run it before every lookup.
void adopt_old_registry_cache_key(WorkerData& data) {
  if (!data.settings.old_registry_cache_key) return;
  // With no master key yet there is nothing to reseal the cache to, and only the old key is
  // removed.
  if (data.settings.master_pub_key) {
    const kivro_common::CacheCipher old_key(data.settings.old_registry_cache_key->bytes);
    auto resealed = reg::registry_reseal_cache(data.settings.master_pub_key->key(), old_key);
    // A failed move is logged and not repeated, since the old key is dropped below in either case.
    if (!resealed) {
      log::warn(kWorkerTarget, "moving the registry cache to its new key failed: {}", resealed.error().text());
    } else if (*resealed) {
      log::debug(kWorkerTarget, "registry cache moved to its new key");
    }
  }
  auto& old = *data.settings.old_registry_cache_key;
  // Wiped before the reset, because resetting an optional does not clear the bytes it held. The
  // save then removes the key from the stored settings as well.
  elements::secure_wipe(old.bytes.data(), old.bytes.size());
  data.settings.old_registry_cache_key.reset();
  save_settings(data);
}

// Without a master key there is no cache of this wallet to remove. An uninitialized registry is
// not worth an error either, as the worker also runs without one.
void forget_registry_cache(WorkerData& data) {
  if (!data.settings.master_pub_key) return;
  auto forgotten = reg::registry_forget_cache(data.settings.master_pub_key->key());
  if (!forgotten && forgotten.error().kind != reg::RegistryError::Kind::RegistryUninitialized) {
    log::error(kWorkerTarget, "removing the registry cache failed: {}", forgotten.error().text());
  }
}

namespace {

std::optional<std::string> proxy_text(const WorkerData& data) {
  if (!data.proxy) return std::nullopt;
  return data.proxy->to_string();
}

}  // namespace

// Looks ids up with the worker's own address, proxy and key. Failure gives empty maps, so callers
// cannot tell it from ids the registry does not know, and they carry on without the data.
reg::RegistryInfos registry_lookup(WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  if (ids.empty()) return {};
  reg::GetAssetsParams q;
  q.assets_id = std::vector<reg::AssetId>(ids.begin(), ids.end());
  q.config = registry_config(data.env, data.registry_url, proxy_text(data));
  // The wallet's cache is named and sealed after the master key. Before the
  // first refresh has made it, the lookup reads the local registry directly,
  // so a start alone writes no settings.
  adopt_old_registry_cache_key(data);
  if (data.settings.master_pub_key) q.xpub = data.settings.master_pub_key->key();
  auto infos = reg::get_assets(q);
  if (!infos) {
    log::debug(kWorkerTarget, "registry lookup failed: {}", infos.error().text());
    return {};
  }
  return std::move(*infos);
}

namespace {

// Drops ids the worker already knows and repeats within the list, keeping first-seen order: A, B,
// A with B known gives just A. Without this, a repeated id would be posted twice.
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

// Makes one lookup for the whole list, then posts each record with the icon that lookup found. The
// other fields stay as the caller gave them.
void add_assets(WorkerData& data, const std::vector<brevisto_api::Asset>& assets) {
  std::vector<brevisto_types::AssetId> ids;
  ids.reserve(assets.size());
  for (const auto& a : assets) ids.push_back(a.asset_id);
  const auto infos = registry_lookup(data, ids);
  // A chain of its own names its L-BTC itself; no registry knows its picture.
  const bool own_lbtc = chain_of_its_own(data.env);
  for (auto asset : assets) {
    auto icon = infos.icons.find(asset.asset_id);
    if (icon != infos.icons.end()) {
      asset.icon = icon->second;
    } else if (own_lbtc && asset.asset_id == brevisto_types::env_network(data.env).policy_asset) {
      asset.icon = lbtc_icon();
    } else {
      // The icon that came with the record, for instance from the cache file, is dropped, and
      // post_asset puts the default one in its place.
      asset.icon.reset();
    }
    post_asset(data, std::move(asset));
  }
}

// Ids the registry cannot resolve are passed over in silence; nothing stands in for them.
void send_resolved_assets(WorkerData& data, std::span<const brevisto_types::AssetId> ids) {
  ensure_asset_known(data, ids, false);
}

// Makes a displayable record from the id alone: ce091c998b83c78b… gets the name "ce091c998b83" and
// the ticker "ce091c". The precision is assumed to be bitcoin's, as the real one is not known
// here.
brevisto_api::Asset placeholder_asset(const brevisto_types::AssetId& id) {
  const std::string hex = id.to_hex();
  brevisto_api::Asset a;
  a.asset_id = id;
  a.name = hex.substr(0, 12);
  a.ticker = hex.substr(0, 6);
  a.precision = brevisto_types::AssetPrecision::bitcoin();
  return a;
}

// Posts registry records for ids not yet in data.known_assets. With placeholder set, the ids that
// remain unresolved get a made-up record, so the app has something to show for each.
void ensure_asset_known(WorkerData& data, std::span<const brevisto_types::AssetId> ids, bool placeholder) {
  const auto unknown = unknown_ids(data, ids);
  if (unknown.empty()) return;
  for (auto& asset : resolve_assets(data, unknown)) post_asset(data, std::move(asset));
  if (!placeholder) return;
  for (const auto& id : unknown) {
    // known_assets is read again here, after the registry records were posted, so an id that has
    // become known keeps its real record.
    if (!data.known_assets.contains(id)) post_asset(data, placeholder_asset(id));
  }
}

void load_cached_assets(WorkerData& data) {
  auto cached = load_assets_cache(data.data_dir);
  if (!cached) {
    log::debug(kWorkerTarget, "loading assets cache failed: {}, use default cache instead", cached.error());
    // Assigning a list turns the failed result into a good one, so the dereferences below hold on
    // both paths.
    cached = builtin_asset_list(data.env);
  }
  if (data.hooks.add_assets) {
    data.hooks.add_assets(data, *cached);
  } else {
    add_assets(data, *cached);
  }
}

// Called after a network or proxy setting arrives. It returns as soon as the refresh is queued.
void start_registry_refresh(WorkerData& data) {
  if (data.registry_url.empty()) {
    log::debug(kWorkerTarget, "no asset registry for this network, skip refresh");
    return;
  }
  // Unlike registry_lookup, this makes the master key if there is none, and so may write the
  // settings.
  const auto master_xpub = get_or_create_master_pub_key(data);
  auto params = registry_refresh_params(data.env, master_xpub, proxy_text(data));
  // registry_refresh_params fills in the environment's standard address; this replaces it with the
  // one the worker is set to use, the same one registry_lookup reads from.
  params.config = registry_config(data.env, data.registry_url, proxy_text(data));
  // Captures only the sender, since the refresh ends outside the worker thread and must not reach
  // into data. The account REG is there because an account job has to name one; the job itself
  // ignores it.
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

// Fills the asset hooks that are still empty, so one installed earlier keeps its place. Only
// on_proxy_changed is wrapped instead of skipped.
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
  // The earlier hook runs first, then the refresh. Call this once per hooks object and after other
  // proxy hooks are set: a second call would wrap the wrapper and request two refreshes per
  // change, and a hook assigned later would replace this one.
  hooks.on_proxy_changed = [after_proxy = std::move(after_proxy)](WorkerData& data) {
    if (after_proxy) after_proxy(data);
    start_registry_refresh(data);
  };
  if (!hooks.on_network_settings) hooks.on_network_settings = start_registry_refresh;
}

}  // namespace brevisto_client::worker

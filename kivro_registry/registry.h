#pragma once
// The asset registry: for an asset id, its registry record (AssetEntry) and
// icon. Data comes from the local store of downloaded documents (with the
// built-in data on top), and from a per-wallet cache of resolved assets.
//
// The process has one registry (`init`, `get_assets`,
// `registry_refresh_assets`); a `Registry` object holds the same state for
// one directory, which is what tests use.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/bip32.h"
#include "kivro_common/util.h"
#include "kivro_registry/asset_entry.h"
#include "kivro_registry/error.h"
#include "kivro_registry/network.h"

namespace kivro_registry {

struct Config {
  ElementsNetwork network = ElementsNetwork::Liquid;
  std::string url;  // base URL; "/index.json" and "/icons.json" are appended as they stand
  std::optional<std::string> proxy;  // absent or empty: direct
  std::map<std::string, std::string> custom_headers;
  friend bool operator==(const Config&, const Config&) = default;
};

enum class AssetCategory : std::uint8_t { All, Hardcoded, WithIcons };

struct GetAssetsParams {
  std::optional<std::vector<AssetId>> assets_id;
  std::optional<std::vector<std::string>> names;
  std::optional<std::vector<std::string>> tickers;
  std::optional<AssetCategory> category;
  Config config;
  // The wallet whose cache takes part (its file's name and key).
  std::optional<elements::ExtendedKey> xpub;
};

struct RefreshAssetsParams {
  Config config;
  std::optional<elements::ExtendedKey> xpub;  // as for a lookup
  bool assets = false;
  bool icons = false;
  friend bool operator==(const RefreshAssetsParams&, const RefreshAssetsParams&) = default;
};

enum class RegistrySource : std::uint8_t { Cache, Downloaded, LocalRegistry, NotModified };
std::string_view text(RegistrySource s);

struct RegistryInfos {
  AssetsMap assets;
  IconsMap icons;
  std::optional<RegistrySource> source;
  std::string debug_string() const;
};

// Download settings; the defaults are the service's (30 s per request).
struct RegistryOptions {
  std::chrono::milliseconds request_timeout{std::chrono::seconds(30)};
  std::string extra_ca_file;  // trusted in addition to the system store (tests)
};

class Registry {
 public:
  // Sets up the store under `registry_dir` and the cache directory "cached".
  static std::expected<Registry, RegistryError> open(const std::filesystem::path& registry_dir,
                                                     RegistryOptions options = {});

  // Never touches the network.
  std::expected<RegistryInfos, RegistryError> get_assets(const GetAssetsParams& params) const;
  // Downloads what the service has newer; Downloaded or NotModified.
  std::expected<RegistrySource, RegistryError> refresh_assets(const RefreshAssetsParams& params) const;

  // Deletes a wallet's cache for good (CacheFiles::Locked::forget).
  std::expected<void, RegistryError> forget_cache(const elements::ExtendedKey& xpub) const;
  // Re-seals a wallet's cache file that was sealed under `old_key` under the
  // key of its extended public key (CacheFiles::Locked::reseal).
  std::expected<bool, RegistryError> reseal_cache(const elements::ExtendedKey& xpub,
                                                  const kivro_common::CacheCipher& old_key) const;

  // Test hooks: marks a lock as poisoned, as a failure inside it would.
  void poison_cache_lock() const;
  void poison_document_lock(ElementsNetwork network, Kind kind) const;

  struct State;

 private:
  explicit Registry(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// The process's registry. A second `init` fails with AlreadyInitialized (the
// first directory stays in force; missing files of the new one are created).
std::expected<void, RegistryError> init(const std::filesystem::path& registry_dir);
std::expected<RegistryInfos, RegistryError> get_assets(const GetAssetsParams& params);
std::expected<RegistrySource, RegistryError> registry_refresh_assets(const RefreshAssetsParams& params);
std::expected<void, RegistryError> registry_forget_cache(const elements::ExtendedKey& xpub);
std::expected<bool, RegistryError> registry_reseal_cache(const elements::ExtendedKey& xpub,
                                                         const kivro_common::CacheCipher& old_key);

}  // namespace kivro_registry

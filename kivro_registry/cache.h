#pragma once
// The per-wallet caches: what a wallet has already resolved and which ids the
// local store was found not to know. One sealed file per wallet in
// <registry dir>/cached, named by the SHA-256 (hex) of the wallet's extended
// public key text and sealed under the key derived from that extended public
// key (kivro_common::registry_cache_key), built for each read and write and
// never stored. The plaintext is the CBOR map {assets, icons, missing_assets,
// missing_icons}. A file that does not open under the key counts as no cache
// and is replaced by the next write. Files are replaced atomically.

#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "elements/bip32.h"
#include "kivro_common/util.h"
#include "kivro_registry/asset_entry.h"
#include "kivro_registry/error.h"
#include "kivro_registry/lock.h"

namespace kivro_registry {

struct Cache {
  AssetsMap assets;
  IconsMap icons;
  std::vector<AssetId> missing_assets;  // in order of addition
  std::vector<AssetId> missing_icons;
  std::optional<elements::ExtendedKey> xpub;  // never written

  static Cache empty(std::optional<elements::ExtendedKey> xpub = std::nullopt);
};

std::string encode_cache(const Cache& cache);
// The record as stored; the result has no xpub.
std::expected<Cache, std::string> decode_cache(elements::ByteView data);
// "Cache { assets: ..., icons: ..., missing_assets: [...], missing_icons: [...] }";
// icons show as their length, the xpub never.
std::string debug_string(const Cache& cache);

// The ids for a log line: "[hex, hex]".
std::string ids_text(const std::vector<AssetId>& ids);

// The file name: 64 lower-case hex digits of SHA-256 of the key's text form.
std::string cache_file_name(const elements::ExtendedKey& xpub);

class CacheFiles {
 public:
  // Creates the directory when missing and lists the files already there.
  static std::expected<std::unique_ptr<CacheFiles>, RegistryError> open(const std::filesystem::path& dir);

  class Locked {
   public:
    // Never fails: no file, a file that does not open or decode (warning
    // "couldn't deserialize cached file due to <error>"), all give the empty
    // cache. Records that fail verification are left out.
    Cache load(const elements::ExtendedKey& xpub);
    // Needs the cache's xpub. Cbor, Common or Io. The cache of a forgotten
    // wallet is not written.
    std::expected<void, RegistryError> write(const Cache& cache);
    // A wallet file sealed under `old_key` (a key the caller kept before the
    // caches were sealed under their extended public key) is written again
    // under the derived key, records unchanged: true. No file, or one that
    // does not open under `old_key`, is left as it is: false. Cbor, Common or
    // Io when the new file cannot be written.
    std::expected<bool, RegistryError> reseal(const elements::ExtendedKey& xpub,
                                              const kivro_common::CacheCipher& old_key);
    // Deletes the wallet's file; no later write (of a lookup or refresh
    // still running for it) brings it back. Io when the file stays.
    std::expected<void, RegistryError> forget(const elements::ExtendedKey& xpub);
    std::size_t file_count() const { return files_.files_.size(); }

   private:
    friend class CacheFiles;
    Locked(CacheFiles& files, PoisonGuard guard) : files_(files), guard_(std::move(guard)) {}
    CacheFiles& files_;
    PoisonGuard guard_;
  };

  std::expected<Locked, RegistryError> lock();
  const std::filesystem::path& dir() const { return dir_; }
  void poison() { mutex_.poison(); }

 private:
  CacheFiles() = default;
  std::filesystem::path dir_;
  PoisonMutex mutex_;
  std::map<std::string, std::filesystem::path> files_;
  std::set<std::string> forgotten_;
};

}  // namespace kivro_registry

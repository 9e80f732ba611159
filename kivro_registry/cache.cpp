/*
 * Keeps one encrypted file of registry records per wallet, named and keyed from the public form of
 * its extended key, so the private and public forms reach the same file. Writing encodes a cache
 * to CBOR, seals it and stores the nonce followed by the sealed bytes. Loading reverses this,
 * drops records and icons that do not pass the trust checks, and falls back to an empty cache on
 * any failure. The table of known files and the set of forgotten names are shared state, used
 * through a Locked object that carries the mutex guard.
 */
#include "kivro_registry/cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"
#include "elements/hash.h"
#include "kivro_common/util.h"
#include "kivro_registry/trust.h"

namespace kivro_registry {
namespace {

namespace fs = std::filesystem;
namespace log = base::log;

constexpr std::string_view kCacheTarget = "kivro_registry::cache";

// One bad element fails the whole list. Order and repeated ids are kept as they were read.
std::expected<std::vector<AssetId>, std::string> read_ids(const CborItem& item, std::string_view name) {
  if (!item.is_array()) return std::unexpected(fmt::format("invalid type for `{}`: expected an array", name));
  std::vector<AssetId> out;
  out.reserve(item.items.size());
  for (const auto& x : item.items) {
    // The length must be checked before the copy below, which writes as many bytes as the input
    // has into a 32-byte id.
    if (!x.is_bytes() || x.data.size() != 32) {
      return std::unexpected(fmt::format("invalid `{}`: expected 32-byte byte strings", name));
    }
    AssetId id;
    std::copy(x.data.begin(), x.data.end(), id.bytes.begin());
    out.push_back(id);
  }
  return out;
}

void write_ids(CborWriter& w, const std::vector<AssetId>& ids) {
  w.array(ids.size());
  for (const auto& id : ids) w.bytes(id.bytes);
}

}  // namespace

std::string ids_text(const std::vector<AssetId>& ids) {
  std::string out = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out += ", ";
    out += ids[i].to_hex();
  }
  return out + "]";
}

Cache Cache::empty(std::optional<elements::ExtendedKey> xpub) {
  Cache c;
  c.xpub = std::move(xpub);
  return c;
}

// The extended key is not written; load puts it back from the key it was asked for. Entries follow
// the hash map's iteration order, so equal caches need not give equal bytes.
std::string encode_cache(const Cache& cache) {
  CborWriter w;
  // Must equal the number of name and value pairs written below, or the reader would misjudge
  // where the map ends.
  w.map(4);
  w.text("assets");
  w.map(cache.assets.size());
  for (const auto& [id, entry] : cache.assets) {
    w.bytes(id.bytes);
    write_entry(w, entry);
  }
  w.text("icons");
  w.map(cache.icons.size());
  for (const auto& [id, icon] : cache.icons) {
    w.bytes(id.bytes);
    w.text(icon);
  }
  w.text("missing_assets");
  write_ids(w, cache.missing_assets);
  w.text("missing_icons");
  write_ids(w, cache.missing_icons);
  return w.take();
}

// Accepts a map keyed by member name, a map keyed by member number, or a plain array in the same
// order. Key 2, the name missing_assets and the third array element all mean the same member.
std::expected<Cache, std::string> decode_cache(elements::ByteView data) {
  auto item = decode_cbor(data);
  if (!item) return std::unexpected(item.error());
  // The order is part of the format: a position here is also the integer key, the array position
  // and the slot in members.
  static constexpr std::array<std::string_view, 5> kNames = {"assets", "icons", "missing_assets", "missing_icons",
                                                             "xpub"};
  // These point into the decoded item and are not copies, so the item must stay alive until the
  // last member is read.
  std::array<const CborItem*, 5> members{};
  if (item->is_map()) {
    for (const auto& [k, v] : item->pairs) {
      std::optional<std::size_t> index;
      if (k.is_text() || k.is_bytes()) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
          if (k.data == kNames[i]) index = i;
        }
      } else if (k.type == CborItem::Type::Unsigned) {
        // A number past the last name, such as 7, is ignored just like an unknown name.
        if (k.uint < kNames.size()) index = static_cast<std::size_t>(k.uint);
      } else {
        return std::unexpected("invalid member key in struct Cache");
      }
      if (!index) continue;
      // Catches repeats across key forms too: the name assets and the number 0 fill the same slot.
      if (members[*index] != nullptr) return std::unexpected(fmt::format("duplicate field `{}`", kNames[*index]));
      members[*index] = &v;
    }
  } else if (item->is_array()) {
    if (item->items.size() < 4 || item->items.size() > 5) {
      return std::unexpected(fmt::format("invalid length {}, expected struct Cache with 4 elements", item->items.size()));
    }
    for (std::size_t i = 0; i < item->items.size(); ++i) members[i] = &item->items[i];
  } else {
    return std::unexpected("invalid type: expected struct Cache");
  }
  // Only the first four members are required; the fifth may be absent or null.
  for (std::size_t i = 0; i < 4; ++i) {
    if (members[i] == nullptr) return std::unexpected(fmt::format("missing field `{}`", kNames[i]));
  }
  // The text is checked but not kept, so the returned cache has no xpub until the caller sets one.
  if (const CborItem* xpub = members[4]; xpub != nullptr && !xpub->is_null()) {
    if (!xpub->is_text() || !elements::ExtendedKey::from_string(xpub->data)) {
      return std::unexpected("invalid `xpub`: expected an extended public key text");
    }
  }
  Cache cache;
  auto assets = decode_assets(*members[0]);
  if (!assets) return std::unexpected(assets.error());
  cache.assets = std::move(*assets);
  auto icons = decode_icons(*members[1]);
  if (!icons) return std::unexpected(icons.error());
  cache.icons = std::move(*icons);
  auto missing_assets = read_ids(*members[2], "missing_assets");
  if (!missing_assets) return std::unexpected(missing_assets.error());
  cache.missing_assets = std::move(*missing_assets);
  auto missing_icons = read_ids(*members[3], "missing_icons");
  if (!missing_icons) return std::unexpected(missing_icons.error());
  cache.missing_icons = std::move(*missing_icons);
  return cache;
}

std::string debug_string(const Cache& cache) {
  std::string assets;
  for (const auto& [id, entry] : cache.assets) {
    if (!assets.empty()) assets += ", ";
    assets += fmt::format("{}: {}", id.to_hex(), debug_string(entry));
  }
  std::string icons;
  for (const auto& [id, icon] : cache.icons) {
    if (!icons.empty()) icons += ", ";
    // Only the icon's size is printed, which keeps the line short whatever the icon holds.
    icons += fmt::format("{}: <{} characters>", id.to_hex(), icon.size());
  }
  return fmt::format("Cache {{ assets: {{{}}}, icons: {{{}}}, missing_assets: {}, missing_icons: {} }}", assets, icons,
                     ids_text(cache.missing_assets), ids_text(cache.missing_icons));
}

// Hashing gives a fixed name of 64 hex digits that does not spell out the key. Changing the hashed
// text would leave existing files unfound.
std::string cache_file_name(const elements::ExtendedKey& xpub) {
  const std::string text = xpub.neuter().to_string();
  return elements::hex_encode(elements::sha256(elements::as_bytes(text)));
}

std::expected<std::unique_ptr<CacheFiles>, RegistryError> CacheFiles::open(const fs::path& dir) {
  std::unique_ptr<CacheFiles> files(new CacheFiles());
  files->dir_ = dir;
  std::error_code ec;
  if (!fs::exists(dir, ec)) {
    log::debug(kCacheTarget, "creating registry cache directory as {}", dir.string());
    if (auto made = base::create_owner_only_directories(dir); !made) {
      return std::unexpected(RegistryError::io(made.error()));
    }
  }
  // Entries that cannot be listed or are not regular files are skipped.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    const std::string name = it->path().filename().string();
    if (name.ends_with(".tmp")) continue;  // an interrupted write
    files->files_.emplace(name, it->path());
  }
  // A listing error ends the loop above, so it is checked here; otherwise a partly filled table
  // would pass for the whole directory.
  if (ec) return std::unexpected(RegistryError::io(ec));
  log::debug(kCacheTarget, "populated the cache with {} files", files->files_.size());
  return files;
}

// The guard moves into the returned object, so the mutex stays held while that object lives. Keep
// it for the whole of a load and write pair that must not be interleaved with another thread's.
std::expected<CacheFiles::Locked, RegistryError> CacheFiles::lock() {
  auto guard = mutex_.lock();
  if (!guard) return std::unexpected(guard.error());
  return Locked(*this, std::move(*guard));
}

namespace {

// The whole file opened under `key`, or the error's text.
std::expected<elements::Bytes, std::string> open_file(const fs::path& path, const kivro_common::CacheCipher& key) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(std::error_code(errno, std::generic_category()).message());
  // The result is held until the descriptor is closed, so success and failure both close it.
  auto plain = kivro_common::aead_decrypt_file(fd, key);
  ::close(fd);
  if (!plain) return std::unexpected(plain.error().text());
  return std::move(*plain);
}

}  // namespace

// Never reports an error: a missing, unreadable or undecodable file gives an empty cache carrying
// the public key. The file is left in place, and the next write for that key replaces it.
Cache CacheFiles::Locked::load(const elements::ExtendedKey& xpub) {
  const elements::ExtendedKey pub = xpub.neuter();
  // Looks in the table filled by open and write, not on disk, so a file that another process adds
  // later is not seen.
  auto it = files_.files_.find(cache_file_name(pub));
  if (it == files_.files_.end()) return Cache::empty(pub);

  auto fail = [&](const std::string& why) {
    log::warn(kCacheTarget, "couldn't deserialize cached file due to {}", why);
    return Cache::empty(pub);
  };
  auto key = kivro_common::registry_cache_key(pub);
  if (!key) return fail(key.error().text());
  auto plain = open_file(it->second, *key);
  if (!plain) return fail(plain.error());
  auto cache = decode_cache(*plain);
  // Comes before the result is checked so that a failed decode wipes the plain bytes as well.
  elements::secure_wipe(plain->data(), plain->size());
  if (!cache) return fail(cache.error());

  // Only records that prove their asset id (or are built in) are used.
  for (auto entry = cache->assets.begin(); entry != cache->assets.end();) {
    // Erasing returns the next valid iterator; advancing an erased one would be undefined
    // behaviour.
    entry = trusted_record(entry->second) ? std::next(entry) : cache->assets.erase(entry);
  }
  for (auto icon = cache->icons.begin(); icon != cache->icons.end();) {
    icon = acceptable_icon(icon->second) ? std::next(icon) : cache->icons.erase(icon);
  }
  // Decoding leaves this unset, and write asserts that it is present.
  cache->xpub = pub;
  return std::move(*cache);
}

std::expected<void, RegistryError> CacheFiles::Locked::write(const Cache& cache) {
  BREVISTO_ASSERT(cache.xpub.has_value());
  const elements::ExtendedKey pub = cache.xpub->neuter();
  auto key = kivro_common::registry_cache_key(pub);
  if (!key) return std::unexpected(RegistryError::from(key.error()));
  std::string plain = encode_cache(cache);
  auto sealed = kivro_common::aead_encrypt_prefixed(elements::Bytes(plain.begin(), plain.end()), *key);
  elements::secure_wipe(plain.data(), plain.size());
  if (!sealed) return std::unexpected(RegistryError::from(sealed.error()));
  // The nonce goes first because decryption needs it before the sealed bytes; reseal builds the
  // same layout.
  std::string file(sealed->nonce.begin(), sealed->nonce.end());
  file.append(sealed->sealed.begin(), sealed->sealed.end());

  const std::string name = cache_file_name(pub);
  // A save that arrives after forget reports success but writes nothing, so a thread still holding
  // the cache cannot bring the file back.
  if (files_.forgotten_.contains(name)) return {};
  const fs::path path = files_.dir_ / name;
  if (auto w = base::write_file_atomic(path, file); !w) return std::unexpected(RegistryError::io(w.error()));
  files_.files_.emplace(name, path);
  return {};
}

// Moves a file from an old key to the current one without decoding its contents. False means there
// is no known file or it does not open under the old key, so a file already moved also gives false
// and repeating the call does no harm.
std::expected<bool, RegistryError> CacheFiles::Locked::reseal(const elements::ExtendedKey& xpub,
                                                              const kivro_common::CacheCipher& old_key) {
  const elements::ExtendedKey pub = xpub.neuter();
  auto it = files_.files_.find(cache_file_name(pub));
  if (it == files_.files_.end()) return false;
  auto plain = open_file(it->second, old_key);
  if (!plain) return false;
  auto key = kivro_common::registry_cache_key(pub);
  if (!key) {
    elements::secure_wipe(plain->data(), plain->size());
    return std::unexpected(RegistryError::from(key.error()));
  }
  auto sealed = kivro_common::aead_encrypt_prefixed(std::move(*plain), *key);
  if (!sealed) return std::unexpected(RegistryError::from(sealed.error()));
  std::string file(sealed->nonce.begin(), sealed->nonce.end());
  file.append(sealed->sealed.begin(), sealed->sealed.end());
  if (auto w = base::write_file_atomic(it->second, file); !w) return std::unexpected(RegistryError::io(w.error()));
  return true;
}

std::expected<void, RegistryError> CacheFiles::Locked::forget(const elements::ExtendedKey& xpub) {
  const std::string name = cache_file_name(xpub.neuter());
  // Recorded before the removal is tried, so later writes stay blocked even if the removal fails.
  files_.forgotten_.insert(name);
  files_.files_.erase(name);
  std::error_code ec;
  // Removing a file that does not exist sets no error, so forgetting a wallet that was never
  // cached succeeds.
  fs::remove(files_.dir_ / name, ec);
  if (ec) return std::unexpected(RegistryError::io(ec));
  return {};
}

}  // namespace kivro_registry

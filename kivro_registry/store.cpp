/*
 * Keeps the local assets, icons and last-modified files usable, seeding them from the built-in
 * data and falling back to it when a document cannot be read. A read goes from read_all or lookup
 * through read_repaired, which takes the document's lock, to read_locked, which answers from
 * memory while the file's stamp is unchanged. A write goes through write_document_locked, which
 * replaces the file first and the kept copy after. Methods ending in _locked take no document lock
 * themselves: the caller holds it for the whole call. The maps handed out are shared and const, so
 * a reader may keep using them after the lock is released.
 */
#include "kivro_registry/store.h"

#include <sys/stat.h>

#include <system_error>

#include "base/fs.h"
#include "base/log.h"
#include "kivro_registry/builtin.h"

namespace kivro_registry {
namespace {

namespace fs = std::filesystem;
namespace log = base::log;

constexpr std::string_view kFileTarget = "kivro_registry::file";
constexpr std::string_view kStoreRegistryTarget = "kivro_registry::registry";

// Size and modification time stand for a version of the file without opening it. Seconds and
// nanoseconds become one number: 2 s and 5 ns give 2'000'000'005.
std::expected<FileStamp, std::error_code> stamp_of(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(std::error_code(errno, std::generic_category()));
  return FileStamp{static_cast<std::uintmax_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::expected<void, RegistryError> write_atomic(const fs::path& path, std::string_view bytes) {
  if (auto w = base::write_file_atomic(path, bytes); !w) return std::unexpected(RegistryError::io(w.error()));
  return {};
}

std::expected<std::string, RegistryError> read_whole(const fs::path& path) {
  auto data = base::read_file(path);
  if (!data) return std::unexpected(RegistryError::io(data.error()));
  log::info(kFileTarget, "file {} size {}", path.string(), data->size());
  return std::move(*data);
}

// A failed read gives an Io error, undecodable bytes a Cbor one. The callers rebuild the record on
// Cbor alone, so the two must stay apart.
std::expected<LastModified, RegistryError> read_last_modified_file(const fs::path& path) {
  auto data = read_whole(path);
  if (!data) return std::unexpected(data.error());
  auto lm = decode_last_modified(elements::as_bytes(*data));
  if (!lm) return std::unexpected(RegistryError::cbor(lm.error()));
  return std::move(*lm);
}

}  // namespace

std::string encode_last_modified(const LastModified& lm) {
  CborWriter w;
  w.map(2);
  w.text("assets");
  w.text(lm.assets);
  w.text("icons");
  w.text(lm.icons);
  return w.take();
}

// Accepts a map, or an array of exactly two texts in the order assets, icons. Map keys may be
// text, byte strings or the numbers 0 and 1, so {0: "x", 1: "y"} and ["x", "y"] decode alike.
std::expected<LastModified, std::string> decode_last_modified(elements::ByteView data) {
  auto item = decode_cbor(data);
  if (!item) return std::unexpected(item.error());
  std::optional<std::string> assets, icons;
  auto take = [](std::optional<std::string>& slot, const CborItem& v, std::string_view name) -> std::expected<void, std::string> {
    // A filled slot means the member came twice, even if spelled differently: a map with both the
    // key "assets" and the key 0 fails here.
    if (slot) return std::unexpected(fmt::format("duplicate field `{}`", name));
    if (!v.is_text()) return std::unexpected(fmt::format("invalid type for `{}`: expected a text string", name));
    slot = v.data;
    return {};
  };
  if (item->is_map()) {
    for (const auto& [k, v] : item->pairs) {
      std::optional<int> index;
      if (k.is_text() || k.is_bytes()) {
        if (k.data == "assets") index = 0;
        else if (k.data == "icons") index = 1;
      } else if (k.type == CborItem::Type::Unsigned) {
        // A number past 1 leaves index empty, so the pair is skipped like an unknown name. A key
        // of another type fails the whole record.
        if (k.uint < 2) index = static_cast<int>(k.uint);
      } else {
        return std::unexpected("invalid member key in struct LastModified");
      }
      if (!index) continue;
      if (auto r = take(*index == 0 ? assets : icons, v, *index == 0 ? "assets" : "icons"); !r) {
        return std::unexpected(r.error());
      }
    }
  } else if (item->is_array()) {
    if (item->items.size() != 2) return std::unexpected("invalid length, expected struct LastModified with 2 elements");
    if (auto r = take(assets, item->items[0], "assets"); !r) return std::unexpected(r.error());
    if (auto r = take(icons, item->items[1], "icons"); !r) return std::unexpected(r.error());
  } else {
    return std::unexpected("invalid type: expected struct LastModified");
  }
  // The optionals tell an absent member, which is an error, from an empty text, which is a valid
  // value.
  if (!assets) return std::unexpected("missing field `assets`");
  if (!icons) return std::unexpected("missing field `icons`");
  return LastModified{std::move(*assets), std::move(*icons)};
}

std::expected<std::unique_ptr<Store>, RegistryError> Store::open(const fs::path& registry_dir) {
  std::unique_ptr<Store> store(new Store());
  for (ElementsNetwork n : kAllNetworks) {
    const fs::path dir = registry_dir / std::string(text(n));
    if (auto made = base::create_owner_only_directories(dir); !made) {
      return std::unexpected(RegistryError::io(made.error()));
    }

    // content is a callable, so the built-in document is encoded just for a file that is missing.
    auto seed = [&](const fs::path& path, auto&& content) -> std::expected<void, RegistryError> {
      std::error_code exists_ec;
      if (fs::exists(path, exists_ec)) return {};
      // A plain absence gives false and no error code. With an error the file's state is unknown,
      // and seeding could overwrite a file that exists.
      if (exists_ec) return std::unexpected(RegistryError::io(exists_ec));
      return write_atomic(path, content());
    };
    const fs::path lm_path = dir / "last-modified";
    const fs::path assets_path = dir / "assets";
    const fs::path icons_path = dir / "icons";
    if (auto r = seed(lm_path, [] { return encode_last_modified({}); }); !r) return std::unexpected(r.error());
    if (auto r = seed(assets_path, [&] { return encode_assets(builtin_assets(n)); }); !r) return std::unexpected(r.error());
    if (auto r = seed(icons_path, [&] { return encode_icons(builtin_icons(n)); }); !r) return std::unexpected(r.error());
    store->last_modified_[static_cast<std::size_t>(n)].path = lm_path;
    // The stamps stay empty, so the first read of a document decodes its file, even one seeded
    // just now.
    store->documents_[slot(n, Kind::Assets)].path = assets_path;
    store->documents_[slot(n, Kind::Icons)].path = icons_path;
  }
  return store;
}

std::expected<StoredDocument, RegistryError> Store::read_locked(ElementsNetwork n, Kind k) {
  DocumentFile& file = document(n, k);
  // The stamp is taken before the content is read. If the file is replaced in between, the older
  // stamp is kept and the next call decodes again; the other order could pair old content with the
  // new stamp and go on serving it.
  auto stamp = stamp_of(file.path);
  if (!stamp) return std::unexpected(RegistryError::io(stamp.error()));
  if (file.stamp && *file.stamp == *stamp) return file.decoded;

  auto data = read_whole(file.path);
  if (!data) return std::unexpected(data.error());
  auto item = decode_cbor(elements::as_bytes(*data));
  if (!item) return std::unexpected(RegistryError::cbor(item.error()));
  StoredDocument doc;
  if (k == Kind::Assets) {
    auto assets = decode_assets(*item);
    if (!assets) return std::unexpected(RegistryError::cbor(assets.error()));
    doc.assets = std::make_shared<const AssetsMap>(std::move(*assets));
  } else {
    auto icons = decode_icons(*item);
    if (!icons) return std::unexpected(RegistryError::cbor(icons.error()));
    doc.icons = std::make_shared<const IconsMap>(std::move(*icons));
  }
  // Set after a successful decode alone, so bytes that failed to decode are never kept as current.
  file.stamp = *stamp;
  file.decoded = doc;
  return doc;
}

std::expected<StoredDocument, RegistryError> Store::write_document_locked(DocumentFile& file, std::string bytes,
                                                                         StoredDocument decoded) {
  // Cleared first, so that after a failed write no kept copy passes for current and the next
  // read_locked goes to the file.
  file.stamp.reset();
  if (auto w = write_atomic(file.path, bytes); !w) return std::unexpected(w.error());
  std::string().swap(bytes);  // the encoding goes before the caller goes on
  if (auto stamp = stamp_of(file.path)) {
    file.stamp = *stamp;
    file.decoded = decoded;
  }
  return decoded;
}

std::expected<StoredDocument, RegistryError> Store::write_assets_locked(ElementsNetwork n, AssetsMap assets) {
  // Encoding has to come first, since the map is then moved into the shared document.
  std::string bytes = encode_assets(assets);
  return write_document_locked(document(n, Kind::Assets), std::move(bytes),
                               StoredDocument{std::make_shared<const AssetsMap>(std::move(assets)), nullptr});
}

std::expected<StoredDocument, RegistryError> Store::write_icons_locked(ElementsNetwork n, IconsMap icons) {
  std::string bytes = encode_icons(icons);
  return write_document_locked(document(n, Kind::Icons), std::move(bytes),
                               StoredDocument{nullptr, std::make_shared<const IconsMap>(std::move(icons))});
}

// An empty answer may come from a new store, a rebuilt record or an update with an empty text; the
// caller cannot tell which.
std::expected<std::string, RegistryError> Store::last_modified(ElementsNetwork n, Kind k) {
  LastModifiedFile& file = last_modified_file(n);
  auto guard = file.mutex.lock();
  if (!guard) return std::unexpected(guard.error());
  auto lm = read_last_modified_file(file.path);
  if (!lm) {
    if (lm.error().kind != RegistryError::Kind::Cbor) return std::unexpected(lm.error());
    log::warn(kStoreRegistryTarget, "couldn't deserialize local last-modified due to {}", lm.error().text());
    if (auto w = write_atomic(file.path, encode_last_modified({})); !w) return std::unexpected(w.error());
    return std::string();
  }
  return k == Kind::Assets ? lm->assets : lm->icons;
}

// Both texts share one file, so an update reads the record, changes one member and writes both
// back. The lock spans all three steps; otherwise simultaneous updates of assets and icons could
// lose one of them.
std::expected<void, RegistryError> Store::set_last_modified(ElementsNetwork n, Kind k, std::string text) {
  LastModifiedFile& file = last_modified_file(n);
  auto guard = file.mutex.lock();
  if (!guard) return std::unexpected(guard.error());
  auto lm = read_last_modified_file(file.path);
  if (!lm) {
    if (lm.error().kind != RegistryError::Kind::Cbor) return std::unexpected(lm.error());
    log::warn(kStoreRegistryTarget, "couldn't deserialize local last-modified due to {}", lm.error().text());
    lm = LastModified{};  // the other kind downloads again
  }
  (k == Kind::Assets ? lm->assets : lm->icons) = std::move(text);
  return write_atomic(file.path, encode_last_modified(*lm));
}

// Read and repair happen under one hold of the document's lock, so no other holder sees the file
// between the two. set_last_modified takes the last-modified lock inside it, so a caller must not
// hold that lock already.
std::expected<StoredDocument, RegistryError> Store::read_repaired(ElementsNetwork n, Kind k) {
  DocumentFile& file = document(n, k);
  auto guard = file.mutex.lock();
  if (!guard) return std::unexpected(guard.error());
  auto doc = read_locked(n, k);
  if (doc) return doc;
  log::warn(kStoreRegistryTarget, "couldn't deserialize local {} due to {}", text(k), doc.error().text());
  // Io and Cbor errors both lead here, so a deleted file is written anew as well.
  std::expected<StoredDocument, RegistryError> written =
      k == Kind::Assets ? write_assets_locked(n, builtin_assets(n)) : write_icons_locked(n, builtin_icons(n));
  if (!written) return std::unexpected(written.error());
  // The stored stamp belongs to the lost document: without a reset the
  // service would answer "not modified" and the download would never return.
  if (auto r = set_last_modified(n, k, std::string()); !r) return std::unexpected(r.error());
  return file.decoded;
}

// The documents are read one after the other, each under its own lock, so a refresh in between may
// give assets from before it and icons from after it.
std::expected<std::pair<AssetsMap, IconsMap>, RegistryError> Store::read_all(ElementsNetwork n) {
  auto assets_doc = read_repaired(n, Kind::Assets);
  if (!assets_doc) return std::unexpected(assets_doc.error());
  // A copy, because the kept map is const and shared with other readers; the built-in records are
  // laid over the copy alone.
  AssetsMap assets = *assets_doc->assets;
  for (auto& [id, entry] : builtin_assets(n)) assets.insert_or_assign(id, std::move(entry));

  auto icons_doc = read_repaired(n, Kind::Icons);
  if (!icons_doc) return std::unexpected(icons_doc.error());
  IconsMap icons = *icons_doc->icons;
  for (auto& [id, icon] : builtin_icons(n)) icons.insert_or_assign(id, std::move(icon));
  return std::pair{std::move(assets), std::move(icons)};
}

// Built-in data wins per kind: an id with a built-in record but no built-in icon takes the stored
// icon. An id found nowhere is left out without an error, and a repeated id yields one entry.
std::expected<std::pair<AssetsMap, IconsMap>, RegistryError> Store::lookup(ElementsNetwork n,
                                                                           std::span<const AssetId> ids) {
  // Holding the returned documents keeps their maps alive without the lock; a later write puts new
  // maps in the store and leaves these as they are.
  auto assets_doc = read_repaired(n, Kind::Assets);
  if (!assets_doc) return std::unexpected(assets_doc.error());
  auto icons_doc = read_repaired(n, Kind::Icons);
  if (!icons_doc) return std::unexpected(icons_doc.error());
  AssetsMap assets;
  IconsMap icons;
  for (const AssetId& id : ids) {
    if (auto entry = builtin_asset(n, id)) {
      assets.insert_or_assign(id, std::move(*entry));
    } else if (auto it = assets_doc->assets->find(id); it != assets_doc->assets->end()) {
      assets.insert_or_assign(id, it->second);
    }
    if (auto icon = builtin_icon(n, id)) {
      icons.insert_or_assign(id, std::move(*icon));
    } else if (auto it = icons_doc->icons->find(id); it != icons_doc->icons->end()) {
      icons.insert_or_assign(id, it->second);
    }
  }
  return std::pair{std::move(assets), std::move(icons)};
}

}  // namespace kivro_registry

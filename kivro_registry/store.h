#pragma once
// The local store: per network an assets document, an icons document and the
// last-modified texts, in CBOR files under the registry directory:
//   <dir>/<network>/assets, <dir>/<network>/icons, <dir>/<network>/last-modified
// Every file has a lock of its own; files are replaced atomically (a
// temporary file, flushed, renamed over the target), so a reader never sees a
// torn file. Decoded documents are kept per file and reused until the file
// changes (its size or modification time), so lookups need not decode the
// whole document each time.
//
// Lock order: a document lock may be held while the last-modified lock is
// taken, never the other way round.

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kivro_registry/asset_entry.h"
#include "kivro_registry/error.h"
#include "kivro_registry/lock.h"
#include "kivro_registry/network.h"

namespace kivro_registry {

struct LastModified {
  std::string assets;
  std::string icons;
  friend bool operator==(const LastModified&, const LastModified&) = default;
};

std::string encode_last_modified(const LastModified& lm);
std::expected<LastModified, std::string> decode_last_modified(elements::ByteView data);

// A stored document as decoded: both kinds share the shape.
struct StoredDocument {
  std::shared_ptr<const AssetsMap> assets;  // Kind::Assets
  std::shared_ptr<const IconsMap> icons;    // Kind::Icons
};

struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t mtime_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

class Store {
 public:
  // Creates the network directories and every missing file (the built-in
  // document, or an empty last-modified record). Existing files are kept.
  static std::expected<std::unique_ptr<Store>, RegistryError> open(const std::filesystem::path& registry_dir);

  struct DocumentFile {
    std::filesystem::path path;
    PoisonMutex mutex;
    // Last decoded content and the stamp of the file it came from.
    std::optional<FileStamp> stamp;
    StoredDocument decoded;
  };
  struct LastModifiedFile {
    std::filesystem::path path;
    PoisonMutex mutex;
  };

  DocumentFile& document(ElementsNetwork n, Kind k) { return documents_[slot(n, k)]; }
  LastModifiedFile& last_modified_file(ElementsNetwork n) { return last_modified_[static_cast<std::size_t>(n)]; }

  // With the document's lock held: the decoded document, or Io/Cbor.
  std::expected<StoredDocument, RegistryError> read_locked(ElementsNetwork n, Kind k);
  // With the document's lock held: replaces the file's content; the
  // document as kept, shared rather than copied.
  std::expected<StoredDocument, RegistryError> write_assets_locked(ElementsNetwork n, AssetsMap assets);
  std::expected<StoredDocument, RegistryError> write_icons_locked(ElementsNetwork n, IconsMap icons);

  // The last-modified text of a kind, and its update. A record that does not
  // decode is rebuilt empty (so both documents download again) with a warning.
  std::expected<std::string, RegistryError> last_modified(ElementsNetwork n, Kind k);
  std::expected<void, RegistryError> set_last_modified(ElementsNetwork n, Kind k, std::string text);

  // A document that does not decode is replaced by the built-in one (warning
  // "couldn't deserialize local <kind> due to <error>"), and its last-modified
  // text is reset so the next refresh downloads it whole.
  std::expected<StoredDocument, RegistryError> read_repaired(ElementsNetwork n, Kind k);

  // The whole local registry: stored documents with the built-in records on
  // top (a built-in record replaces a stored one of the same id).
  std::expected<std::pair<AssetsMap, IconsMap>, RegistryError> read_all(ElementsNetwork n);
  // The same restricted to `ids`, without decoding the built-in documents.
  std::expected<std::pair<AssetsMap, IconsMap>, RegistryError> lookup(ElementsNetwork n, std::span<const AssetId> ids);

 private:
  Store() = default;
  static std::size_t slot(ElementsNetwork n, Kind k) {
    return static_cast<std::size_t>(n) * 2 + (k == Kind::Assets ? 0 : 1);
  }
  std::expected<StoredDocument, RegistryError> write_document_locked(DocumentFile& file, std::string bytes,
                                                                     StoredDocument decoded);

  std::array<DocumentFile, 6> documents_;
  std::array<LastModifiedFile, 3> last_modified_;
};

}  // namespace kivro_registry

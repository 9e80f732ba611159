/*
 * Turns the cache file into plaintext and back for the header's templates, which do the CBOR step
 * on either side. A load reads the file, decrypts it and hashes the plaintext; that hash comes
 * back as `saved_hash` with the next write, so an unchanged record costs no disk access. Each
 * failure becomes a FileCacheError whose kind tells the stage that failed.
 */
#include "brevisto_client/worker/file_cache.h"

#include "base/fs.h"
#include "base/log.h"

namespace brevisto_client::worker {

std::string FileCacheError::text() const {
  switch (kind) {
    case Kind::Io: return "IO error: " + detail;
    case Kind::Cipher: return "Cipher error: " + detail;
    case Kind::Cbor: break;
  }
  return "CBOR error: " + detail;
}

namespace file_cache_detail {

namespace aes = brevisto_common::cipher::aes;

std::expected<std::pair<elements::Bytes, elements::Blake3Hash>, FileCacheError> read_plaintext(
    const std::filesystem::path& path, const aes::Cipher& cipher) {
  auto content = base::read_file(path);
  if (!content) return std::unexpected(FileCacheError{FileCacheError::Kind::Io, content.error().message()});
  // A file too short for the nonce, an empty one included, is a Cipher error and not an Io one,
  // because reading it did succeed.
  if (content->size() < aes::kNonceSize) {
    return std::unexpected(FileCacheError{FileCacheError::Kind::Cipher, "file too short"});
  }
  auto plain = aes::aes_decrypt(cipher, elements::as_bytes(*content));
  if (!plain) return std::unexpected(FileCacheError{FileCacheError::Kind::Cipher, "decryption or authentication failed"});
  const elements::Blake3Hash hash = elements::blake3(*plain);
  return std::pair{std::move(*plain), hash};
}

std::expected<elements::Blake3Hash, FileCacheError> write_plaintext(const std::filesystem::path& path,
                                                                    const aes::Cipher& cipher,
                                                                    elements::ByteView plaintext,
                                                                    const elements::Blake3Hash& saved_hash) {
  // The comparison works on the plaintext, so a record has to encode to the same bytes each time;
  // otherwise each save would write.
  const elements::Blake3Hash hash = elements::blake3(plaintext);
  // A match returns before anything is sealed and takes it that the file still holds what was last
  // read or written.
  if (hash == saved_hash) return hash;
  const elements::Bytes sealed = aes::aes_encrypt(cipher, plaintext);
  const std::string_view bytes(reinterpret_cast<const char*>(sealed.data()), sealed.size());
  if (auto written = base::write_file_atomic(path, bytes); !written) {
    return std::unexpected(FileCacheError{FileCacheError::Kind::Io, written.error().message()});
  }
  return hash;
}

void log_load_failure(const FileCacheError& error) {
  base::log::warn("brevisto_common::file_cache", "loading cache failed: {}", error.text());
}

}  // namespace file_cache_detail

}  // namespace brevisto_client::worker

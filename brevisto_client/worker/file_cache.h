#pragma once
// An encrypted file cache: one record kept in memory and persisted to one
// file sealed with AES-256-GCM-SIV (nonce | ciphertext | tag, no header).
// The plaintext is the record's CBOR form; its BLAKE3 hash tells whether a
// save has anything new to write.
//
// Opening never fails: a missing, damaged or foreign file logs one warning
// ("loading cache failed: {}") and gives the empty record, and the next save
// writes a fresh file. A save writes through a temporary file and a rename,
// so a crash never leaves a torn cache behind.
//
// T needs a default (empty) value and, found by argument-dependent lookup,
//   elements::Bytes encode_cbor(const T&);
//   std::expected<void, cbor::Error> decode_cbor(elements::ByteView, T& out);

#include <expected>
#include <filesystem>
#include <string>
#include <utility>

#include "brevisto_client/worker/cbor.h"
#include "brevisto_common/cipher.h"
#include "elements/blake3.h"
#include "elements/encoding.h"

namespace brevisto_client::worker {

struct FileCacheError {
  enum class Kind { Io, Cipher, Cbor };
  Kind kind = Kind::Io;
  std::string detail;
  // "IO error: {}", "Cipher error: {}" or "CBOR error: {}" with the detail.
  std::string text() const;
};

template <class T>
struct FileCache {
  std::filesystem::path path;
  brevisto_common::cipher::aes::Cipher cipher;
  T data{};
  // Hash of the CBOR form last read from or written to the file; all zero
  // when the load failed, so the first save always writes.
  elements::Blake3Hash saved_hash{};
};

namespace file_cache_detail {
// Reads, opens and hashes the file's plaintext.
std::expected<std::pair<elements::Bytes, elements::Blake3Hash>, FileCacheError> read_plaintext(
    const std::filesystem::path& path, const brevisto_common::cipher::aes::Cipher& cipher);
// Seals and writes `plaintext` unless its hash equals `saved_hash`; the hash
// of what is now on disk.
std::expected<elements::Blake3Hash, FileCacheError> write_plaintext(
    const std::filesystem::path& path, const brevisto_common::cipher::aes::Cipher& cipher,
    elements::ByteView plaintext, const elements::Blake3Hash& saved_hash);
void log_load_failure(const FileCacheError& error);
}  // namespace file_cache_detail

// The record and its content hash, or why the file gave none.
template <class T>
std::expected<std::pair<T, elements::Blake3Hash>, FileCacheError> file_cache_read(
    const std::filesystem::path& path, const brevisto_common::cipher::aes::Cipher& cipher) {
  auto plain = file_cache_detail::read_plaintext(path, cipher);
  if (!plain) return std::unexpected(plain.error());
  std::pair<T, elements::Blake3Hash> result{T{}, plain->second};
  auto decoded = decode_cbor(elements::ByteView(plain->first), result.first);
  brevisto_common::cipher::wipe(plain->first);
  if (!decoded) return std::unexpected(FileCacheError{FileCacheError::Kind::Cbor, decoded.error().text()});
  return result;
}

// Writes `data` unless its encoding hashes to `saved_hash`; the new hash.
// `encoded_size`, when given, receives the length of the encoding.
template <class T>
std::expected<elements::Blake3Hash, FileCacheError> file_cache_write(
    const std::filesystem::path& path, const brevisto_common::cipher::aes::Cipher& cipher, const T& data,
    const elements::Blake3Hash& saved_hash, std::size_t* encoded_size = nullptr) {
  elements::Bytes plain = encode_cbor(data);
  if (encoded_size) *encoded_size = plain.size();
  auto hash = file_cache_detail::write_plaintext(path, cipher, plain, saved_hash);
  brevisto_common::cipher::wipe(plain);
  return hash;
}

template <class T>
FileCache<T> file_cache_load(std::filesystem::path path, brevisto_common::cipher::aes::Cipher cipher) {
  FileCache<T> cache{std::move(path), std::move(cipher)};
  auto loaded = file_cache_read<T>(cache.path, cache.cipher);
  if (loaded) {
    cache.data = std::move(loaded->first);
    cache.saved_hash = loaded->second;
  } else {
    file_cache_detail::log_load_failure(loaded.error());
  }
  return cache;
}

// The length of the record's encoding (written or unchanged). On failure
// the stored hash is unchanged, so the next save tries again.
template <class T>
std::expected<std::size_t, FileCacheError> file_cache_save(FileCache<T>& cache) {
  std::size_t encoded = 0;
  auto hash = file_cache_write(cache.path, cache.cipher, cache.data, cache.saved_hash, &encoded);
  if (!hash) return std::unexpected(hash.error());
  cache.saved_hash = *hash;
  return encoded;
}

}  // namespace brevisto_client::worker

#pragma once
// The sealed files of the registry's per-wallet caches (AES-256-GCM-SIV under
// a key derived from the wallet's extended public key, the 12-byte nonce in
// front), and small time and text helpers.
//
// Sealed file: nonce (12) || ciphertext (n) || tag (16).

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>

#include "elements/bip32.h"
#include "elements/encoding.h"
#include "kivro_common/error.h"

namespace kivro_common {

inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

// The expanded key of one wallet's cache; the key bytes are wiped with it.
class CacheCipher {
 public:
  explicit CacheCipher(const std::array<std::uint8_t, 32>& key) : key_(key) {}
  CacheCipher(const CacheCipher&) = default;
  CacheCipher& operator=(const CacheCipher&) = default;
  ~CacheCipher();
  const std::array<std::uint8_t, 32>& key() const { return key_; }
  // For telling two refresh requests apart; never an answer to a peer.
  friend bool operator==(const CacheCipher&, const CacheCipher&) = default;

 private:
  std::array<std::uint8_t, 32> key_;
};

// SHA-256 of compressed public key (33) || chain code (32) || the network's
// message-start bytes reversed (main f9beb4d9, testnet 0b110907). Depth,
// parent fingerprint and child number do not enter. The key is as secret as
// the extended public key: the registry's callers keep that key to themselves
// (the worker's is made from random bytes and kept in its settings).
std::expected<CacheCipher, CommonError> registry_cache_key(const elements::ExtendedKey& xpub);

struct Sealed {
  std::array<std::uint8_t, kNonceSize> nonce{};
  elements::Bytes sealed;  // ciphertext followed by the tag
};

// Seals under a fresh random nonce; failures are Generic("aead::Error").
std::expected<Sealed, CommonError> aead_encrypt_prefixed(elements::Bytes plaintext, const CacheCipher& cipher);
// Opens nonce || sealed. Fewer than 12 bytes: Generic("vector should be longer
// than 12 bytes"); any cipher failure (tag, length): Generic("aead::Error").
std::expected<elements::Bytes, CommonError> aead_decrypt_prefixed(elements::Bytes stored, const CacheCipher& cipher);
// Reads the whole open file from offset 0 and opens it; read failures are Io.
std::expected<elements::Bytes, CommonError> aead_decrypt_file(int fd, const CacheCipher& cipher);

// Microseconds since the UNIX epoch, saturating; a clock before the epoch
// stops the process ("Time went backwards").
std::uint64_t now_micros();
// An owned copy of a zero-terminated text; text that is not UTF-8 stops the process.
std::string copy_c_text(const char* text);
// 64 zeros followed by the key's 64 hex digits; nullopt writes as JSON null.
std::string master_blinding_key_json(const std::optional<std::array<std::uint8_t, 32>>& key);

}  // namespace kivro_common

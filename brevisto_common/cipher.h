#pragma once
// Key derivation and sealing of data at rest.
//
// derive_key turns one secret into independent 32-byte keys, one per text
// label (HKDF-SHA256 without salt). aes_encrypt/aes_decrypt seal and open
// byte strings with AES-256-GCM-SIV; the sealed form is
//   nonce (12 random bytes) | ciphertext (as long as the plaintext) | tag (16)
// with empty associated data, so it is always 28 bytes longer than the input.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "elements/encoding.h"

namespace brevisto_common::cipher {

using Key = std::array<std::uint8_t, 32>;

// HKDF-SHA256 (extract with the given salt, an empty salt meaning 32 zero
// bytes, then expand with `info`). nullopt when `length` exceeds 255 blocks
// (8160 bytes).
std::optional<elements::Bytes> hkdf_sha256(elements::ByteView ikm, elements::ByteView salt,
                                           elements::ByteView info, std::size_t length);

// HKDF-SHA256 of `secret` with no salt, info = the label's UTF-8 bytes, 32
// bytes of output. Deterministic; never fails.
Key derive_key(elements::ByteView secret, std::string_view label);

// HMAC-SHA256 (RFC 2104).
Key hmac_sha256(elements::ByteView key, elements::ByteView message);

// Fills `out` from the operating system's seeded CSPRNG; stops the process
// if the generator fails (it never does on a working system).
void random_bytes(std::span<std::uint8_t> out);

// Constant-time equality of two byte strings (false when the lengths differ).
bool equal_ct(elements::ByteView a, elements::ByteView b);

// Overwrites the bytes with zeros in a way the compiler cannot drop.
void wipe(std::span<std::uint8_t> bytes);
void wipe(std::string& text);

}  // namespace brevisto_common::cipher

namespace brevisto_common::cipher::aes {

inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

// An AES-256-GCM-SIV key. Read-only after construction and safe to share
// between threads; the key is wiped when the object goes away.
class Cipher {
 public:
  explicit Cipher(const Key& key) : key_(key) {}
  ~Cipher();
  Cipher(const Cipher&) = default;
  Cipher& operator=(const Cipher&) = default;

  // RFC 8452 AES-256-GCM-SIV of one message: ciphertext followed by the tag.
  // nullopt for a nonce that is not 12 bytes or a plaintext over 2^36 bytes.
  std::optional<elements::Bytes> seal(elements::ByteView nonce, elements::ByteView aad,
                                      elements::ByteView plaintext) const;
  // Opens ciphertext||tag; nullopt when it is shorter than the tag, too long,
  // or does not authenticate.
  std::optional<elements::Bytes> open(elements::ByteView nonce, elements::ByteView aad,
                                      elements::ByteView sealed) const;

 private:
  Key key_;
};

// nonce | ciphertext | tag under a fresh random nonce, empty associated data.
elements::Bytes aes_encrypt(const Cipher& cipher, elements::ByteView plaintext);
// The plaintext of aes_encrypt's output, or nullopt when it cannot be opened
// (too short, damaged, other key).
std::optional<elements::Bytes> aes_decrypt(const Cipher& cipher, elements::ByteView sealed);

}  // namespace brevisto_common::cipher::aes

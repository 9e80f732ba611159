#pragma once
// The byte-level cryptography of the PIN-server exchange and of the local
// protection of a secret under the server key: secp256k1 (ECDH, ECDSA,
// recoverable signatures), SHA-256, HMAC-SHA256 and AES-256-CBC with PKCS#7.
// Every secret this module makes is wiped when its holder goes away.

#include <secp256k1.h>

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/encoding.h"

namespace kivro_pin_client {

using elements::ByteView;
using elements::Bytes;
using Bytes32 = std::array<std::uint8_t, 32>;
using Bytes33 = std::array<std::uint8_t, 33>;

// The process's signing and verification context, made on first use.
const secp256k1_context* secp_context();

Bytes32 sha256(ByteView data);
Bytes32 hmac_sha256(ByteView key, ByteView data);
// HMAC-SHA256 of the single byte `i` under `key`.
Bytes32 derive_key_i(ByteView key, std::uint8_t i);
// HMAC-SHA256 under `key` over `prefix` followed by `data`.
Bytes32 mac_with_prefix(ByteView key, ByteView prefix, ByteView data);
bool equal_ct(ByteView a, ByteView b);
void random_bytes(std::span<std::uint8_t> out);
void wipe(std::span<std::uint8_t> bytes);

// A fresh secp256k1 secret key (drawn again until valid).
Bytes32 random_secret_key();
// Compressed public key of a valid secret key.
Bytes33 public_key_of(const Bytes32& secret);

// AES-256-CBC with PKCS#7 padding. The key must be 32 bytes and the IV 16
// (checked by the callers). Decryption refuses an empty ciphertext, one that
// is not a multiple of 16 bytes, and bad padding (every pad byte checked).
Bytes aes256_cbc_encrypt(ByteView key, ByteView iv, ByteView plaintext);
std::optional<Bytes> aes256_cbc_decrypt(ByteView key, ByteView iv, ByteView ciphertext);

// Hex codec with the two failure texts of the exchange.
std::expected<Bytes, std::string> hex_to_bytes(std::string_view text);
inline constexpr std::string_view kHexInvalidChar = "invalid char, failed to create bytes from hex";
inline constexpr std::string_view kHexOddLength = "odd length, failed to create bytes from hex";

// True when `sig` (64-byte compact r||s, lower S) is the server key's ECDSA
// signature over SHA-256 of the `ske` bytes exactly as received.
bool verify_handshake(const secp256k1_pubkey& server_key, const secp256k1_ecdsa_signature& sig,
                      ByteView ske_bytes);

// The state of one exchange: the server's ephemeral key, our ephemeral key
// pair and the four keys derived from the shared secret.
class Exchange {
 public:
  // Draws the client ephemeral key and agrees on the shared secret.
  static Exchange open(const secp256k1_pubkey& ske);
  ~Exchange();
  Exchange(Exchange&& other) noexcept;
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  Exchange& operator=(Exchange&&) = delete;

  const Bytes33& cke() const { return cke_; }
  Bytes33 ske_compressed() const;
  const Bytes32& request_encryption_key() const { return keys_[0]; }
  const Bytes32& request_mac_key() const { return keys_[1]; }
  const Bytes32& response_decryption_key() const { return keys_[2]; }
  const Bytes32& response_mac_key() const { return keys_[3]; }

 private:
  Exchange() = default;
  secp256k1_pubkey ske_{};
  Bytes32 client_secret_{};
  Bytes33 cke_{};
  std::array<Bytes32, 4> keys_{};
};

enum class ReplyError { Mac, Decryption };
// Checks the MAC over the decoded `encrypted_key` bytes, then decrypts the
// ciphertext after the 16-byte IV.
std::expected<Bytes, ReplyError> open_reply(const Exchange& exchange, ByteView encrypted_key,
                                            const Bytes32& received_mac);

struct SealedSecret {
  Bytes salt;            // 16 bytes, the IV
  Bytes encrypted_data;  // AES-256-CBC of the secret under the server key
  Bytes hmac;            // HMAC-SHA256(server key, salt | encrypted_data)
};
// `server_key` must be 32 bytes.
SealedSecret seal_secret(ByteView server_key, ByteView secret);
enum class OpenError { Hmac, Decryption };
// Checks the HMAC first (when there is one) and decrypts only when it matches.
std::expected<Bytes, OpenError> open_secret(ByteView server_key, ByteView salt, ByteView encrypted_data,
                                            const std::optional<Bytes>& hmac);

}  // namespace kivro_pin_client

/*
 * Provides the hashing, AES and secp256k1 steps behind a PIN-server exchange, up to sealing a
 * secret. Exchange::open turns the server's public key into four HMAC-derived keys, and open_reply
 * uses the last two to authenticate and then decrypt the answer. seal_secret and open_secret
 * mirror each other under one 32-byte server key, with the random salt doubling as the IV.
 * Failures of the random generator or of a library call that should succeed panic, while malformed
 * ciphertext, hex or MACs come back as an empty optional or an error value.
 */
#include "kivro_pin_client/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <secp256k1_ecdh.h>
#include <secp256k1_recovery.h>

#include <memory>

#include "base/panic.h"

namespace kivro_pin_client {

const secp256k1_context* secp_context() {
  // A function-local static is initialized once even when several threads arrive first, and the
  // context is not modified afterwards.
  static const secp256k1_context* ctx = [] {
    secp256k1_context* c = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    // The seed blinds secret-key operations against side channels. It comes from random_bytes and
    // not random_secret_key, which would re-enter secp_context while this static is still being
    // built.
    std::array<std::uint8_t, 32> seed{};
    random_bytes(seed);
    if (secp256k1_context_randomize(c, seed.data()) != 1) base::panic("secp256k1 context");
    wipe(seed);
    return c;
  }();
  return ctx;
}

Bytes32 sha256(ByteView data) {
  Bytes32 out{};
  SHA256(data.data(), data.size(), out.data());
  return out;
}

Bytes32 hmac_sha256(ByteView key, ByteView data) {
  // An empty view may hold a null pointer, so HMAC gets the address of this byte instead; the
  // length stays 0 and the byte is not read.
  static const std::uint8_t kEmpty = 0;
  Bytes32 out{};
  unsigned int len = 0;
  if (HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
           data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len) == nullptr ||
      len != out.size()) {
    base::panic("must not fail");
  }
  return out;
}

Bytes32 derive_key_i(ByteView key, std::uint8_t i) { return hmac_sha256(key, ByteView(&i, 1)); }

Bytes32 mac_with_prefix(ByteView key, ByteView prefix, ByteView data) {
  // The parts are joined with no length marker, so the boundary depends on a fixed prefix size;
  // both callers below pass a 16-byte salt.
  Bytes buf(prefix.begin(), prefix.end());
  buf.insert(buf.end(), data.begin(), data.end());
  return hmac_sha256(key, buf);
}

bool equal_ct(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void random_bytes(std::span<std::uint8_t> out) {
  if (!out.empty() && RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    base::panic("random generator failed");
  }
}

void wipe(std::span<std::uint8_t> bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

Bytes32 random_secret_key() {
  Bytes32 key{};
  // A valid key lies between 1 and the group order minus 1. The order is so close to 2^256 that a
  // second draw is practically never needed.
  do {
    random_bytes(key);
  } while (secp256k1_ec_seckey_verify(secp_context(), key.data()) != 1);
  return key;
}

Bytes33 public_key_of(const Bytes32& secret) {
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_create(secp_context(), &pk, secret.data()) != 1) {
    base::panic("secret key must be valid");
  }
  Bytes33 out{};
  size_t len = out.size();
  secp256k1_ec_pubkey_serialize(secp_context(), out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
  return out;
}

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

Bytes aes256_cbc_encrypt(ByteView key, ByteView iv, ByteView plaintext) {
  BREVISTO_ASSERT(key.size() == 32 && iv.size() == 16);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // PKCS#7 adds 1 to 16 bytes, so 16 spare bytes are enough. A 20-byte plaintext gives len1 = 16
  // and len2 = 16, and out shrinks from 36 to 32.
  Bytes out(plaintext.size() + 16);
  int len1 = 0, len2 = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &len1, plaintext.data(), static_cast<int>(plaintext.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) {
    base::panic("must not fail");
  }
  out.resize(static_cast<std::size_t>(len1 + len2));
  return out;
}

std::optional<Bytes> aes256_cbc_decrypt(ByteView key, ByteView iv, ByteView ciphertext) {
  BREVISTO_ASSERT(key.size() == 32 && iv.size() == 16);
  if (ciphertext.empty() || ciphertext.size() % 16 != 0) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  Bytes out(ciphertext.size());
  int len = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
    base::panic("must not fail");
  }
  // Padding is checked by hand below so that every pad byte is compared.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &len, ciphertext.data(), static_cast<int>(ciphertext.size())) != 1) {
    wipe(out);
    return std::nullopt;
  }
  // The size check above leaves at least one whole block, so back() exists and a count up to 16
  // stays inside the buffer. A block ending in 03 03 03 gives n = 3 and leaves 13 bytes of
  // plaintext.
  const std::uint8_t n = out.back();
  bool ok = n >= 1 && n <= 16;
  for (std::size_t i = 0; ok && i < n; ++i) ok = out[out.size() - 1 - i] == n;
  if (!ok) {
    wipe(out);
    return std::nullopt;
  }
  // Shrinking does not clear the dropped tail, so it is wiped first.
  wipe(std::span(out).subspan(out.size() - n));
  out.resize(out.size() - n);
  return out;
}

std::expected<Bytes, std::string> hex_to_bytes(std::string_view text) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Characters are checked before the length, so "abz" reports the invalid character and not the
  // odd length. The loop below can then rely on nibble never returning -1.
  for (char c : text) {
    if (nibble(c) < 0) return std::unexpected(std::string(kHexInvalidChar));
  }
  if (text.size() % 2 != 0) return std::unexpected(std::string(kHexOddLength));
  Bytes out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<std::uint8_t>(nibble(text[2 * i]) << 4 | nibble(text[2 * i + 1]));
  }
  return out;
}

bool verify_handshake(const secp256k1_pubkey& server_key, const secp256k1_ecdsa_signature& sig,
                      ByteView ske_bytes) {
  const Bytes32 digest = sha256(ske_bytes);
  return secp256k1_ecdsa_verify(secp_context(), &sig, digest.data(), &server_key) == 1;
}

Exchange Exchange::open(const secp256k1_pubkey& ske) {
  Exchange ex;
  ex.ske_ = ske;
  Bytes32 shared{};
  for (;;) {
    ex.client_secret_ = random_secret_key();
    // The default hash: SHA-256 of the compressed shared point.
    if (secp256k1_ecdh(secp_context(), shared.data(), &ex.ske_, ex.client_secret_.data(), nullptr, nullptr) == 1) {
      break;
    }
  }
  ex.cke_ = public_key_of(ex.client_secret_);
  // The index fixes each key's role through the accessors: 0 and 1 serve the request, 2 and 3 the
  // response. Another order would break agreement with the server.
  for (std::uint8_t i = 0; i < 4; ++i) ex.keys_[i] = derive_key_i(shared, i);
  wipe(shared);
  return ex;
}

Exchange::Exchange(Exchange&& other) noexcept
    : ske_(other.ske_), client_secret_(other.client_secret_), cke_(other.cke_), keys_(other.keys_) {
  // Moving an array copies it, so the source still holds the secrets until they are wiped here.
  wipe(other.client_secret_);
  for (auto& k : other.keys_) wipe(k);
}

Exchange::~Exchange() {
  wipe(client_secret_);
  for (auto& k : keys_) wipe(k);
}

Bytes33 Exchange::ske_compressed() const {
  Bytes33 out{};
  size_t len = out.size();
  secp256k1_ec_pubkey_serialize(secp_context(), out.data(), &len, &ske_, SECP256K1_EC_COMPRESSED);
  return out;
}

std::expected<Bytes, ReplyError> open_reply(const Exchange& exchange, ByteView encrypted_key,
                                            const Bytes32& received_mac) {
  const Bytes32 mac = hmac_sha256(exchange.response_mac_key(), encrypted_key);
  if (!equal_ct(mac, received_mac)) return std::unexpected(ReplyError::Mac);
  // Fewer than 16 bytes hold no full IV and would make first(16) invalid. Exactly 16 bytes pass
  // but leave an empty ciphertext, which ends as Decryption.
  if (encrypted_key.size() < 16) return std::unexpected(ReplyError::Mac);
  auto plain = aes256_cbc_decrypt(exchange.response_decryption_key(), encrypted_key.first(16),
                                  encrypted_key.subspan(16));
  if (!plain) return std::unexpected(ReplyError::Decryption);
  return std::move(*plain);
}

SealedSecret seal_secret(ByteView server_key, ByteView secret) {
  BREVISTO_ASSERT(server_key.size() == 32);
  SealedSecret out;
  out.salt.resize(16);
  random_bytes(out.salt);
  out.encrypted_data = aes256_cbc_encrypt(server_key, out.salt, secret);
  // Computed over the IV as well as the ciphertext, so open_secret can detect a change to either.
  const Bytes32 mac = mac_with_prefix(server_key, out.salt, out.encrypted_data);
  out.hmac.assign(mac.begin(), mac.end());
  return out;
}

std::expected<Bytes, OpenError> open_secret(ByteView server_key, ByteView salt, ByteView encrypted_data,
                                            const std::optional<Bytes>& hmac) {
  BREVISTO_ASSERT(server_key.size() == 32 && salt.size() == 16);
  if (hmac) {
    const Bytes32 mac = mac_with_prefix(server_key, salt, encrypted_data);
    if (!equal_ct(mac, *hmac)) return std::unexpected(OpenError::Hmac);
  }
  auto plain = aes256_cbc_decrypt(server_key, salt, encrypted_data);
  if (!plain) return std::unexpected(OpenError::Decryption);
  return std::move(*plain);
}

}  // namespace kivro_pin_client

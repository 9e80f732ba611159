#include "brevisto_common/cipher.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/evp.h>


#include "base/panic.h"
#include "kivro_common/aead.h"

namespace brevisto_common::cipher {
namespace {
constexpr std::size_t kHashLen = 32;
}

Key hmac_sha256(elements::ByteView key, elements::ByteView message) {
  Key out{};
  unsigned int len = 0;
  static const std::uint8_t kEmpty = 0;
  const unsigned char* r = HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(),
                                static_cast<int>(key.size()),
                                message.empty() ? &kEmpty : message.data(), message.size(), out.data(),
                                &len);
  if (r == nullptr || len != out.size()) base::panic("must not fail");
  return out;
}

std::optional<elements::Bytes> hkdf_sha256(elements::ByteView ikm, elements::ByteView salt,
                                           elements::ByteView info, std::size_t length) {
  if (length > 255 * kHashLen) return std::nullopt;
  const Key zero_salt{};
  Key prk = hmac_sha256(salt.empty() ? elements::ByteView(zero_salt) : salt, ikm);
  elements::Bytes okm;
  okm.reserve(length);
  elements::Bytes block;
  Key t{};
  std::size_t t_len = 0;
  for (std::uint8_t i = 1; okm.size() < length; ++i) {
    block.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t_len));
    block.insert(block.end(), info.begin(), info.end());
    block.push_back(i);
    t = hmac_sha256(prk, block);
    t_len = t.size();
    std::size_t take = std::min(t.size(), length - okm.size());
    okm.insert(okm.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
  }
  wipe(prk);
  wipe(t);
  wipe(block);
  return okm;
}

Key derive_key(elements::ByteView secret, std::string_view label) {
  auto okm = hkdf_sha256(secret, {}, elements::as_bytes(label), kHashLen);
  if (!okm) base::panic("must not fail");
  Key key{};
  std::copy(okm->begin(), okm->end(), key.begin());
  wipe(*okm);
  return key;
}

void random_bytes(std::span<std::uint8_t> out) {
  if (out.empty()) return;
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) base::panic("random generator failed");
}

bool equal_ct(elements::ByteView a, elements::ByteView b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void wipe(std::span<std::uint8_t> bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

void wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace brevisto_common::cipher

namespace brevisto_common::cipher::aes {
namespace {

constexpr std::uint64_t kMaxPlaintext = std::uint64_t{1} << 36;

}  // namespace

Cipher::~Cipher() { wipe(key_); }

std::optional<elements::Bytes> Cipher::seal(elements::ByteView nonce, elements::ByteView aad,
                                            elements::ByteView plaintext) const {
  if (nonce.size() != kNonceSize || plaintext.size() > kMaxPlaintext) return std::nullopt;
  return kivro_common::aead::seal(key_, nonce, aad, plaintext);
}

std::optional<elements::Bytes> Cipher::open(elements::ByteView nonce, elements::ByteView aad,
                                            elements::ByteView sealed) const {
  if (nonce.size() != kNonceSize || sealed.size() < kTagSize || sealed.size() > kMaxPlaintext + kTagSize) {
    return std::nullopt;
  }
  return kivro_common::aead::open(key_, nonce, aad, sealed);
}

elements::Bytes aes_encrypt(const Cipher& cipher, elements::ByteView plaintext) {
  std::array<std::uint8_t, kNonceSize> nonce{};
  random_bytes(nonce);
  auto sealed = cipher.seal(nonce, {}, plaintext);
  if (!sealed) base::panic("must not fail");
  elements::Bytes out;
  out.reserve(kNonceSize + sealed->size());
  out.insert(out.end(), nonce.begin(), nonce.end());
  out.insert(out.end(), sealed->begin(), sealed->end());
  return out;
}

std::optional<elements::Bytes> aes_decrypt(const Cipher& cipher, elements::ByteView sealed) {
  if (sealed.size() < kNonceSize) return std::nullopt;
  return cipher.open(sealed.first(kNonceSize), {}, sealed.subspan(kNonceSize));
}

}  // namespace brevisto_common::cipher::aes

/*
 * Seals and opens messages with AES-256-GCM-SIV, using a separate cipher context for each call.
 * Both directions check sizes first, then build a Handle, which sets up libgcrypt once and loads
 * key, nonce and associated data; a null handle means that failed, and the call returns nullopt.
 * Sealing writes headroom, ciphertext and tag, while opening expects no headroom, so the caller
 * cuts its header off first.
 */
#include "kivro_common/aead.h"

#include "elements/hash.h"

#include <gcrypt.h>

#include <mutex>

#include "base/panic.h"

namespace kivro_common::aead {
namespace {

// A program that has already finished libgcrypt's initialisation keeps its own settings. Otherwise
// the version check comes first, since it also initialises the library, and secure memory is
// turned off before initialisation is declared finished.
void gcrypt_init() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
      if (gcry_check_version(GCRYPT_VERSION) == nullptr) base::panic("libgcrypt version mismatch");
      gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
      gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
  });
}

// One gcrypt handle per operation: a handle carries per-message state.
class Handle {
 public:
  Handle(const Key& key, elements::ByteView nonce, elements::ByteView aad) {
    gcrypt_init();
    if (gcry_cipher_open(&h_, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM_SIV, 0) != 0) {
      h_ = nullptr;
      return;
    }
    if (gcry_cipher_setkey(h_, key.data(), key.size()) != 0 ||
        gcry_cipher_setiv(h_, nonce.data(), nonce.size()) != 0 ||
        (!aad.empty() && gcry_cipher_authenticate(h_, aad.data(), aad.size()) != 0)) {
      // Closed here because the null that marks failure makes the destructor skip it.
      gcry_cipher_close(h_);
      h_ = nullptr;
    }
  }
  ~Handle() {
    if (h_ != nullptr) gcry_cipher_close(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  gcry_cipher_hd_t get() const { return h_; }

 private:
  gcry_cipher_hd_t h_ = nullptr;
};

}  // namespace

std::optional<elements::Bytes> seal(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView plaintext) {
  return seal(key, nonce, aad, plaintext, 0);
}

std::optional<elements::Bytes> seal(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView plaintext, std::size_t headroom) {
  if (nonce.size() != kNonceSize) return std::nullopt;
  Handle h(key, nonce, aad);
  if (h.get() == nullptr) return std::nullopt;
  // With headroom 12 and 100 bytes of plaintext this is 128 bytes: text at 12, tag at 112.
  elements::Bytes out(headroom + plaintext.size() + kTagSize);
  std::uint8_t* const text = out.data() + headroom;
  // GCM-SIV needs the whole message at once: final before the only encrypt.
  if (gcry_cipher_final(h.get()) != 0 ||
      gcry_cipher_encrypt(h.get(), text, plaintext.size(), plaintext.empty() ? nullptr : plaintext.data(),
                          plaintext.size()) != 0 ||
      gcry_cipher_gettag(h.get(), text + plaintext.size(), kTagSize) != 0) {
    return std::nullopt;
  }
  return out;
}

std::optional<elements::Bytes> open(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView sealed) {
  // The length check also keeps the subtraction below from wrapping.
  if (nonce.size() != kNonceSize || sealed.size() < kTagSize) return std::nullopt;
  const std::size_t n = sealed.size() - kTagSize;
  Handle h(key, nonce, aad);
  if (h.get() == nullptr) return std::nullopt;
  // GCM-SIV derives its counter from the tag, so the tag must be set before decrypting.
  if (gcry_cipher_set_decryption_tag(h.get(), sealed.data() + n, kTagSize) != 0) return std::nullopt;
  elements::Bytes out(n);
  if (gcry_cipher_final(h.get()) != 0 ||
      gcry_cipher_decrypt(h.get(), out.data(), n, n == 0 ? nullptr : sealed.data(), n) != 0) {
    // The tag can only be checked after decrypting, so out may hold unverified plaintext here.
    elements::secure_wipe(out);
    return std::nullopt;
  }
  return out;
}

}  // namespace kivro_common::aead

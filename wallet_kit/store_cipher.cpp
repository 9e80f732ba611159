#include "wallet_kit/store_cipher.h"

#include <gcrypt.h>
#include <openssl/rand.h>

#include <mutex>

#include "brevisto_common/base/panic.h"
#include "elements/hash.h"

namespace wallet_kit {

namespace {

constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;
constexpr std::string_view kAad = "wallet_kit store";

void gcrypt_ready() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
      if (gcry_check_version(GCRYPT_VERSION) == nullptr) brevisto_common::panic("libgcrypt version mismatch");
      gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
      gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
  });
}

class Handle {
 public:
  Handle(const std::array<std::uint8_t, 32>& key, elements::ByteView nonce) {
    gcrypt_ready();
    if (gcry_cipher_open(&h_, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM_SIV, 0) != 0) h_ = nullptr;
    if (h_ && (gcry_cipher_setkey(h_, key.data(), key.size()) != 0 ||
               gcry_cipher_setiv(h_, nonce.data(), nonce.size()) != 0 ||
               gcry_cipher_authenticate(h_, kAad.data(), kAad.size()) != 0)) {
      gcry_cipher_close(h_);
      h_ = nullptr;
    }
  }
  ~Handle() {
    if (h_) gcry_cipher_close(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  gcry_cipher_hd_t get() const { return h_; }

 private:
  gcry_cipher_hd_t h_ = nullptr;
};

}  // namespace

StoreCipher::StoreCipher(elements::ByteView secret, std::string_view label) {
  const std::array<std::uint8_t, 32> zero{};
  auto prk = elements::hmac_sha256(zero, secret);
  elements::Bytes info(label.begin(), label.end());
  info.push_back(1);
  auto okm = elements::hmac_sha256(prk, info);
  std::copy(okm.begin(), okm.end(), key_.begin());
  elements::secure_wipe(prk);
  elements::secure_wipe(okm);
}

StoreCipher::~StoreCipher() { elements::secure_wipe(key_); }

elements::Bytes StoreCipher::seal(elements::ByteView plaintext) const {
  elements::Bytes out(kNonce + plaintext.size() + kTag);
  if (RAND_bytes(out.data(), kNonce) != 1) brevisto_common::panic("random generator failed");
  Handle h(key_, elements::ByteView(out.data(), kNonce));
  if (!h.get() || gcry_cipher_final(h.get()) != 0 ||
      gcry_cipher_encrypt(h.get(), out.data() + kNonce, plaintext.size(),
                          plaintext.empty() ? nullptr : plaintext.data(), plaintext.size()) != 0 ||
      gcry_cipher_gettag(h.get(), out.data() + kNonce + plaintext.size(), kTag) != 0) {
    brevisto_common::panic("store encryption failed");
  }
  return out;
}

std::optional<elements::Bytes> StoreCipher::open(elements::ByteView sealed) const {
  if (sealed.size() < kNonce + kTag) return std::nullopt;
  const std::size_t n = sealed.size() - kNonce - kTag;
  Handle h(key_, sealed.subspan(0, kNonce));
  if (!h.get()) return std::nullopt;
  if (gcry_cipher_set_decryption_tag(h.get(), sealed.data() + kNonce + n, kTag) != 0) return std::nullopt;
  if (gcry_cipher_final(h.get()) != 0) return std::nullopt;
  elements::Bytes out(n);
  if (gcry_cipher_decrypt(h.get(), out.data(), n, n == 0 ? nullptr : sealed.data() + kNonce, n) != 0) {
    elements::secure_wipe(out);
    return std::nullopt;
  }
  return out;
}

}  // namespace wallet_kit

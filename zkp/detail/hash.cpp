#include "zkp/detail/hash.h"

#include <cstring>

// The low-level SHA-256 calls are deprecated in OpenSSL 3 but are several
// times cheaper per call than EVP, which matters for the many short hashes
// of a range proof.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace zkp::detail {
namespace {

// HMAC-SHA256 with a 32-byte key over the concatenation of up to three parts.
void hmac(std::uint8_t* out, const std::uint8_t* key, const std::uint8_t* a, std::size_t alen,
          const std::uint8_t* b = nullptr, std::size_t blen = 0, const std::uint8_t* c = nullptr,
          std::size_t clen = 0) {
  std::uint8_t pad[64];
  SHA256_CTX inner, outer;
  std::memset(pad, 0x36, sizeof pad);
  for (int i = 0; i < 32; ++i) pad[i] ^= key[i];
  SHA256_Init(&inner);
  SHA256_Update(&inner, pad, 64);
  std::memset(pad, 0x5c, sizeof pad);
  for (int i = 0; i < 32; ++i) pad[i] ^= key[i];
  SHA256_Init(&outer);
  SHA256_Update(&outer, pad, 64);
  if (alen) SHA256_Update(&inner, a, alen);
  if (blen) SHA256_Update(&inner, b, blen);
  if (clen) SHA256_Update(&inner, c, clen);
  std::uint8_t ih[32];
  SHA256_Final(ih, &inner);
  SHA256_Update(&outer, ih, 32);
  SHA256_Final(out, &outer);
  secure_wipe(pad, sizeof pad);
  secure_wipe(&inner, sizeof inner);
  secure_wipe(&outer, sizeof outer);
}

}  // namespace

Sha256::Sha256() { SHA256_Init(&ctx_); }

Sha256& Sha256::write(const std::uint8_t* data, std::size_t len) {
  if (len) SHA256_Update(&ctx_, data, len);
  return *this;
}

void Sha256::finalize(std::uint8_t* out32) { SHA256_Final(out32, &ctx_); }

void sha256(std::uint8_t* out32, const std::uint8_t* data, std::size_t len) {
  SHA256_CTX ctx;
  SHA256_Init(&ctx);
  SHA256_Update(&ctx, data, len);
  SHA256_Final(out32, &ctx);
}

Rfc6979Drbg::Rfc6979Drbg(const std::uint8_t* seed, std::size_t len) {
  static const std::uint8_t zero = 0, one = 1;
  std::memset(k_, 0, 32);
  std::memset(v_, 1, 32);
  hmac(k_, k_, v_, 32, &zero, 1, seed, len);
  hmac(v_, k_, v_, 32);
  hmac(k_, k_, v_, 32, &one, 1, seed, len);
  hmac(v_, k_, v_, 32);
}

Rfc6979Drbg::~Rfc6979Drbg() {
  secure_wipe(k_, 32);
  secure_wipe(v_, 32);
}

void Rfc6979Drbg::generate(std::uint8_t* out, std::size_t len) {
  static const std::uint8_t zero = 0;
  if (retry_) {
    hmac(k_, k_, v_, 32, &zero, 1);
    hmac(v_, k_, v_, 32);
  }
  while (len > 0) {
    hmac(v_, k_, v_, 32);
    std::size_t now = len < 32 ? len : 32;
    std::memcpy(out, v_, now);
    out += now;
    len -= now;
  }
  retry_ = true;
}

void secure_wipe(void* p, std::size_t len) {
  volatile std::uint8_t* b = static_cast<volatile std::uint8_t*>(p);
  for (std::size_t i = 0; i < len; ++i) b[i] = 0;
}

}  // namespace zkp::detail

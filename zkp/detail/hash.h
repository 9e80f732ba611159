#pragma once
// SHA-256 and the HMAC-SHA256 deterministic generator (RFC 6979 section
// 3.2 form) that the proofs draw their nonces from.

#include <cstddef>
#include <cstdint>

#include <openssl/sha.h>

namespace zkp::detail {

class Sha256 {
 public:
  Sha256();
  Sha256& write(const std::uint8_t* data, std::size_t len);
  void finalize(std::uint8_t* out32);

 private:
  SHA256_CTX ctx_;
};

void sha256(std::uint8_t* out32, const std::uint8_t* data, std::size_t len);

// K = 00.., V = 01.., seeded with `seed`; each output after the first is
// preceded by a K/V update.
class Rfc6979Drbg {
 public:
  Rfc6979Drbg(const std::uint8_t* seed, std::size_t len);
  ~Rfc6979Drbg();
  Rfc6979Drbg(const Rfc6979Drbg&) = delete;
  Rfc6979Drbg& operator=(const Rfc6979Drbg&) = delete;
  void generate(std::uint8_t* out, std::size_t len);

 private:
  std::uint8_t k_[32];
  std::uint8_t v_[32];
  bool retry_ = false;
};

void secure_wipe(void* p, std::size_t len);

}  // namespace zkp::detail

#include "elements/hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <bit>
#include <cstring>

namespace elements {
namespace {

constexpr std::array<std::uint32_t, 8> kInit = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

Hash256 evp_digest(const EVP_MD* md, ByteView data) {
  Hash256 out{};
  unsigned int len = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr);
  return out;
}

Hash256 state_bytes(const std::array<std::uint32_t, 8>& state) {
  Hash256 out{};
  for (int i = 0; i < 8; ++i) {
    out[4 * i] = static_cast<std::uint8_t>(state[i] >> 24);
    out[4 * i + 1] = static_cast<std::uint8_t>(state[i] >> 16);
    out[4 * i + 2] = static_cast<std::uint8_t>(state[i] >> 8);
    out[4 * i + 3] = static_cast<std::uint8_t>(state[i]);
  }
  return out;
}

}  // namespace

Sha256::Sha256() : state_(kInit) {}

void Sha256::reset() {
  state_ = kInit;
  secure_wipe(buf_);
  total_ = 0;
}

void Sha256::compress(const std::uint8_t* block) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
           (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
  }
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const std::uint32_t ch = (e & f) ^ (~e & g);
    const std::uint32_t t1 = h + s1 + ch + kK[i] + w[i];
    const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = s0 + maj;
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
  state_[5] += f;
  state_[6] += g;
  state_[7] += h;
  secure_wipe(w, sizeof(w));
}

Sha256& Sha256::write(ByteView data) {
  std::size_t fill = total_ % 64;
  total_ += data.size();
  std::size_t pos = 0;
  if (fill > 0) {
    const std::size_t take = std::min<std::size_t>(64 - fill, data.size());
    std::memcpy(buf_.data() + fill, data.data(), take);
    pos = take;
    if (fill + take < 64) return *this;
    compress(buf_.data());
  }
  while (data.size() - pos >= 64) {
    compress(data.data() + pos);
    pos += 64;
  }
  if (pos < data.size()) std::memcpy(buf_.data(), data.data() + pos, data.size() - pos);
  return *this;
}

Hash256 Sha256::finalize() {
  const std::uint64_t bits = total_ * 8;
  std::uint8_t pad[72] = {0x80};
  const std::size_t fill = total_ % 64;
  const std::size_t pad_len = fill < 56 ? 56 - fill : 120 - fill;
  std::uint8_t len_be[8];
  for (int i = 0; i < 8; ++i) len_be[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  write(ByteView(pad, pad_len));
  write(ByteView(len_be, 8));
  Hash256 out = state_bytes(state_);
  reset();
  return out;
}

std::optional<Hash256> Sha256::midstate() const {
  if (total_ % 64 != 0) return std::nullopt;
  return state_bytes(state_);
}

Hash256 sha256(ByteView data) { return evp_digest(EVP_sha256(), data); }

Hash256 sha256d(ByteView data) {
  const Hash256 first = sha256(data);
  return sha256(first);
}

Hash160 ripemd160(ByteView data) {
  std::uint8_t full[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(data.data(), data.size(), full, &len, EVP_ripemd160(), nullptr);
  Hash160 out{};
  std::memcpy(out.data(), full, out.size());
  return out;
}

Hash160 hash160(ByteView data) {
  const Hash256 first = sha256(data);
  return ripemd160(first);
}

Hash256 tagged_hash(std::string_view tag, ByteView data) {
  const Hash256 tag_hash = sha256(as_bytes(tag));
  Sha256 h;
  h.write(tag_hash).write(tag_hash).write(data);
  return h.finalize();
}

std::optional<Hash256> sha256_midstate(ByteView data) {
  if (data.empty() || data.size() % 64 != 0) return std::nullopt;
  Sha256 h;
  h.write(data);
  return h.midstate();
}

Hash256 hmac_sha256(ByteView key, ByteView data) {
  Hash256 out{};
  unsigned int len = 0;
  static const std::uint8_t kEmpty = 0;
  HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
       data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len);
  return out;
}

Hash512 hmac_sha512(ByteView key, ByteView data) {
  Hash512 out{};
  unsigned int len = 0;
  static const std::uint8_t kEmpty = 0;
  HMAC(EVP_sha512(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
       data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len);
  return out;
}

bool pbkdf2_hmac_sha512(ByteView password, ByteView salt, std::uint32_t iterations,
                        std::span<std::uint8_t> out) {
  if (iterations == 0) return false;
  return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                           static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), static_cast<int>(iterations),
                           EVP_sha512(), static_cast<int>(out.size()), out.data()) == 1;
}

void secure_wipe(void* bytes, std::size_t size) {
  if (size > 0) OPENSSL_cleanse(bytes, size);
}

}  // namespace elements

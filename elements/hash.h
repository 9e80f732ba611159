#pragma once
// Hash functions: SHA-256 (with midstates), double SHA-256, RIPEMD-160,
// HASH160, BIP340 tagged hashes, HMAC-SHA256/512 and PBKDF2-HMAC-SHA512.
// All one-shot calls run on OpenSSL; the incremental SHA-256 writer is our
// own so that its internal state (the midstate) can be read out.

#include <array>
#include <cstdint>
#include <string_view>

#include "elements/encoding.h"

namespace elements {

using Hash256 = std::array<std::uint8_t, 32>;
using Hash160 = std::array<std::uint8_t, 20>;
using Hash512 = std::array<std::uint8_t, 64>;

// Incremental SHA-256. `write` may be called any number of times; `finalize`
// pads and returns the digest (the writer must not be used afterwards unless
// `reset`). `midstate` returns the eight chaining words as big-endian bytes
// without any padding; it requires the bytes written so far to be a whole
// number of 64-byte blocks and returns nullopt otherwise.
class Sha256 {
 public:
  Sha256();
  Sha256& write(ByteView data);
  Sha256& write(std::string_view text) { return write(as_bytes(text)); }
  Hash256 finalize();
  std::optional<Hash256> midstate() const;
  void reset();

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buf_{};
  std::uint64_t total_ = 0;  // bytes written
};

Hash256 sha256(ByteView data);
// SHA-256 applied twice (Bitcoin's "hash256": txids, base58 checksums).
Hash256 sha256d(ByteView data);
Hash160 ripemd160(ByteView data);
// RIPEMD-160 of SHA-256 (public key and script hashes).
Hash160 hash160(ByteView data);
// BIP340 tagged hash: SHA256(SHA256(tag) || SHA256(tag) || data).
Hash256 tagged_hash(std::string_view tag, ByteView data);
// The SHA-256 midstate of `data` (a single compression per 64-byte block,
// no padding). `data` must be a non-empty multiple of 64 bytes, else nullopt.
std::optional<Hash256> sha256_midstate(ByteView data);

Hash256 hmac_sha256(ByteView key, ByteView data);
Hash512 hmac_sha512(ByteView key, ByteView data);
// PBKDF2 with HMAC-SHA512; writes `out.size()` bytes. Returns false only when
// OpenSSL fails (it refuses zero iterations).
bool pbkdf2_hmac_sha512(ByteView password, ByteView salt, std::uint32_t iterations,
                        std::span<std::uint8_t> out);

// Overwrites `bytes` with zeros in a way the compiler does not remove.
void secure_wipe(void* bytes, std::size_t size);
template <typename T>
void secure_wipe(T& container) {
  secure_wipe(container.data(), container.size() * sizeof(*container.data()));
}

}  // namespace elements

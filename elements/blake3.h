#pragma once
// BLAKE3: the default hash, the keyed hash and key derivation, with output of
// any length. A plain portable implementation (no SIMD): one compression at
// a time over 1024-byte chunks, with the chaining values of finished
// subtrees kept on a stack, so memory stays constant whatever the input size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "elements/encoding.h"

namespace elements {

inline constexpr std::size_t kBlake3KeySize = 32;
inline constexpr std::size_t kBlake3OutSize = 32;

using Blake3Hash = std::array<std::uint8_t, kBlake3OutSize>;

// Incremental BLAKE3. `update` may be called any number of times; `finalize`
// and `finalize_xof` do not change the hasher, so more input may follow and
// a later finalisation covers everything written.
class Blake3 {
 public:
  // The default hash.
  Blake3();
  // The keyed hash under a 32-byte key.
  static Blake3 keyed(const std::array<std::uint8_t, kBlake3KeySize>& key);
  // Key derivation: the context string is hashed first; the key material is
  // then written with update.
  static Blake3 derive_key(std::string_view context);

  Blake3& update(ByteView data);
  Blake3& update(std::string_view text) { return update(as_bytes(text)); }

  Blake3Hash finalize() const;
  // Fills `out` with the extended output from its start (any length; the
  // first 32 bytes are finalize()'s hash).
  void finalize_xof(std::span<std::uint8_t> out) const;

 private:
  struct Chunk {
    std::array<std::uint32_t, 8> cv{};
    std::uint64_t counter = 0;
    std::array<std::uint8_t, 64> block{};
    std::uint8_t block_len = 0;
    std::uint8_t blocks_compressed = 0;
    std::uint32_t flags = 0;
    std::size_t len() const { return 64u * blocks_compressed + block_len; }
  };
  struct Output {
    std::array<std::uint32_t, 8> cv;
    std::array<std::uint32_t, 16> block;
    std::uint64_t counter;
    std::uint32_t block_len;
    std::uint32_t flags;
  };

  Blake3(const std::array<std::uint32_t, 8>& key, std::uint32_t flags);
  void chunk_update(ByteView data);
  Output chunk_output() const;
  void push_cv(const std::array<std::uint32_t, 8>& cv, std::uint64_t total_chunks);

  std::array<std::uint32_t, 8> key_;
  std::uint32_t flags_;
  Chunk chunk_;
  // Chaining values of finished subtrees, one per set bit of the chunk count
  // (54 levels hold 2^54 chunks, more than any 64-bit length).
  std::array<std::array<std::uint32_t, 8>, 54> stack_{};
  std::size_t stack_len_ = 0;
};

// One-shot default hash.
Blake3Hash blake3(ByteView data);

}  // namespace elements

#include "elements/blake3.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace elements {

namespace {

constexpr std::uint32_t kChunkStart = 1u << 0;
constexpr std::uint32_t kChunkEnd = 1u << 1;
constexpr std::uint32_t kParent = 1u << 2;
constexpr std::uint32_t kRoot = 1u << 3;
constexpr std::uint32_t kKeyedHash = 1u << 4;
constexpr std::uint32_t kDeriveKeyContext = 1u << 5;
constexpr std::uint32_t kDeriveKeyMaterial = 1u << 6;

constexpr std::size_t kBlockLen = 64;
constexpr std::size_t kChunkLen = 1024;

constexpr std::array<std::uint32_t, 8> kIv = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                              0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};

constexpr std::array<std::size_t, 16> kPermutation = {2, 6, 3, 10, 7, 0, 4, 13, 1, 11, 12, 5, 9, 14, 15, 8};

using Words8 = std::array<std::uint32_t, 8>;
using Words16 = std::array<std::uint32_t, 16>;

inline void g(Words16& s, std::size_t a, std::size_t b, std::size_t c, std::size_t d, std::uint32_t mx,
              std::uint32_t my) {
  s[a] = s[a] + s[b] + mx;
  s[d] = std::rotr(s[d] ^ s[a], 16);
  s[c] = s[c] + s[d];
  s[b] = std::rotr(s[b] ^ s[c], 12);
  s[a] = s[a] + s[b] + my;
  s[d] = std::rotr(s[d] ^ s[a], 8);
  s[c] = s[c] + s[d];
  s[b] = std::rotr(s[b] ^ s[c], 7);
}

inline void round_fn(Words16& s, const Words16& m) {
  g(s, 0, 4, 8, 12, m[0], m[1]);
  g(s, 1, 5, 9, 13, m[2], m[3]);
  g(s, 2, 6, 10, 14, m[4], m[5]);
  g(s, 3, 7, 11, 15, m[6], m[7]);
  g(s, 0, 5, 10, 15, m[8], m[9]);
  g(s, 1, 6, 11, 12, m[10], m[11]);
  g(s, 2, 7, 8, 13, m[12], m[13]);
  g(s, 3, 4, 9, 14, m[14], m[15]);
}

Words16 compress(const Words8& cv, const Words16& block, std::uint64_t counter, std::uint32_t block_len,
                 std::uint32_t flags) {
  Words16 s = {cv[0], cv[1], cv[2], cv[3], cv[4], cv[5], cv[6], cv[7],
               kIv[0], kIv[1], kIv[2], kIv[3], static_cast<std::uint32_t>(counter),
               static_cast<std::uint32_t>(counter >> 32), block_len, flags};
  Words16 m = block;
  for (int r = 0; r < 7; ++r) {
    round_fn(s, m);
    if (r == 6) break;
    Words16 p;
    for (std::size_t i = 0; i < 16; ++i) p[i] = m[kPermutation[i]];
    m = p;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    s[i] ^= s[i + 8];
    s[i + 8] ^= cv[i];
  }
  return s;
}

inline std::uint32_t load_le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void store_le32(std::uint8_t* p, std::uint32_t w) {
  p[0] = static_cast<std::uint8_t>(w);
  p[1] = static_cast<std::uint8_t>(w >> 8);
  p[2] = static_cast<std::uint8_t>(w >> 16);
  p[3] = static_cast<std::uint8_t>(w >> 24);
}

Words16 block_words(const std::uint8_t* block) {
  Words16 w;
  for (std::size_t i = 0; i < 16; ++i) w[i] = load_le32(block + 4 * i);
  return w;
}

Words8 first8(const Words16& w) {
  Words8 out;
  std::copy_n(w.begin(), 8, out.begin());
  return out;
}

Words16 concat(const Words8& left, const Words8& right) {
  Words16 out;
  std::copy(left.begin(), left.end(), out.begin());
  std::copy(right.begin(), right.end(), out.begin() + 8);
  return out;
}

}  // namespace

Blake3::Blake3() : Blake3(kIv, 0) {}

Blake3::Blake3(const std::array<std::uint32_t, 8>& key, std::uint32_t flags) : key_(key), flags_(flags) {
  chunk_.cv = key_;
  chunk_.flags = flags_;
}

Blake3 Blake3::keyed(const std::array<std::uint8_t, kBlake3KeySize>& key) {
  Words8 words;
  for (std::size_t i = 0; i < 8; ++i) words[i] = load_le32(key.data() + 4 * i);
  return Blake3(words, kKeyedHash);
}

Blake3 Blake3::derive_key(std::string_view context) {
  Blake3 ctx(kIv, kDeriveKeyContext);
  ctx.update(context);
  const Blake3Hash context_key = ctx.finalize();
  Words8 words;
  for (std::size_t i = 0; i < 8; ++i) words[i] = load_le32(context_key.data() + 4 * i);
  return Blake3(words, kDeriveKeyMaterial);
}

void Blake3::chunk_update(ByteView data) {
  while (!data.empty()) {
    if (chunk_.block_len == kBlockLen) {
      const std::uint32_t start = chunk_.blocks_compressed == 0 ? kChunkStart : 0;
      chunk_.cv = first8(compress(chunk_.cv, block_words(chunk_.block.data()), chunk_.counter, kBlockLen,
                                  chunk_.flags | start));
      ++chunk_.blocks_compressed;
      chunk_.block.fill(0);
      chunk_.block_len = 0;
    }
    const std::size_t take = std::min(kBlockLen - chunk_.block_len, data.size());
    std::memcpy(chunk_.block.data() + chunk_.block_len, data.data(), take);
    chunk_.block_len = static_cast<std::uint8_t>(chunk_.block_len + take);
    data = data.subspan(take);
  }
}

Blake3::Output Blake3::chunk_output() const {
  const std::uint32_t start = chunk_.blocks_compressed == 0 ? kChunkStart : 0;
  return Output{chunk_.cv, block_words(chunk_.block.data()), chunk_.counter, chunk_.block_len,
                chunk_.flags | start | kChunkEnd};
}

void Blake3::push_cv(const std::array<std::uint32_t, 8>& cv, std::uint64_t total_chunks) {
  // Each trailing zero bit of the chunk count closes one subtree: merge the
  // new value with the one below it on the stack.
  Words8 merged = cv;
  while ((total_chunks & 1) == 0) {
    --stack_len_;
    merged = first8(compress(key_, concat(stack_[stack_len_], merged), 0, kBlockLen, flags_ | kParent));
    total_chunks >>= 1;
  }
  stack_[stack_len_++] = merged;
}

Blake3& Blake3::update(ByteView data) {
  while (!data.empty()) {
    if (chunk_.len() == kChunkLen) {
      const Output out = chunk_output();
      const Words8 cv = first8(compress(out.cv, out.block, out.counter, out.block_len, out.flags));
      const std::uint64_t total_chunks = chunk_.counter + 1;
      push_cv(cv, total_chunks);
      chunk_ = Chunk{};
      chunk_.cv = key_;
      chunk_.counter = total_chunks;
      chunk_.flags = flags_;
    }
    const std::size_t take = std::min(kChunkLen - chunk_.len(), data.size());
    chunk_update(data.first(take));
    data = data.subspan(take);
  }
  return *this;
}

void Blake3::finalize_xof(std::span<std::uint8_t> out) const {
  Output node = chunk_output();
  for (std::size_t i = stack_len_; i > 0; --i) {
    const Words8 right = first8(compress(node.cv, node.block, node.counter, node.block_len, node.flags));
    node = Output{key_, concat(stack_[i - 1], right), 0, kBlockLen, flags_ | kParent};
  }
  std::uint64_t block_counter = 0;
  std::size_t done = 0;
  while (done < out.size()) {
    const Words16 words = compress(node.cv, node.block, block_counter, node.block_len, node.flags | kRoot);
    std::array<std::uint8_t, 64> bytes;
    for (std::size_t i = 0; i < 16; ++i) store_le32(bytes.data() + 4 * i, words[i]);
    const std::size_t take = std::min<std::size_t>(64, out.size() - done);
    std::memcpy(out.data() + done, bytes.data(), take);
    done += take;
    ++block_counter;
  }
}

Blake3Hash Blake3::finalize() const {
  Blake3Hash h;
  finalize_xof(h);
  return h;
}

Blake3Hash blake3(ByteView data) { return Blake3().update(data).finalize(); }

}  // namespace elements

#include "brevisto_common/random_id.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <openssl/rand.h>

#include "base/panic.h"

namespace brevisto_common {

void fill_random(std::uint8_t* data, std::size_t len) {
  while (len > 0) {
    const int chunk = static_cast<int>(std::min<std::size_t>(len, 1 << 20));
    if (RAND_bytes(data, chunk) != 1) base::panic("generating random bytes failed");
    data += chunk;
    len -= static_cast<std::size_t>(chunk);
  }
}

namespace {

std::uint64_t random_u64() {
  std::uint8_t b[8];
  fill_random(b, sizeof b);
  std::uint64_t v = 0;
  for (std::uint8_t x : b) v = (v << 8) | x;
  return v;
}

// Uniform in [0, bound) by rejection, so no value is favoured.
std::uint64_t random_below(std::uint64_t bound) {
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  for (;;) {
    const std::uint64_t v = random_u64();
    if (v < limit) return v % bound;
  }
}

}  // namespace

std::string random_hex_id(std::size_t len) {
  BREVISTO_ASSERT(len % 2 == 0);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string bytes(len / 2, '\0');
  fill_random(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  std::string out;
  out.reserve(len);
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0x0f]);
  }
  return out;
}

std::string random_decimal_id(std::size_t len) {
  BREVISTO_ASSERT(len <= 18);
  std::uint64_t bound = 1;
  for (std::size_t i = 0; i < len; ++i) bound *= 10;
  std::uint64_t v = random_below(bound);
  std::string out(len, '0');
  for (std::size_t i = len; i > 0; --i) {
    out[i - 1] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return out;
}

std::array<std::uint8_t, 16> random_bytes_16() {
  std::array<std::uint8_t, 16> out{};
  fill_random(out.data(), out.size());
  return out;
}

std::array<std::uint8_t, 32> random_bytes_32() {
  std::array<std::uint8_t, 32> out{};
  fill_random(out.data(), out.size());
  return out;
}

std::string random_alnum(std::size_t len) {
  static constexpr std::string_view kChars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  out.reserve(len);
  for (std::size_t i = 0; i < len; ++i) out.push_back(kChars[random_below(kChars.size())]);
  return out;
}

}  // namespace brevisto_common

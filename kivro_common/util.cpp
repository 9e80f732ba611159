/*
 * Derives a cache key from an extended public key, seals and opens data under it, and adds clock
 * and text helpers. registry_cache_key makes the CacheCipher that the other cipher functions take.
 * Sealing returns nonce and sealed bytes separately; they must be stored nonce first, because
 * opening splits them at kNonceSize.
 */
#include "kivro_common/util.h"

#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>

#include "base/panic.h"
#include "elements/hash.h"
#include "kivro_common/aead.h"

namespace kivro_common {
namespace {

constexpr std::array<std::uint8_t, 4> kMainMagic = {0xf9, 0xbe, 0xb4, 0xd9};
constexpr std::array<std::uint8_t, 4> kTestMagic = {0x0b, 0x11, 0x09, 0x07};

CommonError aead_error() { return CommonError::generic("aead::Error"); }

}  // namespace

// Copies hold their own bytes, so each one wipes itself.
CacheCipher::~CacheCipher() { elements::secure_wipe(key_.data(), key_.size()); }

std::expected<CacheCipher, CommonError> registry_cache_key(const elements::ExtendedKey& xpub) {
  elements::Bytes input;
  // 33 + 32 + 4 = 69 bytes, so the buffer never regrows.
  input.reserve(69);
  const auto& pk = xpub.public_key();
  input.insert(input.end(), pk.begin(), pk.end());
  input.insert(input.end(), xpub.chain_code().begin(), xpub.chain_code().end());
  const auto& magic = xpub.is_mainnet() ? kMainMagic : kTestMagic;
  // Last byte first: mainnet enters as d9 b4 be f9.
  input.insert(input.end(), magic.rbegin(), magic.rend());
  auto digest = elements::sha256(input);
  CacheCipher cipher(digest);
  elements::secure_wipe(digest.data(), digest.size());
  return cipher;
}

std::expected<Sealed, CommonError> aead_encrypt_prefixed(elements::Bytes plaintext, const CacheCipher& cipher) {
  Sealed out;
  // Without this check a failed call could seal under the zero nonce that Sealed starts with.
  if (RAND_bytes(out.nonce.data(), static_cast<int>(out.nonce.size())) != 1) return std::unexpected(aead_error());
  auto sealed = aead::seal(cipher.key(), out.nonce, {}, plaintext);
  // Wiped before the result is checked, so this copy is cleared on failure too.
  elements::secure_wipe(plaintext.data(), plaintext.size());
  if (!sealed) return std::unexpected(aead_error());
  out.sealed = std::move(*sealed);
  return out;
}

std::expected<elements::Bytes, CommonError> aead_decrypt_prefixed(elements::Bytes stored, const CacheCipher& cipher) {
  // Exactly 12 bytes pass here and leave an empty sealed part for aead::open to judge.
  if (stored.size() < kNonceSize) return std::unexpected(CommonError::generic("vector should be longer than 12 bytes"));
  const elements::ByteView all(stored);
  auto opened = aead::open(cipher.key(), all.subspan(0, kNonceSize), {}, all.subspan(kNonceSize));
  if (!opened) return std::unexpected(aead_error());
  return std::move(*opened);
}

std::expected<elements::Bytes, CommonError> aead_decrypt_file(int fd, const CacheCipher& cipher) {
  // Rewinds first, so the result does not depend on where earlier use left the descriptor.
  if (::lseek(fd, 0, SEEK_SET) < 0) return std::unexpected(CommonError::io(std::error_code(errno, std::generic_category())));
  elements::Bytes data;
  std::array<std::uint8_t, 16384> buf;
  for (;;) {
    const ssize_t got = ::read(fd, buf.data(), buf.size());
    if (got < 0) {
      // A signal interrupted the read before it delivered data, so it is repeated.
      if (errno == EINTR) continue;
      return std::unexpected(CommonError::io(std::error_code(errno, std::generic_category())));
    }
    if (got == 0) break;
    data.insert(data.end(), buf.begin(), buf.begin() + got);
  }
  return aead_decrypt_prefixed(std::move(data), cipher);
}

std::uint64_t now_micros() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Must precede the cast: a negative count would wrap to a huge unsigned value.
  if (since.count() < 0) base::panic("Time went backwards");
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
  return static_cast<std::uint64_t>(micros);
}

std::string copy_c_text(const char* text) {
  BREVISTO_ASSERT(text != nullptr);
  std::string out(text);
  // Moves one whole sequence at a time; length 0 marks invalid text and would otherwise loop
  // forever.
  for (std::size_t i = 0; i < out.size();) {
    const std::size_t len = elements::utf8_sequence_length(out, i);
    if (len == 0) base::panic("text is not UTF-8");
    i += len;
  }
  return out;
}

std::string master_blinding_key_json(const std::optional<std::array<std::uint8_t, 32>>& key) {
  if (!key) return "null";
  return "\"" + std::string(64, '0') + elements::hex_encode(*key) + "\"";
}

}  // namespace kivro_common

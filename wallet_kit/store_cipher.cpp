/*
 * Derives one key at construction and uses it for both directions. seal and open must agree on the
 * associated data and on the nonce's place in front, or opening fails.
 */
#include "wallet_kit/store_cipher.h"

#include <openssl/rand.h>

#include <algorithm>

#include "base/panic.h"
#include "elements/hash.h"
#include "kivro_common/aead.h"

namespace wallet_kit {

namespace {

constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;
constexpr std::string_view kAad = "wallet_kit store";

elements::ByteView kAadBytes() {
  return elements::ByteView(reinterpret_cast<const std::uint8_t*>(kAad.data()), kAad.size());
}

}  // namespace

StoreCipher::StoreCipher(elements::ByteView secret, std::string_view label) {
  const std::array<std::uint8_t, 32> zero{};
  auto prk = elements::hmac_sha256(zero, secret);
  elements::Bytes info(label.begin(), label.end());
  // The closing byte is the HKDF block counter. One HMAC block gives the 32 bytes the key needs,
  // so there is no second round.
  info.push_back(1);
  auto okm = elements::hmac_sha256(prk, info);
  std::copy(okm.begin(), okm.end(), key_.begin());
  elements::secure_wipe(prk);
  elements::secure_wipe(okm);
}

StoreCipher::~StoreCipher() { elements::secure_wipe(key_); }

elements::Bytes StoreCipher::seal(elements::ByteView plaintext) const {
  std::array<std::uint8_t, kNonce> nonce{};
  // Going on after a failure could seal with the zero-filled nonce, repeating it under the same
  // key.
  if (RAND_bytes(nonce.data(), kNonce) != 1) base::panic("random generator failed");
  // The nonce goes in front of the sealed text, sealed in place after it.
  auto sealed = kivro_common::aead::seal(key_, nonce, kAadBytes(), plaintext, kNonce);
  if (!sealed) base::panic("store encryption failed");
  std::copy(nonce.begin(), nonce.end(), sealed->begin());
  return std::move(*sealed);
}

std::optional<elements::Bytes> StoreCipher::open(elements::ByteView sealed) const {
  // The shortest sealed form is 28 bytes, an empty plaintext; the check also keeps both subspans
  // in range.
  if (sealed.size() < kNonce + kTag) return std::nullopt;
  return kivro_common::aead::open(key_, sealed.subspan(0, kNonce), kAadBytes(), sealed.subspan(kNonce));
}

}  // namespace wallet_kit

#pragma once
// Sealing of the wallet store: a 32-byte key from HKDF-SHA256 over the
// descriptor text, and AES-256-GCM-SIV (libgcrypt) with a random 12-byte
// nonce in front:  nonce | ciphertext | tag(16).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "elements/encoding.h"

namespace wallet_kit {

class StoreCipher {
 public:
  // HKDF-SHA256 (no salt) of `secret` with `label` as info.
  StoreCipher(elements::ByteView secret, std::string_view label);
  ~StoreCipher();
  StoreCipher(const StoreCipher&) = delete;
  StoreCipher& operator=(const StoreCipher&) = delete;

  elements::Bytes seal(elements::ByteView plaintext) const;
  // nullopt when the bytes are short, damaged or sealed under another key.
  std::optional<elements::Bytes> open(elements::ByteView sealed) const;

 private:
  std::array<std::uint8_t, 32> key_{};
};

}  // namespace wallet_kit

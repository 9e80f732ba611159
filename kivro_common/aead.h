#pragma once
// AES-256-GCM-SIV (RFC 8452) on libgcrypt: the one sealing primitive under
// every file the library keeps encrypted. A sealed text is the ciphertext
// followed by its 16-byte tag; where the nonce is kept is the caller's format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "elements/encoding.h"

namespace kivro_common::aead {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

using Key = std::array<std::uint8_t, kKeySize>;

// nullopt when the nonce is not 12 bytes or libgcrypt refuses the operation.
std::optional<elements::Bytes> seal(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView plaintext);
// The same, after `headroom` zero bytes the caller fills with its own header
// (the nonce, say): a large text is then not copied once more to prefix it.
std::optional<elements::Bytes> seal(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView plaintext, std::size_t headroom);

// nullopt when the nonce is not 12 bytes, the text is shorter than a tag, or
// the tag does not match (checked by libgcrypt in constant time); no byte of
// a failed opening is returned.
std::optional<elements::Bytes> open(const Key& key, elements::ByteView nonce, elements::ByteView aad,
                                    elements::ByteView sealed);

}  // namespace kivro_common::aead

#pragma once
// Base58 and Base58Check (the Bitcoin alphabet).

#include <expected>
#include <string>
#include <string_view>

#include "elements/encoding.h"

namespace elements {

enum class Base58Error {
  InvalidCharacter,  // a character outside the alphabet (whitespace included)
  TooShort,          // Base58Check payload shorter than its 4-byte checksum
  BadChecksum,       // the checksum does not match the payload
  TooLong,           // longer than the decoder's limit
};
std::string_view text(Base58Error e);

std::string base58_encode(ByteView data);
// Refuses any character outside the alphabet and texts over `max_len`
// characters (the decode is quadratic).
std::expected<Bytes, Base58Error> base58_decode(std::string_view text, std::size_t max_len = 1024);

// Payload followed by the first 4 bytes of its double SHA-256.
std::string base58check_encode(ByteView payload);
// Returns the payload without the checksum.
std::expected<Bytes, Base58Error> base58check_decode(std::string_view text,
                                                     std::size_t max_len = 1024);

}  // namespace elements

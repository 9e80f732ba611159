#pragma once
// Hexadecimal and Base64 text codecs shared by every layer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elements {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Lower-case hex, two characters per byte.
std::string hex_encode(ByteView bytes);
// Accepts either case; nullopt on odd length or a non-hex character.
std::optional<Bytes> hex_decode(std::string_view text);
// Hex of the bytes in reverse order (txids and asset ids in display form).
std::string hex_encode_reversed(ByteView bytes);
std::optional<Bytes> hex_decode_reversed(std::string_view text);

// Standard alphabet with padding.
std::string base64_encode(ByteView bytes);
// Strict: standard alphabet, padding required, no whitespace.
std::optional<Bytes> base64_decode(std::string_view text);

// Appends the UTF-8 form of `code_point` (at most U+10FFFF, not a surrogate).
void append_utf8(std::string& out, std::uint32_t code_point);
// The length (1 to 4) of the well-formed UTF-8 sequence at `text[at]`: the
// shortest form, no surrogate, at most U+10FFFF; 0 when there is none.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);
// The value of the four hex digits (either case) at `text[at]`; nullopt
// when fewer than four remain or one is not a hex digit.
std::optional<std::uint16_t> hex4_value(std::string_view text, std::size_t at);

inline ByteView as_bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace elements

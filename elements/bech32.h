#pragma once
// Bech32 and Bech32m (BIP173, BIP350) and their Elements counterparts
// Blech32 and Blech32m, which carry a 12-character checksum so that a
// confidential segwit address (blinding key plus program) stays protected.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/encoding.h"

namespace elements {

// Which checksum constant a text carries. Bech32/Bech32m for `bech32_*`,
// and the same two names stand for Blech32/Blech32m in `blech32_*`.
enum class Bech32Variant { Bech32, Bech32m };

enum class Bech32Error {
  InvalidCharacter,   // outside the printable ASCII range or the data charset
  MixedCase,          // upper and lower case letters together
  NoSeparator,        // no '1' between the human-readable part and the data
  EmptyHrp,           // nothing before the separator
  TooShort,           // data part shorter than the checksum
  TooLong,            // over the length limit
  BadChecksum,        // checksum matches neither variant
  InvalidPadding,     // 5-to-8 bit conversion left non-zero or too many bits
  HrpMismatch,        // a segwit text of another human-readable part
  InvalidWitnessVersion,  // version above 16, or no version at all
  InvalidProgramLength,   // v0 program not 20 or 32 bytes; v1+ not 2..40
  WrongVariant,           // v0 with the "m" checksum or v1+ without it
};
std::string_view text(Bech32Error e);

struct Bech32Decoded {
  std::string hrp;  // lower case
  Bytes data;       // 5-bit values, checksum removed
  Bech32Variant variant;
};

// `data` holds 5-bit values. The result is lower case.
std::string bech32_encode(std::string_view hrp, ByteView data, Bech32Variant variant);
// Accepts all-lower or all-upper texts of at most `limit` characters.
std::expected<Bech32Decoded, Bech32Error> bech32_decode(std::string_view text,
                                                        std::size_t limit = 90);

std::string blech32_encode(std::string_view hrp, ByteView data, Bech32Variant variant);
std::expected<Bech32Decoded, Bech32Error> blech32_decode(std::string_view text,
                                                         std::size_t limit = 1000);

// Regroups bits: `from`-bit values into `to`-bit values. With `pad`, a final
// partial group is zero-filled; without it, leftover bits must be fewer than
// `from` and all zero. nullopt when an input value is out of range or the
// leftover rule fails.
std::optional<Bytes> convert_bits(ByteView in, int from, int to, bool pad);

struct SegwitProgram {
  std::uint8_t version = 0;
  Bytes program;
};

// Segwit address texts (Bitcoin rules): v0 with Bech32, v1+ with Bech32m.
std::expected<std::string, Bech32Error> segwit_encode(std::string_view hrp, std::uint8_t version,
                                                      ByteView program);
// Refuses a text whose human-readable part is not `hrp` (case-insensitive).
std::expected<SegwitProgram, Bech32Error> segwit_decode(std::string_view hrp,
                                                        std::string_view text);

// Checks the version and program length rules shared by every segwit form.
std::optional<Bech32Error> check_witness_program(std::uint8_t version, std::size_t program_size);

}  // namespace elements

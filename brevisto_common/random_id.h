#pragma once
// Random identifiers and bytes. All draw from OpenSSL's generator, which keeps
// a cryptographically seeded generator per thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brevisto_common {

// `len` lower-case hex characters (len / 2 random bytes). `len` must be even;
// an odd length stops the process ("assertion failed: len % 2 == 0").
std::string random_hex_id(std::size_t len);

// A number drawn uniformly from 0 to 10^len - 1, written with leading zeros
// to exactly `len` digits. `len` is 1 to 18; above 18 the process stops
// ("assertion failed: len <= 18").
std::string random_decimal_id(std::size_t len);

std::array<std::uint8_t, 16> random_bytes_16();
std::array<std::uint8_t, 32> random_bytes_32();

// `len` characters drawn uniformly from A-Z, a-z and 0-9.
std::string random_alnum(std::size_t len);

// Fills the buffer with random bytes; stops the process when the generator fails.
void fill_random(std::uint8_t* data, std::size_t len);

}  // namespace brevisto_common

#pragma once
// What every fuzz target shares: the input as bytes or text, and a check
// that stops the run (libFuzzer reports it as a crash) when an invariant of
// the code under test does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace brevisto_fuzz {

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// A value that parsed must parse again from its own bytes and write the same.
template <class T>
void check_reads_back(const T& value, const char* what) {
  const auto once = value.serialize();
  auto again = T::parse(once);
  check(again.has_value() && again->serialize() == once, what);
}

}  // namespace brevisto_fuzz

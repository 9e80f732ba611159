#pragma once
// A Liquid asset id: 32 bytes held in internal (consensus) order. Its text
// form is the 64 lower-case hex characters of the bytes in reverse order.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevisto_types {

struct AssetId {
  std::array<std::uint8_t, 32> bytes{};

  // Reads the display form (either case); nullopt unless it is 64 hex characters.
  static constexpr std::optional<AssetId> from_hex(std::string_view text) {
    if (text.size() != 64) return std::nullopt;
    AssetId id;
    for (std::size_t i = 0; i < 32; ++i) {
      const int hi = hex_value(text[2 * i]);
      const int lo = hex_value(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      id.bytes[31 - i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return id;
  }
  // For the compiled-in ids: a malformed text fails the build when constant-evaluated.
  static constexpr AssetId from_hex_or_die(std::string_view text) {
    const auto id = from_hex(text);
    if (!id) throw "malformed asset id";  // never reached by a valid constant
    return *id;
  }

  std::string to_hex() const;

  friend constexpr auto operator<=>(const AssetId&, const AssetId&) = default;

 private:
  static constexpr int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
};

}  // namespace brevisto_types

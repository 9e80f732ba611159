/*
 * Decides whether a record may be used and whether an icon is a PNG of permitted size; a record
 * for which verify() fails or says no can still pass by equalling a built-in record in every
 * compared field.
 */
#include "kivro_registry/trust.h"

#include <array>

#include "kivro_registry/builtin.h"

namespace kivro_registry {

bool trusted_record(const AssetEntry& entry) {
  if (auto ok = verify(entry); ok && *ok) return true;
  for (ElementsNetwork n : kAllNetworks) {
    if (!builtin_has_asset(n, entry.asset_id)) continue;
    if (auto builtin = builtin_asset(n, entry.asset_id); builtin && *builtin == entry) return true;
  }
  return false;
}

bool acceptable_icon(std::string_view base64) {
  // Bounds the text before decoding allocates anything: 262144 bytes give 262146 / 3 * 4 = 349528
  // characters.
  if (base64.size() > (kMaxIconBytes + 2) / 3 * 4) return false;
  auto png = elements::base64_decode(base64);
  if (!png || png->size() > kMaxIconBytes) return false;
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // These 33 bytes cover the reads below, the last of which is the height at bytes 20 to 23.
  if (png->size() < 8 + 8 + 13 + 4) return false;  // signature, IHDR length and type, its data, CRC
  if (!std::equal(kSignature.begin(), kSignature.end(), png->begin())) return false;
  const std::uint8_t* ihdr = png->data() + 8;
  const bool length_13 = ihdr[0] == 0 && ihdr[1] == 0 && ihdr[2] == 0 && ihdr[3] == 13;
  if (!length_13 || ihdr[4] != 'I' || ihdr[5] != 'H' || ihdr[6] != 'D' || ihdr[7] != 'R') return false;
  // The chunk's data starts with the width and the height, big-endian.
  auto side = [&](std::size_t at) {
    return std::uint32_t{ihdr[at]} << 24 | std::uint32_t{ihdr[at + 1]} << 16 | std::uint32_t{ihdr[at + 2]} << 8 |
           std::uint32_t{ihdr[at + 3]};
  };
  const std::uint32_t width = side(8), height = side(12);
  return width >= 1 && width <= kMaxIconSide && height >= 1 && height <= kMaxIconSide;
}

}  // namespace kivro_registry

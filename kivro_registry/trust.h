#pragma once
// What the registry keeps and shows: a record verified against its issuer's
// contract, or one of the built-in records themselves (the policy assets carry
// no contract); an icon that is a PNG image within the size limit.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kivro_registry/asset_entry.h"

namespace kivro_registry {

inline constexpr std::size_t kMaxIconBytes = 256 * 1024;  // decoded PNG bytes
// An icon is shown a few dozen pixels wide: a side longer than this is no
// icon (a small file may claim a huge picture, which its decoding would
// then allocate).
inline constexpr std::uint32_t kMaxIconSide = 1024;

bool trusted_record(const AssetEntry& entry);
// Base64 of a PNG image (signature and IHDR chunk) of at most kMaxIconBytes,
// whose header claims a width and a height of 1 to kMaxIconSide pixels.
bool acceptable_icon(std::string_view base64);

}  // namespace kivro_registry

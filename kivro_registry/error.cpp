#include "kivro_registry/error.h"

#include <array>

namespace kivro_registry {

std::string_view kind_name(RegistryError::Kind kind) {
  static constexpr std::array<std::string_view, 16> kNames = {
      "AlreadyInitialized", "BothAssetsIconsFalse", "BtcBip32Error", "Common", "GetAssetsIdNotAlone",
      "GetAssetsNoFields", "InvalidNetwork", "Io", "MutexBusy", "Poison", "CacheNotCreated",
      "RegistryUninitialized", "Json", "Http", "Cbor", "Generic"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::string RegistryError::text() const {
  using K = Kind;
  switch (kind) {
    case K::AlreadyInitialized: return "Cannot call `init` more than once";
    case K::BothAssetsIconsFalse: return "Neither assets nor icons were requested";
    case K::Common: return common ? common->text() : std::string();
    case K::GetAssetsIdNotAlone: return "Cannot call `get_assets` with both `assets_id` and another field set";
    case K::GetAssetsNoFields:
      return "Specify either `assets_id` or one of more of the following fields when calling `get_assets`: "
             "`names`, `tickers`, `category`";
    case K::InvalidNetwork: return "InvalidNetwork(" + detail + ")";
    case K::MutexBusy: return "Another thread is holding the Mutex's lock";
    case K::CacheNotCreated: return "Registry cache for this wallet has not been created";
    case K::RegistryUninitialized: return "Registry has not been initialized";
    default: return detail;
  }
}

}  // namespace kivro_registry

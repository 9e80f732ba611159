#include "app/common/utils/build_config.h"

#include "base/panic.h"

namespace app::common::utils {

namespace {
std::optional<FlavorValues> g_values;
}

FlavorConfig::FlavorConfig(FlavorValues values, Flavor) { g_values = values; }

const FlavorValues& FlavorConfig::values() {
  // The flavour is read only after start-up has fixed it.
  BREVISTO_ASSERT(g_values.has_value());
  return *g_values;
}

bool FlavorConfig::isDesktop() { return values().isDesktop; }
bool FlavorConfig::enableNetworkSettings() { return values().enableNetworkSettings; }
bool FlavorConfig::enableJade() { return values().enableJade; }
bool FlavorConfig::enableLocalEndpoint() { return values().enableLocalEndpoint; }

bool universalLinksAvailable() { return FlavorConfig::isDesktop(); }

}  // namespace app::common::utils

#pragma once
// The build flavour, fixed once at start before the root view is mounted.
#include <optional>

namespace app::common::utils {

enum class Flavor { production };

struct FlavorValues {
  bool enableNetworkSettings = true;
  bool enableJade = true;
  bool enableLocalEndpoint = false;
  bool isDesktop = true;
  bool operator==(const FlavorValues&) const = default;
};

// Creating a FlavorConfig makes its values the one global configuration.
class FlavorConfig {
 public:
  explicit FlavorConfig(FlavorValues values, Flavor flavor = Flavor::production);

  static bool isDesktop();
  static bool enableNetworkSettings();
  static bool enableJade();
  static bool enableLocalEndpoint();
  static const FlavorValues& values();
};

// True exactly in the desktop interface.
bool universalLinksAvailable();

}  // namespace app::common::utils

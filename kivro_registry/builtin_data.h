#pragma once
// The raw JSON text of the embedded liquid documents.

#include <string_view>

namespace kivro_registry {

std::string_view embedded_liquid_assets();
std::string_view embedded_liquid_icons();

}  // namespace kivro_registry

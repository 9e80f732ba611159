#pragma once
// The built-in assets and icons documents of each network, compiled into the
// library as JSON text. Whole-document reads decode the text afresh; lookups
// by id use an index of the document (built once) and decode one record.
// The documents are checked by the tests; one that does not decode is a
// defect of the build and stops the process ("checked at test time").

#include <optional>
#include <string>
#include <string_view>

#include "kivro_registry/asset_entry.h"
#include "kivro_registry/network.h"

namespace kivro_registry {

std::string_view builtin_assets_text(ElementsNetwork network);
std::string_view builtin_icons_text(ElementsNetwork network);

AssetsMap builtin_assets(ElementsNetwork network);
IconsMap builtin_icons(ElementsNetwork network);

std::optional<AssetEntry> builtin_asset(ElementsNetwork network, const AssetId& id);
std::optional<std::string> builtin_icon(ElementsNetwork network, const AssetId& id);
bool builtin_has_asset(ElementsNetwork network, const AssetId& id);

// The network's policy asset (its built-in record carries no contract).
AssetId policy_asset(ElementsNetwork network);

}  // namespace kivro_registry

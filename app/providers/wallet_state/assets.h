#pragma once
// The assets the library announced, in order of first arrival, and the
// lookups of an asset's precision and ticker.
#include "app/brevisto_protobuf/messages.h"
#include "app/state/notifier.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::providers::wallet_state {

namespace pb = ::brevisto::proto;

inline constexpr const char* kBitcoinAssetId = "0000000000000000000000000000000000000000000000000000000000000000";

// Insertion-ordered map from asset id to the protocol's asset record.
class AssetMap {
 public:
  const pb::Asset* find(const std::string& id) const;
  // Adds or replaces in place; false when the stored asset is equal.
  bool put(const pb::Asset& asset);
  const std::vector<pb::Asset>& values() const { return values_; }
  bool empty() const { return values_.empty(); }
  bool operator==(const AssetMap& o) const;
  std::string text() const;

 private:
  std::vector<pb::Asset> values_;
};

class AssetUtils {
 public:
  explicit AssetUtils(const AssetMap& assets) : assets_(&assets) {}
  // 8 for an unknown or missing id.
  int getPrecisionForAssetId(const std::optional<std::string>& id) const;
  // "" for an unknown or missing id.
  std::string tickerForAssetId(const std::optional<std::string>& id) const;
  const pb::Asset* asset(const std::string& id) const { return assets_->find(id); }

 private:
  const AssetMap* assets_;
};

using AssetsState = state::ValueNotifier<AssetMap>;

}  // namespace app::providers::wallet_state

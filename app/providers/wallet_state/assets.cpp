#include "app/providers/wallet_state/assets.h"

#include <google/protobuf/util/message_differencer.h>

namespace app::providers::wallet_state {

namespace {
bool same(const pb::Asset& a, const pb::Asset& b) {
  return google::protobuf::util::MessageDifferencer::Equals(a, b);
}
}  // namespace

const pb::Asset* AssetMap::find(const std::string& id) const {
  for (const auto& a : values_) {
    if (a.asset_id() == id) return &a;
  }
  return nullptr;
}

bool AssetMap::put(const pb::Asset& asset) {
  for (auto& a : values_) {
    if (a.asset_id() == asset.asset_id()) {
      if (same(a, asset)) return false;
      a = asset;
      return true;
    }
  }
  values_.push_back(asset);
  return true;
}

bool AssetMap::operator==(const AssetMap& o) const {
  if (values_.size() != o.values_.size()) return false;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!same(values_[i], o.values_[i])) return false;
  }
  return true;
}

std::string AssetMap::text() const {
  std::string out = "{";
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (i) out += ", ";
    out += values_[i].asset_id() + ": " + values_[i].ticker();
  }
  return out + "}";
}

int AssetUtils::getPrecisionForAssetId(const std::optional<std::string>& id) const {
  if (!id) return 8;
  const pb::Asset* a = assets_->find(*id);
  return a ? static_cast<int>(a->precision()) : 8;
}

std::string AssetUtils::tickerForAssetId(const std::optional<std::string>& id) const {
  if (!id) return {};
  const pb::Asset* a = assets_->find(*id);
  return a ? a->ticker() : std::string();
}

}  // namespace app::providers::wallet_state

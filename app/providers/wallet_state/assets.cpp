/*
 * Keeps assets in arrival order with copy-on-write sharing between copies of the map. Blocks of
 * record pointers hold the order, and a table sorted by id hash leads to positions in them. A
 * write first makes the index its own, then the one block it touches, so other copies keep their
 * old list. Nothing is removed or moved, so a position stays valid for good. The precision and
 * ticker lookups read through a borrowed pointer, so the map must outlive them.
 */
#include "app/providers/wallet_state/assets.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>

namespace app::providers::wallet_state {

namespace {
bool same(const pb::Asset& a, const pb::Asset& b) {
  return &a == &b || google::protobuf::util::MessageDifferencer::Equals(a, b);
}
std::size_t hash_of(const std::string& id) { return std::hash<std::string_view>{}(id); }
}  // namespace

std::optional<std::uint32_t> AssetMap::position(const std::string& id, std::size_t hash) const {
  if (!data_) return std::nullopt;
  const auto& table = data_->by_hash;
  // Equal hashes lie side by side; the id is compared too, since different ids can share a hash.
  auto it = std::lower_bound(table.begin(), table.end(), hash, [](const Slot& s, std::size_t h) { return s.hash < h; });
  for (; it != table.end() && it->hash == hash; ++it) {
    if (data_->at(it->at).asset_id() == id) return it->at;
  }
  return std::nullopt;
}

namespace {
// Whether `p` is the only holder; when it is, what the last other holder
// (perhaps on another thread) did before letting go is seen from here on.
template <class T>
bool sole(const std::shared_ptr<T>& p) {
  if (p.use_count() > 1) return false;
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
}
}  // namespace

AssetMap::Data& AssetMap::own() {
  if (!data_) data_ = std::make_shared<Data>();
  else if (!sole(data_)) data_ = std::make_shared<Data>(*data_);
  return *data_;
}

AssetMap::Block& AssetMap::own_block(Data& d, std::size_t at) {
  auto& block = d.blocks[at / kBlock];
  if (!sole(block)) block = std::make_shared<Block>(*block);
  return *block;
}

const pb::Asset* AssetMap::find(const std::string& id) const {
  const auto at = position(id, hash_of(id));
  return at ? &data_->at(*at) : nullptr;
}

bool AssetMap::put(const pb::Asset& asset) {
  const std::size_t hash = hash_of(asset.asset_id());
  if (const auto at = position(asset.asset_id(), hash)) {
    // Tested before own(), so announcing an unchanged asset again copies nothing.
    if (same(data_->at(*at), asset)) return false;
    Data& d = own();
    // The id is unchanged, so the hash table needs no update.
    own_block(d, *at).records[*at % kBlock] = std::make_shared<const pb::Asset>(asset);
    return true;
  }
  Data& d = own();
  const auto at = static_cast<std::uint32_t>(d.size);
  // Position 128 opens block 2; position 130 is then entry 2 of that block.
  if (at % kBlock == 0) {
    d.blocks.push_back(std::make_shared<Block>());
    d.blocks.back()->records.reserve(kBlock);
  }
  own_block(d, at).records.push_back(std::make_shared<const pb::Asset>(asset));
  ++d.size;
  auto slot = std::upper_bound(d.by_hash.begin(), d.by_hash.end(), hash,
                               [](std::size_t h, const Slot& s) { return h < s.hash; });
  // Inserting after equal hashes keeps the table sorted, as position() needs.
  d.by_hash.insert(slot, Slot{hash, at});
  return true;
}

bool AssetMap::operator==(const AssetMap& o) const {
  // A shared list needs no comparison. Otherwise order counts: the same assets in another arrival
  // order are unequal.
  if (data_ == o.data_) return true;
  const auto a = values(), b = o.values();
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

std::string AssetMap::text() const {
  std::string out = "{";
  bool first = true;
  for (const auto& a : values()) {
    if (!first) out += ", ";
    first = false;
    out += a.asset_id() + ": " + a.ticker();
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

#pragma once
// The assets the library announced, in order of first arrival, and the
// lookups of an asset's precision and ticker.
#include "app/brevisto_protobuf/messages.h"
#include "app/state/notifier.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::providers::wallet_state {

namespace pb = ::brevisto::proto;

inline constexpr const char* kBitcoinAssetId = "0000000000000000000000000000000000000000000000000000000000000000";

// Insertion-ordered map from asset id to the protocol's asset record.
//
// Copies share their records, which never change once stored: a copy costs
// one reference count, icons and all. A change to a map that shares its
// list with another copies the list's index and the one block of record
// pointers it changes, never a record. One map is used by one thread at a
// time; copies of it may live on others.
class AssetMap {
  using Record = std::shared_ptr<const pb::Asset>;
  static constexpr std::size_t kBlock = 64;  // records per block
  struct Block {
    std::vector<Record> records;  // at most kBlock
  };
  struct Slot {
    std::size_t hash;
    std::uint32_t at;  // position in arrival order
  };
  struct Data {
    std::vector<std::shared_ptr<Block>> blocks;  // a block never changes while shared
    std::vector<Slot> by_hash;                   // sorted by hash
    std::size_t size = 0;
    const pb::Asset& at(std::size_t i) const { return *blocks[i / kBlock]->records[i % kBlock]; }
  };

 public:
  // The records in order of first arrival.
  class Values {
   public:
    class iterator {
     public:
      using iterator_category = std::random_access_iterator_tag;
      using value_type = pb::Asset;
      using difference_type = std::ptrdiff_t;
      using pointer = const pb::Asset*;
      using reference = const pb::Asset&;
      iterator() = default;
      iterator(const Data* data, std::size_t i) : data_(data), i_(i) {}
      reference operator*() const { return data_->at(i_); }
      pointer operator->() const { return &data_->at(i_); }
      reference operator[](difference_type n) const { return data_->at(i_ + n); }
      iterator& operator++() { return ++i_, *this; }
      iterator operator++(int) { return {data_, i_++}; }
      iterator& operator--() { return --i_, *this; }
      iterator operator--(int) { return {data_, i_--}; }
      iterator& operator+=(difference_type n) { return i_ += n, *this; }
      iterator& operator-=(difference_type n) { return i_ -= n, *this; }
      friend iterator operator+(iterator i, difference_type n) { return i += n; }
      friend iterator operator+(difference_type n, iterator i) { return i += n; }
      friend iterator operator-(iterator i, difference_type n) { return i -= n; }
      friend difference_type operator-(const iterator& a, const iterator& b) {
        return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
      }
      friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
      friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

     private:
      const Data* data_ = nullptr;
      std::size_t i_ = 0;
    };
    explicit Values(const Data* data) : data_(data) {}
    iterator begin() const { return {data_, 0}; }
    iterator end() const { return {data_, size()}; }
    std::size_t size() const { return data_ ? data_->size : 0; }
    bool empty() const { return size() == 0; }
    const pb::Asset& operator[](std::size_t i) const { return data_->at(i); }

   private:
    const Data* data_;
  };

  const pb::Asset* find(const std::string& id) const;
  // Adds or replaces in place; false when the stored asset is equal.
  bool put(const pb::Asset& asset);
  Values values() const { return Values(data_.get()); }
  std::size_t size() const { return data_ ? data_->size : 0; }
  bool empty() const { return size() == 0; }
  // Whether both maps hold the very same list (a copy not changed since).
  bool shares(const AssetMap& o) const { return data_ == o.data_; }
  bool operator==(const AssetMap& o) const;
  std::string text() const;

 private:
  // The position of the record of `id`, if any.
  std::optional<std::uint32_t> position(const std::string& id, std::size_t hash) const;
  // The list, copied first when another map shares it.
  Data& own();
  // The block of position `at` of an owned list, copied first when shared.
  static Block& own_block(Data& d, std::size_t at);

  std::shared_ptr<Data> data_;  // null while empty; never changed while shared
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

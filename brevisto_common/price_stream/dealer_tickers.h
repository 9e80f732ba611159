#pragma once
// The dealer ticker table of one network: short tickers to asset ids and
// precisions and back, filled from the asset registry's records. The price
// streams of the trading server's index price look their assets up here.
// Log target "brevisto_common::dealer_ticker".

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "brevisto_common/dealer_ticker.h"
#include "brevisto_common/types.h"
#include "brevisto_types/asset_id.h"
#include "brevisto_types/env.h"

namespace brevisto_common::price_stream {

// What the table needs of the asset registry: the record of an asset id
// (its optional ticker and precision), or nothing.
using AssetLookup = std::function<std::optional<AssetInfo>(const brevisto_types::AssetId&)>;

struct AddAssetError {
  // "can't find asset {}", "asset {} has no ticker", or the ticker's own error.
  std::string message;
  const std::string& text() const { return message; }
};

class DealerTickers {
 public:
  // Adds one asset: an asset whose ticker is already in the table changes
  // nothing. An entry under the same key in any map is an impossible state.
  std::expected<void, AddAssetError> add_asset(const brevisto_types::AssetId& asset, const AssetLookup& lookup);

  // Stop the process with "can't find asset with ticker {}" when absent:
  // callers ask only for tickers they configured.
  brevisto_types::AssetId asset_id(DealerTicker ticker) const;
  std::uint8_t precision(DealerTicker ticker) const;

  std::optional<brevisto_types::AssetId> find_asset_id(DealerTicker ticker) const;
  std::optional<DealerTicker> find_ticker(const brevisto_types::AssetId& asset) const;

  std::size_t size() const { return ticker_to_asset_.size(); }

 private:
  std::map<DealerTicker, brevisto_types::AssetId> ticker_to_asset_;
  std::map<brevisto_types::AssetId, DealerTicker> asset_to_ticker_;
  std::map<DealerTicker, std::uint8_t> ticker_to_precision_;
};

std::string_view dealer_ticker_str(const DealerTicker& ticker);

// The table of a network: its policy asset, then `builtin` (the registry's
// built-in assets of the network; a failure is an impossible state), then
// the network's other well-known assets (a failure is logged and skipped).
DealerTickers dealer_ticker_table(const AssetLookup& lookup, std::span<const brevisto_types::AssetId> builtin,
                                  brevisto_types::Network network);

}  // namespace brevisto_common::price_stream

#include "brevisto_common/price_stream/dealer_tickers.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"

namespace brevisto_common::price_stream {

namespace {
constexpr std::string_view kDealerTickersTarget = "brevisto_common::dealer_ticker";

[[noreturn]] void missing(DealerTicker ticker) { base::panic(fmt::format("can't find asset with ticker {}", ticker)); }
}  // namespace

std::expected<void, AddAssetError> DealerTickers::add_asset(const brevisto_types::AssetId& asset,
                                                            const AssetLookup& lookup) {
  const auto info = lookup(asset);
  if (!info) return std::unexpected(AddAssetError{fmt::format("can't find asset {}", asset.to_hex())});
  if (!info->ticker) return std::unexpected(AddAssetError{fmt::format("asset {} has no ticker", asset.to_hex())});
  auto ticker = DealerTicker::from_text(*info->ticker);
  if (!ticker) return std::unexpected(AddAssetError{ticker.error().text()});
  if (ticker_to_asset_.contains(*ticker)) return {};
  const bool fresh = ticker_to_asset_.emplace(*ticker, asset).second &&
                     asset_to_ticker_.emplace(asset, *ticker).second &&
                     ticker_to_precision_.emplace(*ticker, info->precision).second;
  if (!fresh) base::panic("assertion failed: old_value.is_none()");
  return {};
}

brevisto_types::AssetId DealerTickers::asset_id(DealerTicker ticker) const {
  auto it = ticker_to_asset_.find(ticker);
  if (it == ticker_to_asset_.end()) missing(ticker);
  return it->second;
}

std::uint8_t DealerTickers::precision(DealerTicker ticker) const {
  auto it = ticker_to_precision_.find(ticker);
  if (it == ticker_to_precision_.end()) missing(ticker);
  return it->second;
}

std::optional<brevisto_types::AssetId> DealerTickers::find_asset_id(DealerTicker ticker) const {
  auto it = ticker_to_asset_.find(ticker);
  if (it == ticker_to_asset_.end()) return std::nullopt;
  return it->second;
}

std::optional<DealerTicker> DealerTickers::find_ticker(const brevisto_types::AssetId& asset) const {
  auto it = asset_to_ticker_.find(asset);
  if (it == asset_to_ticker_.end()) return std::nullopt;
  return it->second;
}

std::string_view dealer_ticker_str(const DealerTicker& ticker) { return ticker.text(); }

DealerTickers dealer_ticker_table(const AssetLookup& lookup, std::span<const brevisto_types::AssetId> builtin,
                                  brevisto_types::Network network) {
  const auto& net = brevisto_types::network_data(network);
  DealerTickers table;
  // The policy asset is L-BTC whether or not the registry lists it.
  const AssetLookup with_policy = [&](const brevisto_types::AssetId& id) -> std::optional<AssetInfo> {
    if (auto info = lookup(id)) return info;
    if (id == net.policy_asset) return policy_asset_info(id);
    return std::nullopt;
  };
  if (!table.add_asset(net.policy_asset, with_policy)) base::panic("must not fail");
  for (const auto& id : builtin) {
    if (!table.add_asset(id, with_policy)) base::panic("must not fail");
  }
  if (network != brevisto_types::Network::LiquidRegtest) {
    for (const auto& id : net.known_assets()) {
      if (id == brevisto_types::AssetId{}) continue;  // an id this build does not know
      if (auto r = table.add_asset(id, with_policy); !r) {
        base::log::error(kDealerTickersTarget, "adding asset {} failed: {}", id.to_hex(), r.error().text());
      }
    }
  }
  return table;
}

}  // namespace brevisto_common::price_stream

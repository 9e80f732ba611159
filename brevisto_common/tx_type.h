#pragma once
// Classification of a wallet transaction from its balance changes, and its
// confirmation state.

#include <cstdint>
#include <map>

#include "brevisto_types/asset_id.h"

namespace brevisto_common {

enum class TxType : std::uint8_t { Received, Sent, Swap, Internal, Unknown };

// One entry per asset whose balance the transaction changes: positive is
// received, negative spent. Ordered by the asset id's 32 bytes.
using BalanceMap = std::map<brevisto_types::AssetId, std::int64_t>;

TxType classify_tx(const BalanceMap& balances, const brevisto_types::AssetId& policy_asset,
                   std::int64_t network_fee);

// 0 unconfirmed (either height 0), 1 for one confirmation (block at or
// above the tip), 2 for more.
std::uint8_t confirmation_state(std::uint32_t tip_height, std::uint32_t block_height);

}  // namespace brevisto_common

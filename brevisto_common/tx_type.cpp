#include "brevisto_common/tx_type.h"

#include "base/panic.h"

namespace brevisto_common {

TxType classify_tx(const BalanceMap& balances, const brevisto_types::AssetId& policy_asset,
                   std::int64_t network_fee) {
  bool received = false;
  bool spent = false;
  for (const auto& [asset, amount] : balances) {
    received = received || amount > 0;
    spent = spent || amount < 0;
  }
  if (received && spent && balances.size() == 2) return TxType::Swap;
  if (balances.size() == 1) {
    std::int64_t negated;
    if (__builtin_sub_overflow(std::int64_t{0}, network_fee, &negated)) {
      base::panic("attempt to negate with overflow");
    }
    const auto& [asset, amount] = *balances.begin();
    if (asset == policy_asset && amount == negated) return TxType::Internal;
  }
  if (received && !spent) return TxType::Received;
  if (spent && !received) return TxType::Sent;
  return TxType::Unknown;
}

std::uint8_t confirmation_state(std::uint32_t tip_height, std::uint32_t block_height) {
  if (tip_height == 0 || block_height == 0) return 0;
  return block_height >= tip_height ? 1 : 2;
}

}  // namespace brevisto_common

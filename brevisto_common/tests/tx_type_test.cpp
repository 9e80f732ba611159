#include "brevisto_common/tx_type.h"

#include <gtest/gtest.h>

namespace {

using brevisto_common::BalanceMap;
using brevisto_common::TxType;
using brevisto_types::AssetId;

AssetId asset(std::uint8_t b) {
  AssetId id;
  id.bytes[0] = b;
  return id;
}

TEST(ClassifyTx, FromBalanceChanges) {
  const AssetId lbtc = asset(1), a = asset(2), b = asset(3);
  const std::int64_t fee = 250;
  const struct {
    BalanceMap balances;
    TxType type;
  } cases[] = {
      {{{lbtc, -fee}}, TxType::Internal},
      {{{lbtc, -(fee + 1)}}, TxType::Sent},
      {{{a, -fee}}, TxType::Sent},  // not the policy asset
      {{{a, 5}, {b, -3}}, TxType::Swap},
      {{{a, 5}, {b, -3}, {lbtc, -fee}}, TxType::Unknown},
      {{}, TxType::Unknown},
      {{{a, 0}}, TxType::Unknown},
      {{{a, 5}}, TxType::Received},
      {{{a, 5}, {b, 7}}, TxType::Received},
      {{{a, -5}, {lbtc, -fee}}, TxType::Sent},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(brevisto_common::classify_tx(c.balances, lbtc, fee), c.type);
  }
}

TEST(ConfirmationState, ZeroOneOrTwo) {
  const struct {
    std::uint32_t tip, height;
    std::uint8_t state;
  } cases[] = {{100, 0, 0}, {100, 100, 1}, {100, 101, 1}, {100, 99, 2}, {0, 0, 0}, {0, 5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(brevisto_common::confirmation_state(c.tip, c.height), c.state) << c.tip << "/" << c.height;
  }
}

}  // namespace

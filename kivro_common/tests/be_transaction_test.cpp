#include "kivro_common/be/transaction.h"

#include <gtest/gtest.h>

namespace kivro_common::be {
namespace {

elements::Hash256 h(std::uint8_t fill) {
  elements::Hash256 x;
  x.fill(fill);
  return x;
}

elements::TxOut liquid_out(elements::Bytes script, std::uint64_t amount, const elements::Hash256& asset) {
  elements::TxOut o;
  o.asset = elements::ConfidentialAsset::from_id(asset);
  o.value = elements::ConfidentialValue::from_amount(amount);
  o.script_pubkey = std::move(script);
  return o;
}

TEST(BETransaction, LiquidBalancesFeesAndRoundTrip) {
  const elements::Bytes mine = {0x00, 0x14, 1, 2, 3};
  const auto asset = h(0xaa);
  elements::Transaction tx;
  tx.inputs.resize(2);
  tx.inputs[0].prevout = {h(1), 0};
  tx.inputs[1].prevout = {h(2), 3};
  tx.inputs[1].sequence = 0xfffffffe;
  tx.outputs.push_back(liquid_out(mine, 10, asset));
  BETransaction be(tx);

  UnblindedOutputs unblinded;
  unblinded[{h(1), 0}] = Unblinded{asset, {}, {}, 5};
  unblinded[{h(2), 3}] = Unblinded{asset, {}, {}, 7};
  unblinded[{be.txid().bytes, 0}] = Unblinded{asset, h(3), h(4), 10};
  const Balances balances = be.my_balances({}, unblinded, {mine});
  EXPECT_EQ(balances.at(asset), -2);
  EXPECT_EQ(BETransaction::transaction_type(balances, false, false), 2);
  EXPECT_EQ(be.output_asset_blinder(0, unblinded), h(3));
  EXPECT_EQ(be.output_value(0, {}), std::nullopt);
  EXPECT_FALSE(be.output_is_confidential(0));
  EXPECT_EQ(be.fee({}, unblinded, std::nullopt), 2u);  // no fee output: inputs minus outputs
  EXPECT_FALSE(be.signals_rbf());
  EXPECT_EQ(be.first_spent_txid(), (BETxid{Chain::Liquid, h(1)}));

  tx.outputs.push_back(liquid_out({}, 250, asset));  // a fee output
  BETransaction with_fee(tx);
  EXPECT_EQ(with_fee.fee({}, unblinded, std::nullopt).error().text(), "Generic(Missing policy asset)");
  EXPECT_EQ(with_fee.fee({}, unblinded, asset), 250u);
  EXPECT_TRUE(with_fee.pays_wallet_script({mine}));

  auto back = BETransaction::deserialize(with_fee.serialize(), Chain::Liquid);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->txid(), with_fee.txid());
  auto bad = BETransaction::deserialize(elements::Bytes{1, 2, 3}, Chain::Liquid);
  EXPECT_EQ(bad.error().kind, CommonError::Kind::ElementsEncodingError);

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(be.output_script(5), "assertion failed");
}

TEST(BETransaction, BitcoinBalancesAndRedeposit) {
  const elements::Bytes mine = {0x51};
  elements::BitcoinTransaction funding;
  funding.inputs.resize(1);
  funding.inputs[0].prevout = {h(9), 0};
  funding.outputs.push_back({1000, mine});
  const BETransaction funding_be(funding);
  KnownTransactions known;
  known.emplace(funding_be.txid(), funding_be);

  elements::BitcoinTransaction spend;
  spend.inputs.resize(1);
  spend.inputs[0].prevout = {funding_be.txid().bytes, 0};
  spend.inputs[0].sequence = 5;
  spend.outputs.push_back({900, mine});
  const BETransaction be(spend);
  EXPECT_EQ(be.my_balances(known, {}, {mine}).at(elements::Hash256{}), -100);
  EXPECT_EQ(be.fee(known, {}, std::nullopt), 100u);
  EXPECT_TRUE(be.is_redeposit(known, {mine}));
  EXPECT_TRUE(be.spends_wallet_script(known, {mine}));
  EXPECT_TRUE(be.signals_rbf());

  spend.outputs[0].value = 1100;
  EXPECT_EQ(BETransaction(spend).fee(known, {}, std::nullopt).error().text(), "Generic(unexpected tx balance)");
  EXPECT_FALSE(BETransaction(spend).is_redeposit({}, {mine}));  // the spent output is unknown
}

}  // namespace
}  // namespace kivro_common::be

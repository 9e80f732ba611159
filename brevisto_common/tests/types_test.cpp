#include "brevisto_common/types.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace brevisto_common;
using brevisto_types::AssetPrecision;

PegOutAmountReq peg(Amount amount, bool send, double rate, Amount min, double percent,
                    std::int64_t vsize) {
  return PegOutAmountReq{amount, send, rate, min, percent, vsize};
}

TEST(PegOutAmounts, SendAndReceiveSides) {
  const struct {
    PegOutAmountReq req;
    Amount send;
    Amount recv;
  } cases[] = {
      {peg(1'000'000, true, 0, 100'000, 0, 200), 1'000'000, 1'000'000},
      {peg(1'000'000, false, 0, 100'000, 0, 200), 1'000'000, 1'000'000},
      // fee 1.1 × 200 = 220 exactly; keep 99.9 %
      {peg(1'000'000, true, 1.1, 100'000, 0.1, 200), 1'000'000, 999'000 - 220},
      {peg(999'000 - 220, false, 1.1, 100'000, 0.1, 200), 1'000'000, 999'000 - 220},
      // 0.9 × 5 is a half: rounds away from zero
      {peg(5, true, 0, 0, 10, 0), 5, 5},
      // exactly the minimum - 500 is accepted
      {peg(99'500, true, 0, 100'000, 0, 200), 99'500, 99'500},
  };
  for (const auto& c : cases) {
    const auto r = peg_out_amounts(c.req);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->send_amount, c.send);
    EXPECT_EQ(r->recv_amount, c.recv);
  }
}

TEST(PegOutAmounts, Failures) {
  const struct {
    PegOutAmountReq req;
    const char* error;
  } cases[] = {
      {peg(0, true, 1, 100'000, 0.1, 200), "Condition failed: `req.amount > 0`"},
      {peg(-5, false, 1, 100'000, 0.1, 200), "Condition failed: `req.amount > 0`"},
      {peg(99'499, true, 0, 100'000, 0, 200), "Min 0.001"},
      {peg(1'000, true, 0, 1'234'500'000, 0, 200), "Min 12.345"},
      {peg(1'000, true, 10, 0, 0, 200), "Amount to receive is negative"},
      // Absurd server values give an error, never a stop.
      {peg(1'000, true, 1e300, 0, 0, 200), "Amount to receive is negative"},
      {peg(1'000, true, 0, 0, 250, 200), "Amount to receive is negative"},
  };
  for (const auto& c : cases) {
    const auto r = peg_out_amounts(c.req);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.error);
  }
  const auto huge_fee = peg_out_amounts(peg(1'000, false, 1e300, 0, 0, 200));
  ASSERT_TRUE(huge_fee);
  EXPECT_EQ(huge_fee->send_amount, std::numeric_limits<Amount>::max());
  EXPECT_TRUE(peg_out_amounts(peg(1'000, true, 0, std::numeric_limits<Amount>::min(), 0, 200)));
}

TEST(SelectInputs, ClosestFirstThenTrim) {
  const struct {
    std::vector<Amount> inputs;
    Amount target;
    std::vector<Amount> chosen;
  } cases[] = {
      {{1, 5, 7}, 6, {7}},      // tie: the later one
      {{10, 3}, 3, {3}},
      {{8, 3, 1}, 9, {8, 1}},   // 9 - 1 = 8 is not above 9
      {{11, 9}, 10, {11}},      // 9 first, then 11; 9 is trimmed
      {{4, 4, 4}, 12, {4, 4, 4}},
  };
  for (const auto& c : cases) {
    const auto r = select_inputs(c.inputs, c.target);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, c.chosen);
  }
  const auto short_of = select_inputs({2, 2}, 5);
  ASSERT_FALSE(short_of);
  EXPECT_EQ(short_of.error(), "not enough available inputs");
  EXPECT_FALSE(select_inputs({}, 1));
}

TEST(AmountsDeathTest, PreconditionsStop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(select_inputs({1}, 0), "assertion failed: amount > 0");
  EXPECT_DEATH(max_amount_before_fee(-1, 0.1), "assertion failed: bitcoin_balance.to_sat\\(\\) >= 0");
  EXPECT_DEATH(now_ms_at(brevisto_types::SystemTime(-std::chrono::seconds(1))),
               "called `Result::unwrap\\(\\)` on an `Err` value");
  EXPECT_DEATH(discounted_weight(TxShape{std::numeric_limits<std::uint64_t>::max() / 2}),
               "attempt to multiply with overflow");
}

TEST(Fees, MinimumFeeAndMaxAmount) {
  EXPECT_EQ(fee_for_amount(0, 0.01), 500);
  EXPECT_EQ(fee_for_amount(100'000, 0.001), 500);
  EXPECT_EQ(fee_for_amount(1'000'000, 0.001), 1'000);
  EXPECT_EQ(fee_for_amount(1'100'000, 0.0005), 550);  // exact, no binary drift
  EXPECT_EQ(fee_for_amount(1'000'000, std::nan("")), 500);

  const auto low = max_amount_before_fee(2'499, 0);
  ASSERT_FALSE(low);
  EXPECT_EQ(low.error(), "balance is too low");
  EXPECT_EQ(max_amount_before_fee(2'500, 0), 2'000);
  for (Amount balance : {2'500, 10'000, 1'000'000, 123'456'789}) {
    for (double ratio : {0.0, 0.001, 0.01, 0.05}) {
      const Amount a = *max_amount_before_fee(balance, ratio);
      EXPECT_LE(a + fee_for_amount(a, ratio), balance) << balance << " " << ratio;
      EXPECT_GT(a + 2 + fee_for_amount(a + 2, ratio), balance) << balance << " " << ratio;
    }
  }
}

TEST(Prices, AssetAndBitcoinAmounts) {
  const auto p2 = *AssetPrecision::make(2);
  const auto p8 = AssetPrecision::bitcoin();
  // 0.01 BTC at 50,000 per BTC is 500.00 of a 2-decimal asset.
  EXPECT_EQ(asset_amount_from_bitcoin(1'000'000, 50'000, p2, false), 50'000);
  EXPECT_EQ(asset_amount_from_bitcoin(1'000'000, 1.0 / 50'000, p2, true), 50'000);
  EXPECT_EQ(bitcoin_amount_from_asset(50'000, 50'000, p2, false), 1'000'000);
  EXPECT_EQ(bitcoin_amount_from_asset(50'000, 1.0 / 50'000, p2, true), 1'000'000);
  EXPECT_EQ(asset_amount_from_bitcoin(110'000'000, 1.0, p8, false), 110'000'000);
  EXPECT_EQ(bitcoin_amount_from_asset(1, 3.0, *AssetPrecision::make(0), false), 33'333'333);
}

TEST(BitcoinValues, FromNodeJsonExactly) {
  const struct {
    const char* json;
    Amount sat;
  } cases[] = {
      {"0.12345678", 12'345'678},
      {"1e-05", 1'000},        // how a node prints small balances
      {"1E-8", 1},
      {"0.00000001", 1},
      {"-0.5", -50'000'000},
      {"21000000", 2'100'000'000'000'000},
      {"20999999.99999999", 2'099'999'999'999'999},
      {"0.29", 29'000'000},    // 0.29 × 1e8 is 28999999.999999996 in binary
      {"0", 0},
  };
  for (const auto& c : cases) {
    const auto j = nlohmann::json::parse(c.json);
    const auto v = bitcoin_value_from_json(j);
    ASSERT_TRUE(v) << c.json;
    EXPECT_EQ(*v, c.sat) << c.json;
    EXPECT_EQ(bitcoin_value_from_text(c.json), c.sat) << c.json;
  }
  for (const char* bad : {"0.123456789", "\"0.1\"", "null", "true", "[]", "1e300", "92233720368.54775808"}) {
    const auto v = bitcoin_value_from_json(nlohmann::json::parse(bad));
    ASSERT_FALSE(v) << bad;
    EXPECT_EQ(v.error(), "invalid bitcoin value");
  }
  // Beyond what a double holds exactly, the text reader still is exact.
  EXPECT_EQ(bitcoin_value_from_text("92233720368.54775807"), std::numeric_limits<Amount>::max());
  EXPECT_EQ(bitcoin_value_from_text("-92233720368.54775808"), std::numeric_limits<Amount>::min());
  EXPECT_FALSE(bitcoin_value_from_text("-92233720368.54775809"));
  EXPECT_FALSE(bitcoin_value_from_text("0.1.2"));
  EXPECT_FALSE(bitcoin_value_from_text(""));
}

TEST(BitcoinValues, ToJsonAndAmount) {
  EXPECT_EQ(bitcoin_value_to_json(12'345'678).dump(), "\"0.12345678\"");
  EXPECT_EQ(bitcoin_value_to_json(100'000'000).dump(), "\"1\"");
  EXPECT_EQ(bitcoin_value_to_json(-1'000).dump(), "\"-0.00001\"");
  EXPECT_EQ(bitcoin_value_text(std::numeric_limits<Amount>::min()), "-92233720368.54775808");
  for (Amount a : {Amount{0}, Amount{1}, Amount{-99}, Amount{2'100'000'000'000'000}}) {
    EXPECT_EQ(bitcoin_value_from_text(bitcoin_value_text(a)), a);
  }
  EXPECT_EQ(bitcoin_value_to_amount(0.29), 29'000'000);
  EXPECT_EQ(bitcoin_value_to_amount(0.000000005), 1);
  EXPECT_EQ(bitcoin_value_to_amount(std::nan("")), 0);
}

TEST(Weights, EstimateAndDiscountedFee) {
  const InputKind inputs[] = {InputKind::Native, InputKind::Nested, InputKind::Amp};
  const TxOutputShape outputs[] = {{true, false, 0}, {true, true, 0}, {false, false, 22}};
  EXPECT_EQ(tx_weight(inputs, outputs), 222u + 275 + 367 + 526 + 266 + 270 + 178 + 88);
  EXPECT_EQ(tx_weight({}, {}), 222u);

  EXPECT_EQ(discounted_weight(TxShape{}), 222u);
  EXPECT_EQ(discounted_network_fee(TxShape{}), 6u);  // vsize 56
  EXPECT_EQ(discounted_weight(TxShape{1, 1, 1, 1, 1}), 222u + 275 + 367 + 526 + 266 + 270);
  // weight 222 + 266 × 14 = 3946 → vsize 987 → fee 99; 110 vB → exactly 11
  EXPECT_EQ(discounted_network_fee(TxShape{0, 0, 0, 14, 0}), 99u);
  EXPECT_EQ(discounted_network_fee(TxShape{2, 0, 0, 0, 0}), 20u);  // 772 → 193 → 20
}

TEST(PolicyAsset, BuiltInRecord) {
  const auto id = *brevisto_types::AssetId::from_hex(
      "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
  const AssetInfo info = policy_asset_info(id);
  EXPECT_EQ(info.name, "Liquid Bitcoin");
  EXPECT_EQ(info.ticker, "L-BTC");
  EXPECT_EQ(info.asset_id, id);
  EXPECT_EQ(info.precision, 8);
  EXPECT_GT(now_ms(), 1'600'000'000'000u);
}

}  // namespace

#include <fstream>

#include "elements/pset.h"
#include "testing/paths/test_paths.h"

namespace {

using namespace brevisto_common;

nlohmann::json address_case(std::string_view network) {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/vectors/confidential_addresses.json");
  const auto all = nlohmann::json::parse(in);
  for (const auto& c : all) {
    if (c.value("network", "") == network && !c.contains("decode_ok")) return c;
  }
  return {};
}

TEST(RecipientOutput, ConfidentialAddressesOnly) {
  const auto c = address_case("liquid");
  ASSERT_FALSE(c.is_null());
  const auto asset = brevisto_types::network_data(brevisto_types::Network::Liquid).usdt;
  const auto out = recipient_output(brevisto_types::Network::Liquid,
                                    c["confidential_address"].get<std::string>(), asset, 1'000, 3);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(elements::hex_encode(out->script_pubkey), c["script_pubkey"].get<std::string>());
  EXPECT_EQ(elements::hex_encode(out->blinding_pubkey), c["blinding_public_key"].get<std::string>());
  EXPECT_EQ(out->amount, 1'000u);
  EXPECT_EQ(out->blinder_index, 3u);

  elements::Pset pset;
  add_recipient_output(pset, *out);
  ASSERT_EQ(pset.output_count(), 1u);
  EXPECT_EQ(pset.output_script(0), out->script_pubkey);
  EXPECT_EQ(pset.output_amount(0), 1'000u);
  EXPECT_EQ(pset.output_asset(0), asset.bytes);
  const auto* index = pset.output(0).get(
      elements::pset_elements_key(elements::pset_type::kElOutBlinderIndex));
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(*index, (elements::Bytes{3, 0, 0, 0}));

  const struct {
    std::string address;
    Amount amount;
    std::string error;
  } failures[] = {
      // The blinding check comes before the amount check.
      {c["unconfidential_address"].get<std::string>(), 0, "only blinded addresses allowed"},
      {c["confidential_address"].get<std::string>(), 0, "Condition failed: `amount > 0`"},
      {address_case("liquidtestnet")["confidential_address"].get<std::string>(), 5,
       std::string(elements::text(elements::AddressError::WrongNetwork))},
  };
  for (const auto& f : failures) {
    const auto r = recipient_output(brevisto_types::Network::Liquid, f.address, asset, f.amount, 0);
    ASSERT_FALSE(r) << f.address;
    EXPECT_EQ(r.error(), f.error) << f.address;
  }
}

}  // namespace

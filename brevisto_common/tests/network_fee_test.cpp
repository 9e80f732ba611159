#include "brevisto_common/network_fee.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>

#include "elements/address.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/paths/test_paths.h"
#include "wallet_kit/wallet.h"

namespace brevisto_common::network_fee {
namespace {

using utxo_select::RecipientAddress;

Recipient to_script(std::size_t script_len) {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  a.payload.assign(script_len - 2, 0x11);  // OP_0 <push>: 2 bytes of script overhead
  return {RecipientAddress::known(a), {}, 1};
}

TEST(NetworkFee, FeeFromWeight) {
  struct Case {
    std::uint64_t weight, vsize, fee;
  } cases[] = {
      {0, 0, 0}, {1, 1, 1}, {4, 1, 1}, {5, 2, 1}, {40, 10, 1}, {44, 11, 2}, {1029, 258, 26}, {4000, 1000, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vsize_from_weight(c.weight), c.vsize) << c.weight;
    EXPECT_EQ(fee_from_weight(c.weight, kFeeRate), c.fee) << c.weight;
  }
  // The float rule equals ceil(vsize / 10) in integers over the whole range
  // a transaction can reach.
  for (std::uint64_t vsize = 0; vsize <= 5'000'000; ++vsize)
    ASSERT_EQ(fee_from_weight(vsize * 4, kFeeRate), (vsize + 9) / 10) << vsize;
  EXPECT_EQ(fee_from_weight(1000, -1.0), 0u);
  EXPECT_EQ(fee_from_weight(1000, std::nan("")), 0u);
  EXPECT_EQ(fee_from_weight(UINT64_MAX, 1e10), UINT64_MAX);
}

TEST(NetworkFee, ItemWeights) {
  EXPECT_EQ(input_weight(WalletType::Native), 275u);
  EXPECT_EQ(input_weight(WalletType::Nested), 367u);
  EXPECT_EQ(input_weight(WalletType::AMP), 526u);
  EXPECT_EQ(output_weight(to_script(22)), 266u);
  EXPECT_EQ(output_weight(to_script(34)), 314u);
  EXPECT_EQ(output_weight({RecipientAddress::unknown(WalletType::Native), {}, 1}), 266u);
  EXPECT_EQ(output_weight({RecipientAddress::unknown(WalletType::Nested), {}, 1}), 270u);
  EXPECT_EQ(output_weight({RecipientAddress::unknown(WalletType::AMP), {}, 1}), 270u);

  // One native input, a recipient with a 22-byte script and a native change.
  const Utxo in{WalletType::Native, {}, 5, {}, 0};
  const Recipient to = to_script(22);
  const Change change{{}, 1, WalletType::Native};
  const std::uint64_t w = base_weight(std::span(&in, 1), std::span(&to, 1), std::span(&change, 1));
  EXPECT_EQ(w, 1029u);
  EXPECT_EQ(fee_from_weight(w, kFeeRate), 26u);
  EXPECT_EQ(add_change_weight(0, {{}, 1, WalletType::AMP}), 270u);
  EXPECT_EQ(base_weight({}, {}, {}), 222u);
}

// The node's own transactions of the fixture chain: the estimate from the
// items' kinds must equal their discounted weight, give or take the one
// byte a 71-byte signature saves against the 72 bytes the table allows.
TEST(NetworkFee, EstimateMatchesTheFixtureTransactions) {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/chain/pset_flow.json");
  ASSERT_TRUE(in) << "fixture chain missing";
  const auto doc = nlohmann::json::parse(in);
  const auto policy = elements::hex_decode_reversed(doc.at("policy_asset").get<std::string>());
  ASSERT_TRUE(policy && policy->size() == 32);
  elements::Hash256 policy_asset{};
  std::copy(policy->begin(), policy->end(), policy_asset.begin());

  const std::size_t node_vsizes[] = {2598, 3767};
  ASSERT_EQ(doc.at("flows").size(), 2u);
  for (std::size_t f = 0; f < 2; ++f) {
    const auto& flow = doc.at("flows")[f];
    const auto bytes = elements::hex_decode(flow.at("final_tx_hex").get<std::string>());
    ASSERT_TRUE(bytes);
    const auto tx = elements::Transaction::parse(*bytes);
    ASSERT_TRUE(tx);
    const auto m = wallet_kit::measure_transaction(*tx, policy_asset);
    EXPECT_EQ(m.vsize, node_vsizes[f]);  // the node counts the full size
    EXPECT_EQ(m.vsize, flow.at("testmempoolaccept")[0].at("vsize").get<std::size_t>());

    std::vector<Utxo> inputs;
    std::uint64_t short_signatures = 0;
    for (const auto& i : tx->inputs) {
      // A script sig is the nested segwit redeem script.
      inputs.push_back({i.script_sig.empty() ? WalletType::Native : WalletType::Nested, {}, 1, {}, 0});
      ASSERT_EQ(i.witness.script_witness.size(), 2u);
      short_signatures += 72 - i.witness.script_witness[0].size();
    }
    std::vector<Recipient> outputs;
    for (const auto& o : tx->outputs) {
      if (o.is_fee()) continue;  // part of the fixed weight
      auto a = elements::address_from_script(o.script_pubkey, elements::kElementsRegtestParams);
      ASSERT_TRUE(a);
      outputs.push_back({RecipientAddress::known(*a), {}, 1});
    }
    const std::uint64_t estimate = base_weight(inputs, outputs, {});
    EXPECT_EQ(estimate, tx->discount_weight() + short_signatures) << "flow " << f;
    EXPECT_EQ(vsize_from_weight(tx->discount_weight()), m.discount_vsize);
  }
}

}  // namespace
}  // namespace brevisto_common::network_fee

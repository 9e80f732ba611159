#include "brevisto_amp/models.h"

#include <gtest/gtest.h>

namespace brevisto_amp::models {
namespace {

const std::string kTxid = "00000000000000000000000000000000000000000000000000000000000000ff";

Value utxo_map() {
  return Value{{"txhash", kTxid},
               {"pt_idx", 1},
               {"subaccount", 1},
               {"pointer", 2},
               {"script_type", 14},
               {"user_status", 0},
               {"subtype", 0},
               {"asset_tag", "01" + std::string(64, '1')},
               {"script", "a914" + std::string(40, '2') + "87"},
               {"commitment", "010000000000000064"},
               {"nonce_commitment", std::string(66, '0')},
               {"surj_proof", ""},
               {"range_proof", ""}};
}

TEST(AmpModels, UtxoFieldRules) {
  auto u = read_utxos(Value::array({utxo_map()}));
  ASSERT_TRUE(u) << u.error();
  EXPECT_FALSE((*u)[0].block_height);
  EXPECT_FALSE((*u)[0].value);
  EXPECT_TRUE((*u)[0].nonce_commitment.is_null());
  EXPECT_FALSE((*u)[0].surj_proof);
  EXPECT_EQ((*u)[0].txhash[0], 0xff);  // display order reversed
  EXPECT_EQ(*(*u)[0].commitment.amount(), 100u);

  auto with_nil = utxo_map();
  with_nil["block_height"] = nullptr;
  with_nil["extra"] = Value{{"nested", Value::array({1, 2})}};
  EXPECT_TRUE(read_utxos(Value::array({with_nil})));

  struct Bad {
    const char* key;
    Value value;  // null: remove the key
  };
  const Bad bad[] = {{"nonce_commitment", std::string(64, '0')},
                     {"nonce_commitment", std::string(68, '0')},
                     {"surj_proof", nullptr},
                     {"pt_idx", -1},
                     {"pt_idx", 4294967296ull},
                     {"txhash", "zz"},
                     {"asset_tag", "0201"}};
  for (const auto& b : bad) {
    auto m = utxo_map();
    if (b.value.is_null()) {
      m.erase(b.key);
    } else {
      m[b.key] = b.value;
    }
    EXPECT_FALSE(read_utxos(Value::array({m}))) << b.key << " " << b.value.dump();
  }

  Value short_array = Value::array();
  for (int i = 0; i < 14; ++i) short_array.push_back(0);
  auto r = read_utxos(Value::array({short_array}));
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("struct Utxo with 15 elements"), std::string::npos);
}

TEST(AmpModels, TransactionRecords) {
  Value ep{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0},  {"is_spent", false},
           {"script_type", 14}, {"subtype", 0},        {"pointer", 1}, {"subaccount", 1}};
  Value tx{{"eps", Value::array({ep})}, {"block_height", 5}, {"created_at_ts", 1000}, {"txhash", kTxid},
           {"transaction_vsize", 100}, {"fee", 30}, {"rbf_optin", false}};
  auto page = read_transactions(Value{{"list", Value::array({tx})}, {"more", false}});
  ASSERT_TRUE(page) << page.error();
  const auto& e = page->list[0].eps[0];
  EXPECT_FALSE(e.prevtxhash);
  EXPECT_TRUE(e.asset_tag.is_null());
  EXPECT_TRUE(e.script.empty());
  EXPECT_FALSE(e.range_proof);

  auto nil_prev = ep;
  nil_prev["prevtxhash"] = nullptr;
  EXPECT_FALSE(read_transactions(Value{{"list", Value::array({Value{{"eps", Value::array({nil_prev})},
      {"block_height", 5}, {"created_at_ts", 1000}, {"txhash", kTxid}, {"transaction_vsize", 100}, {"fee", 30},
      {"rbf_optin", false}}})}, {"more", false}}));

  auto no_rbf = tx;
  no_rbf.erase("rbf_optin");
  auto r = read_transactions(Value{{"list", Value::array({no_rbf})}, {"more", false}});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "missing field `rbf_optin`");
}

TEST(AmpModels, SelectionRules) {
  std::vector<Subaccount> subs{{"a", 0, "r0", "2of2", {}}, {"b", 3, "r3", "2of2_no_recovery", {}},
                               {"c", 1, "r1", "2of2_no_recovery", 5}};
  EXPECT_EQ(amp_subaccount(subs)->pointer, 3u);
  EXPECT_EQ(*next_subaccount_number(subs), 4u);
  EXPECT_EQ(*next_subaccount_number({}), 1u);
  EXPECT_FALSE(next_subaccount_number({{"x", 0xffffffffu, "r", "t", {}}}));
  std::vector<PreviousAddress> prev{{1, 5, {1}}, {1, 9, {2}}, {1, 9, {3}}};
  EXPECT_EQ(highest_previous_address(prev)->script, elements::Bytes{3});
  EXPECT_FALSE(highest_previous_address({}));

  auto br = read_broadcast_result(Value(kTxid));
  ASSERT_TRUE(br);
  EXPECT_EQ(br->txid[0], 0xff);
  EXPECT_EQ(blinding_nonces_value({"a"}).dump(), R"({"blinding_nonces":["a"]})");
}

}  // namespace
}  // namespace brevisto_amp::models

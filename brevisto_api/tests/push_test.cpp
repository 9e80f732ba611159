#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/push.h"

namespace brevisto_api {
namespace {

const std::string kPushHash = "00000000000000000000000000000000000000000000000000000000000000ab";

TEST(PushMessage, ReadingCases) {
  const std::string peg = R"({"order_id":")" + kPushHash + R"(","peg_in":true,"tx_hash":")" + kPushHash +
                          R"(","vout":1,"created_at":1700000000000,"payout":5})";
  struct Case {
    std::string text;
    std::string error;  // empty: reads
    std::size_t index = 0;
  };
  const Case cases[] = {
      {R"({"sign":{"order_id":")" + kPushHash + R"("}})", "", 3},
      {R"({"sign":{}})", "missing field `order_id`"},
      {R"({"tx":{"txid":"t","tx_type":"Redeposit"}})", "", 0},
      {R"({"tx":{"txid":"t","tx_type":"Refund"}})",
       "unknown variant `Refund`, expected one of `Send`, `Recv`, `Swap`, `Redeposit`, `Unknown`"},
      {R"({"peg_detected":)" + peg + "}", "", 1},
      {R"({"peg_payout":)" + peg + "}", "", 2},
      {R"({"peg_payout":[")" + kPushHash + R"(",true]})",
       "invalid length 2, expected struct FcmMessagePeg with 7 elements"},
      {R"({"order_cancelled":{"order_id":")" + kPushHash + R"(","extra":1}})", "", 4},
      {R"({"order_cancelled":[]})", "invalid length 0, expected struct OrderCancelled with 1 element"},
      {R"({"Sign":{}})", "unknown variant `Sign`, expected one of `tx`, `peg_detected`, `peg_payout`, `sign`, "
                         "`order_cancelled`"},
      {"", "invalid type: end of input, expected enum FcmMessage"},
  };
  for (const auto& c : cases) {
    auto r = read_fcm_message(c.text);
    if (c.error.empty()) {
      ASSERT_TRUE(r) << c.text << ": " << r.error().text();
      EXPECT_EQ(r->value.index(), c.index) << c.text;
    } else {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error().message, c.error) << c.text;
    }
  }
  auto payout = read_fcm_message(R"({"peg_payout":)" + peg + "}");
  ASSERT_TRUE(payout);
  const auto& p = std::get<2>(payout->value);
  EXPECT_TRUE(p.peg_in);
  EXPECT_EQ(p.payout, 5);
  EXPECT_FALSE(p.payout_txid);
}

}  // namespace
}  // namespace brevisto_api

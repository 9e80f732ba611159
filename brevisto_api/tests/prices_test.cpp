#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/prices.h"

namespace brevisto_api {
namespace {

const std::string kPriceTxid = "00000000000000000000000000000000000000000000000000000000000000ab";

TEST(PriceSources, Tickers) {
  auto ticker = read_body<TickerPrice>(R"({"symbol":"BTCUSDT","price":"97000.12000000"})");
  ASSERT_TRUE(ticker) << ticker.error().text();
  EXPECT_EQ(ticker->price, "97000.12000000");
  auto numeric = read_body<TickerPrice>(R"({"price":97000.12})");
  ASSERT_FALSE(numeric);
  EXPECT_EQ(numeric.error().message, "invalid type: floating point `97000.12`, expected a string");

  auto item = read_body<PriceItem>(R"({"success":false,"market":"BTC-BRL","last":512345.5,"vol":1})");
  ASSERT_TRUE(item) << item.error().text();
  EXPECT_EQ(*item, (PriceItem{false, "BTC-BRL", 512345.5}));
  EXPECT_EQ(read_body<PriceItem>(R"({"success":true,"last":1})").error().message, "missing field `market`");
}

TEST(NodeReplies, MempoolAccept) {
  auto error_only = read_body<RpcResult>(R"({"result":null,"error":{"code":-25,"message":"bad"},"id":1})");
  ASSERT_TRUE(error_only) << error_only.error().text();
  EXPECT_FALSE(error_only->result);
  EXPECT_EQ(error_only->error, (RpcError{"bad"}));

  auto verdicts = read_body<RpcResult>(R"({"result":[{"txid":")" + kPriceTxid +
                                       R"(","allowed":false,"reject-reason":"min relay fee not met"},)"
                                       R"({"txid":")" + kPriceTxid + R"(","reject_reason":"ignored"}],"error":null})");
  ASSERT_TRUE(verdicts) << verdicts.error().text();
  ASSERT_EQ(verdicts->result->size(), 2u);
  EXPECT_EQ((*verdicts->result)[0].reject_reason, "min relay fee not met");
  EXPECT_EQ((*verdicts->result)[0].allowed, false);
  // Only the hyphenated key is the reason.
  EXPECT_FALSE((*verdicts->result)[1].reject_reason);
  EXPECT_FALSE((*verdicts->result)[1].allowed);
}

}  // namespace
}  // namespace brevisto_api

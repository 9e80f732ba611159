/*
 * Reads order, swap and price records from full response texts and checks selected members and
 * error messages. The text helpers build on each other: details goes into order, orders go into a
 * login reply, and reply adds the envelope and unwraps the result. Cases vary by the tail passed
 * to order or by replacing a piece of a base text.
 */
#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

const std::string kOrderAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
// The upper-case AB at the front and the 01 at the end make both letter case and byte order
// visible in the checks.
const std::string kId = "AB00000000000000000000000000000000000000000000000000000000000001";

std::string details() {
  // The amount is negative and the price a whole number without a decimal point; both must read.
  return R"({"asset":")" + kOrderAsset + R"(","bitcoin_amount":1,"asset_amount":-2,"price":3,"server_fee":4,)"
         R"("side":"Taker","send_bitcoins":true,"order_type":"Asset","market":"Amp"})";
}

// The tail must be empty or begin with a comma. It carries two_step, which is required, so an
// empty tail gives an order that fails.
std::string order(const std::string& tail) {
  return R"({"order_id":")" + kId + R"(","details":)" + details() + R"(,"created_at":5)" + tail + "}";
}

std::expected<Response, std::string> reply(const std::string& ok) {
  auto m = read_response_message(R"({"Response":[{"Int":1},{"Ok":)" + ok + "}]}");
  if (!m) return std::unexpected(m.error().message);
  return std::get<Response>(std::get<ResponseFrame>(m->value).result.value);
}

TEST(OrderRecords, LoginWithOrders) {
  auto r = reply(R"({"Login":{"session_id":")" + kId + R"(","orders":[)" + order(R"(,"two_step":false)") + "," +
                 order(R"(,"expires_at":null,"two_step":true,"own":{"index_price":null,"private":true,"two_step":false})") +
                 "]}}");
  ASSERT_TRUE(r) << r.error();
  const auto& login = std::get<LoginResponse>(r->value);
  // Hash32 reads either case and writes lower case, bytes reversed.
  EXPECT_EQ(login.session_id.to_hex(), "ab00000000000000000000000000000000000000000000000000000000000001");
  // The last pair of digits in the text becomes the first byte in memory: 01 lands in bytes[0] and
  // AB in bytes[31].
  EXPECT_EQ(login.session_id.bytes[0], 0x01);
  EXPECT_EQ(login.session_id.bytes[31], 0xab);
  ASSERT_EQ(login.orders.size(), 2u);
  // The first order omits expires_at and own altogether, and both read as unset.
  EXPECT_FALSE(login.orders[0].expires_at);
  EXPECT_FALSE(login.orders[0].own);
  EXPECT_EQ(login.orders[0].details.side, OrderSide::Taker);
  EXPECT_EQ(login.orders[0].details.market, MarketType::Amp);
  EXPECT_EQ(login.orders[0].details.asset_amount, -2);
  ASSERT_TRUE(login.orders[1].own);
  // The JSON key is "private", while the member is called is_private.
  EXPECT_TRUE(login.orders[1].own->is_private);

  EXPECT_TRUE(reply(R"({"Login":{"session_id":")" + kId + R"(","orders":[]}})"));
  // The empty tail leaves two_step out, and unlike expires_at it has no unset state to fall back
  // on.
  EXPECT_EQ(reply(R"({"Login":{"session_id":")" + kId + R"(","orders":[)" + order("") + "]}}").error(),
            "missing field `two_step`");
}

TEST(OrderRecords, SwapDone) {
  const std::string base = R"({"order_id":")" + kId + R"(","status":"STATUS","send_asset":")" + kOrderAsset +
                           R"(","send_amount":1,"recv_asset":")" + kOrderAsset + R"(","recv_amount":2,"price":1.5})";
  // Puts a status into the base text and returns an empty string on success or the error message.
  // The search is case-sensitive, so it passes over the key "status" and replaces the six letters
  // of STATUS.
  auto with = [&](const std::string& status) {
    std::string s = base;
    s.replace(s.find("STATUS"), 6, status);
    auto m = read_response_message(R"({"Notification":{"SwapDone":)" + s + "}}");
    return m ? std::string() : m.error().message;
  };
  EXPECT_EQ(with("DealerError"), "");
  EXPECT_EQ(with("Failed"),
            "unknown variant `Failed`, expected one of `Success`, `ClientError`, `DealerError`, `ServerError`");
  auto bad_id = read_response_message(R"({"Notification":{"OrderRemoved":{"asset_id":")" + kOrderAsset +
                                      R"(","order_id":"abc"}}})");
  ASSERT_FALSE(bad_id);
  EXPECT_EQ(bad_id.error().message, "invalid value: string \"abc\", expected a hex string of 32 bytes");
}

}  // namespace
}  // namespace brevisto_api

namespace brevisto_api {
namespace {

// Uses reply and kOrderAsset from the unnamed namespace above; within one file both blocks are the
// same namespace.
TEST(PriceRecords, PortfolioAndStreams) {
  auto r = reply(R"({"PortfolioPrices":{"prices_usd":{")" + kOrderAsset + R"(":1.5}}})");
  ASSERT_TRUE(r) << r.error();
  const auto& prices = std::get<PortfolioPricesResponse>(r->value).prices_usd;
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices.at(*AssetId::from_hex(kOrderAsset)), 1.5);
  // Map keys are parsed as asset ids, so a bad key fails the whole reply, with a message that
  // speaks of a map key rather than a value.
  EXPECT_EQ(reply(R"({"PortfolioPrices":{"prices_usd":{"xyz":1.5}}})").error(),
            "invalid value: map key \"xyz\", expected a hex-encoded id");

  auto stream = read_response_message(R"({"Notification":{"UpdatePriceStream":{"asset":")" + kOrderAsset +
                                      R"(","send_bitcoins":true,"price":null,"error_msg":"low"}}})");
  ASSERT_TRUE(stream) << stream.error().text();
  // The update notification carries the same type as the subscription reply. Here the price is
  // null and error_msg is set, so a reader must not count on a price.
  const auto& s = std::get<SubscribePriceStreamResponse>(std::get<Notification>(stream->value).value);
  EXPECT_EQ(s.error_msg, "low");
  EXPECT_FALSE(s.price);
}

}  // namespace
}  // namespace brevisto_api

#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

const std::string kStatusAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

std::expected<Notification, std::string> notification(const std::string& payload) {
  auto m = read_response_message(R"({"Notification":)" + payload + "}");
  if (!m) return std::unexpected(m.error().message);
  return std::get<Notification>(m->value);
}

TEST(ServerStatusRecord, ReadsInAnyOrderAndChecksMembers) {
  const std::string members[] = {
      R"("min_peg_in_amount":-1)", R"("min_peg_out_amount":2)",      R"("server_fee_percent_peg_in":0.1)",
      R"("server_fee_percent_peg_out":0.2)", R"("min_submit_amount":3)", R"("price_band":5)",
      R"("elements_fee_rate":1)", R"("bitcoin_fee_rates":[{"blocks":2,"value":10.5},[6,3]])",
      R"("upload_url":"u")",     R"("policy_asset":")" + kStatusAsset + "\"",
      R"("peg_out_bitcoin_tx_vsize":200)"};
  auto join = [&](bool reverse, std::string_view skip, std::string extra) {
    std::string out = "{" + extra;
    for (std::size_t k = 0; k < 11; ++k) {
      const auto& m = members[reverse ? 10 - k : k];
      if (!skip.empty() && m.find(skip) != std::string::npos) continue;
      if (out.size() > 1) out += ',';
      out += m;
    }
    return out + "}";
  };
  for (const auto& text : {join(false, "", ""), join(true, "", R"("extra":{"a":[null]})")}) {
    auto n = notification(R"({"ServerStatus":)" + text + "}");
    ASSERT_TRUE(n) << n.error();
    const auto& s = std::get<ServerStatus>(n->value);
    EXPECT_EQ(s.min_peg_in_amount, -1);
    EXPECT_EQ(s.elements_fee_rate.value, 1.0);
    EXPECT_EQ(s.price_band, 5.0);
    ASSERT_EQ(s.bitcoin_fee_rates.size(), 2u);
    EXPECT_EQ(s.bitcoin_fee_rates[1].blocks, 6);
    EXPECT_EQ(s.bitcoin_fee_rates[1].value.value, 3.0);
    EXPECT_EQ(s.policy_asset.to_hex(), kStatusAsset);
  }
  EXPECT_EQ(notification(R"({"ServerStatus":)" + join(false, "upload_url", "") + "}").error(),
            "missing field `upload_url`");
  std::string negative = join(false, "", "");
  negative.replace(negative.find(":200"), 4, ":-1");
  EXPECT_EQ(notification(R"({"ServerStatus":)" + negative + "}").error(), "invalid value: integer `-1`, expected u64");
}

TEST(SubscribedValueRecord, Variants) {
  auto n = notification(R"({"SubscribedValue":{"value":{"PegInFeeRate":{"fee_rate":2.5}}}})");
  ASSERT_TRUE(n) << n.error();
  const auto& v = std::get<SubscribedValueNotification>(n->value).value;
  ASSERT_EQ(v.value.index(), 3u);
  EXPECT_EQ(std::get<3>(v.value).fee_rate, 2.5);
  auto last = notification(R"({"SubscribedValue":{"value":{"PegOutFeeRate":{"fee_rate":1}}}})");
  ASSERT_TRUE(last) << last.error();
  EXPECT_EQ(std::get<SubscribedValueNotification>(last->value).value.value.index(), 8u);

  EXPECT_EQ(notification(R"({"SubscribedValue":{"value":{"pegInFeeRate":{"fee_rate":2.5}}}})").error(),
            "unknown variant `pegInFeeRate`, expected one of `PegInMinAmount`, `PegInWalletBalance`, "
            "`PegInFixedFee`, `PegInFeeRate`, `PegOutMinAmount`, `PegOutWalletBalance`, "
            "`PegOutNextBlockFeeRate`, `PegOutFixedFeeVsize`, `PegOutFeeRate`");
  EXPECT_FALSE(notification(R"({"SubscribedValue":{"value":"PegInFeeRate"}})"));
  // Two variants share a payload type; an error names the variant read.
  EXPECT_EQ(notification(R"({"SubscribedValue":{"value":{"PegOutMinAmount":5}}})").error(),
            "invalid type: integer `5`, expected struct variant SubscribedValue::PegOutMinAmount");
  EXPECT_EQ(notification(R"({"SubscribedValue":{"value":{"PegInMinAmount":[]}}})").error(),
            "invalid length 0, expected struct variant SubscribedValue::PegInMinAmount with 1 element");
}

TEST(SmallReplies, ConversionRatesAndUnsubscribe) {
  auto reply = [](const std::string& ok) -> std::expected<Response, std::string> {
    auto m = read_response_message(R"({"Response":[{"Int":1},{"Ok":)" + ok + "}]}");
    if (!m) return std::unexpected(m.error().message);
    return std::get<Response>(std::get<ResponseFrame>(m->value).result.value);
  };
  auto rates = reply(R"({"ConversionRates":{"usd_conversion_rates":{"EUR":0.9,"BRL":5,"EUR":0.8}}})");
  ASSERT_TRUE(rates) << rates.error();
  const auto& map = std::get<ConversionRatesResponse>(rates->value).usd_conversion_rates;
  EXPECT_EQ(map, (std::map<std::string, double>{{"BRL", 5.0}, {"EUR", 0.8}}));
  EXPECT_TRUE(reply(R"({"ConversionRates":{"usd_conversion_rates":{}}})"));

  EXPECT_TRUE(reply(R"({"UnsubscribeValue":{"any":[1]}})"));
  EXPECT_TRUE(reply(R"({"UnsubscribeValue":[]})"));
  EXPECT_EQ(reply(R"({"UnsubscribeValue":null})").error(),
            "invalid type: null, expected struct UnsubscribeValueResponse");
}

}  // namespace
}  // namespace brevisto_api

#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/tests/read_helpers.h"

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

const std::string kRuleAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string kRuleTxid = "0000000000000000000000000000000000000000000000000000000000000001";

template <class T>
std::string read_error(const std::string& text) {
  T v{};
  ReadError err;
  EXPECT_FALSE(from_json(text, v, err)) << text;
  return err.message;
}

using test::read_ok;

TEST(ReadingRules, RecordForms) {
  const LoadPricesResponse expect{*AssetId::from_hex(kRuleAsset), 1.5, std::nullopt};
  const std::string forms[] = {
      R"({"asset":")" + kRuleAsset + R"(","ind":1.5,"last":null})",
      R"({"last":null,"ind":1.5,"asset":")" + kRuleAsset + R"("})",
      // unknown key with a nested value, skipped whole
      R"({"x":[{"a":[1,{"b":null}]},"s"],"ind":1.5,"asset":")" + kRuleAsset + R"("})",
      R"({"asset":")" + kRuleAsset + R"(","ind":1.5})",
      R"([")" + kRuleAsset + R"(",1.5,null])",
  };
  for (const auto& f : forms) EXPECT_EQ(read_ok<LoadPricesResponse>(f), expect) << f;
  EXPECT_EQ(read_ok<SubscribeValueResponse>("{}"), SubscribeValueResponse{});
  EXPECT_EQ(read_ok<SubscribeValueResponse>(R"({"a":1})"), SubscribeValueResponse{});
  EXPECT_EQ(read_ok<SubscribeValueResponse>("[]"), SubscribeValueResponse{});
}

TEST(ReadingRules, RecordErrors) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {R"({"ind":1.5})", "missing field `asset`"},
      {R"({"asset":")" + kRuleAsset + R"(","ind":1,"ind":2})", "duplicate field `ind`"},
      {R"({"asset":null})", "invalid type: null, expected a string"},
      {R"([")" + kRuleAsset + R"("])", "invalid length 1, expected struct LoadPricesResponse with 3 elements"},
      {R"([")" + kRuleAsset + R"(",1,2,3])", "trailing characters"},
      {R"("x")", "invalid type: string \"x\", expected struct LoadPricesResponse"},
      {R"(7)", "invalid type: integer `7`, expected struct LoadPricesResponse"},
      {R"({"asset":"zz"})", "invalid value: string \"zz\", expected a hex-encoded asset id"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_error<LoadPricesResponse>(c.text), c.message) << c.text;
  EXPECT_EQ(read_error<CancelRequest>("[]"), "invalid length 0, expected struct CancelRequest with 1 element");
  // Required members are reported in declaration order.
  EXPECT_EQ(read_error<PegFeeRequest>("{}"), "missing field `send_amount`");
  EXPECT_EQ(read_error<PegFeeRequest>(R"({"send_amount":1})"), "missing field `peg_in`");
}

TEST(ReadingRules, Integers) {
  EXPECT_EQ(read_ok<RegisterDeviceRequest>(R"({"os_type":-2147483648})").os_type, -2147483648);
  EXPECT_EQ(read_error<RegisterDeviceRequest>(R"({"os_type":2147483648})"),
            "invalid value: integer `2147483648`, expected i32");
  EXPECT_EQ(read_error<IssuancePrevout>(R"({"txid":")" + kRuleTxid + R"(","vout":-1})"),
            "invalid value: integer `-1`, expected u32");
  EXPECT_EQ(read_error<IssuancePrevout>(R"({"txid":")" + kRuleTxid + R"(","vout":1.0})"),
            "invalid type: floating point `1.0`, expected u32");
}

TEST(ReadingRules, Reals) {
  struct Case {
    std::string text;
    double value;
  };
  for (const auto& c : {Case{"1", 1.0}, Case{"-0.5", -0.5}, Case{"1e-400", 0.0}, Case{"-1E-400", -0.0},
                        Case{"0." + std::string(400, '0') + "1", 0.0}, Case{"2.5e+3", 2500.0}}) {
    EXPECT_EQ(read_ok<double>(c.text), c.value) << c.text;
  }
  for (const std::string& bad : std::vector<std::string>{"1e400", "-1e400", std::string(400, '9'), "01", "1.", ".5", "-", "1e", "+1"}) {
    EXPECT_FALSE(read_error<double>(bad).empty()) << bad;
  }
  EXPECT_EQ(read_error<double>("1e400"), "number out of range");
}

TEST(ReadingRules, Enumerations) {
  EXPECT_EQ(read_ok<std::vector<AssetType>>(R"(["Base","Quote",{"Base":null}])"),
            (std::vector{AssetType::Base, AssetType::Quote, AssetType::Base}));
  EXPECT_EQ(read_error<AssetType>(R"("base")"), "unknown variant `base`, expected one of `Base`, `Quote`");
  EXPECT_EQ(read_error<HistStatus>(R"("Pending")"),
            "unknown variant `Pending`, expected one of `Mempool`, `Confirmed`, `TxConflict`, `TxNotFound`, "
            "`Elapsed`, `Cancelled`, `UtxoInvalidated`, `Replaced`");
  EXPECT_EQ(read_error<AssetType>(R"({"Base":1})"), "invalid type: integer `1`, expected unit");
  EXPECT_EQ(read_ok<ErrorCode>(R"("NoSuchCode")"), ErrorCode::Unknown);
}

TEST(ReadingRules, AssetPrecisionAboveEightFailsTheReply) {
  const std::string asset = R"({"asset_id":")" + kRuleAsset + R"(","name":"n","ticker":"T","precision":)";
  auto ok = read_response_message(R"({"Response":[{"Int":1},{"Ok":{"Assets":{"assets":[)" + asset +
                                  R"(8,"contract":{"a":[1, 2]}}]}}}]})");
  ASSERT_TRUE(ok) << ok.error().text();
  const auto& a = std::get<AssetsResponse>(std::get<Response>(std::get<ResponseFrame>(ok->value).result.value).value);
  ASSERT_EQ(a.assets.size(), 1u);
  EXPECT_EQ(a.assets[0].precision.value(), 8);
  EXPECT_EQ(a.assets[0].contract->text, R"({"a":[1, 2]})");
  auto bad = read_response_message(R"({"Response":[{"Int":1},{"Ok":{"Assets":{"assets":[)" + asset + "9}]}}}]})");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "asset precision value is out of range: 9, can't be more than 8");
}

TEST(ReadingRules, Strings) {
  EXPECT_EQ(read_ok<std::string>(R"("a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")"), "a\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80");
  for (const char* bad : {R"("\ud83d")", "\"a\x01\"", "\"\xff\"", R"("\x")", "\"abc"}) {
    std::string v;
    ReadError err;
    EXPECT_FALSE(from_json(bad, v, err)) << bad;
  }
  // Writing escapes what must be escaped and round-trips.
  const std::string text = "q\"\\\n\x01\xc3\xa9";
  EXPECT_EQ(to_json(text), "\"q\\\"\\\\\\n\\u0001\xc3\xa9\"");
  EXPECT_EQ(read_ok<std::string>(to_json(text)), text);
}

TEST(DebugForm, RecordsAndMaskedSecrets) {
  auto text = [](const auto& v) { return brevisto_types::debug_text(v); };
  LoginClientRequest login{std::string("KEY"), std::nullopt, "ua", "1"};
  EXPECT_EQ(text(login), R"(LoginClientRequest { api_key: ***, cookie: ***, user_agent: "ua", version: "1" })");
  UpdatePushTokenRequest push{"dev", "tok"};
  EXPECT_EQ(text(push), "UpdatePushTokenRequest { device_key: ***, push_token: *** }");
  LoadPricesResponse p{*AssetId::from_hex(kRuleAsset), 2.0, std::nullopt};
  EXPECT_EQ(text(p), "LoadPricesResponse { asset: " + kRuleAsset + ", ind: Some(2.0), last: None }");
  EXPECT_EQ(text(SubscribeValueResponse{}), "SubscribeValueResponse");
  EXPECT_EQ(text(LoginClientResponse{"session-cookie"}), "LoginClientResponse { cookie: *** }");
  Request ping;
  EXPECT_EQ(text(ping), "Ping");
  Request cancel;
  cancel.value.emplace<23>(CancelRequest{*Hash32::from_hex(kRuleTxid)});
  EXPECT_EQ(text(cancel), "Cancel(CancelRequest { order_id: Hash32(" + kRuleTxid + ") })");
}

}  // namespace
}  // namespace brevisto_api

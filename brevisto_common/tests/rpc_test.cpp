#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/amount.h"
#include "brevisto_common/rpc/rpc.h"
#include "testing/http/server.h"

namespace brevisto_common::rpc {
namespace {

using brevisto_testing::http::Request;
using brevisto_testing::http::Response;
using brevisto_testing::http::Server;

TEST(RpcAmount, DecimalTextToSatoshi) {
  const std::pair<std::string, std::int64_t> ok[] = {
      {"0", 0},
      {"0.5", 50'000'000},
      {"2", 200'000'000},
      {"0.12345678", 12'345'678},
      {"-0.00000001", -1},
      {"1e-05", 1'000},           // a small balance as a JSON writer prints it
      {"1E-8", 1},
      {"1.5e+3", 150'000'000'000},
      {"0.100000000", 10'000'000},  // trailing zeros beyond 8 places are exact
      {"0e-999999999999", 0},
      {"21000000", 2'100'000'000'000'000},
      {"92233720368.54775807", std::numeric_limits<std::int64_t>::max()},
      {"-92233720368.54775808", std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& [text, sat] : ok) {
    auto v = btc_text_to_sat(text);
    ASSERT_TRUE(v.has_value()) << text;
    EXPECT_EQ(*v, sat) << text;
  }
  for (std::string bad : {"", "-", "0.123456789", "1e-9", "92233720368.54775808", "1e300", ".5",
                          "5.", "1e", "0x10", "1 ", "NaN", "\"1\"", "1,5"}) {
    EXPECT_FALSE(btc_text_to_sat(bad).has_value()) << bad;
  }
}

TEST(RpcAmount, JsonValuesReadFromTheirText) {
  auto read = [](std::string_view json_text) {
    return bitcoin_value_from_json(nlohmann::json::parse(json_text));
  };
  EXPECT_EQ(read("0.00001"), 1'000);
  EXPECT_EQ(read("0.00000001"), 1);
  EXPECT_EQ(read("0.1"), 10'000'000);  // not 9,999,999 from 0.1 × 1e8 in binary
  EXPECT_EQ(read("20999999.99999999"), 2'099'999'999'999'999);
  EXPECT_EQ(read("3"), 300'000'000);
  EXPECT_EQ(read("-1.5"), -150'000'000);
  for (std::string bad : {"0.000000001", "\"0.5\"", "null", "true", "[1]", "1e20"}) {
    auto v = read(bad);
    ASSERT_FALSE(v.has_value()) << bad;
    EXPECT_EQ(v.error().text(), "invalid bitcoin value");
  }
}

TEST(RpcRequest, Builders) {
  const std::pair<RpcRequest, std::string> cases[] = {
      {get_balances(), R"({"method":"getbalances","params":null})"},
      {get_new_address(std::nullopt), R"({"method":"getnewaddress","params":{}})"},
      {get_new_address(AddressType::P2shSegwit),
       R"({"method":"getnewaddress","params":{"address_type":"p2sh-segwit"}})"},
      {get_new_address(AddressType::Bech32),
       R"({"method":"getnewaddress","params":{"address_type":"bech32"}})"},
      {send_raw_transaction("0200"), R"({"method":"sendrawtransaction","params":["0200"]})"},
      {sign_raw_transaction_with_wallet(std::vector<std::uint8_t>{0x02, 0xab}),
       R"({"method":"signrawtransactionwithwallet","params":["02ab"]})"},
      {test_mempool_accept({"aa", "bb"}),
       R"({"method":"testmempoolaccept","params":[["aa","bb"]]})"},
      {get_wallet_info(), R"({"method":"getwalletinfo","params":null})"},
      {list_unspent(0), R"({"method":"listunspent","params":{"minconf":0}})"},
      {dump_priv_key("ex1q"), R"({"method":"dumpprivkey","params":{"address":"ex1q"}})"},
      // Members keep their written order, not the alphabetical one.
      {send_to_address("ex1q", 0.5, "ab"),
       R"({"method":"sendtoaddress","params":{"address":"ex1q","amount":0.5,"assetlabel":"ab"}})"},
  };
  for (const auto& [request, expected] : cases) EXPECT_EQ(request.to_json_text(), expected);
}

TEST(RpcReply, ReadsResultAndError) {
  auto both = read_result<int>(R"({"result":null,"error":{"code":-5,"message":"bad"},"id":1})");
  ASSERT_TRUE(both.has_value());
  EXPECT_FALSE(both->result.has_value());
  EXPECT_EQ(both->error, RpcError{"bad"});

  auto ok = read_result<std::string>(R"( {"error":null,"result":"abc"} )");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->result, "abc");
  EXPECT_FALSE(ok->error.has_value());

  auto none = read_result<int>("{}");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->result || none->error);

  for (std::string bad : {R"({"result":1} x)", R"({"result":"1"})", R"({"error":{"code":1}})",
                          R"({"error":"text"})", "[1]", "", "{"}) {
    EXPECT_FALSE(read_result<int>(bad).has_value()) << bad;
  }
}

TEST(RpcCall, AgainstALoopbackNode) {
  Server node;
  node.route("POST", "/", [](const Request& r) {
    auto req = nlohmann::json::parse(r.body);
    if (req["method"] == "getblockcount") return Response::json(R"({"result":42,"error":null})");
    // A node answers a failed call with status 500 and the error in the body.
    if (req["method"] == "fail")
      return Response::json(R"({"result":null,"error":{"code":-8,"message":"nope"}})", 500);
    if (req["method"] == "empty") return Response::json(R"({"result":null,"error":null})");
    if (req["method"] == "login") return Response::text("", 401);
    return Response::json("not json");
  });
  RpcServer server{node.base_url() + "/", "user", "secret"};
  HttpClient client;

  auto count = call<int>(server, {"getblockcount", nullptr}, client);
  ASSERT_TRUE(count.has_value()) << count.error().text();
  EXPECT_EQ(*count, 42);
  auto req = node.requests().at(0);
  EXPECT_EQ(req.body, R"({"method":"getblockcount","params":null})");
  EXPECT_EQ(req.header("content-type"), "application/json");
  EXPECT_EQ(req.header("authorization"), "Basic dXNlcjpzZWNyZXQ=");

  const std::pair<std::string, RpcCallError::Kind> failures[] = {
      {"fail", RpcCallError::Kind::Node},
      {"empty", RpcCallError::Kind::NoResult},
      {"login", RpcCallError::Kind::Http},
      {"garbage", RpcCallError::Kind::Read},
  };
  for (const auto& [method, kind] : failures) {
    auto r = call<int>(server, {method, nullptr}, client);
    ASSERT_FALSE(r.has_value()) << method;
    EXPECT_EQ(r.error().kind, kind) << method << ": " << r.error().text();
  }
  EXPECT_EQ(call<int>(server, {"fail", nullptr}, client).error().text(), "node error: nope");
}

}  // namespace
}  // namespace brevisto_common::rpc

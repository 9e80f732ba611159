#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/amount.h"
#include "brevisto_common/rpc/balances.h"
#include "brevisto_common/rpc/get_transaction.h"
#include "brevisto_common/rpc/get_tx_out.h"
#include "brevisto_common/rpc/records.h"
#include "brevisto_common/rpc/rpc.h"
#include "brevisto_common/rpc/sign_raw_transaction.h"
#include "brevisto_common/rpc/test_mempool_accept.h"
#include "brevisto_common/rpc/wallet_process_psbt.h"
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
      {get_transaction({"ff"}), R"({"method":"gettransaction","params":{"txid":"ff"}})"},
      {get_tx_out({"ff", 3, true}),
       R"({"method":"gettxout","params":{"txid":"ff","n":3,"include_mempool":true}})"},
      {wallet_process_psbt({"cHNldP8=", std::nullopt, std::nullopt}),
       R"({"method":"walletprocesspsbt","params":{"psbt":"cHNldP8="}})"},
      {wallet_process_psbt({"cHNldP8=", true, false}),
       R"({"method":"walletprocesspsbt","params":{"psbt":"cHNldP8=","sign":true,"finalize":false}})"},
      {wallet_process_psbt({"cHNldP8=", std::nullopt, true}),
       R"({"method":"walletprocesspsbt","params":{"psbt":"cHNldP8=","finalize":true}})"},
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
  // A reply nested past the reader's budget is refused before any value is built.
  const auto deep = R"({"result":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  EXPECT_EQ(read_result<nlohmann::json>(deep).error().text(), "recursion limit exceeded at line 1 column 137");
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
    if (req["method"] == "flood") return Response::endless();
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
      {"flood", RpcCallError::Kind::Http},
  };
  for (const auto& [method, kind] : failures) {
    auto r = call<int>(server, {method, nullptr}, client);
    ASSERT_FALSE(r.has_value()) << method;
    EXPECT_EQ(r.error().kind, kind) << method << ": " << r.error().text();
  }
  EXPECT_EQ(call<int>(server, {"fail", nullptr}, client).error().text(), "node error: nope");
  EXPECT_TRUE(call<int>(server, {"flood", nullptr}, client).error().text().starts_with(
      "node request failed: response body too large"));
}

constexpr std::string_view kPolicyHex =
    "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr std::string_view kOtherHex =
    "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
const brevisto_types::AssetId kPolicy = *brevisto_types::AssetId::from_hex(kPolicyHex);
const brevisto_types::AssetId kOther = *brevisto_types::AssetId::from_hex(kOtherHex);

TEST(RpcBalances, ParsesNodeBalances) {
  auto j = nlohmann::json::parse(fmt::format(R"({{"bitcoin":0.5,"{}":2}})", kOtherHex));
  auto map = parse_node_balances(j, kPolicy);
  ASSERT_TRUE(map.has_value()) << map.error().text();
  EXPECT_EQ(*map, (BalanceMap{{kPolicy, 50'000'000}, {kOther, 200'000'000}}));

  // Dust that a JSON writer prints in exponent form, and an upper-case id.
  std::string upper(kOtherHex);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto small = parse_node_balances(
      nlohmann::json::parse(fmt::format(R"({{"bitcoin":0.00000123,"{}":0}})", upper)), kPolicy);
  ASSERT_TRUE(small.has_value()) << small.error().text();
  EXPECT_EQ(*small, (BalanceMap{{kPolicy, 123}, {kOther, 0}}));
}

TEST(RpcBalances, NodeDataOutOfFormatIsAnError) {
  using Kind = NodeBalancesError::Kind;
  const std::pair<std::string, NodeBalancesError> cases[] = {
      {R"({"bitcoin":-0.1})", {Kind::Negative, "bitcoin"}},
      {R"({"bitcoin":"0.1"})", {Kind::InvalidValue, "bitcoin"}},
      {R"({"bitcoin":0.123456789})", {Kind::InvalidValue, "bitcoin"}},
      {R"({"liquid":1})", {Kind::InvalidAsset, "liquid"}},
      {R"({"abcd":1})", {Kind::InvalidAsset, "abcd"}},
      {R"([1])", {Kind::NotAnObject, ""}},
  };
  for (const auto& [text, expected] : cases) {
    auto map = parse_node_balances(nlohmann::json::parse(text), kPolicy);
    ASSERT_FALSE(map.has_value()) << text;
    EXPECT_EQ(map.error(), expected) << text << ": " << map.error().text();
  }
}

TEST(RpcBalances, AddBalances) {
  auto sum = add_balances({{kPolicy, 1}}, {{kPolicy, 2}, {kOther, 3}});
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(*sum, (BalanceMap{{kPolicy, 3}, {kOther, 3}}));
  EXPECT_FALSE(add_balances({{kOther, std::numeric_limits<std::int64_t>::max()}}, {{kOther, 1}})
                   .has_value());
}

TEST(RpcBalances, ReadsGetBalancesReply) {
  auto body = fmt::format(
      R"({{"result":{{"mine":{{"trusted":{{"bitcoin":1.25,"{0}":0.00001}},
          "untrusted_pending":{{"bitcoin":0.001}},"immature":{{}}}}}},"error":null,"id":null}})",
      kOtherHex);
  auto reply = read_result<nlohmann::json>(body);
  ASSERT_TRUE(reply.has_value() && reply->result);
  auto balances = read_get_balances(*reply->result, kPolicy);
  ASSERT_TRUE(balances.has_value()) << balances.error().text();
  EXPECT_EQ(balances->mine.trusted, (BalanceMap{{kPolicy, 125'000'000}, {kOther, 1'000}}));
  EXPECT_EQ(balances->mine.untrusted_pending, (BalanceMap{{kPolicy, 100'000}}));
  EXPECT_TRUE(balances->mine.immature.empty());
  EXPECT_FALSE(balances->watchonly.has_value());

  auto broken = read_get_balances(nlohmann::json::parse(R"({"mine":{"trusted":[]}})"), kPolicy);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().text(), "node balances `mine.trusted` are not a JSON object");
}

TEST(RpcRecords, SingleKeySegwit) {
  const std::string p2wpkh = "0014" + std::string(40, 'a');
  const std::string p2sh = "a914" + std::string(40, 'b') + "87";
  const std::string p2wsh = "0020" + std::string(64, 'c');
  const struct {
    std::string script;
    std::optional<std::string> redeem;
    bool expected;
  } cases[] = {
      {p2wpkh, std::nullopt, true},
      {p2sh, p2wpkh, true},
      {p2sh, std::nullopt, false},
      {p2sh, p2wsh, false},
      {p2wsh, std::nullopt, false},
      {p2wpkh + "00", std::nullopt, false},
      {"a914" + std::string(40, 'b') + "88", p2wpkh, false},
  };
  for (const auto& c : cases) {
    nlohmann::json j = {{"txid", "ff"}, {"vout", 1}, {"scriptPubKey", c.script},
                        {"amount", 0.00001}, {"asset", kPolicyHex}, {"confirmations", 3}};
    if (c.redeem) j["redeemScript"] = *c.redeem;
    auto item = j.get<UnspentItem>();
    EXPECT_EQ(item.amount, 1'000);
    EXPECT_EQ(is_single_key_segwit(item), c.expected) << c.script;
  }
}

TEST(RpcRecords, ReplyRecords) {
  auto out = read_result<GetTxOutValue>(
      R"({"result":{"bestblock":"bb","confirmations":0,"valuecommitment":"08aa",
          "assetcommitment":"0aff","scriptPubKey":{"asm":"","hex":"0014aa"}},"error":null})");
  ASSERT_TRUE(out.has_value()) << out.error().text();
  EXPECT_FALSE(out->result->value.has_value());
  EXPECT_EQ(out->result->script_pub_key, (elements::Bytes{0x00, 0x14, 0xaa}));

  auto tx = read_result<GetTransactionResp>(
      R"({"result":{"txid":"t","hex":"02","confirmations":2,"blockheight":7,
          "amount":{"bitcoin":-0.0001},"fee":{"bitcoin":0.0000025}}})");
  ASSERT_TRUE(tx.has_value()) << tx.error().text();
  EXPECT_EQ(tx->result->amount.at("bitcoin"), -10'000);
  EXPECT_EQ(tx->result->fee.at("bitcoin"), 250);
  EXPECT_EQ(tx->result->blockheight, 7);

  auto signed_tx = read_result<SignRawTransactionWithWallet>(
      R"({"result":{"hex":"02","complete":false,"errors":[{"txid":"t","vout":0,"error":"no key"}]}})");
  ASSERT_TRUE(signed_tx.has_value()) << signed_tx.error().text();
  EXPECT_EQ(signed_tx->result->errors, std::vector<std::string>{"no key"});

  auto psbt = read_result<WalletProcessPsbtResp>(R"({"result":{"psbt":"cA==","complete":true}})");
  ASSERT_TRUE(psbt.has_value());
  EXPECT_TRUE(psbt->result->complete);

  // Wrong shapes and out-of-format values are read errors.
  for (std::string bad : {
           R"({"result":{"bestblock":"bb","confirmations":0,"scriptPubKey":{"hex":"zz"}}})",
           R"({"result":{"bestblock":"bb","confirmations":0,"value":1e-9,"scriptPubKey":{"hex":""}}})",
           R"({"result":{"confirmations":0,"scriptPubKey":{"hex":""}}})"}) {
    EXPECT_FALSE(read_result<GetTxOutValue>(bad).has_value()) << bad;
  }
}

TEST(RpcMempool, VerdictsFromALoopbackNode) {
  Server node;
  std::string answer;
  node.route("POST", "/", [&](const Request&) { return Response::json(answer); });
  RpcServer server{node.base_url() + "/", "u", "p"};
  HttpClient client;
  using Kind = MempoolTestError::Kind;

  answer = R"({"result":[{"txid":"aa","allowed":true}],"error":null})";
  EXPECT_TRUE(check_mempool_accept(server, "0200", client).has_value());
  EXPECT_EQ(nlohmann::json::parse(node.requests().back().body)["params"],
            nlohmann::json::parse(R"([["0200"]])"));

  answer = R"({"result":[{"txid":"aa","allowed":false,"reject-reason":"min relay fee not met"}]})";
  auto rejected = check_mempool_accept(server, "0200", client);
  ASSERT_FALSE(rejected.has_value());
  EXPECT_EQ(rejected.error().text(), "transaction rejected, txid: aa, reason: min relay fee not met");

  for (std::string invalid : {R"({"result":[]})", R"({"result":[{"allowed":true}]})",
                              R"({"result":null})", "oops"}) {
    answer = invalid;
    auto r = check_mempool_accept(server, "0200", client);
    ASSERT_FALSE(r.has_value()) << invalid;
    EXPECT_EQ(r.error().kind, Kind::InvalidResult) << invalid;
    EXPECT_EQ(r.error().text(), "invalid mempool test result");
  }

  answer = R"({"result":null,"error":{"code":-22,"message":"TX decode failed"}})";
  auto failed = check_mempool_accept(server, "zz", client);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().text(), "request failed: node error: TX decode failed");
}

}  // namespace
}  // namespace brevisto_common::rpc

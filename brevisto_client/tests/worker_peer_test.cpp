// The worker against the trading-server test peer over a loopback
// WebSocket: the login sequence of a new connection and a blocking request,
// with the ids in the forms the server sees.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/address_registration.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/ws_link.h"
#include "brevisto_types/config.h"
#include "testing/electrum/electrum_server.h"
#include "testing/ws/trading_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;

TEST(WorkerPeer, LogsInOnConnectionAndWaitsForItsOwnReply) {
  CaptureLogger logs;
  brevisto_testing::ws::TradingServer peer;
  const std::string session(64, '5');
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), session);

  WorkerHarness w;
  w.real_clock = true;
  w.link_factory = to_peer(peer.port());
  w.start();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); }))
      << logs.dump();

  std::vector<std::string> names;
  for (const auto& r : peer.requests()) {
    names.push_back(r.name);
    EXPECT_TRUE(r.id_json.starts_with("{\"Int\":")) << r.id_json;
  }
  // Without a wallet the market asks only for its list.
  EXPECT_EQ(names,
            (std::vector<std::string>{"LoginClient", "Assets", "ServerStatus", "Login", "RegisterDevice", "Market"}));
  EXPECT_NE(peer.requests()[0].body_json.find("\"user_agent\":\"BreVistoApp\""), std::string::npos);
  EXPECT_EQ(w.store->stored().device_key, "peer-device");
  EXPECT_EQ(w.store->stored().session_id->to_hex(), session);
  const auto status = w.posts_of(brevisto::proto::From::kServerStatus);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].server_status().bitcoin_fee_rates(0).value(), 3.5);

  bool pinged = false;
  w.on_worker([&](WorkerData& data) {
    auto reply = send_server_request(data, api::make_request<api::request_case("Ping")>(), 10);
    pinged = reply && api::response_is<api::response_case("Ping")>(*reply);
  });
  EXPECT_TRUE(pinged);
  EXPECT_TRUE(peer.requests().back().id_json.starts_with("{\"String\":\"")) << peer.requests().back().id_json;
}

// The addresses of every RegisterAddresses request the peer received.
std::vector<std::vector<std::string>> registered_batches(const brevisto_testing::ws::TradingServer& peer) {
  std::vector<std::vector<std::string>> out;
  for (const auto& r : peer.requests()) {
    if (r.name != "RegisterAddresses") continue;
    const auto body = nlohmann::json::parse(r.body_json);
    EXPECT_EQ(body["device_key"], "peer-device");
    out.push_back(body["addresses"].get<std::vector<std::string>>());
  }
  return out;
}

TEST(WorkerPeer, RegistersTheWalletsAddressesInBatchesAfterLogin) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));
  peer.answer_err("RegisterAddresses", "InvalidParams", "not now");

  // Each chain is registered up to 100 past the highest index among the
  // wallet's unspent outputs.
  std::map<std::pair<std::string, std::string>, std::uint32_t> used;
  for (const auto& o : wallet["outputs"]) {
    if (o["spent"].get<bool>()) continue;
    auto& u = used[{o["script_type"].get<std::string>(), o["chain"].get<std::string>()}];
    u = std::max(u, o["index"].get<std::uint32_t>());
  }
  const std::array<std::uint32_t, 2> nested{used[{"p2sh-p2wpkh", "external"}] + 100,
                                            used[{"p2sh-p2wpkh", "internal"}] + 100};
  const std::array<std::uint32_t, 2> native{used[{"p2wpkh", "external"}] + 100, used[{"p2wpkh", "internal"}] + 100};
  std::string first_nested;
  for (const auto& a : wallet["addresses"]) {
    if (a["script_type"] == "p2sh-p2wpkh" && a["chain"] == "external" && a["index"] == 0) first_nested = a["address"];
  }
  ASSERT_FALSE(first_nested.empty());

  WorkerHarness w;
  w.real_clock = true;
  w.link_factory = to_peer(peer.port());
  w.start(brevisto_types::Env::LocalRegtest);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); }))
      << logs.dump();
  EXPECT_TRUE(registered_batches(peer).empty());  // no wallet yet

  w.use_electrum(electrum.port());
  brevisto::proto::To login;
  login.mutable_login()->set_mnemonic(wallet["mnemonic"].get<std::string>());
  w.send_ui(login);

  // Refused: the counters stay, and each trigger asks for the same first batch.
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kSyncComplete).empty(); }));
  ASSERT_TRUE(eventually([&] { return logs.has_prefix("ERROR brevisto_client::worker addresses registration failed: "); }))
      << logs.dump();
  EXPECT_TRUE(logs.has(
      "ERROR brevisto_client::worker addresses registration failed: Error { code: InvalidParams, message: \"not now\" }"))
      << logs.dump();
  EXPECT_TRUE(logs.has_prefix(fmt::format(
      "DEBUG brevisto_client::worker register nested addresses, is_internal: false, first: {}, last: ", first_nested)));
  w.settle();
  for (const auto& batch : registered_batches(peer)) {
    ASSERT_EQ(batch.size(), 100u);
    EXPECT_EQ(batch.front(), first_nested);
  }
  EXPECT_EQ(w.store->stored().single_sig_registered.value, (std::array<std::uint32_t, 2>{0, 0}));

  // Accepted: batch after batch until every chain is 100 past its highest
  // used index, the counters saved as they move.
  peer.answer_ok("RegisterAddresses", R"({"RegisterAddresses":null})");
  const auto refused = registered_batches(peer).size();
  // A batch refused just before may still be on its way back: the test
  // keeps triggering (a no-op while a batch is out) as syncs would.
  ASSERT_TRUE(eventually([&] {
    w.on_worker([](WorkerData& data) { register_addresses(data); });
    const auto s = w.store->stored();
    return s.single_sig_registered.value == nested && s.single_sig_registered_native.value == native;
  })) << logs.dump();
  w.settle();
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker address registration succeed"));
  EXPECT_EQ(w.store->stored().multi_sig_registered, 0u);  // no AMP account

  const auto batches = registered_batches(peer);
  std::set<std::string> accepted;
  std::size_t sent = 0;
  for (std::size_t i = refused; i < batches.size(); ++i) {
    EXPECT_LE(batches[i].size(), 100u);
    sent += batches[i].size();
    accepted.insert(batches[i].begin(), batches[i].end());
  }
  EXPECT_EQ(sent, accepted.size()) << "an address went twice";
  EXPECT_EQ(accepted.size(), std::size_t{nested[0] + nested[1] + native[0] + native[1]});
  for (const auto& a : wallet["addresses"]) EXPECT_TRUE(accepted.contains(a["address"].get<std::string>())) << a["name"];
}

}  // namespace
}  // namespace brevisto_client::worker

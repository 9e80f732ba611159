// The worker against the trading-server test peer over a loopback
// WebSocket: the login sequence of a new connection and a blocking request,
// with the ids in the forms the server sees.

#include <gtest/gtest.h>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/ws_link.h"
#include "brevisto_types/config.h"
#include "testing/ws/trading_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;

// The worker's connect goes to the peer instead of the environment's server.
ServerLinkFactory to_peer(std::uint16_t port) {
  class Redirect final : public ServerLink {
   public:
    Redirect(std::unique_ptr<ServerLink> inner, std::uint16_t port) : inner_(std::move(inner)), port_(port) {}
    bool send(WsCommand command) override {
      if (auto* connect = std::get_if<WsConnect>(&command)) {
        connect->host = "127.0.0.1";
        connect->port = port_;
        connect->use_tls = false;
      }
      return inner_->send(std::move(command));
    }
    bool reconnect_hint() override { return inner_->reconnect_hint(); }

   private:
    std::unique_ptr<ServerLink> inner_;
    std::uint16_t port_;
  };
  return [port](WsCallback callback) -> std::unique_ptr<ServerLink> {
    return std::make_unique<Redirect>(ws_link_factory()(std::move(callback)), port);
  };
}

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
  EXPECT_EQ(names, (std::vector<std::string>{"LoginClient", "Assets", "ServerStatus", "Login", "RegisterDevice"}));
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

}  // namespace
}  // namespace brevisto_client::worker

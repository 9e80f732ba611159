// The worker against the trading-server test peer over a loopback
// WebSocket: the login sequence of a new connection and a blocking request,
// with the ids in the forms the server sees.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/address_registration.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/ws_link.h"
#include "brevisto_types/config.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"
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

// With the proxy on from the start (the app sends it right after starting
// the library), every connection the trading peer sees comes through the
// SOCKS5 relay: not one goes to it directly first.
TEST(WorkerPeer, WithTheProxyOnNothingReachesThePeerDirectlyFromTheStart) {
  ::unsetenv("SOCKS_SERVER");
  CaptureLogger logs;
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));
  brevisto_testing::electrum::Socks5Relay relay;

  // The connects the worker hands to its real connection.
  struct Seen {
    std::mutex mutex;
    std::vector<std::optional<brevisto_types::ProxyAddress>> proxies;
  };
  auto seen = std::make_shared<Seen>();
  class Recorder final : public ServerLink {
   public:
    Recorder(std::unique_ptr<ServerLink> inner, std::shared_ptr<Seen> seen)
        : inner_(std::move(inner)), seen_(std::move(seen)) {}
    bool send(WsCommand command) override {
      if (auto* connect = std::get_if<WsConnect>(&command)) {
        std::lock_guard lock(seen_->mutex);
        seen_->proxies.push_back(connect->proxy);
      }
      return inner_->send(std::move(command));
    }
    bool reconnect_hint() override { return inner_->reconnect_hint(); }

   private:
    std::unique_ptr<ServerLink> inner_;
    std::shared_ptr<Seen> seen_;
  };

  WorkerHarness w;
  w.real_clock = true;
  w.send_proxy_choice = false;
  w.link_factory = [inner = to_peer(peer.port()), seen](WsCallback callback) -> std::unique_ptr<ServerLink> {
    return std::make_unique<Recorder>(inner(std::move(callback)), seen);
  };
  w.start();
  brevisto::proto::To proxy;
  proxy.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
  proxy.mutable_proxy_settings()->mutable_proxy()->set_port(relay.port());
  w.send_ui(proxy);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); }))
      << logs.dump();

  const std::string target = fmt::format("127.0.0.1:{}", peer.port());
  std::size_t relayed = 0;
  for (const auto& r : relay.requests()) relayed += r == target;
  EXPECT_GE(relayed, 1u);
  EXPECT_EQ(peer.server().tcp_accepted(), relayed);
  std::lock_guard lock(seen->mutex);
  ASSERT_FALSE(seen->proxies.empty());
  for (const auto& p : seen->proxies) {
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->address.port, relay.port());
  }
}

// A worker logged in to the peer, on the machine's clock.
struct PeerWorker {
  PeerWorker() {
    peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));
    w.real_clock = true;
    w.link_factory = to_peer(peer.port());
    w.start();
    connected = eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); });
  }
  // A blocking Ping on the worker thread: its error text, empty on success.
  std::string ping(std::uint64_t timeout_seconds) {
    std::string error = "no answer";
    w.on_worker([&](WorkerData& data) {
      auto reply = send_server_request(data, api::make_request<api::request_case("Ping")>(), timeout_seconds);
      error = reply ? std::string() : reply.error().text();
    });
    return error;
  }
  brevisto_testing::ws::TradingServer peer;
  WorkerHarness w;
  bool connected = false;
};

// Replies to other ids, several a second, do not hold a blocking request
// past its time-out.
TEST(WorkerPeer, OtherRepliesCannotHoldABlockingRequest) {
  CaptureLogger logs;
  PeerWorker p;
  ASSERT_TRUE(p.connected) << logs.dump();
  p.peer.handle_with("Ping", [](const std::string&, const std::string&) { return std::vector<std::string>{}; });
  std::atomic<bool> done{false};
  std::atomic<bool> gave_up{false};
  std::thread flood([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done) {
      if (std::chrono::steady_clock::now() > until) {
        gave_up = true;
        return;
      }
      p.peer.push_response(R"({"String":"0"})", R"({"Ping":null})");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const auto error = p.ping(1);
  done = true;
  flood.join();
  EXPECT_EQ(error, "Request timeout");
  EXPECT_FALSE(gave_up) << "the request ended only when the replies stopped";
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker discard old response: String(\"0\")"));
}

// Replies that arrive while nothing waits are kept up to a bound, and the
// next request still gets its own answer.
TEST(WorkerPeer, RepliesNobodyWaitsForAreBounded) {
  CaptureLogger logs;
  PeerWorker p;
  ASSERT_TRUE(p.connected) << logs.dump();
  p.peer.answer_ok("Ping", R"({"Ping":null})");
  for (int i = 0; i < 1000; ++i) p.peer.push_response(R"({"String":"0"})", R"({"Ping":null})");
  // Frames arrive in order: once the message after them is shown, every
  // reply before it is queued.
  p.peer.push_notification(R"({"LocalMessage":{"title":"t","body":"b","details":{"Other":null}}})");
  ASSERT_TRUE(eventually([&] { return !p.w.posts_of(brevisto::proto::From::kLocalMessage).empty(); }))
      << logs.dump();
  EXPECT_EQ(p.ping(10), "");
  const auto discarded = logs.count_containing("discard old response: String(\"0\")");
  EXPECT_GE(discarded, 1u);
  EXPECT_LE(discarded, kMaxQueuedResponses);
}

// A request waiting when the link drops ends at once with its error.
TEST(WorkerPeer, ARequestWaitingWhenTheLinkDropsEndsAtOnce) {
  CaptureLogger logs;
  PeerWorker p;
  ASSERT_TRUE(p.connected) << logs.dump();
  std::atomic<bool> asked{false};
  p.peer.handle_with("Ping", [&](const std::string&, const std::string&) {
    asked = true;
    return std::vector<std::string>{};
  });
  std::thread dropper([&] {
    if (eventually([&] { return asked.load(); })) p.peer.server().drop();
  });
  const auto started = std::chrono::steady_clock::now();
  const auto error = p.ping(15);
  const auto waited = std::chrono::steady_clock::now() - started;
  dropper.join();
  EXPECT_EQ(error, "Disconnected");
  EXPECT_LT(waited, std::chrono::seconds(15));
  EXPECT_FALSE(logs.has("ERROR brevisto_client::worker request timeout"));
}

// The Threads line of /proc/self/status.
std::size_t thread_count() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("Threads:")) return std::stoul(line.substr(8));
  }
  return 0;
}

// A burst of broadcast requests from the server is queued on the wallet
// session's own thread: no thread per notification, every one answered, and
// the worker still answers.
TEST(WorkerPeer, ABurstOfBroadcastNotificationsKeepsThreadsBounded) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto electrum = fixture_electrum();
  ASSERT_TRUE(electrum);
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));
  peer.answer_ok("Ping", R"({"Ping":null})");

  WorkerHarness w;
  w.real_clock = true;
  w.link_factory = to_peer(peer.port());
  w.start(brevisto_types::Env::LocalRegtest);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); }))
      << logs.dump();
  w.use_electrum(electrum->port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kSyncComplete).empty(); })) << logs.dump();
  w.settle();

  const std::string tx = elements::hex_encode(elements::Transaction{}.serialize(true));
  const std::string notification = R"({"Market":{"tx_broadcast":{"tx":")" + tx + R"("}}})";
  constexpr std::size_t kBurst = 300;
  const auto before = thread_count();
  for (std::size_t i = 0; i < kBurst; ++i) peer.push_notification(notification);
  // Every notification ends in one result line for the single-signature
  // account (sent, refused or queue full) and one for the missing AMP one.
  const auto results = [&] {
    return logs.count_containing("tx broadcast failed: ") + logs.count_containing("tx broadcast succeed");
  };
  std::size_t peak = before;
  ASSERT_TRUE(eventually([&] {
    peak = std::max(peak, thread_count());
    return results() >= 2 * kBurst;
  })) << results();
  // A few threads may come and go with the wallet's own scans.
  EXPECT_LE(peak, before + 8) << "threads before the burst: " << before;

  bool pinged = false;
  w.on_worker([&](WorkerData& data) {
    pinged = send_server_request(data, api::make_request<api::request_case("Ping")>(), 10).has_value();
  });
  EXPECT_TRUE(pinged);
}

// A worker link that notes the worker clock's time of each Connect.
ServerLinkFactory noting_connects(ServerLinkFactory inner, std::shared_ptr<Clock> clock,
                                  std::shared_ptr<std::vector<Clock::Instant>> at, std::shared_ptr<std::mutex> mutex) {
  class Noting final : public ServerLink {
   public:
    Noting(std::unique_ptr<ServerLink> inner, std::shared_ptr<Clock> clock,
           std::shared_ptr<std::vector<Clock::Instant>> at, std::shared_ptr<std::mutex> mutex)
        : inner_(std::move(inner)), clock_(std::move(clock)), at_(std::move(at)), mutex_(std::move(mutex)) {}
    bool send(WsCommand command) override {
      if (std::holds_alternative<WsConnect>(command)) {
        std::lock_guard lock(*mutex_);
        at_->push_back(clock_->now());
      }
      return inner_->send(std::move(command));
    }
    bool reconnect_hint() override { return inner_->reconnect_hint(); }

   private:
    std::unique_ptr<ServerLink> inner_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<std::vector<Clock::Instant>> at_;
    std::shared_ptr<std::mutex> mutex_;
  };
  return [=](WsCallback callback) -> std::unique_ptr<ServerLink> {
    return std::make_unique<Noting>(inner(std::move(callback)), clock, at, mutex);
  };
}

// With a wallet loaded, a server that accepts each link and closes it at
// once is connected again at the back-off's pace (each wait at least the
// first delay less its jitter), not in a loop; the link itself never
// connects on its own.
TEST(WorkerPeer, AServerThatClosesEveryLinkIsReconnectedAtTheBackOffsPace) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(std::string(brevisto_types::config::kLiquidPolicyAsset), std::string(64, '5'));

  WorkerHarness w;  // on the test clock
  auto at = std::make_shared<std::vector<Clock::Instant>>();
  auto mutex = std::make_shared<std::mutex>();
  w.link_factory = noting_connects(to_peer(peer.port()), w.clock, at, mutex);
  w.start(brevisto_types::Env::LocalRegtest);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kServerConnected).empty(); }))
      << logs.dump();
  w.use_electrum(electrum.port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(brevisto::proto::From::kLogin).empty(); })) << logs.dump();
  w.settle();

  peer.server().set_accept_mode(brevisto_testing::ws::AcceptMode::CloseAtOnce);
  const auto handshakes = peer.server().handshakes();
  std::size_t first = 0;
  {
    std::lock_guard lock(*mutex);
    first = at->size();
  }
  peer.server().drop();
  constexpr std::size_t kLinks = 6;
  ASSERT_TRUE(eventually([&] {
    std::lock_guard lock(*mutex);
    return at->size() >= first + kLinks;
  })) << logs.dump();
  std::vector<Clock::Instant> connects;
  {
    std::lock_guard lock(*mutex);
    connects.assign(at->begin() + static_cast<std::ptrdiff_t>(first), at->end());
  }
  for (std::size_t i = 1; i < connects.size(); ++i) {
    EXPECT_GE(connects[i] - connects[i - 1], std::chrono::milliseconds(700)) << i;
  }
  EXPECT_GE(connects.back() - connects.front(), std::chrono::seconds(7));
  EXPECT_TRUE(logs.has_prefix("DEBUG brevisto_client::worker server link ended early, next connect in "));
  // Every handshake the server saw followed a Connect of the worker.
  EXPECT_LE(peer.server().handshakes() - handshakes, connects.size());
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

#pragma once
// A worker on its own thread with a test clock, an in-memory settings store,
// a scripted trading-server link and a recording app poster; the tests talk
// to it only through its channel.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/eventually.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/worker.h"
#include "brevisto_client/worker/ws_link.h"
#include "base/log.h"
#include "testing/paths/test_paths.h"

namespace brevisto_client::worker::testing {

namespace blog = base::log;
using brevisto_client::testing::CaptureLogger;

using brevisto_client::testing::eventually;


// The name of a request's case ("LoginClient").
inline std::string_view request_name(const brevisto_api::Request& request) {
  return brevisto_api::Request::kNames[request.value.index()];
}

// Answers requests synchronously, on the worker thread, through the
// worker's own connection callback: integer ids arrive as Ws messages,
// text ids on the response channel before the blocking wait starts.
class FakeLink final : public ServerLink {
 public:
  using Answer = std::function<std::optional<brevisto_api::ResponseResult>(const brevisto_api::Request&)>;

  struct Shared {
    std::mutex mutex;
    std::vector<WsCommand> commands;
    WsCallback callback;
    Answer answer;
    bool connect_succeeds = true;
    int hints = 0;
  };

  explicit FakeLink(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  bool send(WsCommand command) override {
    WsCallback callback;
    Answer answer;
    bool connects = false;
    {
      std::lock_guard lock(shared_->mutex);
      shared_->commands.push_back(command);
      callback = shared_->callback;
      answer = shared_->answer;
      connects = shared_->connect_succeeds;
    }
    if (std::holds_alternative<WsConnect>(command)) {
      if (connects && !connected_) {
        connected_ = true;
        callback(WsConnected{});
      }
    } else if (std::holds_alternative<WsDisconnect>(command)) {
      if (connected_) {
        connected_ = false;
        callback(WsDisconnected{});
      }
    } else if (auto* request = std::get_if<brevisto_api::RequestMessage>(&command)) {
      if (connected_ && answer) {
        if (auto result = answer(request->request)) {
          brevisto_api::ResponseFrame frame{request->id, std::move(*result)};
          callback(brevisto_api::ResponseMessage{std::move(frame)});
        }
      }
    }
    return true;
  }
  bool reconnect_hint() override {
    std::lock_guard lock(shared_->mutex);
    ++shared_->hints;
    return true;
  }

 private:
  std::shared_ptr<Shared> shared_;
  bool connected_ = false;
};

inline brevisto_api::ResponseResult ok(brevisto_api::Response response) { return {std::move(response)}; }
template <std::size_t I, typename... A>
brevisto_api::ResponseResult ok_case(A&&... args) {
  brevisto_api::Response response;
  response.value.template emplace<I>(std::forward<A>(args)...);
  return {std::move(response)};
}
inline brevisto_api::ResponseResult err(brevisto_api::ErrorCode code, std::string message) {
  return {brevisto_api::Error{code, std::move(message)}};
}

// The machine's clock, with a wall clock the test can move on (the machine
// slept) while timers and peers keep real time.
class SkewableSystemClock final : public Clock {
 public:
  Instant now() override { return std::chrono::steady_clock::now(); }
  WallTime wall_now() override {
    return std::chrono::system_clock::now() + std::chrono::nanoseconds(skew_ns_.load());
  }
  std::chrono::steady_clock::time_point real_deadline(Instant deadline) override { return deadline; }
  void waited_until(Instant) override {}
  void skew_wall(std::chrono::nanoseconds by) { skew_ns_ += by.count(); }

 private:
  std::atomic<std::int64_t> skew_ns_{0};
};

// Time moves only when the test advances it, while the peers keep real
// time: a wait whose deadline has come ends at once, any other waits for a
// message (advance, then settle(), to let a timer run).
class HeldClock final : public Clock {
 public:
  Instant now() override {
    std::lock_guard lock(mutex_);
    return Instant{} + std::chrono::hours(1) + offset_;
  }
  WallTime wall_now() override {
    std::lock_guard lock(mutex_);
    return std::chrono::system_clock::now() + offset_;
  }
  std::chrono::steady_clock::time_point real_deadline(Instant deadline) override {
    return deadline <= now() ? std::chrono::steady_clock::now() : std::chrono::steady_clock::now() + std::chrono::hours(1);
  }
  void waited_until(Instant) override {}
  void advance(std::chrono::nanoseconds by) {
    std::lock_guard lock(mutex_);
    offset_ += by;
  }

 private:
  std::mutex mutex_;
  std::chrono::nanoseconds offset_{0};
};

class WorkerHarness {
 public:
  WorkerHarness() {
    static int counter = 0;
    dir_ = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" /
           fmt::format("worker_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), ++counter);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    link_ = std::make_shared<FakeLink::Shared>();
    store = std::make_shared<MemorySettingsStore>();
    clock = std::make_shared<TestClock>();
  }
  ~WorkerHarness() { stop(); }

  // Starts the worker; `hooks` and the store's content as set before.
  void start(brevisto_types::Env env = brevisto_types::Env::Testnet) {
    auto [tx, rx] = brevisto_common::channel<WorkerMessage>();
    sender_ = tx;
    WorkerStart start;
    start.sender = tx;
    start.receiver = std::move(rx);
    start.work_dir = dir_.string();
    start.version = "1.2.3";
    start.env = env;
    start.clock = held_clock   ? std::shared_ptr<Clock>(held_clock)
                  : real_clock ? std::shared_ptr<Clock>(system_clock)
                               : std::shared_ptr<Clock>(clock);
    start.reply_timeout = reply_timeout;
    start.amp_clock = amp_clock;
    start.settings = store;
    start.hooks = hooks;
    start.pin_server = pin_server;
    start.relay_url = relay_url;
    auto link = link_;
    if (link_factory) {
      start.link_factory = link_factory;
    } else start.link_factory = [link](WsCallback callback) {
      {
        std::lock_guard lock(link->mutex);
        link->callback = std::move(callback);
      }
      return std::make_unique<FakeLink>(link);
    };
    start.post = [this](brevisto::proto::From& msg) {
      std::lock_guard lock(mutex_);
      posts_.push_back(msg);
      ready_.notify_all();
      return accept_posts;
    };
    thread_ = std::thread(run_worker, std::move(start));
    // As the app does, the proxy choice (here none) follows the start.
    if (send_proxy_choice) {
      brevisto::proto::To proxy;
      proxy.mutable_proxy_settings();
      send_ui(std::move(proxy));
    }
  }

  void send(WorkerMessage message) { ASSERT_TRUE(sender_.send(std::move(message))); }
  void send_ui(brevisto::proto::To msg) { send(Ui{std::move(msg)}); }
  // Points the wallet sessions at an Electrum peer on loopback (plain TCP).
  void use_electrum(std::uint16_t port) {
    brevisto::proto::To network;
    auto* custom = network.mutable_network_settings()->mutable_custom();
    custom->set_host("127.0.0.1");
    custom->set_port(port);
    custom->set_use_tls(false);
    send_ui(network);
  }
  // Logs in with a recovery phrase.
  void login_phrase(const std::string& mnemonic) {
    brevisto::proto::To login;
    login.mutable_login()->set_mnemonic(mnemonic);
    send_ui(login);
  }
  // Starts on the real clock with no trading server, points the wallet at
  // the Electrum peer on `electrum_port` and logs in with `mnemonic`.
  void start_wallet(std::uint16_t electrum_port, const std::string& mnemonic) {
    real_clock = true;
    connect_succeeds(false);
    start(brevisto_types::Env::LocalRegtest);
    use_electrum(electrum_port);
    login_phrase(mnemonic);
  }
  // Waits until the first sync is complete and the last balance update holds
  // `want` (asset hex to amount): the first update can come before the sync.
  bool synced_to(const std::map<std::string, std::int64_t>& want) {
    using brevisto::proto::From;
    return eventually([&] { return !posts_of(From::kSyncComplete).empty(); }) && eventually([&] {
             const auto updates = posts_of(From::kBalanceUpdate);
             return !updates.empty() && balances_of(updates.back()) == want;
           });
  }
  // Runs `fn` on the worker thread and waits for it.
  void on_worker(std::function<void(WorkerData&)> fn) {
    auto [done, finished] = brevisto_common::oneshot<int>();
    send(WalletConnect{[fn = std::move(fn), done = std::move(done)](WorkerData& data) mutable {
      fn(data);
      (void)done.send(1);
    }});
    ASSERT_TRUE(finished.recv_for(std::chrono::seconds(20)).has_value());
  }
  // Waits until the worker has taken the connection's Connected event.
  void wait_connected() {
    for (int i = 0; i < 2000; ++i) {
      bool connected = false;
      on_worker([&](WorkerData& data) { connected = data.connected; });
      if (connected) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the worker never connected";
  }
  // Waits until the worker has handled everything sent before.
  void settle() {
    on_worker([](WorkerData&) {});
  }

  void stop() {
    if (!thread_.joinable()) return;
    (void)sender_.send(Quit{});
    thread_.join();
  }
  bool ended_within(std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (!sender_.is_open()) {
        thread_.join();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  std::vector<brevisto::proto::From> posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
  }
  // The posted messages of one case.
  std::vector<brevisto::proto::From> posts_of(brevisto::proto::From::MsgCase kind) const {
    std::vector<brevisto::proto::From> out;
    for (auto& p : posts()) {
      if (p.msg_case() == kind) out.push_back(p);
    }
    return out;
  }
  std::vector<std::string> request_names() const {
    std::vector<std::string> out;
    std::lock_guard lock(link_->mutex);
    for (const auto& c : link_->commands) {
      if (auto* r = std::get_if<brevisto_api::RequestMessage>(&c)) out.emplace_back(request_name(r->request));
    }
    return out;
  }
  std::vector<WsCommand> commands() const {
    std::lock_guard lock(link_->mutex);
    return link_->commands;
  }
  void clear_commands() {
    std::lock_guard lock(link_->mutex);
    link_->commands.clear();
  }
  void answer(FakeLink::Answer answer) {
    std::lock_guard lock(link_->mutex);
    link_->answer = std::move(answer);
  }
  void connect_succeeds(bool yes) {
    std::lock_guard lock(link_->mutex);
    link_->connect_succeeds = yes;
  }
  int hints() const {
    std::lock_guard lock(link_->mutex);
    return link_->hints;
  }
  // Pushes an event as the connection task would.
  void event(WsEvent e) {
    WsCallback callback;
    {
      std::lock_guard lock(link_->mutex);
      callback = link_->callback;
    }
    callback(std::move(e));
  }

  const std::filesystem::path& dir() const { return dir_; }
  // Another harness's work directory, before start (a restart of the library).
  void use_dir(std::filesystem::path dir) { dir_ = std::move(dir); }
  std::filesystem::path data_dir(brevisto_types::Env env = brevisto_types::Env::Testnet) const {
    return dir_ / std::string(brevisto_types::env_data(env).name);
  }

  WorkerHooks hooks;
  std::shared_ptr<MemorySettingsStore> store;
  std::shared_ptr<TestClock> clock;
  bool accept_posts = true;
  // Sends the app's proxy settings without a proxy right after the start.
  bool send_proxy_choice = true;
  // A real connection instead of the scripted link, on the machine's clock.
  ServerLinkFactory link_factory;
  bool real_clock = false;
  // The worker's clock when set (before real_clock).
  std::shared_ptr<HeldClock> held_clock;
  // How long a request with a reply handler waits; none by default, as the
  // scripted link answers only what a test tells it to.
  std::chrono::nanoseconds reply_timeout{0};
  // The AMP connections' timers (the machine's clock when empty).
  std::shared_ptr<brevisto_common::ws::Clock> amp_clock;
  std::shared_ptr<SkewableSystemClock> system_clock = std::make_shared<SkewableSystemClock>();
  // The PIN server of encryptPin and decryptPin (a test peer).
  std::optional<brevisto_common::PinServerSettings> pin_server;
  // The connect relay: a test peer, or by default a loopback port where
  // nothing listens, so no test reaches out for the environment's relay.
  std::optional<std::string> relay_url = std::string("ws://127.0.0.1:1/wallet-connect");

 private:
  std::filesystem::path dir_;
  std::shared_ptr<FakeLink::Shared> link_;
  WorkerSender sender_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<brevisto::proto::From> posts_;
};

// The worker's connect goes to the peer instead of the environment's server.
inline ServerLinkFactory to_peer(std::uint16_t port) {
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

}  // namespace brevisto_client::worker::testing

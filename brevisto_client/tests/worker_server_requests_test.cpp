// The worker's requests to the trading server: the blocking wait in
// 1-second slices, its time-out and error texts, the routing of connection
// events, the connection check, the proxy setting and the value
// subscriptions of the page shown.

#include <gtest/gtest.h>

#include <cstdlib>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/server_requests.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using namespace api;
using brevisto_api::ErrorCode;

constexpr auto kPing = response_case("Ping");

brevisto_api::Request ping() { return make_request<request_case("Ping")>(); }

// A worker whose link is up and whose login requests go unanswered.
struct Connected : WorkerHarness {
  Connected() {
    answer([this](const brevisto_api::Request& r) -> std::optional<brevisto_api::ResponseResult> {
      if (request_name(r) == "Ping" && ping_reply) return *ping_reply;
      return std::nullopt;
    });
    start();
    wait_connected();
  }
  std::optional<brevisto_api::ResponseResult> ping_reply;
};

TEST(BlockingRequest, DisconnectedFailsAtOnceAndSendsNothing) {
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  std::optional<std::string> error;
  w.on_worker([&](WorkerData& data) {
    auto reply = send_server_request(data, ping());
    ASSERT_FALSE(reply);
    error = reply.error().text();
  });
  EXPECT_EQ(error, "Disconnected");
  EXPECT_TRUE(w.request_names().empty());
}

TEST(BlockingRequest, LateAnswerOfAnEarlierRequestIsDiscarded) {
  CaptureLogger logs;
  Connected w;
  w.ping_reply = ok_case<kPing>();
  bool got_ping = false;
  w.on_worker([&](WorkerData& data) {
    // An answer to a request that already gave up waits in the response channel.
    w.event(brevisto_api::ResponseMessage{brevisto_api::ResponseFrame{brevisto_api::RequestId{std::string("-7")},
                                                                      ok_case<kPing>()}});
    auto reply = send_server_request(data, ping());
    got_ping = reply && response_is<kPing>(*reply);
  });
  EXPECT_TRUE(got_ping);
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker discard old response: String(\"-7\")")) << logs.dump();
}

TEST(BlockingRequest, TimesOutAfterTheFirstSliceBeyondTheLimit) {
  CaptureLogger logs;
  Connected w;  // no answer to the ping
  std::optional<std::string> error;
  std::chrono::nanoseconds waited{};
  w.on_worker([&](WorkerData& data) {
    const auto t0 = data.clock->now();
    auto reply = send_server_request(data, ping(), 10);
    waited = data.clock->now() - t0;
    if (!reply) error = reply.error().text();
  });
  EXPECT_EQ(error, "Request timeout");
  // Ten slices reach exactly 10 s, which is not more than the limit.
  EXPECT_EQ(waited, std::chrono::seconds(11));
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker request timeout"));
}

TEST(BlockingRequest, ErrorRepliesBecomeRequestErrors) {
  struct Case {
    ErrorCode code;
    std::string message;
    std::string text;
  };
  const Case cases[] = {
      {ErrorCode::UnknownUtxo, "utxo 1:2 is spent", "Unknown UTXO, wait for wallet sync"},
      {ErrorCode::InvalidParams, "bad amount", "Server error: bad amount"},
      {ErrorCode::UnregisteredGaid, "GAID is not registered", "GAID is not registered"},
      {ErrorCode::Unknown, "odd", "Server error: odd"},
  };
  Connected w;
  for (const auto& c : cases) {
    w.ping_reply = err(c.code, c.message);
    std::string text;
    w.on_worker([&](WorkerData& data) {
      auto reply = send_server_request(data, ping());
      ASSERT_FALSE(reply);
      text = reply.error().text();
    });
    EXPECT_EQ(text, c.text);
  }
}

TEST(RequestWithReply, WhileDisconnectedTheHandlerRunsAtOnce) {
  WorkerHarness w;
  w.connect_succeeds(false);
  w.start();
  std::optional<brevisto_api::Error> seen;
  w.on_worker([&](WorkerData& data) {
    send_request_with_reply(data, ping(), [&](WorkerData&, ServerResult result) {
      seen = std::get<brevisto_api::Error>(result);
    });
    EXPECT_TRUE(data.callbacks.empty());
  });
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->code, ErrorCode::ServerError);
  EXPECT_EQ(seen->message, "Not connected");
  EXPECT_TRUE(w.request_names().empty());
}

TEST(RouteWsEvent, TextIdsGoToTheWaitingRequestEverythingElseToTheWorker) {
  auto [resp_tx, resp_rx] = brevisto_common::channel<ResponseEvent>();
  auto [work_tx, work_rx] = brevisto_common::channel<WorkerMessage>();
  auto frame = [](brevisto_api::RequestId id) {
    return WsEvent{brevisto_api::ResponseMessage{brevisto_api::ResponseFrame{id, ok_case<kPing>()}}};
  };
  route_ws_event(resp_tx, work_tx, frame({std::string("5")}));
  route_ws_event(resp_tx, work_tx, frame({std::int64_t{5}}));
  route_ws_event(resp_tx, work_tx, WsEvent{WsConnected{}});
  route_ws_event(resp_tx, work_tx, WsEvent{WsDisconnected{}});

  auto text = resp_rx.try_recv();
  ASSERT_TRUE(text);
  EXPECT_EQ(std::get<brevisto_api::ResponseFrame>(*text).id->value,
            (brevisto_api::RequestId{std::string("5")}.value));
  // The drop also reaches a request that may be waiting.
  auto dropped = resp_rx.try_recv();
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(std::holds_alternative<LinkDropped>(*dropped));
  EXPECT_FALSE(resp_rx.try_recv());
  int ws_messages = 0;
  while (auto m = work_rx.try_recv()) ws_messages += std::holds_alternative<Ws>(*m);
  EXPECT_EQ(ws_messages, 3);

  CaptureLogger logs;
  resp_rx.close();
  work_rx.close();
  route_ws_event(resp_tx, work_tx, frame({std::string("6")}));
  route_ws_event(resp_tx, work_tx, WsEvent{WsConnected{}});
  EXPECT_EQ(logs.count_containing("sending resp message failed: "), 1u);
  EXPECT_EQ(logs.count_containing("sending ws message failed: "), 1u);
}

TEST(ConnectionCheck, HintWhileDownRestartAfterAFailedPing) {
  {
    WorkerHarness w;
    w.connect_succeeds(false);
    w.start();
    w.on_worker([](WorkerData& data) { check_ws_connection(data); });
    EXPECT_EQ(w.hints(), 1);
  }
  {
    Connected w;
    w.ping_reply = ok_case<response_case("ServerStatus")>();  // not a Ping
    w.clear_commands();
    w.on_worker([](WorkerData& data) { check_ws_connection(data); });
    const auto commands = w.commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<brevisto_api::RequestMessage>(commands[0]));
    EXPECT_TRUE(std::holds_alternative<WsDisconnect>(commands[1]));
    EXPECT_TRUE(std::holds_alternative<WsConnect>(commands[2]));
  }
}

// A setting that cannot be used blocks every connection, with a message
// told once per reason (even when the proxy stays the refused one);
// an IPv6 literal is usable; the same setting again restarts nothing.
TEST(ProxySettings, AnUnusableSettingBlocksAndARepeatRestartsNothing) {
  ::unsetenv("SOCKS_SERVER");
  Connected w;
  struct Case {
    std::string host;
    int port;
    std::string proxy;           // the connect's proxy address afterwards
    std::string message_prefix;  // empty: nothing shown
    bool restart;
  };
  const Case cases[] = {
      {"::1", 9050, "[::1]:9050", "", true},
      {"[::1]", 9050, "[::1]:9050", "", false},
      {"not a host", 9050, "0.0.0.0:0", "invalid proxy address: not a host:9050: ", true},
      {"127.0.0.1", 9050, "127.0.0.1:9050", "", true},
      {"127.0.0.1", 9050, "127.0.0.1:9050", "", false},  // the same again
      {"127.0.0.1", 70000, "0.0.0.0:0", "invalid proxy address: 127.0.0.1:70000: ", true},
      {"127.0.0.1", 9050, "127.0.0.1:9050", "", true},
      // The app's address for an incomplete setting, which it shows itself.
      {"0.0.0.0", 0, "0.0.0.0:0", "", true},
      {"127.0.0.1", 0, "0.0.0.0:0", "", false},
      // Switched on from direct the app sends its no-traffic address first:
      // a name that does not resolve then changes no proxy but is told, once.
      {"", 0, "", "", true},
      {"0.0.0.0", 0, "0.0.0.0:0", "", true},
      {"no-such-proxy.invalid", 9050, "0.0.0.0:0",
       "invalid proxy address: no-such-proxy.invalid:9050: failed to resolve host: ", false},
      {"no-such-proxy.invalid", 9050, "0.0.0.0:0", "", false},
      // Another address for the same reason (a host typed letter by letter)
      // is not told again; a new reason is.
      {"no-such-proxy.invalid.", 9050, "0.0.0.0:0", "", false},
      {"other-proxy.invalid", 9050, "0.0.0.0:0", "", false},
      {"127.0.0.1", 70000, "0.0.0.0:0", "invalid proxy address: 127.0.0.1:70000: ", false},
      {"127.0.0.2", 70000, "0.0.0.0:0", "", false},
      {"not a host", 9050, "0.0.0.0:0", "invalid proxy address: not a host:9050: ", false},
  };
  for (const auto& c : cases) {
    w.clear_commands();
    const std::size_t shown_before = w.posts_of(brevisto::proto::From::kShowMessage).size();
    // An empty host: the app's settings without a proxy.
    w.on_worker([&](WorkerData& data) {
      apply_proxy_settings(data, c.host.empty() ? std::nullopt : std::make_optional(std::make_pair(c.host, c.port)));
    });
    w.on_worker([&](WorkerData& data) {
      ASSERT_EQ(data.proxy.has_value(), !c.proxy.empty()) << c.host;
      if (data.proxy) EXPECT_EQ(data.proxy->address.to_string(), c.proxy) << c.host;
      EXPECT_EQ(server_choice(data).proxy, data.proxy) << c.host;
    });
    std::size_t restarts = 0;
    for (const auto& command : w.commands()) restarts += std::holds_alternative<WsDisconnect>(command);
    EXPECT_EQ(restarts, c.restart ? 1u : 0u) << c.host << ":" << c.port;
    const auto shown = w.posts_of(brevisto::proto::From::kShowMessage);
    ASSERT_EQ(shown.size() - shown_before, c.message_prefix.empty() ? 0u : 1u) << c.host << ":" << c.port;
    if (!c.message_prefix.empty()) {
      const std::string text = shown.back().show_message().text();
      EXPECT_TRUE(text.starts_with(c.message_prefix)) << text;
      EXPECT_TRUE(text.ends_with(": no connection is made until a usable proxy is set")) << text;
    }
  }
}

// Without SOCKS_SERVER the first connect waits for the app's proxy
// settings: a proxy asked for at start is in place before anything connects,
// and an unusable first setting connects only to the refused address.
TEST(ProxySettings, NothingConnectsBeforeTheAppsFirstAcceptedSettings) {
  ::unsetenv("SOCKS_SERVER");
  struct Case {
    std::vector<std::optional<std::pair<std::string, int>>> settings;  // nullopt: no proxy
    std::optional<std::string> connect_proxy;                           // of the one connect; nullopt: direct
  };
  const Case cases[] = {
      {{std::nullopt}, std::nullopt},
      {{std::make_pair(std::string("127.0.0.1"), 9050)}, "127.0.0.1:9050"},
      {{std::make_pair(std::string("::1"), 9050)}, "[::1]:9050"},
      {{std::make_pair(std::string("not a host"), 9050)}, "0.0.0.0:0"},
  };
  for (const auto& c : cases) {
    WorkerHarness w;
    w.send_proxy_choice = false;
    w.start();
    // A timer's reconnect and a connection check before the settings connect
    // nothing either.
    w.on_worker([](WorkerData& data) {
      reconnect_server(data);
      connect_server(data);
    });
    auto connects = [&] {
      std::vector<std::optional<brevisto_types::ProxyAddress>> out;
      for (const auto& command : w.commands()) {
        if (auto* connect = std::get_if<WsConnect>(&command)) out.push_back(connect->proxy);
      }
      return out;
    };
    EXPECT_TRUE(connects().empty());
    for (std::size_t i = 0; i < c.settings.size(); ++i) {
      brevisto::proto::To to;
      auto* settings = to.mutable_proxy_settings();
      if (c.settings[i]) {
        settings->mutable_proxy()->set_host(c.settings[i]->first);
        settings->mutable_proxy()->set_port(c.settings[i]->second);
      }
      w.send_ui(to);
      w.settle();
    }
    const auto made = connects();
    ASSERT_EQ(made.size(), 1u);
    if (c.connect_proxy) {
      ASSERT_TRUE(made[0].has_value());
      EXPECT_EQ(made[0]->address.to_string(), *c.connect_proxy);
    } else {
      EXPECT_FALSE(made[0].has_value());
    }
  }
}

TEST(ProxySettings, InvalidSocksServerVariableIsShownAndNothingConnectsDirectly) {
  ::setenv("SOCKS_SERVER", "ftp://127.0.0.1:1", 1);
  WorkerHarness w;
  w.send_proxy_choice = false;
  w.start();
  w.settle();
  // The app's settings without a proxy fall back to the same variable.
  brevisto::proto::To none;
  none.mutable_proxy_settings();
  w.send_ui(none);
  w.settle();
  ::unsetenv("SOCKS_SERVER");
  // Shown once, when it took effect.
  const auto shown = w.posts_of(brevisto::proto::From::kShowMessage);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].show_message().text().starts_with("invalid SOCKS_SERVER env value: ftp://127.0.0.1:1: "));
  std::size_t connects = 0;
  for (const auto& c : w.commands()) {
    if (auto* connect = std::get_if<WsConnect>(&c)) {
      ++connects;
      EXPECT_EQ(connect->proxy, refused_proxy());
    }
  }
  EXPECT_EQ(connects, 1u);

  // A valid proxy from the app takes over.
  w.clear_commands();
  w.on_worker([&](WorkerData& data) { apply_proxy_settings(data, std::make_pair(std::string("127.0.0.1"), 9050)); });
  bool proxied = false;
  for (const auto& c : w.commands()) {
    if (auto* connect = std::get_if<WsConnect>(&c)) proxied = connect->proxy && *connect->proxy != refused_proxy();
  }
  EXPECT_TRUE(proxied);
}

TEST(ValueSubscriptions, FollowTheActivePage) {
  Connected w;
  w.clear_commands();
  auto page = [&](brevisto::proto::ActivePage p) {
    brevisto::proto::To to;
    to.set_active_page(p);
    w.send_ui(std::move(to));
    w.settle();
  };
  auto values = [&] {
    std::vector<std::string> out;
    for (const auto& c : w.commands()) {
      const auto* r = std::get_if<brevisto_api::RequestMessage>(&c);
      if (!r) continue;
      EXPECT_TRUE(std::holds_alternative<std::int64_t>(r->id.value));  // nothing waits for them
      const auto& v = r->request.value;
      if (const auto* s = std::get_if<request_case("SubscribeValue")>(&v)) {
        out.push_back(fmt::format("+{}", static_cast<int>(s->value)));
      } else if (const auto* u = std::get_if<request_case("UnsubscribeValue")>(&v)) {
        out.push_back(fmt::format("-{}", static_cast<int>(u->value)));
      }
    }
    return out;
  };
  page(brevisto::proto::OTHER);  // already shown: nothing
  page(brevisto::proto::PEG_IN);
  page(brevisto::proto::PEG_IN);  // again: nothing
  page(brevisto::proto::PEG_OUT);
  EXPECT_EQ(values(), (std::vector<std::string>{"+0", "+1", "-0", "-1", "+4", "+5"}));
}

}  // namespace
}  // namespace brevisto_client::worker

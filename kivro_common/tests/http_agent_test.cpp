#include "kivro_common/http_agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "testing/http/server.h"
#include "testing/net/ports.h"

namespace kivro_common {
namespace {

namespace th = brevisto_testing::http;

TEST(ParseProxy, Forms) {
  struct Case {
    const char* text;
    ProxyKind kind;
    const char* host;
    std::uint16_t port;
    const char* curl;
  };
  const Case cases[] = {
      {"socks5://127.0.0.1:9050", ProxyKind::Socks5, "127.0.0.1", 9050, "socks5h://127.0.0.1:9050"},
      {"socks5://127.0.0.1:9050/", ProxyKind::Socks5, "127.0.0.1", 9050, "socks5h://127.0.0.1:9050"},
      {"proxy.example", ProxyKind::Http, "proxy.example", 80, "http://proxy.example:80"},
      {"socks://tor.local", ProxyKind::Socks5, "tor.local", 1080, "socks5h://tor.local:1080"},
      {"socks4://10.0.0.1", ProxyKind::Socks4, "10.0.0.1", 1080, "socks4://10.0.0.1:1080"},
      {"socks4a://10.0.0.1:1", ProxyKind::Socks4a, "10.0.0.1", 1, "socks4a://10.0.0.1:1"},
      {"http://h:8080//", ProxyKind::Http, "h", 8080, "http://h:8080"},
      {"socks5://[::1]:9050", ProxyKind::Socks5, "::1", 9050, "socks5h://[::1]:9050"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto p = parse_proxy(c.text);
    ASSERT_TRUE(p) << p.error().text();
    EXPECT_EQ(p->kind, c.kind);
    EXPECT_EQ(p->host, c.host);
    EXPECT_EQ(p->port, c.port);
    EXPECT_EQ(p->curl_url(), c.curl);
    EXPECT_FALSE(p->user);
  }
  auto with_user = parse_proxy("socks5://alice:s3cret@127.0.0.1:9050");
  ASSERT_TRUE(with_user);
  EXPECT_EQ(with_user->user, "alice");
  EXPECT_EQ(with_user->password, "s3cret");
  EXPECT_EQ(with_user->curl_url(), "socks5h://127.0.0.1:9050");  // credentials travel apart

  for (const char* bad : {"ftp://127.0.0.1:21", "socks5://", "socks5://:9050", "http://h:99999", "http://h:x",
                          "socks5://alice@h:1", "socks5://a:b:c@h:1", "http://h:"}) {
    auto p = parse_proxy(bad);
    ASSERT_FALSE(p) << bad;
    EXPECT_EQ(p.error().kind, HttpError::Kind::InvalidProxy) << bad;
  }
}

TEST(BuildHttpAgent, ProxyTextChoosesTheRoute) {
  auto none = build_http_agent(std::nullopt);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->options().proxy);
  EXPECT_EQ(none->options().timeout, std::chrono::seconds(90));
  EXPECT_FALSE(build_http_agent("")->options().proxy);
  EXPECT_EQ(build_http_agent("socks5://127.0.0.1:9050")->options().proxy->port, 9050);
  auto bad = build_http_agent("ftp://127.0.0.1");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, HttpError::Kind::InvalidProxy);
}

TEST(HttpAgent, PlainRequestAndResponse) {
  th::Server server;
  server.route("POST", "/echo", [](const th::Request& r) {
    th::Response resp = th::Response::json("{\"len\":" + std::to_string(r.body.size()) + "}", 201);
    resp.headers.emplace_back("X-Test", "yes");
    return resp;
  });
  server.route("GET", "/fail", [](const th::Request&) { return th::Response::json("{\"error\":1}", 500); });
  HttpAgent agent;
  auto r = agent.post(server.base_url() + "/echo?x=1", {{"Content-Type", "application/json"}}, "{\"a\":1}");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->status, 201);
  EXPECT_EQ(r->body, "{\"len\":7}");
  EXPECT_EQ(r->header("x-test"), "yes");
  // A 500 is a response for the caller to judge, not a transport failure.
  auto f = agent.get(server.base_url() + "/fail");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->status, 500);

  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, "/echo");
  EXPECT_EQ(reqs[0].query, "x=1");
  EXPECT_EQ(reqs[0].body, "{\"a\":1}");
  EXPECT_EQ(reqs[0].header("content-type"), "application/json");
  EXPECT_EQ(reqs[1].method, "GET");
}

TEST(HttpAgent, PostWithoutBodyOrContentType) {
  th::Server server;
  server.route("POST", "/x", [](const th::Request&) { return th::Response::text("ok"); });
  HttpAgent agent;
  auto r = agent.post(server.base_url() + "/x", {{"content-length", "0"}}, "");
  ASSERT_TRUE(r);
  auto req = server.requests().at(0);
  EXPECT_EQ(req.header("content-length"), "0");
  EXPECT_FALSE(req.header("content-type"));
  EXPECT_TRUE(req.body.empty());
}

TEST(HttpAgent, TlsIsVerified) {
  th::Server server({.tls = true});
  server.route("GET", "/", [](const th::Request&) { return th::Response::text("secure"); });
  // Without the test CA the self-signed certificate is refused.
  auto refused = HttpAgent().get(server.base_url() + "/");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, HttpError::Kind::Tls);

  HttpAgentOptions opts;
  opts.extra_ca_file = server.ca_file();
  HttpAgent agent(opts);
  auto ok = agent.get(server.base_url() + "/");
  ASSERT_TRUE(ok) << ok.error().text();
  EXPECT_EQ(ok->body, "secure");
}

TEST(HttpAgent, DeadlineCoversTheWholeRequest) {
  th::Server server;
  server.route("GET", "/slow", [](const th::Request&) {
    th::Response r = th::Response::text("late");
    r.delay = std::chrono::seconds(30);
    return r;
  });
  HttpAgentOptions opts;
  opts.timeout = std::chrono::milliseconds(300);
  auto r = HttpAgent(opts).get(server.base_url() + "/slow");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, HttpError::Kind::Timeout);

  // A request's own deadline replaces the agent's.
  auto own = HttpAgent().get(server.base_url() + "/slow", {}, std::chrono::milliseconds(300));
  ASSERT_FALSE(own);
  EXPECT_EQ(own.error().kind, HttpError::Kind::Timeout);
  server.stop();
}

using brevisto_testing::closed_port;

TEST(HttpAgent, ConnectionFailuresAndProxyRouting) {
  auto down = HttpAgent().get("http://127.0.0.1:" + std::to_string(closed_port()) + "/");
  ASSERT_FALSE(down);
  EXPECT_EQ(down.error().kind, HttpError::Kind::Connect);

  // With a proxy configured, nothing goes to the server directly, and the
  // proxy environment variables play no part without one.
  th::Server server;
  server.route("GET", "/", [](const th::Request&) { return th::Response::text("direct"); });
  auto agent = build_http_agent("socks5://127.0.0.1:" + std::to_string(closed_port()));
  ASSERT_TRUE(agent);
  EXPECT_FALSE(agent->get(server.base_url() + "/"));
  EXPECT_TRUE(server.requests().empty());

  ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(closed_port())).c_str(), 1);
  auto direct = HttpAgent().get(server.base_url() + "/");
  ::unsetenv("http_proxy");
  ASSERT_TRUE(direct) << direct.error().text();
  EXPECT_EQ(direct->body, "direct");

  EXPECT_EQ(HttpAgent().get("ftp://127.0.0.1/").error().kind, HttpError::Kind::InvalidUrl);
}

TEST(HttpAgent, CopiesShareAPoolAcrossThreads) {
  th::Server server;
  server.route("GET", "/n", [](const th::Request& r) { return th::Response::text(r.query); });
  const HttpAgent agent;
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t, copy = agent] {
      for (int i = 0; i < 10; ++i) {
        std::string q = std::to_string(t * 100 + i);
        auto r = copy.get(server.base_url() + "/n?" + q);
        if (r && r->body == q) ++good;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(good.load(), 40);
}

TEST(HttpAgent, RawAndDroppedReplies) {
  th::Server server;
  server.route("GET", "/raw", [](const th::Request&) {
    th::Response r;
    r.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil-close";
    return r;
  });
  server.route("GET", "/drop", [](const th::Request&) {
    th::Response r;
    r.drop = true;
    return r;
  });
  HttpAgent agent;
  auto raw = agent.get(server.base_url() + "/raw");
  ASSERT_TRUE(raw) << raw.error().text();
  EXPECT_EQ(raw->body, "until-close");
  auto dropped = agent.get(server.base_url() + "/drop");
  ASSERT_FALSE(dropped);
  EXPECT_EQ(dropped.error().kind, HttpError::Kind::Transport);
}

}  // namespace
}  // namespace kivro_common

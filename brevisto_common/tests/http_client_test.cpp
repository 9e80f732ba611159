/*
 * Runs HttpClient against servers on the loopback interface and checks what comes back and what
 * the server saw. A test typically registers handlers on a Server first, then calls the client and
 * looks at the result, the recorded requests or the kind of error. Failures are told apart by
 * stage: building the request, connecting, TLS, transfer, status, size and decoding. A small
 * SOCKS5 proxy, written here on plain sockets with its own thread, shows which host name the
 * client hands over. The last tests cover the asynchronous calls, whose callbacks must still run
 * after their client is gone.
 */
#include "brevisto_common/http_client.h"

// Options and requests are written with designated initialisers that leave
// the other members at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testing/http/server.h"
#include "testing/net/peak_rss.h"
#include "testing/net/ports.h"

namespace brevisto_common {
namespace {

using brevisto_testing::http::Request;
using brevisto_testing::http::Response;
using brevisto_testing::http::Server;
using namespace std::chrono_literals;

using brevisto_testing::closed_port;

TEST(HttpClient, GetAndPostJson) {
  Server server;
  server.route("GET", "/prices", [](const Request&) {
    return Response::json(R"({"price":"1.5","n":[1,2]})");
  });
  server.route("POST", "/echo", [](const Request& r) { return Response::json(r.body); });

  HttpClient client;
  EXPECT_EQ(client.timeout(), 30s);
  auto got = client.get_json(server.base_url() + "/prices?x=1");
  ASSERT_TRUE(got.has_value()) << got.error().text();
  EXPECT_EQ((*got)["price"], "1.5");

  auto posted = client.post_json(server.base_url() + "/echo", nlohmann::json{{"k", "v"}});
  ASSERT_TRUE(posted.has_value()) << posted.error().text();
  EXPECT_EQ(*posted, (nlohmann::json{{"k", "v"}}));

  // A large body arrives whole, without an Expect/100-continue exchange.
  nlohmann::json big = {{"blob", std::string(200'000, 'x')}};
  auto echoed = client.post_json(server.base_url() + "/echo", big);
  ASSERT_TRUE(echoed.has_value()) << echoed.error().text();
  EXPECT_EQ(*echoed, big);

  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_FALSE(reqs[2].header("expect").has_value());
  EXPECT_EQ(reqs[0].target, "/prices?x=1");
  EXPECT_FALSE(reqs[0].header("content-type").has_value());
  EXPECT_EQ(reqs[1].header("content-type"), "application/json");
  EXPECT_EQ(reqs[1].body, R"({"k":"v"})");
}

TEST(HttpClient, TypedReadRefusesWrongShape) {
  Server server;
  server.route("GET", "/n", [](const Request&) { return Response::json(R"({"a":1})"); });
  HttpClient client;
  auto ok = client.get_json_as<std::map<std::string, int>>(server.base_url() + "/n");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->at("a"), 1);
  auto bad = client.get_json_as<std::vector<std::string>>(server.base_url() + "/n");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().kind, HttpErrorKind::Decode);
}

TEST(HttpClient, ReplyFailures) {
  Server server;
  // The body is valid JSON, so this fails only because the status is judged as well.
  server.route("GET", "/500", [](const Request&) { return Response::json(R"({"a":1})", 500); });
  server.route("GET", "/404", [](const Request&) { return Response::text("nope", 404); });
  server.route("GET", "/empty", [](const Request&) { return Response::json(""); });
  server.route("GET", "/broken", [](const Request&) { return Response::json(R"({"a":)"); });
  server.route("GET", "/trailing", [](const Request&) { return Response::json("{} x"); });
  // Well-formed, but nested deep enough to exhaust the stack of a recursive walk.
  server.route("GET", "/deep", [](const Request&) {
    return Response::json(std::string(200000, '[') + std::string(200000, ']'));
  });
  server.route("GET", "/drop", [](const Request&) {
    Response r;
    r.drop = true;
    return r;
  });
  server.route("GET", "/cut", [](const Request&) {
    Response r;
    // Announces 100 body bytes but sends 5, so the reply ends short. That has to be Transport, not
    // Decode, although the 5 bytes are broken JSON too.
    r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\":";
    return r;
  });

  HttpClient client;
  const struct {
    std::string path;
    HttpErrorKind kind;
  } cases[] = {
      {"/500", HttpErrorKind::Status},       {"/404", HttpErrorKind::Status},
      {"/empty", HttpErrorKind::Decode},     {"/broken", HttpErrorKind::Decode},
      {"/trailing", HttpErrorKind::Decode},  {"/drop", HttpErrorKind::Transport},
      {"/cut", HttpErrorKind::Transport},    {"/deep", HttpErrorKind::Decode},
  };
  for (const auto& c : cases) {
    auto r = client.get_json(server.base_url() + c.path);
    ASSERT_FALSE(r.has_value()) << c.path;
    EXPECT_EQ(r.error().kind, c.kind) << c.path << ": " << r.error().text();
  }

  // The body is one line that starts with 200000 opening brackets, so column 128 is the 128th
  // level: parsing stops there, long before the depth could use up the stack.
  EXPECT_EQ(client.get_json(server.base_url() + "/deep").error().text(),
            "error decoding response body: recursion limit exceeded at line 1 column 128");

  // A non-2xx reply keeps its status and body for callers that read them.
  auto r = client.get_json(server.base_url() + "/500");
  EXPECT_EQ(r.error().status, 500);
  EXPECT_EQ(r.error().body, R"({"a":1})");
  EXPECT_EQ(r.error().text(), "HTTP status 500");
  // The raw exchange hands any status back as a reply.
  auto raw = client.send({.method = "GET", .url = server.base_url() + "/404"});
  ASSERT_TRUE(raw.has_value());
  EXPECT_EQ(raw->status, 404);
  EXPECT_EQ(raw->body, "nope");
}

// A reply body passing the request's bound ends the call, the bound counted
// in inflated bytes: neither a body without end nor a gzip bomb fills memory.
TEST(HttpClient, ReplyBodiesAreBoundedInDecodedBytes) {
  Server server;
  server.route("GET", "/endless", [](const Request&) { return Response::endless(); });
  server.route("GET", "/bomb", [](const Request&) { return Response::gzip_bomb(); });
  // 1000 spaces and two brackets make 1002 bytes; leading white space is valid JSON, so only the
  // size decides whether this reply is accepted.
  server.route("GET", "/exact", [](const Request&) { return Response::json(std::string(1000, ' ') + "{}"); });
  HttpClient client;
  constexpr std::size_t kBound = 256 * 1024;

  // Resetting the peak may not be possible on a system, and then the memory check below is
  // skipped. The baseline has to be read after the reset and before the first large reply.
  const bool peak_known = brevisto_testing::reset_peak_rss();
  const std::size_t before = brevisto_testing::current_rss().value_or(0);
  for (const char* path : {"/endless", "/bomb"}) {
    auto r = client.send({.url = server.base_url() + path, .max_body = kBound});
    ASSERT_FALSE(r.has_value()) << path;
    EXPECT_EQ(r.error().kind, HttpErrorKind::TooLarge) << path << ": " << r.error().text();
    EXPECT_EQ(r.error().text(), "response body too large: more than 262144 bytes");
    // The JSON helpers have the default bound.
    auto j = client.get_json(server.base_url() + path);
    ASSERT_FALSE(j.has_value()) << path;
    EXPECT_EQ(j.error().kind, HttpErrorKind::TooLarge) << path << ": " << j.error().text();
  }
  if (peak_known) {
    // Read after the loop, so 32 MiB of growth has to cover the four refused replies together, two
    // of them under the default bound.
    EXPECT_LT(brevisto_testing::peak_rss().value_or(0), before + 32 * 1024 * 1024);
  }
  // The bomb was inflated: the client offered gzip.
  for (const Request& r : server.requests()) {
    if (r.path == "/bomb") EXPECT_NE(r.header("accept-encoding").value_or("").find("gzip"), std::string::npos);
  }

  // A body of exactly the bound arrives; one byte less is refused.
  auto exact = client.get_json(server.base_url() + "/exact", 1002);
  ASSERT_TRUE(exact.has_value()) << exact.error().text();
  EXPECT_EQ(client.get_json(server.base_url() + "/exact", 1001).error().kind, HttpErrorKind::TooLarge);
  // The client goes on serving after each refused body.
  EXPECT_TRUE(client.get_json(server.base_url() + "/exact").has_value());
}

TEST(HttpClient, BuilderErrorsSendNothing) {
  Server server;
  HttpClient client;
  // One URL for each way to fail before connecting: no scheme, empty, a scheme other than HTTP, a
  // local file, an unclosed IPv6 bracket.
  for (std::string url : {"not a url", "", "ftp://127.0.0.1/x", "file:///etc/passwd",
                          "http://[::1/x"}) {
    auto r = client.get_json(url);
    ASSERT_FALSE(r.has_value()) << url;
    EXPECT_EQ(r.error().kind, HttpErrorKind::Builder) << url << ": " << r.error().text();
  }
  // A JSON value that cannot be written (a string that is not UTF-8).
  auto r = client.post_json(server.base_url() + "/x", nlohmann::json(std::string("\xff\xfe")));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, HttpErrorKind::Builder);
  // The last call named a reachable server, so an empty record shows that the body is serialised
  // before anything is sent.
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClient, ConnectionRefusedAndProxy) {
  auto port = closed_port();
  HttpClient client;
  auto r = client.get_json(fmt::format("http://127.0.0.1:{}/x", port));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, HttpErrorKind::Connect) << r.error().text();

  // With a proxy set, the request goes to the proxy, never straight to a
  // reachable server.
  Server server;
  server.route("GET", "/x", [](const Request&) { return Response::json("{}"); });
  // The same closed port serves as proxy. A client that fell back to a direct connection would get
  // {} from the server, so the Connect error and the empty record together rule that out.
  HttpClient proxied({.proxy = fmt::format("socks5h://127.0.0.1:{}", port)});
  auto p = proxied.get_json(server.base_url() + "/x");
  ASSERT_FALSE(p.has_value());
  EXPECT_EQ(p.error().kind, HttpErrorKind::Connect) << p.error().text();
  EXPECT_TRUE(server.requests().empty());
}

// A one-connection SOCKS5 proxy on 127.0.0.1 (no authentication, CONNECT
// only) that relays to 127.0.0.1:<requested port> and records the requested
// host as the client wrote it.
class Socks5Proxy {
 public:
  // Binds to port 0, so the system picks a free port and getsockname tells which. The thread
  // starts last, when the listener is ready and mutex_ and host_, declared after thread_, already
  // exist.
  Socks5Proxy() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 1);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // On Linux shutdown wakes a thread still blocked in accept, so the join also ends when no client
  // ever connected; serve() then returns on the negative descriptor. With a client, the join lasts
  // until both relay directions have ended.
  ~Socks5Proxy() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::uint16_t port() const { return port_; }
  std::string requested_host() {
    std::lock_guard lock(mutex_);
    return host_;
  }

 private:
  // A stream read may return fewer bytes than asked, so this loops until n have arrived. End of
  // stream and errors both give false; n = 0 gives true without reading.
  static bool read_n(int fd, unsigned char* buf, std::size_t n) {
    for (std::size_t got = 0; got < n;) {
      ssize_t r = ::read(fd, buf + got, n - got);
      if (r <= 0) return false;
      got += static_cast<std::size_t>(r);
    }
    return true;
  }
  // Copies one direction until end of stream, then shuts down only the sending side of the target:
  // the peer sees the end while the other direction can still deliver its reply.
  static void relay(int from, int to) {
    char buf[4096];
    ssize_t n;
    while ((n = ::read(from, buf, sizeof buf)) > 0)
      if (::write(to, buf, static_cast<std::size_t>(n)) != n) break;
    ::shutdown(to, SHUT_WR);
  }
  void serve() {
    int c = ::accept(listener_, nullptr, nullptr);
    if (c < 0) return;
    // Large enough for each use: the greeting takes 2 bytes plus at most 255 methods, 257 in all,
    // and a host name at most 255, since both lengths come from a single byte.
    unsigned char b[262];
    if (!read_n(c, b, 2) || !read_n(c, b + 2, b[1])) return (void)::close(c);
    const unsigned char choose[] = {5, 0};
    (void)!::write(c, choose, 2);
    // Version, command, reserved byte and address type. Type 3 is a name with a length byte in
    // front, type 1 four IPv4 bytes; a client that resolved the name itself to IPv4 would send the
    // second.
    if (!read_n(c, b, 4)) return (void)::close(c);
    std::string host;
    if (b[3] == 3) {
      unsigned char len;
      if (!read_n(c, &len, 1) || !read_n(c, b, len)) return (void)::close(c);
      host.assign(reinterpret_cast<char*>(b), len);
    } else if (b[3] == 1) {
      if (!read_n(c, b, 4)) return (void)::close(c);
      host = fmt::format("{}.{}.{}.{}", b[0], b[1], b[2], b[3]);
    }
    unsigned char port_bytes[2];
    if (!read_n(c, port_bytes, 2)) return (void)::close(c);
    {
      std::lock_guard lock(mutex_);
      host_ = host;
    }
    int up = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Both sides are in network byte order, so the bytes go over unchanged: port 8080 is 0x1F 0x90
    // in the request and in sin_port. The address above is loopback whatever host was asked for.
    std::memcpy(&target.sin_port, port_bytes, 2);
    if (::connect(up, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
      ::close(up);
      return (void)::close(c);
    }
    const unsigned char ok[] = {5, 0, 0, 1, 127, 0, 0, 1, 0, 0};
    (void)!::write(c, ok, sizeof ok);
    // Both directions must run at once, as either side may send while the other is silent. The
    // lambda refers to the locals up and c, so back has to be joined before they are closed.
    std::thread back([&] { relay(up, c); });
    relay(c, up);
    back.join();
    ::close(up);
    ::close(c);
  }

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string host_;
};

TEST(HttpClient, ProxyResolvesNamesRemotely) {
  Server server;
  server.route("GET", "/p", [](const Request&) { return Response::json(R"({"via":"proxy"})"); });
  Socks5Proxy proxy;
  // A socks5:// URL is taken as socks5h://: the name goes to the proxy.
  HttpClient client({.proxy = fmt::format("socks5://127.0.0.1:{}", proxy.port())});
  auto r = client.get_json(fmt::format("http://localhost:{}/p", server.port()));
  ASSERT_TRUE(r.has_value()) << r.error().text();
  EXPECT_EQ((*r)["via"], "proxy");
  // A name resolved by the client would arrive as address bytes and not as localhost.
  EXPECT_EQ(proxy.requested_host(), "localhost");
}

TEST(HttpClient, SilentServerTimesOut) {
  Server server;
  server.route("GET", "/slow", [](const Request&) {
    Response r = Response::json("{}");
    r.delay = 30s;  // cut short by stop()
    return r;
  });
  HttpClient client({.timeout = 200ms});
  auto r = client.get_json(server.base_url() + "/slow");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, HttpErrorKind::Timeout) << r.error().text();
  server.stop();
}

TEST(HttpClient, GuardTimerEndsTheRequestWithoutStoppingTheProcess) {
  Server server;
  server.route("GET", "/slow", [](const Request&) {
    Response r = Response::json("{}");
    r.delay = 30s;
    return r;
  });
  // The clock jumps past timeout + 60 s after the request has started, as if
  // the request's own time-out had not worked.
  std::atomic<int> calls{0};
  auto start = std::chrono::steady_clock::now();
  // The first call gives the start time and later ones start + 91 s, just over the 30 + 60 = 90 s
  // limit. The counter is atomic because the clock may be read from another thread, and it is
  // declared before the client, which uses it by reference.
  HttpClient client({.timeout = 30s, .clock = [&] {
                       return calls++ == 0 ? start : start + 91s;
                     }});
  auto r = client.get_json(server.base_url() + "/slow");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().kind, HttpErrorKind::GuardTimer);
  EXPECT_EQ(r.error().text(), "HTTP client time-out handling failed");
  server.stop();
}

TEST(HttpClient, TlsChecksTheCertificate) {
  Server server({.tls = true});
  server.route("GET", "/t", [](const Request&) { return Response::json(R"({"ok":true})"); });

  HttpClient untrusted;
  auto refused = untrusted.get_json(server.base_url() + "/t");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().kind, HttpErrorKind::Tls) << refused.error().text();

  HttpClient trusted({.extra_ca_pem = server.ca_pem()});
  auto ok = trusted.get_json(server.base_url() + "/t");
  ASSERT_TRUE(ok.has_value()) << ok.error().text();
  EXPECT_EQ((*ok)["ok"], true);
}

TEST(HttpClient, ConcurrentAsyncCalls) {
  Server server;
  std::atomic<int> n{0};
  server.route("GET", "/n", [&](const Request&) {
    // fmt turns doubled braces into single ones, so the first reply is {"n":0}. n is atomic
    // because handlers may run in parallel.
    return Response::json(fmt::format(R"({{"n":{}}})", n++));
  });
  server.route("POST", "/echo", [](const Request& r) { return Response::json(r.body); });
  HttpClient client;
  std::vector<std::future<std::expected<nlohmann::json, HttpError>>> futures;
  for (int i = 0; i < 6; ++i) futures.push_back(client.async_get_json(server.base_url() + "/n"));
  futures.push_back(client.async_post_json(server.base_url() + "/echo", nlohmann::json{1, 2}));
  for (auto& f : futures) {
    auto r = f.get();
    ASSERT_TRUE(r.has_value()) << r.error().text();
  }
  EXPECT_EQ(n.load(), 6);
  EXPECT_EQ(server.requests().size(), 7u);
}

TEST(HttpClient, CallbackOutlivesTheClient) {
  Server server;
  server.route("GET", "/slow", [](const Request&) {
    Response r = Response::json(R"({"late":true})");
    // 100 ms leave time for the block below to end first, so the reply finds the client already
    // destroyed.
    r.delay = std::chrono::milliseconds(100);
    return r;
  });
  // Declared outside the block, because the callback refers to it after the client is gone. A
  // second call of the callback would make set_value throw.
  std::promise<std::expected<nlohmann::json, HttpError>> got;
  {
    HttpClient client;
    client.async_get_json(server.base_url() + "/slow",
                          [&](std::expected<nlohmann::json, HttpError> r) { got.set_value(std::move(r)); });
  }  // the client is gone before the reply comes
  auto r = got.get_future().get();
  ASSERT_TRUE(r.has_value()) << r.error().text();
  EXPECT_EQ((*r)["late"], true);

  std::promise<std::expected<nlohmann::json, HttpError>> refused;
  HttpClient client;
  client.async_post_json(fmt::format("http://127.0.0.1:{}/", closed_port()), nlohmann::json(1),
                         [&](std::expected<nlohmann::json, HttpError> r) { refused.set_value(std::move(r)); });
  auto e = refused.get_future().get();
  ASSERT_FALSE(e.has_value());
  EXPECT_EQ(e.error().kind, HttpErrorKind::Connect);
}

}  // namespace
}  // namespace brevisto_common

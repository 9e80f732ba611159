/*
 * Opens a WebSocket step by step in one coroutine: TCP directly or through a SOCKS5 proxy, then
 * TLS if the stream has it, then the upgrade request. Each step ends the attempt with an error
 * text when it fails, and an empty text means success. The stream's strand runs the coroutine, and
 * abort() makes the step under way fail by closing the socket below it. TLS contexts come from a
 * small process-wide cache guarded by a mutex.
 */
#include "brevisto_common/ws/detail/stream.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/url/parse.hpp>
#include <fmt/format.h>
#include <openssl/ssl.h>

namespace brevisto_common::ws::detail {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;

namespace {

// Makes co_await return the error code with the results instead of throwing, so each step can turn
// it into its own text.
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

std::string socks_reply_text(std::uint8_t rep) {
  switch (rep) {
    case 1: return "general SOCKS server failure";
    case 2: return "connection not allowed by ruleset";
    case 3: return "network unreachable";
    case 4: return "host unreachable";
    case 5: return "connection refused";
    case 6: return "TTL expired";
    case 7: return "command not supported";
    case 8: return "address type not supported";
    default: return fmt::format("unknown reply {}", rep);
  }
}

// The SOCKS5 greeting without authentication and a CONNECT to host:port, the
// host sent as a domain name (or as an address when it is a literal one).
asio::awaitable<std::string> socks5_connect(Tcp& tcp_stream, const std::string& host, std::uint16_t port) {
  auto& sock = tcp_stream.socket();
  // Version 5, one method offered, method 0 (no authentication).
  std::array<std::uint8_t, 3> greeting{5, 1, 0};
  if (auto [ec, n] = co_await asio::async_write(sock, asio::buffer(greeting), kTuple); ec) {
    co_return fmt::format("socks5 greeting failed: {}", ec.message());
  }
  // async_read completes only when the whole array is filled, so a proxy that hangs up early is an
  // error and not a short answer.
  std::array<std::uint8_t, 2> choice{};
  if (auto [ec, n] = co_await asio::async_read(sock, asio::buffer(choice), kTuple); ec) {
    co_return fmt::format("socks5 greeting failed: {}", ec.message());
  }
  if (choice[0] != 5) co_return "socks5 proxy answered with another protocol version";
  if (choice[1] != 0) co_return "socks5 proxy refused the method without authentication";

  // Version 5, command 1 (CONNECT), a reserved zero; the address type, address and port follow.
  std::vector<std::uint8_t> req{5, 1, 0};
  boost::system::error_code addr_ec;
  const auto addr = asio::ip::make_address(host, addr_ec);
  if (!addr_ec && addr.is_v4()) {
    req.push_back(1);
    for (auto b : addr.to_v4().to_bytes()) req.push_back(b);
  } else if (!addr_ec && addr.is_v6()) {
    req.push_back(4);
    for (auto b : addr.to_v6().to_bytes()) req.push_back(b);
  } else {
    // The length goes out in a single byte, so 255 is the longest name that fits.
    if (host.empty() || host.size() > 255) co_return "socks5: host name too long for the proxy";
    req.push_back(3);
    req.push_back(static_cast<std::uint8_t>(host.size()));
    req.insert(req.end(), host.begin(), host.end());
  }
  // The port goes high byte first: 443 is sent as 1, 187, since 1 * 256 + 187 = 443.
  req.push_back(static_cast<std::uint8_t>(port >> 8));
  req.push_back(static_cast<std::uint8_t>(port & 0xff));
  if (auto [ec, n] = co_await asio::async_write(sock, asio::buffer(req), kTuple); ec) {
    co_return fmt::format("socks5 connect request failed: {}", ec.message());
  }
  // Version, reply code, reserved byte and the type of the address that follows.
  std::array<std::uint8_t, 4> head{};
  if (auto [ec, n] = co_await asio::async_read(sock, asio::buffer(head), kTuple); ec) {
    co_return fmt::format("socks5 connect reply failed: {}", ec.message());
  }
  if (head[0] != 5) co_return "socks5 proxy answered with another protocol version";
  if (head[1] != 0) co_return fmt::format("socks5 connect failed: {}", socks_reply_text(head[1]));
  // The proxy's bound address and its two-byte port are not used, but they must be read off the
  // socket: left there, they would be taken for the start of the TLS or HTTP answer. That is 6
  // bytes for IPv4, 18 for IPv6, and for a name its length byte plus 2.
  std::size_t rest = 0;
  switch (head[3]) {
    case 1: rest = 4 + 2; break;
    case 4: rest = 16 + 2; break;
    case 3: {
      std::array<std::uint8_t, 1> len{};
      if (auto [ec, n] = co_await asio::async_read(sock, asio::buffer(len), kTuple); ec) {
        co_return fmt::format("socks5 connect reply failed: {}", ec.message());
      }
      rest = std::size_t{len[0]} + 2;
      break;
    }
    default: co_return "socks5 proxy answered with an unknown address type";
  }
  std::vector<std::uint8_t> bound(rest);
  if (auto [ec, n] = co_await asio::async_read(sock, asio::buffer(bound), kTuple); ec) {
    co_return fmt::format("socks5 connect reply failed: {}", ec.message());
  }
  co_return std::string{};
}

// Must run before the WebSocket handshake, since the decorator edits the upgrade request. The
// lambda holds its own copy of the headers.
template <typename Ws>
void prepare_ws(Ws& ws, const Target& t) {
  // No handshake limit, no idle limit and no keep-alive pings: the stream never times out by
  // itself, so its user has to watch the time and call abort().
  ws.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                websocket::stream_base::none(), false});
  // The plain client handshake: nothing of our own beyond what the protocol
  // needs and the target's own headers.
  ws.set_option(websocket::stream_base::decorator([headers = t.headers](websocket::request_type& req) {
    // Erased first, so that a User-Agent among the target's own headers survives. set() replaces a
    // field of the same name, so the last of two equal names wins.
    req.erase(beast::http::field::user_agent);
    for (const auto& [name, value] : headers) req.set(name, value);
  }));
}

// The parameters are taken by value because the coroutine outlives its caller's frame: its own
// copies keep the stream and the target alive across each co_await.
asio::awaitable<std::string> connect_coro(std::shared_ptr<WsStream> s, Target t) {
  Tcp& tcp_stream = s->tcp();
  if (!t.proxy) {
    auto [ec, results] = co_await s->resolver.async_resolve(t.host, std::to_string(t.port), kTuple);
    if (ec) co_return fmt::format("failed to look up address information: {}", ec.message());
    if (results.empty()) co_return "could not resolve to any address";
    // Tries the resolved addresses in turn until one connects; the error is that of the last
    // attempt.
    auto [cec, ep] = co_await asio::async_connect(tcp_stream.socket(), results, kTuple);
    if (cec) co_return cec.message();
  } else {
    const auto& a = t.proxy->address;
    asio::ip::address ip;
    if (a.ipv6) {
      asio::ip::address_v6::bytes_type b;
      std::copy(a.ip.begin(), a.ip.end(), b.begin());
      ip = asio::ip::address_v6(b, a.scope_id);
    } else {
      ip = asio::ip::address_v4(asio::ip::address_v4::bytes_type{a.ip[0], a.ip[1], a.ip[2], a.ip[3]});
    }
    auto [cec] = co_await tcp_stream.socket().async_connect(tcp::endpoint(ip, a.port), kTuple);
    if (cec) co_return fmt::format("socks5 proxy {}: {}", a.to_string(), cec.message());
    // The target's name goes to the proxy as it is; no lookup is made on this side.
    if (auto err = co_await socks5_connect(tcp_stream, t.host, t.port); !err.empty()) co_return err;
  }

  // The default port is left out of the Host header unless the target asks for it. For host
  // "a.example" with TLS, port 443 gives "a.example", port 8443 gives "a.example:8443", and port
  // 443 with host_with_port gives "a.example:443".
  const bool default_port = !t.host_with_port && ((t.tls && t.port == 443) || (!t.tls && t.port == 80));
  const std::string host_header = default_port ? t.host : fmt::format("{}:{}", t.host, t.port);
  // An IPv6 literal keeps its brackets in the Host header, but the address parser and the
  // certificate check need it bare: "[::1]" becomes "::1".
  const std::string host_name =
      (t.host.size() > 2 && t.host.front() == '[' && t.host.back() == ']') ? t.host.substr(1, t.host.size() - 2)
                                                                           : t.host;
  if (s->is_tls()) {
    auto& ws = s->tls();
    auto& ssl = ws.next_layer();
    boost::system::error_code addr_ec;
    asio::ip::make_address(host_name, addr_ec);
    // The server name extension carries DNS names only, so it is set just when the host does not
    // parse as an address. It goes into the first TLS message and so has to be set before the
    // handshake.
    if (addr_ec && SSL_set_tlsext_host_name(ssl.native_handle(), host_name.c_str()) != 1) {
      co_return "tls: could not set the server name";
    }
    ssl.set_verify_mode(asio::ssl::verify_peer);
    // A valid chain alone would accept a certificate issued for some other host; this also ties it
    // to the name we connect to.
    ssl.set_verify_callback(asio::ssl::host_name_verification(host_name));
    if (auto [ec] = co_await ssl.async_handshake(asio::ssl::stream_base::client, kTuple); ec) {
      co_return fmt::format("tls handshake failed: {}", ec.message());
    }
    prepare_ws(ws, t);
    if (auto [ec] = co_await ws.async_handshake(host_header, t.path, kTuple); ec) {
      co_return fmt::format("websocket handshake failed: {}", ec.message());
    }
  } else {
    auto& ws = s->plain();
    prepare_ws(ws, t);
    if (auto [ec] = co_await ws.async_handshake(host_header, t.path, kTuple); ec) {
      co_return fmt::format("websocket handshake failed: {}", ec.message());
    }
  }
  co_return std::string{};
}

}  // namespace

std::optional<Target> parse_ws_url(const std::string& url) {
  auto parsed = boost::urls::parse_uri(url);
  if (!parsed) return std::nullopt;
  Target t;
  const auto scheme = parsed->scheme();
  if (scheme == "wss") {
    t.tls = true;
  } else if (scheme != "ws") {
    return std::nullopt;
  }
  if (!parsed->has_authority()) return std::nullopt;
  // An IPv6 host comes with its brackets, which connect_coro() takes off where it needs the bare
  // address.
  t.host = std::string(parsed->encoded_host());
  if (t.host.empty()) return std::nullopt;
  if (parsed->has_port()) {
    const auto n = parsed->port_number();
    // port_number() is 0 for an empty port and for one beyond 16 bits as well, so "host:",
    // "host:0" and "host:70000" are all refused.
    if (n == 0) return std::nullopt;
    t.port = n;
  } else {
    t.port = t.tls ? 443 : 80;
  }
  t.path = std::string(parsed->encoded_resource());
  if (t.path.empty()) t.path = "/";
  return t;
}

namespace {

std::shared_ptr<asio::ssl::context> new_tls_context(const std::string& extra_ca_pem) {
  auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  boost::system::error_code ec;
  // With these versions off, TLS 1.2 is the oldest one left.
  ctx->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                       asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                       asio::ssl::context::no_tlsv1_1,
                   ec);
  ctx->set_default_verify_paths(ec);
  // Added to the system's roots, not in place of them.
  if (!extra_ca_pem.empty()) ctx->add_certificate_authority(asio::buffer(extra_ca_pem), ec);
  ctx->set_verify_mode(asio::ssl::verify_peer, ec);
  return ctx;
}

}  // namespace

std::shared_ptr<asio::ssl::context> make_tls_context(const std::string& extra_ca_pem) {
  // The most recently used first. A process trusts one or two sets of roots
  // (the system's, a private CA's); the bound keeps a run that goes through
  // many test authorities from holding all of them.
  constexpr std::size_t kKept = 4;
  // Never freed: a connection of a detached thread may still use one while
  // the process ends.
  static auto* mutex = new std::mutex;
  static auto* list = new std::vector<std::pair<std::string, std::shared_ptr<asio::ssl::context>>>;
  auto& kept = *list;
  // Held while a new context is made too, so that callers who ask for the same roots together read
  // the bundle once; the others wait for it.
  std::lock_guard lock(*mutex);
  auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.first == extra_ca_pem; });
  if (it == kept.end()) {
    // Drops the least recently used entry. Streams that share its context keep it alive through
    // their own pointer.
    if (kept.size() == kKept) kept.pop_back();
    kept.emplace_back(extra_ca_pem, new_tls_context(extra_ca_pem));
    it = kept.end() - 1;
  }
  // Moves the entry to the front and keeps the order of the rest: with A, B, C kept and C asked
  // for, the list becomes C, A, B.
  std::rotate(kept.begin(), it, it + 1);
  return kept.front().second;
}

WsStream::WsStream(Strand s, std::shared_ptr<asio::ssl::context> tls)
    : strand(s), resolver(s), tls_context(std::move(tls)) {
  // A null context means a plain stream; this choice is what is_tls() reports later. The member is
  // tested because the parameter has been moved from.
  if (tls_context) {
    ws_ = std::make_unique<TlsWs>(s, *tls_context);
  } else {
    ws_ = std::make_unique<PlainWs>(s);
  }
}

Tcp& WsStream::tcp() {
  return visit([](auto& w) -> Tcp& { return beast::get_lowest_layer(w); });
}

// Sends no close frame; the peer just sees the connection end. Errors are ignored, as the socket
// may not be open yet or may be closed already. Operations under way still complete, with an
// error, so their handlers run after this returns.
void WsStream::abort() {
  resolver.cancel();
  boost::system::error_code ec;
  tcp().socket().shutdown(tcp::socket::shutdown_both, ec);
  tcp().socket().close(ec);
}

void async_connect_ws(std::shared_ptr<WsStream> stream, Target target, std::function<void(std::string)> done) {
  // Copied first: the call below moves `stream` away, and the order in which arguments are
  // evaluated is not fixed.
  auto strand = stream->strand;
  asio::co_spawn(strand, connect_coro(std::move(stream), std::move(target)),
                 [done = std::move(done)](std::exception_ptr e, std::string err) {
                   // After an exception `err` is empty, which would read as success.
                   if (e) err = "connect attempt failed";
                   done(std::move(err));
                 });
}

// Code 1000 with the reason say "hi" gives Some(CloseFrame { code: 1000, reason: "say \"hi\"" });
// a close without a code gives None. Quotes and backslashes are escaped so that the end of the
// reason stays clear.
std::string close_frame_text(const websocket::close_reason& reason) {
  if (reason.code == websocket::close_code::none) return "None";
  std::string escaped;
  for (char c : reason.reason) {
    if (c == '"' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return fmt::format("Some(CloseFrame {{ code: {}, reason: \"{}\" }})", static_cast<unsigned>(reason.code),
                     escaped);
}

}  // namespace brevisto_common::ws::detail

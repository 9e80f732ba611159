#pragma once
// One WebSocket over TCP, plain or TLS, and the connect attempt that opens
// it: name lookup (or a SOCKS5 proxy that resolves the name), TLS with
// certificate and host-name checks, and the client handshake.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "brevisto_common/ws/detail/task.h"
#include "brevisto_types/proxy.h"

namespace brevisto_common::ws::detail {

using Tcp = boost::beast::basic_stream<boost::asio::ip::tcp, Strand>;
using PlainWs = boost::beast::websocket::stream<Tcp>;
using TlsWs = boost::beast::websocket::stream<boost::asio::ssl::stream<Tcp>>;

struct Target {
  std::string host;
  std::uint16_t port = 0;
  bool tls = false;
  std::string path;  // with the leading "/"
  std::optional<brevisto_types::ProxyAddress> proxy;
  // Upgrade headers besides the protocol's own (name, value), in order.
  std::vector<std::pair<std::string, std::string>> headers;
  // Write the port into the Host header even when it is the default one.
  bool host_with_port = false;
};

// "scheme://host[:port]/path" -> Target; the default ports 80 and 443.
std::optional<Target> parse_ws_url(const std::string& url);

// A TLS client context trusting the system's roots and `extra_ca_pem`.
// Reading the system's roots parses the whole CA bundle (tens of
// milliseconds of CPU), so the contexts of the last few sets of roots are
// kept and shared: a connection that retries every few seconds does not
// read the bundle again on each attempt. A context is never changed once
// made; what differs between connections (server name, host name check)
// is set on each stream.
std::shared_ptr<boost::asio::ssl::context> make_tls_context(const std::string& extra_ca_pem);

class WsStream {
 public:
  WsStream(Strand strand, std::shared_ptr<boost::asio::ssl::context> tls);

  Tcp& tcp();
  // Aborts every operation under way (lookup, connect, handshake, read, write).
  void abort();
  bool is_tls() const { return ws_.index() == 1; }
  PlainWs& plain() { return *std::get<0>(ws_); }
  TlsWs& tls() { return *std::get<1>(ws_); }

  template <typename F>
  decltype(auto) visit(F&& f) {
    return std::visit([&](auto& p) -> decltype(auto) { return f(*p); }, ws_);
  }

  Strand strand;
  boost::asio::ip::tcp::resolver resolver;
  std::shared_ptr<boost::asio::ssl::context> tls_context;

 private:
  std::variant<std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>> ws_;
};

// Runs one connect attempt; `done` gets an empty text on success, else the
// error's text. Completes on the stream's strand.
void async_connect_ws(std::shared_ptr<WsStream> stream, Target target,
                      std::function<void(std::string)> done);

// The text of a close frame: "CloseFrame { code: 1000, reason: \"bye\" }".
std::string close_frame_text(const boost::beast::websocket::close_reason& reason);

}  // namespace brevisto_common::ws::detail

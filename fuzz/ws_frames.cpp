// A WebSocket peer's frames as the library's client reads them, on a real
// connection to the test peer (testing/ws/): the client's own connect and
// handshake, then the input goes to the client as raw bytes on the link,
// outside any framing (text, binary, fragments, pings, close frames, or
// garbage), and the peer ends its side. The client's frame link reads until
// its stream fails; every close frame gets its log text.

#include <cstddef>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include "brevisto_common/ws/detail/frame_link.h"
#include "brevisto_common/ws/detail/stream.h"
#include "fuzz/fuzz.h"
#include "testing/ws/ws_server.h"

namespace {

namespace detail = brevisto_common::ws::detail;
namespace websocket = boost::beast::websocket;

struct Peer {
  brevisto_testing::ws::WsServer server;
  detail::Target target;
  std::size_t handshakes = 0;

  Peer() {
    auto t = detail::parse_ws_url(server.url());
    brevisto_fuzz::check(t.has_value(), "the test peer's address reads");
    target = std::move(*t);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once and never destroyed: its thread serves every input.
  static Peer* peer = new Peer;
  const std::string bytes(brevisto_fuzz::text(data, size));

  boost::asio::io_context io;
  auto stream = std::make_shared<detail::WsStream>(boost::asio::make_strand(io), nullptr);
  std::shared_ptr<detail::FrameLink> link;
  bool ended = false;
  detail::async_connect_ws(stream, peer->target, [&](std::string error) {
    brevisto_fuzz::check(error.empty(), "the client connects to the test peer");
    // The peer's side of the handshake is done once it counts it; only then
    // is the new link the one the raw bytes go to.
    brevisto_fuzz::check(peer->server.wait_handshakes(++peer->handshakes), "the test peer takes the handshake");
    peer->server.send_raw_then_end(bytes);
    link = detail::FrameLink::open(
        stream, detail::FrameEvents{
                    .frame = [](std::string, bool) {},
                    .read_failed =
                        [&](boost::beast::error_code) {
                          ended = true;
                          link->close();
                        },
                    .control =
                        [](websocket::frame_type kind, const websocket::close_reason& reason) {
                          if (kind == websocket::frame_type::close) (void)detail::close_frame_text(reason);
                        },
                });
  });
  io.run();
  brevisto_fuzz::check(ended, "the read ends when the peer's stream does");
  return 0;
}

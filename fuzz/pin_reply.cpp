// The PIN server's get_pin reply as the client reads it, over a real
// exchange with the test peer: the handshake is the peer's own and valid,
// the reply body is the input (the record, its hex, its MAC and the sealed
// key inside).

#include "fuzz/pin_peer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto* peer = [] {
    auto* p = new brevisto_fuzz::PinPeer;
    p->server.set_reply_writer([p](const brevisto_testing::pin_server::ReplyContext&) { return p->input; });
    return p;
  }();
  peer->input.assign(brevisto_fuzz::text(data, size));
  peer->fetch();
  return 0;
}

// The PIN server's handshake reply as the client reads it, over a real
// exchange with the test peer. The first byte picks what the peer sends:
// even, the rest of the input as the whole reply body; odd, the rest as the
// ephemeral key's bytes inside a well-formed reply whose signature by the
// server's key is valid, so the client goes on to its key exchange and the
// get_pin call with that key.

#include <string>

#include "fuzz/pin_peer.h"

namespace ps = brevisto_testing::pin_server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static auto* peer = new brevisto_fuzz::PinPeer;
  const bool signed_key = (data[0] & 1) != 0;
  peer->input.assign(brevisto_fuzz::text(data + 1, size - 1));
  peer->server.set_handshake_writer([signed_key](const ps::HandshakeSigner& sign) {
    if (!signed_key) return peer->input;
    const ps::Bytes ske(peer->input.begin(), peer->input.end());
    return "{\"ske\":\"" + ps::hex(ske) + "\",\"sig\":\"" + sign(ske) + "\"}";
  });
  peer->fetch();
  return 0;
}

#pragma once
// The PIN-server test peer and a client pointed at it, made once per fuzz
// process and never destroyed (its threads serve every input).

#include <string>

#include "fuzz/fuzz.h"
#include "kivro_pin_client/pin_client.h"
#include "testing/pin_server/pin_server.h"

namespace brevisto_fuzz {

struct PinPeer {
  brevisto_testing::pin_server::PinServer server;
  kivro_pin_client::PinClient client;
  // What a target's reply or handshake writer sends: the current input.
  std::string input;

  static kivro_pin_client::PinClient client_for(const brevisto_testing::pin_server::PinServer& s) {
    kivro_common::HttpAgentOptions options;
    options.extra_ca_file = s.ca_file();
    auto endpoint = kivro_pin_client::PinClient::normalize_endpoint(s.url());
    auto key = kivro_pin_client::PinClient::parse_public_key(s.public_key_hex());
    check(endpoint && key, "the test peer's address and key read");
    return kivro_pin_client::PinClient(kivro_common::HttpAgent(options), *endpoint, *key);
  }

  PinPeer() : client(client_for(server)) {}

  // The exchange a wallet runs to unlock: handshake, then get_pin.
  void fetch() {
    kivro_pin_client::Bytes32 identifier{};
    identifier.fill(0x11);
    (void)kivro_pin_client::fetch_server_key(client, "123456", identifier, "get_pin");
  }
};

}  // namespace brevisto_fuzz

#pragma once
// A locked Jade test peer holding a recovery phrase's seed, unlocked through
// the PIN test peer: the options the tests start it with, its expected
// server key derived for the peer's fixed slot and PIN.
#include "elements/bip39.h"
#include "elements/encoding.h"
#include "kivro_pin_client/crypto.h"
#include "testing/jade/jade_peer.h"
#include "testing/pin_server/pin_server.h"

#include <optional>
#include <string>

namespace brevisto_testing::jade {

inline std::optional<JadePeerOptions> locked_peer_options(const std::string& mnemonic,
                                                          const brevisto_testing::pin_server::PinServer& pin) {
  auto seed = elements::bip39::mnemonic_to_seed(mnemonic, "");
  if (!seed) return std::nullopt;
  JadePeerOptions options;
  options.seed_hex = elements::hex_encode(*seed);
  options.state = brevisto_jade::JadeState::Locked;
  options.pin_server_url = pin.url();
  options.pin_server_pubkey_hex = pin.public_key_hex();
  kivro_pin_client::Bytes32 id{};
  id.fill(0x11);
  const auto slot = kivro_pin_client::public_key_of(id);
  options.expected_server_key = pin.server_key_for(elements::Bytes(slot.begin(), slot.end()),
                                                   kivro_pin_client::sha256(elements::as_bytes(options.pin)));
  return options;
}

}  // namespace brevisto_testing::jade

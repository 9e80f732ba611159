#pragma once
// The AMP networks, their address parameters and policy assets, and the
// backend profile: where the backend is reached and the constants it
// publishes (service root key, login prefix, gait-path key). The profile is
// a setting; its defaults are the build's configuration.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "elements/address.h"
#include "elements/bip32.h"
#include "elements/hash.h"

namespace brevisto_amp {

enum class AmpNetwork : std::uint8_t { Liquid = 0, LiquidTestnet = 1, LiquidRegtest = 2 };

struct ServiceRootKey {
  elements::PublicKey public_key{};
  elements::ChainCode chain_code{};
};

struct AmpNetworkRecord {
  std::string_view name;
  elements::AddressParams params;
  elements::Hash256 policy_asset{};  // internal byte order
  bool mainnet = false;              // BIP32 version of the user's keys
};

const AmpNetworkRecord& network_record(AmpNetwork network);
std::optional<AmpNetwork> amp_network_from_byte(std::uint8_t value);

struct AmpBackendProfile {
  // "wss://host/v2/ws" and the onion "ws://host.onion/v2/ws"; an empty
  // clearnet URL means the network has no endpoint: a connect attempt then
  // only ends by its time-out.
  std::string clearnet_url;
  std::string onion_url;
  // The backend's service root key; none for a network it does not serve.
  std::optional<ServiceRootKey> service_root;
  // 27 characters: the backend's domain, six spaces, "login" and a space.
  std::string login_prefix;
  // The 30-character HMAC key of the gait path.
  std::string gait_path_key;
  // The ERROR argument of an unknown watch-only user.
  std::string user_not_found_uri;
  // A PEM certificate trusted besides the system's roots (test backends).
  std::string extra_ca_pem;
  // How long a connect step may take before it is abandoned ("connection
  // timeout").
  std::chrono::milliseconds connect_timeout{std::chrono::seconds(30)};
};

AmpBackendProfile default_backend_profile(AmpNetwork network);

// The root extended public key of a service root key (depth 0, no parent).
elements::ExtendedKey service_root_xpub(const ServiceRootKey& root, bool mainnet);

}  // namespace brevisto_amp

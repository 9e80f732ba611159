/*
 * Turns the build's hex configuration into typed hashes and keys for each AMP network. Network
 * records are shared constants handed out by reference, while a backend profile is built afresh on
 * each call, so a caller may change its own copy. A configured root key passes through root_of
 * into the profile, and service_root_xpub can then wrap it as an extended key. Hex of the wrong
 * form or length panics.
 */
#include "brevisto_amp/network.h"

#include "base/panic.h"
#include "brevisto_types/config.h"
#include "elements/encoding.h"
#include "elements/keys.h"

namespace brevisto_amp {
namespace {

namespace config = brevisto_types::config;

// Placeholders of the right form until the backend's published values are
// configured: the login prefix is its domain (15 characters here), six
// spaces, "login" and a space.
constexpr std::string_view kBackendDomain = "amp.example.net";
constexpr std::string_view kGaitPathKey = "AMP gait path hmac key (unset)";
static_assert(kBackendDomain.size() + 6 + 6 == 27);
static_assert(kGaitPathKey.size() == 30);

// The hex is in display order, so decoding reverses it: a text ending in "01" gives a first byte
// of 0x01.
elements::Hash256 asset_of(std::string_view display_hex) {
  auto bytes = elements::hex_decode_reversed(display_hex);
  if (!bytes || bytes->size() != 32) base::panic("must be valid");
  elements::Hash256 h{};
  std::copy(bytes->begin(), bytes->end(), h.begin());
  return h;
}

// None while the build carries only a placeholder (not a curve point).
std::optional<ServiceRootKey> root_of(std::string_view pubkey_hex, std::string_view chain_code_hex) {
  auto pk = elements::hex_decode(pubkey_hex);
  auto cc = elements::hex_decode(chain_code_hex);
  if (!pk || pk->size() != 33 || !cc || cc->size() != 32) base::panic("must be valid");
  // A key of the right length that fails this check yields no root instead of a panic, so callers
  // must handle an empty service_root.
  if (!elements::is_valid_public_key(*pk)) return std::nullopt;
  ServiceRootKey root;
  std::copy(pk->begin(), pk->end(), root.public_key.begin());
  std::copy(cc->begin(), cc->end(), root.chain_code.begin());
  return root;
}

}  // namespace

const AmpNetworkRecord& network_record(AmpNetwork network) {
  // All three records are built on the first call, whichever network is asked for, so one
  // malformed asset id panics for every network. The returned references stay valid until program
  // exit.
  static const AmpNetworkRecord liquid{"Liquid", elements::kLiquidParams, asset_of(config::kLiquidPolicyAsset), true};
  static const AmpNetworkRecord testnet{"LiquidTestnet", elements::kLiquidTestnetParams,
                                        asset_of(config::kTestnetPolicyAsset), false};
  static const AmpNetworkRecord regtest{"LiquidRegtest", elements::kElementsRegtestParams,
                                        asset_of(config::kRegtestPolicyAsset), false};
  switch (network) {
    case AmpNetwork::Liquid: return liquid;
    case AmpNetwork::LiquidTestnet: return testnet;
    case AmpNetwork::LiquidRegtest: return regtest;
  }
  base::panic("unknown AMP network");
}

std::optional<AmpNetwork> amp_network_from_byte(std::uint8_t value) {
  // The bound is LiquidRegtest's value and must grow with the enum; 3 gives none.
  if (value > 2) return std::nullopt;
  return static_cast<AmpNetwork>(value);
}

AmpBackendProfile default_backend_profile(AmpNetwork network) {
  AmpBackendProfile p;
  p.login_prefix = std::string(kBackendDomain) + "      login ";
  p.gait_path_key = std::string(kGaitPathKey);
  p.user_not_found_uri = "http://" + std::string(kBackendDomain) + "/error#usernotfound";
  switch (network) {
    case AmpNetwork::Liquid:
      p.clearnet_url = "wss://green-liquid." + std::string(kBackendDomain) + "/v2/ws";
      p.onion_url = "ws://ampliquidplaceholder.onion/v2/ws";
      p.service_root = root_of(config::kLiquidAmpServicePubkey, config::kLiquidAmpServiceChainCode);
      break;
    case AmpNetwork::LiquidTestnet:
      p.clearnet_url = "wss://green-liquid-testnet." + std::string(kBackendDomain) + "/v2/ws";
      p.onion_url = "ws://amptestnetplaceholder.onion/v2/ws";
      p.service_root = root_of(config::kTestnetAmpServicePubkey, config::kTestnetAmpServiceChainCode);
      break;
    // Both URLs stay empty and there is no service root, but the login prefix, path key and error
    // URI are already set above.
    case AmpNetwork::LiquidRegtest: break;
  }
  return p;
}

// Serialises the BIP32 layout and parses it back: 4 + 1 + 4 + 4 + 32 + 33 = 78 bytes, with the
// chain code before the key.
elements::ExtendedKey service_root_xpub(const ServiceRootKey& root, bool mainnet) {
  elements::Bytes raw;
  const std::uint32_t version = mainnet ? elements::kXpubVersion : elements::kTpubVersion;
  // Most significant byte first: 0x01020304 is written as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<std::uint8_t>(version >> shift));
  raw.push_back(0);                      // depth
  raw.insert(raw.end(), 4, 0);           // parent fingerprint
  raw.insert(raw.end(), 4, 0);           // child number
  raw.insert(raw.end(), root.chain_code.begin(), root.chain_code.end());
  raw.insert(raw.end(), root.public_key.begin(), root.public_key.end());
  auto key = elements::ExtendedKey::from_bytes(raw);
  if (!key) base::panic("must be valid");
  return *key;
}

}  // namespace brevisto_amp

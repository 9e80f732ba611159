#pragma once
// Environments (a deployment of the trading server and the Liquid network it
// serves) and the parameters of the three Liquid networks. The records are
// compiled-in constants (values in brevisto_types/config.h); only the server
// host of an environment can be replaced at run time by a setting.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "brevisto_types/asset_id.h"
#include "elements/address.h"

namespace brevisto_types {

enum class Env : std::uint8_t {
  Prod = 0,
  Testnet = 1,
  LocalLiquid = 2,
  LocalTestnet = 3,
  LocalRegtest = 4,
};

inline constexpr std::array<Env, 5> kAllEnvs = {Env::Prod, Env::Testnet, Env::LocalLiquid,
                                                 Env::LocalTestnet, Env::LocalRegtest};

enum class Network : std::uint8_t {
  Liquid = 0,
  LiquidTestnet = 1,
  LiquidRegtest = 2,
};

// Index of the main-chain network (0 Bitcoin, 1 testnet, 4 regtest).
enum class BitcoinNetwork : std::uint8_t {
  Bitcoin = 0,
  Testnet = 1,
  Regtest = 4,
};

// The five Elements address parameters of a network (P2PKH and P2SH version
// bytes, confidential prefix, segwit and confidential segwit hrps).
using AddressParams = elements::AddressParams;

struct EnvData {
  std::string_view host;  // built-in server host; env_host() gives the effective one
  std::string_view name;
  std::uint16_t port;
  Network network;
  bool use_tls;
  bool mainnet;
};

inline constexpr std::uint32_t kHardened = 0x8000'0000u;
using AccountPath = std::array<std::uint32_t, 3>;

struct NetworkData {
  std::string_view name;
  AddressParams address_params;
  std::string_view registry_url;     // empty when the network has no registry
  std::string_view explorer_tx_url;  // empty when the network has no explorer
  std::string_view amp_service_pubkey;      // 66 hex characters, or empty
  std::string_view amp_service_chain_code;  // 64 hex characters, or empty
  AssetId policy_asset;
  AssetId usdt;
  AssetId eurx;
  AssetId mex;
  AssetId depix;
  AssetId tavo;  // the maker's token
  AccountPath nested_account_path;  // 49'/c'/0' (P2SH-wrapped segwit)
  AccountPath native_account_path;  // 84'/c'/0'
  BitcoinNetwork bitcoin_network;

  // The well-known assets besides the policy asset, in the order above.
  std::array<AssetId, 5> known_assets() const { return {usdt, eurx, mex, depix, tavo}; }
};

const EnvData& env_data(Env env);
// The environment of an internal code 0 to 4; nullopt for any other.
std::optional<Env> env_from_code(std::uint8_t code);
// The app's environment ids: 0 Prod, 5 Testnet, 4 LocalLiquid, 6 LocalTestnet.
std::optional<Env> env_from_app_id(std::int32_t id);

const NetworkData& network_data(Network network);
const NetworkData& env_network(Env env);
const AddressParams& env_address_params(Env env);
BitcoinNetwork env_bitcoin_network(Env env);

enum class HostSettingError : std::uint8_t { Empty, Invalid };
std::string_view text(HostSettingError e);

// The server host in effect: the setting when one is made, the built-in host otherwise.
std::string env_host(Env env);
// Replaces the server host of `env` (thread-safe). The text must be a bare
// host name or IP address: no scheme, port, path, user part or blanks.
std::expected<void, HostSettingError> set_env_host(Env env, std::string_view host);
// Goes back to the built-in host.
void reset_env_host(Env env);

// "https://host:port" (or http without TLS), port always written.
std::string env_http_base_url(Env env);
// "wss://host:port" (or ws without TLS).
std::string env_ws_base_url(Env env);

}  // namespace brevisto_types

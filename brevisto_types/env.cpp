#include "brevisto_types/env.h"
#include "brevisto_types/local_env.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "base/panic.h"
#include "brevisto_types/config.h"
#include "elements/encoding.h"

namespace brevisto_types {

std::string AssetId::to_hex() const { return elements::hex_encode_reversed(bytes); }

namespace {

namespace cfg = config;

constexpr EnvData kEnvs[] = {
    {cfg::kProdApiHost, "prod", cfg::kProdPort, Network::Liquid, true, true},
    {cfg::kTestnetApiHost, "testnet", cfg::kTestnetPort, Network::LiquidTestnet, true, false},
    {cfg::kLocalPrivateHost, "local_liquid", cfg::kLocalLiquidPort, Network::Liquid, false, true},
    {cfg::kLocalPrivateHost, "local_testnet", cfg::kLocalTestnetPort, Network::LiquidTestnet, false,
     false},
    {cfg::kLocalRegtestHost, "local_regtest", cfg::kLocalRegtestPort, Network::LiquidRegtest, false,
     false},
};

constexpr AccountPath path(std::uint32_t purpose, std::uint32_t coin) {
  return {purpose | kHardened, coin | kHardened, 0 | kHardened};
}

constexpr AssetId id(std::string_view hex) { return AssetId::from_hex_or_die(hex); }

constexpr NetworkData kNetworks[] = {
    {
        "Liquid",
        elements::kLiquidParams,
        cfg::kLiquidRegistryUrl,
        cfg::kLiquidExplorerTxUrl,
        cfg::kLiquidAmpServicePubkey,
        cfg::kLiquidAmpServiceChainCode,
        id(cfg::kLiquidPolicyAsset),
        id(cfg::kLiquidUsdt),
        id(cfg::kLiquidEurx),
        id(cfg::kLiquidMex),
        id(cfg::kLiquidDepix),
        id(cfg::kLiquidTavo),
        path(49, 1776),
        path(84, 1776),
        BitcoinNetwork::Bitcoin,
    },
    {
        "LiquidTestnet",
        elements::kLiquidTestnetParams,
        cfg::kTestnetRegistryUrl,
        cfg::kTestnetExplorerTxUrl,
        cfg::kTestnetAmpServicePubkey,
        cfg::kTestnetAmpServiceChainCode,
        id(cfg::kTestnetPolicyAsset),
        id(cfg::kTestnetUsdt),
        id(cfg::kTestnetEurx),
        id(cfg::kTestnetMex),
        id(cfg::kTestnetDepix),
        id(cfg::kTestnetTavo),
        path(49, 1),
        path(84, 1),
        BitcoinNetwork::Testnet,
    },
    {
        "LiquidRegtest",
        elements::kElementsRegtestParams,
        "",
        "",
        "",
        "",
        id(cfg::kRegtestPolicyAsset),
        id(cfg::kRegtestUsdt),
        id(cfg::kRegtestEurx),
        id(cfg::kRegtestMex),
        id(cfg::kRegtestDepix),
        id(cfg::kRegtestTavo),
        path(49, 1),
        path(84, 1),
        BitcoinNetwork::Regtest,
    },
};

struct HostSettings {
  std::mutex mutex;
  std::optional<std::string> hosts[std::size(kEnvs)];
};

// Never destroyed: threads may read it while the process exits.
HostSettings& host_settings() {
  static auto* settings = new HostSettings;
  return *settings;
}

// The network records with a local deployment's policy asset, per
// environment. A record once handed out is never freed, so a reader may keep
// its reference while another thread replaces it.
std::atomic<const NetworkData*>& policy_override(std::size_t i) {
  static auto* overrides = new std::atomic<const NetworkData*>[std::size(kEnvs)]{};
  return overrides[i];
}

// Every such record made, kept for the life of the process (so a replaced or
// reset one is still owned, not lost).
const NetworkData* keep_record(std::unique_ptr<NetworkData> record) {
  static auto* mutex = new std::mutex;
  static auto* kept = new std::vector<std::unique_ptr<NetworkData>>;
  std::lock_guard lock(*mutex);
  kept->push_back(std::move(record));
  return kept->back().get();
}

std::size_t index(Env env) {
  const auto i = static_cast<std::size_t>(env);
  BREVISTO_ASSERT(i < std::size(kEnvs));
  return i;
}

bool host_char_ok(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == ':';  // ':' only inside an IPv6 literal
}

std::string base_url(Env env, std::string_view secure, std::string_view plain) {
  const EnvData& e = env_data(env);
  const std::string host = env_host(env);
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("{}://{}{}{}:{}", e.use_tls ? secure : plain, ipv6 ? "[" : "", host,
                     ipv6 ? "]" : "", e.port);
}

}  // namespace

const EnvData& env_data(Env env) { return kEnvs[index(env)]; }

std::optional<Env> env_from_code(std::uint8_t code) {
  if (code >= std::size(kEnvs)) return std::nullopt;
  return static_cast<Env>(code);
}

std::optional<Env> env_from_app_id(std::int32_t id) {
  switch (id) {
    case 0: return Env::Prod;
    case 4: return Env::LocalLiquid;
    case 5: return Env::Testnet;
    case 6: return Env::LocalTestnet;
    default: return std::nullopt;
  }
}

const NetworkData& network_data(Network network) {
  const auto i = static_cast<std::size_t>(network);
  BREVISTO_ASSERT(i < std::size(kNetworks));
  return kNetworks[i];
}

const NetworkData& env_network(Env env) {
  if (const NetworkData* replaced = policy_override(index(env)).load(std::memory_order_acquire)) return *replaced;
  return network_data(env_data(env).network);
}

bool env_is_local(Env env) {
  return env == Env::LocalLiquid || env == Env::LocalTestnet || env == Env::LocalRegtest;
}

bool set_env_policy_asset(Env env, const AssetId& policy_asset) {
  if (!env_is_local(env)) return false;
  auto record = std::make_unique<NetworkData>(network_data(env_data(env).network));
  record->policy_asset = policy_asset;
  policy_override(index(env)).store(keep_record(std::move(record)), std::memory_order_release);
  return true;
}

void reset_env_policy_asset(Env env) { policy_override(index(env)).store(nullptr, std::memory_order_release); }
const AddressParams& env_address_params(Env env) { return env_network(env).address_params; }
BitcoinNetwork env_bitcoin_network(Env env) { return env_network(env).bitcoin_network; }

std::string_view text(HostSettingError e) {
  switch (e) {
    case HostSettingError::Empty: return "server host must not be empty";
    case HostSettingError::Invalid: return "invalid server host";
  }
  return "invalid server host";
}

std::string env_host(Env env) {
  HostSettings& s = host_settings();
  std::lock_guard lock(s.mutex);
  const auto& h = s.hosts[index(env)];
  return h ? *h : std::string(env_data(env).host);
}

std::expected<void, HostSettingError> set_env_host(Env env, std::string_view host) {
  if (host.empty()) return std::unexpected(HostSettingError::Empty);
  for (char c : host) {
    if (!host_char_ok(c)) return std::unexpected(HostSettingError::Invalid);
  }
  // A colon makes sense only in an IPv6 address.
  if (host.find(':') != std::string_view::npos) {
    in6_addr addr{};
    if (inet_pton(AF_INET6, std::string(host).c_str(), &addr) != 1) {
      return std::unexpected(HostSettingError::Invalid);
    }
  }
  HostSettings& s = host_settings();
  std::lock_guard lock(s.mutex);
  s.hosts[index(env)] = std::string(host);
  return {};
}

void reset_env_host(Env env) {
  HostSettings& s = host_settings();
  std::lock_guard lock(s.mutex);
  s.hosts[index(env)].reset();
}

std::string env_http_base_url(Env env) { return base_url(env, "https", "http"); }
std::string env_ws_base_url(Env env) { return base_url(env, "wss", "ws"); }

}  // namespace brevisto_types

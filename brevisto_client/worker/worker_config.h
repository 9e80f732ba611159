#pragma once
// Deployment values of the worker that a build or a test may replace: the
// API key the client presents at every login and the regional server host.
// Both start from their built-in defaults; the setters are thread-safe.
// Also the PIN server of a deployment, read from the work directory.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_common/pin.h"
#include "brevisto_types/env.h"

namespace brevisto_client::worker {

// The default API key of this build (64 lower-case hex characters).
inline constexpr std::string_view kDefaultApiKey =
    "2f1c6f4a43d34e0b8a9b3c5d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9012";  // placeholder
// The maker's regional trading-server host (port 443, TLS).
inline constexpr std::string_view kDefaultRegionalHost = "api-cn.brevisto.example";  // placeholder

enum class ApiKeyError { NotHex64 };
std::string_view text(ApiKeyError e);

std::string api_key_setting();
// Accepts 64 hex characters (stored in lower case).
std::expected<void, ApiKeyError> set_api_key_setting(std::string_view key);
void reset_api_key_setting();

std::string regional_host_setting();
void set_regional_host_setting(std::string_view host);

// The PIN server of a private deployment (or a test peer) in place of the
// built-in one: an https base address and the server's compressed public key
// (66 hex digits), with an optional PEM file trusted besides the system store.
enum class PinServerSettingError { NotHttps, BadPublicKey, Incomplete };
std::string_view text(PinServerSettingError e);
// Nothing when neither the address nor the key is given.
std::expected<std::optional<brevisto_common::PinServerSettings>, PinServerSettingError> parse_pin_server_setting(
    const char* url, const char* public_key, const char* ca_file);
// The same from "BREVISTO_PIN_SERVER_URL", "BREVISTO_PIN_SERVER_PUBLIC_KEY" and
// "BREVISTO_PIN_SERVER_CA_FILE"; a value that does not parse is logged and
// the built-in server is used.
std::optional<brevisto_common::PinServerSettings> pin_server_from_environment();

// A private deployment of the local environments (its own trading server,
// chain, asset registry and payjoin server): the server host, the chain's
// policy asset (64 hex digits, display order), the registry's base URL and
// the payjoin server's base URL (http or https). Every part is optional.
struct LocalDeployment {
  std::optional<std::string> server_host;
  std::optional<brevisto_types::AssetId> policy_asset;
  std::optional<std::string> registry_url;
  std::optional<std::string> payjoin_url;
  // Its Electrum server, "host:port" over TCP.
  std::optional<std::pair<std::string, std::uint16_t>> electrum;
};
// A policy asset or URL that does not parse makes the whole deployment an
// error (its text names the value); null pointers and empty texts are parts
// not given. The host is checked when it is put in effect.
std::expected<LocalDeployment, std::string> parse_local_deployment(const char* server_host, const char* policy_asset,
                                                                   const char* registry_url, const char* payjoin_url,
                                                                   const char* electrum_server = nullptr);
// Reads "BREVISTO_LOCAL_SERVER_HOST", "BREVISTO_LOCAL_POLICY_ASSET",
// "BREVISTO_LOCAL_REGISTRY_URL", "BREVISTO_LOCAL_PAYJOIN_URL" and
// "BREVISTO_LOCAL_ELECTRUM_SERVER" and puts them in effect for `env` when it
// is a local environment; the public environments never take them. Returns
// the registry URL to use, if any.
// A deployment that does not parse is logged and nothing of it is used.
std::optional<std::string> apply_local_deployment_from_environment(brevisto_types::Env env);
// True when the last call above put a deployment in effect for `env` (one
// that parsed, with at least one part given, for a local environment).
bool local_deployment_in_effect(brevisto_types::Env env);
// The Electrum hosts of `env`: the built-in ones, with the deployment's own
// server for the built-in choice while a deployment naming one is in effect
// for it.
ElectrumHosts electrum_hosts(brevisto_types::Env env);

// The web apps' relay of a local environment at another address than its
// built-in one (a private deployment's, or a test peer on a port of its
// own): a ws or wss URL with a host. Nothing when not given or not one.
std::optional<std::string> parse_relay_setting(const char* url);
// The same from "BREVISTO_LOCAL_RELAY_URL" for `env` when it is a local
// environment; a public one keeps its relay. A value that does not parse is
// logged and the built-in address is used.
std::optional<std::string> relay_url_from_environment(brevisto_types::Env env);

}  // namespace brevisto_client::worker

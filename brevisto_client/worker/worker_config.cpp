/*
 * Holds the process-wide settings the worker reads: the API key, the regional host and an optional
 * private deployment with its Electrum server. Setters and getters share one mutex, while the
 * deployment flag is an atomic that can be tested without it. The parse functions take plain C
 * strings, touch no shared state and report bad input through their return value; the functions
 * that read the environment wrap them, log the outcome and turn a refusal into an empty result.
 * Deployment values take effect only for a local environment, and electrum_hosts gives defaults
 * until they have been applied.
 */
#include "brevisto_client/worker/worker_config.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"

#include "base/log.h"
#include "brevisto_client/worker/payjoin_config.h"
#include "brevisto_types/local_env.h"

namespace brevisto_client::worker {

namespace {
// Never destroyed: a detached worker may read them while the process exits.
std::mutex& g_mutex = *new std::mutex;
// Read and written under g_mutex. It holds either the default or a key that passed
// set_api_key_setting, which stores it in lower case.
std::string& g_api_key = *new std::string(kDefaultApiKey);
std::string& g_regional_host = *new std::string(kDefaultRegionalHost);
// The environment code a private deployment is in effect for, or -1.
std::atomic<int> g_local_deployment{-1};
// Its Electrum server, when it names one (under g_mutex).
auto& g_local_electrum = *new std::optional<std::pair<std::string, std::uint16_t>>;
}  // namespace

std::string_view text(ApiKeyError) { return "api key must be 64 hex characters"; }

// Returns a copy made while the lock is held; a reference would let the caller read the string
// while another thread replaces it.
std::string api_key_setting() {
  std::lock_guard lock(g_mutex);
  return g_api_key;
}

// Checks the whole key before taking the lock, so a refused key leaves the previous one in effect.
// Hex digits in upper case are accepted and folded, so "AB..." is stored as "ab...".
std::expected<void, ApiKeyError> set_api_key_setting(std::string_view key) {
  if (key.size() != 64) return std::unexpected(ApiKeyError::NotHex64);
  std::string lower;
  for (char c : key) {
    // Only A to F are folded. A letter such as 'G' stays as it is and fails the next test.
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::unexpected(ApiKeyError::NotHex64);
    lower += c;
  }
  std::lock_guard lock(g_mutex);
  g_api_key = std::move(lower);
  return {};
}

void reset_api_key_setting() {
  std::lock_guard lock(g_mutex);
  g_api_key = std::string(kDefaultApiKey);
}

std::string regional_host_setting() {
  std::lock_guard lock(g_mutex);
  return g_regional_host;
}

// Stores the host as given, with no check here; an empty one replaces the default too.
void set_regional_host_setting(std::string_view host) {
  std::lock_guard lock(g_mutex);
  g_regional_host = std::string(host);
}

std::string_view text(PinServerSettingError e) {
  switch (e) {
    case PinServerSettingError::NotHttps: return "the PIN server address must be an https URL";
    case PinServerSettingError::BadPublicKey: return "the PIN server key must be 66 hex digits of a compressed key";
    case PinServerSettingError::Incomplete: return "the PIN server needs both its address and its key";
  }
  // Reached only for a value outside the enumerators above.
  return "invalid PIN server setting";
}

// Has three outcomes: nullopt when neither address nor key is given, an error when one is missing
// or malformed, and settings when both pass. Null and empty count as not given for these two. A CA
// file alone does not make a setting.
std::expected<std::optional<brevisto_common::PinServerSettings>, PinServerSettingError> parse_pin_server_setting(
    const char* url, const char* public_key, const char* ca_file) {
  const bool has_url = url && *url;
  const bool has_key = public_key && *public_key;
  if (!has_url && !has_key) return std::nullopt;
  if (!has_url || !has_key) return std::unexpected(PinServerSettingError::Incomplete);
  const std::string_view u(url);
  // The scheme is 8 characters long, so a size of 8 means nothing follows it. The comparison is
  // case-sensitive.
  if (!u.starts_with("https://") || u.size() == 8) return std::unexpected(PinServerSettingError::NotHttps);
  const std::string_view k(public_key);
  // A compressed key is 33 bytes, hence 66 digits, and its first byte is 02 or 03. The length is
  // tested first; the loop below then checks each digit.
  if (k.size() != 66 || !(k.starts_with("02") || k.starts_with("03"))) {
    return std::unexpected(PinServerSettingError::BadPublicKey);
  }
  std::string key;
  for (char c : k) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::unexpected(PinServerSettingError::BadPublicKey);
    key += c;
  }
  brevisto_common::PinServerSettings settings;
  settings.url = std::string(u);
  settings.public_key = std::move(key);
  if (ca_file) settings.extra_ca_file = ca_file;
  return settings;
}

// A refused setting and an absent one both give nullopt; only the refused one is logged as an
// error.
std::optional<brevisto_common::PinServerSettings> pin_server_from_environment() {
  auto parsed = parse_pin_server_setting(std::getenv("BREVISTO_PIN_SERVER_URL"),
                                         std::getenv("BREVISTO_PIN_SERVER_PUBLIC_KEY"),
                                         std::getenv("BREVISTO_PIN_SERVER_CA_FILE"));
  if (!parsed) {
    base::log::error("brevisto_client::worker", "the PIN server setting is not used: {}", text(parsed.error()));
    return std::nullopt;
  }
  // Here parsing has succeeded, so this tests the inner optional: whether a server was named at
  // all.
  if (*parsed) base::log::info("brevisto_client::worker", "PIN server: {}", (*parsed)->url);
  return *parsed;
}

namespace {

// A variable that is set but empty counts as not given.
bool given(const char* v) { return v && *v; }

// A URL of one of the two schemes ("http" and "https", say) with a host and
// nothing after the path.
bool url_with_host(std::string_view url, std::string_view plain, std::string_view secure) {
  std::string_view rest;
  auto strip = [&](std::string_view scheme) {
    if (!url.starts_with(scheme) || !url.substr(scheme.size()).starts_with("://")) return false;
    rest = url.substr(scheme.size() + 3);
    return true;
  };
  if (!strip(plain) && !strip(secure)) return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
  for (char c : rest) {
    // Drops spaces and control characters, queries, fragments and user info before a host. A port
    // and a path remain allowed.
    if (c <= ' ' || c == '?' || c == '#' || c == '@' || c == '\\' || c == 0x7f) return false;
  }
  return true;
}

bool base_url_ok(std::string_view url) { return url_with_host(url, "http", "https"); }

}  // namespace

// All or nothing: the first bad value returns an error and discards those already parsed. Values
// not given leave their field empty. Nothing is put in effect here;
// apply_local_deployment_from_environment does that.
std::expected<LocalDeployment, std::string> parse_local_deployment(const char* server_host, const char* policy_asset,
                                                                   const char* registry_url, const char* payjoin_url,
                                                                   const char* electrum_server) {
  LocalDeployment out;
  if (given(electrum_server)) {
    const std::string_view text(electrum_server);
    // Splits at the last colon, so "[::1]:50001" gives the host "[::1]" and the port 50001.
    const auto colon = text.rfind(':');
    const std::string_view host = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
    const std::string_view digits = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    unsigned port = 0;
    // At most five digits bounds the port at 99999, so the sum below cannot overflow and the range
    // test can still catch a value such as 70000.
    bool ok = !host.empty() && !digits.empty() && digits.size() <= 5;
    for (char c : digits) ok = ok && c >= '0' && c <= '9';
    for (char c : host) ok = ok && c > ' ' && c != '/' && c != '@' && c != 0x7f;
    // Builds the number digit by digit: "443" goes 4, 44, 443. If any check failed, port stays 0.
    for (char c : digits) port = ok ? port * 10 + static_cast<unsigned>(c - '0') : 0;
    if (!ok || port == 0 || port > 65535) {
      return std::unexpected(std::string("the local Electrum server must be host:port"));
    }
    out.electrum = std::pair{std::string(host), static_cast<std::uint16_t>(port)};
  }
  // The host is checked by the environment's setting when it is put in effect.
  if (given(server_host)) out.server_host = std::string(server_host);
  if (given(policy_asset)) {
    const std::string_view hex(policy_asset);
    auto id = hex.size() == 64 ? brevisto_types::AssetId::from_hex(hex) : std::nullopt;
    if (!id) return std::unexpected(std::string("the local policy asset must be 64 hex digits"));
    out.policy_asset = *id;
  }
  if (given(registry_url)) {
    if (!base_url_ok(registry_url)) return std::unexpected(std::string("the local registry must be an http or https URL"));
    out.registry_url = std::string(registry_url);
  }
  if (given(payjoin_url)) {
    std::string url(payjoin_url);
    while (url.ends_with('/')) url.pop_back();
    if (!base_url_ok(url)) return std::unexpected(std::string("the local payjoin server must be an http or https URL"));
    out.payjoin_url = std::move(url);
  }
  return out;
}

// Puts the parsed values in effect and returns the registry URL, the one value not stored here,
// for the caller to use. An empty result therefore does not mean that no deployment is in effect.
std::optional<std::string> apply_local_deployment_from_environment(brevisto_types::Env env) {
  constexpr std::string_view kTarget = "brevisto_client::worker";
  // Cleared first, so the early returns below leave no deployment from a previous call in effect.
  g_local_deployment.store(-1);
  {
    std::lock_guard lock(g_mutex);
    g_local_electrum.reset();
  }
  auto parsed = parse_local_deployment(std::getenv("BREVISTO_LOCAL_SERVER_HOST"), std::getenv("BREVISTO_LOCAL_POLICY_ASSET"),
                                       std::getenv("BREVISTO_LOCAL_REGISTRY_URL"), std::getenv("BREVISTO_LOCAL_PAYJOIN_URL"),
                                       std::getenv("BREVISTO_LOCAL_ELECTRUM_SERVER"));
  if (!parsed) {
    base::log::error(kTarget, "the local deployment is not used: {}", parsed.error());
    return std::nullopt;
  }
  // Parsing comes before this test, so a malformed value is logged for a public environment as
  // well.
  if (!brevisto_types::env_is_local(env)) {
    // A payjoin server named for a local environment must not serve a public one.
    if (parsed->payjoin_url) reset_payjoin_url_setting();
    return std::nullopt;
  }
  // Any single value is enough to mark the deployment as in effect for this environment.
  if (parsed->server_host || parsed->policy_asset || parsed->registry_url || parsed->payjoin_url || parsed->electrum) {
    g_local_deployment.store(static_cast<int>(env));
    // Its own servers are the only ones it names: no AMP backend among them.
    base::log::info(kTarget, "local deployment: no AMP backend");
  }
  if (parsed->server_host) {
    // A refused host is logged and the remaining values are still applied.
    if (auto set = brevisto_types::set_env_host(env, *parsed->server_host); !set) {
      base::log::error(kTarget, "the local server host is not used: {}", brevisto_types::text(set.error()));
    } else {
      base::log::info(kTarget, "local server host: {}", *parsed->server_host);
    }
  }
  if (parsed->policy_asset) {
    brevisto_types::set_env_policy_asset(env, *parsed->policy_asset);
    base::log::info(kTarget, "local policy asset: {}", parsed->policy_asset->to_hex());
  }
  if (parsed->payjoin_url) {
    if (auto set = set_payjoin_url_setting(*parsed->payjoin_url); set) {
      base::log::info(kTarget, "local payjoin server: {}", *parsed->payjoin_url);
    }
  }
  if (parsed->registry_url) base::log::info(kTarget, "local asset registry: {}", *parsed->registry_url);
  if (parsed->electrum) {
    base::log::info(kTarget, "local Electrum server: {}:{}", parsed->electrum->first, parsed->electrum->second);
    // Locked only for the assignment, after logging, so g_mutex is not held during the calls
    // above.
    std::lock_guard lock(g_mutex);
    g_local_electrum = parsed->electrum;
  }
  return parsed->registry_url;
}

// Returns nullopt both for a value not given and for a malformed one; callers that must tell them
// apart test for presence first, as relay_url_from_environment does.
std::optional<std::string> parse_relay_setting(const char* url) {
  if (!given(url) || !url_with_host(url, "ws", "wss")) return std::nullopt;
  return std::string(url);
}

std::optional<std::string> relay_url_from_environment(brevisto_types::Env env) {
  const char* value = std::getenv("BREVISTO_LOCAL_RELAY_URL");
  // For a public environment the variable is ignored without a log line, even when malformed.
  if (!given(value) || !brevisto_types::env_is_local(env)) return std::nullopt;
  auto url = parse_relay_setting(value);
  if (!url) {
    base::log::error("brevisto_client::worker", "the local relay is not used: it must be a ws or wss URL");
    return std::nullopt;
  }
  base::log::info("brevisto_client::worker", "local relay: {}", *url);
  return url;
}

bool local_deployment_in_effect(brevisto_types::Env env) { return g_local_deployment.load() == static_cast<int>(env); }

// Returns default-constructed hosts unless a deployment is in effect for this very environment and
// names an Electrum server. Host and port are copied under one lock, so they belong together.
ElectrumHosts electrum_hosts(brevisto_types::Env env) {
  ElectrumHosts hosts;
  if (!local_deployment_in_effect(env)) return hosts;
  std::lock_guard lock(g_mutex);
  if (g_local_electrum) {
    hosts.deployment = g_local_electrum->first;
    hosts.deployment_port = g_local_electrum->second;
  }
  return hosts;
}

}  // namespace brevisto_client::worker

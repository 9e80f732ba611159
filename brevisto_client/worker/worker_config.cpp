#include "brevisto_client/worker/worker_config.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"

#include "base/log.h"

namespace brevisto_client::worker {

namespace {
// Never destroyed: a detached worker may read them while the process exits.
std::mutex& g_mutex = *new std::mutex;
std::string& g_api_key = *new std::string(kDefaultApiKey);
std::string& g_regional_host = *new std::string(kDefaultRegionalHost);
}  // namespace

std::string_view text(ApiKeyError) { return "api key must be 64 hex characters"; }

std::string api_key_setting() {
  std::lock_guard lock(g_mutex);
  return g_api_key;
}

std::expected<void, ApiKeyError> set_api_key_setting(std::string_view key) {
  if (key.size() != 64) return std::unexpected(ApiKeyError::NotHex64);
  std::string lower;
  for (char c : key) {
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
  return "invalid PIN server setting";
}

std::expected<std::optional<brevisto_common::PinServerSettings>, PinServerSettingError> parse_pin_server_setting(
    const char* url, const char* public_key, const char* ca_file) {
  const bool has_url = url && *url;
  const bool has_key = public_key && *public_key;
  if (!has_url && !has_key) return std::nullopt;
  if (!has_url || !has_key) return std::unexpected(PinServerSettingError::Incomplete);
  const std::string_view u(url);
  if (!u.starts_with("https://") || u.size() == 8) return std::unexpected(PinServerSettingError::NotHttps);
  const std::string_view k(public_key);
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

std::optional<brevisto_common::PinServerSettings> pin_server_from_environment() {
  auto parsed = parse_pin_server_setting(std::getenv("BREVISTO_PIN_SERVER_URL"),
                                         std::getenv("BREVISTO_PIN_SERVER_PUBLIC_KEY"),
                                         std::getenv("BREVISTO_PIN_SERVER_CA_FILE"));
  if (!parsed) {
    base::log::error("brevisto_client::worker", "the PIN server setting is not used: {}", text(parsed.error()));
    return std::nullopt;
  }
  if (*parsed) base::log::info("brevisto_client::worker", "PIN server: {}", (*parsed)->url);
  return *parsed;
}

}  // namespace brevisto_client::worker

#include "brevisto_client/worker/worker_config.h"

#include <mutex>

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

}  // namespace brevisto_client::worker

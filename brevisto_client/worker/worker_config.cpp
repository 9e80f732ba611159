#include "brevisto_client/worker/worker_config.h"

#include <mutex>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"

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

std::expected<std::optional<brevisto_common::PinServerSettings>, std::string> read_pin_server_file(
    const std::filesystem::path& work_dir) {
  const auto path = work_dir / kPinServerFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  auto text = base::read_file(path);
  if (!text) return std::unexpected(fmt::format("{}: can't be read", path.string()));
  const auto j = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
  if (!j.is_object() || !j.contains("url") || !j["url"].is_string() || !j.contains("public_key") ||
      !j["public_key"].is_string() || (j.contains("ca_file") && !j["ca_file"].is_string()))
    return std::unexpected(fmt::format("{}: expected {{\"url\", \"public_key\", \"ca_file\"}}", path.string()));
  brevisto_common::PinServerSettings out;
  out.url = j["url"].get<std::string>();
  out.public_key = j["public_key"].get<std::string>();
  if (j.contains("ca_file")) out.extra_ca_file = j["ca_file"].get<std::string>();
  if (!out.url.starts_with("https://")) return std::unexpected(fmt::format("{}: the url must be https", path.string()));
  const bool hex66 = out.public_key.size() == 66 &&
                     out.public_key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  if (!hex66) return std::unexpected(fmt::format("{}: public_key must be 66 hex digits", path.string()));
  return out;
}

}  // namespace brevisto_client::worker

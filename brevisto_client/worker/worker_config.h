#pragma once
// Deployment values of the worker that a build or a test may replace: the
// API key the client presents at every login and the regional server host.
// Both start from their built-in defaults; the setters are thread-safe.

#include <expected>
#include <string>
#include <string_view>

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

}  // namespace brevisto_client::worker

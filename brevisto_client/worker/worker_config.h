#pragma once
// Deployment values of the worker that a build or a test may replace: the
// API key the client presents at every login and the regional server host.
// Both start from their built-in defaults; the setters are thread-safe.
// Also the PIN server of a deployment, read from the work directory.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "brevisto_common/pin.h"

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

// The PIN server of "pin_server.json" in the work directory, an object
// {"url": "https://…", "public_key": 66 hex digits, "ca_file": optional PEM
// path}: the server both the PIN protection and the Jade relay use in place
// of the public one. None when the file is missing; a file that does not
// hold those values is an error (the caller keeps the public server).
inline constexpr std::string_view kPinServerFileName = "pin_server.json";
std::expected<std::optional<brevisto_common::PinServerSettings>, std::string> read_pin_server_file(
    const std::filesystem::path& work_dir);

}  // namespace brevisto_client::worker

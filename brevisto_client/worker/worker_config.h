#pragma once
// Deployment values of the worker that a build or a test may replace: the
// API key the client presents at every login and the regional server host.
// Both start from their built-in defaults; the setters are thread-safe.
// Also the PIN server of a deployment, read from the work directory.

#include <expected>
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

}  // namespace brevisto_client::worker

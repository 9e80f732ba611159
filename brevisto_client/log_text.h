#pragma once

// Log text of app protocol messages: the compact JSON that the worker writes
// behind "from ui: " and "to ui: ". Members follow the schema's declaration
// order, case names are the case fields' names in upper camel case,
// enumerations are written as their numbers, and secrets are replaced by one
// fixed placeholder (`kMaskedValue`), except the reply's recovered phrase,
// PIN-protected data and descriptors, which read "<N bytes>" with their
// length. Building the text cannot fail.

#include <cstdint>
#include <string>
#include <string_view>

namespace brevisto::proto {
class To;
class From;
}  // namespace brevisto::proto

namespace brevisto_client {

// What stands in a log text in place of a secret, whatever its value.
inline constexpr std::string_view kMaskedValue = "<masked>";

// {"<Case>":<payload>} for the request's case; null when no case is set.
std::string request_log_text(const brevisto::proto::To& request);
// The same for a reply or event.
std::string reply_log_text(const brevisto::proto::From& reply);

// The short name of an account in worker log lines: 1 (REG) is "Reg", any
// other number "Amp".
std::string_view account_log_name(std::int32_t account);

}  // namespace brevisto_client

#pragma once
// Compact JSON text written straight into one growing buffer.

#include <cstdint>
#include <string>
#include <string_view>

namespace brevisto_api {

// JSON string with the standard escapes (", \, control characters as \n,
// \t, ... or \u00XX); other bytes are copied as they are.
void write_json_string(std::string& out, std::string_view text);
// The library's one double form (brevisto_common/json_number.h).
void write_json_double(std::string& out, double value);
void write_json_i64(std::string& out, std::int64_t value);
void write_json_u64(std::string& out, std::uint64_t value);

}  // namespace brevisto_api

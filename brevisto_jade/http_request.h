#pragma once
// The values that cross the PIN-server relay: the device's CBOR data becomes
// the JSON body of the POST, and the server's JSON answer becomes the CBOR
// value handed back to the device. Numbers cross as floating-point values
// only: a CBOR integer is sent as the nearest double (5 as 5.0), and a JSON
// integer in the answer is refused ("unsupported number: {}"). A map key
// that is not text is sent as "" (a later pair of the same key wins).

#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade {

inline constexpr std::size_t kPinRelayMaxBody = 64 * 1024;

JadeResult<nlohmann::json> cbor_to_json(const CborValue& value);
// Arrays and objects may nest as deep as base::parse_json lets them
// (127 levels); deeper is "JSON value nested too deeply".
JadeResult<CborValue> json_to_cbor(const nlohmann::json& value);

}  // namespace brevisto_jade

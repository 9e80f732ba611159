#pragma once
// The values that cross the PIN-server relay: the device's CBOR data becomes
// the JSON body of the POST, and the server's JSON answer becomes the CBOR
// value handed back to the device. Integers stay integers and floats stay
// floats in both directions; a map key that is not text is refused (it could
// only collide with another key).

#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade {

inline constexpr std::size_t kPinRelayMaxBody = 64 * 1024;

JadeResult<nlohmann::json> cbor_to_json(const CborValue& value);
// Arrays and objects may nest as deep as base::parse_json lets them
// (127 levels); deeper is "JSON value nested too deeply".
JadeResult<CborValue> json_to_cbor(const nlohmann::json& value);

// The first of `urls` that the policy allows: https below the configured
// PIN server, or the configured onion address. "PIN server not allowed: {}"
// names the first URL when none is.
JadeResult<std::string> pin_server_url(const PinServerPolicy& policy, const std::vector<std::string>& urls);

}  // namespace brevisto_jade

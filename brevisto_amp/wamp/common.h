#pragma once
// Value types shared by the WAMP messages and the process-wide request ids.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace brevisto_amp::wamp {

// Request, session, subscription and publication numbers.
using WampId = std::uint64_t;

// A dynamic MessagePack value (map keys keep their order when written).
using Value = nlohmann::ordered_json;

// The next request id of the process: 1 first, never reused while the
// process lives. Shared by every connection.
WampId next_request_id();

}  // namespace brevisto_amp::wamp

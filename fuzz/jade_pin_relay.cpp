// The PIN server's answer as the Jade relay hands it on: the reply body read
// as JSON, turned into the CBOR value sent to the device, that value written
// out and shown in the log. The CBOR value must say what the JSON said
// (integers stay integers, floats stay floats, keys stay text).

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "brevisto_jade/cbor.h"
#include "brevisto_jade/http_request.h"
#include "fuzz/fuzz.h"

using namespace brevisto_jade;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The relay refuses a larger body before reading it.
  if (size > kPinRelayMaxBody) return 0;
  // Read as the relay reads it: within the nesting budget.
  auto read_json = base::parse_json(brevisto_fuzz::text(data, size));
  if (!read_json) return 0;
  const nlohmann::json& parsed = *read_json;
  auto value = json_to_cbor(parsed);
  if (!value) return 0;
  (void)cbor_debug(*value, true);
  const Bytes sent = cbor_encode(*value);
  std::size_t used = 0;
  auto read = cbor_decode(sent, &used);
  // What the device cannot read back is at most too deeply nested for it.
  if (read) {
    brevisto_fuzz::check(used == sent.size() && *read == *value, "the value sent reads back as itself");
  } else {
    brevisto_fuzz::check(read.error().kind == CborDecodeError::Kind::Depth, "the value sent is well-formed CBOR");
  }
  auto back = cbor_to_json(*value);
  brevisto_fuzz::check(back.has_value() && *back == parsed, "the CBOR value says what the JSON said");
  return 0;
}

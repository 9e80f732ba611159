// What a Jade sends: a stream of CBOR replies, each cut off the front of the
// receive buffer, shown in the log and read as the reply of every request
// kind; and the BLE bridge's CBOR lists.

#include "brevisto_jade/cbor.h"
#include "brevisto_jade/responses.h"
#include "brevisto_jade/transports/ble_bridge.h"
#include "fuzz/fuzz.h"

using namespace brevisto_jade;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteView rest = brevisto_fuzz::bytes(data, size);
  while (!rest.empty()) {
    std::size_t used = 0;
    auto value = cbor_decode(rest, &used);
    if (!value) break;
    brevisto_fuzz::check(used > 0 && used <= rest.size(), "a decoded value has a length within the buffer");
    (void)cbor_debug(*value, true);
    (void)cbor_debug(*value, false);
    (void)read_version_info_reply(*value);
    (void)read_auth_user_reply(*value);
    (void)read_bool_reply(*value);
    (void)read_text_reply(*value);
    (void)read_bytes_reply(*value);
    (void)read_master_blinding_key_reply(*value);
    (void)read_value_reply(*value);
    rest = rest.subspan(used);
  }
  const ByteView all = brevisto_fuzz::bytes(data, size);
  (void)ble_bridge::decode_text_list(all);
  (void)ble_bridge::decode_byte_list(all);
  (void)ble_bridge::decode_error(all);
  return 0;
}

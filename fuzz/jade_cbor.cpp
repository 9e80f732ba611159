// What a Jade sends: a stream of CBOR replies, each cut off the front of the
// receive buffer, shown in the log and read as the reply of every request
// kind (the HTTP request a device asks for as the relay sends it on);
// the same stream through the receive loop's incremental reader, all
// at once, a byte at a time and under a small size bound; and the BLE
// bridge's CBOR lists.

#include <string>
#include <vector>

#include "brevisto_jade/cbor.h"
#include "brevisto_jade/http_request.h"
#include "brevisto_jade/reader.h"
#include "brevisto_jade/responses.h"
#include "brevisto_jade/transports/ble_bridge.h"
#include "fuzz/fuzz.h"

using namespace brevisto_jade;

namespace {

// What the receive loop gets out of a stream: each value's bytes, or the kind
// of error for bytes dropped ("I" and "S", "D", "T").
struct Taken {
  std::vector<std::string> events;
  std::size_t largest_held = 0;  // the most the reader held between two reads
};

// Feeds `all` in pieces of `piece` bytes (0: at once) and takes every whole
// value after each piece, as the receive loop does.
Taken read_stream(ByteView all, std::size_t piece, std::size_t max_value) {
  JadeReader reader(max_value);
  Taken out;
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t n = piece == 0 ? all.size() : std::min(piece, all.size() - at);
    reader.append(all.subspan(at, n));
    at += n;
    while (!reader.empty()) {
      const std::size_t before = reader.size();
      auto taken = reader.take_value();
      if (!taken && taken.error().kind == CborDecodeError::Kind::Incomplete) break;
      // Anything but "wait for more" moves on: the loop would spin otherwise.
      brevisto_fuzz::check(reader.size() < before, "the reader drops or takes bytes unless it waits");
      if (!taken) {
        out.events.push_back(std::string(1, "ISDT"[static_cast<int>(taken.error().kind)]));
        continue;
      }
      const auto& [value, bytes] = *taken;
      std::size_t used = 0;
      auto again = cbor_decode(bytes, &used);
      brevisto_fuzz::check(again && used == bytes.size() && *again == value,
                           "a taken value is its bytes, decoded whole");
      out.events.emplace_back(bytes.begin(), bytes.end());
    }
    out.largest_held = std::max(out.largest_held, reader.size());
  }
  return out;
}

void check_reader(ByteView all) {
  const auto whole = read_stream(all, 0, kJadeMaxReply);
  const auto bytewise = read_stream(all, 1, kJadeMaxReply);
  brevisto_fuzz::check(whole.events == bytewise.events, "the reader's values do not depend on how the bytes arrive");
  // Under a small bound nothing larger is held for long: the front value's
  // head may run past the bound by at most its nine bytes.
  constexpr std::size_t kSmall = 64;
  const auto small = read_stream(all, 7, kSmall);
  brevisto_fuzz::check(small.largest_held <= kSmall + 9, "the reader holds no more than its bound");
  for (const auto& e : small.events) brevisto_fuzz::check(e.size() <= kSmall + 9, "no taken value exceeds the bound");
}

}  // namespace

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
    if (auto auth = read_auth_user_reply(*value); auth && auth->result) {
      // The relay's side of an HTTP request the device asks for: the URL it
      // may reach and the device's data as the JSON body of the POST.
      const auto& params = auth->result->http_request.params;
      if (auto body = cbor_to_json(params.data)) (void)body->dump();
    }
    (void)read_bool_reply(*value);
    (void)read_text_reply(*value);
    (void)read_bytes_reply(*value);
    (void)read_master_blinding_key_reply(*value);
    (void)read_value_reply(*value);
    rest = rest.subspan(used);
  }
  const ByteView all = brevisto_fuzz::bytes(data, size);
  check_reader(all);
  (void)ble_bridge::decode_text_list(all);
  (void)ble_bridge::decode_byte_list(all);
  (void)ble_bridge::decode_error(all);
  return 0;
}

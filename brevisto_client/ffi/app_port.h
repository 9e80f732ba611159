#pragma once
// Replies to the app: each From is encoded once into a library-owned buffer
// whose message handle (the address of a MessageRecord) is posted to the
// app's native port through the post function the app registered.

#include <cstdint>

#include "brevisto_client/ffi/brevisto_client.h"

namespace brevisto::proto {
class From;
}

namespace brevisto_client::ffi {

// What a message handle points at.
struct MessageRecord {
  std::uint64_t capacity;
  std::uint8_t* data;
  std::uint64_t len;
};

void set_post_function(BrevistoPostFunction post);

// Posts a handle; false when no post function is registered, the port is
// closed or the app's runtime refused it.
bool post_to_app_port(std::int64_t port, std::uint64_t handle);

// Closes the way to the app for good: every later post fails, and the call
// returns once the posts under way on other threads have returned. The
// client start registers it to run when the process exits, before the
// app's earlier static objects (whatever its post function uses) are
// destroyed under the library's threads; a worker whose post fails ends.
void close_app_port();

// Encodes `msg` (required fields completed first), wraps it in a new handle
// and posts it. A refused post frees the handle at once. The process stops
// with "encoding message failed" when the message cannot be encoded.
bool post_from_message(std::int64_t port, brevisto::proto::From& msg);

// The handle accessors; a handle of 0 stops the process
// ("assertion failed: msg != 0").
const std::uint8_t* msg_ptr(std::uint64_t msg);
std::uint64_t msg_len(std::uint64_t msg);
void msg_free(std::uint64_t msg);

}  // namespace brevisto_client::ffi

#include "brevisto_client/ffi/app_port.h"

#include <atomic>
#include <climits>
#include <cstdlib>

#include "brevisto.pb.h"
#include "base/panic.h"
#include "proto/codec.h"

namespace brevisto_client::ffi {

namespace {

std::atomic<BrevistoPostFunction> g_post{nullptr};

MessageRecord* record_of(std::uint64_t msg) {
  if (msg == 0) base::panic("assertion failed: msg != 0");
  return reinterpret_cast<MessageRecord*>(static_cast<std::uintptr_t>(msg));
}

}  // namespace

void set_post_function(BrevistoPostFunction post) { g_post.store(post, std::memory_order_release); }

bool post_to_app_port(std::int64_t port, std::uint64_t handle) {
  BrevistoPostFunction post = g_post.load(std::memory_order_acquire);
  if (post == nullptr) return false;
  BrevistoNativeObject object{};
  object.kind = BREVISTO_OBJECT_KIND_INT64;
  object.value.as_int64 = static_cast<std::int64_t>(handle);
  return post(port, &object);
}

bool post_from_message(std::int64_t port, brevisto::proto::From& msg) {
  brevisto::proto::complete_required(msg);
  const std::size_t len = msg.ByteSizeLong();
  // libprotobuf writes messages of up to INT_MAX bytes.
  if (len > static_cast<std::size_t>(INT_MAX)) base::panic("encoding message failed");
  const std::size_t capacity = len == 0 ? 1 : len;
  auto* data = static_cast<std::uint8_t*>(std::malloc(capacity));
  if (data == nullptr) base::panic("encoding message failed");
  msg.SerializeWithCachedSizesToArray(data);
  auto* record = new MessageRecord{capacity, data, len};
  const auto handle = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record));
  const bool posted = post_to_app_port(port, handle);
  if (!posted) msg_free(handle);
  return posted;
}

const std::uint8_t* msg_ptr(std::uint64_t msg) { return record_of(msg)->data; }

std::uint64_t msg_len(std::uint64_t msg) { return record_of(msg)->len; }

void msg_free(std::uint64_t msg) {
  MessageRecord* record = record_of(msg);
  std::free(record->data);
  delete record;
}

}  // namespace brevisto_client::ffi

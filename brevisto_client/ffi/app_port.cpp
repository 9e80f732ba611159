#include "brevisto_client/ffi/app_port.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "brevisto.pb.h"
#include "base/panic.h"
#include "proto/codec.h"

namespace brevisto_client::ffi {

namespace {

std::atomic<BrevistoPostFunction> g_post{nullptr};

// Whether the app may still be called, and the posts under way. Never
// destroyed: the worker threads post until the process is gone.
struct PostGate {
  std::mutex mutex;
  std::condition_variable idle;
  bool closed = false;
  int running = 0;
};
PostGate& gate() {
  static PostGate& g = *new PostGate;
  return g;
}
// How many posts this thread is inside (a post function that ends the
// process closes the gate from within its own post).
thread_local int t_posting = 0;

MessageRecord* record_of(std::uint64_t msg) {
  if (msg == 0) base::panic("assertion failed: msg != 0");
  return reinterpret_cast<MessageRecord*>(static_cast<std::uintptr_t>(msg));
}

}  // namespace

void set_post_function(BrevistoPostFunction post) { g_post.store(post, std::memory_order_release); }

bool post_to_app_port(std::int64_t port, std::uint64_t handle) {
  BrevistoPostFunction post = g_post.load(std::memory_order_acquire);
  if (post == nullptr) return false;
  PostGate& g = gate();
  {
    std::lock_guard lock(g.mutex);
    if (g.closed) return false;
    ++g.running;
  }
  BrevistoNativeObject object{};
  object.kind = BREVISTO_OBJECT_KIND_INT64;
  object.value.as_int64 = static_cast<std::int64_t>(handle);
  ++t_posting;
  const bool posted = post(port, &object);
  --t_posting;
  {
    std::lock_guard lock(g.mutex);
    --g.running;
  }
  g.idle.notify_all();
  return posted;
}

void close_app_port() {
  PostGate& g = gate();
  std::unique_lock lock(g.mutex);
  g.closed = true;
  g.idle.wait(lock, [&] { return g.running == t_posting; });
}

bool post_from_message(std::int64_t port, brevisto::proto::From& msg) {
  std::uint8_t* data = nullptr;
  std::size_t len = 0;
  if (msg.msg_case() == brevisto::proto::From::kPortfolioPrices ||
      msg.msg_case() == brevisto::proto::From::kConversionRates) {
    // The cases with a map: the codec leaves an entry's empty key and zero
    // value out, which libprotobuf writes.
    const std::string bytes = brevisto::proto::encode_message(msg);
    len = bytes.size();
    data = static_cast<std::uint8_t*>(std::malloc(len == 0 ? 1 : len));
    if (data == nullptr) base::panic("encoding message failed");
    std::memcpy(data, bytes.data(), len);
  } else {
    brevisto::proto::complete_required(msg);
    len = msg.ByteSizeLong();
    // libprotobuf writes messages of up to INT_MAX bytes.
    if (len > static_cast<std::size_t>(INT_MAX)) base::panic("encoding message failed");
    data = static_cast<std::uint8_t*>(std::malloc(len == 0 ? 1 : len));
    if (data == nullptr) base::panic("encoding message failed");
    msg.SerializeWithCachedSizesToArray(data);
  }
  auto* record = new MessageRecord{len == 0 ? 1 : len, data, len};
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

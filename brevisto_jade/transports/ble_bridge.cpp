/*
 * Carries Bluetooth calls across a C boundary in both directions. Calls from the host arrive with
 * a void pointer handle and byte buffers, are decoded, run on a BleApi or BleClient, and answer
 * through a status and an encoded buffer. Calls to the host go through HostBleApi, which encodes
 * its arguments and invokes the table stored by init_callbacks, so that table must be registered
 * before a client runs. A handle points to a heap-allocated shared_ptr; clone calls borrow it,
 * while api calls and client_run consume it.
 */
#include "brevisto_jade/transports/ble_bridge.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "base/log.h"

namespace brevisto_jade::ble_bridge {

namespace blog = base::log;
using transports::BleApi;
using transports::BleApiError;
using transports::BleClient;
using transports::BleResult;

namespace {

constexpr std::string_view kBleBridgeTarget = "brevisto_jade::transports::ble";

// Process-wide and shared by all HostBleApi objects. The pointer is loaded anew for each call, so
// a table registered later takes effect on the next call.
std::atomic<const BleApiCallbacks*> g_callbacks{nullptr};

// Reports a failure of the bridge itself as code 2, with plain text in error_buf. The text is
// logged first, so it still leaves a trace when status is null.
void internal(BridgeCallStatus* status, std::string_view text) {
  blog::error(kBleBridgeTarget, "{}", text);
  if (!status) return;
  status->code = 2;
  status->error_buf = buffer_of(elements::as_bytes(text));
}

// Reports an error returned by a BleApi as code 1. Unlike code 2, error_buf here holds an encoded
// BleApiError, so a reader must look at the code before reading the buffer.
void api_error(BridgeCallStatus* status, const BleApiError& e) {
  if (!status) return;
  status->code = 1;
  status->error_buf = buffer_of(encode_error(e));
}

// Checks the shape of a buffer before its pointer is used. {0, 0, null} passes as the empty buffer
// and {8, 3, p} passes as partly filled, while {8, 0, null} and {4, 5, p} are refused.
bool valid(const BridgeBuffer& b) { return b.len <= b.capacity && (b.data || (b.capacity == 0 && b.len == 0)); }

ByteView view(const BridgeBuffer& b) { return ByteView(b.data, static_cast<std::size_t>(b.len)); }

// Pairs with the malloc, calloc and realloc used for bridge buffers, so data must come from that
// allocator. A null pointer is fine, since free ignores it.
void release(BridgeBuffer b) { std::free(b.data); }

// Writes the high byte first by shifting 24, 16, 8 and 0 bits: 258 becomes 00 00 01 02. Taking an
// unsigned value keeps the shifts free of sign bits.
void put_i32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Reads an encoded buffer from front to back. A read checks the remaining size before it moves
// pos, so pos never passes b.size() and the subtraction b.size() - pos cannot wrap. The viewed
// bytes must outlive the cursor.
struct Cursor {
  ByteView b;
  std::size_t pos = 0;
  JadeResult<std::int32_t> i32() {
    if (b.size() - pos < 4) return jade_error("too few bytes");
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | b[pos++];
    // The bits are taken as signed, so FF FF FF FF reads as -1, which callers then refuse as a
    // length or count.
    return static_cast<std::int32_t>(v);
  }
  JadeResult<Bytes> bytes(std::int32_t n) {
    // Must come before the cast below, which would turn a negative n into a huge size.
    if (n < 0) return jade_error("negative length");
    if (b.size() - pos < static_cast<std::size_t>(n)) return jade_error("too few bytes");
    Bytes out(b.begin() + pos, b.begin() + pos + n);
    pos += static_cast<std::size_t>(n);
    return out;
  }
  // Called after the last field, so that a buffer with trailing bytes is refused rather than
  // partly read.
  JadeResult<void> end() const {
    if (pos != b.size()) return jade_error("bytes left over");
    return {};
  }
};

// Reads an argument buffer (consumed) as text.
JadeResult<std::string> text_arg(BridgeBuffer b, std::string_view name) {
  // An invalid buffer is refused without touching its pointer. A valid one is copied and then
  // released, so the caller must not use it again. The bytes are not checked to be UTF-8.
  if (!valid(b)) return jade_error(fmt::format("Failed to convert arg '{}': invalid buffer", name));
  std::string out(reinterpret_cast<const char*>(b.data), static_cast<std::size_t>(b.len));
  release(b);
  return out;
}

// A BleApi whose methods run on the host. The handle is passed back unchanged with each callback,
// and the destructor hands it to the free callback, so it stays in use until the last shared
// reference is gone. Argument buffers are given away: nothing here frees them after the call, so
// the callback has to.
class HostBleApi final : public BleApi {
 public:
  explicit HostBleApi(std::uint64_t handle) : handle_(handle) {}
  ~HostBleApi() override {
    if (const auto* cb = g_callbacks.load()) cb->free(handle_);
  }

  BleResult<void> start_scan() override {
    return unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      // The callback signature has a result slot even for methods that return nothing; dummy gives
      // it a real address, and its value is never read.
      std::uint8_t dummy = 0;
      cb.start_scan(handle_, &dummy, st);
    });
  }
  BleResult<void> stop_scan() override {
    return unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      std::uint8_t dummy = 0;
      cb.stop_scan(handle_, &dummy, st);
    });
  }
  BleResult<std::vector<std::string>> device_names() override {
    BridgeBuffer result{0, 0, nullptr};
    auto r = unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) { cb.device_names(handle_, &result, st); });
    if (!r) return std::unexpected(r.error());
    // Decoding copies the names out, so the result buffer can be released before the outcome is
    // checked, on success and failure alike.
    auto names = decode_text_list(view(result));
    release(result);
    if (!names) return std::unexpected(BleApiError{"failed to read the host's device names: " + names.error().text()});
    return *names;
  }
  BleResult<void> open(const std::string& name) override {
    return unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      std::uint8_t dummy = 0;
      cb.open(handle_, buffer_of(elements::as_bytes(name)), &dummy, st);
    });
  }
  BleResult<void> write(const std::string& name, const Bytes& buf) override {
    return unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      std::uint8_t dummy = 0;
      // The name travels as bare bytes, its length being that of the buffer, but the payload is an
      // encoded byte list with its own count: 3 payload bytes make a 7-byte buffer.
      cb.write(handle_, buffer_of(elements::as_bytes(name)), buffer_of(encode_byte_list(buf)), &dummy, st);
    });
  }
  BleResult<Bytes> read(const std::string& name) override {
    BridgeBuffer result{0, 0, nullptr};
    auto r = unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      cb.read(handle_, buffer_of(elements::as_bytes(name)), &result, st);
    });
    if (!r) return std::unexpected(r.error());
    auto bytes = decode_byte_list(view(result));
    release(result);
    if (!bytes) return std::unexpected(BleApiError{"failed to read the host's bytes: " + bytes.error().text()});
    return *bytes;
  }
  BleResult<void> close(const std::string& name) override {
    return unit([&](const BleApiCallbacks& cb, BridgeCallStatus* st) {
      std::uint8_t dummy = 0;
      cb.close(handle_, buffer_of(elements::as_bytes(name)), &dummy, st);
    });
  }

 private:
  // Runs one callback with a fresh status and turns the outcome into a BleResult. The status
  // starts at code 0, so a callback that leaves it alone counts as successful. With no table
  // registered, the call fails without reaching the host.
  template <typename Call>
  BleResult<void> unit(Call call) {
    const BleApiCallbacks* cb = g_callbacks.load();
    if (!cb) return std::unexpected(BleApiError{"the host's BleApi callbacks are not registered"});
    BridgeCallStatus st{0, {0, 0, nullptr}};
    call(*cb, &st);
    if (st.code == 0) {
      release(st.error_buf);
      return {};
    }
    // Copied because the host's buffer is released on the next line, before the bytes are decoded.
    const Bytes raw(view(st.error_buf).begin(), view(st.error_buf).end());
    release(st.error_buf);
    // Code 1 carries an encoded BleApiError, which is passed on as the host's own error. Other
    // nonzero codes carry plain text, which is wrapped in a message instead of being decoded.
    if (st.code == 1) {
      auto e = decode_error(raw);
      if (!e) return std::unexpected(BleApiError{"failed to read the host's error: " + e.error().text()});
      return std::unexpected(*e);
    }
    return std::unexpected(BleApiError{"unexpected callback error: " + std::string(raw.begin(), raw.end())});
  }

  std::uint64_t handle_;
};

using ClientHandle = std::shared_ptr<BleClient>;
using ApiHandle = std::shared_ptr<BleApi>;

// Takes ownership of a handle, so the reference it holds is dropped when the result goes out of
// scope. H must be the type the handle was created with, since a void pointer carries no type to
// check. Null gives an empty pointer.
template <typename H>
std::unique_ptr<H> take(void* p) {
  return std::unique_ptr<H>(static_cast<H*>(p));
}

// Common path of the api calls: it consumes the handle, so a host that wants to go on using the
// object passes in a clone from api_clone. The object stays alive until call returns.
template <typename Call>
auto api_call(void* api, BridgeCallStatus* status, std::string_view name, Call call) {
  blog::debug(kBleBridgeTarget, "{}", name);
  auto handle = take<ApiHandle>(api);
  if (!handle) {
    internal(status, "null handle");
    // The operand of decltype is not evaluated, so the null handle is not dereferenced. The result
    // is a zeroed BridgeBuffer, or nothing when call returns void.
    return decltype(call(**handle))();
  }
  return call(**handle);
}

}  // namespace

// Copies bytes into a new buffer that the receiver owns, with capacity equal to length. Empty
// input allocates nothing and gives a null data pointer.
BridgeBuffer buffer_of(ByteView bytes) {
  if (bytes.empty()) return {0, 0, nullptr};
  auto* p = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
  std::memcpy(p, bytes.data(), bytes.size());
  return {bytes.size(), bytes.size(), p};
}

// The buffer comes back zero-filled with len equal to size, not 0, so it counts as full from the
// start.
BridgeBuffer buffer_alloc(std::uint64_t size, BridgeCallStatus* status) {
  if (size == 0) return {0, 0, nullptr};
  auto* p = static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(size), 1));
  if (!p) {
    internal(status, "out of memory");
    return {0, 0, nullptr};
  }
  return {size, size, p};
}

BridgeBuffer buffer_from_bytes(HostBytes bytes, BridgeCallStatus* status) {
  if (bytes.len < 0 || (bytes.len > 0 && !bytes.data)) {
    internal(status, "invalid bytes");
    return {0, 0, nullptr};
  }
  return buffer_of(ByteView(bytes.data, static_cast<std::size_t>(bytes.len)));
}

// The new capacity is counted from len, not from the old capacity. With capacity 8 and len 6,
// asking for 2 more returns the buffer unchanged, while asking for 5 more grows it to 11. The data
// may move, so only the returned buffer may be used afterwards.
BridgeBuffer buffer_reserve(BridgeBuffer buf, std::uint64_t additional, BridgeCallStatus* status) {
  if (!valid(buf)) {
    internal(status, "invalid buffer");
    return {0, 0, nullptr};
  }
  const std::uint64_t capacity = buf.len + additional;
  if (capacity <= buf.capacity) return buf;
  auto* p = static_cast<std::uint8_t*>(std::realloc(buf.data, static_cast<std::size_t>(capacity)));
  if (!p) {
    internal(status, "out of memory");
    // A failed realloc leaves the old block intact, so it is returned and the caller still owns
    // it.
    return buf;
  }
  return {capacity, buf.len, p};
}

void buffer_free(BridgeBuffer buf, BridgeCallStatus* status) {
  if (!valid(buf)) {
    internal(status, "invalid buffer");
    return;
  }
  release(buf);
}

// The texts "ab" and "c" give 15 bytes: count 2, length 2, "ab", length 1, "c". An empty list is
// still 4 zero bytes, which decode_text_list relies on.
Bytes encode_text_list(const std::vector<std::string>& texts) {
  Bytes out;
  put_i32(out, static_cast<std::uint32_t>(texts.size()));
  for (const auto& t : texts) {
    put_i32(out, static_cast<std::uint32_t>(t.size()));
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

Bytes encode_byte_list(ByteView bytes) {
  Bytes out;
  put_i32(out, static_cast<std::uint32_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

Bytes encode_error(const BleApiError& e) {
  Bytes out;
  // The variant number that decode_error expects. With the message "bad" the result is 4 + 4 + 3 =
  // 11 bytes.
  put_i32(out, 1);
  put_i32(out, static_cast<std::uint32_t>(e.msg.size()));
  out.insert(out.end(), e.msg.begin(), e.msg.end());
  return out;
}

// Reverses encode_text_list. A buffer of no bytes is an error, since the count itself is missing.
JadeResult<std::vector<std::string>> decode_text_list(ByteView b) {
  Cursor c{b};
  auto n = c.i32();
  if (!n) return std::unexpected(n.error());
  if (*n < 0) return jade_error("negative count");
  std::vector<std::string> out;
  // The list grows as texts are read instead of being sized from the count, so a count larger than
  // the contents ends in "too few bytes" at the first missing text.
  for (std::int32_t i = 0; i < *n; ++i) {
    auto len = c.i32();
    if (!len) return std::unexpected(len.error());
    auto s = c.bytes(*len);
    if (!s) return std::unexpected(s.error());
    out.emplace_back(s->begin(), s->end());
  }
  if (auto e = c.end(); !e) return std::unexpected(e.error());
  return out;
}

JadeResult<Bytes> decode_byte_list(ByteView b) {
  Cursor c{b};
  auto n = c.i32();
  if (!n) return std::unexpected(n.error());
  auto out = c.bytes(*n);
  if (!out) return out;
  if (auto e = c.end(); !e) return std::unexpected(e.error());
  return out;
}

JadeResult<BleApiError> decode_error(ByteView b) {
  Cursor c{b};
  auto variant = c.i32();
  if (!variant) return std::unexpected(variant.error());
  if (*variant != 1) return jade_error(fmt::format("unknown BleApiError variant {}", *variant));
  auto len = c.i32();
  if (!len) return std::unexpected(len.error());
  auto msg = c.bytes(*len);
  if (!msg) return std::unexpected(msg.error());
  if (auto e = c.end(); !e) return std::unexpected(e.error());
  return BleApiError{std::string(msg->begin(), msg->end())};
}

// Stores the pointer and not a copy, so the table must stay in place while any HostBleApi can
// still call it, its destructor included.
void init_callbacks(const BleApiCallbacks* callbacks) { g_callbacks.store(callbacks); }

std::shared_ptr<BleApi> host_ble_api(std::uint64_t handle) { return std::make_shared<HostBleApi>(handle); }

// The new client owns the HostBleApi made for host_handle. The returned handle is given up through
// client_free or client_run.
void* client_new(std::uint64_t host_handle, BridgeCallStatus* status) {
  blog::debug(kBleBridgeTarget, "new");
  return new ClientHandle(BleClient::create(host_ble_api(host_handle)));
}

// Blocks the calling thread for as long as the client serves requests. The handle is consumed even
// when the callbacks are missing, so a host that needs the client afterwards clones the handle
// first. An error that ends the run is reported as code 2.
void client_run(void* client, BridgeCallStatus* status) {
  blog::debug(kBleBridgeTarget, "run");
  auto handle = take<ClientHandle>(client);
  if (!handle) return internal(status, "null handle");
  if (!g_callbacks.load()) return internal(status, "the host's BleApi callbacks are not registered");
  // A second reference is taken before the handle is dropped, which keeps the client alive for the
  // whole run.
  ClientHandle running = *handle;
  handle.reset();
  if (auto r = running->run(); !r) internal(status, r.error().text());
}

// Borrows the given handle and returns a second one to the same client. Each has to be freed or
// consumed on its own.
void* client_clone(void* client, BridgeCallStatus* status) {
  if (!client) {
    internal(status, "null handle");
    return nullptr;
  }
  return new ClientHandle(*static_cast<ClientHandle*>(client));
}

void client_free(void* client, BridgeCallStatus* status) {
  if (!client) return internal(status, "null handle");
  delete static_cast<ClientHandle*>(client);
}

// Moves the reference into a heap-allocated handle, which api_free or one consuming api call gives
// back.
void* api_handle(std::shared_ptr<BleApi> api) { return new ApiHandle(std::move(api)); }

void* api_clone(void* api, BridgeCallStatus* status) {
  if (!api) {
    internal(status, "null handle");
    return nullptr;
  }
  return new ApiHandle(*static_cast<ApiHandle*>(api));
}

void api_free(void* api, BridgeCallStatus* status) {
  if (!api) return internal(status, "null handle");
  delete static_cast<ApiHandle*>(api);
}

namespace {

// Success writes nothing to status, so the caller has to pass it in with code 0.
void unit_result(BleResult<void> r, BridgeCallStatus* status) {
  if (!r) api_error(status, r.error());
}

}  // namespace

void api_start_scan(void* api, BridgeCallStatus* status) {
  api_call(api, status, "start_scan", [&](BleApi& a) { unit_result(a.start_scan(), status); });
}

void api_stop_scan(void* api, BridgeCallStatus* status) {
  api_call(api, status, "stop_scan", [&](BleApi& a) { unit_result(a.stop_scan(), status); });
}

BridgeBuffer api_device_names(void* api, BridgeCallStatus* status) {
  // The return type is spelled out because a braced {0, 0, nullptr} gives the compiler nothing to
  // deduce from.
  return api_call(api, status, "device_names", [&](BleApi& a) -> BridgeBuffer {
    auto r = a.device_names();
    if (!r) {
      api_error(status, r.error());
      return {0, 0, nullptr};
    }
    return buffer_of(encode_text_list(*r));
  });
}

void api_open(void* api, BridgeBuffer device_name, BridgeCallStatus* status) {
  api_call(api, status, "open", [&](BleApi& a) {
    auto name = text_arg(device_name, "device_name");
    if (!name) return internal(status, name.error().text());
    unit_result(a.open(*name), status);
  });
}

void api_write(void* api, BridgeBuffer device_name, BridgeBuffer buf, BridgeCallStatus* status) {
  api_call(api, status, "write", [&](BleApi& a) {
    auto name = text_arg(device_name, "device_name");
    if (!name) return internal(status, name.error().text());
    if (!valid(buf)) return internal(status, "Failed to convert arg 'buf': invalid buffer");
    // Reads the count-prefixed form that encode_byte_list writes. The bytes are copied out, so buf
    // is released before the device is written to.
    auto bytes = decode_byte_list(view(buf));
    release(buf);
    if (!bytes) return internal(status, fmt::format("Failed to convert arg 'buf': {}", bytes.error().text()));
    unit_result(a.write(*name, *bytes), status);
  });
}

BridgeBuffer api_read(void* api, BridgeBuffer device_name, BridgeCallStatus* status) {
  return api_call(api, status, "read", [&](BleApi& a) -> BridgeBuffer {
    auto name = text_arg(device_name, "device_name");
    if (!name) {
      internal(status, name.error().text());
      return {0, 0, nullptr};
    }
    auto r = a.read(*name);
    if (!r) {
      api_error(status, r.error());
      return {0, 0, nullptr};
    }
    return buffer_of(encode_byte_list(*r));
  });
}

void api_close(void* api, BridgeBuffer device_name, BridgeCallStatus* status) {
  api_call(api, status, "close", [&](BleApi& a) {
    auto name = text_arg(device_name, "device_name");
    if (!name) return internal(status, name.error().text());
    unit_result(a.close(*name), status);
  });
}

void func_log(BridgeBuffer msg, BridgeCallStatus* status) {
  auto text = text_arg(msg, "msg");
  if (!text) return internal(status, text.error().text());
  transports::ble_log(*text);
}

// These records are the input of checksum, so even a change of spelling or order in a text
// matters. The slot numbers follow the field order of BleApiCallbacks, from start_scan at 0 to
// close at 6, and must change together with that table.
const char* description(Item item) {
  switch (item) {
    case Item::Namespace: return "namespace;crate=brevisto_jade;name=brevisto_jade";
    case Item::ConstructorBleClientNew:
      return "constructor;module=brevisto_jade;self=BleClient;name=new;args=ble_api:callback_interface<BleApi>;"
             "result=BleClient;async=false";
    case Item::ErrorBleApiError: return "error;module=brevisto_jade;name=BleApiError;variants=General{msg:string}";
    case Item::FuncLog: return "func;module=brevisto_jade;name=log;args=msg:string;async=false";
    case Item::InterfaceBleApi: return "callback_interface;module=brevisto_jade;name=BleApi";
    case Item::InterfaceBleClient: return "object;module=brevisto_jade;name=BleClient";
    case Item::MethodBleApiClose:
      return "method;module=brevisto_jade;self=BleApi;name=close;slot=6;args=device_name:string;throws=BleApiError;async=false";
    case Item::MethodBleApiDeviceNames:
      return "method;module=brevisto_jade;self=BleApi;name=device_names;slot=2;result=sequence<string>;"
             "throws=BleApiError;async=false";
    case Item::MethodBleApiOpen:
      return "method;module=brevisto_jade;self=BleApi;name=open;slot=3;args=device_name:string;throws=BleApiError;async=false";
    case Item::MethodBleApiRead:
      return "method;module=brevisto_jade;self=BleApi;name=read;slot=5;args=device_name:string;result=bytes;"
             "throws=BleApiError;async=false";
    case Item::MethodBleApiStartScan:
      return "method;module=brevisto_jade;self=BleApi;name=start_scan;slot=0;throws=BleApiError;async=false";
    case Item::MethodBleApiStopScan:
      return "method;module=brevisto_jade;self=BleApi;name=stop_scan;slot=1;throws=BleApiError;async=false";
    case Item::MethodBleApiWrite:
      return "method;module=brevisto_jade;self=BleApi;name=write;slot=4;args=device_name:string,buf:bytes;"
             "throws=BleApiError;async=false";
    case Item::MethodBleClientRun: return "method;module=brevisto_jade;self=BleClient;name=run;async=false";
  }
  // Reached for a value outside the enumerators. The empty text keeps the loop in checksum valid.
  return "";
}

std::uint16_t checksum(Item item) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char* p = description(item); *p; ++p) {
    h ^= static_cast<std::uint8_t>(*p);
    h *= 0x100000001b3ULL;
  }
  // Folding mixes all four 16-bit parts into the result: 0x1111222233334444 gives 0x1111 ^ 0x2222
  // ^ 0x3333 ^ 0x4444 = 0x4444.
  return static_cast<std::uint16_t>(h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48));
}

void future_unknown(BridgeCallStatus* status) { internal(status, "no such future"); }

}  // namespace brevisto_jade::ble_bridge

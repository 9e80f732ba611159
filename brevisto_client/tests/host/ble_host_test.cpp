// The Bluetooth LE bridge through the library's exports: contract version,
// checksums, description records, buffers, and a client that a host lends a
// thread, as a host program would bind them.

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "brevisto_jade/transports/ble_bridge.h"

namespace {

// The bridge's own C types: a call through a pointer of another type, even
// one of the same layout, is not the call the export defines.
using Buffer = BridgeBuffer;
using Status = BridgeCallStatus;
using Callbacks = BleApiCallbacks;

void* library() {
  static void* handle = dlopen(BREVISTO_CLIENT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  return handle;
}
template <typename Fn>
Fn sym(const char* name) {
  auto fn = reinterpret_cast<Fn>(dlsym(library(), name));
  if (!fn) ADD_FAILURE() << "missing export " << name;
  return fn;
}

std::atomic<int> g_freed{0};

TEST(BleBridgeExports, HostBindsTheBridge) {
  ASSERT_NE(library(), nullptr) << dlerror();
  EXPECT_EQ(sym<std::uint32_t (*)()>("ffi_brevisto_jade_bridge_contract_version")(), 26u);
  for (const char* item : {"constructor_bleclient_new", "func_log", "method_bleapi_close", "method_bleapi_device_names",
                           "method_bleapi_open", "method_bleapi_read", "method_bleapi_start_scan",
                           "method_bleapi_stop_scan", "method_bleapi_write", "method_bleclient_run"}) {
    const std::string name = std::string("bridge_brevisto_jade_checksum_") + item;
    auto checksum = sym<std::uint16_t (*)()>(name.c_str());
    if (checksum) EXPECT_EQ(checksum(), checksum());
  }
  auto meta = reinterpret_cast<const char* const*>(dlsym(library(), "BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_WRITE"));
  ASSERT_NE(meta, nullptr);
  EXPECT_NE(std::string(*meta).find("slot=4"), std::string::npos);
  for (const char* t : {"u8", "i8", "u16", "i16", "u32", "i32", "u64", "i64", "f32", "f64", "pointer", "bridge_buffer", "void"})
    for (const char* f : {"poll", "cancel", "complete", "free"})
      EXPECT_NE(dlsym(library(), (std::string("ffi_brevisto_jade_bridge_future_") + f + "_" + t).c_str()), nullptr);

  Status st{0, {0, 0, nullptr}};
  auto alloc = sym<Buffer (*)(std::uint64_t, Status*)>("ffi_brevisto_jade_bridgebuffer_alloc");
  auto release = sym<void (*)(Buffer, Status*)>("ffi_brevisto_jade_bridgebuffer_free");
  Buffer five = alloc(5, &st);
  ASSERT_EQ(five.len, 5u);
  EXPECT_EQ(std::memcmp(five.data, "\0\0\0\0\0", 5), 0);
  release(five, &st);
  EXPECT_EQ(st.code, 0);

  // A client runs on a host thread until a newer client takes its channel.
  static const Callbacks callbacks = {
      [](std::uint64_t, void*, Status*) {}, [](std::uint64_t, void*, Status*) {},
      [](std::uint64_t, Buffer*, Status*) {}, [](std::uint64_t, Buffer, void*, Status*) {},
      [](std::uint64_t, Buffer, Buffer, void*, Status*) {}, [](std::uint64_t, Buffer, Buffer*, Status*) {},
      [](std::uint64_t, Buffer, void*, Status*) {}, [](std::uint64_t) { ++g_freed; }};
  sym<void (*)(const Callbacks*)>("bridge_brevisto_jade_fn_init_callback_vtable_bleapi")(&callbacks);
  auto client_new = sym<void* (*)(std::uint64_t, Status*)>("bridge_brevisto_jade_fn_constructor_bleclient_new");
  auto clone = sym<void* (*)(void*, Status*)>("bridge_brevisto_jade_fn_clone_bleclient");
  auto free_client = sym<void (*)(void*, Status*)>("bridge_brevisto_jade_fn_free_bleclient");
  auto run = sym<void (*)(void*, Status*)>("bridge_brevisto_jade_fn_method_bleclient_run");
  void* client = client_new(1, &st);
  Status run_status{0, {0, 0, nullptr}};
  void* lent = clone(client, &st);
  std::atomic<bool> ended{false};
  std::thread host([&] {
    run(lent, &run_status);
    ended = true;
  });
  free_client(client, &st);
  // Each new client takes the channel of the one before; the running client
  // ends once its channel has no sender left, whichever channel it took.
  std::uint64_t next_handle = 2;
  while (!ended) free_client(client_new(next_handle++, &st), &st);
  host.join();
  ASSERT_EQ(run_status.code, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(run_status.error_buf.data), run_status.error_buf.len),
            "channel must be open");
  release(run_status.error_buf, &st);
  EXPECT_GE(g_freed.load(), 1);  // host objects are released through the table's free slot
  free_client(nullptr, &st);
  EXPECT_EQ(st.code, 2);
  Status released{0, {0, 0, nullptr}};
  release(st.error_buf, &released);  // the error text is the caller's to free
  EXPECT_EQ(released.code, 0);
}

}  // namespace

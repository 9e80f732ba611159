// The exports of the Bluetooth LE bridge: each forwards to its body in
// brevisto_jade/transports/ble_bridge.cpp. No operation is asynchronous, so
// the future functions only answer for handles that never exist.

#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_jade/transports/ble_bridge.h"

namespace bb = brevisto_jade::ble_bridge;
using Item = bb::Item;

extern "C" {

// Takes no status and only returns a constant, so a host can ask for it before it has registered
// callbacks or made a client.
BREVISTO_API std::uint32_t ffi_brevisto_jade_bridge_contract_version(void) noexcept { return bb::kContractVersion; }

// The name is pasted onto the export prefix, while the item is looked up in the Item enumeration,
// so a misspelt item fails to compile but a misspelt name compiles and exports a symbol the host
// won't find.
#define BREVISTO_BLE_CHECKSUM(name, item) \
  BREVISTO_API std::uint16_t bridge_brevisto_jade_checksum_##name(void) noexcept { return bb::checksum(Item::item); }
// This first line becomes bridge_brevisto_jade_checksum_constructor_bleclient_new. The list holds
// the callable items only; the namespace, error and interface items have description records
// further down but no checksum, so a new method needs a line in both lists.
BREVISTO_BLE_CHECKSUM(constructor_bleclient_new, ConstructorBleClientNew)
BREVISTO_BLE_CHECKSUM(func_log, FuncLog)
BREVISTO_BLE_CHECKSUM(method_bleapi_close, MethodBleApiClose)
BREVISTO_BLE_CHECKSUM(method_bleapi_device_names, MethodBleApiDeviceNames)
BREVISTO_BLE_CHECKSUM(method_bleapi_open, MethodBleApiOpen)
BREVISTO_BLE_CHECKSUM(method_bleapi_read, MethodBleApiRead)
BREVISTO_BLE_CHECKSUM(method_bleapi_start_scan, MethodBleApiStartScan)
BREVISTO_BLE_CHECKSUM(method_bleapi_stop_scan, MethodBleApiStopScan)
BREVISTO_BLE_CHECKSUM(method_bleapi_write, MethodBleApiWrite)
BREVISTO_BLE_CHECKSUM(method_bleclient_run, MethodBleClientRun)
#undef BREVISTO_BLE_CHECKSUM

BREVISTO_API BridgeBuffer ffi_brevisto_jade_bridgebuffer_alloc(std::uint64_t size, BridgeCallStatus* status) noexcept {
  // An exception must not unwind into the host's C frames: were one to escape the body, noexcept
  // would end the process through std::terminate. Failures therefore have to travel through the
  // status pointer.
  return bb::buffer_alloc(size, status);
}
BREVISTO_API BridgeBuffer ffi_brevisto_jade_bridgebuffer_from_bytes(HostBytes bytes, BridgeCallStatus* status) noexcept {
  return bb::buffer_from_bytes(bytes, status);
}
// The buffer comes in by value, so the caller's own copy cannot be updated from here. The caller
// must carry on with the returned descriptor, since the one it passed may name storage that no
// longer exists.
BREVISTO_API BridgeBuffer ffi_brevisto_jade_bridgebuffer_reserve(BridgeBuffer buf, std::uint64_t additional,
                                                                 BridgeCallStatus* status) noexcept {
  return bb::buffer_reserve(buf, additional, status);
}
// Also by value: the caller's descriptor keeps its old pointer after the call and must not be used
// again.
BREVISTO_API void ffi_brevisto_jade_bridgebuffer_free(BridgeBuffer buf, BridgeCallStatus* status) noexcept {
  bb::buffer_free(buf, status);
}

// Needed only to give the poll exports below their signature; none of them ever calls it.
typedef void (*BridgeFutureContinuation)(std::uint64_t data, std::int8_t poll_result);

// Poll ignores its arguments and never runs the continuation, so a host that waited for one would
// wait forever. Cancel and free have nothing to release. Complete must return something to satisfy
// its C signature, so it hands the status to future_unknown first and then returns a zero value;
// that zero alone tells the caller nothing, as it is also an ordinary u8 or i32.
#define BREVISTO_BLE_FUTURE(suffix, type, zero)                                                                   \
  BREVISTO_API void ffi_brevisto_jade_bridge_future_poll_##suffix(std::uint64_t, BridgeFutureContinuation,     \
                                                                  std::uint64_t) noexcept {}                    \
  BREVISTO_API void ffi_brevisto_jade_bridge_future_cancel_##suffix(std::uint64_t) noexcept {}                  \
  BREVISTO_API void ffi_brevisto_jade_bridge_future_free_##suffix(std::uint64_t) noexcept {}                    \
  BREVISTO_API type ffi_brevisto_jade_bridge_future_complete_##suffix(std::uint64_t,                            \
                                                                      BridgeCallStatus* status) noexcept {      \
    bb::future_unknown(status);                                                                                 \
    return zero;                                                                                                \
  }
// Each line yields four exports; this one makes the poll, cancel, free and complete functions
// ending in _u8. The bridge_buffer line wraps its zero value in parentheses because the
// preprocessor does not treat braces as grouping: without them the commas would split it and the
// macro would receive five arguments instead of three.
BREVISTO_BLE_FUTURE(u8, std::uint8_t, 0)
BREVISTO_BLE_FUTURE(i8, std::int8_t, 0)
BREVISTO_BLE_FUTURE(u16, std::uint16_t, 0)
BREVISTO_BLE_FUTURE(i16, std::int16_t, 0)
BREVISTO_BLE_FUTURE(u32, std::uint32_t, 0)
BREVISTO_BLE_FUTURE(i32, std::int32_t, 0)
BREVISTO_BLE_FUTURE(u64, std::uint64_t, 0)
BREVISTO_BLE_FUTURE(i64, std::int64_t, 0)
BREVISTO_BLE_FUTURE(f32, float, 0.0f)
BREVISTO_BLE_FUTURE(f64, double, 0.0)
BREVISTO_BLE_FUTURE(pointer, void*, nullptr)
BREVISTO_BLE_FUTURE(bridge_buffer, BridgeBuffer, (BridgeBuffer{0, 0, nullptr}))
#undef BREVISTO_BLE_FUTURE
BREVISTO_API void ffi_brevisto_jade_bridge_future_poll_void(std::uint64_t, BridgeFutureContinuation, std::uint64_t) noexcept {}
BREVISTO_API void ffi_brevisto_jade_bridge_future_cancel_void(std::uint64_t) noexcept {}
BREVISTO_API void ffi_brevisto_jade_bridge_future_free_void(std::uint64_t) noexcept {}
// Written out by hand with the other void functions, as there is no value to return; the status is
// the only output.
BREVISTO_API void ffi_brevisto_jade_bridge_future_complete_void(std::uint64_t, BridgeCallStatus* status) noexcept {
  bb::future_unknown(status);
}

// There is no status parameter here, so the host learns nothing from this call about whether the
// table was accepted.
BREVISTO_API void bridge_brevisto_jade_fn_init_callback_vtable_bleapi(const BleApiCallbacks* callbacks) noexcept {
  bb::init_callbacks(callbacks);
}

// The callback object arrives as a 64-bit integer handle, whereas the bleapi exports below take a
// pointer; the result is the opaque pointer that the run, clone and free exports of the client
// expect.
BREVISTO_API void* bridge_brevisto_jade_fn_constructor_bleclient_new(std::uint64_t ble_api, BridgeCallStatus* status) noexcept {
  return bb::client_new(ble_api, status);
}
// Runs on the calling thread and returns when client_run does, so the host should not call it from
// a thread that has to stay responsive.
BREVISTO_API void bridge_brevisto_jade_fn_method_bleclient_run(void* client, BridgeCallStatus* status) noexcept {
  bb::client_run(client, status);
}
BREVISTO_API void* bridge_brevisto_jade_fn_clone_bleclient(void* client, BridgeCallStatus* status) noexcept {
  return bb::client_clone(client, status);
}
BREVISTO_API void bridge_brevisto_jade_fn_free_bleclient(void* client, BridgeCallStatus* status) noexcept {
  bb::client_free(client, status);
}

// Client and api objects both cross the boundary as void*, so the compiler cannot catch a client
// pointer passed to one of these exports.
BREVISTO_API void bridge_brevisto_jade_fn_method_bleapi_start_scan(void* api, BridgeCallStatus* status) noexcept {
  bb::api_start_scan(api, status);
}
BREVISTO_API void bridge_brevisto_jade_fn_method_bleapi_stop_scan(void* api, BridgeCallStatus* status) noexcept {
  bb::api_stop_scan(api, status);
}
BREVISTO_API BridgeBuffer bridge_brevisto_jade_fn_method_bleapi_device_names(void* api, BridgeCallStatus* status) noexcept {
  return bb::api_device_names(api, status);
}
BREVISTO_API void bridge_brevisto_jade_fn_method_bleapi_open(void* api, BridgeBuffer device_name,
                                                            BridgeCallStatus* status) noexcept {
  bb::api_open(api, device_name, status);
}
// Both buffers have the same type, so swapping them compiles without a warning; the device name
// comes first, then the data.
BREVISTO_API void bridge_brevisto_jade_fn_method_bleapi_write(void* api, BridgeBuffer device_name, BridgeBuffer buf,
                                                             BridgeCallStatus* status) noexcept {
  bb::api_write(api, device_name, buf, status);
}
BREVISTO_API BridgeBuffer bridge_brevisto_jade_fn_method_bleapi_read(void* api, BridgeBuffer device_name,
                                                                    BridgeCallStatus* status) noexcept {
  return bb::api_read(api, device_name, status);
}
BREVISTO_API void bridge_brevisto_jade_fn_method_bleapi_close(void* api, BridgeBuffer device_name,
                                                             BridgeCallStatus* status) noexcept {
  bb::api_close(api, device_name, status);
}
BREVISTO_API void* bridge_brevisto_jade_fn_clone_bleapi(void* api, BridgeCallStatus* status) noexcept {
  return bb::api_clone(api, status);
}
BREVISTO_API void bridge_brevisto_jade_fn_free_bleapi(void* api, BridgeCallStatus* status) noexcept {
  bb::api_free(api, status);
}

BREVISTO_API void bridge_brevisto_jade_fn_func_log(BridgeBuffer msg, BridgeCallStatus* status) noexcept {
  bb::func_log(msg, status);
}

// One description record per item, for the host's binding tool.
#define BREVISTO_BLE_META(name, item) BREVISTO_API extern const char* const name = bb::description(Item::item);
// In C++ a const variable at namespace scope has internal linkage, even inside an extern "C"
// block, so the explicit extern in the macro is what makes these records visible to the tool. Each
// symbol is a pointer variable, not the text itself: a reader must load the pointer first. Unless
// description() can be evaluated at compile time, the pointers are filled while the library loads,
// so it must not depend on objects in other sources that are themselves initialised at run time.
BREVISTO_BLE_META(BRIDGE_META_NAMESPACE_BREVISTO_JADE, Namespace)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_CONSTRUCTOR_BLECLIENT_NEW, ConstructorBleClientNew)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_ERROR_BLEAPIERROR, ErrorBleApiError)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_FUNC_LOG, FuncLog)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_INTERFACE_BLEAPI, InterfaceBleApi)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_INTERFACE_BLECLIENT, InterfaceBleClient)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_CLOSE, MethodBleApiClose)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_DEVICE_NAMES, MethodBleApiDeviceNames)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_OPEN, MethodBleApiOpen)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_READ, MethodBleApiRead)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_START_SCAN, MethodBleApiStartScan)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_STOP_SCAN, MethodBleApiStopScan)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLEAPI_WRITE, MethodBleApiWrite)
BREVISTO_BLE_META(BRIDGE_META_BREVISTO_JADE_METHOD_BLECLIENT_RUN, MethodBleClientRun)
#undef BREVISTO_BLE_META

}  // extern "C"

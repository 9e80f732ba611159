#pragma once
// The exported layer of the Bluetooth LE bridge: handles, byte buffers owned
// by the library's allocator, a call status written by every call, the
// host's callback table through which the library calls the host's BleApi,
// and the description records with their checksums. The shared library's
// exports (brevisto_client/ffi/ble_exports.cpp) forward here one to one.
//
// Buffer contents (integers big-endian): a text is its UTF-8 bytes; a byte
// list an i32 count and the bytes; a text list an i32 count, then per text an
// i32 length and the bytes; a BleApiError an i32 variant (1, General) and its
// msg as an i32 length and the bytes. A buffer is read whole.

#include <cstdint>

#include "brevisto_jade/transports/ble.h"

extern "C" {

struct BridgeBuffer {
  std::uint64_t capacity;
  std::uint64_t len;
  std::uint8_t* data;
};

struct HostBytes {
  std::int32_t len;
  const std::uint8_t* data;
};

struct BridgeCallStatus {
  std::int8_t code;  // 0 success, 1 error, 2 internal error
  BridgeBuffer error_buf;
};

typedef void (*BleNoArg)(std::uint64_t handle, void* result, BridgeCallStatus* status);
typedef void (*BleNames)(std::uint64_t handle, BridgeBuffer* result, BridgeCallStatus* status);
typedef void (*BleName)(std::uint64_t handle, BridgeBuffer device_name, void* result, BridgeCallStatus* status);
typedef void (*BleWrite)(std::uint64_t handle, BridgeBuffer device_name, BridgeBuffer buf, void* result,
                         BridgeCallStatus* status);
typedef void (*BleRead)(std::uint64_t handle, BridgeBuffer device_name, BridgeBuffer* result,
                        BridgeCallStatus* status);
typedef void (*BleFree)(std::uint64_t handle);

struct BleApiCallbacks {
  BleNoArg start_scan;
  BleNoArg stop_scan;
  BleNames device_names;
  BleName open;
  BleWrite write;
  BleRead read;
  BleName close;
  BleFree free;
};

}  // extern "C"

namespace brevisto_jade::ble_bridge {

inline constexpr std::uint32_t kContractVersion = 26;

// Library-owned buffers.
BridgeBuffer buffer_alloc(std::uint64_t size, BridgeCallStatus* status);
BridgeBuffer buffer_from_bytes(HostBytes bytes, BridgeCallStatus* status);
BridgeBuffer buffer_reserve(BridgeBuffer buf, std::uint64_t additional, BridgeCallStatus* status);
void buffer_free(BridgeBuffer buf, BridgeCallStatus* status);
BridgeBuffer buffer_of(ByteView bytes);

// Contents.
Bytes encode_text_list(const std::vector<std::string>& texts);
Bytes encode_byte_list(ByteView bytes);
Bytes encode_error(const transports::BleApiError& e);
JadeResult<std::vector<std::string>> decode_text_list(ByteView b);
JadeResult<Bytes> decode_byte_list(ByteView b);
JadeResult<transports::BleApiError> decode_error(ByteView b);

void init_callbacks(const BleApiCallbacks* callbacks);

// The library-side object of a host BleApi handle: its methods call the
// registered callbacks; its release calls `free` once.
std::shared_ptr<transports::BleApi> host_ble_api(std::uint64_t handle);

// Handles: a BleClient handle is a counted reference to the shared client;
// a library BleApi handle is a pointer to a held reference.
void* client_new(std::uint64_t host_handle, BridgeCallStatus* status);
void client_run(void* client, BridgeCallStatus* status);
void* client_clone(void* client, BridgeCallStatus* status);
void client_free(void* client, BridgeCallStatus* status);

void* api_clone(void* api, BridgeCallStatus* status);
void api_free(void* api, BridgeCallStatus* status);
void api_start_scan(void* api, BridgeCallStatus* status);
void api_stop_scan(void* api, BridgeCallStatus* status);
BridgeBuffer api_device_names(void* api, BridgeCallStatus* status);
void api_open(void* api, BridgeBuffer device_name, BridgeCallStatus* status);
void api_write(void* api, BridgeBuffer device_name, BridgeBuffer buf, BridgeCallStatus* status);
BridgeBuffer api_read(void* api, BridgeBuffer device_name, BridgeCallStatus* status);
void api_close(void* api, BridgeBuffer device_name, BridgeCallStatus* status);
// A library BleApi handle for an object (tests and hosts that wrap their own).
void* api_handle(std::shared_ptr<transports::BleApi> api);

void func_log(BridgeBuffer msg, BridgeCallStatus* status);

// The description record of each exported item, and its checksum: the
// 64-bit FNV-1a of the record folded to 16 bits.
enum class Item : std::uint8_t {
  Namespace,
  ConstructorBleClientNew,
  ErrorBleApiError,
  FuncLog,
  InterfaceBleApi,
  InterfaceBleClient,
  MethodBleApiClose,
  MethodBleApiDeviceNames,
  MethodBleApiOpen,
  MethodBleApiRead,
  MethodBleApiStartScan,
  MethodBleApiStopScan,
  MethodBleApiWrite,
  MethodBleClientRun,
};
const char* description(Item item);
std::uint16_t checksum(Item item);

// Futures: none is ever made; every handle is unknown.
void future_unknown(BridgeCallStatus* status);

}  // namespace brevisto_jade::ble_bridge

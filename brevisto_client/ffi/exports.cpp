// The C exports of the library: each forwards to its body in ffi/client.cpp
// or ffi/app_port.cpp.

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_client/ffi/client.h"

namespace ffi = brevisto_client::ffi;

extern "C" {

BREVISTO_API void brevisto_init_post_function(BrevistoPostFunction post) noexcept {
  ffi::set_post_function(post);
}

BREVISTO_API uint64_t brevisto_client_start(int32_t env, const char* work_dir, const char* version,
                                            int64_t port) noexcept {
  return ffi::client_start(env, work_dir, version, port);
}

BREVISTO_API void brevisto_send_request(uint64_t client, const uint8_t* data, uint64_t len) noexcept {
  ffi::send_request(client, data, len);
}

BREVISTO_API const uint8_t* brevisto_msg_ptr(uint64_t msg) noexcept { return ffi::msg_ptr(msg); }

BREVISTO_API uint64_t brevisto_msg_len(uint64_t msg) noexcept { return ffi::msg_len(msg); }

BREVISTO_API void brevisto_msg_free(uint64_t msg) noexcept { ffi::msg_free(msg); }

BREVISTO_API bool brevisto_check_addr(uint64_t client, const char* addr, int32_t addr_type) noexcept {
  return ffi::check_addr(client, addr, addr_type);
}

BREVISTO_API char* brevisto_generate_mnemonic12(void) noexcept { return ffi::generate_mnemonic12(); }

BREVISTO_API bool brevisto_verify_mnemonic(const char* mnemonic) noexcept {
  return ffi::verify_mnemonic(mnemonic);
}

BREVISTO_API void brevisto_string_free(char* str) noexcept { ffi::string_free(str); }

BREVISTO_API void brevisto_process_background(const char* payload) noexcept {
  ffi::process_background(payload);
}

}  // extern "C"

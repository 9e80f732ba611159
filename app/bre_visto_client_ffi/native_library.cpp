#include "app/bre_visto_client_ffi/native_library.h"

namespace app::bre_visto_client_ffi {

std::string LibError::text() const {
  switch (kind) {
    case Kind::load_failed: return "Unable to load brevisto_client library";
    case Kind::missing_export: return "missing export " + detail;
  }
  return {};
}

template <class Fn>
LibResult<Fn> NativeLibrary::resolve(Bound<Fn>& slot, const char* name) {
  if (!slot.call) {
    if (!slot.address) slot.address = lookup_(name);
    if (!slot.address) return std::unexpected(LibError{LibError::Kind::missing_export, name});
    slot.call = reinterpret_cast<Fn>(slot.address);
  }
  return slot.call;
}

// A boolean result counts by its low byte.
static bool low_byte(std::uint8_t v) { return (v & 0xff) != 0; }

LibResult<std::uint64_t> NativeLibrary::brevisto_client_start(std::int64_t env, const char* work_dir,
                                                              const char* version, std::int64_t native_port) {
  auto fn = resolve(client_start_, "brevisto_client_start");
  if (!fn) return std::unexpected(fn.error());
  return (*fn)(static_cast<std::int32_t>(env), work_dir, version, native_port);
}

LibResult<void> NativeLibrary::brevisto_send_request(std::uint64_t client, const std::uint8_t* data,
                                                     std::uint64_t len) {
  auto fn = resolve(send_request_, "brevisto_send_request");
  if (!fn) return std::unexpected(fn.error());
  (*fn)(client, data, len);
  return {};
}

LibResult<bool> NativeLibrary::brevisto_check_addr(std::uint64_t client, const char* addr, std::int64_t addr_type) {
  auto fn = resolve(check_addr_, "brevisto_check_addr");
  if (!fn) return std::unexpected(fn.error());
  return low_byte((*fn)(client, addr, static_cast<std::int32_t>(addr_type)));
}

LibResult<const std::uint8_t*> NativeLibrary::brevisto_msg_ptr(std::uint64_t msg) {
  auto fn = resolve(msg_ptr_, "brevisto_msg_ptr");
  if (!fn) return std::unexpected(fn.error());
  return (*fn)(msg);
}

LibResult<std::uint64_t> NativeLibrary::brevisto_msg_len(std::uint64_t msg) {
  auto fn = resolve(msg_len_, "brevisto_msg_len");
  if (!fn) return std::unexpected(fn.error());
  return (*fn)(msg);
}

LibResult<void> NativeLibrary::brevisto_msg_free(std::uint64_t msg) {
  auto fn = resolve(msg_free_, "brevisto_msg_free");
  if (!fn) return std::unexpected(fn.error());
  (*fn)(msg);
  return {};
}

LibResult<char*> NativeLibrary::brevisto_generate_mnemonic12() {
  auto fn = resolve(generate_mnemonic12_, "brevisto_generate_mnemonic12");
  if (!fn) return std::unexpected(fn.error());
  return (*fn)();
}

LibResult<bool> NativeLibrary::brevisto_verify_mnemonic(const char* phrase) {
  auto fn = resolve(verify_mnemonic_, "brevisto_verify_mnemonic");
  if (!fn) return std::unexpected(fn.error());
  return low_byte((*fn)(phrase));
}

LibResult<void> NativeLibrary::brevisto_string_free(char* text) {
  auto fn = resolve(string_free_, "brevisto_string_free");
  if (!fn) return std::unexpected(fn.error());
  (*fn)(text);
  return {};
}

}  // namespace app::bre_visto_client_ffi

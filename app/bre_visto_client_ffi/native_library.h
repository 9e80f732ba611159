#pragma once
// The bindings of the client library's exports. Each export is looked up by
// name on its first call and the address kept; a missing export is an error
// value for that call only, and is looked up again on the next one.
#include "brevisto_client/ffi/brevisto_client.h"

#include <cstdint>
#include <expected>
#include <functional>
#include <string>

namespace app::bre_visto_client_ffi {

// The object the library hands the post function: a kind code and a value;
// the integer kind carries a message handle.
using PostObject = ::BrevistoNativeObject;
inline constexpr std::int32_t kPostObjectInt64 = BREVISTO_OBJECT_KIND_INT64;
// post(native port, message object): true when queued.
using PostFunction = ::BrevistoPostFunction;

// Address kinds of brevisto_check_addr.
enum class AddrType : std::int32_t { bitcoin = BREVISTO_ADDR_BITCOIN, elements = BREVISTO_ADDR_LIQUID };

struct LibError {
  enum class Kind { load_failed, missing_export };
  Kind kind;
  std::string detail;  // the loader's text, or the export's name
  // "Unable to load brevisto_client library" or "missing export <name>".
  std::string text() const;
  bool operator==(const LibError&) const = default;
};

template <class T>
using LibResult = std::expected<T, LibError>;

// Finds an exported symbol by name; null when the library lacks it.
using SymbolLookup = std::function<void*(const char* name)>;

class NativeLibrary {
 public:
  explicit NativeLibrary(SymbolLookup lookup) : lookup_(std::move(lookup)) {}

  LibResult<std::uint64_t> brevisto_client_start(std::int64_t env, const char* work_dir, const char* version,
                                                 std::int64_t native_port);
  LibResult<void> brevisto_send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t len);
  LibResult<bool> brevisto_check_addr(std::uint64_t client, const char* addr, std::int64_t addr_type);
  LibResult<const std::uint8_t*> brevisto_msg_ptr(std::uint64_t msg);
  LibResult<std::uint64_t> brevisto_msg_len(std::uint64_t msg);
  LibResult<void> brevisto_msg_free(std::uint64_t msg);
  LibResult<char*> brevisto_generate_mnemonic12();
  LibResult<bool> brevisto_verify_mnemonic(const char* phrase);
  LibResult<void> brevisto_string_free(char* text);

 private:
  template <class Fn>
  struct Bound {
    void* address = nullptr;
    Fn call = nullptr;
  };
  template <class Fn>
  LibResult<Fn> resolve(Bound<Fn>& slot, const char* name);

  SymbolLookup lookup_;
  Bound<std::uint64_t (*)(std::int32_t, const char*, const char*, std::int64_t)> client_start_;
  Bound<void (*)(std::uint64_t, const std::uint8_t*, std::uint64_t)> send_request_;
  Bound<std::uint8_t (*)(std::uint64_t, const char*, std::int32_t)> check_addr_;
  Bound<const std::uint8_t* (*)(std::uint64_t)> msg_ptr_;
  Bound<std::uint64_t (*)(std::uint64_t)> msg_len_;
  Bound<void (*)(std::uint64_t)> msg_free_;
  Bound<char* (*)()> generate_mnemonic12_;
  Bound<std::uint8_t (*)(const char*)> verify_mnemonic_;
  Bound<void (*)(char*)> string_free_;
};

}  // namespace app::bre_visto_client_ffi

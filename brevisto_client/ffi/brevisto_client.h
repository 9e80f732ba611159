/* The C interface of libbrevisto_client.
 *
 * The app loads the library by file name, hands it the UI runtime's post
 * function, starts one client and then sends encoded `To` requests. Every
 * reply or event is one encoded `From` that the library posts to the app's
 * native port as a 64-bit message handle; the app reads the bytes in place
 * with brevisto_msg_ptr/brevisto_msg_len and releases them with
 * brevisto_msg_free, exactly once per handle.
 *
 * Ownership: request bytes stay the caller's (the library copies what it
 * keeps); a posted handle is the app's until brevisto_msg_free; the phrase of
 * brevisto_generate_mnemonic12 is the caller's until brevisto_string_free.
 * Strings are NUL-terminated UTF-8.
 *
 * Misuse (a zero handle, a null pointer, an undecodable or empty request, an
 * unknown environment id, text that is not UTF-8) ends the process with a
 * fixed message on standard error; no function returns an error code.
 */
#ifndef BREVISTO_CLIENT_FFI_BREVISTO_CLIENT_H
#define BREVISTO_CLIENT_FFI_BREVISTO_CLIENT_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define BREVISTO_API __declspec(dllexport)
#else
#define BREVISTO_API __attribute__((visibility("default")))
#endif

/* No export throws: in C++ the prototypes say so. */
#ifdef __cplusplus
#define BREVISTO_NOEXCEPT noexcept
#else
#define BREVISTO_NOEXCEPT
#endif

/* Kind code of the runtime's 64-bit integer value, the only kind posted. */
#define BREVISTO_OBJECT_KIND_INT64 3

/* The UI runtime's tagged value, as the post function receives it. The
 * library fills `kind` with BREVISTO_OBJECT_KIND_INT64 and `value.as_int64`
 * with the message handle. */
typedef struct BrevistoNativeObject {
  int32_t kind;
  union {
    bool as_bool;
    int32_t as_int32;
    int64_t as_int64;
    double as_double;
    void* as_pointer;
  } value;
} BrevistoNativeObject;

/* Posts one value to a native port; true when the runtime accepted it. Called
 * from the library's worker thread. */
typedef bool (*BrevistoPostFunction)(int64_t port, BrevistoNativeObject* object);

/* Environment ids of brevisto_client_start. */
#define BREVISTO_ENV_LIQUID 0
#define BREVISTO_ENV_LOCAL_LIQUID 4
#define BREVISTO_ENV_TESTNET 5
#define BREVISTO_ENV_LOCAL_TESTNET 6

/* Address types of brevisto_check_addr. */
#define BREVISTO_ADDR_BITCOIN 1
#define BREVISTO_ADDR_LIQUID 2

/* Stores the post function; a later call replaces it. Until it is set every
 * post fails and the reply is dropped. Once the process exits (main returns,
 * exit), the function is not called again: the exit handler that the first
 * brevisto_client_start registers waits for the posts under way and refuses
 * the rest, before the host's static objects made earlier are destroyed. */
BREVISTO_API void brevisto_init_post_function(BrevistoPostFunction post) BREVISTO_NOEXCEPT;

/* Starts a client (stopping the worker of an earlier start first, and
 * waiting until it has ended) and returns its handle, valid for the life of
 * the process. Returns 0 and starts nothing when the work folder cannot be
 * locked for the new worker (another running client holds it); the log
 * says why. */
BREVISTO_API uint64_t brevisto_client_start(int32_t env, const char* work_dir, const char* version,
                                            int64_t port) BREVISTO_NOEXCEPT;

/* Queues one encoded `To` for the client's worker and returns at once. A
 * worker that has stopped (replaced by a later start, or ended after the app
 * refused a post) drops the request. */
BREVISTO_API void brevisto_send_request(uint64_t client, const uint8_t* data, uint64_t len) BREVISTO_NOEXCEPT;

BREVISTO_API const uint8_t* brevisto_msg_ptr(uint64_t msg) BREVISTO_NOEXCEPT;
BREVISTO_API uint64_t brevisto_msg_len(uint64_t msg) BREVISTO_NOEXCEPT;
BREVISTO_API void brevisto_msg_free(uint64_t msg) BREVISTO_NOEXCEPT;

/* True when `addr` is an address of the client's networks: a Bitcoin address
 * (BREVISTO_ADDR_BITCOIN) or a confidential Liquid address
 * (BREVISTO_ADDR_LIQUID). */
BREVISTO_API bool brevisto_check_addr(uint64_t client, const char* addr, int32_t addr_type) BREVISTO_NOEXCEPT;

/* A new 12-word BIP39 English phrase; release it with brevisto_string_free. */
BREVISTO_API char* brevisto_generate_mnemonic12(void) BREVISTO_NOEXCEPT;

/* True for a valid 12- or 24-word BIP39 English phrase. */
BREVISTO_API bool brevisto_verify_mnemonic(const char* mnemonic) BREVISTO_NOEXCEPT;

/* Wipes and releases a string returned by brevisto_generate_mnemonic12. */
BREVISTO_API void brevisto_string_free(char* str) BREVISTO_NOEXCEPT;

/* Hands a push payload to the last started client and waits (up to 25
 * seconds) until its worker has processed it; returns at once when that
 * worker has stopped. */
BREVISTO_API void brevisto_process_background(const char* payload) BREVISTO_NOEXCEPT;

/* Function pointer types, for binding the exports at run time. */
typedef void (*brevisto_init_post_function_fn)(BrevistoPostFunction);
typedef uint64_t (*brevisto_client_start_fn)(int32_t, const char*, const char*, int64_t);
typedef void (*brevisto_send_request_fn)(uint64_t, const uint8_t*, uint64_t);
typedef const uint8_t* (*brevisto_msg_ptr_fn)(uint64_t);
typedef uint64_t (*brevisto_msg_len_fn)(uint64_t);
typedef void (*brevisto_msg_free_fn)(uint64_t);
typedef bool (*brevisto_check_addr_fn)(uint64_t, const char*, int32_t);
typedef char* (*brevisto_generate_mnemonic12_fn)(void);
typedef bool (*brevisto_verify_mnemonic_fn)(const char*);
typedef void (*brevisto_string_free_fn)(char*);
typedef void (*brevisto_process_background_fn)(const char*);

#ifdef __cplusplus
}
#endif

#endif /* BREVISTO_CLIENT_FFI_BREVISTO_CLIENT_H */

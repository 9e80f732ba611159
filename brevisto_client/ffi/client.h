#pragma once
// The library side of the exports: the client start with its hand-off to the
// worker, request decoding, the synchronous calls and background payloads.
// ffi/exports.cpp forwards each C export to the function of the same name
// here, so tests can drive the same code through the static core.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <future>
#include <string>
#include <string_view>

#include "brevisto_client/worker/worker.h"
#include "proto/codec.h"

namespace brevisto_client::ffi {

// One started client; created by start_client and never freed, so a handle
// stays valid for the life of the process.
struct ClientRecord {
  worker::WorkerSender sender;
  brevisto_types::Env env;
  // Set when a later start replaced this client's worker.
  std::atomic<bool> replaced{false};
};

// How a start pauses between its Quit messages to the previous worker
// (tests pass their own pause).
struct WorkerStopWait {
  std::chrono::milliseconds period{100};
  std::function<void(std::chrono::milliseconds)> pause;
};

// The worker of the most recent start, as the next start finds it.
struct PreviousWorker {
  worker::WorkerSender sender;
  // Ready once its thread has ended and let go of its work folder.
  std::shared_future<void> ended;
};

// Sends Quit to the previous worker every period until it has left its
// loop, then waits until its thread has ended. There is no limit: every job
// of a worker is bounded, so it ends, and a new worker must not start on a
// folder the old one may still write.
void stop_previous_worker(const PreviousWorker& previous, const WorkerStopWait& wait = {});

// What a test changes of a start: its pause, and the worker's start record
// before the thread gets it.
struct StartOptions {
  WorkerStopWait wait;
  std::function<void(worker::WorkerStart&)> adjust;
};

// The client start after the environment was mapped and the strings copied:
// process-wide set-up (TLS provider, log file, panic handler), stop of the
// previous worker, the lock on the work folder, new channel and worker
// thread. Returns the client handle, or 0 when the work folder cannot be
// locked (another running client holds it): then nothing is started, and
// the log says why.
std::uint64_t start_client(brevisto_types::Env env, std::string work_dir, std::string version,
                           std::int64_t port, const StartOptions& options = {});

// The record of the most recent start, or nullptr.
ClientRecord* last_started_client();

// Decodes one To; the partly decoded value is dropped on an error.
std::expected<brevisto::proto::To, brevisto::proto::DecodeError> decode_to_message(
    const std::uint8_t* data, std::size_t len);

// Strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool is_valid_utf8(std::string_view text);

// How long brevisto_process_background waits, and the clock it reports with.
struct BackgroundWait {
  std::chrono::milliseconds timeout{std::chrono::seconds(25)};
  std::function<std::chrono::steady_clock::time_point()> now;
};

// Export bodies, in the order of the checks each export makes.
std::uint64_t client_start(std::int32_t env, const char* work_dir, const char* version,
                           std::int64_t port);
void send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t len);
bool check_addr(std::uint64_t client, const char* addr, std::int32_t addr_type);
char* generate_mnemonic12();
bool verify_mnemonic(const char* mnemonic);
void string_free(char* str);
void process_background(const char* payload, const BackgroundWait& wait = {});
// The same for a given client (nullptr: none started).
void process_background_for(ClientRecord* client, const char* payload, const BackgroundWait& wait);

}  // namespace brevisto_client::ffi

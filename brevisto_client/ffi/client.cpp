#include "brevisto_client/ffi/client.h"

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/ssl/context.hpp>
#include <openssl/crypto.h>
#include <openssl/provider.h>
#include <openssl/ssl.h>

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/ffi/work_folder_lock.h"
#include "brevisto_client/worker/worker_config.h"
#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/log_init.h"
#include "brevisto_common/random_id.h"
#include "elements/address.h"
#include "elements/bip39.h"
#include "proto/codec.h"

#ifndef BREVISTO_REVISION
#define BREVISTO_REVISION "unknown"
#endif

namespace {

// The worker's threads are never joined: they may still be connecting when
// the process exits. OpenSSL's own exit handler frees its tables under
// them, so OpenSSL is taken up without that handler when this code is
// loaded, before any other use; the process's exit reclaims the memory.
[[gnu::constructor]] void init_openssl_without_exit_handler() {
  OPENSSL_init_ssl(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS,
                   nullptr);
}

}  // namespace

namespace brevisto_client::ffi {

namespace log = base::log;
using base::panic;

namespace {

constexpr std::string_view kClientTarget = "brevisto_client::ffi";

#if defined(_WIN32)
constexpr std::string_view kOsName = "windows";
#elif defined(__APPLE__)
constexpr std::string_view kOsName = "macos";
#elif defined(__linux__)
constexpr std::string_view kOsName = "linux";
#else
constexpr std::string_view kOsName = "unknown";
#endif

#if defined(__x86_64__) || defined(_M_X64)
constexpr std::string_view kArchName = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr std::string_view kArchName = "aarch64";
#else
constexpr std::string_view kArchName = "unknown";
#endif

// Never destroyed: the last worker is detached and may still run while the
// process exits.
std::mutex& g_previous_mutex = *new std::mutex;
std::optional<PreviousWorker>& g_previous_worker = *new std::optional<PreviousWorker>;
std::atomic<ClientRecord*> g_last_client{nullptr};
// The log is set up by the first start that takes its folder (under
// g_previous_mutex).
bool g_log_ready = false;
// Every record ever handed out, so that each stays reachable (and valid) for
// the life of the process, as its handle does.
std::vector<std::unique_ptr<ClientRecord>>& g_records = *new std::vector<std::unique_ptr<ClientRecord>>;

ClientRecord* record_of(std::uint64_t client) {
  if (client == 0) panic("assertion failed: client != 0");
  return reinterpret_cast<ClientRecord*>(static_cast<std::uintptr_t>(client));
}

void install_tls_provider() {
  // Keeps OpenSSL's default provider loaded for the whole process, under
  // every TLS client of the library.
  static std::once_flag once;
  std::call_once(once, [] {
    (void)OSSL_PROVIDER_load(nullptr, "default");
    // Worker threads are never joined, so one may still set up a TLS link
    // while the process exits. This context is never destroyed: it holds
    // Asio's OpenSSL set-up, which would otherwise go with the static
    // destructors under such a thread.
    static auto* pinned = new boost::asio::ssl::context(boost::asio::ssl::context::tls_client);
    (void)pinned;
  });
}

}  // namespace

void stop_previous_worker(const PreviousWorker& previous, const WorkerStopWait& wait) {
  for (;;) {
    log::debug(kClientTarget, "try to stop a previous worker thread...");
    if (!previous.sender.send(worker::Quit{})) break;
    log::debug(kClientTarget, "wait for the worker thread to stop...");
    if (wait.pause) {
      wait.pause(wait.period);
    } else {
      std::this_thread::sleep_for(wait.period);
    }
  }
  // Out of its loop; what is left of it (its state going away) is short.
  if (previous.ended.valid()) previous.ended.wait();
  log::debug(kClientTarget, "the previous worker thread has been stopped");
}

bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    else return false;
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::uint64_t start_client(brevisto_types::Env env, std::string work_dir, std::string version,
                           std::int64_t port, const StartOptions& options) {
  install_tls_provider();
  // A work directory that does not exist yet (the first start of a new
  // installation) is made here, owner-only, so that the log file and the
  // folder's lock can open.
  auto made = base::create_owner_only_directories(work_dir);
  auto [sender, receiver] = brevisto_common::channel<worker::WorkerMessage>();
  std::promise<void> ended;
  std::optional<WorkFolderLock> folder_lock;
  {
    // Held across the whole wait, so concurrent starts run one after another.
    std::lock_guard lock(g_previous_mutex);
    if (!g_log_ready) {
      // The log opens in the first start's folder, which may move its file
      // aside: only once the folder is this process's. A folder that another
      // running copy holds keeps its log as it is; the refusal goes to
      // standard error, as no log is open yet.
      auto taken = WorkFolderLock::take(work_dir);
      if (!taken) {
        std::fprintf(stderr, "client start failed, nothing started: %s\n", taken.error().c_str());
        return 0;
      }
      folder_lock.emplace(std::move(*taken));
      brevisto_common::log_init(work_dir, "brevisto");
      g_log_ready = true;
    }
    if (!made) {
      log::error(kClientTarget, "creating the work directory {} failed: {}", work_dir, made.error().message());
    } else if (*made) {
      log::info(kClientTarget, "created the work directory {}", work_dir);
    }
    base::install_panic_handler();
    // No call reaches the app once the process exits: the handler goes in
    // after the app's state behind its post function was made, so it runs
    // before that state is destroyed.
    static std::once_flag exit_once;
    std::call_once(exit_once, [] { std::atexit([] { close_app_port(); }); });
    log::info(kClientTarget, "started: {} ({}/{})", BREVISTO_REVISION, kOsName, kArchName);

    // A first start took its folder above, with no worker before it.
    if (auto previous = std::exchange(g_previous_worker, std::nullopt)) {
      stop_previous_worker(*previous, options.wait);
    }
    if (auto* last = g_last_client.load(std::memory_order_acquire)) last->replaced = true;
    // One worker per work folder, for its whole life.
    if (!folder_lock) {
      auto taken = WorkFolderLock::take(work_dir);
      if (!taken) {
        log::error(kClientTarget, "client start failed, nothing started: {}", taken.error());
        return 0;
      }
      folder_lock.emplace(std::move(*taken));
    }
    g_previous_worker = PreviousWorker{sender, ended.get_future().share()};
  }

  ClientRecord* record = nullptr;
  {
    std::lock_guard lock(g_previous_mutex);
    record = g_records.emplace_back(std::make_unique<ClientRecord>(sender, env)).get();
  }
  log::debug(kClientTarget, "native port: {}", port);
  auto shared_port = std::make_shared<const std::int64_t>(port);

  worker::WorkerStart start{std::move(sender), std::move(receiver), std::move(work_dir),
                            std::move(version), std::move(shared_port), env};
  start.pin_server = worker::pin_server_from_environment();
  start.registry_url = worker::apply_local_deployment_from_environment(env);
  start.relay_url = worker::relay_url_from_environment(env);
  if (options.adjust) options.adjust(start);
  try {
    std::thread thread([start = std::move(start), folder_lock = std::move(*folder_lock),
                        ended = std::move(ended)]() mutable {
      pthread_setname_np(pthread_self(), "brevisto-worker");
      worker::run_worker(std::move(start));
      // The worker's state is gone: the folder is free for the next one.
      { [[maybe_unused]] auto released = std::move(folder_lock); }
      ended.set_value();
    });
    thread.detach();
  } catch (const std::system_error&) {
    panic("must not fail");
  }

  g_last_client.store(record, std::memory_order_release);
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record));
}

ClientRecord* last_started_client() { return g_last_client.load(std::memory_order_acquire); }

std::expected<brevisto::proto::To, brevisto::proto::DecodeError> decode_to_message(
    const std::uint8_t* data, std::size_t len) {
  brevisto::proto::To to;
  if (auto decoded = brevisto::proto::decode_message(data, len, to); !decoded) {
    return std::unexpected(std::move(decoded.error()));
  }
  return to;
}

std::uint64_t client_start(std::int32_t env, const char* work_dir, const char* version,
                           std::int64_t port) {
  const auto internal = brevisto_types::env_from_app_id(env);
  if (!internal) panic("unknown env");
  if (work_dir == nullptr) panic("assertion failed: !work_dir.is_null()");
  if (version == nullptr) panic("assertion failed: !version.is_null()");
  std::string dir(work_dir);
  if (!is_valid_utf8(dir)) panic("called `Result::unwrap()` on an `Err` value");
  std::string ver(version);
  if (!is_valid_utf8(ver)) panic("called `Result::unwrap()` on an `Err` value");
  return start_client(*internal, std::move(dir), std::move(ver), port);
}

void send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t len) {
  ClientRecord* record = record_of(client);
  if (data == nullptr) panic("assertion failed: !data.is_null()");
  auto to = decode_to_message(data, static_cast<std::size_t>(len));
  if (!to) panic("message decode failed: " + to.error().text());
  // A request whose enumeration number is not declared still names its case
  // (the number is kept among the unknown fields); only no case at all is empty.
  if (brevisto::proto::received_case(*to, *brevisto::proto::To::descriptor()->FindOneofByName("msg")) ==
      nullptr) {
    panic("empty message");
  }
  // A handle whose worker a later start replaced is the app's misuse; a
  // worker that ended otherwise drops the request, as its reply would be.
  if (!record->sender.send(worker::Ui{std::move(*to)})) {
    if (record->replaced) panic("sending to message failed");
    log::warn(kClientTarget, "sending to message failed: the worker has stopped, request dropped");
  }
}

bool check_addr(std::uint64_t client, const char* addr, std::int32_t addr_type) {
  const ClientRecord* record = record_of(client);
  if (addr == nullptr) panic("assertion failed: !addr.is_null()");
  const std::string_view text(addr);
  if (!is_valid_utf8(text)) panic("invalid c-str");
  switch (addr_type) {
    case BREVISTO_ADDR_BITCOIN: {
      elements::BitcoinNetwork network = elements::BitcoinNetwork::Main;
      switch (brevisto_types::env_bitcoin_network(record->env)) {
        case brevisto_types::BitcoinNetwork::Bitcoin: network = elements::BitcoinNetwork::Main; break;
        case brevisto_types::BitcoinNetwork::Testnet: network = elements::BitcoinNetwork::Testnet; break;
        case brevisto_types::BitcoinNetwork::Regtest: network = elements::BitcoinNetwork::Regtest; break;
      }
      return elements::is_bitcoin_address(text, network);
    }
    case BREVISTO_ADDR_LIQUID: {
      const auto& p = brevisto_types::env_address_params(record->env);
      const elements::AddressParams params{p.p2pkh_prefix, p.p2sh_prefix, p.blinded_prefix,
                                           p.bech_hrp, p.blech_hrp};
      return elements::is_confidential_address(text, params);
    }
    default:
      panic("unexpected type");
  }
}

char* generate_mnemonic12() {
  log::debug(kClientTarget, "generate new mnemonic...");
  std::uint8_t entropy[16];
  brevisto_common::fill_random(entropy, sizeof entropy);  // stops with "generating random bytes failed"
  auto phrase = elements::bip39::mnemonic_from_entropy(elements::ByteView(entropy, sizeof entropy));
  OPENSSL_cleanse(entropy, sizeof entropy);
  if (!phrase) panic("generating mnemonic failed");
  auto* out = static_cast<char*>(std::malloc(phrase->size() + 1));
  if (out == nullptr) panic("generating mnemonic failed");
  std::memcpy(out, phrase->c_str(), phrase->size() + 1);
  OPENSSL_cleanse(phrase->data(), phrase->size());
  return out;
}

bool verify_mnemonic(const char* mnemonic) {
  if (mnemonic == nullptr) panic("assertion failed: !mnemonic.is_null()");
  const std::string_view text(mnemonic);
  if (!is_valid_utf8(text)) panic("called `Result::unwrap()` on an `Err` value");
  auto entropy = elements::bip39::mnemonic_to_entropy(text);
  if (!entropy) return false;
  const std::size_t size = entropy->size();
  OPENSSL_cleanse(entropy->data(), size);
  return size == 16 || size == 32;  // 12 or 24 words
}

void string_free(char* str) {
  if (str == nullptr) panic("assertion failed: !str.is_null()");
  // The string is a recovery phrase: wipe every byte, not just the first.
  OPENSSL_cleanse(str, std::strlen(str));
  std::free(str);
}

void process_background(const char* payload, const BackgroundWait& wait) {
  process_background_for(last_started_client(), payload, wait);
}

void process_background_for(ClientRecord* client, const char* payload, const BackgroundWait& wait) {
  if (payload == nullptr) panic("assertion failed: !payload.is_null()");
  const std::string_view text(payload);
  if (!is_valid_utf8(text)) panic("invalid c-str");
  log::info(kClientTarget, "background message received, client: {}, data: {}",
            reinterpret_cast<std::uintptr_t>(client), text);
  if (client == nullptr) return;

  const auto now = wait.now ? wait.now : [] { return std::chrono::steady_clock::now(); };
  auto [done, finished] = brevisto_common::oneshot<std::monostate>();
  const auto started = now();
  if (!client->sender.send(worker::Background{std::string(text), std::move(done)})) {
    log::warn(kClientTarget, "sending to message failed: the worker has stopped, background message dropped");
    return;
  }
  // A released sender and a sent value both mean the worker is finished.
  auto result = finished.recv_for(wait.timeout);
  if (result || result.error() == brevisto_common::OneshotError::Closed) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now() - started).count();
    log::info(kClientTarget, "background message processing done ({} seconds)", seconds);
  } else {
    log::warn(kClientTarget, "wait timeout");
  }
}

}  // namespace brevisto_client::ffi

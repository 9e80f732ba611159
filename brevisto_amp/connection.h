#pragma once
// One session with the AMP backend: amp_connect reaches the backend's
// WebSocket (directly, through SOCKS5, or the onion endpoint behind the
// default proxy), starts WAMP in realm "realm1", logs in with the signer or
// watch-only, registers and creates the AMP subaccount when missing,
// subscribes to the block and wallet topics and asks for the confidential
// addresses the backend wants. The connection then runs as one task on the
// runtime's strand: it serves commands, answers calls, enforces deadlines,
// checks itself every 3000 s and reports events until it ends. It never
// reconnects. Every event carries the id of the connection it belongs to.
// Log target "brevisto_amp".

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "brevisto_amp/account.h"
#include "brevisto_amp/error.h"
#include "brevisto_amp/keys.h"
#include "brevisto_amp/models.h"
#include "brevisto_amp/network.h"
#include "brevisto_amp/signer.h"
#include "brevisto_common/ws/clock.h"
#include "brevisto_common/ws/runtime.h"
#include "brevisto_types/proxy.h"
#include "elements/transaction.h"

namespace brevisto_amp {

struct AmpWatchOnlyLogin {
  std::string username;
  std::string password;
  elements::ExtendedKey amp_user_xpub;  // 3h / Sh / 1
  elements::MasterBlindingKey master_blinding_key{};
  AmpNetwork network = AmpNetwork::Liquid;
};

struct AmpLogin {
  std::variant<std::shared_ptr<const AmpSigner>, AmpWatchOnlyLogin> value;
  bool is_full() const { return value.index() == 0; }
};

struct AmpEvent {
  struct Connected {
    std::uint32_t subaccount = 0;
    std::uint32_t block_height = 0;
    std::string gaid;
  };
  struct Disconnected {};
  struct BalancesChanged {
    Balances balances;
  };
  struct NewBlock {
    std::uint32_t height = 0;
  };
  struct NewTx {
    elements::Hash256 txid{};
  };
  std::uint64_t connection = 0;  // the id of the connection that sent it
  std::variant<Connected, Disconnected, BalancesChanged, NewBlock, NewTx> value;
};

// Called on the connection's strand; must be cheap and thread-safe.
using AmpEventSink = std::function<void(AmpEvent)>;

// A one-shot reply. A reply dropped unanswered reaches its waiter as
// RecvError ("channel was closed receiving").
template <class T>
using Reply = std::function<void(std::expected<T, AmpError>)>;

template <class T>
std::pair<Reply<T>, std::future<std::expected<T, AmpError>>> make_reply() {
  struct State {
    std::promise<std::expected<T, AmpError>> promise;
    bool done = false;
    std::mutex mutex;
    void set(std::expected<T, AmpError> v) {
      std::lock_guard lock(mutex);
      if (done) return;
      done = true;
      promise.set_value(std::move(v));
    }
    ~State() {
      if (!done) promise.set_value(std::unexpected(AmpError::of(AmpError::Kind::RecvError)));
    }
  };
  auto state = std::make_shared<State>();
  auto future = state->promise.get_future();
  return {[state](std::expected<T, AmpError> v) { state->set(std::move(v)); }, std::move(future)};
}

struct Command {
  struct NewAddress {
    Reply<AmpAddress> reply;
  };
  struct PreviousAddresses {
    Reply<std::vector<AmpAddress>> reply;
  };
  struct UnspentOutputs {
    Reply<std::vector<UnblindedUtxo>> reply;
  };
  struct SignTx {
    elements::Transaction tx;
    std::vector<std::string> blinding_nonces;
    Reply<elements::Transaction> reply;
    bool send = false;
  };
  struct TransactionPage {
    std::uint64_t since = 0;
    Reply<models::Transactions> reply;
  };
  struct BlockHeight {
    Reply<std::uint32_t> reply;
  };
  struct UploadCa {
    Reply<void> reply;
    std::uint32_t count = 0;
  };
  struct Broadcast {
    std::string tx_hex;
    Reply<models::BroadcastResult> reply;
  };
  struct SyncCustom {
    std::string first;
    std::string second;
    Reply<void> reply;
  };
  struct Check {
    Reply<void> reply;
  };
  // The keys this connection derives the account's addresses from.
  struct Keys {
    Reply<AccountKeys> reply;
  };
  std::variant<NewAddress, PreviousAddresses, UnspentOutputs, SignTx, TransactionPage, BlockHeight, UploadCa,
               Broadcast, SyncCustom, Check, Keys>
      value;
};

namespace detail {
struct CommandQueue;
}

// The sending end of one connection's command channel. When every copy is
// gone the connection ends normally.
class AmpHandle {
 public:
  AmpHandle() = default;
  explicit AmpHandle(std::shared_ptr<detail::CommandQueue> queue, std::uint64_t connection, bool full);
  AmpHandle(const AmpHandle& other);
  AmpHandle(AmpHandle&& other) noexcept;
  AmpHandle& operator=(AmpHandle other) noexcept;
  ~AmpHandle();

  // False when the connection has ended.
  bool send(Command command) const;
  std::uint64_t connection() const { return connection_; }
  bool full() const { return full_; }

 private:
  std::shared_ptr<detail::CommandQueue> queue_;
  std::uint64_t connection_ = 0;
  bool full_ = false;
};

// The most entries the connection takes from one backend list. Each is set
// well above what a real account holds (an account of 50,000 outputs fits
// with room to spare); a reply past a bound is refused on its own, with
// its error, and the connection goes on.
struct AmpListBounds {
  // Previous addresses are derived one by one up to the highest pointer
  // listed (two key derivations each, off the connection's strand); a
  // higher pointer is refused.
  std::uint32_t previous_addresses = 250'000;
  // Unspent outputs of one list, each unblinded.
  std::size_t unspent_outputs = 250'000;
  // Endpoints of one history page whose ownership is checked.
  std::size_t page_endpoints = 250'000;
};

// The account's addresses as derived so far, kept across the connections of
// one account: a list reply derives only the pointers past the ones kept
// (the first list of a large account is the one long derivation). Another
// account's keys start it again. Thread-safe.
class AmpAddressCache {
 public:
  // What derive_previous_addresses gives for `list`.
  std::expected<std::vector<AmpAddress>, AmpError> addresses(const AccountKeys& keys, std::uint32_t subaccount,
                                                             const std::vector<models::PreviousAddress>& list);
  // How many pointers are kept.
  std::size_t kept() const;

 private:
  mutable std::mutex mutex_;
  std::optional<elements::ExtendedKey> user_xpub_;
  std::optional<elements::ExtendedKey> service_xpub_;
  elements::MasterBlindingKey blinding_key_{};
  std::uint32_t subaccount_ = 0;
  std::vector<AmpAddress> kept_;
};

struct AmpConnectOptions {
  AmpBackendProfile profile;
  // Timers run on this clock; the machine's clock when empty.
  std::shared_ptr<brevisto_common::ws::Clock> clock;
  AmpListBounds bounds{};
  // Runs work too long for the connection's strand (the previous
  // addresses' derivation, the unblinding of a large outputs list), which
  // reports back by itself; a thread of its own when empty.
  std::function<void(std::function<void()>)> run_aside;
  // The account's kept addresses (a session passes the same one to each of
  // its connections); one of the connection's own when empty.
  std::shared_ptr<AmpAddressCache> addresses;
  // An outputs list longer than this is unblinded aside.
  std::size_t unblind_inline = 500;
};

using AmpConnectDone = std::function<void(std::expected<AmpHandle, AmpError>)>;

// Starts one connect step on the runtime; `done` is called once, on the
// runtime's thread, with the handle or the error. Past `timeout` the step is
// abandoned with ProtocolError "connection timeout".
void amp_connect(brevisto_common::ws::Runtime& runtime, AmpLogin login, AmpEventSink events,
                 std::optional<brevisto_types::ProxyAddress> proxy, std::chrono::milliseconds timeout,
                 AmpConnectOptions options, AmpConnectDone done);

// The same for a plain thread: waits for the result.
std::expected<AmpHandle, AmpError> amp_connect_wait(brevisto_common::ws::Runtime& runtime, AmpLogin login,
                                                    AmpEventSink events,
                                                    std::optional<brevisto_types::ProxyAddress> proxy,
                                                    std::chrono::milliseconds timeout, AmpConnectOptions options);

// The endpoint a connect step uses: the onion one only behind exactly the
// default proxy 127.0.0.1:9050.
std::string amp_endpoint(const AmpBackendProfile& profile, const std::optional<brevisto_types::ProxyAddress>& proxy);

// Sends a command built around a fresh reply and waits for the answer
// (plain threads only). SendError when the connection has ended.
template <class T, class Make>
std::expected<T, AmpError> amp_call(const AmpHandle& handle, std::string_view what, Make make) {
  auto [reply, future] = make_reply<T>();
  if (!handle.send(make(std::move(reply)))) {
    return std::unexpected(AmpError::make(AmpError::Kind::SendError, std::string(what)));
  }
  return future.get();
}

// The co-signed transaction must be the one sent: same version, lock time,
// inputs (outpoints, sequences, issuances) and outputs; only input scripts
// and witnesses may differ.
bool same_unsigned_transaction(const elements::Transaction& sent, const elements::Transaction& returned);

// Unblinds one backend output with the account's keys; nullopt (with an
// error log) for outputs that are not the account's or cannot be opened.
struct AccountKeys;
std::optional<UnblindedUtxo> unblind_utxo(const AccountKeys& keys, const models::Utxo& utxo);

// The addresses of every pointer from 0 up to the highest listed one, on
// that entry's branch, each listed one checked against its script ("backend
// address does not match the derived one"); none for an empty list. The
// caller bounds the highest pointer.
std::expected<std::vector<AmpAddress>, AmpError> derive_previous_addresses(
    const AccountKeys& keys, std::uint32_t subaccount, const std::vector<models::PreviousAddress>& list);

}  // namespace brevisto_amp

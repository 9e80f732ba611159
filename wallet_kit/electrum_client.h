#pragma once
// A blocking Electrum client: newline-delimited JSON-RPC over TCP or TLS,
// optionally through a SOCKS5 proxy (host names are resolved by the proxy).
//
//   auto client = ElectrumClient::connect({.host = "127.0.0.1", .port = 50001});
//   auto version = client->server_version("brevisto", "1.4");
//   auto histories = client->get_histories({script_hash_a, script_hash_b});
//
// A client is used from one thread at a time (the wallet's update thread).
// One request or one batch is on the wire at a time. Notifications (header
// and script-hash subscriptions) that arrive while waiting for a reply are
// queued and handed out by take_notifications() / wait_notification().
//
// Every network step (connect, proxy handshake, TLS handshake, write, read)
// has the socket time-out measured on the injected clock. After a time-out,
// a dropped connection or a reply that cannot be understood the connection
// is closed, and every later call returns Disconnected.
//
// TLS checks the certificate chain against the system store (plus an
// optional extra CA file) and the host name or IP address. With
// `accept_self_signed`, a server certificate that is its own issuer is
// accepted as well (the host name is still checked); nothing else is relaxed.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/transaction.h"

namespace wallet_kit {

// Time source of every time-out, replaceable in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::steady_clock::time_point now() const = 0;
};
class SteadyClock final : public Clock {
 public:
  std::chrono::steady_clock::time_point now() const override {
    return std::chrono::steady_clock::now();
  }
};

enum class ElectrumErrorKind {
  InvalidOptions,      // empty host, port 0, bad proxy
  Connect,             // name look-up or TCP connect failed
  Proxy,               // the SOCKS5 proxy refused or answered badly
  Tls,                 // TLS handshake or certificate check failed
  Timeout,             // no progress within the socket time-out
  Disconnected,        // the server closed the connection, or it was closed before
  Malformed,           // a reply that is not valid JSON-RPC or has the wrong shape
  Server,              // the server answered with an error object
  InvalidTransaction,  // a transaction that does not parse or has another txid
};

struct ElectrumError {
  ElectrumErrorKind kind;
  std::string detail{};  // what failed; the server's message for Server
  std::string text() const;
  friend bool operator==(const ElectrumError&, const ElectrumError&) = default;
};

template <typename T>
using ElectrumResult = std::expected<T, ElectrumError>;

struct Socks5Proxy {
  std::string host;
  std::uint16_t port = 0;
};

struct ElectrumOptions {
  std::string host;
  std::uint16_t port = 0;
  bool tls = false;
  std::string extra_ca_file{};  // PEM, trusted in addition to the system store
  bool accept_self_signed = false;
  std::optional<Socks5Proxy> proxy{};
  std::chrono::milliseconds timeout{15000};
  std::shared_ptr<const Clock> clock{};  // steady clock when empty
};

struct HeaderInfo {
  std::int64_t height = 0;
  elements::Bytes header;
  friend bool operator==(const HeaderInfo&, const HeaderInfo&) = default;
};

// One entry of a script hash's history. Height 0 is unconfirmed, -1 is
// unconfirmed with an unconfirmed parent.
struct HistoryItem {
  elements::Hash256 txid{};  // internal byte order
  std::int64_t height = 0;
  friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};

struct UnspentItem {
  elements::Hash256 txid{};
  std::uint32_t vout = 0;
  std::int64_t height = 0;
  friend bool operator==(const UnspentItem&, const UnspentItem&) = default;
};

struct Notification {
  enum class Kind { Header, ScriptHash } kind = Kind::Header;
  HeaderInfo header{};                 // Header
  elements::Hash256 script_hash{};     // ScriptHash: the subscribed hash
  std::optional<std::string> status{}; // ScriptHash: new status, nullopt = no history
};

// The Electrum script hash: SHA-256 of the output script. Electrum writes
// it byte-reversed in hex; the value here is the plain digest.
elements::Hash256 script_hash(elements::ByteView script_pubkey);
std::string script_hash_hex(const elements::Hash256& hash);

class ElectrumClient {
 public:
  static ElectrumResult<std::unique_ptr<ElectrumClient>> connect(ElectrumOptions options);
  ~ElectrumClient();
  ElectrumClient(const ElectrumClient&) = delete;
  ElectrumClient& operator=(const ElectrumClient&) = delete;

  // server.version: the server's software name and the agreed protocol version.
  ElectrumResult<std::pair<std::string, std::string>> server_version(std::string_view client_name,
                                                                     std::string_view protocol);
  ElectrumResult<void> ping();

  // blockchain.headers.subscribe: the current tip; later tips arrive as notifications.
  ElectrumResult<HeaderInfo> subscribe_headers();
  // blockchain.block.header for each height, in one batch.
  ElectrumResult<std::vector<elements::Bytes>> block_headers(const std::vector<std::int64_t>& heights);

  // blockchain.scripthash.get_history for each hash, in one batch (results in order).
  ElectrumResult<std::vector<std::vector<HistoryItem>>> get_histories(
      const std::vector<elements::Hash256>& script_hashes);
  ElectrumResult<std::vector<std::vector<UnspentItem>>> list_unspent(
      const std::vector<elements::Hash256>& script_hashes);
  // blockchain.scripthash.subscribe for each hash: the current status of each.
  ElectrumResult<std::vector<std::optional<std::string>>> subscribe_script_hashes(
      const std::vector<elements::Hash256>& script_hashes);

  // blockchain.transaction.get for each txid, in one batch; every transaction
  // is parsed and must have the txid it was asked for.
  ElectrumResult<std::vector<elements::Transaction>> get_transactions(
      const std::vector<elements::Hash256>& txids);
  // blockchain.transaction.broadcast: the txid the server reports, which
  // must equal the transaction's own.
  ElectrumResult<elements::Hash256> broadcast(const elements::Transaction& tx);

  // Any method: params and result as JSON text.
  ElectrumResult<std::string> call_raw(std::string_view method, std::string_view params_json);

  // Queued notifications, oldest first; the queue is emptied.
  std::vector<Notification> take_notifications();
  // Waits for one notification (a queued one first) until `timeout` passes
  // on the clock; nullopt when none came.
  ElectrumResult<std::optional<Notification>> wait_notification(std::chrono::milliseconds timeout);

  bool connected() const;
  void close();
  // "host:port" of the server, as connected to (an IPv6 host in brackets).
  std::string server() const;

  struct Impl;

 private:
  explicit ElectrumClient(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wallet_kit

#pragma once
// The single-signature wallet session: two watch-only descriptor wallets
// (native segwit first, nested segwit second) of one set of keys, each kept
// up to date by its own update thread that scans an Electrum server.
//
//   auto session = KitSession::start(params, [](KitEvent e) { ... });
//   session.value()->wake();                       // 30 s of fast polling
//   auto utxos = session.value()->load_utxos();    // both accounts
//   auto txid = session.value()->broadcast_tx(hex);
//
// The session knows nothing of the worker: it is given its keys, network,
// store directory, Electrum server table and a thread-safe callback for its
// events. Dropping the last reference closes the command channels, which
// ends the update threads at their next turn.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "brevisto_client/worker/electrum_trouble.h"
#include "brevisto_common/channel.h"
#include "brevisto_types/env.h"
#include "brevisto_types/proxy.h"
#include "elements/bip32.h"
#include "elements/descriptor.h"
#include "elements/pset.h"
#include "elements/transaction.h"
#include "wallet_kit/electrum_client.h"

namespace wallet_kit {
struct AddressInfo;
}

namespace brevisto_client::worker {

// Script kind of a wallet account or output; one byte.
enum class WalletScriptKind : std::uint8_t {
  P2wpkh = 0,      // native segwit, purpose 84
  P2shP2wpkh = 1,  // nested segwit, purpose 49
  P2shP2wsh = 2,   // the AMP 2-of-2 account
};

// The unblinded secrets of one output.
struct OutputSecrets {
  elements::Hash256 asset{};  // internal byte order
  elements::Hash256 asset_bf{};
  elements::Hash256 value_bf{};
  std::uint64_t value = 0;
  friend bool operator==(const OutputSecrets&, const OutputSecrets&) = default;
};

// One spendable output of the wallet.
struct WalletUtxo {
  elements::Hash256 txid{};  // internal byte order
  std::uint32_t vout = 0;
  elements::Hash256 asset{};
  std::uint64_t value = 0;
  elements::Hash256 asset_bf{};
  elements::Hash256 value_bf{};
  WalletScriptKind kind = WalletScriptKind::P2wpkh;
  std::optional<elements::PublicKey> public_key;  // kinds 0 and 1
  elements::Bytes script_code;                    // signing script; the witness script for kind 2
  elements::ConfidentialValue value_commitment;   // as the output carries it
  elements::ConfidentialAsset asset_commitment;
  elements::Bytes script_pubkey;
  bool is_internal = false;
  std::uint32_t index = 0;  // address index (the pointer for kind 2)
  std::uint32_t block_height = 0;  // 0 while unconfirmed (set by the AMP session)
  bool confidential = true;        // false when a blinding factor is zero (set by the AMP session)
};

// One transaction of an account as the wallet sees it.
struct WalletTx {
  elements::Hash256 txid{};
  std::vector<OutputSecrets> inputs;   // the wallet's own inputs
  std::vector<OutputSecrets> outputs;  // the wallet's own outputs
  std::int64_t created_at_ms = 0;     // block time when confirmed, else when first seen
  std::uint64_t network_fee = 0;
  std::uint64_t vsize = 0;
  std::uint32_t height = 0;  // 0 while unconfirmed
};

// Merges the records of the accounts that share a txid (balance lists
// concatenated in walk order, the earliest creation time) and sorts them
// stably: unconfirmed first, then by height, highest first.
std::vector<WalletTx> merge_txs_by_txid(const std::vector<std::vector<WalletTx>>& per_account);

// ---- Electrum servers -------------------------------------------------------

enum class ElectrumServerChoice : std::uint8_t { Brevisto, BrevistoCn, Blockstream, Custom };

struct ElectrumServerSetting {
  ElectrumServerChoice choice = ElectrumServerChoice::Brevisto;
  // Custom only.
  std::string host{};
  std::uint16_t port = 0;
  bool tls = false;
};

// The host names of the built-in choices (settings with these defaults).
struct ElectrumHosts {
  std::string brevisto = "electrum.brevisto.example";
  std::string brevisto_cn = "electrum-cn.brevisto.example";
  std::string blockstream_liquid = "blockstream.info";
  std::string blockstream_testnet = "blockstream.info";
  std::string regtest = "127.0.0.1";
  std::uint16_t regtest_port = 19002;
  // A private deployment's own Electrum server (TCP), which the built-in
  // choice reaches in its local environment; empty when none is named.
  std::string deployment{};
  std::uint16_t deployment_port = 0;
};

struct ElectrumEndpoint {
  std::string host;
  std::uint16_t port = 0;
  bool tls = false;
  std::string url() const;  // "host:port"
  friend bool operator==(const ElectrumEndpoint&, const ElectrumEndpoint&) = default;
};

// The server of a setting on a network. The regional server has no Liquid
// testnet server: that choice is refused with a text.
std::expected<ElectrumEndpoint, std::string> electrum_endpoint(const ElectrumServerSetting& setting,
                                                               brevisto_types::Network network,
                                                               const ElectrumHosts& hosts);

// ---- session ----------------------------------------------------------------

enum class KitEventKind : std::uint8_t {
  NewTxs = 0,         // an applied scan brought transactions
  NewTip = 1,         // an applied scan moved the tip
  AllSynced = 2,      // every account applied its first scan (once per session)
  ConnectFailed = 3,  // the server address could not be built; `trouble` says why
  Unreachable = 4,    // a connection attempt failed (once until the next success), or a scan
                      // refused the server's data (once until a scan succeeds); `trouble` says why
  Reachable = 5,      // a connection was made
  Scanned = 6,        // the account applied its first scan (once per account)
  ScanFailed = 7,     // the account's first scan failed, before any ended (once per account); `error` says why
};

struct KitEvent {
  KitEventKind kind = KitEventKind::NewTxs;
  ElectrumTrouble trouble{};
  // Why a first scan failed (ScanFailed).
  std::string error{};
  // The account the event is of (0 native, 1 nested); the session's
  // number of accounts rides along for Scanned.
  std::size_t account = 0;
  std::size_t accounts = 0;
};

// Called from the update threads; must be thread-safe.
using KitNotify = std::function<void(KitEvent)>;

// A software wallet's recovery phrase.
struct RecoveryPhrase {
  std::string phrase;
};

// The watch-only keys read from a Jade.
struct JadeWatchOnly {
  elements::Bytes master_blinding_key;  // must be 32 bytes
  std::string native_xpub;              // Base58Check
  std::string nested_xpub;
  elements::Fingerprint master_fingerprint{};
};

using KitKeys = std::variant<RecoveryPhrase, JadeWatchOnly>;

struct KitStartParams {
  std::filesystem::path cache_dir;  // <data dir>/cache
  brevisto_types::Env env = brevisto_types::Env::Prod;
  ElectrumServerSetting server{};
  ElectrumHosts hosts{};
  std::optional<brevisto_types::ProxyAddress> proxy{};
  KitKeys keys;
  // Whether the app is in the foreground when the session starts: the
  // update threads poll only while it is set (set_app_active changes it).
  bool app_active = true;
  // Time source of the polling cadence; the steady clock when empty.
  std::shared_ptr<const wallet_kit::Clock> clock{};
  // The wall clock that dates a transaction first seen (kept in the store);
  // the system clock when empty. Called from the update threads.
  std::function<std::chrono::system_clock::time_point()> wall_clock{};
};

enum class SessionError : std::uint8_t {
  InvalidPhrase,          // the recovery phrase does not decode
  InvalidBlindingKey,     // a Jade master blinding key that is not 32 bytes
  InvalidXpub,            // a Jade account key that does not decode
  InvalidTransaction,     // broadcast: hex or transaction that does not decode
  StoreDirectory,         // the wallet's store directory cannot be made
  Derivation,             // an address index the wallet cannot derive
  NoSuchAccount,          // an account number the session does not have
  NotConnected,           // the update thread has gone
  TransactionNotFound,
};
std::string_view text(SessionError e);

// A Jade's master blinding key: exactly 32 bytes.
std::expected<elements::MasterBlindingKey, SessionError> jade_master_blinding_key(
    elements::ByteView bytes);

// The public key at chain/index below an account key. Fails for an index of
// 2^31 or more.
std::expected<elements::PublicKey, SessionError> derive_public_key(
    const elements::ExtendedKey& account_xpub, std::uint8_t chain, std::uint32_t index);
// The same for indexes the wallet itself handed out; a failure is an
// impossible state ("must not fail").
elements::PublicKey kit_derive_public_key(const elements::ExtendedKey& account_xpub,
                                          std::uint8_t chain, std::uint32_t index);

// The descriptor text of an account (with its checksum) and its store directory.
std::string kit_descriptor_text(WalletScriptKind kind, bool mainnet,
                                const elements::MasterBlindingKey& master_blinding_key,
                                const elements::Fingerprint& fingerprint,
                                const elements::ExtendedKey& account_xpub);
std::filesystem::path kit_store_dir(const std::filesystem::path& cache_dir,
                                    const elements::ExtendedKey& account_xpub);

struct KitAddress {
  std::vector<std::uint32_t> path;  // purpose', coin', 0', chain, index
  std::string address;              // confidential
  std::string unconfidential_address;
  std::uint32_t index = 0;
  WalletScriptKind kind = WalletScriptKind::P2wpkh;
  bool is_change = false;
  elements::PublicKey public_key{};
};

// The polling wait of an update thread: none (wait for a command) while the
// app is inactive, 1 s during the 30 s after the poll mark, 10 s afterwards.
std::optional<std::chrono::milliseconds> poll_timeout(bool app_active,
                                                      std::chrono::steady_clock::duration since_mark);

class KitWallet;

// A PSET's effect on the whole session (every account together): the net
// change of each asset the wallet holds (negative: it leaves the wallet), the
// outputs that pay addresses of no account, and the fee in the policy asset.
struct KitPsetRecipient {
  std::uint32_t vout = 0;
  std::string address;
  elements::Hash256 asset{};
  std::uint64_t value = 0;
};
struct KitPsetDetails {
  std::map<elements::Hash256, std::int64_t> balances;  // non-zero only
  std::vector<KitPsetRecipient> recipients;
  std::uint64_t fee = 0;
};

// One account of the session.
struct KitAccount;

// The transactions of one load and the chain height the session saw then.
struct SessionTxs {
  std::vector<WalletTx> txs;
  std::uint32_t tip_height = 0;
  // Every transaction of the account is listed (no window left any out):
  // one missing from it has left the wallet.
  bool whole = false;
  // The list is the session's view after it synced (not a store it has not
  // scanned yet, which may have just been rebuilt empty).
  bool synced = true;
};

// Which transactions a load returns: all of them (no filter), or the ones the
// worker keeps up to date (a filter, naming the one transaction to show, if
// any). A session may then leave out transactions confirmed well below its
// tip; the named one always stays.
using TxFilter = std::optional<std::optional<elements::Hash256>>;

// The account-independent session interface the worker uses (the AMP
// session is the other implementation).
class WalletSession {
 public:
  virtual ~WalletSession() = default;
  virtual std::expected<std::vector<WalletTx>, std::string> get_transactions(
      std::optional<elements::Hash256> txid) = 0;
  // The account's transactions as `filter` says, with the session's tip
  // height. Without an own window, every transaction and a tip of 0.
  virtual std::expected<SessionTxs, std::string> load_transactions(const TxFilter& filter) {
    (void)filter;
    auto all = get_transactions(std::nullopt);
    if (!all) return std::unexpected(std::move(all.error()));
    return SessionTxs{std::move(*all), 0, true};
  }
  // The signed transaction as hex; the txid or the error text.
  virtual std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view tx_hex) = 0;
  virtual std::expected<std::vector<WalletUtxo>, std::string> load_utxos() = 0;

  using BroadcastDone = std::function<void(std::expected<elements::Hash256, std::string>)>;
  // The same without waiting: the broadcast is queued on the session's own
  // thread, which calls `done` once with the result (at once with an error
  // when the queue is full). The sessions of the library never block here.
  virtual void broadcast_tx_queued(std::string tx_hex, BroadcastDone done) { done(broadcast_tx(tx_hex)); }
};

// Broadcasts queued on one session and not answered yet: beyond this many a
// burst of them is refused at once instead of piling up without end.
inline constexpr std::size_t kMaxQueuedBroadcasts = 16;
inline constexpr std::string_view kBroadcastQueueFull = "too many broadcasts queued";

// The answer of one queued broadcast, given exactly once: by finish(), or,
// when it is dropped unanswered (its session ended), with `dropped_text`.
// Holds one place of the session's queue until then.
class QueuedBroadcast {
 public:
  // Takes a place in `queued`; when the queue already holds
  // kMaxQueuedBroadcasts, `done` gets kBroadcastQueueFull and nullopt returns.
  static std::optional<QueuedBroadcast> take(const std::shared_ptr<std::atomic<std::size_t>>& queued,
                                             WalletSession::BroadcastDone done, std::string dropped_text) {
    auto seen = queued->load();
    do {
      if (seen >= kMaxQueuedBroadcasts) {
        done(std::unexpected(std::string(kBroadcastQueueFull)));
        return std::nullopt;
      }
    } while (!queued->compare_exchange_weak(seen, seen + 1));
    return QueuedBroadcast(queued, std::move(done), std::move(dropped_text));
  }
  QueuedBroadcast(QueuedBroadcast&& other) noexcept
      : queued_(std::move(other.queued_)), done_(std::exchange(other.done_, nullptr)),
        dropped_text_(std::move(other.dropped_text_)) {}
  QueuedBroadcast& operator=(QueuedBroadcast&& other) noexcept {
    if (this != &other) {
      if (done_) finish(std::unexpected(dropped_text_));
      queued_ = std::move(other.queued_);
      done_ = std::exchange(other.done_, nullptr);
      dropped_text_ = std::move(other.dropped_text_);
    }
    return *this;
  }
  ~QueuedBroadcast() {
    if (done_) finish(std::unexpected(dropped_text_));
  }
  void finish(std::expected<elements::Hash256, std::string> result) {
    auto done = std::exchange(done_, nullptr);
    if (!done) return;
    if (queued_) --*queued_;
    done(std::move(result));
  }

 private:
  QueuedBroadcast(std::shared_ptr<std::atomic<std::size_t>> queued, WalletSession::BroadcastDone done,
                  std::string dropped_text)
      : queued_(std::move(queued)), done_(std::move(done)), dropped_text_(std::move(dropped_text)) {}
  std::shared_ptr<std::atomic<std::size_t>> queued_;
  WalletSession::BroadcastDone done_;
  std::string dropped_text_;
};

class KitSession final : public WalletSession {
 public:
  // Derives the keys and descriptors, removes "qel" under the cache
  // directory, opens both accounts and starts their update threads.
  static std::expected<std::shared_ptr<KitSession>, SessionError> start(KitStartParams params,
                                                                        KitNotify notify);
  ~KitSession() override;
  KitSession(const KitSession&) = delete;
  KitSession& operator=(const KitSession&) = delete;

  const KitStartParams& params() const { return params_; }
  bool mainnet() const { return mainnet_; }
  brevisto_types::Network network() const;
  std::size_t account_count() const { return accounts_.size(); }
  WalletScriptKind account_kind(std::size_t account) const;
  const elements::ExtendedKey& account_xpub(std::size_t account) const;
  std::string descriptor(std::size_t account) const;
  std::filesystem::path store_dir(std::size_t account) const;
  // Deletes the accounts' stores (with the directories beside them a store
  // may have moved to) after stopping every later write to them; what the
  // session holds in memory stays readable. A failure names the directory.
  std::expected<void, std::string> remove_stores();
  elements::MasterBlindingKey master_blinding_key() const { return master_blinding_key_; }
  // The fingerprint of the wallet's master key, as its descriptors carry it.
  const elements::Fingerprint& master_fingerprint() const { return master_fingerprint_; }

  // Receive or change address of the native account at `index`, or at the
  // wallet's next unused index.
  std::expected<KitAddress, SessionError> address(bool is_change, std::optional<std::uint32_t> index);
  // The same for any account of the session (0 native, 1 nested; see
  // account_kind). An account outside the session is an error.
  std::expected<KitAddress, SessionError> address(std::size_t account, bool is_change,
                                                  std::optional<std::uint32_t> index);
  // A fresh change address: the next unused internal index, moved past the
  // ones this session already handed out for change.
  std::expected<KitAddress, SessionError> change_address();
  // Every address of both accounts up to each chain's next unused index
  // (external first); the native receive chain reaches at least
  // `next_recv_address_index`, so addresses already handed out are listed.
  std::expected<std::vector<KitAddress>, SessionError> account_addresses(
      std::uint32_t next_recv_address_index) const;
  // The next unused index of an account's chain (0 external, 1 internal).
  std::uint32_t next_index(std::size_t account, std::uint8_t chain) const;
  // The tip height of the last applied scan (the highest of the accounts).
  std::uint32_t tip_height() const;

  std::expected<std::vector<WalletTx>, std::string> get_transactions(
      std::optional<elements::Hash256> txid) override;
  // Every transaction whatever the filter (the accounts' stores hold them
  // all at hand), with the tip of the last applied scan.
  std::expected<SessionTxs, std::string> load_transactions(const TxFilter& filter) override;
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view tx_hex) override;
  // Queued on the first account's update thread, which answers it.
  void broadcast_tx_queued(std::string tx_hex, BroadcastDone done) override;
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override;

  // The wallet's own chain view, from the accounts' last applied scans:
  // the transactions that spend `outpoint` with their heights (0 while
  // unconfirmed), and the height of the transaction `txid` (nullopt when
  // no account has it).
  std::vector<std::pair<elements::Hash256, std::uint32_t>> spenders(const elements::OutPoint& outpoint) const;
  std::optional<std::uint32_t> tx_height(const elements::Hash256& txid) const;

  // The PSET's effect on the wallet, from what the accounts know now.
  std::expected<KitPsetDetails, std::string> pset_details(const elements::Pset& pset) const;

  // From now on the lists (unspent outputs and transactions) leave out the
  // given accounts until their first scan has ended: what a store held
  // before is not the chain's view, and the other accounts' lists stand alone.
  void leave_out_until_scanned(const std::vector<std::size_t>& accounts);

  // Commands to the update threads.
  void wake();                      // first account: 30 s of 1-second polling
  void set_app_active(bool active); // every account

 private:
  KitSession() = default;
  std::expected<KitAddress, SessionError> make_address(WalletScriptKind kind, const elements::ExtendedKey& xpub,
                                                       bool is_change, const wallet_kit::AddressInfo& info) const;
  KitStartParams params_;
  bool mainnet_ = false;
  elements::MasterBlindingKey master_blinding_key_{};
  elements::Fingerprint master_fingerprint_{};
  std::vector<std::unique_ptr<KitAccount>> accounts_;
  std::shared_ptr<std::atomic<std::size_t>> queued_broadcasts_ = std::make_shared<std::atomic<std::size_t>>(0);
  // Accounts that applied their first scan (counted by the update threads).
  std::shared_ptr<std::atomic<std::size_t>> synced_ = std::make_shared<std::atomic<std::size_t>>(0);
  // One bit per account of leave_out_until_scanned.
  std::atomic<std::uint32_t> left_out_accounts_{0};
  // Whether the account at `index` is left out of the lists now.
  bool left_out(std::size_t index) const;
  std::mutex change_mutex_;
  std::optional<std::uint32_t> last_change_index_;
};

// Results of concurrent synchronisations of one account may arrive out of
// order; each sync takes a ticket and only a result newer than the last one
// applied is accepted, so an older job never overwrites newer state.
class SyncGate {
 public:
  std::uint64_t begin(int account);
  bool accept(int account, std::uint64_t ticket);

 private:
  std::map<int, std::uint64_t> issued_;
  std::map<int, std::uint64_t> applied_;
};

}  // namespace brevisto_client::worker

#pragma once
// The wallet's AMP account session: one connection to the AMP backend at a
// time (software signer: a full login; a Jade wallet logs in watch-only and
// opens a full session on the device only for a co-signature, then goes
// back to watch-only), reconnected with a growing back-off while the app is
// active; the account's history in the sealed AMP cache; the worker's
// WalletSession calls plus receive addresses and co-signing.
//
// The session is one task on a thread of its own that alone owns the
// connection, the cache and the reconnect policy. Every call below is a
// request on the task's channel (AmpSessionRequest) answered one-shot, so
// the blocking calls are for plain threads (the worker, job threads), never
// for the session's own callbacks. The history sync and the co-signature
// run inside the task: while one runs, nothing else is served. The
// connection's events and the results of connect attempts reach the task in
// the order they happened, an attempt's result before its own events.
// Log target "brevisto_client::kivro_ses_amp".

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "brevisto_amp/connection.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_client/worker/kivro_ses_amp_cache.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/state.h"
#include "elements/sighash.h"

namespace brevisto_client::worker {

struct AmpStartParams {
  // The environment's data directory: the cache lies in its "amp".
  std::filesystem::path data_dir;
  // The work directory, whose "amp" held the cache of every environment in
  // earlier builds: the wallet's cache there is removed unread.
  std::filesystem::path legacy_dir;
  std::string mnemonic;
  // A Jade wallet instead of a phrase: it logs in watch-only and opens a
  // full session with the device's signer only to co-sign.
  std::optional<brevisto_amp::AmpWatchOnlyLogin> watch_only;
  std::shared_ptr<const brevisto_amp::AmpSigner> jade_signer;
  brevisto_amp::AmpNetwork network = brevisto_amp::AmpNetwork::Liquid;
  std::optional<brevisto_types::ProxyAddress> proxy;
  brevisto_amp::AmpBackendProfile profile;
  std::shared_ptr<brevisto_common::ws::Clock> clock;  // the machine's when empty
  bool app_active = true;
};

// The answer of every request that needs the backend while the session has
// no connection.
inline constexpr std::string_view kAmpDisconnected = "the AMP wallet is disconnected";

// Notifications of the session, called from its task thread; must not block.
using AmpNotify = std::function<void(WalletEvent)>;

// The watch-only login name and password of a wallet key ("tavo_" and 20 hex
// digits; 32 hex digits).
std::pair<std::string, std::string> amp_login_credentials(const elements::MasterBlindingKey& wallet_key);

// A process-wide replacement of the backend profile the worker uses (tests
// point it at a loopback backend).
void set_amp_profile_override(std::optional<brevisto_amp::AmpBackendProfile> profile);
std::optional<brevisto_amp::AmpBackendProfile> amp_profile_override();
// The AMP backend the worker dials in `env`: the replacement when one is set;
// none (empty endpoints) while a private deployment is in effect for `env`,
// whose own servers are the only ones it may reach; else the build's backend
// of the environment's network.
brevisto_amp::AmpBackendProfile amp_backend_profile(brevisto_types::Env env);

// The account's transactions and the backend's block height at the time.
using AmpTransactions = SessionTxs;

// A one-shot answer of the session task: called at most once. A reply
// dropped unanswered reaches a blocking caller as "channel closed".
template <class T>
using AmpSessionReply = std::function<void(std::expected<T, std::string>)>;

// The account's address keys with the subaccount they belong to.
struct AmpAccountKeys {
  brevisto_amp::AccountKeys keys;
  std::uint32_t subaccount = 0;
};

// One message on the session task's request channel.
struct AmpSessionRequest {
  struct GetTransactions {
    TxFilter filter;
    AmpSessionReply<AmpTransactions> reply;
  };
  struct GetReceiveAddress {
    AmpSessionReply<brevisto_amp::AmpAddress> reply;
  };
  struct LoadUtxos {
    AmpSessionReply<std::vector<WalletUtxo>> reply;
  };
  struct LoadAddresses {
    AmpSessionReply<std::vector<brevisto_amp::AmpAddress>> reply;
  };
  struct BroadcastTx {
    std::string tx_hex;
    AmpSessionReply<elements::Hash256> reply;
  };
  // The backend's co-signature on the transaction of a signed PSET (a Jade
  // wallet first opens a full session on the device).
  struct SignPset {
    elements::Transaction tx;
    std::vector<std::string> blinding_nonces;
    AmpSessionReply<elements::Transaction> reply;
  };
  struct SetAppActive {
    bool active = true;
  };
  struct CheckConnection {};
  struct AccountKeys {
    AmpSessionReply<AmpAccountKeys> reply;
  };
  std::variant<GetTransactions, GetReceiveAddress, LoadUtxos, LoadAddresses, BroadcastTx, SignPset, SetAppActive,
               CheckConnection, AccountKeys>
      value;
};

namespace detail {
struct AmpSessionInbox;
struct AmpSessionStatus;
}  // namespace detail

class AmpSession final : public WalletSession {
 public:
  // Starts the task; the first connection is made in the background, after
  // the back-off's first delay.
  static std::expected<std::shared_ptr<AmpSession>, std::string> start(AmpStartParams params, AmpNotify notify);
  // A new session of the same account and signer with another proxy, after
  // `old` is stopped; its first connection follows the back-off delay.
  static std::shared_ptr<AmpSession> restart(std::shared_ptr<AmpSession> old,
                                             std::optional<brevisto_types::ProxyAddress> proxy, bool app_active);
  // Closes the request channel and waits for the task to end.
  ~AmpSession() override;

  // Ends the task and its connection threads and waits for them: no event
  // of this session is reported once it returns, and every later call is
  // answered "channel closed". For the worker's exit, while job threads may
  // still hold the session.
  void shutdown();

  // Every cached transaction (all of them, or the one `txid` names).
  std::expected<std::vector<WalletTx>, std::string> get_transactions(std::optional<elements::Hash256> txid) override;
  // Syncs the history, then answers with the tip height and the cached
  // transactions: all without a filter; with one, the unconfirmed ones,
  // those confirmed at one below the tip or higher, and the one the filter
  // names.
  std::expected<AmpTransactions, std::string> transactions(const TxFilter& filter);
  // The same, as the worker loads every account.
  std::expected<SessionTxs, std::string> load_transactions(const TxFilter& filter) override {
    return transactions(filter);
  }
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view tx_hex) override;
  // Sent to the session task, which answers it when the backend has.
  void broadcast_tx_queued(std::string tx_hex, BroadcastDone done) override;
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override;

  std::expected<brevisto_amp::AmpAddress, std::string> receive_address();
  std::expected<std::vector<brevisto_amp::AmpAddress>, std::string> addresses();
  // The backend's co-signature on `tx` (the user's signatures in place).
  std::expected<elements::Transaction, std::string> cosign(const elements::Transaction& tx,
                                                           std::vector<std::string> blinding_nonces);
  // Signs the transaction's AMP inputs (`inputs` in input order) with the
  // user's key, has the backend co-sign, and takes the backend's verified
  // signature for those inputs only: every other input keeps its own.
  std::expected<elements::Transaction, std::string> sign_amp_inputs(elements::Transaction tx,
                                                                    std::span<const WalletUtxo> inputs,
                                                                    std::vector<std::string> blinding_nonces);
  // The backend's co-signature on the AMP inputs (by outpoint among `utxos`)
  // that a hardware signer has already signed under `sighash_type`, the
  // placeholder in the backend's place; every other input keeps its own.
  std::expected<elements::Transaction, std::string> cosign_signed_inputs(
      elements::Transaction tx, std::span<const WalletUtxo> utxos, std::vector<std::string> blinding_nonces,
      std::uint32_t sighash_type = elements::kSighashAll);
  // The keys the current connection derives the account's addresses from.
  std::expected<brevisto_amp::AccountKeys, std::string> account_keys();
  // The account's address at a pointer in [first, end) equal to `target`
  // (script and blinding key); nullopt when none is.
  std::expected<std::optional<brevisto_amp::AmpAddress>, std::string> find_address(const elements::Address& target,
                                                                                  std::uint32_t first,
                                                                                  std::uint32_t end);
  // Fire and forget: a send that fails (the task has ended) is ignored.
  void set_app_active(bool active);
  void check_connection();

  // What the task last published: whether a connection is current, and the
  // subaccount of the last login.
  bool connected() const;
  std::optional<std::uint32_t> subaccount() const;
  const elements::MasterBlindingKey& master_blinding_key() const { return master_blinding_key_; }
  // Ends the session and deletes its cache; no sync writes it again.
  void remove_cache();

 private:
  AmpSession() = default;
  static void launch(AmpSession& s, AmpStartParams params, AmpNotify notify);
  // Queues the request; false when the task has ended.
  bool send(AmpSessionRequest request) const;
  template <class T, class Make>
  std::expected<T, std::string> call(Make make) const;
  // An AMP input to co-sign: its index and the coin it spends.
  struct AmpCosignedInput {
    std::size_t index = 0;
    const WalletUtxo* utxo = nullptr;
  };
  // Has the backend co-sign `tx` and takes only its signatures, each of
  // which must verify, under `sighash_type`, by the service key the wallet
  // derives for the coin's pointer; the script-sig and the rest of the
  // witness are the wallet's own.
  std::expected<elements::Transaction, std::string> take_cosignatures(elements::Transaction tx,
                                                                      std::span<const AmpCosignedInput> amp_inputs,
                                                                      std::vector<std::string> blinding_nonces,
                                                                      std::uint32_t sighash_type);

  AmpStartParams params_;  // the start record; the phrase is wiped
  AmpNotify notify_;
  std::shared_ptr<brevisto_amp::SwSigner> signer_;
  elements::MasterBlindingKey master_blinding_key_{};
  std::shared_ptr<detail::AmpSessionInbox> inbox_;
  std::shared_ptr<detail::AmpSessionStatus> status_;
  std::shared_ptr<std::atomic<std::size_t>> queued_broadcasts_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::mutex task_mutex_;
  std::thread task_;
};

}  // namespace brevisto_client::worker

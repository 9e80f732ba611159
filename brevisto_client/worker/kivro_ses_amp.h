#pragma once
// The wallet's AMP account session: one connection to the AMP backend at a
// time (software signer: a full login; a Jade wallet logs in watch-only and
// opens a full session on the device only for a co-signature, then goes
// back to watch-only), reconnected with a growing back-off while the app is
// active; the account's history in the sealed AMP cache;
// the worker's WalletSession calls plus receive addresses and co-signing.
// Blocking calls are for plain threads (the worker, job threads).
//
// Events carry the id of their connection: a Disconnected of a connection
// that has already been replaced is ignored, so it never tears down the
// current one. Log target "brevisto_client::kivro_ses_amp".

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "brevisto_amp/connection.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_client/worker/kivro_ses_amp_cache.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_common/ws/runtime.h"
#include "brevisto_types/retry_delay.h"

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

// Notifications of the session, called from its network thread.
using AmpNotify = std::function<void(WalletEvent)>;

// The watch-only login name and password of a wallet key ("tavo_" and 20 hex
// digits; 32 hex digits).
std::pair<std::string, std::string> amp_login_credentials(const elements::MasterBlindingKey& wallet_key);

// A process-wide replacement of the backend profile the worker uses (tests
// point it at a loopback backend).
void set_amp_profile_override(std::optional<brevisto_amp::AmpBackendProfile> profile);
std::optional<brevisto_amp::AmpBackendProfile> amp_profile_override();

// The account's transactions and the backend's block height at the time.
using AmpTransactions = SessionTxs;

class AmpSession final : public WalletSession, public std::enable_shared_from_this<AmpSession> {
 public:
  static std::expected<std::shared_ptr<AmpSession>, std::string> start(AmpStartParams params, AmpNotify notify);
  // A new session of the same account and signer with another proxy, after
  // `old` is stopped; its first connection follows the back-off delay.
  static std::shared_ptr<AmpSession> restart(std::shared_ptr<AmpSession> old,
                                             std::optional<brevisto_types::ProxyAddress> proxy, bool app_active);
  ~AmpSession() override;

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
  // Sent to the backend connection's task, which answers it.
  void broadcast_tx_queued(std::string tx_hex, BroadcastDone done) override;
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override;

  std::expected<brevisto_amp::AmpAddress, std::string> receive_address();
  std::expected<std::vector<brevisto_amp::AmpAddress>, std::string> addresses();
  // The backend's co-signature on `tx` (the user's signatures in place).
  std::expected<elements::Transaction, std::string> cosign(const elements::Transaction& tx,
                                                           std::vector<std::string> blinding_nonces);
  // Signs the transaction's AMP inputs (`inputs` in input order) with the
  // user's key, has the backend co-sign, and takes the backend's script sig
  // and witness for those inputs only: every other input keeps its own.
  std::expected<elements::Transaction, std::string> sign_amp_inputs(elements::Transaction tx,
                                                                    std::span<const WalletUtxo> inputs,
                                                                    std::vector<std::string> blinding_nonces);
  // The backend's co-signature on the AMP inputs (by outpoint among `utxos`)
  // that a hardware signer has already signed, the placeholder in the
  // backend's place; every other input keeps its own.
  std::expected<elements::Transaction, std::string> cosign_signed_inputs(elements::Transaction tx,
                                                                         std::span<const WalletUtxo> utxos,
                                                                         std::vector<std::string> blinding_nonces);
  // The keys the current connection derives the account's addresses from.
  std::expected<brevisto_amp::AccountKeys, std::string> account_keys();
  // The account's address at a pointer in [first, end) equal to `target`
  // (script and blinding key); nullopt when none is.
  std::expected<std::optional<brevisto_amp::AmpAddress>, std::string> find_address(const elements::Address& target,
                                                                                  std::uint32_t first,
                                                                                  std::uint32_t end);
  void set_app_active(bool active);
  void check_connection();

  bool connected() const;
  std::optional<std::uint32_t> subaccount() const;
  const elements::MasterBlindingKey& master_blinding_key() const { return master_blinding_key_; }
  // Ends the session and deletes its cache; no sync writes it again.
  void remove_cache();

 private:
  AmpSession() = default;
  static void launch(AmpSession& s, AmpStartParams params, AmpNotify notify);
  // Ends the connection and any pending attempt; the session answers
  // "disconnected" from then on.
  void stop();
  std::expected<brevisto_amp::AmpHandle, std::string> handle() const;
  void start_connect(bool reset_delay);
  void on_connect_result(std::expected<brevisto_amp::AmpHandle, brevisto_amp::AmpError> result);
  void on_event(brevisto_amp::AmpEvent event);
  brevisto_amp::AmpLogin login() const;
  // Takes a new connection as the current one (its Connected event may
  // have come first).
  void adopt(brevisto_amp::AmpHandle handle, std::optional<WalletEvent>& note);
  // The current connection, a full one for a Jade wallet (opened now when
  // the current one is watch-only, `opened` then set).
  std::expected<brevisto_amp::AmpHandle, std::string> signing_handle(bool& opened);
  // Drops the full connection a co-signature opened, when it is still the
  // current one, and logs in watch-only again (after the back-off, while
  // the app is active).
  void end_full_session(std::uint64_t connection);
  std::expected<elements::Transaction, std::string> take_cosignatures(elements::Transaction tx,
                                                                      const std::vector<std::size_t>& amp_inputs,
                                                                      std::vector<std::string> blinding_nonces);

  AmpStartParams params_;
  AmpNotify notify_;
  std::shared_ptr<brevisto_amp::SwSigner> signer_;
  elements::MasterBlindingKey master_blinding_key_{};
  std::unique_ptr<brevisto_common::ws::Runtime> runtime_;
  std::shared_ptr<brevisto_common::ws::Clock> clock_;

  mutable std::mutex mutex_;
  std::optional<brevisto_amp::AmpHandle> connection_;
  std::optional<brevisto_amp::AmpEvent::Connected> pending_connected_;
  std::uint64_t pending_connected_id_ = 0;
  std::optional<std::uint32_t> subaccount_;
  bool connecting_ = false;
  bool active_ = true;
  bool stopped_ = false;
  std::shared_ptr<std::atomic<std::size_t>> queued_broadcasts_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::uint64_t retry_timer_ = 0;
  brevisto_types::RetryDelay retry_;

  std::mutex sync_mutex_;  // one history sync at a time
  bool cache_removed_ = false;  // guarded by sync_mutex_
  std::mutex sign_mutex_;  // one co-signature at a time
  std::optional<AmpTxCache> cache_;
};

}  // namespace brevisto_client::worker

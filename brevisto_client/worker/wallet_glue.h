#pragma once
// The worker's side of the wallet sessions: opening the single-signature
// session at login, syncs and transaction loads on job threads whose
// results come back as account jobs, and the app's wallet requests.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "brevisto.pb.h"
#include "brevisto_client/worker/address_registration.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_jade/jade_mng.h"
#include "brevisto_types/proxy.h"
#include "brevisto_types/retry_delay.h"

namespace brevisto_client::worker {

// What the worker keeps of a loaded wallet's accounts.
struct WalletState {
  std::shared_ptr<KitSession> kit;
  // Sync results carry a ticket; one older than the newest applied is dropped.
  std::map<Account, std::uint64_t> sync_issued;
  std::map<Account, std::uint64_t> sync_applied;
  std::map<Account, std::vector<WalletUtxo>> utxos;
  // Transaction loads carry one too: an older list never replaces a newer
  // one, nor removes what that one brought.
  std::map<Account, std::uint64_t> load_issued;
  std::map<Account, std::uint64_t> load_applied;
  std::map<Account, std::vector<WalletTx>> txs;
  // The tip height each account's session saw at its last transaction load.
  std::map<Account, std::uint32_t> tip_heights;
  // Built, not yet sent transactions by their txid text.
  CreatedTxTable created_txs;
  // The peg-out amounts of the last successful pegOutAmount.
  struct PegOutAmounts {
    std::int64_t entered = 0;
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    double fee_rate = 0;
    bool is_send_entered = false;
  };
  std::optional<PegOutAmounts> peg_out_amounts;
  // A restart whose single-signature session could not start: its start
  // parameters, retried with this back-off.
  std::optional<KitStartParams> kit_restart;
  brevisto_types::RetryDelay kit_retry;
  // The order id of the peg the user started last, until its first status.
  std::optional<brevisto_api::Hash32> pending_peg;
  // The software signing key of a recovery-phrase wallet (none for a Jade).
  std::optional<elements::ExtendedKey> signing_key;
  // The device of a Jade wallet, which signs in its place.
  std::shared_ptr<brevisto_jade::JadeMng> jade;
  // The last receive address handed to the app, with its path (the Jade
  // shows it for checking).
  std::optional<KitAddress> last_recv_kit_address;
  // The highest address index seen in the accounts' outputs, per family and
  // chain; it only grows.
  UsedIndexes used_indexes;
  // An address registration batch is on its way to the server.
  bool registration_in_progress = false;
  // An AMP registration under way: the wallet runs meanwhile (a Jade
  // wallet without its AMP account), the attempts run on a helper thread
  // and a failed one is tried again with a back-off. The attempt under way
  // is asked to stop when the wallet goes; nothing waits for it.
  struct PendingAmpRegistration {
    // One registration with the backend through the proxy in force when it
    // starts; runs on the helper thread and gives up at once when its stop
    // is requested.
    std::function<std::expected<RegInfo, std::string>(const std::optional<brevisto_types::ProxyAddress>&,
                                                      std::stop_token)>
        attempt;
    // What a success brings on the worker thread once the record is stored
    // (the AMP session of a Jade wallet).
    std::function<void(WorkerData&, const RegInfo&, const std::shared_ptr<WalletState>&)> registered;
    brevisto_types::RetryDelay retry;
    Clock::Instant due{};
    // An attempt is under way, or waits for an earlier one to stop.
    bool running = false;
    bool waiting = false;
    // The proxy of the attempt under way, and the number of the newest
    // attempt: a failure of an earlier one is old news.
    std::optional<brevisto_types::ProxyAddress> proxy;
    std::uint64_t attempts = 0;
    // Why the last attempt failed, for the lists that leave the account out.
    std::optional<std::string> last_error;
    // Asks the attempt under way to stop when this record goes.
    struct StopWhenGone {
      std::stop_source source{std::nostopstate};
      StopWhenGone() = default;
      StopWhenGone(StopWhenGone&& other) noexcept
          : source(std::exchange(other.source, std::stop_source(std::nostopstate))) {}
      StopWhenGone& operator=(StopWhenGone&& other) noexcept {
        if (this != &other) {
          source.request_stop();
          source = std::exchange(other.source, std::stop_source(std::nostopstate));
        }
        return *this;
      }
      ~StopWhenGone() { source.request_stop(); }
    };
    StopWhenGone stop;
  };
  std::optional<PendingAmpRegistration> amp_registration;
};

// A session on `params`' keys, its descriptors and a fresh wallet state.
std::expected<OpenedWallet, std::string> open_kit_session(WorkerData& data, KitStartParams params);
std::expected<OpenedWallet, std::string> open_kit_wallet(WorkerData& data, const LoginChoice& choice,
                                                         const std::string& cache_dir);
// Stores the AMP registration record of `wallet` in the settings, once the
// login that opens it has settled them (another wallet's are reset first):
// the worker applies it right after the current message.
void store_reg_info(WorkerData& data, const std::shared_ptr<WalletState>& wallet, RegInfo reg);
// Keeps the AMP registration of `wallet` and makes its first attempt at
// once on a helper thread; a failure is tried again after the back-off's
// delay (the wallet-session retry timer).
void start_amp_registration(WorkerData& data, const std::shared_ptr<WalletState>& wallet,
                            WalletState::PendingAmpRegistration pending);
// Starts the loaded wallet's pending AMP registration on a helper thread
// once its delay has passed; a success stores the record, a failure waits
// for the next delay.
void retry_amp_registration(WorkerData& data);
// The helper thread of one AMP registration attempt. Its runtime, and
// every connection on it, ends on that thread: a stop asks and returns,
// and the next attempt (of any wallet: two logins at once could each make
// the account's AMP subaccount) starts once this one has reported its end.
struct AmpRegistrationRun {
  std::uint64_t serial = 0;
  std::stop_source stop;
};
// Asks the attempt under way to stop (the worker's end; it waits for its
// job threads, this one among them).
void stop_amp_registration(WorkerData& data);

// The Electrum server the worker's network choice selects on its network
// (the built-in hosts), or why it selects none.
std::expected<ElectrumEndpoint, std::string> selected_electrum_server(const WorkerData& data);
void sync_wallet(WorkerData& data, Account account);
void load_account_txs(WorkerData& data, Account account);
// Keeps the transaction to show (or none) and loads both accounts'
// transactions; From.showTransaction follows when the loaded list holds it.
// Nothing happens without a wallet.
void show_transaction_request(WorkerData& data, const brevisto::proto::To::ShowTransaction& request);
void wake_kit_sync(WorkerData& data);
// The loaded wallet's state, or nullptr.
WalletState* loaded_wallet_state(WorkerData& data);
class AmpSession;
// The wallet's AMP session, or nullptr when it has none.
AmpSession* amp_session_of(WorkerData& data);
// createTx without its reply: the summary of the transaction now kept under
// its id, or the error text.
std::expected<brevisto::proto::CreatedTx, std::string> create_wallet_tx(WorkerData& data,
                                                                       const brevisto::proto::CreateTx& request);
// The summary createTx would give for `request`, built the same way but not
// kept and without handing out change addresses: what a transaction will
// cost before it is made.
std::expected<brevisto::proto::CreatedTx, std::string> preview_wallet_tx(WorkerData& data,
                                                                        const brevisto::proto::CreateTx& request);
// A transaction of the loaded software wallet for `request`, built among
// `utxos`, blinded and signed (the AMP inputs co-signed by the AMP backend),
// not broadcast and not kept.
struct SignedWalletTx {
  CreatedTransaction created;
  elements::Transaction tx;
};
std::expected<SignedWalletTx, std::string> sign_new_wallet_tx(WorkerData& data,
                                                              const brevisto::proto::CreateTx& request,
                                                              std::span<const WalletUtxo> utxos);
// Every unspent output of the loaded wallet's accounts.
std::vector<WalletUtxo> wallet_utxos(const WalletState& state);
// The wallet's unspent output at `outpoint`, in any account; null if none.
const WalletUtxo* find_wallet_utxo(const WalletState& state, const elements::OutPoint& outpoint);
// A witness stack serialised as a PSET's final script witness.
elements::Bytes final_witness_bytes(const std::vector<elements::Bytes>& stack);
// sendTx without its error reply: signs, broadcasts and records the created
// transaction `id`; its txid or the error text.
std::expected<elements::Hash256, std::string> send_wallet_tx(WorkerData& data, const std::string& id);
// A receive address that could not be handed out: the message is shown,
// and a request with a `request_id` gets its From.recvAddress with the error.
void recv_address_failed(WorkerData& data, brevisto::proto::Account account, std::optional<std::uint64_t> request_id,
                         const std::string& error);
// Replaces the loaded wallet's sessions (single-signature and AMP) by ones
// built with the current Electrum server choice and proxy; the old sessions'
// threads end without opening another connection. A single-signature session
// that cannot start is tried again at the reconnect back-off's pace (timer
// `RestartWalletSession`). Nothing happens without a wallet.
void restart_wallet_sessions(WorkerData& data);

// The single-signature session leaves the accounts the wallet stopped
// waiting for (WalletData::late_accounts) out of its lists until their
// first scan ends; nothing without a session or late accounts.
void leave_out_late_accounts(WorkerData& data);

// Deletes what wallets made in this environment's data directory: the
// loaded wallet's stores and AMP cache (its sessions stop writing first),
// the stores of any other wallet under "cache" (one whose login failed) and
// the AMP caches of earlier builds in the work directory. Failures are logged.
void remove_wallet_files(WorkerData& data);
// getRecvAddress, createTx, sendTx, loadUtxos, loadAddresses, loadTransactions;
// false for the others.
bool handle_wallet_request(WorkerData& data, const brevisto::proto::To& msg);

// The hooks above, set into `hooks`.
void install_wallet_hooks(WorkerHooks& hooks);

}  // namespace brevisto_client::worker

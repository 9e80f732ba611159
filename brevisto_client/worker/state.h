#pragma once
// The worker's messages and its state. Only the worker thread touches
// WorkerData; everything else reaches it through the worker channel.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "brevisto.pb.h"
#include "brevisto_api/envelope.h"
#include "brevisto_client/worker/clock.h"
#include "brevisto_client/worker/electrum_trouble.h"
#include "brevisto_client/worker/job_threads.h"
#include "brevisto_client/worker/server_link.h"
#include "brevisto_client/worker/worker_settings.h"
#include "brevisto_common/channel.h"
#include "brevisto_common/pin.h"
#include "brevisto_common/ws/clock.h"
#include "brevisto_types/env.h"
#include "brevisto_types/proxy.h"
#include "brevisto_types/retry_delay.h"

namespace brevisto_jade {
class JadeTransports;
}

namespace brevisto_client::worker {

struct WorkerData;
class WalletSession;
struct WalletState;
struct MarketState;
struct WalletConnectSlot;
struct AmpRegistrationRun;

using Account = brevisto::proto::Account;

// A move-only callable (std::move_only_function of this library cannot name
// an incomplete argument type such as WorkerData&).
template <typename... Args>
class MoveFn {
 public:
  MoveFn() = default;
  MoveFn(std::nullptr_t) {}
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, MoveFn> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>)
  MoveFn(F f) : impl_(std::make_unique<Model<F>>(std::move(f))) {}
  void operator()(Args... args) { impl_->call(std::forward<Args>(args)...); }
  explicit operator bool() const { return impl_ != nullptr; }

 private:
  struct Concept {
    virtual ~Concept() = default;
    virtual void call(Args... args) = 0;
  };
  template <typename F>
  struct Model final : Concept {
    explicit Model(F fn) : f(std::move(fn)) {}
    void call(Args... args) override { f(std::forward<Args>(args)...); }
    F f;
  };
  std::unique_ptr<Concept> impl_;
};

using WorkerJob = MoveFn<WorkerData&>;

// ---- worker messages ---------------------------------------------------------

// One decoded request of the app.
struct Ui {
  brevisto::proto::To msg;
};

// One event of the server connection that no blocking request waits for.
struct Ws {
  WsEvent event;
};

// The loaded wallet a job or notification was made for: one made for a
// wallet that was logged out (or replaced) since never reaches the next
// one. Unset: the sender is bound to no wallet.
using WalletBinding = std::optional<std::weak_ptr<WalletState>>;

// Code a session or helper thread wants run on the worker thread.
struct AccountJob {
  Account account = brevisto::proto::REG;
  WorkerJob job;
  WalletBinding wallet;
};

struct NewTxs {};
struct NewTip {};
struct AllSynced {};
// One account of the single-signature session applied its first scan
// (`account` of `accounts`, the session's numbers: 0 native, 1 nested), or
// its first scan failed before it ended (`text` says why).
struct AccountScanned {
  std::size_t account = 0;
  std::size_t accounts = 0;
};
struct FirstScanFailed {
  std::size_t account = 0;
  std::string text;
};
// The Electrum server's address could not be built (`trouble` says which and why).
struct ConnectFailed {
  ElectrumTrouble trouble;
};
// The Electrum server could not be reached or sent data the wallet refuses
// (`trouble` says which and why), or is reached again.
struct ServerUnreachable {
  ElectrumTrouble trouble;
};
struct ServerReachable {};
struct AmpConnected {
  std::uint32_t subaccount = 0;
  std::string amp_id;
};
struct AmpDisconnected {};
struct AmpFailed {
  std::string error;
};
struct Resync {};
// The AMP account's unspent outputs and balances changed.
struct AmpBalancesChanged {};
using WalletEvent = std::variant<NewTxs, NewTip, AllSynced, ConnectFailed, ServerUnreachable, ServerReachable,
                                 AmpConnected, AmpDisconnected, AmpFailed, Resync, AmpBalancesChanged, AccountScanned,
                                 FirstScanFailed>;

struct WalletNotification {
  Account account = brevisto::proto::REG;
  WalletEvent event;
  WalletBinding wallet;
};

// A push payload; the worker releases `done` (without a value) once it has
// finished with the payload, which is what the sender waits for.
struct Background {
  std::string payload;
  brevisto_common::OneshotSender<std::monostate> done;
};

// One event of the wallet-connect relay, run on the worker thread.
struct WalletConnect {
  WorkerJob handle;
};

struct Quit {};

// The result of a helper thread's network exchange (the PIN server),
// applied on the worker thread whether or not a wallet is loaded.
struct HelperJob {
  WorkerJob job;
};

using WorkerMessage =
    std::variant<Ui, Ws, AccountJob, WalletNotification, Background, WalletConnect, Quit, HelperJob>;
using WorkerSender = brevisto_common::Sender<WorkerMessage>;
using WorkerReceiver = brevisto_common::Receiver<WorkerMessage>;

// What reaches a blocking request: a response whose id is text, or the
// news that the link dropped (which ends the request waiting at once).
struct LinkDropped {};
using ResponseEvent = std::variant<brevisto_api::ResponseFrame, LinkDropped>;
using ResponseSender = brevisto_common::Sender<ResponseEvent>;
using ResponseReceiver = brevisto_common::Receiver<ResponseEvent>;

// The ups and downs of the server link as the connection callback saw them:
// odd while the link is up. A blocking request compares it before and after
// its wait, so a drop the worker has not handled yet still ends it.
using LinkEpoch = std::shared_ptr<std::atomic<std::uint64_t>>;

// ---- timers --------------------------------------------------------------------

enum class TimerKind : std::uint8_t {
  SyncUtxos = 0,
  SendAck = 1,
  CleanQuotes = 2,
  RetryStartQuote = 3,
  RestartWalletSession = 4,  // a failed single-signature session start is tried again
  ReconnectServer = 5,       // the server link connects again after its back-off
  FirstScanLate = 6,         // the wallet stops waiting for an account's first scan
  ReplyDeadline = 7,         // a request with a reply handler was not answered in time
};
std::string_view timer_kind_name(TimerKind kind);

// The worker's timer queue: entries ordered by deadline, then kind.
class TimerQueue {
 public:
  using Instant = Clock::Instant;
  void schedule(Instant deadline, TimerKind kind) { entries_.emplace(deadline, kind); }
  void cancel(TimerKind kind);
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  // The earliest entry; the queue must not be empty.
  std::pair<Instant, TimerKind> first() const;
  std::pair<Instant, TimerKind> pop_first();
  std::size_t count(TimerKind kind) const;

 private:
  std::set<std::pair<Instant, TimerKind>> entries_;
};

// The pace of connecting the server link again after it dropped: the link
// itself goes idle after a drop, and the worker decides when to connect.
struct ServerBackoff {
  brevisto_types::RetryDelay delay;
  Clock::Instant up_since{};
  // Dropped, and no Connect sent since.
  bool idle = false;
  // Drops the worker caused itself (a restart sends its own Connect).
  std::size_t own_drops = 0;
};

// ---- app poster ------------------------------------------------------------------

// Posts one From to the app; false when the app refused it.
using PostFunction = std::function<bool(brevisto::proto::From&)>;

struct AppSender {
  PostFunction post;
};

// ---- state ---------------------------------------------------------------------------

// The network choice of the networkSettings request.
struct NetworkChoice {
  enum class Kind : std::uint8_t { Blockstream, Brevisto, BrevistoCn, Custom };
  Kind kind = Kind::Brevisto;
  std::string host;  // Custom only
  std::uint16_t port = 0;
  bool use_tls = false;
  friend bool operator==(const NetworkChoice&, const NetworkChoice&) = default;
};
// `Brevisto`, `BrevistoCn`, `Blockstream` or `Custom { use_tls, host, port }`.
std::string network_choice_debug(const NetworkChoice& choice);

// The loaded wallet: absent before login and after logout.
struct WalletData {
  std::shared_ptr<WalletSession> reg_session;
  std::shared_ptr<WalletSession> amp_session;
  std::optional<brevisto::proto::Address> last_recv_address;
  std::optional<std::array<std::uint8_t, 32>> pending_sent_txid;
  // The `request_id` of the `send_tx` that sent it, echoed in its result;
  // none for a transaction the library sent on its own.
  std::optional<std::uint64_t> pending_sent_request_id;
  std::optional<std::array<std::uint8_t, 32>> show_txid;
  bool wallet_loaded_sent = false;
  bool sync_complete_reported = false;
  // The single-signature accounts' first scans, until every one has ended
  // or the wallet stopped waiting for the late ones.
  struct FirstScan {
    std::size_t accounts = 0;  // known from the first account that ended
    std::set<std::size_t> scanned;
    // The first failure of each account still scanning.
    std::map<std::size_t, std::string> failed;
    // The last account that ended did so then: the others get a few
    // seconds more.
    std::optional<Clock::Instant> wait_until;
    // A transaction of an account that ended came meanwhile: its news
    // goes out when the wait ends.
    bool new_txs_held = false;
  };
  FirstScan first_scan;
  // The accounts the wallet stopped waiting for, with why: their coins and
  // transactions are left out of the lists until their first scan ends.
  std::map<std::size_t, std::string> late_accounts;
  // Why the Electrum server is not reached, as last posted; none while it is.
  std::optional<ElectrumTrouble> electrum_error;
  std::optional<std::uint32_t> amp_subaccount;
  std::optional<std::string> amp_id;
  std::map<Account, std::vector<std::string>> txids;  // txids per account of the last load
  // The sessions' results kept by the wallet code.
  std::shared_ptr<WalletState> state;
  // The connect relay's link and request handler (worker/wallet_connect.h).
  std::shared_ptr<WalletConnectSlot> wallet_connect;
};

// The answer to a request sent with a reply handler: the success record or
// the error record (also for "Not connected" and "Server disconnected").
using ServerResult = std::variant<brevisto_api::Response, brevisto_api::Error>;
using ReplyHandler = MoveFn<WorkerData&, ServerResult>;

// The wallet a login asks for: a recovery phrase or a Jade id.
struct LoginChoice {
  struct Mnemonic {
    std::string mnemonic;
  };
  struct Jade {
    std::string jade_id;
  };
  std::variant<Mnemonic, Jade> value;
};

// What opening a wallet gives the login.
struct OpenedWallet {
  std::shared_ptr<WalletSession> reg_session;
  std::shared_ptr<WalletSession> amp_session;
  std::string native_segwit_descriptor;
  std::string nested_segwit_descriptor;
  std::shared_ptr<WalletState> state;
};

// Hooks of the subsystems that join the worker later (markets, timers'
// actions). Every hook may be empty.
struct WorkerHooks {
  std::function<void(WorkerData&, TimerKind)> timer_action;
  // After the login requests of a new connection (market list, order book, market login).
  std::function<void(WorkerData&)> on_connected;
  // After the connection dropped (market views cleared).
  std::function<void(WorkerData&)> on_disconnected;
  // After the proxy changed: restart the wallet sessions and the registry refresh.
  std::function<void(WorkerData&)> on_proxy_changed;
  // The single-signature session a failed restart left out is started again.
  std::function<void(WorkerData&)> retry_wallet_session;
  // A peg status (reply or notification): stored pegs updated, From.updatedPegs.
  std::function<void(WorkerData&, const brevisto_api::PegStatus&)> on_peg_status;
  // The server's asset list: registry icons looked up, each posted as newAsset.
  std::function<void(WorkerData&, const std::vector<brevisto_api::Asset>&)> add_assets;
  // Writes assets_cache.json; the error text is logged.
  std::function<std::expected<void, std::string>(WorkerData&, const std::vector<brevisto_api::Asset>&)>
      save_assets_cache;
  // Registers the wallet's new addresses with the server.
  std::function<void(WorkerData&)> register_addresses;
  // The push token for the wallet-connect handling.
  std::function<void(WorkerData&, const std::string&)> push_token_to_wallet_connect;
  // The Electrum server choice changed: restart the wallet sessions.
  std::function<void(WorkerData&)> on_network_changed;
  // After the first networkSettings request and each one that changes the
  // choice: the registry refresh.
  std::function<void(WorkerData&)> on_network_settings;
  // Starts both sessions of a login in `cache_dir`.
  std::function<std::expected<OpenedWallet, std::string>(WorkerData&, const LoginChoice&,
                                                         const std::string& cache_dir)>
      open_wallet;
  // Asks the single-signature session to scan at once.
  std::function<void(WorkerData&)> wake_kit_sync;
  // Starts a load of the account's wallet data (result as an account job).
  std::function<void(WorkerData&, Account)> sync_wallet;
  // The wallet requests of the app (addresses, sends, loads); false when
  // the request was not handled.
  std::function<bool(WorkerData&, const brevisto::proto::To&)> wallet_request;
  // The market: the app's market, quote and order requests (false when not
  // handled), the server's market notifications, a wallet just opened or
  // logged out, and a wallet UTXO load applied.
  std::function<bool(WorkerData&, const brevisto::proto::To&)> market_request;
  std::function<void(WorkerData&, const brevisto_api::mkt::Notification&)> on_market_notification;
  std::function<void(WorkerData&)> on_wallet_opened;
  std::function<void(WorkerData&)> on_logout;
  std::function<void(WorkerData&)> on_utxos_loaded;
};

struct WorkerData {
  brevisto_types::Env env = brevisto_types::Env::Prod;
  std::string work_dir;
  std::string version;
  std::string data_dir;  // work_dir joined with the environment's directory name
  // The asset registry's base URL: the environment's, unless the start
  // gave another; empty when the network has none.
  std::string registry_url;
  // The connect relay's URL: the environment's, unless the start gave another.
  std::optional<std::string> relay_url;

  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  // The timers of the AMP connections (sessions and registrations); the
  // machine's clock when empty.
  std::shared_ptr<brevisto_common::ws::Clock> amp_clock;
  AppSender app_sender;
  WorkerSender worker_sender;
  // The job threads started for this worker; it waits for them as it ends.
  std::shared_ptr<JobThreads> job_threads = std::make_shared<JobThreads>();
  // The AMP registration attempt whose helper thread still runs, if any
  // (worker/wallet_glue.h): one at a time, for any wallet.
  std::shared_ptr<AmpRegistrationRun> amp_attempt;

  Settings settings;
  std::shared_ptr<SettingsStore> settings_store;

  std::unique_ptr<ServerLink> link;
  ResponseReceiver resp_receiver;
  LinkEpoch link_epoch = std::make_shared<std::atomic<std::uint64_t>>(0);
  ServerBackoff server_backoff;
  bool connected = false;
  std::map<std::int64_t, ReplyHandler> callbacks;
  // When each of `callbacks` is answered by the worker itself if the
  // server has not answered it by then.
  std::map<std::int64_t, Clock::Instant> reply_deadlines;
  // How long a request with a reply handler waits for its reply; zero
  // waits without a bound (tests whose scripted server answers nothing).
  Clock::Instant::duration reply_timeout = std::chrono::seconds(40);
  // The 64-hex-character key the client build identifies itself with.
  std::string api_key;
  // The maker's regional server host (the brevisto_cn network choice).
  std::string regional_host;

  std::optional<WalletData> wallet_data;
  std::optional<brevisto_api::ServerStatus> server_status;
  std::optional<NetworkChoice> network_settings;
  std::optional<brevisto_types::ProxyAddress> proxy;
  // False until a proxy is known to hold (SOCKS_SERVER at the start) or the
  // app has sent its first proxy settings: until then nothing connects, so a
  // proxy the app asks for is in place before the first connection.
  bool proxy_chosen = false;
  // Why the last proxy settings name no usable proxy, without the address
  // ("" when they do).
  std::string proxy_problem;
  std::optional<std::string> push_token;
  // The PIN server of encryptPin and decryptPin.
  brevisto_common::PinServerSettings pin_server;
  // The Jade transports (serial, TCP), made at the first Jade request.
  std::shared_ptr<brevisto_jade::JadeTransports> jade_transports;

  brevisto_types::AssetId policy_asset;
  std::map<brevisto_types::AssetId, brevisto_api::Asset> known_assets;
  std::set<brevisto_types::AssetId> amp_assets;

  TimerQueue timers;
  Clock::WallTime last_ui_msg;
  brevisto::proto::ActivePage active_page = brevisto::proto::OTHER;
  bool app_active = true;
  bool amp_connected = false;

  WorkerHooks hooks;
  // The market worker's state (worker/market_state.h), made by its hooks.
  std::shared_ptr<MarketState> market;
};

// Writes the settings through their store (a failure is logged).
void save_settings(WorkerData& data);

// The single-signature session for REG, the AMP session for any other
// account; "wallet not found" without a loaded wallet.
std::expected<std::shared_ptr<WalletSession>, std::string> get_session(WorkerData& data, Account account);

// The binding of what is started now to the loaded wallet (unset without one).
WalletBinding current_wallet(const WorkerData& data);
// Whether a job or notification made with `wallet` belongs to the wallet
// loaded now.
bool is_current_wallet(const WorkerData& data, const WalletBinding& wallet);

void schedule_timer(WorkerData& data, std::uint64_t seconds, TimerKind kind);
void cancel_timers(WorkerData& data, TimerKind kind);
void reschedule_timer(WorkerData& data, std::uint64_t seconds, TimerKind kind);

}  // namespace brevisto_client::worker

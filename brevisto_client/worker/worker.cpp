/*
 * Runs the client worker: a single loop that owns the state and takes one queued message or one
 * due timer at a time, so handlers need no locking among themselves. Startup sends the
 * environment's asset ids to the app, builds the server link, then loads settings and cached
 * assets before the loop starts. Inside the loop, messages fan out by kind to app requests, server
 * events, account jobs and wallet notifications. The wallet notifications drive a first-scan state
 * machine, kept in the wallet data, that decides when the app hears the wallet is loaded and its
 * news may flow.
 */
#include "brevisto_client/worker/worker.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/wallet_connect.h"
#include "brevisto_client/worker/worker_config.h"
#include "brevisto_client/worker/ws_link.h"
#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"

namespace brevisto_client::worker {

namespace log = base::log;
using brevisto::proto::From;
using namespace api;

namespace {

constexpr std::string_view kWorkerTarget = "brevisto_client::worker";

// Built from the environment's network table alone, so it can be sent before the data directory or
// the settings exist.
From env_settings(brevisto_types::Env env) {
  const auto& network = brevisto_types::env_network(env);
  From msg;
  auto* settings = msg.mutable_env_settings();
  settings->set_policy_asset_id(network.policy_asset.to_hex());
  settings->set_usdt_asset_id(network.usdt.to_hex());
  settings->set_eurx_asset_id(network.eurx.to_hex());
  return msg;
}

// Each environment gets its own directory under the work directory, readable by the owner alone.
// Failing to create it ends the worker, because the settings store and the asset registry are both
// opened there.
std::string create_data_path(const std::string& work_dir, brevisto_types::Env env) {
  const auto path = std::filesystem::path(work_dir) / std::string(brevisto_types::env_data(env).name);
  if (!base::create_owner_only_directories(path)) base::panic("can't create data path");
  return path.string();
}

// The semaphore is released after the payload has been processed, so whoever waits on it resumes
// with the work finished.
void handle_background(Background& msg) {
  process_push_message(msg.payload);
  msg.done.release();
}

// Tests the notification's alternatives one by one. The peg and market ones go to hooks and are
// dropped when the hook is not set.
void on_notification(WorkerData& data, const brevisto_api::Notification& notification) {
  const auto& value = notification.value;
  if (const auto* status = std::get_if<brevisto_api::ServerStatus>(&value)) {
    update_server_status(data, *status);
  } else if (const auto* peg = std::get_if<brevisto_api::PegStatus>(&value)) {
    if (data.hooks.on_peg_status) data.hooks.on_peg_status(data, *peg);
  } else if (const auto* price = std::get_if<brevisto_api::PriceUpdateNotification>(&value)) {
    // A price for an asset the worker does not know is dropped before a message is built.
    if (!data.known_assets.contains(price->asset)) return;
    From msg;
    auto* out = msg.mutable_price_update();
    out->set_asset(price->asset.to_hex());
    out->set_bid(price->price.bid);
    out->set_ask(price->price.ask);
    send_to_app(data.app_sender, std::move(msg));
  } else if (const auto* local = std::get_if<brevisto_api::LocalMessageNotification>(&value)) {
    // A local message also wakes the wallet's sync when a wallet is loaded; the text reaches the
    // app either way.
    if (data.wallet_data && data.hooks.wake_kit_sync) data.hooks.wake_kit_sync(data);
    From msg;
    msg.mutable_local_message()->set_title(local->title);
    msg.mutable_local_message()->set_body(local->body);
    send_to_app(data.app_sender, std::move(msg));
  } else if (const auto* subscribed = std::get_if<brevisto_api::SubscribedValueNotification>(&value)) {
    From msg;
    auto* out = msg.mutable_subscribed_value();
    const auto& v = subscribed->value.value;
    // The case numbers are positions in the variant, so they must move together with its
    // declaration. Some alternatives share a field name: a swap of 0 and 4 would still compile and
    // report the peg-in minimum as the peg-out one.
    switch (v.index()) {
      case 0: out->set_peg_in_min_amount(std::get<0>(v).min_amount); break;
      case 1: out->set_peg_in_wallet_balance(std::get<1>(v).available); break;
      case 4: out->set_peg_out_min_amount(std::get<4>(v).min_amount); break;
      case 5: out->set_peg_out_wallet_balance(std::get<5>(v).available); break;
      case 6: out->set_peg_out_next_block_fee_rate(std::get<6>(v).fee_rate.value); break;
      // Returns instead of breaking, so that indexes 2 and 3 and those above 6 do not send the app
      // an empty value message.
      default: return;  // fees and fee rates of the pegs are not shown
    }
    send_to_app(data.app_sender, std::move(msg));
  }
  else if (const auto* market = std::get_if<brevisto_api::mkt::Notification>(&value)) {
    if (data.hooks.on_market_notification) data.hooks.on_market_notification(data, *market);
  }
  // The rest are dropped.
}

void on_ws_event(WorkerData& data, WsEvent& event) {
  if (std::holds_alternative<WsConnected>(event)) {
    on_connected(data);
    return;
  }
  if (std::holds_alternative<WsDisconnected>(event)) {
    on_disconnected(data);
    return;
  }
  // With both connection events handled above, a response message is what remains; std::get throws
  // if the variant ever holds something else.
  auto& message = std::get<brevisto_api::ResponseMessage>(event);
  if (auto* notification = std::get_if<brevisto_api::Notification>(&message.value)) {
    on_notification(data, *notification);
    return;
  }
  auto& frame = std::get<brevisto_api::ResponseFrame>(message.value);
  // Without an id the frame cannot be matched to a request, so its outcome is logged and the
  // result dropped.
  if (!frame.id) {
    log::error(kWorkerTarget, "ws request id is not set: {}",
               std::holds_alternative<brevisto_api::Error>(frame.result.value) ? "Err" : "Ok");
    return;
  }
  if (const auto* id = std::get_if<std::int64_t>(&frame.id->value)) {
    on_integer_response(data, *id, std::move(frame.result));
    return;
  }
  // A text id that reached the worker channel belongs to no waiting request.
  log::warn(kWorkerTarget, "discard old response: String(\"{}\")", std::get<std::string>(frame.id->value));
}

std::string_view account_name(Account account) { return account == brevisto::proto::REG ? "Reg" : "Amp"; }

// Tells the app when the Electrum server becomes unreachable (with the
// words why) or reachable again; the same news twice is told once.
void post_electrum_status(WorkerData& data, std::optional<ElectrumTrouble> trouble) {
  // Compares with the last trouble told, where no trouble means reachable. A first ServerReachable
  // therefore sends nothing, while one that follows a failure differs from the stored trouble and
  // is sent.
  if (!data.wallet_data || data.wallet_data->electrum_error == trouble) return;
  data.wallet_data->electrum_error = trouble;
  From msg;
  auto* out = msg.mutable_electrum_status();
  if (trouble) {
    const std::string text = trouble->text();
    log::warn(kWorkerTarget, "{}", text);
    out->set_error_msg(text);
    using Problem = brevisto::proto::From_ElectrumStatus;
    // There is no default branch: a new kind of trouble needs its own case here, or the app gets
    // the text without a problem code.
    switch (trouble->kind) {
      case ElectrumTrouble::Kind::unreachable: out->set_problem(Problem::UNREACHABLE); break;
      case ElectrumTrouble::Kind::refused_data: out->set_problem(Problem::REFUSED_DATA); break;
      case ElectrumTrouble::Kind::invalid_url: out->set_problem(Problem::INVALID_URL); break;
    }
    out->set_server(trouble->server);
    out->set_reason(trouble->reason);
  }
  // On recovery none of the error fields was set, and the bare status message is what tells the
  // app that the server is back.
  send_to_app(data.app_sender, std::move(msg));
}

// How long the wallet waits for an account's first scan once every other
// account has ended its own.
constexpr std::chrono::seconds kFirstScanGrace{5};

std::string_view kit_account_name(std::size_t account) { return account == 0 ? "native segwit" : "nested segwit"; }

// The message has no content; calling the mutable accessor is what selects it in the outgoing
// message.
void post_new_tx(WorkerData& data) {
  From msg;
  msg.mutable_new_tx();
  send_to_app(data.app_sender, std::move(msg));
}

// The end of the wallet's first scan as the app hears it: the wallet is
// loaded, its sync complete, and a transaction that came meanwhile is news.
void end_first_scan(WorkerData& data, Account account) {
  // Needs a loaded wallet. It can run more than once for a wallet, first when late accounts are
  // released and again when AllSynced arrives: the loaded and complete messages go out the first
  // time, the sync is requested on each run.
  auto& wallet = *data.wallet_data;
  data.timers.cancel(TimerKind::FirstScanLate);
  // Clearing the deadline along with the timer makes on_first_scan_late return at once if it is
  // still called.
  wallet.first_scan.wait_until.reset();
  if (!wallet.sync_complete_reported) {
    wallet.sync_complete_reported = true;
    send_wallet_loaded(data);
    From msg;
    msg.mutable_sync_complete();
    send_to_app(data.app_sender, std::move(msg));
  }
  if (data.hooks.sync_wallet) data.hooks.sync_wallet(data, account);
  // The exchange clears the flag, so any number of transactions held during the scan become one
  // piece of news, told after the sync was requested.
  if (std::exchange(wallet.first_scan.new_txs_held, false)) post_new_tx(data);
}

// Stops waiting for the accounts whose first scan has not ended: the other
// accounts' coins, balances and news are the wallet's view from now on, and
// the lists name the late ones as left out.
void release_late_accounts(WorkerData& data) {
  auto& wallet = *data.wallet_data;
  auto& scan = wallet.first_scan;
  // Every account not yet scanned is recorded with its reason. With account 1 missing and a stored
  // failure "timeout", the text is "the nested segwit account has not finished its first scan:
  // timeout".
  for (std::size_t account = 0; account < scan.accounts; ++account) {
    if (scan.scanned.contains(account)) continue;
    auto failed = scan.failed.find(account);
    std::string reason = fmt::format("the {} account has not finished its first scan", kit_account_name(account));
    if (failed != scan.failed.end()) reason += ": " + failed->second;
    log::warn(kWorkerTarget, "first scan released without an account: {}", reason);
    wallet.late_accounts[account] = std::move(reason);
  }
  // Comes after the loop that fills late_accounts, which it reads, and before the sync that
  // end_first_scan requests, so that sync already runs with the late accounts left out.
  leave_out_late_accounts(data);
  end_first_scan(data, brevisto::proto::REG);
}

// An account is late once every other one ended and it failed, or when the
// others' grace has passed (the FirstScanLate timer).
void release_when_late(WorkerData& data) {
  auto& wallet = *data.wallet_data;
  const auto& scan = wallet.first_scan;
  // At least one account must have finished, or there would be nothing to show. With two accounts,
  // scanned {0} and failed {1} releases at once, scanned {0} alone waits for the timer, and two
  // failures with nothing scanned keep waiting.
  if (wallet.sync_complete_reported || scan.scanned.empty() || scan.scanned.size() >= scan.accounts) return;
  for (std::size_t account = 0; account < scan.accounts; ++account) {
    if (!scan.scanned.contains(account) && !scan.failed.contains(account)) return;
  }
  release_late_accounts(data);
}

// Records one account's finished first scan and, while others are still out, starts or restarts
// their grace period.
void on_account_scanned(WorkerData& data, const AccountScanned& event) {
  auto& wallet = *data.wallet_data;
  auto& scan = wallet.first_scan;
  // The count starts from what earlier events reported and can grow but not shrink.
  scan.accounts = std::max(scan.accounts, event.accounts);
  scan.scanned.insert(event.account);
  // A scan that succeeds after a failure wipes the failure, so the account no longer counts as
  // failed.
  scan.failed.erase(event.account);
  // A late account that ends now brings its own history: the app reads the
  // whole list again once the scan's end has synced it.
  if (wallet.late_accounts.erase(event.account) > 0) scan.new_txs_held = true;
  // When all accounts are in, nothing is released here: the AllSynced event ends the scan. After
  // the wallet has been reported complete, no new grace period is started either.
  if (wallet.sync_complete_reported || scan.scanned.size() >= scan.accounts) return;
  // The grace runs from the latest account to finish: one ending at 10 s sets the deadline to 15
  // s, and another at 12 s moves it to 17 s. The old timer is cancelled first so that one remains
  // pending.
  scan.wait_until = data.clock->now() + kFirstScanGrace;
  data.timers.cancel(TimerKind::FirstScanLate);
  data.timers.schedule(*scan.wait_until, TimerKind::FirstScanLate);
  // The missing accounts may have failed already, in which case there is no point in waiting out
  // the grace.
  release_when_late(data);
}

void on_first_scan_late(WorkerData& data) {
  if (!data.wallet_data) return;
  const auto& scan = data.wallet_data->first_scan;
  if (data.wallet_data->sync_complete_reported || !scan.wait_until) return;
  // The loop has already removed this timer from the queue, so a deadline that moved later must be
  // scheduled again or the release would not come.
  if (data.clock->now() < *scan.wait_until) {
    data.timers.schedule(*scan.wait_until, TimerKind::FirstScanLate);
    return;
  }
  release_late_accounts(data);
}

void on_wallet_notification(WorkerData& data, const WalletNotification& note) {
  // Both checks are needed: after a new login the account can have a session again, yet the
  // notification may belong to the wallet closed before it.
  if (!get_session(data, note.account) || !is_current_wallet(data, note.wallet)) {
    log::debug(kWorkerTarget, "ignore notification from a deleted wallet, account: {}", account_name(note.account));
    return;
  }
  // The handlers below dereference the wallet data without further checks and rely on this.
  if (!data.wallet_data) base::panic("must be set");
  auto sync = [&] {
    if (data.hooks.sync_wallet) data.hooks.sync_wallet(data, note.account);
  };
  // Until every account of the single-signature wallet has finished its
  // first scan, a transaction that pays into more than one of them is known
  // only in part: its news waits for the scan's end (AllSynced syncs and
  // tells it), or for the wallet to stop waiting for a late account.
  const bool first_scan = note.account == brevisto::proto::REG && !data.wallet_data->sync_complete_reported;
  std::visit(
      [&](const auto& event) {
        using E = std::decay_t<decltype(event)>;
        if constexpr (std::is_same_v<E, NewTxs>) {
          if (first_scan) {
            data.wallet_data->first_scan.new_txs_held = true;
            return;
          }
          sync();
          post_new_tx(data);
        } else if constexpr (std::is_same_v<E, NewTip>) {
          // A new tip leads to a sync if any account has transactions, or if the wallet is not yet
          // reported complete; the single-signature account is held back during its first scan. So
          // an AMP tip during that scan syncs even with no transactions, while a tip for an empty,
          // completed wallet just tells the app about the block.
          bool has_txs = false;
          for (const auto& [account, txids] : data.wallet_data->txids) has_txs = has_txs || !txids.empty();
          if ((has_txs || !data.wallet_data->sync_complete_reported) && !first_scan) sync();
          From msg;
          msg.mutable_new_block();
          send_to_app(data.app_sender, std::move(msg));
        } else if constexpr (std::is_same_v<E, AllSynced>) {
          log::debug(kWorkerTarget, "sync_complete, account_id: {}", account_name(note.account));
          auto& scan = data.wallet_data->first_scan;
          // Marks every account as scanned, so that a FirstScanFailed arriving afterwards is
          // ignored.
          for (std::size_t account = 0; account < scan.accounts; ++account) scan.scanned.insert(account);
          scan.failed.clear();
          // Accounts that were left out return with this sync, so their history counts as news.
          // The flag must be set before the list is cleared and before end_first_scan consumes it.
          if (!data.wallet_data->late_accounts.empty()) scan.new_txs_held = true;
          data.wallet_data->late_accounts.clear();
          end_first_scan(data, note.account);
        } else if constexpr (std::is_same_v<E, AccountScanned>) {
          on_account_scanned(data, event);
        } else if constexpr (std::is_same_v<E, FirstScanFailed>) {
          // A failure matters only while the account's first scan is open. emplace keeps the first
          // failure's text when several arrive, and this failure may be the last thing the release
          // was waiting for.
          if (!data.wallet_data->first_scan.scanned.contains(event.account)) {
            data.wallet_data->first_scan.failed.emplace(event.account, event.text);
            release_when_late(data);
          }
        } else if constexpr (std::is_same_v<E, ConnectFailed>) {
          // The message is shown for each failed connect, while the status below goes out only
          // when the trouble has changed.
          show_message(data, event.trouble.text());
          post_electrum_status(data, event.trouble);
        } else if constexpr (std::is_same_v<E, ServerUnreachable>) {
          post_electrum_status(data, event.trouble);
        } else if constexpr (std::is_same_v<E, ServerReachable>) {
          post_electrum_status(data, std::nullopt);
        } else if constexpr (std::is_same_v<E, AmpConnected>) {
          // The subaccount, the AMP id and the connected flag are all set before the address
          // registration hook runs, so it sees the new connection's values.
          data.wallet_data->amp_subaccount = event.subaccount;
          data.wallet_data->amp_id = event.amp_id;
          From msg;
          msg.mutable_register_amp()->set_amp_id(event.amp_id);
          send_to_app(data.app_sender, std::move(msg));
          log::debug(kWorkerTarget, "AMP connected");
          data.amp_connected = true;
          if (data.hooks.register_addresses) data.hooks.register_addresses(data);
          sync();
        } else if constexpr (std::is_same_v<E, AmpDisconnected>) {
          log::debug(kWorkerTarget, "AMP disconnected");
          data.amp_connected = false;
        } else if constexpr (std::is_same_v<E, AmpFailed>) {
          log::warn(kWorkerTarget, "AMP failed: {}", event.error);
          show_message(data, fmt::format("AMP connection failed: {}", event.error));
          data.amp_connected = false;
        } else {
          // Any other event just asks for a sync of its account.
          sync();
        }
      },
      note.event);
}

// Returns false when the loop must end.
// The foreground flag reaches the loaded wallet's update threads, which
// poll only while the app is in the foreground.
void publish_app_state(WorkerData& data) {
  // The state is stored behind a type-erased pointer, and the static cast holds as long as nothing
  // but a WalletState is put there. The AMP session is cast dynamically instead, so a missing one
  // is skipped.
  if (!data.wallet_data || !data.wallet_data->state) return;
  auto* state = static_cast<WalletState*>(data.wallet_data->state.get());
  if (state->kit) state->kit->set_app_active(data.app_active);
  if (auto* amp = dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get())) amp->set_app_active(data.app_active);
  publish_wallet_connect_active(data);
}

// Hands one message to its handler. Whatever matches no branch is taken as the quit message and
// ends the loop, so a new message type needs its branch before the last one.
bool dispatch(WorkerData& data, WorkerMessage& message) {
  if (auto* ui = std::get_if<Ui>(&message)) {
    handle_ui_message(data, ui->msg);
    // Published after the handler has run, so the session threads get the flag as the handler left
    // it.
    if (ui->msg.msg_case() == brevisto::proto::To::kAppState) publish_app_state(data);
  } else if (auto* ws = std::get_if<Ws>(&message)) {
    on_ws_event(data, ws->event);
  } else if (auto* job = std::get_if<AccountJob>(&message)) {
    // A job's result is applied only if its account still has a session and the wallet that
    // started it is still the current one; a result from before a logout must not land in the next
    // wallet.
    auto session = get_session(data, job->account);
    if (!session) {
      log::debug(kWorkerTarget, "ignore wallet event: {}", session.error());
    } else if (!is_current_wallet(data, job->wallet)) {
      log::debug(kWorkerTarget, "ignore wallet event: the wallet it was started for is closed");
    } else {
      job->job(data);
    }
  } else if (auto* note = std::get_if<WalletNotification>(&message)) {
    on_wallet_notification(data, *note);
  } else if (auto* background = std::get_if<Background>(&message)) {
    handle_background(*background);
  } else if (auto* connect = std::get_if<WalletConnect>(&message)) {
    if (connect->handle) connect->handle(data);
  } else if (auto* helper = std::get_if<HelperJob>(&message)) {
    // Unlike an account job, this one runs without a wallet check, so the job itself must cope
    // with a wallet that has gone or changed.
    helper->job(data);
  } else {
    log::warn(kWorkerTarget, "quit message received, exit");
    return false;
  }
  return true;
}

void run_loop(WorkerData& data, WorkerReceiver& receiver) {
  Clock& clock = *data.clock;
  for (;;) {
    std::optional<WorkerMessage> message;
    if (!data.timers.empty()) {
      // Waits no longer than the earliest deadline. The deadline is read anew each turn, so a
      // timer scheduled by the last handler counts at once.
      auto got = clock.recv_until(receiver, data.timers.first().first);
      if (!got && got.error() == brevisto_common::RecvError::Timeout) {
        // The timer leaves the queue before its handler runs, which lets the handler schedule the
        // same kind again.
        const auto [deadline, kind] = data.timers.pop_first();
        log::debug(kWorkerTarget, "process timer event: {}", timer_kind_name(kind));
        if (kind == TimerKind::RestartWalletSession) {
          if (data.hooks.retry_wallet_session) data.hooks.retry_wallet_session(data);
        } else if (kind == TimerKind::ReconnectServer) {
          reconnect_server(data);
        } else if (kind == TimerKind::FirstScanLate) {
          on_first_scan_late(data);
        } else if (kind == TimerKind::ReplyDeadline) {
          answer_overdue_replies(data);
        } else if (data.hooks.timer_action) {
          data.hooks.timer_action(data, kind);
        }
        continue;
      }
      // An error other than a timeout leaves the message empty, which ends the loop just as an
      // empty plain receive does.
      if (got) message = std::move(*got);
    } else {
      message = receiver.recv();
    }
    if (!message) return;  // every sender is gone

    const auto started = clock.now();
    const bool go_on = dispatch(data, *message);
    const auto elapsed = clock.now() - started;
    // A slow handler delays all messages and timers behind it, so it is logged: 250 ms appears as
    // 0.25 seconds.
    if (elapsed > std::chrono::milliseconds(100)) {
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
      log::warn(kWorkerTarget, "processing time: {} seconds", static_cast<double>(ns) / 1e9);
    }
    if (!go_on) return;
  }
}

}  // namespace

void send_to_app(const SharedPort& port, brevisto::proto::From& msg) {
  // The port is dereferenced unchecked, so the caller must pass a non-null one.
  AppSender sender = app_sender_for_port(*port);
  send_to_app(sender, msg);
}

// Blocks its thread until the loop ends. The data lives on this stack frame, so everything that
// reports into it has to be stopped before the function returns.
void run_worker(WorkerStart start) {
  WorkerData data;
  data.env = start.env;
  data.work_dir = std::move(start.work_dir);
  data.version = std::move(start.version);
  data.clock = start.clock ? std::move(start.clock) : std::make_shared<SystemClock>();
  data.amp_clock = std::move(start.amp_clock);
  data.reply_timeout = std::chrono::duration_cast<Clock::Instant::duration>(start.reply_timeout);
  // A given post function takes precedence over the port; with neither, port 0 is used.
  data.app_sender = start.post ? AppSender{std::move(start.post)} : app_sender_for_port(start.port ? *start.port : 0);
  data.worker_sender = start.sender;
  data.hooks = std::move(start.hooks);
  // The installers work on the hooks taken over from the start parameters, so they come after the
  // move.
  install_wallet_hooks(data.hooks);
  install_asset_hooks(data.hooks);
  install_market_hooks(data.hooks);
  install_wallet_connect_hooks(data.hooks);
  data.api_key = api_key_setting();
  data.regional_host = regional_host_setting();

  send_to_app(data.app_sender, env_settings(data.env));

  auto [resp_sender, resp_receiver] = brevisto_common::channel<ResponseEvent>();
  data.resp_receiver = std::move(resp_receiver);
  // Events from the link are split by route_ws_event between the response channel, read through
  // resp_receiver, and the worker's own queue.
  WsCallback callback = [resp_sender, worker = start.sender, epoch = data.link_epoch](WsEvent event) {
    route_ws_event(resp_sender, worker, std::move(event), epoch);
  };
  // Drops the local sender so that the callback's copies alone keep the response channel open;
  // once the link lets go of them, its receiver can see the channel close.
  resp_sender = {};
  data.link = start.link_factory ? start.link_factory(std::move(callback)) : ws_link_factory()(std::move(callback));

  // Comes before the settings store, the registry and the cached assets, which depend on the
  // directory.
  data.data_dir = create_data_path(data.work_dir, data.env);
  data.settings_store = start.settings ? std::move(start.settings) : std::make_shared<FileSettingsStore>(data.data_dir);
  data.settings = data.settings_store->load();
  data.policy_asset = brevisto_types::env_network(data.env).policy_asset;
  data.relay_url = std::move(start.relay_url);
  data.registry_url = start.registry_url ? std::move(*start.registry_url)
                                         : std::string(brevisto_types::env_network(data.env).registry_url);
  if (start.pin_server) data.pin_server = std::move(*start.pin_server);
  data.last_ui_msg = data.clock->wall_now();
  log::debug(kWorkerTarget, "proxy: {}", brevisto_types::debug_string(data.proxy));

  init_registry(data.data_dir);
  load_cached_assets(data);

  // A proxy named by SOCKS_SERVER holds from the start, and the restart it
  // causes is the first connect. Without one nothing connects before the
  // app's proxy settings arrive: the app may ask for a proxy.
  if (std::getenv("SOCKS_SERVER")) apply_proxy_settings(data, std::nullopt);

  run_loop(data, start.receiver);
  // The AMP session's task and connection threads end before the channel
  // they report to closes; job threads may still hold the session.
  if (data.wallet_data) {
    // The cast yields null when the wallet has no AMP session, and there is then nothing to shut
    // down.
    if (auto* amp = dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get())) amp->shutdown();
  }
  // No job thread outlives the worker (a job's work is local to its session
  // and ends on its own; one that reports now finds the channel still open).
  data.job_threads->wait_idle();
  start.receiver.close();
}

}  // namespace brevisto_client::worker

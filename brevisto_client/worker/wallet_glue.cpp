#include "brevisto_client/worker/wallet_glue.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "brevisto_amp/sw_signer.h"
#include "brevisto_client/log_text.h"
#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/jade_glue.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/payjoin_config.h"
#include "brevisto_client/worker/peg_requests.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/worker_config.h"
#include "base/log.h"
#include "base/panic.h"
#include "elements/encoding.h"
#include "elements/serialize.h"

namespace brevisto_client::worker {

namespace log = base::log;
using brevisto::proto::From;
using brevisto::proto::To;

namespace {

constexpr std::string_view kWalletGlueTarget = "brevisto_client::worker";

WalletState* state_of(WorkerData& data) {
  if (!data.wallet_data) return nullptr;
  return static_cast<WalletState*>(data.wallet_data->state.get());
}

std::string hex_of(const elements::Hash256& internal) {
  return elements::hex_encode_reversed(elements::ByteView(internal.data(), internal.size()));
}

ElectrumServerSetting electrum_server_setting(const std::optional<NetworkChoice>& choice) {
  ElectrumServerSetting setting;
  if (!choice) return setting;
  switch (choice->kind) {
    case NetworkChoice::Kind::Brevisto: setting.choice = ElectrumServerChoice::Brevisto; break;
    case NetworkChoice::Kind::BrevistoCn: setting.choice = ElectrumServerChoice::BrevistoCn; break;
    case NetworkChoice::Kind::Blockstream: setting.choice = ElectrumServerChoice::Blockstream; break;
    case NetworkChoice::Kind::Custom:
      setting.choice = ElectrumServerChoice::Custom;
      setting.host = choice->host;
      setting.port = choice->port;
      setting.tls = choice->use_tls;
      break;
  }
  return setting;
}

WalletEvent wallet_event_of(const KitEvent& event) {
  switch (event.kind) {
    case KitEventKind::NewTxs: return NewTxs{};
    case KitEventKind::NewTip: return NewTip{};
    case KitEventKind::AllSynced: return AllSynced{};
    case KitEventKind::Unreachable: return ServerUnreachable{event.trouble};
    case KitEventKind::Reachable: return ServerReachable{};
    case KitEventKind::Scanned: return AccountScanned{event.account, event.accounts};
    case KitEventKind::ScanFailed: return FirstScanFailed{event.account, event.error};
    case KitEventKind::ConnectFailed: break;
  }
  return ConnectFailed{event.trouble};
}

// Runs `work` on a job thread; its result comes back as an account job of
// the wallet loaded now. The worker waits for the thread before it ends.
template <typename Work, typename Apply>
void run_job(WorkerData& data, Account account, Work work, Apply apply) {
  try {
    std::thread([ticket = data.job_threads->enter(), sender = data.worker_sender, wallet = current_wallet(data),
                 account, work = std::move(work), apply = std::move(apply)]() mutable {
      auto result = work();
      queue_account_job(
          sender, account,
          [result = std::move(result), apply = std::move(apply)](WorkerData& d) mutable { apply(d, std::move(result)); },
          std::move(wallet));
    }).detach();
  } catch (const std::system_error&) {
    base::panic("failed to spawn thread");
  }
}

// Asks the registry for each asset id the app has not been told about; an id
// the registry does not know either is posted as a placeholder.
void ensure_assets_known(WorkerData& data, const std::vector<elements::Hash256>& assets) {
  std::vector<brevisto_types::AssetId> ids;
  ids.reserve(assets.size());
  for (const auto& internal : assets) {
    brevisto_types::AssetId id;
    std::copy(internal.begin(), internal.end(), id.bytes.begin());
    if (!data.known_assets.contains(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  ensure_asset_known(data, ids, true);
}

// The highest index per address family and chain of the outputs (the AMP
// account's outputs share one counter).
void raise_used_indexes(UsedIndexes& used, const std::vector<WalletUtxo>& utxos) {
  for (const auto& utxo : utxos) {
    const std::size_t chain = utxo.is_internal ? 1 : 0;
    std::uint32_t* slot = nullptr;
    switch (utxo.kind) {
      case WalletScriptKind::P2shP2wpkh: slot = &used.single_sig[chain]; break;
      case WalletScriptKind::P2wpkh: slot = &used.single_sig_native[chain]; break;
      case WalletScriptKind::P2shP2wsh: slot = &used.multi_sig; break;
    }
    *slot = std::max(*slot, utxo.index);
  }
}

void process_wallet_sync_result(WorkerData& data, Account account, std::uint64_t ticket,
                                std::expected<std::vector<WalletUtxo>, std::string> result) {
  if (!result) {
    log::error(kWalletGlueTarget, "loading utxos failed: {}", result.error());
    return;
  }
  WalletState* state = state_of(data);
  if (!state) return;
  // Concurrent syncs may finish out of order: an older result never
  // replaces a newer one.
  if (ticket <= state->sync_applied[account]) {
    log::debug(kWalletGlueTarget, "drop outdated sync result, account: {}", account_log_name(account));
    return;
  }
  state->sync_applied[account] = ticket;
  raise_used_indexes(state->used_indexes, *result);
  std::vector<elements::Hash256> assets;
  for (const auto& utxo : *result) assets.push_back(utxo.asset);
  ensure_assets_known(data, assets);
  state->utxos[account] = std::move(*result);
  log::debug(kWalletGlueTarget, "loaded utxos: {}, account_id: {}", state->utxos[account].size(), account_log_name(account));

  From msg;
  auto* update = msg.mutable_balance_update();
  update->set_account(account);
  for (auto& balance : utxo_balances(state->utxos[account])) *update->add_balances() = std::move(balance);
  send_to_app(data.app_sender, std::move(msg));

  load_account_txs(data, account);
  if (data.hooks.register_addresses) data.hooks.register_addresses(data);
  if (data.hooks.on_utxos_loaded) data.hooks.on_utxos_loaded(data);
}

std::vector<WalletTx> merged_txs(const WalletState& state) {
  std::vector<std::vector<WalletTx>> lists;
  for (const auto& [account, txs] : state.txs) lists.push_back(txs);
  return merge_txs_by_txid(lists);
}

// Txid keeps the internal byte order (its text is the reversed hex).
brevisto_api::Txid txid_key(const elements::Hash256& internal) {
  brevisto_api::Txid key;
  std::copy(internal.begin(), internal.end(), key.bytes.begin());
  return key;
}

std::string memo_of(const WorkerData& data, const elements::Hash256& txid) {
  const brevisto_api::Txid key = txid_key(txid);
  auto it = data.settings.tx_memos.find(key);
  return it == data.settings.tx_memos.end() ? std::string() : it->second;
}

// The chain's height as the sessions last saw it: both follow the same
// chain, so the highest is the most recent view.
std::uint32_t chain_tip(const WalletState& state) {
  std::uint32_t tip = state.kit ? state.kit->tip_height() : 0;
  for (const auto& [account, height] : state.tip_heights) tip = std::max(tip, height);
  return tip;
}

void process_account_txs_result(WorkerData& data, Account account, std::uint64_t ticket,
                                std::expected<SessionTxs, std::string> result) {
  if (!result) {
    log::error(kWalletGlueTarget, "loading pending txs failed: {}", result.error());
    return;
  }
  WalletState* state = state_of(data);
  if (!state) return;
  // Loads run side by side and may finish out of order: a list older than
  // the one applied last is dropped, as it would take back (and post as
  // removed) what the newer one brought.
  if (ticket <= state->load_applied[account]) {
    log::debug(kWalletGlueTarget, "drop outdated transaction load, account: {}", account_log_name(account));
    return;
  }
  state->load_applied[account] = ticket;
  // What the account held before and holds no more has left the wallet
  // (replaced, evicted, or dropped by a reorg): from a whole list, any of
  // them; from a windowed one, the unconfirmed ones only (a confirmed one
  // may just have fallen out of the window). A session that has not synced
  // yet tells nothing of the kind.
  std::set<elements::Hash256> now;
  for (const auto& tx : result->txs) now.insert(tx.txid);
  std::set<elements::Hash256> left;
  if (result->synced) {
    for (const auto& tx : state->txs[account])
      if (!now.contains(tx.txid) && (result->whole || tx.height == 0)) left.insert(tx.txid);
  }
  state->txs[account] = std::move(result->txs);
  state->tip_heights[account] = result->tip_height;
  auto& ids = data.wallet_data->txids[account];
  ids.clear();
  for (const auto& tx : state->txs[account]) ids.push_back(hex_of(tx.txid));

  const auto merged = merged_txs(*state);
  const std::uint32_t tip = chain_tip(*state);
  std::vector<elements::Hash256> assets;
  for (const auto& tx : merged) {
    for (const auto& s : tx.inputs) assets.push_back(s.asset);
    for (const auto& s : tx.outputs) assets.push_back(s.asset);
  }
  auto& wallet = *data.wallet_data;
  for (const auto& tx : merged) {
    if (wallet.pending_sent_txid && *wallet.pending_sent_txid == tx.txid) {
      From msg;
      *msg.mutable_send_result()->mutable_tx_item() = wallet_tx_to_item(memo_of(data, tx.txid), tip, tx);
      if (wallet.pending_sent_request_id) msg.mutable_send_result()->set_request_id(*wallet.pending_sent_request_id);
      send_to_app(data.app_sender, std::move(msg));
      wallet.pending_sent_txid.reset();
      wallet.pending_sent_request_id.reset();
    }
  }
  ensure_assets_known(data, assets);
  for (const auto& tx : merged) {
    if (wallet.show_txid && *wallet.show_txid == tx.txid) {
      From msg;
      *msg.mutable_show_transaction()->mutable_tx() = wallet_tx_to_item(memo_of(data, tx.txid), tip, tx);
      send_to_app(data.app_sender, std::move(msg));
      // Shown once, like the pending send: later loads only update the list.
      wallet.show_txid.reset();
    }
  }
  // The ones gone from every account leave the app's list first, so that
  // the updates below no longer miss them.
  std::set<elements::Hash256> listed;
  for (const auto& tx : merged) listed.insert(tx.txid);
  From removed;
  for (const auto& txid : left)
    if (!listed.contains(txid)) removed.mutable_removed_txs()->add_txids(hex_of(txid));
  if (removed.has_removed_txs()) send_to_app(data.app_sender, std::move(removed));
  // Only the transactions still short of final go out: the app reads the
  // rest from the full list, which it asks for on each newTx and when an
  // item leaves these updates; a long history would otherwise travel every
  // block.
  From msg;
  auto* items = msg.mutable_updated_txs();
  for (const auto& tx : merged) {
    auto item = wallet_tx_to_item(memo_of(data, tx.txid), tip, tx);
    if (item.has_confs()) *items->add_items() = std::move(item);
  }
  send_to_app(data.app_sender, std::move(msg));
}

brevisto::proto::ScriptType script_type_of(WalletScriptKind kind) {
  switch (kind) {
    case WalletScriptKind::P2wpkh: return brevisto::proto::ScriptType::P2WPKH;
    case WalletScriptKind::P2shP2wpkh:
    case WalletScriptKind::P2shP2wsh: break;
  }
  return brevisto::proto::ScriptType::P2SH;
}

// Every address of both single-signature accounts up to the next free index
// of each chain (the native receive chain also up to the handed-out index).
std::expected<std::vector<KitAddress>, std::string> kit_addresses(WorkerData& data, KitSession& kit) {
  auto addresses = kit.account_addresses(data.settings.next_recv_address_index);
  if (!addresses) return std::unexpected(std::string(text(addresses.error())));
  return std::move(*addresses);
}

}  // namespace

void recv_address_failed(WorkerData& data, Account account, std::optional<std::uint64_t> request_id,
                         const std::string& error) {
  show_message(data, error);
  if (!request_id) return;
  From msg;
  msg.mutable_recv_address()->mutable_addr()->set_addr("");
  msg.mutable_recv_address()->set_account(account);
  msg.mutable_recv_address()->set_request_id(*request_id);
  msg.mutable_recv_address()->set_error_msg(error);
  send_to_app(data.app_sender, std::move(msg));
}

namespace {

// The AMP account's receive address comes from the backend and is checked
// against the locally derived one.
void get_amp_recv_address(WorkerData& data, std::optional<std::uint64_t> request_id) {
  const auto fail = [&](const std::string& error) {
    recv_address_failed(data, brevisto::proto::AMP_, request_id, error);
  };
  if (!data.wallet_data) return fail("wallet not found");
  // A wallet whose AMP account is not available (yet).
  auto* amp = dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get());
  if (!amp) return fail("the AMP wallet is disconnected");
  auto address = amp->receive_address();
  if (!address) return fail(address.error());
  From msg;
  msg.mutable_recv_address()->mutable_addr()->set_addr(address->address.to_string());
  msg.mutable_recv_address()->set_account(brevisto::proto::AMP_);
  if (request_id) msg.mutable_recv_address()->set_request_id(*request_id);
  send_to_app(data.app_sender, msg);
  data.wallet_data->last_recv_address = msg.recv_address().addr();
  // What a Jade shows the address by (its path carries the branch).
  if (WalletState* state = state_of(data)) {
    KitAddress shown;
    shown.path = address->user_path;
    shown.address = address->address.to_string();
    shown.index = address->pointer;
    shown.kind = WalletScriptKind::P2shP2wsh;
    state->last_recv_kit_address = std::move(shown);
  }
}

void get_recv_address_request(WorkerData& data, Account account, std::optional<std::uint64_t> request_id) {
  if (account == brevisto::proto::AMP_) return get_amp_recv_address(data, request_id);
  WalletState* state = state_of(data);
  if (account != brevisto::proto::REG || !state || !state->kit) {
    return recv_address_failed(data, brevisto::proto::REG, request_id, "wallet not found");
  }
  auto address = get_recv_address(*state->kit, data.settings.next_recv_address_index);
  if (!address) return recv_address_failed(data, account, request_id, address.error());
  save_settings(data);
  From msg;
  msg.mutable_recv_address()->mutable_addr()->set_addr(address->address);
  msg.mutable_recv_address()->set_account(account);
  if (request_id) msg.mutable_recv_address()->set_request_id(*request_id);
  send_to_app(data.app_sender, msg);
  data.wallet_data->last_recv_address = msg.recv_address().addr();
  state->last_recv_kit_address = *address;
}

// A logged-in wallet's AMP account that has no session yet (its
// registration runs beside the login) or whose session has no connection:
// nothing was asked of its backend.
bool amp_account_unreachable(WorkerData& data, std::string_view error) {
  return state_of(data) && (!amp_session_of(data) || error == kAmpDisconnected);
}

// What a list's reply says of an AMP account it leaves out; nothing when the
// wallet has no AMP account at all (no backend on its network).
std::optional<brevisto::proto::MissingAccount> amp_missing(WorkerData& data) {
  const WalletState* state = state_of(data);
  if (!state || (!amp_session_of(data) && !state->amp_registration)) return std::nullopt;
  if (brevisto_amp::amp_endpoint(amp_backend_profile(data.env), data.proxy).empty()) return std::nullopt;
  brevisto::proto::MissingAccount missing;
  missing.set_account(brevisto::proto::AMP_);
  // While the account is not registered yet, the last attempt's error says why.
  const bool failed = !amp_session_of(data) && state->amp_registration && state->amp_registration->last_error;
  missing.set_reason(failed ? *state->amp_registration->last_error : std::string(kAmpDisconnected));
  return missing;
}

// What a list of the single-signature account says of the accounts whose
// first scan the wallet stopped waiting for; nothing when there are none.
std::optional<brevisto::proto::MissingAccount> kit_missing(WorkerData& data) {
  if (!data.wallet_data || data.wallet_data->late_accounts.empty()) return std::nullopt;
  std::string reason;
  for (const auto& [account, why] : data.wallet_data->late_accounts) reason += (reason.empty() ? "" : "; ") + why;
  brevisto::proto::MissingAccount missing;
  missing.set_account(brevisto::proto::REG);
  missing.set_reason(std::move(reason));
  return missing;
}

// The AMP account's issued addresses, pointer 0 up to the highest.
void load_amp_addresses(WorkerData& data) {
  From msg;
  auto* out = msg.mutable_load_addresses();
  out->set_account(brevisto::proto::AMP_);
  auto* amp = amp_session_of(data);
  auto addresses = amp ? amp->addresses()
                       : std::expected<std::vector<brevisto_amp::AmpAddress>, std::string>(std::unexpected("no wallet_data"));
  if (!addresses && amp_account_unreachable(data, addresses.error())) {
    // Like its transactions: an AMP account the wallet cannot reach yet
    // lists nothing, and the regular account's list stands alone.
    log::warn(kWalletGlueTarget, "AMP addresses left out: {}", amp ? addresses.error() : "no AMP session");
    if (auto missing = amp_missing(data)) *out->mutable_missing_account() = std::move(*missing);
  } else if (!addresses) {
    log::error(kWalletGlueTarget, "loading addresses failed: {}", addresses.error());
    out->set_error_msg(addresses.error());
  } else {
    for (const auto& a : *addresses) {
      auto* item = out->add_addresses();
      item->set_address(a.address.to_string());
      item->set_unconfidential_address(a.address.to_unconfidential().to_string());
      item->set_index(a.pointer);
      item->set_is_internal(false);
      item->set_script_type(brevisto::proto::ScriptType::P2SH);
    }
  }
  send_to_app(data.app_sender, std::move(msg));
}

void load_addresses_request(WorkerData& data, Account account) {
  if (account == brevisto::proto::AMP_) return load_amp_addresses(data);
  From msg;
  auto* out = msg.mutable_load_addresses();
  out->set_account(account);
  WalletState* state = state_of(data);
  auto addresses = account == brevisto::proto::REG && state && state->kit
                       ? kit_addresses(data, *state->kit)
                       : std::expected<std::vector<KitAddress>, std::string>(std::unexpected("no wallet_data"));
  if (!addresses) {
    log::error(kWalletGlueTarget, "loading addresses failed: {}", addresses.error());
    out->set_error_msg(addresses.error());
  } else {
    for (const auto& a : *addresses) {
      auto* item = out->add_addresses();
      item->set_address(a.address);
      item->set_unconfidential_address(a.unconfidential_address);
      item->set_index(a.index);
      item->set_is_internal(a.is_change);
      item->set_script_type(script_type_of(a.kind));
    }
  }
  send_to_app(data.app_sender, std::move(msg));
}

// Every unspent output of the loaded wallet's accounts.
std::vector<WalletUtxo> all_utxos(const WalletState& state) {
  std::vector<WalletUtxo> out;
  for (const auto& [account, utxos] : state.utxos) out.insert(out.end(), utxos.begin(), utxos.end());
  return out;
}

}  // namespace

void store_reg_info(WorkerData& data, const std::shared_ptr<WalletState>& wallet, RegInfo reg) {
  std::weak_ptr<WalletState> bound = wallet;
  (void)data.worker_sender.send(HelperJob{[bound, reg = std::move(reg)](WorkerData& d) {
    auto w = bound.lock();
    if (!w || w.get() != state_of(d)) return;
    d.settings.reg_info = reg;
    save_settings(d);
  }});
}

namespace {

void schedule_amp_registration(WorkerData& data, WalletState::PendingAmpRegistration& pending) {
  const auto delay = std::chrono::duration_cast<Clock::Instant::duration>(pending.retry.next_delay());
  pending.due = data.clock->now() + delay;
  log::debug(kWalletGlueTarget, "next AMP registration in {} ms",
             std::chrono::duration_cast<std::chrono::milliseconds>(delay).count());
  data.timers.schedule(pending.due, TimerKind::RestartWalletSession);
}

// The result of one attempt, for the wallet it was made for if that is
// still the loaded one.
void on_amp_registration(WorkerData& data, const std::weak_ptr<WalletState>& bound, std::uint64_t attempt,
                         std::expected<RegInfo, std::string> result) {
  auto wallet = bound.lock();
  if (!wallet || wallet.get() != state_of(data) || !wallet->amp_registration) return;
  auto& pending = *wallet->amp_registration;
  // An attempt that a newer one replaced (on a new proxy) failed before it
  // heard so, or because it was stopped: the newer one goes on. Its success
  // still counts.
  if (attempt != pending.attempts && !result) return;
  pending.running = false;
  pending.waiting = false;
  if (!result) {
    log::error(kWalletGlueTarget, "AMP registration failed: {}", result.error());
    pending.last_error = result.error();
    schedule_amp_registration(data, pending);
    return;
  }
  log::info(kWalletGlueTarget, "AMP registration succeed");
  data.settings.reg_info = *result;
  save_settings(data);
  auto registered = std::move(pending.registered);
  wallet->amp_registration.reset();
  if (registered) registered(data, *result, wallet);
}

void launch_amp_registration(WorkerData& data, const std::shared_ptr<WalletState>& wallet);

// The loaded wallet's attempt that waited for an earlier one to stop.
void launch_waiting_amp_registration(WorkerData& data) {
  WalletState* wallet = state_of(data);
  if (!wallet || !wallet->amp_registration || !wallet->amp_registration->waiting || data.amp_attempt) return;
  launch_amp_registration(data, data.wallet_data->state);
}

// Starts the attempt numbered last on its helper thread, through the proxy
// in force now. The thread ends the attempt's runtime itself and reports
// its end (with its result) through the worker channel; the worker waits
// for it only as it exits.
void launch_amp_registration(WorkerData& data, const std::shared_ptr<WalletState>& wallet) {
  auto& pending = *wallet->amp_registration;
  static std::atomic<std::uint64_t> serials{0};
  auto run = std::make_shared<AmpRegistrationRun>();
  run->serial = ++serials;
  data.amp_attempt = run;
  pending.waiting = false;
  pending.proxy = data.proxy;
  pending.stop = {};
  pending.stop.source = run->stop;
  std::weak_ptr<WalletState> bound = wallet;
  try {
    std::thread([ticket = data.job_threads->enter(), bound, sender = data.worker_sender, attempt = pending.attempt,
                 proxy = data.proxy, number = pending.attempts, serial = run->serial,
                 stop = run->stop.get_token()]() mutable {
      auto result = attempt(proxy, stop);
      (void)sender.send(HelperJob{[bound, number, serial, result = std::move(result)](WorkerData& d) mutable {
        if (d.amp_attempt && d.amp_attempt->serial == serial) d.amp_attempt.reset();
        on_amp_registration(d, bound, number, std::move(result));
        launch_waiting_amp_registration(d);
      }});
    }).detach();
  } catch (const std::system_error&) {
    base::panic("must not fail");
  }
}

// A new attempt of `wallet`'s pending registration. One still under way
// (of this wallet or an earlier one) is asked to stop first, and the new
// one starts once it has ended: the worker never waits for it.
void run_amp_registration(WorkerData& data, const std::shared_ptr<WalletState>& wallet) {
  auto& pending = *wallet->amp_registration;
  pending.running = true;
  pending.proxy = data.proxy;
  ++pending.attempts;
  if (data.amp_attempt) {
    log::debug(kWalletGlueTarget, "AMP registration waits for the attempt under way to stop");
    data.amp_attempt->stop.request_stop();
    pending.waiting = true;
    return;
  }
  launch_amp_registration(data, wallet);
}

// After new network or proxy settings, which cancelled the retry timer: a
// registration waiting for its next attempt makes it now, and one under
// way through another proxy is made again through the one in force.
void rearm_amp_registration(WorkerData& data) {
  WalletState* wallet = state_of(data);
  if (!wallet || !wallet->amp_registration) return;
  auto& pending = *wallet->amp_registration;
  if (pending.running && pending.proxy == data.proxy) return;
  pending.retry.reset();
  run_amp_registration(data, data.wallet_data->state);
}

}  // namespace

void stop_amp_registration(WorkerData& data) {
  if (data.amp_attempt) data.amp_attempt->stop.request_stop();
}

void start_amp_registration(WorkerData& data, const std::shared_ptr<WalletState>& wallet,
                            WalletState::PendingAmpRegistration pending) {
  wallet->amp_registration.emplace(std::move(pending));
  run_amp_registration(data, wallet);
}

void retry_amp_registration(WorkerData& data) {
  WalletState* wallet = state_of(data);
  if (!wallet || !wallet->amp_registration) return;
  auto& pending = *wallet->amp_registration;
  if (pending.running) return;
  if (data.clock->now() < pending.due) {
    // Another user of the timer kind may have dropped this entry.
    data.timers.schedule(pending.due, TimerKind::RestartWalletSession);
    return;
  }
  run_amp_registration(data, data.wallet_data->state);
}

std::expected<ElectrumEndpoint, std::string> selected_electrum_server(const WorkerData& data) {
  return electrum_endpoint(electrum_server_setting(data.network_settings), brevisto_types::env_data(data.env).network,
                           electrum_hosts(data.env));
}

namespace {

// Builds and blinds a transaction of the loaded wallet for `request`,
// choosing among `utxos`. A preview hands out no change address: its change
// goes to the next unused one, which the next real transaction takes again.
std::expected<CreatedTransaction, std::string> build_wallet_tx(WorkerData& data, WalletState& state,
                                                               const brevisto::proto::CreateTx& request,
                                                               std::span<const WalletUtxo> utxos,
                                                               bool preview = false) {
  SendContext context;
  context.env = data.env;
  context.utxos = utxos;
  context.change_address = [kit = state.kit, preview]() -> std::expected<KitAddress, std::string> {
    auto address = preview ? kit->address(true, std::nullopt) : kit->change_address();
    if (!address) return std::unexpected(std::string(text(address.error())));
    return std::move(*address);
  };
  // The AMP account has no change chain: its change goes to a new receive address.
  if (auto* amp = amp_session_of(data)) {
    context.amp_change_address = [amp]() -> std::expected<std::string, std::string> {
      auto address = amp->receive_address();
      if (!address) return std::unexpected(address.error());
      return address->address.to_string();
    };
  }
  // Change of the stablecoins and of L-BTC stays in the single-signature account.
  for (const auto& [id, asset] : data.known_assets)
    if (asset.market_type == brevisto_api::MarketType::Stablecoin) context.single_sig_change_assets.push_back(id.bytes);
  context.payjoin_url = payjoin_url_setting(data.env);
  std::optional<brevisto_common::HttpClient> http;
  if (request.has_fee_asset_id()) {
    brevisto_common::HttpClientOptions options;
    if (data.proxy) options.proxy = data.proxy->to_string();
    context.http = &http.emplace(std::move(options));
  }
  return create_tx(context, request);
}

// The AMP session's co-signing of the AMP inputs; none without an AMP session.
AmpInputSigner amp_input_signer(WorkerData& data) {
  auto* amp = amp_session_of(data);
  if (!amp) return {};
  return [amp](elements::Transaction tx, std::span<const WalletUtxo> inputs, std::vector<std::string> nonces) {
    return amp->sign_amp_inputs(std::move(tx), inputs, std::move(nonces));
  };
}

}  // namespace

std::expected<brevisto::proto::CreatedTx, std::string> create_wallet_tx(WorkerData& data,
                                                                       const brevisto::proto::CreateTx& request) {
  WalletState* state = state_of(data);
  if (!state || !state->kit) return std::unexpected(std::string("no wallet_data"));
  const std::vector<WalletUtxo> utxos = all_utxos(*state);
  auto created = build_wallet_tx(data, *state, request, utxos);
  if (!created) return std::unexpected(created.error());
  brevisto::proto::CreatedTx reply = created->reply;
  state->created_txs.insert_or_assign(reply.id(), std::move(*created));
  return reply;
}

std::expected<brevisto::proto::CreatedTx, std::string> preview_wallet_tx(WorkerData& data,
                                                                        const brevisto::proto::CreateTx& request) {
  WalletState* state = state_of(data);
  if (!state || !state->kit) return std::unexpected(std::string("no wallet_data"));
  const std::vector<WalletUtxo> utxos = all_utxos(*state);
  auto created = build_wallet_tx(data, *state, request, utxos, true);
  if (!created) return std::unexpected(created.error());
  return created->reply;
}

std::expected<SignedWalletTx, std::string> sign_new_wallet_tx(WorkerData& data,
                                                              const brevisto::proto::CreateTx& request,
                                                              std::span<const WalletUtxo> utxos) {
  WalletState* state = state_of(data);
  if (!state || !state->kit) return std::unexpected(std::string("no wallet_data"));
  if (!state->signing_key && !state->jade) return std::unexpected(std::string("signing with this wallet is not available"));
  auto created = build_wallet_tx(data, *state, request, utxos);
  if (!created) return std::unexpected(created.error());
  auto signed_tx = state->signing_key
                       ? sign_created_tx(*created, *state->signing_key, state->kit->mainnet(), amp_input_signer(data))
                       : jade_sign_wallet_tx(data, *state, *created);
  if (!signed_tx) return std::unexpected(signed_tx.error());
  if (auto ok = check_before_sending("order funding", *signed_tx, created_tx_checks(*created)); !ok)
    return std::unexpected(ok.error());
  return SignedWalletTx{std::move(*created), std::move(*signed_tx)};
}

std::vector<WalletUtxo> wallet_utxos(const WalletState& state) { return all_utxos(state); }

const WalletUtxo* find_wallet_utxo(const WalletState& state, const elements::OutPoint& outpoint) {
  for (const auto& [account, list] : state.utxos) {
    for (const auto& utxo : list) {
      if (utxo.txid == outpoint.txid && utxo.vout == outpoint.index) return &utxo;
    }
  }
  return nullptr;
}

elements::Bytes final_witness_bytes(const std::vector<elements::Bytes>& stack) {
  elements::Bytes out;
  elements::write_compact_size(out, stack.size());
  for (const auto& item : stack) {
    elements::write_compact_size(out, item.size());
    out.insert(out.end(), item.begin(), item.end());
  }
  return out;
}

namespace {

void create_tx_request(WorkerData& data, const brevisto::proto::CreateTx& request) {
  From msg;
  auto* out = msg.mutable_create_tx_result();
  if (request.has_request_id()) out->set_request_id(request.request_id());
  auto created = create_wallet_tx(data, request);
  if (!created) {
    log::debug(kWalletGlueTarget, "creating tx failed: {}", created.error());
    out->set_error_msg(created.error());
  } else {
    *out->mutable_created_tx() = std::move(*created);
  }
  send_to_app(data.app_sender, std::move(msg));
}

TxOutSecrets stored_secrets(const OutputSecrets& s) {
  TxOutSecrets out;
  std::copy(s.asset.begin(), s.asset.end(), out.asset.bytes.begin());
  out.asset_bf.bytes = s.asset_bf;
  out.value_bf.bytes = s.value_bf;
  out.value = s.value;
  return out;
}


}  // namespace

std::expected<elements::Hash256, std::string> send_wallet_tx(WorkerData& data, const std::string& id) {
  using Fail = std::unexpected<std::string>;
  WalletState* state = state_of(data);
  if (!state || !state->kit) return Fail("wallet not found");
  if (!state->created_txs.contains(id)) return Fail("can't find created tx");
  if (!state->signing_key && !state->jade) return Fail("signing with this wallet is not available");
  auto sent = state->signing_key
                  ? send_tx(state->created_txs, id, *state->signing_key, state->kit->mainnet(), *state->kit,
                            amp_input_signer(data))
                  : jade_send_tx(data, *state, id);
  if (!sent) return Fail(sent.error());

  const std::string txid = hex_of(sent->txid);
  log::info(kWalletGlueTarget, "tx broadcast: {}", txid);
  // The secrets of the outputs this wallet made (the fee output has none).
  std::vector<TxOutSecrets> secrets;
  for (const auto& s : sent->output_secrets) {
    if (s.asset_bf == elements::Hash256{} && s.value_bf == elements::Hash256{}) continue;
    secrets.push_back(stored_secrets(s));
  }
  if (!secrets.empty()) {
    data.settings.tx_secrets[txid_key(sent->txid)] = std::move(secrets);
    save_settings(data);
  }
  if (!data.wallet_data) base::panic("must be set");
  data.wallet_data->pending_sent_txid = sent->txid;
  data.wallet_data->pending_sent_request_id.reset();
  wake_kit_sync(data);
  return sent->txid;
}

namespace {

void send_tx_request(WorkerData& data, const To::SendTx& request) {
  auto sent = send_wallet_tx(data, request.id());
  if (!sent) {
    log::error(kWalletGlueTarget, "sending tx failed: {}", sent.error());
    From msg;
    msg.mutable_send_result()->set_error_msg(sent.error());
    if (request.has_request_id()) msg.mutable_send_result()->set_request_id(request.request_id());
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  // Its result comes once the wallet's sync sees the transaction.
  if (request.has_request_id()) data.wallet_data->pending_sent_request_id = request.request_id();
}

void load_utxos_request(WorkerData& data, Account account) {
  From msg;
  auto* out = msg.mutable_load_utxos();
  out->set_account(account);
  auto fail = [&](const std::string& error) {
    log::error(kWalletGlueTarget, "loading utxos failed: {}", error);
    out->clear_utxos();
    out->set_error_msg(error);
    send_to_app(data.app_sender, std::move(msg));
  };
  auto session = get_session(data, account);
  auto utxos = session ? (*session)->load_utxos()
                       : std::expected<std::vector<WalletUtxo>, std::string>(std::unexpected(session.error()));
  if (!utxos && account == brevisto::proto::AMP_ && amp_account_unreachable(data, utxos.error())) {
    log::warn(kWalletGlueTarget, "AMP unspent outputs left out: {}", utxos.error());
    if (auto missing = amp_missing(data)) *out->mutable_missing_account() = std::move(*missing);
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  if (!utxos) return fail(utxos.error());
  if (account == brevisto::proto::AMP_) {
    // Each AMP output pays to the address derived for its pointer.
    for (const auto& utxo : *utxos) {
      auto* item = out->add_utxos();
      item->set_txid(hex_of(utxo.txid));
      item->set_vout(utxo.vout);
      item->set_asset_id(hex_of(utxo.asset));
      item->set_amount(static_cast<std::int64_t>(std::min<std::uint64_t>(utxo.value, INT64_MAX)));
      auto address = elements::address_from_script(utxo.script_pubkey, brevisto_amp::network_record(
          static_cast<brevisto_amp::AmpNetwork>(brevisto_types::env_data(data.env).network)).params);
      if (address) item->set_address(address->to_string());
      item->set_is_internal(false);
      item->set_is_confidential(!utxo.asset_commitment.is_explicit());
    }
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  WalletState* state = state_of(data);
  if (!state || !state->kit) return fail("no wallet_data");
  auto addresses = kit_addresses(data, *state->kit);
  if (!addresses) return fail(addresses.error());
  std::map<std::tuple<WalletScriptKind, bool, std::uint32_t>, const KitAddress*> by_path;
  for (const auto& a : *addresses) by_path[{a.kind, a.is_change, a.index}] = &a;
  for (const auto& utxo : *utxos) {
    auto address = by_path.find({utxo.kind, utxo.is_internal, utxo.index});
    if (address == by_path.end()) {
      return fail(fmt::format("address {}/{} not found", utxo.index, utxo.is_internal ? "true" : "false"));
    }
    auto* item = out->add_utxos();
    item->set_txid(hex_of(utxo.txid));
    item->set_vout(utxo.vout);
    item->set_asset_id(hex_of(utxo.asset));
    item->set_amount(utxo.value);
    item->set_address(address->second->address);
    item->set_is_internal(utxo.is_internal);
    item->set_is_confidential(utxo.confidential);
  }
  if (auto missing = kit_missing(data)) *out->mutable_missing_account() = std::move(*missing);
  send_to_app(data.app_sender, std::move(msg));
}

void load_transactions_request(WorkerData& data) {
  From msg;
  auto* out = msg.mutable_load_transactions();
  WalletState* state = state_of(data);
  if (!state || !state->kit) {
    out->set_error_msg("wallet not found");
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  // One helper thread per session (single-signature first, then AMP),
  // joined in that order. The first error, in that order, ends the request
  // with that error; an AMP session that has no connection asked nothing
  // of its backend, and while it has none the list holds the other
  // account's transactions (an unreachable backend never holds the list).
  std::vector<std::pair<Account, std::future<std::expected<SessionTxs, std::string>>>> loads;
  for (const Account account : {brevisto::proto::REG, brevisto::proto::AMP_}) {
    auto session = get_session(data, account);
    if (!session) continue;
    loads.emplace_back(account, std::async(std::launch::async, [session = *session] {
                         return session->load_transactions(std::nullopt);
                       }));
  }
  std::vector<std::vector<WalletTx>> lists;
  std::optional<std::string> error;
  std::uint32_t tip = chain_tip(*state);
  // The reply says so when the AMP account is left out.
  bool amp_left_out = !amp_session_of(data);
  for (auto& [account, load] : loads) {
    auto txs = load.get();
    if (!txs) {
      if (account == brevisto::proto::AMP_ && txs.error() == kAmpDisconnected) {
        log::warn(kWalletGlueTarget, "AMP transactions left out: {}", txs.error());
        amp_left_out = true;
      } else if (!error) {
        error = std::move(txs.error());
      }
      continue;
    }
    tip = std::max(tip, txs->tip_height);
    lists.push_back(std::move(txs->txs));
  }
  if (error) {
    out->set_error_msg(*error);
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  const auto merged = merge_txs_by_txid(lists);
  std::vector<elements::Hash256> assets;
  for (const auto& tx : merged) {
    for (const auto& s : tx.outputs) assets.push_back(s.asset);
    for (const auto& s : tx.inputs) assets.push_back(s.asset);
  }
  ensure_assets_known(data, assets);
  for (const auto& tx : merged) *out->add_txs() = wallet_tx_to_item(memo_of(data, tx.txid), tip, tx);
  // One account is named: the AMP account when it is left out, else a late
  // single-signature one.
  auto missing = amp_left_out ? amp_missing(data) : std::nullopt;
  if (!missing) missing = kit_missing(data);
  if (missing) *out->mutable_missing_account() = std::move(*missing);
  send_to_app(data.app_sender, std::move(msg));
}

}  // namespace

void show_transaction_request(WorkerData& data, const To::ShowTransaction& request) {
  if (!data.wallet_data) return;
  std::optional<elements::Hash256> txid;
  if (request.has_txid()) {
    auto text = txid_text(request.txid());
    if (!text) {
      log::warn(kWalletGlueTarget, "show transaction ignored: invalid txid");
      return;
    }
    auto internal = elements::hex_decode_reversed(*text);
    txid.emplace();
    std::copy(internal->begin(), internal->end(), txid->begin());
  }
  data.wallet_data->show_txid = txid;
  load_account_txs(data, brevisto::proto::REG);
  load_account_txs(data, brevisto::proto::AMP_);
}

namespace {

// A session on the worker's current Electrum server choice, proxy and app
// state; its events come back as wallet notifications of REG for `wallet`.
std::expected<std::shared_ptr<KitSession>, SessionError> start_kit_session(WorkerData& data, KitStartParams params,
                                                                           const std::shared_ptr<WalletState>& wallet) {
  params.server = electrum_server_setting(data.network_settings);
  params.hosts = electrum_hosts(data.env);
  params.proxy = data.proxy;
  params.app_active = data.app_active;
  auto sender = data.worker_sender;
  return KitSession::start(std::move(params), [sender, bound = std::weak_ptr<WalletState>(wallet)](KitEvent event) {
    queue_wallet_notification(sender, brevisto::proto::REG, wallet_event_of(event), bound);
  });
}

// The AMP registration of a recovery phrase, unless the settings hold this
// wallet's record: through the phrase's signer, on a helper thread, beside
// the session, which connects on its own. A backend that cannot be reached
// or refuses leaves the record for a later attempt. Local regtest
// without a backend makes its record without one.
// Registers a software wallet's AMP account when it has none stored yet;
// true when a registration now runs on its helper thread.
bool register_phrase_amp(WorkerData& data, const AmpStartParams& params, const std::shared_ptr<WalletState>& wallet) {
  const bool same_wallet = data.settings.login_id == login_id_of(LoginChoice{LoginChoice::Mnemonic{params.mnemonic}});
  const bool stored = same_wallet && data.settings.reg_info;
  if (makes_local_amp_record(data, params.profile)) {
    if (stored) return false;
    log::debug(kWalletGlueTarget, "try register...");
    store_reg_info(data, wallet, local_amp_record());
    return false;
  }
  if (brevisto_amp::amp_endpoint(params.profile, params.proxy).empty()) return false;
  if (stored && !is_local_amp_record(*data.settings.reg_info)) return false;
  auto signer = brevisto_amp::SwSigner::create(params.mnemonic, params.network);
  if (!signer) return false;  // the session's start reports the phrase
  auto shared = std::make_shared<const brevisto_amp::SwSigner>(std::move(*signer));
  WalletState::PendingAmpRegistration pending;
  pending.attempt = [shared, profile = params.profile, key = *shared->master_blinding_key(),
                     clock = data.amp_clock](const std::optional<brevisto_types::ProxyAddress>& proxy,
                                             std::stop_token stop) {
    return register_amp_account(shared, proxy, profile, key, std::move(stop), clock);
  };
  start_amp_registration(data, wallet, std::move(pending));
  return true;
}

std::shared_ptr<WalletSession> open_phrase_amp_session(WorkerData& data, AmpStartParams params,
                                                       const std::shared_ptr<WalletState>& wallet) {
  auto sender = data.worker_sender;
  auto notify = [sender, bound = std::weak_ptr<WalletState>(wallet)](WalletEvent event) {
    queue_wallet_notification(sender, brevisto::proto::AMP_, std::move(event), bound);
  };
  auto started = AmpSession::start(std::move(params), std::move(notify));
  if (!started) {
    log::error(kWalletGlueTarget, "starting the AMP session failed: {}", started.error());
    return nullptr;
  }
  return *started;
}

// The AMP account of a software wallet beside the single-signature one; its
// events come back as wallet notifications of AMP_. A session that cannot
// start leaves the AMP account out. A first registration runs beside the
// login and the session follows its success: both at once would each log
// in and could each make the account's AMP subaccount.
std::shared_ptr<WalletSession> start_amp_session(WorkerData& data, const std::string& mnemonic,
                                                 brevisto_types::Network network,
                                                 const std::shared_ptr<WalletState>& wallet) {
  AmpStartParams params;
  params.data_dir = data.data_dir;
  params.legacy_dir = data.work_dir;
  params.mnemonic = mnemonic;
  params.network = static_cast<brevisto_amp::AmpNetwork>(network);
  params.proxy = data.proxy;
  params.app_active = data.app_active;
  params.profile = amp_backend_profile(data.env);
  params.clock = data.amp_clock;
  if (register_phrase_amp(data, params, wallet)) {
    wallet->amp_registration->registered = [params](WorkerData& d, const RegInfo&,
                                                    const std::shared_ptr<WalletState>& w) {
      // On the proxy and app state of now, not of the login.
      AmpStartParams now = params;
      now.proxy = d.proxy;
      now.app_active = d.app_active;
      if (auto session = open_phrase_amp_session(d, std::move(now), w)) d.wallet_data->amp_session = std::move(session);
    };
    return nullptr;
  }
  return open_phrase_amp_session(data, std::move(params), wallet);
}

}  // namespace

std::expected<OpenedWallet, std::string> open_kit_session(WorkerData& data, KitStartParams params) {
  // Transactions are dated by the worker's wall clock when first seen.
  params.wall_clock = [clock = data.clock] { return clock->wall_now(); };
  // The state is made first: the session's events are bound to it.
  auto state = std::make_shared<WalletState>();
  auto started = start_kit_session(data, std::move(params), state);
  if (!started) return std::unexpected(std::string(text(started.error())));
  auto kit = std::move(*started);
  OpenedWallet opened;
  for (std::size_t i = 0; i < kit->account_count(); ++i) {
    if (kit->account_kind(i) == WalletScriptKind::P2wpkh) opened.native_segwit_descriptor = kit->descriptor(i);
    if (kit->account_kind(i) == WalletScriptKind::P2shP2wpkh) opened.nested_segwit_descriptor = kit->descriptor(i);
  }
  state->kit = kit;
  opened.reg_session = kit;
  opened.state = std::move(state);
  return opened;
}

std::expected<OpenedWallet, std::string> open_kit_wallet(WorkerData& data, const LoginChoice& choice,
                                                         const std::string& cache_dir) {
  const auto* phrase = std::get_if<LoginChoice::Mnemonic>(&choice.value);
  if (!phrase) return open_jade_wallet(data, std::get<LoginChoice::Jade>(choice.value).jade_id, cache_dir);
  KitStartParams params;
  params.cache_dir = cache_dir;
  params.env = data.env;
  params.keys = RecoveryPhrase{phrase->mnemonic};
  auto opened = open_kit_session(data, std::move(params));
  if (!opened) return opened;
  auto signing_key = master_key_from_phrase(phrase->mnemonic, opened->state->kit->mainnet());
  if (!signing_key) return std::unexpected(signing_key.error());
  opened->state->signing_key = std::move(*signing_key);
  opened->amp_session = start_amp_session(data, phrase->mnemonic, opened->state->kit->network(), opened->state);
  return opened;
}

void sync_wallet(WorkerData& data, Account account) {
  log::debug(kWalletGlueTarget, "sync wallet {}", account_log_name(account));
  // The AMP account has no session yet: nothing to sync.
  if (account != brevisto::proto::REG && data.wallet_data && !data.wallet_data->amp_session) return;
  auto session = get_session(data, account);
  WalletState* state = state_of(data);
  if (!session || !state) {
    process_wallet_sync_result(data, account, 0, std::unexpected(std::string("wallet not found")));
    return;
  }
  const std::uint64_t ticket = ++state->sync_issued[account];
  run_job(
      data, account, [session = *session] { return session->load_utxos(); },
      [account, ticket](WorkerData& d, std::expected<std::vector<WalletUtxo>, std::string> result) {
        process_wallet_sync_result(d, account, ticket, std::move(result));
      });
}

void load_account_txs(WorkerData& data, Account account) {
  auto session = get_session(data, account);
  if (!session) return;
  // The transactions the worker keeps current: a session may leave out the
  // ones confirmed well below its tip (the app keeps those from its full
  // list), but never the one to show, which is picked from the result.
  const TxFilter filter{data.wallet_data ? data.wallet_data->show_txid : std::nullopt};
  WalletState* state = state_of(data);
  const std::uint64_t ticket = state ? ++state->load_issued[account] : 0;
  run_job(
      data, account, [session = *session, filter] { return session->load_transactions(filter); },
      [account, ticket](WorkerData& d, std::expected<SessionTxs, std::string> result) {
        process_account_txs_result(d, account, ticket, std::move(result));
      });
}

WalletState* loaded_wallet_state(WorkerData& data) { return state_of(data); }

AmpSession* amp_session_of(WorkerData& data) {
  return data.wallet_data ? dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get()) : nullptr;
}

void wake_kit_sync(WorkerData& data) {
  if (WalletState* state = state_of(data); state && state->kit) state->kit->wake();
}

namespace {

// Starts the single-signature session that a restart left out; a failure
// tries again at the reconnect back-off's pace, as a lost connection does.
void start_pending_kit(WorkerData& data) {
  WalletState* state = state_of(data);
  if (!state || state->kit || !state->kit_restart) return;
  auto started = start_kit_session(data, *state->kit_restart, data.wallet_data->state);
  if (!started) {
    const bool first_failure = state->kit_retry.current == state->kit_retry.initial;
    const auto delay = std::chrono::duration_cast<Clock::Instant::duration>(state->kit_retry.next_delay());
    log::error(kWalletGlueTarget, "restarting the wallet session failed: {}, next attempt in {} ms", text(started.error()),
               std::chrono::duration_cast<std::chrono::milliseconds>(delay).count());
    // Told once; the attempts go on quietly.
    if (first_failure) show_message(data, fmt::format("restarting the wallet session failed: {}", text(started.error())));
    data.timers.cancel(TimerKind::RestartWalletSession);
    data.timers.schedule(data.clock->now() + delay, TimerKind::RestartWalletSession);
    return;
  }
  log::debug(kWalletGlueTarget, "wallet session started");
  state->kit_restart.reset();
  state->kit_retry.reset();
  state->kit = *started;
  data.wallet_data->reg_session = std::move(*started);
  // A new session scans afresh: the accounts the old one left out stay out.
  leave_out_late_accounts(data);
}

}  // namespace

void remove_wallet_files(WorkerData& data) {
  if (WalletState* state = state_of(data); state && state->kit) {
    if (auto removed = state->kit->remove_stores(); !removed) {
      log::error(kWalletGlueTarget, "removing the wallet store failed: {}", removed.error());
    }
  }
  if (data.wallet_data) {
    if (auto amp = std::dynamic_pointer_cast<AmpSession>(data.wallet_data->amp_session)) amp->remove_cache();
  }
  const std::filesystem::path data_dir(data.data_dir);
  for (const auto& dir : {data_dir / "cache", data_dir / "amp", std::filesystem::path(data.work_dir) / "amp"}) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (ec) log::error(kWalletGlueTarget, "removing {} failed: {}", dir.string(), ec.message());
  }
}

void leave_out_late_accounts(WorkerData& data) {
  WalletState* state = state_of(data);
  if (!state || !state->kit || data.wallet_data->late_accounts.empty()) return;
  std::vector<std::size_t> late;
  for (const auto& [account, why] : data.wallet_data->late_accounts) late.push_back(account);
  state->kit->leave_out_until_scanned(late);
}

void restart_wallet_sessions(WorkerData& data) {
  WalletState* state = state_of(data);
  if (!state) return;
  // The keys, network and store of the login stay; server and proxy are
  // taken anew. The old sessions are dropped first, so that none of their
  // threads connects once the new settings are in force (job threads that
  // still hold them only read the wallet).
  if (state->kit) {
    state->kit_restart = state->kit->params();
    data.wallet_data->reg_session.reset();
    state->kit.reset();
  }
  if (auto amp = std::dynamic_pointer_cast<AmpSession>(data.wallet_data->amp_session)) {
    data.wallet_data->amp_session.reset();
    data.amp_connected = false;
    data.wallet_data->amp_session = AmpSession::restart(std::move(amp), data.proxy, data.app_active);
  }
  state->kit_retry.reset();
  data.timers.cancel(TimerKind::RestartWalletSession);
  start_pending_kit(data);
  rearm_amp_registration(data);
  log::debug(kWalletGlueTarget, "wallet sessions restarted");
}

bool handle_wallet_request(WorkerData& data, const To& msg) {
  switch (msg.msg_case()) {
    case To::kGetRecvAddress:
      get_recv_address_request(data, checked_account(msg.get_recv_address()),
                               msg.has_request_id() ? std::optional<std::uint64_t>(msg.request_id()) : std::nullopt);
      return true;
    case To::kLoadAddresses: load_addresses_request(data, checked_account(msg.load_addresses())); return true;
    case To::kLoadUtxos: load_utxos_request(data, checked_account(msg.load_utxos())); return true;
    case To::kLoadTransactions: load_transactions_request(data); return true;
    case To::kCreateTx: create_tx_request(data, msg.create_tx()); return true;
    case To::kSendTx: send_tx_request(data, msg.send_tx()); return true;
    case To::kShowTransaction: show_transaction_request(data, msg.show_transaction()); return true;
    default: return false;
  }
}

void install_wallet_hooks(WorkerHooks& hooks) {
  if (!hooks.open_wallet) hooks.open_wallet = open_kit_wallet;
  if (!hooks.sync_wallet) hooks.sync_wallet = sync_wallet;
  if (!hooks.wallet_request) hooks.wallet_request = handle_wallet_request;
  if (!hooks.wake_kit_sync) hooks.wake_kit_sync = wake_kit_sync;
  if (!hooks.on_network_changed) hooks.on_network_changed = restart_wallet_sessions;
  if (!hooks.on_proxy_changed) hooks.on_proxy_changed = restart_wallet_sessions;
  if (!hooks.retry_wallet_session) {
    hooks.retry_wallet_session = [](WorkerData& data) {
      start_pending_kit(data);
      retry_amp_registration(data);
    };
  }
  if (!hooks.register_addresses) hooks.register_addresses = register_addresses;
  if (!hooks.on_peg_status) hooks.on_peg_status = on_peg_status;
}

}  // namespace brevisto_client::worker

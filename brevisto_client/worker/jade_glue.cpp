/*
 * Connects the worker to a Jade: it opens a wallet from the device's keys, registers and starts
 * its AMP session, and has the device sign transactions and show addresses. App requests enter
 * through `handle_jade_request`; a payment runs from `jade_send_tx` through `jade_sign_wallet_tx`
 * and `jade_sign_created_tx` to `jade_sign_inputs`, which checks the device's signatures before
 * they reach a witness. Opening, signing and showing an address each begin with `jade_unlock`.
 * WorkerData carries what these flows share: the transports, the settings with the stored AMP
 * registration, and the open wallet.
 */
#include "brevisto_client/worker/jade_glue.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_amp/keys.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/jade_amp_signer.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_types/config.h"
#include "brevisto_jade/signing.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "elements/slip77.h"
#include "zkp/generator.h"
#include "zkp/unblind.h"

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <cmath>
#include <optional>
#include <set>

namespace brevisto_client::worker {

namespace log = base::log;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_jade::JadeMng;
using brevisto_jade::JadeMngStatus;

namespace {

constexpr std::string_view kJadeGlueTarget = "brevisto_client::worker::jade";

// No status at all means idle. The switch has no default, so a compiler that warns about unhandled
// enumerators points here when a status is added.
From::JadeStatus::Status status_of(std::optional<JadeMngStatus> s) {
  if (!s) return From::JadeStatus::IDLE;
  switch (*s) {
    case JadeMngStatus::SignTx: return From::JadeStatus::SIGN_TX;
    case JadeMngStatus::SignSwapOutput: return From::JadeStatus::SIGN_SWAP_OUTPUT;
    case JadeMngStatus::SignSwap: return From::JadeStatus::SIGN_SWAP;
    case JadeMngStatus::SignOfflineSwap: return From::JadeStatus::SIGN_OFFLINE_SWAP;
    case JadeMngStatus::Connecting: return From::JadeStatus::CONNECTING;
    case JadeMngStatus::ReadStatus: return From::JadeStatus::READ_STATUS;
    case JadeMngStatus::AuthUser: return From::JadeStatus::AUTH_USER;
    case JadeMngStatus::MasterBlindingKey: return From::JadeStatus::MASTER_BLINDING_KEY;
    case JadeMngStatus::SignMessage: return From::JadeStatus::SIGN_MESSAGE;
  }
  return From::JadeStatus::IDLE;
}

std::vector<std::uint32_t> path_of(const brevisto_types::AccountPath& p) { return {p.begin(), p.end()}; }

brevisto_jade::JadeMngOptions mng_options(const WorkerData& data) {
  brevisto_jade::JadeMngOptions o;
  o.proxy = data.proxy;
  o.extra_ca_file = data.pin_server.extra_ca_file;
  return o;
}

void reply_generic(brevisto::proto::GenericResponse* out, const std::expected<void, std::string>& result) {
  out->set_success(result.has_value());
  if (!result) out->set_error_msg(result.error());
}

}  // namespace

// Built on first use and then kept in `data`, so later calls share one set of transports. The
// status callback holds its own copy of the sender and no reference to `data`, so it does not
// depend on how long `data` lives.
brevisto_jade::JadeTransports& jade_transports(WorkerData& data) {
  if (!data.jade_transports) {
    AppSender sender = data.app_sender;
    data.jade_transports = std::make_shared<brevisto_jade::JadeTransports>([sender](std::optional<JadeMngStatus> s) {
      From msg;
      msg.mutable_jade_status()->set_status(status_of(s));
      send_to_app(sender, std::move(msg));
    });
  }
  return *data.jade_transports;
}

brevisto_jade::ReqNetwork network_of_env(brevisto_types::Env env) {
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: return brevisto_jade::ReqNetwork::Liquid;
    case brevisto_types::Network::LiquidTestnet: return brevisto_jade::ReqNetwork::TestnetLiquid;
    case brevisto_types::Network::LiquidRegtest: return brevisto_jade::ReqNetwork::LocaltestLiquid;
  }
  return brevisto_jade::ReqNetwork::Liquid;
}

// Asks for the device's state first, so that a Jade that is already unlocked is not sent through
// the user's authentication again. Success means ready for key and signing requests; the states
// other than Ready and Locked are errors with their own text.
std::expected<void, std::string> jade_unlock(brevisto_types::Env env, JadeMng& jade) {
  auto info = jade.get_version_info();
  if (!info) return std::unexpected(info.error().text());
  log::debug(kJadeGlueTarget, "jade state: {}", brevisto_jade::state_text(info->jade_state));
  switch (info->jade_state) {
    case brevisto_jade::JadeState::Ready:
      log::debug(kJadeGlueTarget, "jade already unlocked");
      return {};
    case brevisto_jade::JadeState::Locked: {
      // Held until this case returns, so the app shows the authentication status for as long as
      // the device waits for its user.
      auto guard = jade.status_guard(JadeMngStatus::AuthUser);
      auto unlocked = jade.auth_user({network_of_env(env)});
      if (!unlocked) return std::unexpected(unlocked.error().text());
      log::debug(kJadeGlueTarget, "jade unlock result: {}", *unlocked);
      // The call can succeed and still carry false: the device answered, but it was not unlocked.
      // That is kept apart from a failed exchange, whose own error text is returned above.
      if (!*unlocked) return std::unexpected(std::string("unlock failed"));
      return {};
    }
    case brevisto_jade::JadeState::Uninit: return std::unexpected(std::string("please initialize Jade first"));
    default:
      return std::unexpected(fmt::format("unexpected jade state: {}", brevisto_jade::state_text(info->jade_state)));
  }
}

namespace {

// One answer of the AMP connection, waited for until it comes or a stop is
// asked. A reply dropped unanswered counts as a receive error.
template <class T>
class StoppableReply {
 public:
  StoppableReply() : state_(std::make_shared<State>()) {}

  // The callback owns the guard through a shared pointer because a callback may be copied. When
  // the last copy goes away, the guard's destructor files a receive error, so `wait` wakes up even
  // if nobody ever answered. After a real answer that late error changes nothing, since `set`
  // keeps the first value.
  brevisto_amp::Reply<T> reply() const {
    auto guard = std::make_shared<Guard>(state_);
    return [guard](std::expected<T, brevisto_amp::AmpError> value) { guard->state->set(std::move(value)); };
  }

  // The answer, or nullopt once `stop` is requested.
  std::optional<std::expected<T, brevisto_amp::AmpError>> wait(const std::stop_token& stop) const {
    // False from the wait means that a stop was requested and there is still no value; an answer
    // that is already there is returned even after a stop. The value is moved out, so `wait` is
    // meant to be called once per reply.
    std::unique_lock lock(state_->mutex);
    if (!state_->changed.wait(lock, stop, [&] { return state_->value.has_value(); })) return std::nullopt;
    return std::move(*state_->value);
  }

 private:
  struct State {
    std::mutex mutex;
    // The `_any` variant is needed because plain std::condition_variable has no wait that takes a
    // stop token.
    std::condition_variable_any changed;
    std::optional<std::expected<T, brevisto_amp::AmpError>> value;
    void set(std::expected<T, brevisto_amp::AmpError> v) {
      {
        std::lock_guard lock(mutex);
        // The first value wins. Without this test the guard's receive error would overwrite an
        // answer that has arrived but has not been collected yet.
        if (value) return;
        value = std::move(v);
      }
      // Notified after the lock is released, so the woken waiter does not run straight into a held
      // mutex.
      changed.notify_all();
    }
  };
  struct Guard {
    explicit Guard(std::shared_ptr<State> s) : state(std::move(s)) {}
    ~Guard() { state->set(std::unexpected(brevisto_amp::AmpError::of(brevisto_amp::AmpError::Kind::RecvError))); }
    std::shared_ptr<State> state;
  };
  // Shared with the callbacks, so an answer that arrives after `wait` gave up on a stop still
  // lands in live memory.
  std::shared_ptr<State> state_;
};

constexpr std::string_view kRegistrationStopped = "AMP registration stopped";

}  // namespace

// Runs three steps in order, each waited for before the next: connect with the full signer, ask
// for a new address, and set up the custom login. The address supplies the service key and the
// path for the record; the custom login is what later watch-only sessions use. A failure or a stop
// at any step ends the registration without a record.
std::expected<RegInfo, std::string> register_amp_account(std::shared_ptr<const brevisto_amp::AmpSigner> signer,
                                                         const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                         const brevisto_amp::AmpBackendProfile& profile,
                                                         const elements::MasterBlindingKey& wallet_key,
                                                         std::stop_token stop,
                                                         std::shared_ptr<brevisto_common::ws::Clock> clock) {
  namespace amp = brevisto_amp;
  log::debug(kJadeGlueTarget, "try register...");
  // Declared first, so that it ends last: its destruction stops whatever
  // still runs on it.
  brevisto_common::ws::Runtime runtime(1);
  const auto stopped = [] { return std::unexpected(std::string(kRegistrationStopped)); };
  StoppableReply<amp::AmpHandle> connected;
  amp::amp_connect(runtime, amp::AmpLogin{std::move(signer)}, [](amp::AmpEvent) {}, proxy, profile.connect_timeout,
                   amp::AmpConnectOptions{profile, std::move(clock)}, connected.reply());
  auto handle = connected.wait(stop);
  if (!handle) return stopped();
  if (!*handle) return std::unexpected(handle->error().text());
  StoppableReply<amp::AmpAddress> new_address;
  // A command that cannot be handed over is reported as a send error at once, without waiting for
  // its reply.
  if (!(*handle)->send(amp::Command{amp::Command::NewAddress{new_address.reply()}})) {
    return std::unexpected(amp::AmpError::make(amp::AmpError::Kind::SendError, "new address").text());
  }
  auto address = new_address.wait(stop);
  if (!address) return stopped();
  if (!*address) return std::unexpected(address->error().text());
  // The path must have exactly four elements, because the record keeps the first three and drops
  // the address pointer. The check also keeps the `begin() + 3` below in range.
  if ((*address)->user_path.size() != 4) return std::unexpected(std::string("unexpected AMP address path"));
  // `start_watch_only_amp` derives its login from the same wallet key with the same function. The
  // two must stay alike, or the later session would log in with credentials that were never
  // registered.
  const auto [username, password] = amp_login_credentials(wallet_key);
  StoppableReply<void> sync;
  if (!(*handle)->send(amp::Command{amp::Command::SyncCustom{username, password, sync.reply()}})) {
    return std::unexpected(amp::AmpError::make(amp::AmpError::Kind::SendError, "sync custom").text());
  }
  auto synced = sync.wait(stop);
  if (!synced) return stopped();
  if (!*synced) return std::unexpected(synced->error().text());
  RegInfo reg;
  reg.amp_service_xpub = ExtendedPubKey::from_key((*address)->service_xpub);
  // Keeps the account's part of the path only: from {3', S', branch, P} the record gets {3', S',
  // branch}.
  reg.amp_user_path.assign((*address)->user_path.begin(), (*address)->user_path.begin() + 3);
  return reg;
}

// True only on the local test network and only when the profile gives no AMP endpoint. With an
// endpoint set, that network goes through the normal registration.
bool makes_local_amp_record(const WorkerData& data, const brevisto_amp::AmpBackendProfile& profile) {
  return data.env == brevisto_types::Env::LocalRegtest && brevisto_amp::amp_endpoint(profile, data.proxy).empty();
}

// Builds the same shape of record that `register_amp_account` returns, but from a constant service
// key and a computed path. The key is a compiled-in constant, so failing to parse it is a
// programming error and panics instead of returning an error.
RegInfo local_amp_record() {
  RegInfo reg;
  auto key = ExtendedPubKey::parse(brevisto_types::config::kLocalRegtestAmpServiceXpub);
  if (!key) base::panic("must be valid");
  reg.amp_service_xpub = std::move(*key);
  const auto path = brevisto_amp::user_path(1, 0);
  // Drops the pointer, here 0, just as a real registration does.
  reg.amp_user_path.assign(path.begin(), path.begin() + 3);
  return reg;
}

// The service key's text alone decides; the path is not compared.
bool is_local_amp_record(const RegInfo& reg) {
  return reg.amp_service_xpub.text == brevisto_types::config::kLocalRegtestAmpServiceXpub;
}

// The unlock comes before the key requests. The account keys and the blinding key are then read
// and the wallet is opened from them as a watch-only session, so no spending key leaves the
// device. An error from the AMP part fails the whole opening, but an AMP backend that cannot be
// reached does not, because registration runs later on its own.
std::expected<OpenedWallet, std::string> open_jade_wallet(WorkerData& data, const std::string& jade_id,
                                                          const std::string& cache_dir) {
  auto jade = JadeMng::create(jade_transports(data), jade_id, mng_options(data));
  if (!jade) return std::unexpected(jade.error().text());
  if (auto unlocked = jade_unlock(data.env, **jade); !unlocked) return std::unexpected(unlocked.error());

  const auto network = network_of_env(data.env);
  const auto& net = brevisto_types::env_network(data.env);
  // The empty path asks for the master public key. It is needed only for its fingerprint, which
  // goes into the watch-only keys and into the AMP record.
  auto root = (*jade)->get_xpub({network, {}});
  if (!root) return std::unexpected(root.error().text());
  auto native = (*jade)->get_xpub({network, path_of(net.native_account_path)});
  if (!native) return std::unexpected(native.error().text());
  auto nested = (*jade)->get_xpub({network, path_of(net.nested_account_path)});
  if (!nested) return std::unexpected(nested.error().text());
  auto root_key = elements::ExtendedKey::from_string(*root);
  if (!root_key) return std::unexpected(std::string(text(SessionError::InvalidXpub)));
  // The lambda limits the status to the one device call, so that it is over before the session is
  // opened.
  brevisto_jade::JadeResult<brevisto_jade::Bytes> blinding = [&] {
    auto guard = (*jade)->status_guard(JadeMngStatus::MasterBlindingKey);
    return (*jade)->get_master_blinding_key();
  }();
  if (!blinding) return std::unexpected(blinding.error().text());

  KitStartParams params;
  params.cache_dir = cache_dir;
  params.env = data.env;
  // The blinding key is moved away here, which is why the AMP start below asks the opened kit for
  // it instead of using `blinding` again.
  params.keys = JadeWatchOnly{std::move(*blinding), *native, *nested, root_key->fingerprint()};
  auto opened = open_kit_session(data, std::move(params));
  if (!opened) return opened;
  // Signing, unlocking and address checks look for the device in the wallet state, and they refuse
  // or skip their work when it is not there.
  opened->state->jade = *jade;
  auto amp = start_jade_amp_session(data, *jade, jade_id, opened->state->kit->master_blinding_key(), *native, *nested,
                                    root_key->fingerprint(), opened->state);
  if (!amp) return std::unexpected(amp.error());
  opened->amp_session = std::move(*amp);
  return opened;
}

namespace {

// A record completed with the keys a watch-only login of the Jade needs:
// the user key at the record's path read from the device, the wallet's
// blinding key and its account keys.
std::expected<RegInfo, std::string> with_jade_watch_only(const JadeAmpSigner& signer, RegInfo reg,
                                                         const elements::MasterBlindingKey& master_blinding_key,
                                                         const std::string& native, const std::string& nested,
                                                         const elements::Fingerprint& fingerprint) {
  // The record's path has three elements, so this is the key above the single addresses. Sessions
  // can derive each address's user key from it without asking the device.
  auto user_xpub = signer.xpub(reg.amp_user_path);
  if (!user_xpub) return std::unexpected(user_xpub.error().text());
  WatchOnly watch_only;
  watch_only.master_blinding_key.bytes = master_blinding_key;
  auto native_key = ExtendedPubKey::parse(native);
  auto nested_key = ExtendedPubKey::parse(nested);
  // Both keys are tested before either is used, since the lines below dereference them.
  if (!native_key || !nested_key) return std::unexpected(std::string(text(SessionError::InvalidXpub)));
  watch_only.native_xpub = *native_key;
  watch_only.nested_xpub = *nested_key;
  watch_only.amp_user_xpub = ExtendedPubKey::from_key(user_xpub->neuter());
  std::copy(fingerprint.begin(), fingerprint.end(), watch_only.master_xpub_fingerprint.bytes.begin());
  reg.watch_only = std::move(watch_only);
  return reg;
}

// The AMP registration of a Jade wallet: the account's registration
// through the device's signer, and the keys a watch-only login needs.
std::expected<RegInfo, std::string> register_jade_amp(brevisto_types::Env env,
                                                      const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                      const std::shared_ptr<JadeMng>& jade,
                                                      const brevisto_amp::AmpBackendProfile& profile,
                                                      const elements::MasterBlindingKey& master_blinding_key,
                                                      const std::string& native, const std::string& nested,
                                                      const elements::Fingerprint& fingerprint, std::stop_token stop,
                                                      std::shared_ptr<brevisto_common::ws::Clock> clock) {
  // The signer is shared because the registration's login takes a share of it, while it is still
  // needed afterwards to read the user key. `stop` reaches only the registration; the key request
  // that follows it is not interrupted.
  auto signer = std::make_shared<JadeAmpSigner>(jade, env);
  auto reg = register_amp_account(signer, proxy, profile, master_blinding_key, std::move(stop), std::move(clock));
  if (!reg) return reg;
  return with_jade_watch_only(*signer, std::move(*reg), master_blinding_key, native, nested, fingerprint);
}

}  // namespace

namespace {

brevisto_amp::AmpBackendProfile jade_amp_profile(const WorkerData& data) {
  return amp_backend_profile(data.env);
}

// The watch-only AMP session of a registered Jade wallet.
std::expected<std::shared_ptr<WalletSession>, std::string> start_watch_only_amp(
    WorkerData& data, const std::shared_ptr<JadeMng>& jade, const elements::MasterBlindingKey& master_blinding_key,
    const RegInfo& reg, const std::shared_ptr<WalletState>& wallet) {
  namespace amp = brevisto_amp;
  // Cast by number, as in `JadeAmpSigner::network`, so the two enums must agree.
  const auto network = static_cast<amp::AmpNetwork>(brevisto_types::env_data(data.env).network);
  const auto [username, password] = amp_login_credentials(master_blinding_key);
  AmpStartParams params;
  params.data_dir = data.data_dir;
  params.legacy_dir = data.work_dir;
  params.network = network;
  params.proxy = data.proxy;
  params.app_active = data.app_active;
  params.profile = jade_amp_profile(data);
  params.clock = data.amp_clock;
  // `reg.watch_only` is used without a test, so the record must already be complete. The stored
  // record has been tested for it by the caller, and `with_jade_watch_only` fills it in for new
  // ones.
  params.watch_only = amp::AmpWatchOnlyLogin{username, password, reg.watch_only->amp_user_xpub.key(),
                                             master_blinding_key, network};
  params.jade_signer = std::make_shared<JadeAmpSigner>(jade, data.env);
  auto sender = data.worker_sender;
  // The callback holds the wallet weakly: a running session must not keep a closed wallet's state
  // alive. The sender is copied, so the callback needs nothing from `data`.
  auto notify = [sender, bound = std::weak_ptr<WalletState>(wallet)](WalletEvent event) {
    queue_wallet_notification(sender, brevisto::proto::AMP_, std::move(event), bound);
  };
  auto started = AmpSession::start(std::move(params), std::move(notify));
  if (!started) return std::unexpected(started.error());
  return std::shared_ptr<WalletSession>(std::move(*started));
}

}  // namespace

// A null session is a success here and means that there is none, or none yet: the network has no
// AMP backend, the local record is used, or the registration has only just been started. Only a
// stored, matching registration gives a session straight away.
std::expected<std::shared_ptr<WalletSession>, std::string> start_jade_amp_session(
    WorkerData& data, const std::shared_ptr<JadeMng>& jade, const std::string& jade_id,
    const elements::MasterBlindingKey& master_blinding_key, const std::string& native, const std::string& nested,
    const elements::Fingerprint& fingerprint, const std::shared_ptr<WalletState>& wallet) {
  const auto profile = jade_amp_profile(data);
  const bool local_record = makes_local_amp_record(data, profile);
  // A network without an AMP backend has no AMP account.
  if (!local_record && brevisto_amp::amp_endpoint(profile, data.proxy).empty()) return std::shared_ptr<WalletSession>();
  // A stored registration is this wallet's only when the settings are.
  const bool same_wallet = data.settings.login_id == login_id_of(LoginChoice{LoginChoice::Jade{jade_id}});
  // The login id alone does not settle it. When the device now gives another blinding key than the
  // one in the record, the record belongs to other keys, so the account is registered again
  // instead of being logged in with the old ones.
  const bool stored = same_wallet && data.settings.reg_info && data.settings.reg_info->watch_only &&
                      data.settings.reg_info->watch_only->master_blinding_key.bytes == master_blinding_key;
  if (local_record) {
    // The record without a backend; there is no AMP session to log in to.
    if (stored) return std::shared_ptr<WalletSession>();
    log::debug(kJadeGlueTarget, "try register...");
    // Only the service side of this record is made up locally. The user key still comes from the
    // device, so even here the Jade is asked for an xpub.
    auto reg = with_jade_watch_only(JadeAmpSigner(jade, data.env), local_amp_record(), master_blinding_key, native,
                                    nested, fingerprint);
    if (!reg) return std::unexpected(reg.error());
    store_reg_info(data, wallet, std::move(*reg));
    return std::shared_ptr<WalletSession>();
  }
  // A local record names a service key that no backend knows. Once an endpoint is configured it
  // must not be used for a login, so it is passed over and a real registration follows.
  if (stored && !is_local_amp_record(*data.settings.reg_info)) {
    return start_watch_only_amp(data, jade, master_blinding_key, *data.settings.reg_info, wallet);
  }
  WalletState::PendingAmpRegistration pending;
  // Captures copies and no reference to `data`, because the attempt runs later on a helper thread
  // and possibly more than once. The proxy is a parameter, so each attempt can be given the
  // current one.
  pending.attempt = [env = data.env, jade, profile, master_blinding_key, native, nested, fingerprint,
                     clock = data.amp_clock](const std::optional<brevisto_types::ProxyAddress>& proxy,
                                             std::stop_token stop) {
    return register_jade_amp(env, proxy, jade, profile, master_blinding_key, native, nested, fingerprint,
                             std::move(stop), clock);
  };
  // Receives WorkerData as a parameter instead of capturing it. A session that fails to start is
  // only logged, and the wallet then goes on without its AMP account. `d.wallet_data` is used
  // without a test, so this may run only while a wallet is open.
  pending.registered = [jade, master_blinding_key](WorkerData& d, const RegInfo& reg,
                                                   const std::shared_ptr<WalletState>& w) {
    auto started = start_watch_only_amp(d, jade, master_blinding_key, reg, w);
    if (!started) {
      log::error(kJadeGlueTarget, "starting the AMP session failed: {}", started.error());
      return;
    }
    d.wallet_data->amp_session = std::move(*started);
  };
  // The backend never holds up the wallet: it loads without its AMP
  // account while the registration runs on a helper thread (tried again
  // with the back-off when it fails); the session follows its success.
  start_amp_registration(data, wallet, std::move(pending));
  return std::shared_ptr<WalletSession>();
}

// Rebuilds each address's script from its public key, so that outputs can be matched by script
// instead of by address text. AMP entries are left out here and added by `add_jade_amp_addresses`.
std::vector<JadeOwnAddress> jade_own_addresses(std::span<const KitAddress> addresses) {
  std::vector<JadeOwnAddress> out;
  out.reserve(addresses.size());
  for (const auto& a : addresses) {
    if (a.kind == WalletScriptKind::P2shP2wsh) continue;  // AMP addresses come by their pointer
    const elements::ByteView pk(a.public_key.data(), a.public_key.size());
    JadeOwnAddress own;
    // The two helpers take different input: the native form wants the key's hash, the nested form
    // the key itself.
    own.script_pubkey = a.kind == WalletScriptKind::P2wpkh ? elements::p2wpkh_script(elements::hash160(pk))
                                                           : elements::p2sh_p2wpkh_script(pk);
    own.path = a.path;
    own.variant = a.kind == WalletScriptKind::P2wpkh ? brevisto_jade::ReqVariant::Wpkh
                                                     : brevisto_jade::ReqVariant::ShWpkh;
    own.is_change = a.is_change;
    out.push_back(std::move(own));
  }
  return out;
}

// Leaves `variant` at its default, since the AMP account's script is neither of the two
// single-signature variants. One flag holds for the whole span, so a caller with mixed addresses
// calls this once for each.
void add_jade_amp_addresses(std::vector<JadeOwnAddress>& out, std::span<const brevisto_amp::AmpAddress> addresses,
                            bool is_change) {
  for (const auto& a : addresses) {
    JadeOwnAddress own;
    own.script_pubkey = a.address.script_pubkey();
    own.path = a.user_path;
    own.is_change = is_change;
    out.push_back(std::move(own));
  }
}

// Gives two lists with one entry per output, in output order. An empty entry means that the device
// is told nothing about that output. `change` depends only on the script, `trusted_commitments`
// only on the known secrets, so an output may have either, both or neither. `secrets` may be
// shorter than the outputs; the missing tail counts as unknown.
std::expected<JadeOutputRecords, std::string> jade_output_records(
    const elements::Transaction& tx, std::span<const std::optional<JadeOutputSecrets>> secrets,
    std::span<const JadeOwnAddress> own) {
  JadeOutputRecords out;
  out.trusted_commitments.assign(tx.outputs.size(), std::nullopt);
  out.change.assign(tx.outputs.size(), std::nullopt);
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    const auto& o = tx.outputs[i];
    if (o.script_pubkey.empty()) continue;  // the fee
    // The first matching entry wins, so if a script is listed twice, the earlier entry's path and
    // change flag go to the device.
    for (const auto& a : own) {
      if (a.script_pubkey != o.script_pubkey) continue;
      brevisto_jade::ReqChange change;
      change.variant = a.variant;
      change.path = a.path;
      change.is_change = a.is_change;
      out.change[i] = std::move(change);
      break;
    }
    // By now the change entry is set, so an own output that is not blinded is still recognised as
    // the wallet's; it just gets no commitments.
    if (o.asset.bytes().size() != 33 || o.value.bytes().size() != 33) continue;  // explicit
    // A zero asset blinder marks secrets that were never filled in. Such an output is passed over
    // in the same way as one without an entry.
    if (i >= secrets.size() || !secrets[i] || secrets[i]->secrets.asset_bf == elements::Hash256{}) continue;
    const auto& known = secrets[i]->secrets;
    // The device trusts these values: they must open the output's commitments.
    auto generator = zkp::generator_generate_blinded(known.asset, known.asset_bf);
    // The generator is rebuilt from the asset and its blinder and compared byte by byte, then the
    // value commitment is rebuilt on that same generator. A mismatch fails the whole call, so the
    // device never gets values that differ from what the transaction commits to. The size test
    // above keeps both comparisons within 33 bytes.
    if (!generator || !std::equal(generator->bytes().begin(), generator->bytes().end(), o.asset.bytes().begin()))
      return std::unexpected(fmt::format("asset commitment does not match output {}", i));
    auto commitment = zkp::pedersen_commit(known.value, known.value_bf, *generator);
    if (!commitment || !std::equal(commitment->bytes().begin(), commitment->bytes().end(), o.value.bytes().begin()))
      return std::unexpected(fmt::format("value commitment does not match output {}", i));
    brevisto_jade::RespGetCommitments c;
    // Copied back to front: stored bytes 01 02 ... 20 become 20 ... 02 01 in the device's record.
    std::copy(known.asset.rbegin(), known.asset.rend(), c.asset_id.begin());  // the asset id's text order
    c.value = known.value;
    std::copy_n(o.asset.bytes().begin(), 33, c.asset_generator.begin());
    std::copy_n(o.value.bytes().begin(), 33, c.value_commitment.begin());
    c.blinding_key = secrets[i]->blinding_key;
    c.abf = known.asset_bf;
    c.vbf = known.value_bf;
    out.trusted_commitments[i] = std::move(c);
  }
  return out;
}

// Builds the same records for a PSET, where the blinders are not known. The PSET's blind proofs
// take their place and show that the stated asset and amount belong to the commitments. Apart from
// the skipped outputs, each must carry the whole set of fields; one missing field fails the call,
// and the error names the field and the output.
std::expected<std::vector<std::optional<brevisto_jade::RespGetCommitments>>, std::string>
jade_pset_trusted_commitments(const elements::Pset& pset) {
  namespace t = elements::pset_type;
  std::vector<std::optional<brevisto_jade::RespGetCommitments>> out(pset.output_count());
  for (std::size_t i = 0; i < pset.output_count(); ++i) {
    const elements::Bytes script = pset.output_script(i);
    // The entry stays empty instead of being left out, so that the list keeps one slot per output.
    if (script.empty() || script == elements::Bytes{0x6a}) continue;  // the fee, a lone OP_RETURN
    const auto& m = pset.output(i);
    // Fetches one Elements field of this output. A `size` of 0 accepts any length except empty,
    // which the proofs need because their length varies; the commitments and the key must be
    // exactly 33 bytes. The result is a view into the PSET, so the record below copies the bytes.
    auto field = [&](std::uint64_t subtype, std::size_t size, std::string_view name)
        -> std::expected<elements::ByteView, std::string> {
      const auto* v = m.get(elements::pset_elements_key(subtype));
      if (!v || v->empty() || (size != 0 && v->size() != size))
        return std::unexpected(fmt::format("no {} in output {}", name, i));
      return elements::ByteView(*v);
    };
    const auto asset = pset.output_asset(i);
    if (!asset) return std::unexpected(fmt::format("no asset_id in output {}", i));
    const auto value = pset.output_amount(i);
    if (!value) return std::unexpected(fmt::format("no value in output {}", i));
    auto asset_comm = field(t::kElOutAssetCommitment, 33, "asset_comm");
    if (!asset_comm) return std::unexpected(asset_comm.error());
    auto amount_comm = field(t::kElOutValueCommitment, 33, "amount_comm");
    if (!amount_comm) return std::unexpected(amount_comm.error());
    auto blinding_key = field(t::kElOutBlindingPubkey, 33, "blinding_key");
    if (!blinding_key) return std::unexpected(blinding_key.error());
    auto asset_proof = field(t::kElOutBlindAssetProof, 0, "blind_asset_proof");
    if (!asset_proof) return std::unexpected(asset_proof.error());
    auto value_proof = field(t::kElOutBlindValueProof, 0, "blind_value_proof");
    if (!value_proof) return std::unexpected(value_proof.error());
    brevisto_jade::RespGetCommitments c;
    std::copy(asset->rbegin(), asset->rend(), c.asset_id.begin());  // the asset id's text order
    c.value = *value;
    std::copy_n(asset_comm->begin(), 33, c.asset_generator.begin());
    std::copy_n(amount_comm->begin(), 33, c.value_commitment.begin());
    std::copy_n(blinding_key->begin(), 33, c.blinding_key.begin());
    c.asset_blind_proof = elements::Bytes(asset_proof->begin(), asset_proof->end());
    c.value_blind_proof = elements::Bytes(value_proof->begin(), value_proof->end());
    out[i] = std::move(c);
  }
  return out;
}

// Pairs each output's secrets with its blinding key and hands over to the overload above. An
// output needs both to count as known; the others keep an empty slot, so the indexes still match
// the transaction.
std::expected<JadeOutputRecords, std::string> jade_output_records(const CreatedTransaction& created,
                                                                  std::span<const JadeOwnAddress> own) {
  std::vector<std::optional<JadeOutputSecrets>> secrets(created.tx.outputs.size());
  for (std::size_t i = 0; i < secrets.size(); ++i) {
    // A foreign output (a payjoin server's) has neither: the device cannot be told about it.
    if (i >= created.output_secrets.size() || i >= created.blinding_keys.size() || !created.blinding_keys[i])
      continue;
    secrets[i] = JadeOutputSecrets{created.output_secrets[i], *created.blinding_keys[i]};
  }
  return jade_output_records(created.tx, secrets, own);
}

// Recovers the secrets of the wallet's own blinded outputs from the transaction itself, for when
// there is no record of how it was blinded. The blinding key is derived from the master key and
// the output's script, and the output is opened through its range proof. An own output that does
// not open is an error, not a gap, while foreign and unblinded outputs stay empty.
std::expected<std::vector<std::optional<JadeOutputSecrets>>, std::string> jade_unblind_own_outputs(
    const elements::Transaction& tx, const elements::MasterBlindingKey& master_blinding_key,
    std::span<const JadeOwnAddress> own) {
  std::vector<std::optional<JadeOutputSecrets>> out(tx.outputs.size());
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    const auto& o = tx.outputs[i];
    if (o.script_pubkey.empty() || o.asset.bytes().size() != 33 || o.value.bytes().size() != 33) continue;
    // Without this test a foreign output would be tried with a key that was never used for it, and
    // its failure would end the whole call.
    if (std::none_of(own.begin(), own.end(), [&](const auto& a) { return a.script_pubkey == o.script_pubkey; }))
      continue;
    auto secret = elements::slip77_blinding_private_key(master_blinding_key, o.script_pubkey);
    auto opened = zkp::unblind_output(secret, o.nonce.bytes(), o.script_pubkey, o.asset.bytes(), o.value.bytes(),
                                      o.witness.range_proof);
    // Wiped before the result is looked at, so the private key is cleared on the error path too.
    elements::secure_wipe(secret);
    if (!opened) return std::unexpected(fmt::format("unblinding output failed: {}, index: {}", zkp::text(opened.error()), i));
    // The public half of the same derivation; the device's record names the blinding key next to
    // the commitments.
    auto pubkey = elements::slip77_blinding_public_key(master_blinding_key, o.script_pubkey);
    if (!pubkey) return std::unexpected(fmt::format("unblinding output failed: invalid key, index: {}", i));
    JadeOutputSecrets s;
    s.secrets.asset = opened->asset;
    s.secrets.value = opened->value;
    s.secrets.asset_bf = opened->abf;
    s.secrets.value_bf = opened->vbf;
    std::copy(pubkey->begin(), pubkey->end(), s.blinding_key.begin());
    out[i] = s;
  }
  return out;
}

namespace {

// The contract's value as the device reads it; none when a number's text is
// not a JSON number that fits (a contract is sent whole or not at all).
std::optional<brevisto_jade::CborValue> contract_value(const kivro_registry::JsonValue& v) {
  using brevisto_jade::CborValue;
  using T = kivro_registry::JsonValue::Type;
  switch (v.type()) {
    case T::Null: return CborValue::null();
    case T::Bool: return CborValue::boolean(v.as_bool());
    case T::Number: {
      // Locale-free: JSON always writes "." as the point.
      const std::string& text = v.number_text();
      const char* first = text.data();
      const char* last = text.data() + text.size();
      // The way a number is written decides its type: "8" goes as an integer, "8.0" and "8e0" as a
      // float64.
      if (text.find_first_of(".eE") != std::string::npos) {
        double d = 0;
        const auto [end, ec] = std::from_chars(first, last, d);
        // `end != last` rejects text with anything left over after the number, and the finite test
        // rejects infinities and NaN.
        if (ec != std::errc() || end != last || !std::isfinite(d)) return std::nullopt;
        return CborValue::float64(d);
      }
      std::int64_t n = 0;
      const auto [end, ec] = std::from_chars(first, last, n);
      if (ec == std::errc() && end == last) return CborValue::integer(n);
      // An integer beyond the signed 64-bit range goes as its text.
      if (ec == std::errc::result_out_of_range && end == last) return CborValue::text(text);
      return std::nullopt;
    }
    case T::String: return CborValue::text(v.as_string());
    case T::Array: {
      brevisto_jade::CborArray items;
      for (const auto& item : v.as_array()) {
        auto value = contract_value(item);
        // One member that cannot be converted gives up the whole contract, at whatever depth it
        // sits.
        if (!value) return std::nullopt;
        items.push_back(std::move(*value));
      }
      return CborValue::array(std::move(items));
    }
    case T::Object: {
      brevisto_jade::CborMap members;
      // Members are added in the order in which `as_object` lists them; nothing is sorted here.
      for (const auto& [name, member] : v.as_object()) {
        auto value = contract_value(member);
        if (!value) return std::nullopt;
        members.emplace_back(CborValue::text(name), std::move(*value));
      }
      return CborValue::map(std::move(members));
    }
  }
  return std::nullopt;
}

}  // namespace

// A contract that cannot be converted becomes null, which `jade_asset_info` takes as a reason to
// leave the asset out.
brevisto_jade::CborValue contract_to_cbor(const kivro_registry::JsonValue& v) {
  return contract_value(v).value_or(brevisto_jade::CborValue::null());
}

// Collects what the device needs to show an asset by its registry entry. An asset that is unknown,
// has no contract or has no issuance outpoint is left out without an error, so missing registry
// data does not block signing.
std::vector<brevisto_jade::ReqAssetInfo> jade_asset_info(WorkerData& data,
                                                         std::span<const brevisto_types::AssetId> assets) {
  // Removes duplicates and keeps the order of first appearance: A, B, A becomes A, B. `assets_of`
  // relies on this and may list an asset many times.
  std::vector<brevisto_types::AssetId> ids;
  for (const auto& a : assets)
    if (std::find(ids.begin(), ids.end(), a) == ids.end()) ids.push_back(a);
  const auto infos = registry_lookup(data, ids);
  std::vector<brevisto_jade::ReqAssetInfo> out;
  for (const auto& id : ids) {
    const auto found = infos.assets.find(id);
    if (found == infos.assets.end()) continue;
    const auto& entry = found->second;
    // An all-zero transaction id stands for an issuance that is not known.
    if (entry.contract.is_null() || entry.issuance_prevout.txid == brevisto_types::AssetId{}) continue;
    auto contract = contract_to_cbor(entry.contract);
    if (contract.is_null()) continue;
    brevisto_jade::ReqAssetInfo info;
    info.asset_id = id.to_hex();
    info.contract = std::move(contract);
    info.issuance_prevout.txid = entry.issuance_prevout.txid.to_hex();
    info.issuance_prevout.vout = entry.issuance_prevout.vout;
    out.push_back(std::move(info));
  }
  return out;
}

namespace {

// The user's key of an AMP input's witness script (OP_2 <service> <user> OP_2 OP_CHECKMULTISIG).
std::optional<elements::Bytes> amp_user_key(const elements::Bytes& script) {
  // 71 bytes is the exact length: OP_2, two pushes of 1 + 33 bytes, OP_2 and OP_CHECKMULTISIG, or
  // 1 + 34 + 34 + 1 + 1. The second push opcode is at 35, so the user's key fills bytes 36 to 68.
  // Any other layout gives nothing, and the caller refuses the input.
  if (script.size() != 71 || script[0] != 0x52 || script[1] != 0x21 || script[35] != 0x21 || script[69] != 0x52 ||
      script[70] != 0xae)
    return std::nullopt;
  return elements::Bytes(script.begin() + 36, script.begin() + 69);
}

elements::Bytes amp_placeholder_signature() {
  // Has the DER shape of a signature without signing anything: 0x44 is 68, two integers of 2 + 32
  // bytes. Filling them with 0x7f keeps the top bit clear, so neither needs a leading zero. With
  // the sighash byte at the end it is 71 bytes long.
  elements::Bytes placeholder = {0x30, 0x44, 0x02, 0x20};
  placeholder.insert(placeholder.end(), 32, 0x7f);
  placeholder.insert(placeholder.end(), {0x02, 0x20});
  placeholder.insert(placeholder.end(), 32, 0x7f);
  placeholder.push_back(0x01);
  return placeholder;
}

}  // namespace

// Has the device sign the inputs that come with a UTXO and returns one entry per input, empty for
// the others. The records for the whole transaction are built first, then the device signs, then
// each signature is checked here before its witness is put together. One bad input or signature
// fails the whole call, so no partly signed result is returned. The UTXO pointers in `request`
// must stay valid until it returns.
std::expected<std::vector<std::optional<JadeSignedInput>>, std::string> jade_sign_inputs(JadeMng& jade,
                                                                                        brevisto_types::Env env,
                                                                                        JadeSignRequest request) {
  const elements::Transaction& unsigned_tx = request.tx;
  if (request.inputs.size() != unsigned_tx.inputs.size())
    return std::unexpected(std::string("input list does not match the transaction"));
  const bool mainnet = brevisto_types::env_data(env).mainnet;
  const std::uint32_t coin = mainnet ? 1776 : 1;
  // Refers to the transaction inside `request`, which is why only the outputs and the asset info
  // are moved out of it below.
  elements::SegwitV0Sighasher sighasher(unsigned_tx);

  brevisto_jade::ReqSignLiquidTx sign;
  sign.network = network_of_env(env);
  sign.use_ae_signatures = true;
  sign.txn = tx_bytes_for_signer(unsigned_tx);
  sign.num_inputs = static_cast<std::uint32_t>(unsigned_tx.inputs.size());
  // The device shows the outputs it can open with the trusted commitments
  // and checks the change outputs against its own keys.
  sign.trusted_commitments = std::move(request.outputs.trusted_commitments);
  sign.change = std::move(request.outputs.change);
  sign.asset_info = std::move(request.asset_info);

  std::vector<brevisto_jade::AntiExfilInput> inputs;
  std::vector<elements::Hash256> digests(request.inputs.size());
  std::vector<elements::Bytes> input_keys(request.inputs.size());
  for (std::size_t i = 0; i < request.inputs.size(); ++i) {
    const WalletUtxo* u = request.inputs[i].utxo;
    brevisto_jade::AntiExfilInput ae;
    if (!u) {
      // The empty record holds the input's place. If it were left out, the signatures after it
      // would end up at the wrong inputs.
      inputs.push_back(std::move(ae));  // not ours: the empty map
      continue;
    }
    brevisto_jade::ReqTxInput in;
    elements::Bytes pubkey;
    switch (u->kind) {
      case WalletScriptKind::P2wpkh:
      case WalletScriptKind::P2shP2wpkh: {
        if (!u->public_key) return std::unexpected(std::string("can't find public_key in UTXO"));
        // Indexes from 2^31 upwards carry the hardened flag in a path element, so a larger index
        // would name a different key.
        if (u->index >= elements::kHardened) return std::unexpected(fmt::format("invalid address index: {}", u->index));
        const std::uint32_t purpose = u->kind == WalletScriptKind::P2wpkh ? 84 : 49;
        // For example, the native receive address 5 on the main network has the path
        // 84'/1776'/0'/0/5, and the nested change address 5 on a test network 49'/1'/0'/1/5.
        in.path = {purpose | elements::kHardened, coin | elements::kHardened, elements::kHardened,
                   u->is_internal ? 1u : 0u, u->index};
        pubkey.assign(u->public_key->begin(), u->public_key->end());
        break;
      }
      case WalletScriptKind::P2shP2wsh: {
        if (!request.amp_subaccount) return std::unexpected(std::string("can't find reg_info"));
        if (u->index >= elements::kHardened) return std::unexpected(fmt::format("invalid AMP pointer: {}", u->index));
        // The key is taken from the witness script itself, so the later signature check uses the
        // key that the script will demand. The device finds its private key through the subaccount
        // and the pointer instead.
        auto key = amp_user_key(u->script_code);
        if (!key) return std::unexpected(std::string("input does not belong to this wallet"));
        in.path = brevisto_amp::user_path(*request.amp_subaccount, u->index);
        pubkey = std::move(*key);
        break;
      }
    }
    // The device's record needs both 33-byte commitments, and the copies below read exactly that
    // many bytes.
    if (u->value_commitment.bytes().size() != 33 || u->asset_commitment.bytes().size() != 33)
      return std::unexpected(std::string("the input must be blinded"));
    in.is_witness = true;
    in.script = u->script_code;
    in.sighash = static_cast<std::uint8_t>(request.inputs[i].sighash);
    std::copy_n(u->value_commitment.bytes().begin(), 33, in.value_commitment.begin());
    brevisto_jade::Bytes33 g{};
    std::copy_n(u->asset_commitment.bytes().begin(), 33, g.begin());
    in.asset_generator = g;
    brevisto_jade::Bytes32 asset{};
    std::copy(u->asset.rbegin(), u->asset.rend(), asset.begin());  // the asset id's text order
    in.asset_id = asset;
    in.value = u->value;
    in.abf = u->asset_bf;
    in.vbf = u->value_bf;
    // The digest is computed here, from the transaction and the UTXO, and kept. The device's
    // signature is later checked against this value and not against anything the device reports.
    auto digest = sighasher.sighash(i, u->script_code, u->value_commitment, request.inputs[i].sighash);
    if (!digest) return std::unexpected(std::string("sighash failed"));
    digests[i] = *digest;
    // Copied before `pubkey` is moved into the device's record below; the check after signing
    // needs it again.
    input_keys[i] = pubkey;
    ae.record = std::move(in);
    ae.sighash = *digest;
    ae.pubkey = std::move(pubkey);
    inputs.push_back(std::move(ae));
  }
  auto signatures = brevisto_jade::jade_sign_liquid_tx_anti_exfil(jade, sign, std::move(inputs));
  if (!signatures) return std::unexpected(signatures.error().text());
  std::vector<std::optional<JadeSignedInput>> out(request.inputs.size());
  for (std::size_t i = 0; i < request.inputs.size(); ++i) {
    const WalletUtxo* u = request.inputs[i].utxo;
    if (!u) continue;
    auto& sig = (*signatures)[i];
    if (!sig) return std::unexpected(std::string("unexpected get_signature response"));
    // The last byte of a signature is its sighash type. A type other than the requested one would
    // cover different parts of the transaction, so it is refused.
    if (sig->back() != static_cast<std::uint8_t>(request.inputs[i].sighash))
      return std::unexpected(std::string("unexpected sighash in the signature"));
    // Only a valid strict-DER signature over this input's digest goes into the witness.
    if (auto ok = check_input_signature(*sig, request.inputs[i].sighash, input_keys[i], digests[i]); !ok)
      return std::unexpected("Jade signature refused: " + ok.error());
    JadeSignedInput signed_input;
    // A nested input needs its redeem script in `script_sig`; when there is none to give, the
    // field stays empty.
    signed_input.script_sig = input_redeem_script(*u).value_or(elements::Bytes{});
    if (u->kind == WalletScriptKind::P2shP2wsh) {
      // OP_CHECKMULTISIG takes one extra stack element, hence the empty first item. Signatures
      // must follow the order of the keys in the script, so the service's slot comes before the
      // user's signature. The script itself goes last.
      signed_input.witness = {{}, amp_placeholder_signature(), std::move(*sig), u->script_code};
    } else {
      signed_input.witness = {std::move(*sig), elements::Bytes(u->public_key->begin(), u->public_key->end())};
    }
    out[i] = std::move(signed_input);
  }
  return out;
}

// Signs a created transaction on a copy and returns that copy, so `created` stays as it was. `own`
// should list the wallet's scripts, including the change made for this payment; an output whose
// script is missing there is not marked as the wallet's for the device.
std::expected<elements::Transaction, std::string> jade_sign_created_tx(
    const CreatedTransaction& created, JadeMng& jade, brevisto_types::Env env, std::span<const JadeOwnAddress> own,
    std::vector<brevisto_jade::ReqAssetInfo> asset_info, std::optional<std::uint32_t> amp_subaccount) {
  auto records = jade_output_records(created, own);
  if (!records) return std::unexpected(records.error());
  JadeSignRequest request;
  request.tx = created.tx;
  request.outputs = std::move(*records);
  request.asset_info = std::move(asset_info);
  request.amp_subaccount = amp_subaccount;
  // Inputs a payjoin server finalized stay as they are.
  std::vector<std::size_t> own_inputs;
  for (std::size_t i = 0; i < created.tx.inputs.size(); ++i) {
    const auto& prevout = created.tx.inputs[i].prevout;
    const bool foreign = std::any_of(created.foreign_inputs.begin(), created.foreign_inputs.end(),
                                     [&](const auto& f) { return f.txid == prevout.txid && f.index == prevout.index; });
    // Stays null for a foreign input. That null runs through the whole signing: the device gets an
    // empty record, the result has an empty entry, and the input keeps its script and witness.
    const WalletUtxo* u = nullptr;
    if (!foreign) {
      for (const auto& c : created.inputs)
        if (c.txid == prevout.txid && c.vout == prevout.index) u = &c;
      // An input that is neither foreign nor among the wallet's UTXOs stops the signing before the
      // device is asked.
      if (!u) return std::unexpected(std::string("input does not belong to this wallet"));
    }
    request.inputs.push_back({u, elements::kSighashAll});
  }
  auto signatures = jade_sign_inputs(jade, env, std::move(request));
  if (!signatures) return std::unexpected(signatures.error());
  elements::Transaction tx = created.tx;
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    if (!(*signatures)[i]) continue;
    tx.inputs[i].script_sig = std::move((*signatures)[i]->script_sig);
    tx.inputs[i].witness.script_witness = std::move((*signatures)[i]->witness);
  }
  return tx;
}

namespace {

// Every address the device may find among a transaction's outputs: the
// single-signature ones listed so far and those handed out for `created`,
// and the AMP account's issued ones.
std::vector<JadeOwnAddress> wallet_own_addresses(WorkerData& data, WalletState& state,
                                                 std::span<const KitAddress> extra,
                                                 const std::set<std::string>& recipients) {
  // The addresses handed out for this payment come first, because the output matching takes the
  // first entry with a given script. The wallet's listed addresses may lag behind them.
  std::vector<KitAddress> kit(extra.begin(), extra.end());
  if (state.kit) {
    // A listing that fails only shortens the list: outputs to those addresses then reach the
    // device without a change record.
    if (auto listed = state.kit->account_addresses(data.settings.next_recv_address_index); listed)
      kit.insert(kit.end(), listed->begin(), listed->end());
  }
  auto own = jade_own_addresses(kit);
  if (auto* amp = amp_session_of(data)) {
    if (auto issued = amp->addresses(); issued) {
      // The AMP account has no change chain: an AMP output that is not a
      // recipient of the payment is its change.
      for (const auto& a : *issued) {
        // Called with one address at a time because the flag differs between them. When the
        // payment goes to the wallet's own AMP address A and leaves a rest at B, A counts as a
        // payment and B as change. The match is by address text, so both sides must write the
        // address in the same form.
        add_jade_amp_addresses(own, std::span(&a, 1), !recipients.contains(a.address.to_string()));
      }
    }
  }
  return own;
}

std::vector<brevisto_types::AssetId> assets_of(const CreatedTransaction& created) {
  std::vector<brevisto_types::AssetId> out;
  // A zero asset marks an output whose secrets are not known, which gives nothing to look up.
  for (const auto& s : created.output_secrets)
    if (s.asset != elements::Hash256{}) out.push_back(brevisto_types::AssetId{s.asset});
  for (const auto& u : created.inputs) out.push_back(brevisto_types::AssetId{u.asset});
  return out;
}

}  // namespace

// Unlocks the device, gathers the addresses it should recognise, and has it sign. A transaction
// without AMP inputs is finished at that point; one with them also goes to the AMP session, which
// adds the service's part. With AMP inputs but no running session the result is an error, even
// though the device has already signed.
std::expected<elements::Transaction, std::string> jade_sign_wallet_tx(WorkerData& data, WalletState& state,
                                                                      const CreatedTransaction& created) {
  if (!state.jade) return std::unexpected(std::string("jade is not set"));
  if (auto unlocked = jade_unlock(data.env, *state.jade); !unlocked) return std::unexpected(unlocked.error());
  std::set<std::string> recipients;
  for (const auto& a : created.reply.req().addressees()) recipients.insert(a.address());
  const auto own = wallet_own_addresses(data, state, created.change_addresses, recipients);
  const bool has_amp = std::any_of(created.inputs.begin(), created.inputs.end(),
                                   [](const auto& u) { return u.kind == WalletScriptKind::P2shP2wsh; });
  // May be empty for a wallet without an AMP account. That matters only when an AMP input turns
  // up, and `jade_sign_inputs` then refuses it.
  std::optional<std::uint32_t> subaccount = data.wallet_data ? data.wallet_data->amp_subaccount : std::nullopt;
  std::expected<elements::Transaction, std::string> signed_tx = [&] {
    auto guard = state.jade->status_guard(JadeMngStatus::SignTx);
    return jade_sign_created_tx(created, *state.jade, data.env, own, jade_asset_info(data, assets_of(created)),
                                subaccount);
  }();
  if (!signed_tx || !has_amp) return signed_tx;
  auto* amp = amp_session_of(data);
  if (!amp) return std::unexpected(std::string("wallet not found"));
  return amp->cosign_signed_inputs(std::move(*signed_tx), created.inputs, created.blinding_nonces);
}

// Signs, checks and broadcasts a transaction that was created earlier and is found by its id. It
// is removed only after the broadcast succeeded, so after a failure at any step the same id can be
// sent again.
std::expected<SentTx, std::string> jade_send_tx(WorkerData& data, WalletState& state, std::string_view id) {
  auto found = state.created_txs.find(std::string(id));
  if (found == state.created_txs.end()) return std::unexpected(std::string("can't find created tx"));
  if (!state.jade || !state.kit) return std::unexpected(std::string("signing with this wallet is not available"));
  auto signed_tx = jade_sign_wallet_tx(data, state, found->second);
  if (!signed_tx) return std::unexpected(signed_tx.error());
  // Checks the final transaction, including anything the AMP co-signing did to it, against what
  // was created. It has to stay before the broadcast, which cannot be taken back.
  if (auto ok = check_before_sending("send", *signed_tx, created_tx_checks(found->second)); !ok)
    return std::unexpected(ok.error());
  auto txid = state.kit->broadcast_tx(elements::hex_encode(signed_tx->serialize(true)));
  if (!txid) return std::unexpected(txid.error());
  // The secrets are moved out before the erase, which destroys the entry that `found` points to.
  SentTx sent{*txid, std::move(found->second.output_secrets)};
  state.created_txs.erase(found);
  return sent;
}

// Returns true when the message was a Jade request, whether or not it succeeded; failures are
// logged or sent in the reply. False means that the message is not one of these and is still
// unhandled.
bool handle_jade_request(WorkerData& data, const To& msg) {
  switch (msg.msg_case()) {
    case To::kJadeRescan: {
      auto ports = jade_transports(data).ports();
      if (!ports) {
        log::error(kJadeGlueTarget, "jade port scan failed: {}", ports.error().text());
        // A failed scan sends no port list, because an empty one would tell the app that no device
        // is connected.
        return true;
      }
      From reply;
      auto* out = reply.mutable_jade_ports();
      for (const auto& p : *ports) {
        auto* port = out->add_ports();
        port->set_jade_id(p.jade_id);
        port->set_port(p.port_name);
      }
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    case To::kJadeUnlock: {
      // Starts out as success. An open wallet that has no Jade is therefore answered with success,
      // and no device is asked.
      std::expected<void, std::string> outcome;
      WalletState* state = data.wallet_data ? data.wallet_data->state.get() : nullptr;
      if (!data.wallet_data) outcome = std::unexpected(std::string("no wallet_data"));
      else if (state && state->jade) outcome = jade_unlock(data.env, *state->jade);
      From reply;
      reply_generic(reply.mutable_jade_unlock(), outcome);
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    case To::kJadeVerifyAddress: {
      const std::string& addr = msg.jade_verify_address().addr();
      // The lambda turns each early return into the one reply sent below, so the app gets an
      // answer on every path.
      auto outcome = [&]() -> std::expected<void, std::string> {
        if (!data.wallet_data) return std::unexpected(std::string("no wallet_data"));
        WalletState* state = data.wallet_data->state.get();
        if (!data.wallet_data->last_recv_address || !state || !state->last_recv_kit_address)
          return std::unexpected(std::string("no last_recv_address"));
        const std::string& latest = data.wallet_data->last_recv_address->addr();
        // Only the latest receive address can be shown, since the wallet state keeps the path of
        // that one alone. Without this check the device could display a different address from the
        // one the app asked about.
        if (latest != addr)
          return std::unexpected(fmt::format(
              "Condition failed: `latest_address.address.to_string() == msg.addr` (\"{}\" vs \"{}\")", latest, addr));
        if (!state->jade) return std::unexpected(std::string("jade only request"));
        if (auto unlocked = jade_unlock(data.env, *state->jade); !unlocked) return unlocked;
        const KitAddress& a = *state->last_recv_kit_address;
        brevisto_jade::ReqGetReceiveAddress request;
        request.network = network_of_env(data.env);
        switch (a.kind) {
          case WalletScriptKind::P2wpkh: request.variant = brevisto_jade::ReqVariant::Wpkh; break;
          case WalletScriptKind::P2shP2wpkh: request.variant = brevisto_jade::ReqVariant::ShWpkh; break;
          case WalletScriptKind::P2shP2wsh: {
            // The AMP account's address: the device derives it from the
            // subaccount, the branch and the pointer (path 3', S', branch, P).
            if (!data.wallet_data->amp_subaccount) return std::unexpected(std::string("amp_subaccount is None"));
            // Four elements are required before `path[2]` is read as the branch. For the path {3',
            // S', 1, 7} the device gets branch 1, with the subaccount and the pointer taken from
            // their own fields.
            if (a.path.size() != 4) return std::unexpected(std::string("branch is None"));
            request.subaccount = *data.wallet_data->amp_subaccount;
            request.branch = a.path[2];
            request.pointer = a.index;
            break;
          }
        }
        // An AMP address is described by subaccount, branch and pointer instead, so its path is
        // not sent.
        if (a.kind != WalletScriptKind::P2shP2wsh) request.path = a.path;
        auto shown = state->jade->get_receive_address(request);
        if (!shown) return std::unexpected(shown.error().text());
        // The device derives the address from its own keys. A different text means that its keys
        // do not lead to the address the app shows, so the check fails even though the device
        // displayed something.
        if (*shown != addr) return std::unexpected(std::string("unexpected jade address"));
        return {};
      }();
      From reply;
      reply_generic(reply.mutable_jade_verify_address(), outcome);
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    default: return false;
  }
}

}  // namespace brevisto_client::worker

#include "brevisto_client/worker/kivro_ses_amp.h"

#include <algorithm>

#include "base/log.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_amp/keys.h"
#include "brevisto_common/cipher.h"
#include "elements/ecdsa.h"
#include "elements/script.h"
#include "elements/sighash.h"

namespace brevisto_client::worker {
namespace {

namespace amp = brevisto_amp;
using namespace std::chrono_literals;

constexpr std::string_view kTarget = "brevisto_client::kivro_ses_amp";
constexpr auto kConnectTimeout = 30s;
constexpr std::string_view kDisconnected = "the AMP wallet is disconnected";
// A backend that keeps saying "more" without moving on is not followed forever.
constexpr int kMaxPages = 10000;

std::mutex g_override_mutex;
// Never destroyed: the worker reads it at each AMP login, also while the
// process exits.
std::optional<amp::AmpBackendProfile>& profile_override() {
  static auto& profile = *new std::optional<amp::AmpBackendProfile>;
  return profile;
}

bool is_fatal(const amp::AmpError& e) {
  using K = amp::AmpError::Kind;
  return e.kind == K::BackendMsgPackError || e.kind == K::BackendUnexpectedCount || e.kind == K::Signer ||
         e.kind == K::WrongWatchOnlyPassword;
}

OutputSecrets secrets_of(const TxOutSecrets& s) {
  OutputSecrets o;
  o.asset = s.asset.bytes;
  o.asset_bf = s.asset_bf.bytes;
  o.value_bf = s.value_bf.bytes;
  o.value = s.value;
  return o;
}

WalletTx wallet_tx_of(const Transaction& tx) {
  WalletTx w;
  w.txid = tx.txid.bytes;
  for (const auto& in : tx.inputs) {
    if (in.unblinded) w.inputs.push_back(secrets_of(*in.unblinded));
  }
  for (const auto& out : tx.outputs) {
    if (out.unblinded) w.outputs.push_back(secrets_of(*out.unblinded));
  }
  w.created_at_ms = static_cast<std::int64_t>(std::min<std::uint64_t>(tx.created_at.value / 1000, INT64_MAX));
  w.network_fee = tx.network_fee;
  w.vsize = tx.vsize;
  w.height = tx.block_height;
  return w;
}

template <class T>
std::expected<T, std::string> text_error(std::expected<T, amp::AmpError> r) {
  if (!r) return std::unexpected(r.error().text());
  return std::move(*r);
}

}  // namespace

std::pair<std::string, std::string> amp_login_credentials(const elements::MasterBlindingKey& wallet_key) {
  auto login = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_login");
  auto password = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_password");
  std::pair<std::string, std::string> out{
      "tavo_" + elements::hex_encode(elements::ByteView(login.data(), 10)),
      elements::hex_encode(elements::ByteView(password.data(), 16))};
  brevisto_common::cipher::wipe(login);
  brevisto_common::cipher::wipe(password);
  return out;
}

void set_amp_profile_override(std::optional<amp::AmpBackendProfile> profile) {
  std::lock_guard lock(g_override_mutex);
  profile_override() = std::move(profile);
}

std::optional<amp::AmpBackendProfile> amp_profile_override() {
  std::lock_guard lock(g_override_mutex);
  return profile_override();
}

std::expected<std::shared_ptr<AmpSession>, std::string> AmpSession::start(AmpStartParams params, AmpNotify notify) {
  std::shared_ptr<AmpSession> s(new AmpSession());
  if (params.watch_only) {
    if (!params.jade_signer) return std::unexpected(std::string("jade is not set"));
    s->master_blinding_key_ = params.watch_only->master_blinding_key;
  } else {
    auto signer = amp::SwSigner::create(params.mnemonic, params.network);
    if (!signer) return std::unexpected(std::string("invalid mnemonic"));
    s->signer_ = std::make_shared<amp::SwSigner>(std::move(*signer));
    brevisto_common::cipher::wipe(params.mnemonic);
    s->master_blinding_key_ = *s->signer_->master_blinding_key();
  }
  launch(*s, std::move(params), std::move(notify));
  return s;
}

void AmpSession::launch(AmpSession& s, AmpStartParams params, AmpNotify notify) {
  s.clock_ = params.clock ? params.clock : brevisto_common::ws::system_clock();
  s.active_ = params.app_active;
  // The shared place may hold another network's history and restart point.
  const auto& key = s.master_blinding_key_;
  if (!params.legacy_dir.empty() && amp_cache_path(params.legacy_dir, key) != amp_cache_path(params.data_dir, key)) {
    amp_cache_remove(params.legacy_dir, key);
  }
  s.cache_ = amp_cache_open(params.data_dir, s.master_blinding_key_);
  s.params_ = std::move(params);
  s.notify_ = std::move(notify);
  s.runtime_ = std::make_unique<brevisto_common::ws::Runtime>(1);
  s.start_connect(true);
}

std::shared_ptr<AmpSession> AmpSession::restart(std::shared_ptr<AmpSession> old,
                                                std::optional<brevisto_types::ProxyAddress> proxy, bool app_active) {
  AmpStartParams params = old->params_;
  params.proxy = std::move(proxy);
  params.app_active = app_active;
  std::shared_ptr<AmpSession> s(new AmpSession());
  s->signer_ = old->signer_;
  s->master_blinding_key_ = old->master_blinding_key_;
  AmpNotify notify = old->notify_;
  // The old connection and cache go before the new ones open (job threads
  // that still hold the old session get "disconnected" answers).
  old->stop();
  old.reset();
  launch(*s, std::move(params), std::move(notify));
  return s;
}

void AmpSession::stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  if (retry_timer_ != 0) clock_->cancel(retry_timer_);
  retry_timer_ = 0;
  connection_.reset();
}

AmpSession::~AmpSession() {
  stop();
  runtime_.reset();
}

void AmpSession::start_connect(bool reset_delay) {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  connection_.reset();
  if (reset_delay) retry_.reset();
  if (connecting_) return;  // one attempt at a time
  // A network without a backend endpoint would only time out, again and
  // again: the account stays disconnected instead.
  if (amp::amp_endpoint(params_.profile, params_.proxy).empty()) {
    base::log::debug(kTarget, "no AMP backend endpoint for this network");
    return;
  }
  connecting_ = true;
  const auto delay = std::chrono::duration_cast<brevisto_common::ws::Duration>(retry_.next_delay());
  std::weak_ptr<AmpSession> weak = weak_from_this();
  retry_timer_ = clock_->schedule(clock_->now() + delay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    amp::AmpConnectOptions options{self->params_.profile, self->params_.clock};
    amp::amp_connect(
        *self->runtime_, self->login(),
        [weak](amp::AmpEvent e) {
          if (auto s = weak.lock()) s->on_event(std::move(e));
        },
        self->params_.proxy, kConnectTimeout, std::move(options),
        [weak](std::expected<amp::AmpHandle, amp::AmpError> r) {
          if (auto s = weak.lock()) s->on_connect_result(std::move(r));
        });
  });
}

amp::AmpLogin AmpSession::login() const {
  if (params_.watch_only) return amp::AmpLogin{*params_.watch_only};
  return amp::AmpLogin{std::shared_ptr<const amp::AmpSigner>(signer_)};
}

void AmpSession::adopt(amp::AmpHandle handle, std::optional<WalletEvent>& note) {
  connection_ = std::move(handle);
  if (pending_connected_ && pending_connected_id_ == connection_->connection()) {
    subaccount_ = pending_connected_->subaccount;
    note = AmpConnected{pending_connected_->subaccount, pending_connected_->gaid};
  }
  pending_connected_.reset();
}

std::expected<amp::AmpHandle, std::string> AmpSession::signing_handle(bool& opened) {
  opened = false;
  auto h = handle();
  if (!h) return h;
  if (h->full() || !params_.jade_signer) return h;
  base::log::debug(kTarget, "start full jade session");
  std::weak_ptr<AmpSession> weak = weak_from_this();
  amp::AmpConnectOptions options{params_.profile, params_.clock};
  auto full = amp::amp_connect_wait(
      *runtime_, amp::AmpLogin{params_.jade_signer},
      [weak](amp::AmpEvent e) {
        if (auto s = weak.lock()) s->on_event(std::move(e));
      },
      params_.proxy, kConnectTimeout, std::move(options));
  if (!full) return std::unexpected(full.error().text());
  std::optional<WalletEvent> note;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return std::unexpected(std::string(kDisconnected));
    // The watch-only connection ends when its last handle goes; its
    // Disconnected belongs to a replaced connection and is ignored.
    adopt(*full, note);
  }
  opened = true;
  if (note && notify_) notify_(std::move(*note));
  return *full;
}

void AmpSession::end_full_session(std::uint64_t connection) {
  bool reconnect = false;
  {
    std::lock_guard lock(mutex_);
    if (stopped_ || !connection_ || connection_->connection() != connection) return;
    base::log::debug(kTarget, "back to the watch-only AMP session");
    // The full connection ends with its last handle; its own Disconnected
    // then belongs to a replaced connection and is ignored.
    connection_.reset();
    reconnect = active_;
  }
  if (notify_) notify_(AmpDisconnected{});
  if (reconnect) start_connect(false);
}

void AmpSession::on_connect_result(std::expected<amp::AmpHandle, amp::AmpError> result) {
  std::optional<WalletEvent> note;
  bool retry = false;
  {
    std::lock_guard lock(mutex_);
    connecting_ = false;
    retry_timer_ = 0;
    if (stopped_) return;
    if (result) {
      base::log::debug(kTarget, "amp connection succeed");
      retry_.reset();
      adopt(std::move(*result), note);
    } else {
      const bool fatal = is_fatal(result.error());
      base::log::debug(kTarget, "amp connection failed: {}, is_fatal: {}", result.error().text(), fatal);
      if (fatal) {
        note = AmpFailed{result.error().text()};
      } else {
        retry = active_;
      }
    }
  }
  if (note && notify_) notify_(std::move(*note));
  if (retry) start_connect(false);
}

void AmpSession::on_event(amp::AmpEvent event) {
  std::optional<WalletEvent> note;
  bool reconnect = false;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    const bool current = connection_ && connection_->connection() == event.connection;
    if (auto* c = std::get_if<amp::AmpEvent::Connected>(&event.value)) {
      if (current) {
        subaccount_ = c->subaccount;
        note = AmpConnected{c->subaccount, c->gaid};
      } else {
        pending_connected_ = *c;
        pending_connected_id_ = event.connection;
      }
    } else if (!current) {
      base::log::debug(kTarget, "drop an event of a replaced AMP connection");
    } else if (std::holds_alternative<amp::AmpEvent::Disconnected>(event.value)) {
      connection_.reset();
      note = AmpDisconnected{};
      reconnect = active_;
    } else if (std::holds_alternative<amp::AmpEvent::NewBlock>(event.value)) {
      note = NewTip{};
    } else if (std::holds_alternative<amp::AmpEvent::BalancesChanged>(event.value)) {
      note = AmpBalancesChanged{};
    } else {
      note = NewTxs{};
    }
  }
  if (note && notify_) notify_(std::move(*note));
  if (reconnect) start_connect(false);
}

void AmpSession::set_app_active(bool active) {
  bool check = false;
  {
    std::lock_guard lock(mutex_);
    if (active == active_) return;
    active_ = active;
    check = active;
  }
  if (check) check_connection();
}

void AmpSession::check_connection() {
  std::optional<amp::AmpHandle> h;
  {
    std::lock_guard lock(mutex_);
    h = connection_;
  }
  if (!h) {
    base::log::debug(kTarget, "reconnect disconnected AMP");
    start_connect(true);
    return;
  }
  auto [reply, future] = amp::make_reply<void>();
  (void)future;
  h->send(amp::Command{amp::Command::Check{[](std::expected<void, amp::AmpError> r) {
    if (r) {
      base::log::debug(kTarget, "AMP connection check succeed");
    } else {
      base::log::debug(kTarget, "AMP connection check failed: {}", r.error().text());
    }
  }}});
}

bool AmpSession::connected() const {
  std::lock_guard lock(mutex_);
  return connection_.has_value();
}

std::optional<std::uint32_t> AmpSession::subaccount() const {
  std::lock_guard lock(mutex_);
  return subaccount_;
}

std::expected<amp::AmpHandle, std::string> AmpSession::handle() const {
  std::lock_guard lock(mutex_);
  if (!connection_) return std::unexpected(std::string(kDisconnected));
  return *connection_;
}

void AmpSession::remove_cache() {
  stop();
  std::lock_guard sync(sync_mutex_);
  cache_removed_ = true;
  amp_cache_remove(params_.data_dir, master_blinding_key_);
}

std::expected<AmpTransactions, std::string> AmpSession::transactions(const TxFilter& filter) {
  std::lock_guard sync(sync_mutex_);
  if (cache_removed_) return std::unexpected(std::string(kDisconnected));
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  auto height = text_error(amp::amp_call<std::uint32_t>(*h, "block height", [](auto r) {
    return amp::Command{amp::Command::BlockHeight{r}};
  }));
  if (!height) return std::unexpected(height.error());
  for (int page = 0;; ++page) {
    if (page == kMaxPages) return std::unexpected(std::string("too many transaction pages"));
    const auto since = amp_cache_restart_point(cache_->data);
    auto txs = text_error(amp::amp_call<amp::models::Transactions>(*h, "transaction page", [since](auto r) {
      return amp::Command{amp::Command::TransactionPage{since, r}};
    }));
    if (!txs) return std::unexpected(txs.error());
    std::vector<Transaction> converted;
    converted.reserve(txs->list.size());
    for (const auto& tx : txs->list) {
      converted.push_back(convert_amp_transaction(tx, cache_->data.secrets, master_blinding_key_));
    }
    const bool empty = converted.empty();
    amp_cache_merge(cache_->data, std::move(converted));
    if (!txs->more || empty) break;
  }
  if (auto saved = file_cache_save(*cache_); saved) {
    base::log::debug(kTarget, "tx cache save succeed ({} bytes)", *saved);
  } else {
    base::log::error(kTarget, "tx cache save failed: {}", saved.error().text());
  }
  // With a filter, only the unconfirmed and the recent ones (from one below
  // the tip) and the named transaction.
  const std::uint32_t limit = *height == 0 ? 0 : *height - 1;
  AmpTransactions out{{}, *height};
  for (const auto& tx : cache_->data.txs) {
    const bool old = tx.block_height != 0 && tx.block_height < limit;
    if (filter && old && !(*filter && tx.txid.bytes == **filter)) continue;
    out.txs.push_back(wallet_tx_of(tx));
  }
  return out;
}

std::expected<std::vector<WalletTx>, std::string> AmpSession::get_transactions(std::optional<elements::Hash256> txid) {
  auto all = transactions(std::nullopt);
  if (!all) return std::unexpected(all.error());
  if (!txid) return std::move(all->txs);
  std::vector<WalletTx> out;
  for (auto& tx : all->txs) {
    if (tx.txid == *txid) out.push_back(std::move(tx));
  }
  return out;
}

std::expected<elements::Hash256, std::string> AmpSession::broadcast_tx(std::string_view tx_hex) {
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  auto r = text_error(amp::amp_call<amp::models::BroadcastResult>(*h, "broadcast", [&](auto reply) {
    return amp::Command{amp::Command::Broadcast{std::string(tx_hex), reply}};
  }));
  if (!r) return std::unexpected(r.error());
  return r->txid;
}

void AmpSession::broadcast_tx_queued(std::string tx_hex, BroadcastDone done) {
  auto h = handle();
  if (!h) return done(std::unexpected(h.error()));
  auto reply = QueuedBroadcast::take(queued_broadcasts_, std::move(done), std::string(kDisconnected));
  if (!reply) return;
  // The connection's reply is copyable; the answer is given once, and a
  // command the connection drops answers when its last copy goes.
  auto shared = std::make_shared<QueuedBroadcast>(std::move(*reply));
  (void)h->send(amp::Command{amp::Command::Broadcast{
      std::move(tx_hex), [shared](std::expected<amp::models::BroadcastResult, amp::AmpError> r) {
        if (!r) return shared->finish(std::unexpected(r.error().text()));
        shared->finish(elements::Hash256(r->txid));
      }}});
}

std::expected<std::vector<WalletUtxo>, std::string> AmpSession::load_utxos() {
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  auto list = text_error(amp::amp_call<std::vector<amp::UnblindedUtxo>>(*h, "unspent outputs", [](auto r) {
    return amp::Command{amp::Command::UnspentOutputs{r}};
  }));
  if (!list) return std::unexpected(list.error());
  std::vector<WalletUtxo> out;
  out.reserve(list->size());
  for (const auto& u : *list) {
    WalletUtxo w;
    w.txid = u.txid;
    w.vout = u.vout;
    w.asset = u.secrets.asset;
    w.value = u.secrets.value;
    w.asset_bf = u.secrets.asset_bf;
    w.value_bf = u.secrets.value_bf;
    w.kind = WalletScriptKind::P2shP2wsh;
    w.script_code = u.witness_script;
    w.value_commitment = u.output.value;
    w.asset_commitment = u.output.asset;
    w.script_pubkey = u.script_pubkey;
    w.index = u.pointer;
    w.block_height = u.block_height.value_or(0);
    const elements::Hash256 zero{};
    w.confidential = u.secrets.asset_bf != zero && u.secrets.value_bf != zero;
    out.push_back(std::move(w));
  }
  // Grouped by asset, each group in the backend's order.
  std::stable_sort(out.begin(), out.end(), [](const WalletUtxo& a, const WalletUtxo& b) { return a.asset < b.asset; });
  return out;
}

std::expected<amp::AmpAddress, std::string> AmpSession::receive_address() {
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  return text_error(amp::amp_call<amp::AmpAddress>(*h, "new address", [](auto r) {
    return amp::Command{amp::Command::NewAddress{r}};
  }));
}

std::expected<std::vector<amp::AmpAddress>, std::string> AmpSession::addresses() {
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  return text_error(amp::amp_call<std::vector<amp::AmpAddress>>(*h, "previous addresses", [](auto r) {
    return amp::Command{amp::Command::PreviousAddresses{r}};
  }));
}

std::expected<amp::AccountKeys, std::string> AmpSession::account_keys() {
  auto h = handle();
  if (!h) return std::unexpected(h.error());
  return text_error(amp::amp_call<amp::AccountKeys>(*h, "account keys", [](auto r) {
    return amp::Command{amp::Command::Keys{r}};
  }));
}

std::expected<std::optional<amp::AmpAddress>, std::string> AmpSession::find_address(const elements::Address& target,
                                                                                   std::uint32_t first,
                                                                                   std::uint32_t end) {
  auto keys = account_keys();
  if (!keys) return std::unexpected(keys.error());
  const auto sub = subaccount();
  if (!sub) return std::unexpected(std::string(kDisconnected));
  const auto pointer = amp::find_account_pointer(*keys, target.script_pubkey(), first, end);
  if (!pointer) return std::optional<amp::AmpAddress>{};
  auto derived = amp::derive_account_address(*keys, *pointer);
  if (!derived) return std::unexpected(derived.error().text());
  // The same script under another blinding key is not an address of this wallet.
  if (derived->address.blinding_pubkey != target.blinding_pubkey) return std::optional<amp::AmpAddress>{};
  return std::optional<amp::AmpAddress>{amp::AmpAddress{amp::user_path(*sub, *pointer), derived->address,
                                                        keys->service_xpub, derived->witness_script, *pointer, 1}};
}

std::expected<elements::Transaction, std::string> AmpSession::cosign(const elements::Transaction& tx,
                                                                     std::vector<std::string> blinding_nonces) {
  std::lock_guard signing(sign_mutex_);
  bool opened = false;
  auto h = signing_handle(opened);
  if (!h) return std::unexpected(h.error());
  auto cosigned = text_error(amp::amp_call<elements::Transaction>(*h, "sign tx", [&](auto r) {
    return amp::Command{amp::Command::SignTx{tx, std::move(blinding_nonces), r, false}};
  }));
  // A Jade wallet keeps the device's full session only for this signature.
  if (opened) end_full_session(h->connection());
  return cosigned;
}

std::expected<elements::Transaction, std::string> AmpSession::sign_amp_inputs(
    elements::Transaction tx, std::span<const WalletUtxo> inputs, std::vector<std::string> blinding_nonces) {
  if (inputs.size() != tx.inputs.size()) return std::unexpected(std::string("input list does not match the transaction"));
  if (!signer_) return std::unexpected(std::string("the AMP inputs are signed on the Jade"));
  const auto sub = subaccount();
  if (!sub || !connected()) return std::unexpected(std::string(kDisconnected));
  const elements::Transaction unsigned_tx = tx;
  elements::SegwitV0Sighasher sighasher(unsigned_tx);
  std::vector<std::size_t> amp_inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& u = inputs[i];
    if (u.kind != WalletScriptKind::P2shP2wsh) continue;
    auto key = signer_->derive_private(amp::user_path(*sub, u.index));
    const auto& pub = key.public_key();
    // The witness script must hold this wallet's key for the pointer.
    if (std::search(u.script_code.begin(), u.script_code.end(), pub.begin(), pub.end()) == u.script_code.end()) {
      return std::unexpected(std::string("input does not belong to this wallet"));
    }
    auto hash = sighasher.sighash(i, u.script_code, u.value_commitment, elements::kSighashAll);
    if (!hash) return std::unexpected(std::string(elements::text(hash.error())));
    auto secret = key.secret_key();
    auto sig = elements::sign_ecdsa(*secret, *hash);
    elements::secure_wipe(*secret);
    if (!sig) return std::unexpected(std::string(elements::text(sig.error())));
    sig->push_back(static_cast<std::uint8_t>(elements::kSighashAll));
    // The backend's signature goes where the placeholder is; its key comes first.
    elements::Bytes placeholder{0x30, 0x44, 0x02, 0x20};
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.insert(placeholder.end(), {0x02, 0x20});
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.push_back(0x01);
    tx.inputs[i].script_sig =
        elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(u.script_code))).take();
    tx.inputs[i].witness.script_witness = {{}, placeholder, *sig, u.script_code};
    amp_inputs.push_back(i);
  }
  if (amp_inputs.empty()) return tx;
  return take_cosignatures(std::move(tx), amp_inputs, std::move(blinding_nonces));
}

std::expected<elements::Transaction, std::string> AmpSession::take_cosignatures(
    elements::Transaction tx, const std::vector<std::size_t>& amp_inputs, std::vector<std::string> blinding_nonces) {
  auto cosigned = cosign(tx, std::move(blinding_nonces));
  if (!cosigned) return std::unexpected(cosigned.error());
  if (cosigned->inputs.size() != tx.inputs.size() || cosigned->outputs.size() != tx.outputs.size()) {
    return std::unexpected(std::string("the backend did not co-sign the AMP input"));
  }
  for (auto i : amp_inputs) {
    const auto& mine = tx.inputs[i].witness.script_witness;
    const auto& theirs = cosigned->inputs[i].witness.script_witness;
    if (theirs.size() != 4 || theirs[2] != mine[2] || theirs[3] != mine[3] || theirs[1] == mine[1]) {
      return std::unexpected(std::string("the backend did not co-sign the AMP input"));
    }
    tx.inputs[i].script_sig = cosigned->inputs[i].script_sig;
    tx.inputs[i].witness.script_witness = theirs;
  }
  return tx;
}

std::expected<elements::Transaction, std::string> AmpSession::cosign_signed_inputs(
    elements::Transaction tx, std::span<const WalletUtxo> utxos, std::vector<std::string> blinding_nonces) {
  std::vector<std::size_t> amp_inputs;
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& prevout = tx.inputs[i].prevout;
    const bool amp = std::any_of(utxos.begin(), utxos.end(), [&](const WalletUtxo& u) {
      return u.kind == WalletScriptKind::P2shP2wsh && u.txid == prevout.txid && u.vout == prevout.index;
    });
    if (!amp) continue;
    if (tx.inputs[i].witness.script_witness.size() != 4) {
      return std::unexpected(std::string("the AMP input is not signed"));
    }
    amp_inputs.push_back(i);
  }
  if (amp_inputs.empty()) return tx;
  return take_cosignatures(std::move(tx), amp_inputs, std::move(blinding_nonces));
}

}  // namespace brevisto_client::worker

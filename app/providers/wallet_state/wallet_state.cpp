/*
 * Holds the wallet's state for the screens: assets, balances, transactions, prices, addresses, the
 * send and receive forms and the CSV export. Bridge calls and replies change the members and
 * touch() emits `changed`, after which the getters compute their values anew. Requests leave
 * through send() or the wallet object; address, create, broadcast and save waits are matched by
 * id, so a late answer is dropped. Row models are rebuilt by a deferred refresh_model(), marked by
 * model_dirty_. attach() must come first: without a wallet, requests go nowhere.
 */
#include "app/providers/wallet_state/wallet_state.h"

#include "app/providers/wallet_state/address_entry.h"

#include "app/components/helpers.h"

#include "app/providers/market/values.h"
#include "app/providers/shell/desktop_dialog.h"

#include "app/providers/wallet/brevisto_wallet.h"
#include "base/fs.h"
#include "base/log.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace app::providers::wallet_state {

namespace {
constexpr const char* kWalletStateTarget = "app::wallet_state";
QString q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path local_path(const QString& p) {
  const QUrl url(p);
  return (url.isLocalFile() ? url.toLocalFile() : p).toStdString();
}
}  // namespace

WalletState::WalletState(state::AfterEventQueue& after_event, QObject* parent)
    : QObject(parent),
      after_event_(after_event),
      now_ms_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      txs_(after_event, [this] {
        // Runs whenever the transaction state wants its list loaded. It goes through send(), so a
        // load asked for before attach() is dropped without harm to the state here.
        pb::To to;
        to.mutable_load_transactions();
        send(to);
      }) {
  // The three notice timers are single shots of 3, 5 and 1.5 seconds. Starting one that already
  // runs restarts it, so a second copy or toast gets its full time.
  copied_timer_.setSingleShot(true);
  copied_timer_.setInterval(3000);
  connect(&copied_timer_, &QTimer::timeout, this, &WalletState::dismissCopied);
  toast_timer_.setSingleShot(true);
  toast_timer_.setInterval(5000);
  connect(&toast_timer_, &QTimer::timeout, this, &WalletState::dismissToast);
  receive_copied_timer_.setSingleShot(true);
  receive_copied_timer_.setInterval(1500);
  connect(&receive_copied_timer_, &QTimer::timeout, this, [this] { receive_copied_ = false, touch(); });
  connect(&txs_.allTxs, &state::Notifier::changed, this, [this] {
    // Several changes of the list can come before the deferred call runs; the flag lets the first
    // one schedule the rebuild and the others rely on it.
    if (model_dirty_) return;
    model_dirty_ = true;
    after_event_.defer([this] { refresh_model(); });
  });
  connect(&txs_.loadState, &state::Notifier::changed, this, [this] {
    // update_export_state() signals a change only when the export itself changed, so the touch()
    // after it is needed for the views that read the load state.
    update_export_state();
    touch();
  });
}

WalletState::~WalletState() = default;

// Keeps a plain pointer to the wallet, here and inside check_, so the wallet has to outlive this
// object. Each call adds its own connections and price timer; a second call would double them.
void WalletState::attach(bw::BrevistoWallet* wallet) {
  wallet_ = wallet;
  // An address check that was set earlier is kept; the wallet's own is the default.
  if (!check_) {
    check_ = [wallet](const std::string& text, AddrType kind) {
      return wallet->isAddrTypeValid(text, static_cast<int>(kind == AddrType::elements
                                                                ? bre_visto_client_ffi::AddrType::elements
                                                                : bre_visto_client_ffi::AddrType::bitcoin));
    };
  }
  reply_subscription_ = wallet->replies().subscribe([this](const pb::From& from) { on_reply(from); });
  // The requests of a client that is gone are never answered: a form that
  // waited for one is free again.
  connect(wallet, &bw::BrevistoWallet::clientStarting, this, [this] {
    // A single | on purpose: both waits have to end. With || the second would be skipped whenever
    // the first one was really waiting.
    const bool ended = receive_request_.end(state::WaitEnd::restart) | send_request_.end(state::WaitEnd::restart);
    matcher_.clear();
    // A save dialog open for the list of the client that is gone closes
    // and writes nothing: the next client may list another wallet.
    if (csv_save_.end(state::WaitEnd::restart)) {
      base::log::info(kWalletStateTarget, "CSV export: the client restarted before a place was chosen");
      csv_save_state_ = QStringLiteral("error");
      touch();
    }
    // Only a creation in progress is lost with the client. A finished transaction or an error
    // stays in create_, and views are told only if one of the waits above ended.
    if (create_.kind != CreateTxState::Kind::creating) {
      if (ended) touch();
      return;
    }
    create_ = {};
    touch();
  });
  // syncComplete(), electrumError() and serverNotice() read these notifiers directly and keep no
  // copy, so passing the signal on is enough to have them read again.
  connect(&wallet->sync_complete(), &state::Notifier::changed, this, &WalletState::changed);
  connect(&wallet->electrum_error(), &state::Notifier::changed, this, &WalletState::changed);
  connect(&wallet->server_connection(), &state::Notifier::changed, this, &WalletState::changed);
  // Prices and rates every 10 seconds while a client runs.
  auto* timer = new QTimer(this);
  timer->setInterval(10000);
  connect(timer, &QTimer::timeout, this, [this] { poll_prices(); });
  timer->start();
}

void WalletState::poll_prices() {
  // A tick of the timer asks nothing until the client is initialised. setLiquidAssetId also calls
  // this, so the first prices need not wait for a tick.
  if (!wallet_ || !wallet_->client_state().initialized()) return;
  pb::To prices;
  prices.mutable_portfolio_prices();
  send(prices);
  pb::To rates;
  rates.mutable_conversion_rates();
  send(rates);
}

// With no rate, values are left in US dollars as usd_value gives them; with one, its second member
// is the factor they are multiplied by.
void WalletState::set_default_rate(std::optional<std::pair<std::string, Decimal>> rate) {
  rate_ = std::move(rate);
  touch();
}

// Gives the caller no result: without a wallet the request is dropped, and a failed send is only
// logged. Operations that wait for an answer call the wallet object themselves, because they must
// know whether the request was handed over.
void WalletState::send(const pb::To& to) {
  if (!wallet_) return;
  if (auto r = wallet_->sendMsg(to); !r) base::log::error(kWalletStateTarget, "request not sent: {}", r.error());
}

void WalletState::touch() { emit changed(); }

void WalletState::refresh_model() {
  // Cleared before the rebuild, so a change that comes up during it can schedule another one.
  model_dirty_ = false;
  tx_model_.reset_rows(txs_.distinct(), *assets_, policy_);
  std::vector<TxItem> pending;
  for (auto& i : txs_.unconfirmedItems()) {
    // Read before the item is moved into the row; afterwards its fields can no longer be relied
    // on. The pending rows carry no day header.
    const auto created = i.created_at();
    pending.push_back({std::move(i), false, created});
  }
  unconfirmed_model_.reset_rows(std::move(pending), *assets_, policy_);
  update_export_state();
  touch();
}

// --- the bridge's operations ---

void WalletState::resetDefaultAccounts(const bw::Done&) { default_accounts_.clear(), touch(); }

void WalletState::insertAccountAsset(const bw::AccountAsset& a) {
  // Duplicates are ignored and the first order is kept. visible_account_assets() lists an entry of
  // this vector even when its balance is zero.
  if (std::find(default_accounts_.begin(), default_accounts_.end(), a) == default_accounts_.end()) {
    default_accounts_.push_back(a);
    touch();
  }
}

void WalletState::resetAssets(const bw::Done&) {
  // The ids are copied out first: the map's values are a view of the map
  // the reset lets go.
  std::vector<QString> gone;
  for (const auto& a : assets_->values()) gone.push_back(q(a.asset_id()));
  assets_.reset();
  emit assetsChanged();
  for (const auto& id : gone) icon_revisions_.bump(id);
  touch();
}

void WalletState::addAsset(const pb::Asset& a) {
  AssetMap copy = *assets_;
  // When put() returns false the work ends here: no signal, no new icon revision and no rebuild of
  // the rows.
  if (!copy.put(a)) return;
  assets_.set(std::move(copy));
  emit assetsChanged();
  icon_revisions_.bump(q(a.asset_id()));
  // The asset map changes the texts of rows, never the asset being sent or shown.
  model_dirty_ = true;
  after_event_.defer([this] { refresh_model(); });
}

void WalletState::setPegItems(std::vector<pb::TransItem> items) {
  txs_.set_peg_items(std::move(items));
  // The list's own signal, connected in the constructor, may have scheduled the rebuild already;
  // then the flag is set and nothing more is needed.
  if (model_dirty_) return;
  model_dirty_ = true;
  after_event_.defer([this] { refresh_model(); });
}

void WalletState::updateBalances(const pb::From_BalanceUpdate& m) {
  Balances copy = *balances_;
  auto& account = copy.byAccount[m.account()];
  // The message replaces the whole account: with A 5 and B 3 held, an update naming only A 7
  // leaves A 7 and no B. The other accounts are not touched.
  account.clear();
  for (const auto& b : m.balances()) account[b.asset_id()] = b.amount();
  balances_.set(std::move(copy));
  touch();
}

void WalletState::resetBalances(const bw::Done&) { balances_.reset(), touch(); }

void WalletState::updatedTxsUpdate(const pb::From_UpdatedTxs& m) { txs_.setUpdated({m.items().begin(), m.items().end()}); }

void WalletState::updatedTxsRemove(const pb::From_RemovedTxs& m) { txs_.removeUpdated({m.txids().begin(), m.txids().end()}); }

void WalletState::allTxsRemove(const pb::From_RemovedTxs& m) { txs_.remove({m.txids().begin(), m.txids().end()}); }

void WalletState::allTxsUpdateList(const pb::From_LoadTransactions& m) { txs_.onLoaded(m); }

void WalletState::resetAllTxs(const bw::Done&) {
  txs_.allTxs.reset();
  // The notice of a left-out AMP account belongs to the wallet whose lists
  // said so: it goes with them.
  if (!amp_missing_.empty()) {
    amp_missing_.clear();
    touch();
  }
}

void WalletState::setLiquidAssetId(const std::string& id) {
  if (policy_ == id) return;
  policy_ = id;
  // The form follows the new policy asset when no asset was chosen or the wallet holds none of the
  // chosen one; an asset with a balance stays chosen.
  if (send_asset_.empty() || !balances_->total(send_asset_)) send_asset_ = id;
  touch();
  poll_prices();
}

void WalletState::setCurrentReceiveAddress(const bw::ReceiveAddress& a) {
  // Only the reply to the address that waits is shown: one for another
  // account, or from before a reset or a logout, answers nothing.
  if (!receive_request_.answer(a.requestId, a.errorMsg.empty() ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kWalletStateTarget, "receive address for a request no longer waiting; dropped");
    return;
  }
  // A failed one leaves no address (the library shows why).
  receive_ = a.errorMsg.empty() ? a : bw::ReceiveAddress{a.account, {}, a.requestId, a.errorMsg};
  touch();
}

void WalletState::setCreateTxState(const bw::CreateTxState& s) {
  using K = bw::CreateTxState::Kind;
  // Starting, finishing and giving up a creation all pass through here. Finished results are
  // checked against the id matcher_ is waiting for; a result that does not match returns before
  // touch(), leaving create_ as it was.
  switch (s.kind) {
    case K::empty:
      // Forgets the awaited id as well as the state; otherwise the result of an abandoned creation
      // could still open a review.
      matcher_.cancel();
      create_ = {};
      break;
    case K::creating:
      create_ = {CreateTxState::Kind::creating, {}, {}};
      break;
    case K::created:
    case K::error: {
      // The matcher works on the client's reply type, so the bridge's state is put back into that
      // form, with its request id, before it is compared.
      pb::From_CreateTxResult reply;
      if (s.kind == K::created) *reply.mutable_created_tx() = s.createdTx;
      else reply.set_error_msg(s.errorMsg);
      reply.set_request_id(s.requestId);
      if (!matcher_.take(reply)) {
        base::log::warn(kWalletStateTarget, "create result for a request no longer waiting; dropped");
        return;
      }
      create_ = s.kind == K::created ? CreateTxState{CreateTxState::Kind::created, s.createdTx, {}}
                                     : CreateTxState{CreateTxState::Kind::error, {}, s.errorMsg};
      break;
    }
  }
  touch();
}

// The broadcast is the state's own wait (`broadcast`): an empty send state
// set from outside gives it up, as the payment pages' reset does.
void WalletState::setSendTxState(const bw::SendTxState& s) {
  // Other kinds change nothing here, since the outcome of a broadcast is taken by
  // takeSendResult(). An empty state with no broadcast waiting is silent.
  if (s.kind == bw::SendTxState::Kind::empty && send_request_.end(state::WaitEnd::view_gone)) touch();
}

// Returns whether the result belonged to the waiting broadcast. False means the id did not match,
// and then no member is changed and no signal sent, so the caller may treat the result as somebody
// else's.
bool WalletState::takeSendResult(const pb::From_SendResult& r) {
  if (!send_request_.answer(r.request_id(), r.has_tx_item() ? state::WaitEnd::reply : state::WaitEnd::error)) {
    return false;
  }
  // The payment is done and the form starts afresh; a refused one stays on review.
  if (r.has_tx_item()) closeReview();
  touch();
  return true;
}

void WalletState::setLoadTransactionsState(const bw::LoadState& s) {
  // Only the error text of the state is used. It is wrapped in a reply without items so that it
  // takes the same way through txs_ as a reply to a load.
  pb::From_LoadTransactions reply;
  reply.set_error_msg(s.errorMsg);
  txs_.onLoaded(reply);
}

void WalletState::resetLoadTransactionsState(const bw::Done&) { txs_.loadState.reset(); }

void WalletState::showTransaction(const pb::TransItem& item) { txs_.onShowTransaction(item); }

void WalletState::setCurrentTxPopupItem(const std::string& id) {
  txs_.currentTxPopupItem.set(id);
  touch();
}

void WalletState::newBlock(const bw::Done&) { txs_.onNewBlock(); }

void WalletState::newTx(const bw::Done&) { txs_.onNewTx(); }

void WalletState::setPortfolioPrices(const pb::From_PortfolioPrices& m) {
  // The reply's map has no fixed order; copying it into a sorted one lets the two price maps be
  // compared pair by pair.
  std::map<std::string, double> next(m.prices_usd().begin(), m.prices_usd().end());
  // The same prices again (a not-a-number the same as another) are the same map.
  const bool same = std::equal(next.begin(), next.end(), prices_.begin(), prices_.end(), [](const auto& a, const auto& b) {
    return a.first == b.first && (a.second == b.second || (std::isnan(a.second) && std::isnan(b.second)));
  });
  prices_ = std::move(next);
  // usd_value() writes each warning once per asset until this set is emptied, so new prices allow
  // the warnings again and repeated ones do not fill the log.
  if (!same) price_warnings_.clear();
  touch();
}

std::map<std::string, pb::Asset> WalletState::assetMap() const {
  std::map<std::string, pb::Asset> out;
  for (const auto& a : assets_->values()) out.emplace(a.asset_id(), a);
  return out;
}

template <typename Reply>
void WalletState::note_amp_missing(const Reply& reply) {
  // A failed reply says nothing about the AMP account, so the notice stays as it was. A good reply
  // without a missing account clears it, and views are told only when the text differs.
  if (!reply.error_msg().empty()) return;
  const bool missing = reply.has_missing_account() && reply.missing_account().account() == pb::AMP_;
  std::string next = missing ? reply.missing_account().reason() : std::string();
  if (next == amp_missing_) return;
  amp_missing_ = std::move(next);
  touch();
}

// Sees the replies through the subscription made in attach() and handles the kinds whose results
// are kept here; other kinds pass by without effect.
void WalletState::on_reply(const pb::From& from) {
  switch (from.msg_case()) {
    case pb::From::kLoadTransactions: note_amp_missing(from.load_transactions()); break;
    case pb::From::kLoadUtxos: {
      const auto& m = from.load_utxos();
      // Only the AMP account's own reply may speak here. The regular account's list names no
      // missing account, and reading it would wipe a notice that still holds.
      if (m.account() == pb::AMP_) note_amp_missing(m);
      // A failed load marks the account and keeps its former outputs; the mark goes with the next
      // good reply or with loadAddresses().
      if (m.has_error_msg()) {
        utxos_failed_.insert(m.account());
        touch();
        break;
      }
      utxos_failed_.erase(m.account());
      utxos_loaded_.insert(m.account());
      std::vector<UtxosItem> list;
      for (const auto& u : m.utxos()) {
        // Amounts are signed 64-bit from here on. One that does not fit is left out, both here and
        // in join_outputs(), so the two views of the outputs agree.
        if (u.amount() > static_cast<std::uint64_t>(INT64_MAX)) continue;
        list.push_back({u.txid(), u.vout(), u.asset_id(), static_cast<std::int64_t>(u.amount()), u.is_internal(),
                        u.is_confidential(), m.account()});
      }
      // The chosen inputs are brought in line with the new list first, because the next step moves
      // the list away.
      inputs_.prune(m.account(), list);
      utxos_[m.account()] = std::move(list);
      utxo_replies_[m.account()] = m;
      // Addresses and outputs arrive as separate replies in either order. The raw output reply is
      // kept, and both branches call the join, so whichever comes second completes the rows.
      join_outputs(m.account());
      // A new list shows only the addresses holding outputs again.
      addresses_show_all_ = false;
      touch();
      break;
    }
    case pb::From::kLoadAddresses: {
      const auto& m = from.load_addresses();
      if (m.account() == pb::AMP_) note_amp_missing(m);
      if (!m.error_msg().empty()) {
        addresses_failed_.insert(m.account());
        touch();
        break;
      }
      addresses_failed_.erase(m.account());
      addresses_loaded_.insert(m.account());
      auto& rows = addresses_[m.account()];
      // The rows start without outputs, even if the former ones had some; the join below fills
      // them from the output reply kept for this account.
      rows.clear();
      for (const auto& a : m.addresses()) {
        rows.push_back({m.account(), a.address(), a.unconfidential_address(), a.index(), a.is_internal(), {}});
      }
      join_outputs(m.account());
      addresses_show_all_ = false;
      touch();
      break;
    }
    case pb::From::kLogout:
      // The wallet they were asked of is gone.
      if (receive_request_.end(state::WaitEnd::connection_lost) | send_request_.end(state::WaitEnd::connection_lost)) {
        touch();
      }
      break;
    case pb::From::kAssetDetails: {
      const auto& m = from.asset_details();
      // A reply without stats removes those known before, and assetInfo() then shows no
      // circulating amount.
      if (m.has_stats()) asset_stats_[m.asset_id()] = m.stats();
      else asset_stats_.erase(m.asset_id());
      touch();
      break;
    }
    default: break;
  }
}

// --- derived values ---

std::optional<Decimal> WalletState::usd_value(const std::string& assetId, std::int64_t amount) const {
  // Gives the US dollar value of an amount in the asset's smallest units, or nothing when the id
  // is empty, the price is missing, or the price is zero or no usable number. Callers count
  // "nothing" as zero or show an empty text. The log lines stand for each of these cases.
  constexpr std::string_view kPrices = "app::providers::wallet_state::prices";
  enum Warning { noId, noPrice, zeroPrice };
  // Seven values read these on every change of the state: each warning is
  // written once per asset and price map.
  auto first = [&](Warning w) { return price_warnings_.emplace(assetId, w).second; };
  if (assetId.empty()) {
    if (first(noId)) base::log::warn(kPrices, "[amountUsdProvider] Asset ID is null, returning 0");
    return std::nullopt;
  }
  // A function rather than a value, so the asset is looked up only when a warning is really
  // written.
  auto ticker = [&] {
    const pb::Asset* a = assets_->find(assetId);
    return a ? a->ticker() : std::string("unknown");
  };
  auto it = prices_.find(assetId);
  if (it == prices_.end()) {
    if (first(noPrice))
      base::log::warn(kPrices, "[amountUsdProvider] Portfolio asset price not found for ({}) assetId: {}, returning 0",
                    ticker(), assetId);
    return std::nullopt;
  }
  auto price = Decimal::from_double(it->second);
  if (!price || price->is_zero()) {
    if (first(zeroPrice))
      base::log::warn(kPrices, "[amountUsdProvider] Parsed portfolio asset price is 0 for ({}) assetId: {}, returning 0",
                    ticker(), assetId);
    return std::nullopt;
  }
  return *price * SatoshiRepository::toDecimal(amount, AssetUtils(*assets_).getPrecisionForAssetId(assetId));
}

std::vector<bw::AccountAsset> WalletState::visible_account_assets() const {
  // Candidates: the policy asset in both accounts, the assets always shown,
  // the account assets with transactions, then any other account asset
  // holding a balance (so funds are never left unlisted); kept when always
  // listed or holding at least one unit.
  std::vector<bw::AccountAsset> candidates = {{pb::REG, policy_}, {pb::AMP_, policy_}};
  // Keeps the first place of a candidate and skips repeats, so the order in which the groups are
  // added below is the order of the rows.
  auto add = [&](bw::AccountAsset a) {
    if (std::find(candidates.begin(), candidates.end(), a) == candidates.end()) candidates.push_back(std::move(a));
  };
  for (const auto& a : assets_->values()) {
    if (a.always_show() && a.swap_market()) add({pb::REG, a.asset_id()});
    else if (a.always_show() && a.amp_market()) add({pb::AMP_, a.asset_id()});
  }
  for (const auto& [key, rows] : txs_.byAccountAsset(policy_)) add(key);
  for (const auto& [account, m] : balances_->byAccount) {
    for (const auto& [asset, amount] : m) add({static_cast<pb::Account>(account), asset});
  }
  std::vector<bw::AccountAsset> out;
  for (const auto& c : candidates) {
    // policy_ is empty until the client has named the policy asset; the first two candidates then
    // make no row.
    if (c.assetId.empty()) continue;
    const bool listed = std::find(default_accounts_.begin(), default_accounts_.end(), c) != default_accounts_.end();
    // An asset marked as always shown is only a candidate: with a zero balance and no entry in
    // default_accounts_ it is still left out.
    if (listed || balances_->of(c.account, c.assetId) >= 1) out.push_back(c);
  }
  return out;
}

void WalletState::insertAmpAssets(const pb::From_AmpAssets& m) {
  // Called for its effect: it brings the list up to date with the visible assets first. Left out,
  // the next read could rebuild the list and drop the ids added here.
  ampAssetIds();
  for (const auto& id : m.assets()) {
    if (std::find(amp_asset_ids_.begin(), amp_asset_ids_.end(), id) == amp_asset_ids_.end()) amp_asset_ids_.push_back(id);
  }
}

const std::vector<std::string>& WalletState::ampAssetIds() {
  // Built again from the visible AMP account assets whenever they change;
  // ids inserted since the last build then go unless they are among them.
  std::vector<std::string> visible;
  for (const auto& a : visible_account_assets()) {
    if (a.account == pb::AMP_) visible.push_back(a.assetId);
  }
  // With a basis of {A} and B inserted the list is {A, B}, and it stays so while the visible
  // assets are {A}. Once they are {A, C} the list becomes {A, C} and B is gone.
  if (visible != amp_asset_basis_) {
    // Copied before the move in the next step, which empties `visible`.
    amp_asset_basis_ = visible;
    amp_asset_ids_ = std::move(visible);
  }
  return amp_asset_ids_;
}

// One row per pair of account and asset, so an asset held in both accounts appears twice.
// visible_reg_assets() reads the "account" and "assetId" keys back from these maps, so renaming
// them here would empty the list of fee assets.
QVariantList WalletState::assetRows() const {
  QVariantList out;
  const AssetUtils utils(*assets_);
  for (const auto& c : visible_account_assets()) {
    const std::int64_t amount = balances_->of(c.account, c.assetId);
    const pb::Asset* a = assets_->find(c.assetId);
    const int precision = utils.getPrecisionForAssetId(c.assetId);
    const auto usd = usd_value(c.assetId, amount);
    out.push_back(QVariantMap{{"assetId", q(c.assetId)},
                              {"account", static_cast<int>(c.account)},
                              {"ticker", q(a ? a->ticker() : "")},
                              {"name", q(a ? a->name() : "")},
                              {"amount", q(balance_text(amount, precision))},
                              {"usd", usd ? q(usd->to_fixed(2)) : QString()},
                              {"precision", precision}});
  }
  return out;
}

QString WalletState::totalUsd() const {
  // The exact values are added and only the sum is written with two decimals. Assets without a
  // usable price add nothing.
  Decimal total;
  for (const auto& [account, m] : balances_->byAccount) {
    for (const auto& [asset, amount] : m) {
      if (auto v = usd_value(asset, amount)) total = total + *v;
    }
  }
  return q(total.to_fixed(2));
}

bool WalletState::syncComplete() const { return wallet_ && *wallet_->sync_complete(); }
QString WalletState::electrumError() const {
  if (!wallet_) return {};
  using Problem = wallet::ElectrumError::Problem;
  const auto& e = *wallet_->electrum_error();
  // The server's name stays whole on one line: no break after the colon
  // before its port (a word joiner follows it).
  const QString server = q(e.server).replace(u':', QStringLiteral(":\u2060"));
  switch (e.problem) {
    case Problem::unreachable: return tr("Not connected to the Electrum server %1: %2").arg(server, q(e.reason));
    case Problem::refusedData:
      return tr("The Electrum server %1 sent data the wallet refuses: %2").arg(server, q(e.reason));
    case Problem::invalidUrl: return tr("Invalid Electrum URL: %1: %2").arg(server, q(e.reason));
    case Problem::none: break;
  }
  // A library that names no kind: its sentence as it stands.
  return q(e.message);
}

bool WalletState::serversUnreachable() const {
  // True only when the trading server is not connected and the Electrum side reports a problem as
  // well. Without a wallet electrumError() is empty, so this is false.
  return !(wallet_ && *wallet_->server_connection()) && !electrumError().isEmpty();
}

QString WalletState::serverNotice() const {
  // A connected trading server gives no notice. Otherwise the wording depends on the Electrum side
  // too: "Connecting ..." is shown while that reports no problem, also before a wallet is
  // attached.
  if (wallet_ && *wallet_->server_connection()) return {};
  // What waits here is the trading server's, whatever else is down.
  if (serversUnreachable()) return tr("The trading server cannot be reached.");
  return tr("Connecting ...");
}

QVariantMap WalletState::currentTx() const {
  const auto& id = *txs_.currentTxPopupItem;
  if (!id) return {};
  const pb::TransItem* item = txs_.allTxs->find(*id);
  pb::TransItem peg;
  // An id that the list does not hold, or no longer holds, still gives its txid; the other keys
  // are missing then, and a view has to cope with that.
  if (!item) return {{"txid", q(*id)}};
  const TransItemHelper h(*item, *assets_, policy_);
  QVariantList balances;
  for (const auto& b : item->tx().balances()) {
    balances.push_back(QVariantMap{{"assetId", q(b.asset_id())}, {"amount", q(h.assetAmountToString(b.asset_id(), b.amount()))}});
  }
  const auto amount_map = [](const TxDetailAmount& a) {
    return QVariantMap{{"amount", q(a.amount)}, {"assetId", q(a.assetId)}, {"ticker", q(a.ticker)}};
  };
  const auto amount_list = [&](bool withoutFee) {
    QVariantList out;
    for (const auto& a : h.getBalances(withoutFee)) out.push_back(amount_map(a));
    return out;
  };
  // The plain rows of the other kinds: no forced sign, "???" for an unlisted asset.
  QStringList amount_rows;
  for (const auto& b : item->tx().balances()) {
    const pb::Asset* a = assets_->find(b.asset_id());
    amount_rows << q(AmountToString::amountToString({b.amount(), false, a ? static_cast<int>(a->precision()) : 8, true, false}) +
                     " " + (a ? a->ticker() : std::string("???")));
  }
  // Indexed by the numeric value of txType(), like the names in TxListModel::data(); the two
  // tables have to change together.
  static constexpr const char* kKinds[] = {"received", "sent", "swap", "internal", "unknown", "pegIn", "pegOut"};
  return {{"txid", q(item->tx().txid())},
          {"kind", QString::fromLatin1(kKinds[static_cast<int>(h.txType())])},
          {"icon", QStringLiteral("qrc:/") + q(h.getTxImageAssetName())},
          {"allBalances", amount_list(false)},
          {"balancesWithoutFee", amount_list(true)},
          {"delivered", amount_map(h.getSwapDeliveredAmount())},
          {"received", amount_map(h.getSwapReceivedAmount())},
          {"networkFee", amount_map(h.getNetworkFee())},
          {"feePaid", h.walletPaidNetworkFee()},
          {"price", q(h.price())},
          {"amountRows", amount_rows},
          {"typeName", q(h.txTypeName())},
          {"status", q(h.txStatus().second)},
          {"confirmed", h.txStatus().first},
          {"date", q(h.txDateTimeStr(tx_model_.date_locale()))},
          {"amount", q(h.mainAmountText())},
          {"fee", q(h.networkFeeText())},
          {"memo", q(item->tx().memo())},
          {"balances", balances}};
}

// Cuts the receive address into groups of four for reading: "abcdefghij" gives "abcd", "efgh" and
// "ij". It walks grapheme boundaries, so a character made of several code units is not split, and
// a shorter rest forms the last group.
QStringList WalletState::receiveGroups() const {
  QStringList out;
  const QString text = receiveAddress();
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
  QString group;
  int n = 0, start = 0;
  for (int pos = f.toNextBoundary(); pos != -1; pos = f.toNextBoundary()) {
    group += text.mid(start, pos - start);
    start = pos;
    // The three steps joined by commas all belong to the condition: the full group is stored, then
    // the group and its count start again.
    if (++n == 4) out << group, group.clear(), n = 0;
  }
  if (!group.isEmpty()) out << group;
  return out;
}

namespace {
QStringList string_list(const std::vector<std::string>& ids) {
  QStringList out;
  for (const auto& id : ids) out << QString::fromStdString(id);
  return out;
}
std::vector<std::string> id_list(const QStringList& ids) {
  std::vector<std::string> out;
  for (const auto& id : ids) out.push_back(id.toStdString());
  return out;
}
}  // namespace

QStringList WalletState::sendOfferedAssets() const {
  return string_list(offered_send_assets(visible_assets(), *balances_, policy_));
}

QStringList WalletState::paymentAvailableAssets() const { return string_list(picker_.available); }
QStringList WalletState::paymentDisabledAssets() const { return string_list(picker_.disabled); }

QStringList WalletState::paymentAvailableAssetsWithInputsFiltered() const {
  return string_list(picker_.available_with_inputs_filtered(inputs_));
}

// Builds the rows of the asset picker from the assets left after filtering by the chosen inputs.
// They are the rows of the home list with a "disabled" mark added, so a disabled asset is still
// listed.
QVariantList WalletState::paymentPickerRows() const {
  QVariantList out;
  for (const auto& id : picker_.available_with_inputs_filtered(inputs_)) {
    // An id without an asset record takes no row.
    const pb::Asset* a = assets_->find(id);
    if (!a) continue;
    QVariantMap row = asset_row(*a);
    row.insert(QStringLiteral("disabled"), picker_.is_disabled(id));
    out.push_back(row);
  }
  return out;
}

void WalletState::setPaymentAssets(const QStringList& available, const QStringList& disabled) {
  PaymentPickerAssets next{id_list(available), id_list(disabled)};
  // Setting the same lists again sends no signal, so a view that sets them in answer to a change
  // does not go round in a loop.
  if (next == picker_) return;
  picker_ = std::move(next);
  touch();
}

void WalletState::clearPaymentAssets() { setPaymentAssets({}, {}); }

bool WalletState::sendAmpMarket() const {
  auto a = assets_->find(send_asset_);
  return a && a->amp_market();
}

QString WalletState::sendTicker() const { return q(AssetUtils(*assets_).tickerForAssetId(send_asset_)); }

std::variant<std::string, SendPopupAddressResult> WalletState::read_payment_text(const std::string& text) const {
  return parse_send_address(check_, text, policy_, *assets_);
}

QString WalletState::addressError() const {
  // An empty field is no error, and neither is a link that is still being typed. After that the
  // parser's own message comes first, then the refusal of a link whose asset the wallet cannot
  // send.
  if (send_address_.empty() || sendAddressHeld()) return {};
  auto r = parse_send_address(check_, send_address_, policy_, *assets_);
  if (auto* e = std::get_if<std::string>(&r)) return q(*e);
  if (auto refused = refused_link()) return q(*refused);
  return {};
}

QString WalletState::uriAmount() const {
  auto r = parse_send_address(check_, send_address_, policy_, *assets_);
  if (auto* p = std::get_if<SendPopupAddressResult>(&r)) return q(p->amountText());
  return {};
}

std::int64_t WalletState::free_balance_units() const {
  return free_balance(*balances_, inputs_, reader_.value(), *assets_, send_asset_);
}

std::optional<std::int64_t> WalletState::send_amount_units() const {
  // Gives nothing when the text is not an amount that the chosen asset's precision can hold
  // exactly. The checks below depend on that and do not round.
  return SatoshiRepository::parseExactAmount(send_amount_, AssetUtils(*assets_).getPrecisionForAssetId(send_asset_));
}

QString WalletState::freeBalance() const {
  return q(balance_text(free_balance_units(), AssetUtils(*assets_).getPrecisionForAssetId(send_asset_)));
}

bool WalletState::insufficientFunds() const {
  const auto amount = send_amount_units();
  // An unreadable amount is not reported as too high; amountError() speaks for that case, so one
  // text never raises both messages.
  if (!amount) return false;
  return *amount > free_balance_units();
}

QString WalletState::amountError() const {
  // A blank field, or one with only spaces, is not yet an error.
  if (send_amount_.find_first_not_of(' ') == std::string::npos || send_amount_units()) return {};
  return tr("Incorrect amount");
}

// Tells whether the form alone makes a payment: the address is finished and readable, it is not a
// Bitcoin one, no refused link stands in the field, and the amount is above zero. The full free
// balance is allowed.
bool WalletState::validData() const {
  if (sendAddressHeld()) return false;
  auto r = parse_send_address(check_, send_address_, policy_, *assets_);
  const auto* p = std::get_if<SendPopupAddressResult>(&r);
  if (!p || p->addressType == BIP21AddressType::bitcoin || refused_link()) return false;
  const auto amount = send_amount_units();
  return amount && *amount > 0 && *amount <= free_balance_units();
}

QString WalletState::sendUsd() const {
  if (insufficientFunds()) return {};
  const auto amount = send_amount_units();
  if (!amount || *amount == 0) return {};
  // The amount's value in the default currency with its ticker.
  if (!prices_.count(send_asset_)) return value_with_ticker({});
  return value_with_ticker(default_value(send_asset_, *amount));
}

Outputs WalletState::outputs_to_send() const {
  return wallet_state::outputs_to_send(reader_.value(), send_asset_, send_amount_, send_address_, *assets_);
}

int WalletState::outputsDataLength() const {
  // Counts the receivers that a review would use. An error or a missing list counts as 0.
  const auto outs = outputs_to_send();
  const auto* data = std::get_if<OutputsData>(&outs);
  return data && data->receivers ? static_cast<int>(data->receivers->size()) : 0;
}

QVariantList WalletState::outputs() const {
  QVariantList out;
  // Lists what the outputs list itself holds, not what is typed in the form; outputs_to_send() is
  // the one that takes both. If the list holds an error, no rows are given and outputsError() has
  // the text.
  const auto* data = std::get_if<OutputsData>(&reader_.value());
  if (!data || !data->receivers) return out;
  const AssetUtils utils(*assets_);
  for (const auto& r : *data->receivers) {
    const std::string asset = r.assetId.value_or("");
    // The amount and the ticker stand apart, the asset's icon between them;
    // the chip marks a receiver paid from the AMP account.
    out.push_back(QVariantMap{{"address", q(r.address.value_or(""))},
                              {"assetId", q(asset)},
                              {"amount", q(balance_text(r.satoshi.value_or(0), utils.getPrecisionForAssetId(asset)))},
                              {"ticker", q(utils.tickerForAssetId(asset))},
                              {"ampAccount", r.account.value_or(pb::REG) == pb::AMP_}});
  }
  return out;
}

QString WalletState::outputsError() const {
  const auto* e = std::get_if<OutputsError>(&reader_.value());
  return e && e->message ? q(*e->message) : QString();
}

std::set<std::string> WalletState::visible_reg_assets() const {
  std::set<std::string> out;
  for (const auto& v : assetRows()) {
    const auto m = v.toMap();
    // Keeps the regular account's assets only; together with policy_ they decide in offered()
    // which assets may pay the fee.
    if (m["account"].toInt() == pb::REG) out.insert(m["assetId"].toString().toStdString());
  }
  return out;
}

std::vector<pb::Asset> WalletState::offered() const { return offered_fee_assets(*assets_, visible_reg_assets(), policy_); }

// Bundles what the fee functions need. The callers keep `outputs` and `offered` in named locals
// for as long as they use the result, so it may refer to them without owning them; passing
// temporaries would break that.
FeeInputs WalletState::fee_inputs(const Outputs& outputs, const std::vector<pb::Asset>& offered) const {
  return {*assets_, offered, policy_, *balances_, inputs_, outputs};
}

QVariantList WalletState::feeAssets() const {
  QVariantList out;
  for (const auto& a : offered()) out.push_back(QVariantMap{{"assetId", q(a.asset_id())}, {"ticker", q(a.ticker())}});
  return out;
}

// The fee asset is worked out anew from the present outputs, balances and chosen inputs each time,
// together with the user's pick in fee_. It is not stored, so it can change when one of those
// does; empty means none can be used.
QString WalletState::feeAssetId() const {
  const auto o = offered();
  const auto outs = outputs_to_send();
  auto fee = fee_asset(fee_inputs(outs, o), fee_);
  return fee ? q(fee->asset_id()) : QString();
}

QString WalletState::feeTicker() const { return q(AssetUtils(*assets_).tickerForAssetId(feeAssetId().toStdString())); }

bool WalletState::deductFee() const {
  const auto o = offered();
  const auto outs = outputs_to_send();
  return deduct(fee_inputs(outs, o), fee_);
}

bool WalletState::deductEnabled() const {
  const auto o = offered();
  const auto outs = outputs_to_send();
  return deduct_enabled(fee_inputs(outs, o), fee_);
}

bool WalletState::reviewEnabled() const {
  // One creation at a time. Otherwise a filled outputs list is enough on its own, whatever the
  // form holds; without one the form has to pass validData().
  if (create_.kind == CreateTxState::Kind::creating) return false;
  return std::holds_alternative<OutputsData>(reader_.value()) || validData();
}

QVariantMap WalletState::review() const {
  // Empty unless a transaction has been created, so the review page has data only between a
  // successful creation and back() or closeReview().
  if (create_.kind != CreateTxState::Kind::created) return {};
  const auto& tx = create_.createdTx;
  const AssetUtils utils(*assets_);
  CreatedTxHelper h{&tx, utils.tickerForAssetId(tx.req().fee_asset_id())};
  QVariantList outs;
  for (const auto& a : tx.addressees()) {
    outs.push_back(QVariantMap{
        {"address", q(a.address())},
        {"assetId", q(a.asset_id())},
        {"ticker", q(utils.tickerForAssetId(a.asset_id()))},
        {"amount", q(AmountToString::amountToStringNamed({a.amount(), utils.tickerForAssetId(a.asset_id()), false,
                                                          utils.getPrecisionForAssetId(a.asset_id()), true, false}))},
        // The amount alone, for rows that show the asset's icon and ticker apart.
        {"value", q(AmountToString::amountToString({a.amount(), false, utils.getPrecisionForAssetId(a.asset_id()),
                                                    true, false}))}});
  }
  return {{"outputs", outs},
          {"pset", q(tx.pset())},
          {"feePerByte", q(h.feePerByte())},
          {"txSize", q(h.txSize())},
          {"vsize", q(h.vsize())},
          {"networkFee", q(h.networkFee())},
          {"hasServerFee", h.hasServerFee()},
          {"serverFee", q(h.serverFee())},
          {"inputCount", q(h.inputCount())},
          {"outputCount", q(h.outputCount())}};
}

std::variant<std::string, pb::CreateTx, std::monostate> WalletState::create_request() const {
  const auto outs = outputs_to_send();
  const auto o = offered();
  const auto in = fee_inputs(outs, o);
  const auto fee = fee_asset(in, fee_);
  // No chosen inputs is passed on as a null pointer, not as an empty list. Unlike startReview(),
  // this takes the chosen inputs into account each time there are any.
  const std::vector<UtxosItem>* inputs = inputs_.items.empty() ? nullptr : &inputs_.items;
  return build_create_tx(outs, inputs, fee, deduct(in, fee_), fee_.radioIndex, policy_);
}

QVariantList WalletState::addresses() const {
  QVariantList out;
  const AssetUtils utils(*assets_);
  for (const auto& [account, rows] : addresses_) {
    for (const auto& r : rows) {
      // The amount covers the policy asset alone. An address with 500 units of it and 7 units of
      // another asset shows a count of 2 and the amount of 500 units.
      std::int64_t policy_sum = 0;
      for (const auto& u : r.utxos) {
        if (u.assetId == policy_) policy_sum += u.amount;
      }
      out.push_back(QVariantMap{{"account", account},
                                {"address", q(r.address)},
                                {"index", static_cast<int>(r.index)},
                                {"isInternal", r.isInternal},
                                {"utxoCount", static_cast<int>(r.utxos.size())},
                                {"amount", q(balance_text(policy_sum, utils.getPrecisionForAssetId(policy_)))}});
    }
  }
  return out;
}

std::vector<UtxosItem> WalletState::all_utxos() const {
  // Joins the accounts' lists one after another. toggleInput() takes its index into this same
  // sequence and utxos() shows it, so the order must be the same for both.
  std::vector<UtxosItem> out;
  for (const auto& [account, list] : utxos_) out.insert(out.end(), list.begin(), list.end());
  return out;
}

QVariantList WalletState::utxos() const {
  QVariantList out;
  const AssetUtils utils(*assets_);
  for (const auto& u : all_utxos()) {
    const bool selected = std::find(inputs_.items.begin(), inputs_.items.end(), u) != inputs_.items.end();
    out.push_back(QVariantMap{
        {"txid", q(u.txid)},
        {"vout", static_cast<int>(u.vout)},
        {"assetId", q(u.assetId)},
        {"account", static_cast<int>(u.account)},
        {"amount", q(AmountToString::amountToStringNamed({u.amount, utils.tickerForAssetId(u.assetId), false,
                                                          utils.getPrecisionForAssetId(u.assetId), true, false}))},
        {"selected", selected}});
  }
  return out;
}

// --- fiat in the default currency ---

Decimal WalletState::default_value(const std::string& assetId, std::int64_t amount) const {
  const auto usd = usd_value(assetId, amount);
  // No value becomes zero. Rounding to two decimals comes after the conversion, not before, so the
  // rate is applied to the exact dollar value.
  if (!usd) return {};
  return (rate_ ? *usd * rate_->second : *usd).round(2);
}

QString WalletState::value_with_ticker(const Decimal& value) const {
  QString text;
  if (value.is_zero()) {
    text = QStringLiteral("0.0");
  } else {
    std::string fixed = value.to_fixed(2);
    // The sign is taken off first, or it would count as a digit: "-123456" has seven characters
    // and would be grouped as "- 123 456".
    const bool negative = fixed.starts_with('-');
    if (negative) fixed.erase(0, 1);
    const auto point = fixed.find('.');
    std::string whole = fixed.substr(0, point), grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // Puts a space wherever the digits left are a multiple of three: "1234567" has 6 left at
      // index 1 and 3 left at index 4, which gives "1 234 567". With its decimals, 1234567.5 reads
      // "1 234 567.50".
      if (i && (whole.size() - i) % 3 == 0) grouped += ' ';
      grouped += whole[i];
    }
    // Relies on to_fixed(2) having written a decimal point; without one, substr would be given a
    // position past the end and throw.
    text = QString::fromStdString((negative ? "-" : "") + grouped + fixed.substr(point));
  }
  const QString ticker = currencyTicker();
  return ticker.isEmpty() ? text : text + ' ' + ticker;
}

std::vector<pb::Asset> WalletState::visible_assets() const {
  std::vector<pb::Asset> out;
  for (const auto& a : assets_->values()) {
    // Counts by asset over all accounts, unlike visible_account_assets(). The policy asset and
    // those marked as always shown are listed with a zero balance as well.
    if (a.asset_id() == policy_ || balances_->total(a.asset_id()) >= 1 || a.always_show()) out.push_back(a);
  }
  return out;
}

QVariantMap WalletState::asset_row(const pb::Asset& a) const {
  const std::int64_t amount = balances_->total(a.asset_id());
  Decimal value;
  // Stays zero when there is no usable price, so the row shows "0.00" and not an empty value. The
  // decimals are cut to two only when the text is written.
  if (auto usd = usd_value(a.asset_id(), amount)) value = rate_ ? *usd * rate_->second : *usd;
  const QString ticker = currencyTicker();
  return QVariantMap{{"assetId", q(a.asset_id())},
                     {"ticker", q(a.ticker())},
                     {"name", q(a.name())},
                     {"amount", q(balance_text(amount, static_cast<int>(a.precision())))},
                     {"value", q(value.to_fixed(2)) + (ticker.isEmpty() ? QString(" ") : " " + ticker)},
                     {"ampMarket", a.amp_market()}};
}

QVariantList WalletState::homeAssets() const {
  QVariantList out;
  for (const auto& a : visible_assets()) out.push_back(asset_row(a));
  return out;
}

QString WalletState::totalValueAmount() const {
  Decimal total;
  for (const auto& a : visible_assets()) {
    if (auto usd = usd_value(a.asset_id(), balances_->total(a.asset_id()))) total = total + *usd;
  }
  // The conversion is applied once, to the exact sum. The total can therefore differ slightly from
  // the sum of the rounded values shown in the rows.
  if (rate_) total = total * rate_->second;
  return q(total.to_fixed(2));
}

QString WalletState::totalValue() const { return totalValueAmount() + ' ' + currencyTicker(); }

QString WalletState::totalLbtc() const {
  auto it = prices_.find(policy_);
  const auto price = it == prices_.end() ? std::nullopt : Decimal::from_double(it->second);
  // The price is the divisor below, so a missing, zero or negative one has to leave here.
  if (!price || price->signum() <= 0) return QStringLiteral("0.0 L-BTC");
  Decimal total;
  for (const auto& a : visible_assets()) {
    if (auto usd = usd_value(a.asset_id(), balances_->total(a.asset_id()))) total = total + *usd;
  }
  const int precision = AssetUtils(*assets_).getPrecisionForAssetId(policy_);
  bool exact = false;
  Decimal quotient = Decimal::divide(total, *price, 64, &exact);
  // A quotient that does not come out even is cut, not rounded, so the total is not overstated: 2
  // divided by 3 at a precision of 8 gives 0.66666666. An even one, such as 10 divided by 4, is
  // written in full as 2.50000000.
  if (!exact) quotient = quotient.truncate(precision);
  return q(quotient.to_fixed(precision)) + " L-BTC";
}

QVariantMap WalletState::assetInfo() const {
  const pb::Asset* a = assets_->find(info_asset_);
  // Shows the asset last taken by requestAssetInfo(). It is empty when that asset has left the
  // map, for instance after resetAssets().
  if (!a) return {};
  const int precision = static_cast<int>(a->precision());
  const std::int64_t amount = balances_->total(a->asset_id());
  QString fiat;
  // Without a price the text stays empty, so the view can tell "no price known" from a value of
  // zero.
  if (prices_.count(a->asset_id())) {
    Decimal value;
    if (auto usd = usd_value(a->asset_id(), amount)) value = rate_ ? *usd * rate_->second : *usd;
    fiat = QStringLiteral("\u2248 ") + value_with_ticker(value.round(2));
  }
  QString circulating;
  // Issued minus burned: 1000 issued and 400 burned show 600 units. The text stays empty when the
  // stats have not come or when both figures are equal.
  if (auto it = asset_stats_.find(a->asset_id());
      it != asset_stats_.end() && it->second.issued_amount() != it->second.burned_amount()) {
    circulating = q(balance_text(it->second.issued_amount() - it->second.burned_amount(), precision));
  }
  const auto by_asset = txs_.byAsset(policy_);
  const auto txs = by_asset.find(a->asset_id());
  const bool has_transactions = txs != by_asset.end() && !txs->second.empty();
  return {{"assetId", q(a->asset_id())},
          {"ticker", q(a->ticker())},
          {"name", q(a->name())},
          {"balance", q(balance_text(amount, precision))},
          {"fiat", fiat},
          {"precision", precision},
          {"domain", q(a->domain())},
          {"agentLink", q(a->domain_agent_link())},
          // The links the browser may open; a registry value that makes no
          // such link is shown as plain text, not as a link that does nothing.
          {"domainUrl", market::safe_https_link(q(a->domain()))},
          {"agentUrl", market::registry_agent_url(q(a->domain_agent_link()))},
          {"circulating", circulating},
          {"hasTransactions", has_transactions},
          {"ampMarket", a->amp_market()}};
}

// --- addresses tab and coin control ---

QString WalletState::addressesState() const {
  // Both lists are needed, because an address row gets its outputs from the other reply; with only
  // one of them the rows would look empty.
  auto ready = [&](int account) { return addresses_loaded_.count(account) && utxos_loaded_.count(account); };
  // An account whose lists failed stays loading: the other one shows alone,
  // and with both failed the tab keeps loading.
  if (ready(pb::REG) || ready(pb::AMP_)) return QStringLiteral("data");
  return QStringLiteral("loading");
}

QString WalletState::addressesTabState() const {
  // Any account's failed load fails the tab's list until that account's
  // lists arrive or the lists are asked for again.
  if (!addresses_failed_.empty() || !utxos_failed_.empty()) return QStringLiteral("error");
  return addressesState();
}

QVariantList WalletState::filteredAddresses() const {
  QVariantList out;
  const AssetUtils utils(*assets_);
  for (int account : {static_cast<int>(pb::REG), static_cast<int>(pb::AMP_)}) {
    // Rows from an earlier load can still be in addresses_ while new ones are on their way. The
    // loaded marks, which loadAddresses() clears, keep those from being shown.
    if (!addresses_loaded_.count(account) || !utxos_loaded_.count(account)) continue;
    // The wallet filter is 0 for both accounts, 1 for the regular one and 2 for AMP.
    if (addresses_wallet_ == 1 && account != pb::REG) continue;
    if (addresses_wallet_ == 2 && account != pb::AMP_) continue;
    auto it = addresses_.find(account);
    if (it == addresses_.end()) continue;
    for (const auto& r : it->second) {
      // The type filter is 0 for both types, 1 for internal addresses and 2 for the others.
      if (addresses_type_ == 1 && !r.isInternal) continue;
      if (addresses_type_ == 2 && r.isInternal) continue;
      if (!addresses_show_all_ && r.utxos.empty()) continue;
      QString amount, assetId;
      bool multiple = false;
      // A single output lends the row its amount and asset. With several, which may be of
      // different assets, the row is marked as multiple and shows no amount; with none both texts
      // stay empty.
      if (r.utxos.size() == 1) {
        amount = q(balance_text(r.utxos[0].amount, utils.getPrecisionForAssetId(r.utxos[0].assetId)));
        assetId = q(r.utxos[0].assetId);
      } else if (r.utxos.size() > 1) {
        multiple = true;
      }
      out.push_back(QVariantMap{{"account", account},
                                {"address", q(r.address)},
                                {"index", static_cast<int>(r.index)},
                                {"isInternal", r.isInternal},
                                {"utxoCount", static_cast<int>(r.utxos.size())},
                                {"assetId", assetId},
                                {"multiple", multiple},
                                {"amount", amount}});
    }
  }
  return out;
}

// The addresses of the account picked in the inputs view that hold at least one output. The
// pointers lead into addresses_ and are good only until that changes, so they must be used at once
// and not kept.
std::vector<const AddressRow*> WalletState::input_rows() const {
  std::vector<const AddressRow*> out;
  auto it = addresses_.find(inputs_wallet_);
  if (it == addresses_.end()) return out;
  for (const auto& r : it->second) {
    if (!r.utxos.empty()) out.push_back(&r);
  }
  return out;
}

QVariantList WalletState::inputGroups() const {
  QVariantList out;
  const AssetUtils utils(*assets_);
  auto chosen = [&](const UtxosItem& u) {
    return std::find(inputs_.items.begin(), inputs_.items.end(), u) != inputs_.items.end();
  };
  for (const auto* r : input_rows()) {
    QVariantList utxos;
    // Starts true and is lowered by the first output not chosen. input_rows() gives no address
    // without outputs, so an empty group cannot appear as fully selected.
    bool all = true;
    for (const auto& u : r->utxos) {
      all = all && chosen(u);
      utxos.push_back(QVariantMap{{"txid", q(u.txid)},
                                  {"vout", static_cast<int>(u.vout)},
                                  {"account", static_cast<int>(u.account)},
                                  {"assetId", q(u.assetId)},
                                  {"ticker", q(utils.tickerForAssetId(u.assetId))},
                                  // The chip marks an output of the AMP account.
                                  {"ampAccount", u.account == pb::AMP_},
                                  {"amount", q(balance_text(u.amount, utils.getPrecisionForAssetId(u.assetId)))},
                                  {"selected", chosen(u)}});
    }
    out.push_back(QVariantMap{{"address", q(r->address)},
                              {"expanded", !collapsed_.count(r->address)},
                              {"allSelected", all},
                              {"utxos", utxos}});
  }
  return out;
}

bool WalletState::allInputsSelected() const {
  // Every listed output chosen; an empty list counts as all chosen.
  for (const auto* r : input_rows()) {
    for (const auto& u : r->utxos) {
      if (std::find(inputs_.items.begin(), inputs_.items.end(), u) == inputs_.items.end()) return false;
    }
  }
  return true;
}

QVariantList WalletState::inputTotals() const {
  QVariantList out;
  // The assets are listed in the order in which they were first chosen. All chosen outputs count,
  // also those of the account not shown at the moment.
  std::vector<std::string> order;
  for (const auto& u : inputs_.items) {
    if (std::find(order.begin(), order.end(), u.assetId) == order.end()) order.push_back(u.assetId);
  }
  const AssetUtils utils(*assets_);
  for (const auto& id : order) {
    out.push_back(QVariantMap{{"assetId", q(id)},
                              {"ticker", q(utils.tickerForAssetId(id))},
                              {"amount", q(balance_text(inputs_.total(id), utils.getPrecisionForAssetId(id)))}});
  }
  return out;
}

// --- actions ---

void WalletState::showHistory() { txs_.setVisible(); }
void WalletState::hideHistory() { txs_.setInvisible(); }
void WalletState::retryLoad() { txs_.loadTransactions(true); }

void WalletState::showTx(const QString& txid) {
  // The item is set before the signal goes out, so whoever answers txShown already reads the new
  // transaction from currentTx().
  txs_.currentTxPopupItem.set(txid.toStdString());
  touch();
  emit txShown(txid);
}

void WalletState::openTx(const QString& txid, bool isPeg) {
  showTx(txid);
  if (desktop_) {
    const pb::TransItem* found = txs_.allTxs->find(txid.toStdString());
    pb::TransItem item;
    // The full item is passed on only for a listed transaction that is not a peg; in the other
    // cases the popup gets an item that holds nothing but the id.
    if (found && !isPeg) {
      item = *found;
    } else {
      item.mutable_tx()->set_txid(txid.toStdString());  // the popup shows the row's own id
    }
    desktop_->showTx(item, isPeg);
    return;
  }
  if (dialogs_) {
    dialogs_->show(isPeg ? QStringLiteral("DPegPopup") : QStringLiteral("DTxPopup"), {{QStringLiteral("txid"), txid}});
  }
}

void WalletState::setMemo(const QString& txid, const QString& memo) {
  const pb::TransItem* item = txs_.allTxs->find(txid.toStdString());
  if (!item) return;
  pb::To to;
  auto* m = to.mutable_set_memo();
  // The memo belongs to the account that holds the transaction.
  m->set_account(TransItemHelper(*item, *assets_, policy_).account());
  m->set_txid(txid.toStdString());
  m->set_memo(memo.toStdString());
  send(to);
  // The memo is shown at once, without waiting for an answer. A copy is changed because `item`
  // points into the list that updateList() is about to alter.
  pb::TransItem copy = *item;
  copy.mutable_tx()->set_memo(memo.toStdString());
  txs_.updateList({copy});
}

void WalletState::requestReceiveAddress(int account) {
  // Anything but the AMP account is taken as the regular one.
  receive_account_ = account == pb::AMP_ ? pb::AMP_ : pb::REG;
  // The wait is opened before the request goes out, since its id travels with the request and
  // setCurrentReceiveAddress() accepts no other.
  const state::RequestId id = receive_request_.begin();
  // Not handed over: nothing will answer, and nothing waits.
  if (!wallet_ || !wallet_->toggleRecvAddrType(static_cast<pb::Account>(receive_account_), id)) {
    receive_request_.answer(id, state::WaitEnd::error);
  }
  touch();
}

void WalletState::resetReceive() {
  // Ending the wait makes setCurrentReceiveAddress() drop an address that is still on its way, so
  // it cannot fill a view that was just cleared.
  receive_request_.end(state::WaitEnd::view_gone);
  receive_ = {};
  receive_copied_ = false;
  receive_copied_timer_.stop();
  receive_account_ = pb::REG;
  touch();
}

void WalletState::setSendAddress(const QString& text) {
  // Decided from the former text and the new one. While a link is being typed it is stored but not
  // parsed: addressError() stays silent and validData() is false until releaseSendAddress() takes
  // it up.
  send_address_held_ = is_typed_link_edit(send_address_, text.toStdString());
  if (send_address_held_) {
    send_address_ = text.toStdString();
    touch();
    return;
  }
  send_address_ = text.toStdString();
  // A payment link: the plain address goes to the field, its amount and asset to the form.
  // A link for an asset the wallet cannot send stays in the field, refused
  // (addressError says why): its amount is never put beside another asset.
  auto r = parse_send_address(check_, send_address_, policy_, *assets_);
  // The parsed address differs from the field's text only for a link; a plain address needs
  // nothing more and stays as typed.
  if (auto* p = std::get_if<SendPopupAddressResult>(&r); p && p->address != send_address_ && can_send(p->assetId)) {
    take_link(p->address, p->amount, p->assetId);
  }
  touch();
}

// A link with an amount replaces the one in the form. Without one, a typed amount stays if the
// asset is the same and is cleared if the asset changes, since it was meant for the other asset. A
// link that names no asset sets the address alone.
void WalletState::take_link(const std::string& address, const std::optional<Decimal>& amount,
                            const std::string& assetId) {
  send_address_ = address;
  if (assetId.empty()) return;
  if (amount && amount->signum() > 0) {
    send_amount_ = amount->to_string();
  } else if (assetId != send_asset_) {
    send_amount_.clear();
  }
  send_asset_ = assetId;
}

bool WalletState::can_send(const std::string& assetId) const {
  // The policy asset is accepted even with a zero balance; another asset needs some balance in any
  // account.
  return assetId == policy_ || balances_->total(assetId) != 0;
}

std::string WalletState::link_refusal(const std::string& assetId) const {
  const pb::Asset* asset = assets_->find(assetId);
  const std::string name = asset && !asset->ticker().empty() ? asset->ticker() : assetId;
  return tr("This link asks for %1, which this wallet cannot send").arg(q(name)).toStdString();
}

std::optional<PaymentLinkRead> WalletState::readPaymentLink(const std::string& kind, const std::string& text) const {
  // No kind means the text is a plain address and is returned as it stands. An unknown kind or a
  // link that cannot be parsed gives nothing.
  if (kind.empty()) return PaymentLinkRead{text, std::nullopt, {}, std::nullopt};
  std::optional<BIP21AddressType> type;
  if (kind == "bitcoin") type = BIP21AddressType::bitcoin;
  if (kind == "liquidnetwork") type = BIP21AddressType::liquidnetwork;
  if (kind == "elements") type = BIP21AddressType::elements;
  if (!type) return std::nullopt;
  auto parsed = AddressParser::parse_bip21(text, *type, policy_, *assets_);
  const auto* r = std::get_if<BIP21Result>(&parsed);
  if (!r) return std::nullopt;
  // A link that names no asset is read as one for the policy asset, so the asset is filled in for
  // the caller.
  const std::string asset = r->assetId.empty() ? policy_ : r->assetId;
  PaymentLinkRead out{r->address, r->amount, asset, std::nullopt};
  // A refusal is still a result: the caller gets the link with the reason to show, and
  // takePaymentLink() then leaves the form alone.
  if (!can_send(asset)) out.refusal = link_refusal(asset);
  return out;
}

void WalletState::takePaymentLink(const PaymentLinkRead& link) {
  if (link.refusal) return;
  take_link(link.address, link.amount, link.assetId);
  touch();
}

std::optional<std::string> WalletState::refused_link() const {
  auto r = parse_send_address(check_, send_address_, policy_, *assets_);
  const auto* p = std::get_if<SendPopupAddressResult>(&r);
  // A link the form took is its plain address by now.
  if (!p || p->address == send_address_) return std::nullopt;
  return link_refusal(p->assetId);
}

void WalletState::releaseSendAddress() {
  if (!sendAddressHeld()) return;
  send_address_held_ = false;
  const std::string text = send_address_;
  // Emptied first, so that setSendAddress() compares the text with an empty field and not with
  // itself, and parses it as a whole.
  send_address_.clear();
  setSendAddress(QString::fromStdString(text));
}

void WalletState::putSendAddress(const QString& text) {
  // Never a typed character, whatever the text before it.
  send_address_held_ = false;
  send_address_.clear();
  setSendAddress(components::helpers::single_line(text));
}

void WalletState::setSendAmount(const QString& text) {
  // Spaces are taken out, so a grouped "1 234.5" is stored as "1234.5".
  std::string s = text.toStdString();
  std::erase(s, ' ');
  // A digit past the asset's precision is refused, not rounded: the amount
  // stays as it was, and the field is told so.
  if (const auto point = s.find('.'); point != std::string::npos) {
    // With a precision of 2, "1.234" has 5 - 1 - 1 = 3 decimals and is refused, while "1.23"
    // passes. Text with an exponent is let through, because its written digits do not tell its
    // precision; send_amount_units() judges it later.
    const std::size_t decimals = s.size() - point - 1;
    if (decimals > static_cast<std::size_t>(sendPrecision()) && s.find_first_of("eE") == std::string::npos) {
      touch();
      return;
    }
  }
  send_amount_ = s;
  touch();
}

int WalletState::sendPrecision() const { return AssetUtils(*assets_).getPrecisionForAssetId(send_asset_); }

void WalletState::setSendAsset(const QString& assetId) {
  const std::string id = assetId.toStdString();
  // An asset the wallet holds nothing of is replaced by the policy asset, so callers have to read
  // the chosen asset back and not assume it is theirs.
  send_asset_ = balances_->total(id) != 0 ? id : policy_;
  touch();
}

void WalletState::chooseSendAsset(const QString& assetId) {
  // Choosing the same asset again leaves the typed amount. A different one clears it, because the
  // figure was meant for the other asset and its precision.
  if (assetId.toStdString() == send_asset_) return;
  send_amount_.clear();
  setSendAsset(assetId);
}

void WalletState::resetSendForm() {
  send_address_.clear();
  send_amount_.clear();
  send_asset_ = policy_;
  touch();
}

bool WalletState::addFormOutput() {
  // Has to come first: a link still held as typed text is parsed here and can change the address,
  // the amount and the asset that are read below.
  releaseSendAddress();
  const auto amount = send_amount_units();
  if (!amount || *amount <= 0 || send_address_.empty()) return false;
  if (!validData()) return false;
  const bool ok = reader_.insertOutput(paying_account(*assets_, send_asset_), send_address_, send_asset_, *amount, now_ms_());
  if (ok) {
    // The fields are cleared only when the row was taken; after a refusal the user still has the
    // entry to correct.
    send_address_.clear();
    send_amount_.clear();
  }
  touch();
  return ok;
}

void WalletState::removeOutput(int index) {
  if (index < 0) return;
  // fee_ refers to receivers by their index in this list, so it is told of a removal, but only of
  // one that took place.
  if (reader_.removeOutput(static_cast<std::size_t>(index))) fee_.on_removed(static_cast<std::size_t>(index));
  touch();
}

void WalletState::setRadioIndex(int index) {
  // Index 0 is accepted even for an empty list, where the form alone is the receiver. With no rows
  // the limit is max(1, 0) = 1, so 0 passes and 1 is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= std::max<std::size_t>(1, reader_.size())) return;
  // The choice to deduct the fee was made for the former receiver and is dropped with it; picking
  // the same receiver again keeps it.
  if (fee_.radioIndex != static_cast<std::size_t>(index)) fee_.pickedDeduct.reset();
  fee_.radioIndex = static_cast<std::size_t>(index);
  touch();
}

void WalletState::setDeductFee(bool on) {
  fee_.pickedDeduct = on;
  touch();
}

void WalletState::pickFeeAsset(const QString& assetId) {
  // An id that is not among the offered assets leaves the earlier pick in place.
  for (const auto& a : offered()) {
    if (a.asset_id() == assetId.toStdString()) fee_.pickedAssetId = a.asset_id();
  }
  touch();
}

void WalletState::resetFeeAsset() {
  fee_.pickedAssetId.reset();
  touch();
}

void WalletState::maxAmount() { setSendAmount(freeBalance()); }

bool WalletState::selectPaymentSend(const QString& amount, const QString& assetId, const QString& address) {
  // Comes first, since the precision and the free balance below are those of the chosen asset. If
  // the id falls back to the policy asset, the amount is checked against that one.
  setSendAsset(assetId);
  if (!AddressParser::is_valid(check_, address.toStdString(), AddrType::elements)) {
    base::log::error(kWalletStateTarget, "Invalid address {}", address.toStdString());
    return false;
  }
  const auto units = SatoshiRepository::parseExactAmount(amount.toStdString(),
                                                         AssetUtils(*assets_).getPrecisionForAssetId(send_asset_));
  if (!units || *units <= 0 || *units > free_balance_units()) {
    base::log::error(kWalletStateTarget, "Incorrect amount {}", amount.toStdString());
    return false;
  }
  setSendAddress(address);
  setSendAmount(amount);
  // The form is filled by now and stays so, but nothing is sent while another creation runs or
  // without a wallet.
  if (create_.kind == CreateTxState::Kind::creating || !wallet_) return false;
  // This one receiver is the whole payment: no row of the outputs list, no
  // chosen inputs, fee asset or deducted fee joins it.
  pb::CreateTx request;
  auto* to = request.add_addressees();
  to->set_address(address.toStdString());
  to->set_amount(*units);
  to->set_asset_id(send_asset_);
  return send_create(request);
}

// Gathers the form, the outputs list, the chosen inputs and the fee choices into one creation
// request. The text returned is an error to show. An empty one does not prove that a request went
// out: it is also returned while a creation runs or without a wallet. The result comes later
// through setCreateTxState().
QString WalletState::startReview(bool withInputs, bool insertEntry) {
  if (create_.kind == CreateTxState::Kind::creating) return {};
  releaseSendAddress();
  if (insertEntry && (!send_address_.empty() || !send_amount_.empty())) addFormOutput();
  // Read after the form's entry was added as a row, so that the entry is part of what is sent.
  auto outs = outputs_to_send();
  const auto o = offered();
  const auto in = fee_inputs(outs, o);
  const auto fee = fee_asset(in, fee_);
  const std::vector<UtxosItem>* inputs = withInputs && !inputs_.items.empty() ? &inputs_.items : nullptr;
  auto req = build_create_tx(outs, inputs, fee, deduct(in, fee_), fee_.radioIndex, policy_);
  // Three outcomes are possible: an error text, a request, or neither, in which case there is
  // nothing to send and nothing to report.
  if (auto* e = std::get_if<std::string>(&req)) return q(*e);
  auto* r = std::get_if<pb::CreateTx>(&req);
  if (!r || !wallet_) return {};
  // Every receiver goes to the library whole: the check sees what is sent.
  for (const auto& a : r->addressees()) {
    if (!AddressParser::is_valid(check_, a.address(), AddrType::elements)) {
      return tr("Invalid address");
    }
  }
  send_create(*r);
  return {};
}

bool WalletState::send_create(const pb::CreateTx& request) {
  // The matcher works on a copy, since the request passed in is const. It is told before the
  // request leaves, so the wait exists when the reply comes, and told again if the request could
  // not be handed over. Both callers have checked wallet_, which is used here without a test.
  pb::CreateTx stamped = request;
  matcher_.sent(stamped);
  if (wallet_->createTx(stamped)) return true;
  matcher_.unsent();
  return false;
}

// Leaves the review and forgets both waits, so a late create or send result changes nothing. The
// form, the outputs and the chosen inputs stay for another try; closeReview() clears those too.
void WalletState::back() {
  matcher_.cancel();
  send_request_.end(state::WaitEnd::view_gone);
  create_ = {};
  touch();
}

void WalletState::sayCreateError() {
  if (create_.kind != CreateTxState::Kind::error || create_.errorMsg.empty() || !error_dialog_) return;
  error_dialog_(create_.errorMsg);
}

void WalletState::closeReview() {
  // Used after a successful payment and before a new one. It starts with back(), so no result of
  // the former payment can reach the emptied form.
  back();
  inputs_.items.clear();
  inputs_wallet_ = pb::REG;
  reader_.reset();
  fee_ = {};
  resetSendForm();
}

void WalletState::broadcast() {
  // A second press during the protection check asks nothing more.
  if (create_.kind != CreateTxState::Kind::created || sending() || authenticating_ || !wallet_) return;
  // A copy, because create_ may be replaced or cleared while the user confirms; its id is compared
  // below.
  const pb::CreatedTx created = create_.createdTx;
  authenticating_ = true;
  wallet_->isAuthenticated().then([this, created](const bool& ok) {
    // Lowered before any of the checks, so a refused or outdated confirmation does not block the
    // next press.
    authenticating_ = false;
    // Only the transaction still under review is broadcast.
    if (!ok || create_.kind != CreateTxState::Kind::created || create_.createdTx.id() != created.id() || sending()) return;
    // The id goes along with the confirmation and comes back in the send result, where
    // takeSendResult() compares it.
    const state::RequestId id = send_request_.begin();
    // Not handed over: nothing will answer, and the review can be used again.
    if (!wallet_ || !wallet_->assetSendConfirmCommon(created, id)) send_request_.answer(id, state::WaitEnd::error);
    touch();
  });
}

bool WalletState::importOutputs(const QString& path) {
  auto text = base::read_file(local_path(path));
  if (!text) {
    base::log::error(kWalletStateTarget, "outputs file not read: {}", text.error().message());
    // The failure is put into the reader as its value, so outputsError() shows it in the same way
    // as a file with wrong content.
    reader_.set(OutputsFile::error(OutputsError::Kind::operationCancelled, text.error().message()));
    touch();
    return false;
  }
  const bool ok = reader_.decodeJsonString(*text);
  // The fee choices refer to receivers of the former list by index and would point at the wrong
  // ones in the new list.
  fee_ = {};
  touch();
  return ok;
}

QString WalletState::suggestedOutputsName() const { return q(OutputsFile::file_name(now_ms_())); }

bool WalletState::saveOutputs(const QString& path) {
  auto outs = outputs_to_send();
  auto* data = std::get_if<OutputsData>(&outs);
  if (!data || path.isEmpty()) return false;
  // Stamped at the moment of saving, from the same clock that suggests the file name.
  data->timestamp = now_ms_();
  auto r = base::write_file_atomic(local_path(path), OutputsFile::encode(*data));
  if (!r) {
    base::log::error(kWalletStateTarget, "outputs file not written: {}", r.error().message());
    return false;
  }
  return true;
}

void WalletState::update_export_state() {
  using L = LoadTransactionsState::Kind;
  using E = ExportCsvState::Kind;
  const auto& load = *txs_.loadState;
  // Starts from the present state, so a load that is neither running nor failed moves the export
  // on only if it was loading or loaded; an export in another state stays there. For a loaded one
  // the count is taken again, so 3 listed transactions give 3.
  ExportCsvState next = export_;
  if (load.kind == L::loading) next = {E::loading, 0, {}};
  else if (load.kind == L::error) next = {E::error, 0, load.errorMsg};
  else if (export_.kind == E::loading || export_.kind == E::loaded) next = {E::loaded, txs_.allSorted().size(), {}};
  if (next == export_) return;
  export_ = next;
  touch();
}

void WalletState::openExport() {
  // Paired with unwatch() in closeExport(). The result of an earlier export is cleared so that it
  // is not shown for this one.
  txs_.watch();
  export_result_.clear();
  using L = LoadTransactionsState::Kind;
  // The dialog always ends: an error stands as an error (with a new try),
  // a load already running is shown as loading.
  export_ = {ExportCsvState::Kind::loading, 0, {}};
  // The export is already marked as loading at this point. That matters because
  // update_export_state() goes to loaded only from loading or loaded.
  if (txs_.loadState->kind == L::error) export_ = {ExportCsvState::Kind::error, 0, txs_.loadState->errorMsg};
  else if (txs_.loadState->kind == L::empty) txs_.loadTransactions();
  touch();
}

void WalletState::end_csv_save() {
  // A save dialog still open belongs to this export: it closes, and its
  // choice, if one still comes, writes nothing.
  if (!csv_save_.end(state::WaitEnd::view_gone)) return;
  base::log::info(kWalletStateTarget, "CSV export: the export view went before a place was chosen");
  csv_save_state_ = QStringLiteral("error");
  touch();
}

void WalletState::closeExport() {
  end_csv_save();
  txs_.unwatch();
}

// Opens the wait for a chosen place and returns its id, which exportCsv() expects back. It travels
// as a double, the number type of the screens' script, which holds whole numbers exactly up to
// 9007199254740992.
double WalletState::beginCsvSave() {
  const auto id = csv_save_.begin();
  csv_save_state_ = QStringLiteral("loading");
  touch();
  return static_cast<double>(id);
}

bool WalletState::exportCsv(double request, const QString& path) {
  const bool cancelled = path.isEmpty();
  // Checked before anything is written: a choice for a save that was ended, by closing the view or
  // by a restart of the client, must not produce a file. An empty path stands for a cancelled
  // dialog and ends the wait as an error.
  if (!csv_save_.answer(static_cast<state::RequestId>(request), cancelled ? state::WaitEnd::error : state::WaitEnd::reply)) {
    base::log::warn(kWalletStateTarget, "CSV export: a choice for a save that has ended; nothing written");
    return false;
  }
  if (cancelled) {
    // A cancelled choice of the place is only logged; the dialog stays as it was.
    base::log::error(kWalletStateTarget, "CSV export: Invalid path or canceled by user");
    export_result_.clear();
    csv_save_state_ = QStringLiteral("error");
    touch();
    return false;
  }
  // The rows are taken when the place has been chosen, not when the dialog was opened, so changes
  // in between are part of the file.
  const auto text = csv_text(csv_rows(*txs_.allTxs, *assets_, policy_));
  auto r = write_csv(local_path(path), text);
  if (!r) {
    base::log::error(kWalletStateTarget, "CSV export to {} failed: {}", local_path(path).string(), r.error());
    export_result_ = tr("Export failed: %1").arg(q(r.error()));
    csv_save_state_ = QStringLiteral("error");
    touch();
    return false;
  }
  export_result_ = QStringLiteral("success");
  csv_save_state_ = QStringLiteral("data");
  touch();
  return true;
}

// Writes the list to a file of its own and hands that to share_file_ if one is set. export_result_
// then holds the path, whereas after exportCsv() it holds "success"; on failure both put the error
// text there.
bool WalletState::shareCsv() {
  if (export_.kind != ExportCsvState::Kind::loaded) return false;
  const auto text = csv_text(csv_rows(*txs_.allTxs, *assets_, policy_));
  const QString folder = share_folder_.isEmpty() ? QDir::tempPath() : share_folder_;
  auto path = write_private_csv(local_path(folder), text);
  if (!path) {
    base::log::error(kWalletStateTarget, "CSV share failed: {}", path.error());
    export_result_ = tr("Export failed: %1").arg(q(path.error()));
    touch();
    return false;
  }
  // Remembered for saveSharedCsv(), which refuses to work until a share has succeeded.
  shared_csv_ = *path;
  export_result_ = q(path->string());
  touch();
  if (share_file_) share_file_(export_result_, QStringLiteral("text/csv"));
  return true;
}

bool WalletState::saveSharedCsv(const QString& path) {
  if (shared_csv_.empty() || path.isEmpty()) return false;
  // Copies the file that was shared and does not build the text again, so the saved copy matches
  // it even if the list has changed since.
  auto text = base::read_file(shared_csv_);
  if (!text) {
    base::log::error(kWalletStateTarget, "CSV share: the shared file is gone: {}", text.error().message());
    return false;
  }
  if (auto r = write_csv(local_path(path), *text); !r) {
    base::log::error(kWalletStateTarget, "CSV share to {} failed: {}", local_path(path).string(), r.error());
    return false;
  }
  return true;
}

void WalletState::join_outputs(int account) {
  auto& rows = addresses_[account];
  // Emptied first, because the join runs after each address and each output reply; without this
  // the outputs would be added twice.
  for (auto& row : rows) row.utxos.clear();
  auto it = utxo_replies_.find(account);
  if (it == utxo_replies_.end()) return;
  for (const auto& u : it->second.utxos()) {
    if (u.amount() > static_cast<std::uint64_t>(INT64_MAX)) continue;
    // An output is attached to the rows with the same address. One whose address is not listed
    // joins no row here, but it is still in utxos_ and so in all_utxos().
    for (auto& row : rows) {
      if (row.address == u.address()) {
        row.utxos.push_back({u.txid(), u.vout(), u.asset_id(), static_cast<std::int64_t>(u.amount()), u.is_internal(),
                             u.is_confidential(), static_cast<pb::Account>(account)});
      }
    }
  }
}

void WalletState::request_address_lists() {
  if (!wallet_) return;
  for (auto account : {pb::REG, pb::AMP_}) {
    wallet_->loadAddresses(account);
    wallet_->loadUtxos(account);
  }
}

void WalletState::loadAddresses() {
  // A new opening of the tab starts from the default filters and fresh lists.
  addresses_wallet_ = 0;
  addresses_type_ = 0;
  addresses_show_all_ = false;
  // With these marks gone the tab shows as loading and the old rows are hidden. The kept output
  // replies go as well, so new addresses are not joined with outputs of an earlier load.
  addresses_loaded_.clear();
  addresses_failed_.clear();
  utxos_failed_.clear();
  utxos_loaded_.clear();
  utxo_replies_.clear();
  touch();
  // Sent after the clearing, so that whatever the replies set is not wiped again.
  request_address_lists();
}

void WalletState::loadUtxos(int account) {
  if (wallet_) wallet_->loadUtxos(account == pb::AMP_ ? pb::AMP_ : pb::REG);
}

void WalletState::toggleInput(int index) {
  const auto all = all_utxos();
  // The index counts through both accounts' outputs in the order of utxos(). One outside the list
  // is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return;
  const auto& u = all[static_cast<std::size_t>(index)];
  if (std::find(inputs_.items.begin(), inputs_.items.end(), u) != inputs_.items.end()) inputs_.remove(u);
  else inputs_.add(u);
  touch();
}

void WalletState::clearInputs() {
  inputs_.items.clear();
  touch();
}

void WalletState::showAddress(const QString& address) {
  // Cleared first, so an address that is not listed leaves empty details and not those of the one
  // shown before.
  address_details_.clear();
  for (const auto& [account, rows] : addresses_) {
    for (const auto& r : rows) {
      if (q(r.address) != address) continue;
      // One row per unspent output (two of one asset give two rows).
      QVariantList outputs;
      const AssetUtils utils(*assets_);
      for (const auto& u : r.utxos) {
        outputs.push_back(QVariantMap{{"txid", q(u.txid)},
                                      {"vout", static_cast<int>(u.vout)},
                                      {"assetId", q(u.assetId)},
                                      {"ticker", q(utils.tickerForAssetId(u.assetId))},
                                      {"amount", q(balance_text(u.amount, utils.getPrecisionForAssetId(u.assetId)))},
                                      {"isInternal", u.isInternal}});
      }
      address_details_ = {{"address", q(r.address)},        {"unconfidential", q(r.unconfidential)},
                          {"index", static_cast<int>(r.index)}, {"isInternal", r.isInternal},
                          {"account", account},             {"utxoCount", static_cast<int>(r.utxos.size())},
                          {"utxos", outputs}};
    }
  }
  touch();
}

// Prepares the state a popup needs and then shows it, through desktop_ if there is one and else
// through dialogs_. The preparation comes first, so the popup finds its data or its loading state
// when it opens.
void WalletState::openDialog(const QString& kind) {
  if (kind == QLatin1String("DSendPopup")) {
    // A new payment starts from an empty form and outputs list.
    closeReview();
  } else if (kind == QLatin1String("DExportCsvPopup")) {
    openExport();
  } else if (kind == QLatin1String("DReceiveAddressDialog")) {
    // Uses the account picked in the popup before it; opening that popup sets the pick back to the
    // regular account.
    requestReceiveAddress(selected_account_);
  } else if (kind == QLatin1String("DSelectInputsPopup")) {
    // Every opening starts on the regular account with every group
    // expanded; the choice stays. The lists are asked for anew.
    inputs_wallet_ = pb::REG;
    collapsed_.clear();
    request_address_lists();
  } else if (kind == QLatin1String("DGenerateAddressPopup")) {
    resetReceive();
    selected_account_ = pb::REG;
  } else if (kind == QLatin1String("DTxPopup") && desktop_) {
    // openTx() shows the popup itself, so this returns at once and it is not opened a second time
    // below.
    openTx(QString::fromStdString(txs_.currentTxPopupItem.value().value_or(std::string())), false);
    return;
  }
  if (desktop_) {
    auto closed = desktop_->showPopup(kind);
    if (kind == QLatin1String("DExportCsvPopup")) {
      // However the popup goes (every popup closed for a link or a request),
      // the save it began ends with it, at once.
      closed.then([self = QPointer<WalletState>(this)](const QVariant&) {
        // The popup may finish after this object is gone; the guarded pointer is null then.
        if (self) self->end_csv_save();
      });
    }
  } else if (dialogs_) {
    dialogs_->show(kind, {});
  }
}

void WalletState::copyText(const QString& text) {
  if (text.isEmpty()) return;
  // Without a graphical application there is no clipboard to use, so that step is left out, while
  // the notice still appears.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); gui) {
    QGuiApplication::clipboard()->setText(text);
  }
  copied_notice_ = tr("Copied");
  copied_timer_.start();
  touch();
}

void WalletState::set_amp_id(state::ValueNotifier<std::string>* id) {
  amp_id_ = id;
  // The notifier is kept as a plain pointer and not owned. Null is accepted and means there is no
  // AMP id to read.
  if (id) connect(id, &state::Notifier::changed, this, &WalletState::changed);
  touch();
}

void WalletState::resetImportLink() {
  import_ready_ = false;
  import_error_.clear();
  touch();
}

void WalletState::importLinkEdited(const QString& text) {
  if (text.isEmpty()) {
    resetImportLink();
    return;
  }
  if (!link_handler_) return;
  // Connection and signing links are only recognised while typing.
  const auto r = link_handler_(text, false);
  // A recognised link marks the field as ready. Further typing that is not recognised does not
  // take the mark back; emptying the field or a failed paste does.
  if (r.kind == connect::LinkResultState::Kind::success) {
    import_ready_ = true;
    touch();
  } else if (r.kind == connect::LinkResultState::Kind::unknownScheme && text.size() == 64) {
    base::log::error(kWalletStateTarget, "previously link order was sent to BE");
  }
}

// Submits the link and returns what the dialog has to do: "swap" when an order is being started,
// "close" when the link was taken, and empty to stay open. The second argument of the handler
// tells a submit from mere typing.
QString WalletState::submitImportLink(const QString& text, bool pasted) {
  if (!link_handler_) return {};
  const auto r = link_handler_(text, true);
  using K = connect::LinkResultState;
  const bool swap = connect::UniversalLink::handleSwapLinkResult(r, [this](std::int64_t id, const std::string& privateId) {
    // Put off until the present event is done, so the id and the text are copied into the call.
    // start_order_ takes the order if it is set; otherwise the request goes straight to the
    // client.
    after_event_.defer([this, id, privateId] {
      if (start_order_) return start_order_(static_cast<std::uint64_t>(id), privateId);
      pb::To to;
      to.mutable_start_order()->set_order_id(static_cast<std::uint64_t>(id));
      to.mutable_start_order()->set_private_id(privateId);
      send(to);
    });
  });
  if (swap) return QStringLiteral("swap");
  // A pasted link closes the dialog on any success that is not a swap; a typed one only for the
  // one kind named here.
  if (r.kind == K::Kind::success && (pasted ? r.details != K::Details::swap : r.details == K::Details::vuziruva)) {
    return QStringLiteral("close");
  }
  // Only a failed paste shows an error; a failed submit of typed text leaves the field as it is.
  if (pasted && r.kind != K::Kind::success) {
    import_ready_ = false;
    import_error_ = QStringLiteral("Invalid hash or url");
    touch();
  }
  return {};
}

QString WalletState::receiveCopied() const {
  if (!receive_copied_) return {};
  // The wording follows the account of the address on show, not the account picked for the next
  // one.
  return receive_.account == pb::AMP_ ? tr("AMP address copied") : tr("Liquid address copied");
}

void WalletState::copyReceiveAddress() {
  const QString address = receiveAddress();
  // Nothing is copied and no notice shown while there is no address, for example during a request.
  if (address.isEmpty()) return;
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); gui) {
    QGuiApplication::clipboard()->setText(address);
  }
  receive_copied_ = true;
  receive_copied_timer_.start();
  touch();
}

void WalletState::showToast(const QString& text) {
  if (text.isEmpty()) return;
  toast_ = text;
  toast_timer_.start();
  touch();
}

void WalletState::dismissToast() {
  // Runs both from the timer and by hand. The timer is stopped first, so an early dismissal leaves
  // no pending shot, and nothing is signalled when no toast was shown.
  toast_timer_.stop();
  if (toast_.isEmpty()) return;
  toast_.clear();
  touch();
}

void WalletState::dismissCopied() {
  copied_timer_.stop();
  if (copied_notice_.isEmpty()) return;
  copied_notice_.clear();
  touch();
}

QString existing_folder_or_home(const QString& wanted, const QString& home) {
  // QFileInfo::isDir() is false for a path that does not exist, so a missing folder and a plain
  // file both lead to the home folder.
  return !wanted.isEmpty() && QFileInfo(wanted).isDir() ? wanted : home;
}

QUrl WalletState::documentsFolder() const {
  // A save dialog opens where it can save: the documents folder when there
  // is one (XDG_DOCUMENTS_DIR, else ~/Documents), otherwise the home folder.
  const QString wanted =
      documents_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : documents_;
  return QUrl::fromLocalFile(existing_folder_or_home(wanted, QDir::homePath()));
}

void WalletState::showSendDialog() {
  if (desktop_) {
    desktop_->showSendTx();
  } else if (dialogs_) {
    dialogs_->show(QStringLiteral("DSendPopup"), {});
  }
}

void WalletState::viewReviewedTx() {
  if (!desktop_) return;
  desktop_->openViewTx().then([this](const shell::DialogReturnValue& answer) {
    // The signal is sent only when the dialog was accepted; closing it in another way passes
    // without notice.
    if (answer == shell::DialogReturnValue::accepted()) emit reviewExported();
  });
}

}  // namespace app::providers::wallet_state

namespace app::providers::wallet_state {

void WalletState::requestAssetInfo(const QString& assetId) {
  const std::string id = assetId.toStdString();
  if (!assets_->find(id)) return;
  // Set before the reply arrives, so assetInfo() can show at once what is known, and the figures
  // for the circulating amount follow when the details come.
  info_asset_ = id;
  pb::To to;
  to.mutable_asset_details()->set_asset_id(id);
  send(to);
  touch();
}

void WalletState::openAssetInfo(const QString& assetId) {
  if (!assets_->find(assetId.toStdString())) return;
  requestAssetInfo(assetId);
  if (desktop_) {
    desktop_->showAssetInfoDialog({{QStringLiteral("assetId"), assetId}});
  } else if (dialogs_) {
    dialogs_->show(QStringLiteral("DAssetInfo"), {});
  }
}

// The order matters: closeReview() sets the asset back to the policy asset, so the wanted one is
// set after it. The dialog is opened directly because openDialog("DSendPopup") would clear the
// form again.
void WalletState::sendAsset(const QString& assetId) {
  // A fresh payment of this asset: the opener's asset is kept.
  closeReview();
  setSendAsset(assetId);
  showSendDialog();
}

void WalletState::openGenerateAddress() { openDialog(QStringLiteral("DGenerateAddressPopup")); }

void WalletState::selectAccountType(int account) {
  selected_account_ = account == pb::AMP_ ? pb::AMP_ : pb::REG;
  touch();
}

void WalletState::generateAddress() { openDialog(QStringLiteral("DReceiveAddressDialog")); }

void WalletState::setAddressesWallet(int flag) {
  // Values outside the range are moved to its nearest end, so -1 becomes 0 and 5 becomes 2.
  // filteredAddresses() gives 0, 1 and 2 their meaning.
  addresses_wallet_ = std::clamp(flag, 0, 2);
  touch();
}

void WalletState::setAddressesType(int flag) {
  addresses_type_ = std::clamp(flag, 0, 2);
  touch();
}

void WalletState::setAddressesShowAll(bool on) {
  // The user's choice stands while the lists change underneath.
  addresses_show_all_ = on;
  touch();
}

void WalletState::setInputsWallet(int account) {
  const int next = account == pb::AMP_ ? pb::AMP_ : pb::REG;
  if (next == inputs_wallet_) return;
  // The choice stands across the filter: it may hold outputs of both
  // accounts, and the count and totals are of all of it.
  inputs_wallet_ = next;
  touch();
}

void WalletState::toggleUtxo(const QString& txid, int vout, int account) {
  for (const auto* r : input_rows()) {
    for (const auto& u : r->utxos) {
      // All three have to match, and the search covers only the account shown in the inputs view.
      // An output that is not listed there changes nothing.
      if (q(u.txid) != txid || static_cast<int>(u.vout) != vout || static_cast<int>(u.account) != account) continue;
      if (std::find(inputs_.items.begin(), inputs_.items.end(), u) != inputs_.items.end()) inputs_.remove(u);
      else inputs_.add(u);
      touch();
      return;
    }
  }
}

void WalletState::setAddressInputs(const QString& address, bool on) {
  for (const auto* r : input_rows()) {
    if (q(r->address) != address) continue;
    for (const auto& u : r->utxos) on ? inputs_.add(u) : inputs_.remove(u);
  }
  touch();
}

void WalletState::setAllInputs(bool on) {
  if (!on) {
    // Clears the whole choice, including outputs of the account that is not shown, whereas
    // switching on adds only those of the account that is.
    inputs_.items.clear();
  } else {
    constexpr std::size_t kMaxInputs = 256;
    for (const auto* r : input_rows()) {
      for (const auto& u : r->utxos) {
        // Outputs chosen earlier count towards the limit: with 250 held, 6 more are added. The
        // break leaves one address, and the following ones meet the same test and add nothing.
        if (inputs_.items.size() >= kMaxInputs) break;
        inputs_.add(u);
      }
    }
  }
  touch();
}

void WalletState::toggleInputGroup(const QString& address) {
  const std::string a = address.toStdString();
  // erase() returns how many entries it removed, so 0 means the group was open and has to be noted
  // as closed.
  if (!collapsed_.erase(a)) collapsed_.insert(a);
  touch();
}

}  // namespace app::providers::wallet_state

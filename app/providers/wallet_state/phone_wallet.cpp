/*
 * Drives the phone's wallet pages: taps, back presses, scans and typed addresses become calls on
 * the wallet state and page changes, and signals tell the view to read again. A payment comes from
 * setPayAddress or from a scan through take_scan_result and reaches the amount page, where
 * amountShown fills the form. There review starts the request, and on_state_changed opens the
 * confirm page once it is created. Work set off by a change signal or by typing is deferred past
 * the current event and checks the page again before it switches.
 */
#include "app/providers/wallet_state/phone_wallet.h"

#include "app/providers/wallet_state/address_entry.h"

#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet/services.h"
#include "app/providers/wallet_state/amounts.h"
#include "app/providers/wallet_state/wallet_state.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace app::providers::wallet_state {

namespace {
constexpr std::string_view kPhoneWalletTarget = "app::providers::wallet_state::phone";
// A second back press within this time of the last one leaves the app.
constexpr auto kLeaveWindow = std::chrono::milliseconds(2700);
// The exit bar's time on screen.
constexpr auto kHint = std::chrono::milliseconds(3000);
// How long the copied mark stays after the last copy, and below it how long a payment message
// stays on the page.
constexpr int kCopiedMs = 1500;
constexpr int kMessageMs = 5000;

// Hooks are optional; calling an empty std::function would throw.
void call(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

// Gives a whole amount a decimal part when its asset has decimals: 5 becomes "5.0" with precision
// 8 and stays "5" with precision 0. "0.25" is left as it is.
std::string payment_amount_start_text(const Decimal& amount, int precision) {
  std::string text = amount.to_string();
  if (precision > 0 && text.find('.') == std::string::npos) text += ".0";
  return text;
}

bool asset_swap_shown(const pb::Asset& asset, const std::string& policyAssetId, std::int64_t available) {
  const bool market_or_policy = asset.swap_market() || asset.asset_id() == policyAssetId;
  // A swap-market asset, or the policy asset, can be swapped even with a zero balance, since it
  // can also be bought.
  if (market_or_policy && !asset.amp_market()) return true;
  // The rest must be registered. An AMP asset then needs no balance, while an ordinary one is
  // shown only when some of it is held.
  return !asset.unregistered() && (asset.amp_market() || available > 0);
}

// Finds the market to open for an asset, or none for the policy asset, which has no market of its
// own to prefer.
std::optional<pb::AssetPair> asset_swap_pair(const pb::Asset& asset, const std::string& policyAssetId,
                                             const std::vector<pb::MarketInfo>& markets, const AssetMap& assets) {
  if (asset.asset_id() == policyAssetId) return std::nullopt;
  std::optional<pb::AssetPair> pair;
  // Takes the first market that has the asset on the asked side, in the order of the list. When
  // the asset's record is missing from the map, the search ends without a pair.
  const auto first = [&](bool asQuote) -> std::optional<pb::AssetPair> {
    for (const auto& m : markets) {
      const std::string& side = asQuote ? m.asset_pair().quote() : m.asset_pair().base();
      if (side == asset.asset_id()) {
        if (!assets.find(side)) return std::nullopt;
        return m.asset_pair();
      }
    }
    return std::nullopt;
  };
  if (asset.swap_market()) {
    if (auto p = first(true)) pair = p;
  }
  // Runs after the quote search and overrides it. An asset that is both swap and AMP gets the
  // market where it is the base, and the quote market only when there is no such one.
  if (asset.amp_market() || !asset.swap_market()) {
    if (auto p = first(false)) pair = p;
  }
  return pair;
}

PhoneWallet::PhoneWallet(Deps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), args_(deps_.ui_state_args.acquire()) {
  connect(&*args_, &state::Notifier::changed, this, &PhoneWallet::changed);
  connect(&deps_.state, &WalletState::changed, this, &PhoneWallet::on_state_changed);
  // The header's balance, fiat value and swap flag are worked out from the state, so it is
  // signalled on every state change, not just when another asset is chosen.
  connect(&deps_.state, &WalletState::changed, this, &PhoneWallet::assetHeaderChanged);
  connect(&deps_.wallet.sync_complete(), &state::Notifier::changed, this, &PhoneWallet::changed);
  connect(&deps_.wallet.server_login(), &state::Notifier::changed, this, &PhoneWallet::on_login_changed);
  copied_timer_.setSingleShot(true);
  copied_timer_.setInterval(kCopiedMs);
  connect(&copied_timer_, &QTimer::timeout, this, [this] {
    copied_ = false;
    emit changed();
  });
  message_timer_.setSingleShot(true);
  message_timer_.setInterval(kMessageMs);
  connect(&message_timer_, &QTimer::timeout, this, [this] {
    pay_message_.clear();
    emit changed();
  });
  // The state may already hold a created or failed transaction; taking it as the starting point
  // keeps on_state_changed from treating it as news.
  last_create_state_ = deps_.state.createState();
}

// The clock is not owned here and would otherwise keep a callback that points to this object.
PhoneWallet::~PhoneWallet() { cancel_exit_timer(); }

void PhoneWallet::cancel_exit_timer() {
  if (exit_timer_) deps_.clock->cancel(*exit_timer_);
  exit_timer_.reset();
  // Cancelling cannot stop a callback that has fired and sits in the event queue. The new
  // generation makes it return without hiding a later bar.
  ++exit_generation_;
}

bool PhoneWallet::sync_complete() const { return *deps_.wallet.sync_complete(); }

int PhoneWallet::tab_index() const { return args_->value().currentIndex; }

QString PhoneWallet::tab_item() const { return QString::fromUtf8(navigation_item_name(args_->value().navigationItemEnum)); }

// 0 unless a transaction has been created; confirmClose chooses its way out by this count.
int PhoneWallet::created_addressees() const {
  const auto& c = deps_.state.create_state();
  return c.kind == CreateTxState::Kind::created ? c.createdTx.addressees_size() : 0;
}

// --- main page ---

void PhoneWallet::mainShown() {
  // Showing the page counts as the last back press, so a press within 2700 ms of it leaves the app
  // without the bar.
  last_back_ = deps_.clock->now();
  exit_hint_ = false;
  cancel_exit_timer();
  emit changed();
}

void PhoneWallet::tap(int index) {
  using E = WalletMainNavigationItemEnum;
  call(deps_.hooks.swapReset);
  // Held as a copy, so the hooks are chosen by the tab that was tapped even if one of them changes
  // the arguments again.
  const WalletMainArguments next = args_->value().fromIndex(index);
  args_->setWalletMainArguments(next);
  // These hooks run after the arguments are set, so they find the new tab already in place.
  if (next.navigationItemEnum == E::pegs) call(deps_.hooks.switchToPegs);
  if (next.navigationItemEnum == E::swap) call(deps_.hooks.switchToSwaps);
  if (next.navigationItemEnum == E::markets) call(deps_.hooks.marketsChosen);
}

void PhoneWallet::backPressed() {
  const auto& a = args_->value();
  // Only the home tab takes the back key; the other tabs and an asset's
  // page (its panel open or not) leave it alone: the cross leads back.
  if (a.currentIndex != 0 || a.navigationItemEnum != WalletMainNavigationItemEnum::home) return;
  // The bar takes a back press while it is shown, and the app is left.
  if (exit_hint_) {
    dismissExitHint();
    return;
  }
  const auto now = deps_.clock->now();
  if (now - last_back_ <= kLeaveWindow) {
    call(deps_.leave_app);
    return;
  }
  last_back_ = now;
  exit_hint_ = true;
  cancel_exit_timer();
  // The bar timing out only hides it: leaving takes a second press or a tap.
  const std::uint64_t generation = exit_generation_;
  std::weak_ptr<int> alive = alive_;
  // A press at 10 s has its bar hidden at 13 s. The clock's callback touches no member: it only
  // queues the work to the application object's thread, where the object's life, the generation
  // and the bar are checked before anything changes.
  exit_timer_ = deps_.clock->schedule(now + kHint, [this, alive, generation] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, generation] {
          if (alive.expired() || generation != exit_generation_ || !exit_hint_) return;
          exit_timer_.reset();
          exit_hint_ = false;
          emit changed();
        },
        Qt::QueuedConnection);
  });
  emit changed();
}

// Serves a tap on the bar as well as a second back press: it hides the bar and leaves the app.
// While no bar is shown it does nothing.
void PhoneWallet::dismissExitHint() {
  if (!exit_hint_) return;
  cancel_exit_timer();
  exit_hint_ = false;
  emit changed();
  call(deps_.leave_app);
}

void PhoneWallet::selectAsset(const QString& assetId) {
  // Set before the signals below, because asset_header looks the asset up by this id when the view
  // reads it.
  details_asset_ = assetId;
  // Every visit starts with the panel closed.
  setAssetPanelPosition(0);
  deps_.state.requestAssetInfo(assetId);
  emit assetHeaderChanged();
  args_->setWalletMainArguments(args_->value().copyWith(std::nullopt, WalletMainNavigationItemEnum::assetDetails));
  emit changed();
}

void PhoneWallet::closeAssetDetails() {
  setAssetPanelPosition(0);
  args_->setWalletMainArguments(args_->value().copyWith(std::nullopt, WalletMainNavigationItemEnum::accounts));
  emit changed();
}

QVariantMap PhoneWallet::asset_header() const {
  const std::string id = details_asset_.toStdString();
  const pb::Asset* a = deps_.state.assets().find(id);
  // An empty map tells the view that the asset is unknown; the lines below need its record.
  if (!a) return {};
  const std::int64_t amount = deps_.state.balances().total(id);
  return {{"assetId", details_asset_},
          {"ticker", QString::fromStdString(a->ticker())},
          {"name", QString::fromStdString(a->name())},
          {"balance", QString::fromStdString(balance_text(amount, static_cast<int>(a->precision())))},
          {"fiat", deps_.state.currencyTicker() + QLatin1Char(' ') +
                       QString::fromStdString(deps_.state.default_value(id, amount).to_fixed(2))},
          {"swap", asset_swap_shown(*a, deps_.state.liquidAssetId(), amount)}};
}

void PhoneWallet::assetReceive() {
  const pb::Asset* a = deps_.state.assets().find(details_asset_.toStdString());
  // The account is chosen before the page changes, so that the address page opens for the right
  // one. An unknown asset is received in the regular account.
  deps_.wallet.selectAssetReceive(a && a->amp_market() ? pb::AMP_ : pb::REG);
  deps_.page_status.set(Status::generateWalletAddress);
}

void PhoneWallet::assetSend() { deps_.wallet.selectPaymentPage(); }

void PhoneWallet::assetSwap() {
  const pb::Asset* found = deps_.state.assets().find(details_asset_.toStdString());
  if (!found) return;
  // Copied, so that it stays usable whatever the hooks below do to the asset map the pointer leads
  // into.
  const pb::Asset a = *found;
  const std::string policy = deps_.state.liquidAssetId();
  // The same test gives the header its swap flag, so a call for an asset without a swap button
  // does nothing.
  if (!asset_swap_shown(a, policy, deps_.state.balances().total(a.asset_id()))) return;
  const auto markets = deps_.hooks.markets ? deps_.hooks.markets() : std::vector<pb::MarketInfo>{};
  const auto pair = asset_swap_pair(a, policy, markets, deps_.state.assets());
  call(deps_.hooks.marketsChosen);
  setAssetPanelPosition(0);
  args_->setWalletMainArguments(args_->value().copyWith(2, WalletMainNavigationItemEnum::markets));
  // The markets tab is up now; it shows the asset's market rather than its first one.
  if (pair && deps_.hooks.subscribePair) deps_.hooks.subscribePair(*pair);
  emit changed();
}

// Positions run from 0 (closed) to 1 (open), and values outside are clamped. An unchanged position
// sends no signal.
void PhoneWallet::setAssetPanelPosition(qreal position) {
  const qreal p = std::clamp(position, 0.0, 1.0);
  if (p == panel_position_) return;
  panel_position_ = p;
  emit assetPanelChanged();
}

// A released panel snaps to the nearer end, and the middle counts as open: 0.5 goes to 1, 0.49 to
// 0.
void PhoneWallet::endAssetPanelDrag() { setAssetPanelPosition(panel_position_ >= 0.5 ? 1 : 0); }

// Anything short of fully open opens: from 0.3 the panel goes to 1, and only from 1 does it close.
void PhoneWallet::toggleAssetPanel() { setAssetPanelPosition(panel_position_ != 1 ? 1 : 0); }

// --- locked wallet ---

bool PhoneWallet::login_busy() const {
  return deps_.wallet.server_login()->kind == wallet::ServerLoginState::Kind::loginProcessing;
}

QString PhoneWallet::login_failure() const {
  const auto& m = deps_.wallet.server_login()->message;
  // A missing message and an empty one are treated alike, so the user always gets some text.
  if (m && !m->empty()) return QString::fromStdString(*m);
  return tr("Could not unlock your wallet. Please try again.");
}

// A login may have failed before the page came up and its signal is then past, so the present
// state is read here. In every state but an error, an old text is cleared.
void PhoneWallet::lockedShown() {
  unlock_error_ = deps_.wallet.server_login()->kind == wallet::ServerLoginState::Kind::error ? login_failure() : QString();
  emit changed();
}

void PhoneWallet::on_login_changed() {
  using K = wallet::ServerLoginState::Kind;
  const auto kind = deps_.wallet.server_login()->kind;
  // A new attempt wipes the former error at once. States other than processing and error leave the
  // text alone.
  if (kind == K::loginProcessing) unlock_error_.clear();
  if (kind == K::error) unlock_error_ = login_failure();
  emit changed();
}

void PhoneWallet::unlock() {
  // A second press while a login is under way is ignored.
  if (login_busy()) return;
  deps_.wallet.unlockWallet();
}

// --- home ---

void PhoneWallet::receive() { deps_.page_status.set(Status::generateWalletAddress); }
void PhoneWallet::pay() { deps_.wallet.selectPaymentPage(); }
void PhoneWallet::openSettings() { deps_.wallet.settingsViewPage(); }
void PhoneWallet::openScan() {
  if (!deps_.open_scan) return;
  // The scan can outlast this object; the weak pointer is checked before the result touches it. A
  // result without text ends in scanned(), which ignores empty input.
  std::weak_ptr<int> alive = alive_;
  deps_.open_scan().then([this, alive](const QVariant& result) {
    if (alive.expired()) return;
    scanned(result.toString());
  });
}

void PhoneWallet::scanned(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  if (s.empty()) return;
  // "liquidnetwork:<address>?amount=…" names its kind before the colon; a
  // bare address has none.
  std::string kind;
  if (const auto colon = s.find(':'); colon != std::string::npos) {
    // The scheme is compared in lower case, so "LiquidNetwork:…" gives the kind "liquidnetwork".
    // The whole text, scheme included, still goes to the reader.
    kind = QString::fromStdString(s.substr(0, colon)).toLower().toStdString();
  }
  auto link = deps_.state.readPaymentLink(kind, s);
  if (!link) {
    base::log::warn(kPhoneWalletTarget, "the scanned text is no payment request");
    return;
  }
  setScanResult(std::move(*link));
}

std::string PhoneWallet::scan_result_text(const std::optional<PaymentLinkRead>& r) {
  if (!r) return "QrCodeResultModel.empty()";
  return "QrCodeResultModel.data(QrCodeResult(address: " + r->address +
         ", amount: " + (r->amount ? r->amount->to_string() : std::string("null")) +
         ", assetId: " + (r->assetId.empty() ? std::string("null") : r->assetId) + "))";
}

// Holds one request at a time: a new scan replaces one that was not taken yet, and an empty result
// clears the holder.
void PhoneWallet::setScanResult(std::optional<PaymentLinkRead> result) {
  scan_result_ = std::move(result);
  base::log::debug(kPhoneWalletTarget, "{}", scan_result_text(scan_result_));
  if (!scan_result_) return;
  // Taken after the current event, never inside the change itself.
  std::weak_ptr<int> alive = alive_;
  deps_.after_event.defer([this, alive] {
    if (!alive.expired()) take_scan_result();
  });
}

void PhoneWallet::take_scan_result() {
  if (!scan_result_) return;
  const Status status = deps_.page_status.value();
  const auto& a = args_->value();
  // The request is taken on the home tab or on the payment page, nowhere else.
  const bool home = status == Status::registered && a.currentIndex == 0 &&
                    a.navigationItemEnum == WalletMainNavigationItemEnum::home;
  // Another page leaves the request in the holder.
  if (!home && status != Status::paymentPage) return;
  // Copied out before the holder is emptied. Emptying it first means that a second deferred call
  // finds nothing and the request is taken once.
  const PaymentLinkRead link = *scan_result_;
  scan_result_.reset();
  base::log::debug(kPhoneWalletTarget, "{}", scan_result_text(scan_result_));
  if (status == Status::paymentPage) {
    // The field shows the address; a valid one goes on with the whole request.
    pay_link_held_ = false;
    pay_address_ = QString::fromStdString(link.address);
    pay_address_error_ = pay_text_error(pay_address_);
    emit changed();
    emit payAddressScanned(pay_address_);
    // With a bad address the user stays on the payment page and sees the error in the field; the
    // amount page is not opened.
    if (pay_address_.isEmpty() || !pay_address_error_.isEmpty()) return;
  }
  // Checked after the field is filled, so on the payment page the scanned address stays visible
  // behind the dialog.
  if (link.refusal) {
    deps_.ui.showErrorDialog(*link.refusal, QObject::tr("CONTINUE").toStdString());
    return;
  }
  openPaymentLink(link);
}

// --- transactions ---

void PhoneWallet::openTransactions() { deps_.page_status.set(Status::transactions); }

// Opens the history and the export together; transactionsHidden closes the same two, so the calls
// belong in pairs.
void PhoneWallet::transactionsShown() {
  deps_.state.showHistory();
  deps_.state.openExport();
}

void PhoneWallet::transactionsHidden() {
  deps_.state.hideHistory();
  deps_.state.closeExport();
}

QString PhoneWallet::fiatValue(const QString& assetId, const QString& amountText) const {
  if (assetId.isEmpty()) return {};
  const std::string id = assetId.toStdString();
  const auto units = SatoshiRepository(AssetUtils(deps_.state.assets()))
                         .satoshiForAmount(amountText.toStdString(), id);
  // No value is shown for a zero amount, so an empty field does not read as 0.00 in the user's
  // currency.
  if (units == 0) return {};
  QString text = deps_.state.value_with_ticker(deps_.state.default_value(id, units));
  const QString ticker = deps_.state.currencyTicker();
  // The view gets the bare figure: "12.50 EUR" becomes "12.50". The extra character taken off is
  // the space before the ticker.
  if (!ticker.isEmpty() && text.endsWith(QLatin1Char(' ') + ticker)) text.chop(ticker.size() + 1);
  return text;
}

void PhoneWallet::leaveTransactions() {
  // The next visit starts at the top; a visit to a transaction's details does not.
  call(deps_.hooks.renewPageStorageKey);
  deps_.wallet.goBack();
}

void PhoneWallet::openTxRow(int row) {
  const auto& rows = deps_.state.tx_model().rows();
  // A row outside the present list is ignored; the list may have shrunk since the view drew it.
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  deps_.wallet.showTxDetails(rows[static_cast<std::size_t>(row)].item);
}

void PhoneWallet::closeTxDetails() {
  call(deps_.hooks.quoteReset);
  deps_.wallet.goBack();
}

void PhoneWallet::editMemo() { deps_.wallet.editTxMemo(); }

void PhoneWallet::saveMemo(const QString& text) {
  const QString txid = deps_.state.currentTx().value(QStringLiteral("txid")).toString();
  // Without a current transaction there is nothing to attach the memo to.
  if (txid.isEmpty()) return;
  deps_.state.setMemo(txid, text);
}

void PhoneWallet::submitMemo(const QString& text) {
  // Saved before going back, because saveMemo takes its txid from the transaction that is current
  // at that moment.
  saveMemo(text);
  deps_.wallet.goBack();
}

void PhoneWallet::leaveMemo() { deps_.wallet.goBack(); }

// --- receive ---

void PhoneWallet::generateShown() {
  deps_.state.resetReceive();
  deps_.state.selectAccountType(pb::REG);
}

void PhoneWallet::pickAccount(int account) {
  // The first tap on an account selects it and a tap on the selected one goes on. As generateShown
  // selects the regular account, one tap is enough there.
  if (deps_.state.selectedAccountType() == account) {
    generate();
    return;
  }
  deps_.state.selectAccountType(account);
}

void PhoneWallet::generate() { deps_.page_status.set(Status::walletAddressDetail); }

void PhoneWallet::receiveShown() {
  // The mark belongs to an address copied on an earlier visit, so it and its timer are dropped
  // before a new address is asked for.
  copied_ = false;
  copied_timer_.stop();
  emit changed();
  deps_.state.requestReceiveAddress(deps_.state.selectedAccountType());
}

void PhoneWallet::closeReceive() { deps_.page_status.set(Status::registered); }

void PhoneWallet::copyText(const QString& text) {
  if (text.isEmpty()) return;
  if (deps_.copy) deps_.copy(text);
  mark_copied();
}

void PhoneWallet::shareText(const QString& text) {
  if (text.isEmpty()) return;
  base::log::debug(kPhoneWalletTarget, "Sharing address: {}", text.toStdString());
  if (deps_.share_text) deps_.share_text(text);
}

void PhoneWallet::mark_copied() {
  copied_ = true;
  // Starting a running timer restarts it, so the mark stays 1500 ms from the last copy.
  copied_timer_.start();
  emit changed();
}

// --- payment ---

void PhoneWallet::reset_payment() {
  deps_.state.closeReview();
  pay_message_.clear();
  message_timer_.stop();
  emit changed();
}

void PhoneWallet::paymentShown() {
  pay_address_.clear();
  pay_address_error_.clear();
  continue_scheduled_ = false;
  reset_payment();
}

// Empty text gives no error, so that a fresh field is not marked wrong; isLiquidAddress therefore
// tests for it separately.
QString PhoneWallet::pay_text_error(const QString& text) const {
  if (text.isEmpty()) return {};
  const auto r = deps_.state.read_payment_text(text.toStdString());
  if (const auto* e = std::get_if<std::string>(&r)) return QString::fromStdString(*e);
  return {};
}

void PhoneWallet::setPayAddress(const QString& text) {
  // Has to run before pay_address_ is overwritten, as it compares the old text with the new. While
  // a link is being typed, no error is shown and nothing goes on by itself.
  pay_link_held_ = is_typed_link_edit(pay_address_.toStdString(), text.toStdString());
  pay_address_ = text;
  pay_address_error_ = pay_link_held_ ? QString() : pay_text_error(text);
  emit changed();
  // A complete address goes on to the amount page without a tap.
  if (!text.isEmpty() && !pay_link_held_ && pay_address_error_.isEmpty() && !continue_scheduled_) {
    // Several edits within one event schedule a single step. By the time it runs the text or the
    // page may have changed, so both are looked at again.
    continue_scheduled_ = true;
    deps_.after_event.defer([this] {
      continue_scheduled_ = false;
      if (deps_.page_status.value() == Status::paymentPage && !pay_link_held_ && pay_address_error_.isEmpty()) {
        payContinue();
      }
    });
  }
}

// Ends the hold on a typed link: the text is judged now, and a good one goes on to the amount
// page.
void PhoneWallet::finishPayAddress() {
  if (!pay_link_held_) return;
  pay_link_held_ = false;
  pay_address_error_ = pay_text_error(pay_address_);
  emit changed();
  if (pay_address_error_.isEmpty() && deps_.page_status.value() == Status::paymentPage) payContinue();
}

bool PhoneWallet::isLiquidAddress(const QString& text) const {
  return !text.isEmpty() && pay_text_error(text).isEmpty();
}

void PhoneWallet::payContinue() {
  // Pressing the button also ends the hold, so an unfinished link is judged here and its error
  // stops the step.
  if (pay_link_held_) {
    pay_link_held_ = false;
    pay_address_error_ = pay_text_error(pay_address_);
    emit changed();
  }
  if (!pay_address_error_.isEmpty()) return;
  // A link left from an earlier scan would win over the typed text in amountShown, so it is
  // dropped first.
  pay_link_.reset();
  // The receiver is the bare address; a link's amount and asset reach the
  // form when the amount page reads the whole text.
  pay_text_ = pay_address_;
  const auto r = deps_.state.read_payment_text(pay_address_.toStdString());
  const auto* p = std::get_if<SendPopupAddressResult>(&r);
  pay_receiver_ = p ? QString::fromStdString(p->address) : pay_address_;
  emit changed();
  // The page is switched last, as amountShown reads the fields set above.
  deps_.page_status.set(Status::paymentAmountPage);
}

void PhoneWallet::openPaymentLink(const PaymentLinkRead& link) {
  reset_payment();
  pay_receiver_ = QString::fromStdString(link.address);
  pay_link_ = link;
  emit changed();
  // An amount page already shown takes the link as it stands.
  if (deps_.page_status.value() == Status::paymentAmountPage) {
    amountShown();
    return;
  }
  deps_.page_status.set(Status::paymentAmountPage);
}

void PhoneWallet::amountShown() {
  pay_message_.clear();
  // The form is emptied before the link or text is put in, so no asset or amount from an earlier
  // payment stays behind.
  deps_.state.resetSendForm();
  if (pay_link_) {
    deps_.state.takePaymentLink(*pay_link_);
  } else {
    deps_.state.setSendAddress(pay_text_);
  }
  // The form was empty: an amount in it now is the one the page was handed.
  if (const auto handed = Decimal::parse(deps_.state.sendAmount().toStdString()); handed && !handed->is_zero()) {
    deps_.state.setSendAmount(QString::fromStdString(payment_amount_start_text(*handed, deps_.state.sendPrecision())));
  }
  // Taken once the form is filled, so that the result of an earlier payment is not seen as a
  // change on this page.
  last_create_state_ = deps_.state.createState();
  emit changed();
}

void PhoneWallet::review() {
  // One request at a time: a second press while it is out does nothing.
  if (deps_.state.create_state().kind == CreateTxState::Kind::creating) return;
  // An empty answer means there is nothing to report; any other text is shown for 5000 ms, counted
  // from the last press.
  const QString message = deps_.state.startReview(true);
  if (message.isEmpty()) return;
  pay_message_ = message;
  message_timer_.start();
  emit changed();
}

void PhoneWallet::chooseAsset(const QString& assetId) {
  // Choosing the same asset again keeps the amount. Another asset clears it, since the figure was
  // meant in the old one.
  if (assetId == deps_.state.sendAssetId()) return;
  deps_.state.setSendAsset(assetId);
  deps_.state.setSendAmount(QString());
}

void PhoneWallet::maxAmount() { deps_.state.setSendAmount(deps_.state.freeBalance()); }

void PhoneWallet::amountBack() {
  deps_.wallet.goBack();
  reset_payment();
}

void PhoneWallet::amountClose() {
  reset_payment();
  deps_.page_status.set(Status::registered);
}

void PhoneWallet::confirmSend() { deps_.state.broadcast(); }

void PhoneWallet::confirmClose() {
  // Read before reset_payment, which closes the review the count comes from. One receiver leads
  // back a page and several lead to the main page; with 0 there is no created transaction, so
  // nothing is reset.
  const int addressees = created_addressees();
  if (addressees > 0) reset_payment();
  if (addressees != 1) {
    deps_.page_status.set(Status::registered);
  } else {
    deps_.wallet.goBack();
  }
}

void PhoneWallet::on_state_changed() {
  const QString now = deps_.state.createState();
  // The state signals many changes; only a step of the create request matters here. It is recorded
  // before the page is checked, so a change seen elsewhere is not acted on later.
  if (now == last_create_state_) return;
  last_create_state_ = now;
  if (deps_.page_status.value() != Status::paymentAmountPage) return;
  if (now == QLatin1String("created")) {
    deps_.after_event.defer([this] {
      // The user may have left the amount page before this runs; the confirm page then stays
      // closed.
      if (deps_.page_status.value() == Status::paymentAmountPage) deps_.page_status.set(Status::paymentSend);
    });
  } else if (now == QLatin1String("error")) {
    // Copied now, because the state's error may have changed by the time the deferred dialog
    // opens.
    const std::string message = deps_.state.createError().toStdString();
    base::log::warn(kPhoneWalletTarget, "the transaction was not created: {}", message);
    deps_.after_event.defer([this, message] {
      deps_.ui.showErrorDialog(message, QObject::tr("CONTINUE").toStdString()).then([this](const state::Done&) {
        // The receiver stays; asset, amount, outputs and inputs start afresh.
        deps_.state.closeReview();
        deps_.state.setSendAddress(pay_receiver_);
      });
    });
  }
}

// --- pegs ---

void PhoneWallet::pegAddressBack() { deps_.page_status.set(Status::registered); }

}  // namespace app::providers::wallet_state

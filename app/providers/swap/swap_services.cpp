/*
 * Keeps one instant swap and one peg object, wires them to the wallet, dialogs, main frame and
 * Jade, and feeds them from the bridge. The constructor builds bare ones that know just the wallet
 * state; attach replaces them with wired ones, so references taken from instant() or peg() before
 * it do not survive it. A bridge update handled here reaches the local object first and next_
 * second. The install functions register the QML pages and dialogs under the names that open them.
 */
#include "app/providers/swap/swap_services.h"

#include "app/common/utils/build_config.h"
#include "app/providers/jade/jade_state.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/shell/main_frame.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/navigator.h"

namespace app::providers::swap {

SwapServices::SwapServices(wallet_state::WalletState& wallet_state, bw::MarketServices& next, QObject* parent)
    : QObject(parent), wallet_state_(wallet_state), next_(next) {
  instant_ = std::make_unique<InstantSwap>(InstantSwap::Deps{wallet_state_});
  peg_ = std::make_unique<PegState>(PegState::Deps{wallet_state_});
}

SwapServices::~SwapServices() = default;

// Each Deps is filled before it is moved into its new object, and signals are connected afterwards
// because they need that object as receiver. What the earlier objects had been told, such as
// markets, is not carried over.
void SwapServices::attach(Attach a) {
  // Pointers are captured because the parameter struct is gone once attach returns, while the
  // callbacks live on. The wallet, dialogs and ui must therefore outlive both objects.
  auto* wallet = &a.wallet;
  auto* dialogs = &a.dialogs;
  auto* ui = &a.ui;
  std::function<state::Async<bool>()> authorize = [wallet] { return wallet->isAuthenticated(); };
  InstantSwap::Deps id{wallet_state_, wallet};
  id.authorize = authorize;
  id.quotes = a.quotes;
  id.now_ms = a.now_ms;
  // Without a Jade the wallet's own check remains. With one, authorize itself is overwritten, so
  // the peg dependencies filled in further down get the Jade's check too.
  if (auto* jade = a.jade) {
    // The user's check runs with the Jade's in-progress flag raised, and
    // one yes lasts while a trading screen is shown.
    authorize = [jade] { return jade->authenticate(); };
    id.authorize = authorize;
    id.one_time = &jade->one_time_authorization();
    id.is_jade_wallet = [jade] { return jade->jade_wallet(); };
    id.jade_locked = [jade] { return !jade->lock_repository().unlocked(); };
    id.unlock_jade = [jade] { jade->lock_repository().refreshJadeLockState(); };
  }
  if (a.keep_preview_quote) {
    id.keep_quote = a.keep_preview_quote;
    id.drop_quote = [this] { next_.resetPreviewOrderQuote(bw::Done{}); };
  }
  // The finished swap's transaction: the desktop popup (then the home tab),
  // or the phone-style details page.
  id.show_tx = [this, ui, wallet](const pb::TransItem& item) {
    // Off the desktop the returned operation is complete at once and does not wait for the details
    // page to close.
    if (!common::utils::FlavorConfig::isDesktop()) {
      wallet->showTxDetails(item);
      return state::done();
    }
    // The second argument says whether peg_ knows this peg: a peg-in is looked up by txid_recv, a
    // peg-out by txid_send, and an item without a peg gives false with no lookup. peg_ is read
    // when the callback runs, so it finds the object created later in attach.
    return ui->desktopShowTx(item, item.has_peg() && peg_->knownPeg(item.peg().is_peg_in() ? item.peg().txid_recv()
                                                                                          : item.peg().txid_send()));
  };
  id.show_accept_error = [dialogs](const std::string& text) {
    const QVariantMap args{{QStringLiteral("popup"), QStringLiteral("DAcceptQuoteErrorDialog")},
                           {QStringLiteral("text"), QString::fromStdString(text)}};
    return dialogs->show_route(QStringLiteral("DAcceptQuoteErrorDialog"), args, shell::kDesktopQuoteErrorRoute,
                               state::DialogService::Layer::own)
        .map([](const QVariant&) { return state::Done{}; });
  };
  if (a.main_frame) {
    id.show_home = [mf = a.main_frame] {
      if (common::utils::FlavorConfig::isDesktop()) mf->tap(0);
    };
  }
  // This destroys the constructor's object, so the lock signal has to be connected after it.
  instant_ = std::make_unique<InstantSwap>(std::move(id));
  // The swap button reads "Unlock" while the device is locked.
  if (a.jade) connect(a.jade, &jade::JadeState::lockChanged, instant_.get(), &InstantSwap::changed);

  PegState::Deps pd{wallet_state_, wallet};
  pd.authorize = authorize;
  pd.show_error = [ui](const std::string& text) { return ui->showErrorDialog(text, std::nullopt); };
  pd.open_dialog = [dialogs](const QString& kind) {
    return dialogs->show(kind, {}).map([](const QVariant&) { return state::Done{}; });
  };
  pd.open_scan = [dialogs] {
    return dialogs->show(QStringLiteral("PhoneScan"), {{QStringLiteral("addressKind"), QStringLiteral("bitcoin")}});
  };
  pd.copy = [this](const QString& text) { wallet_state_.copyText(text); };
  pd.clock = a.clock;
  peg_ = std::make_unique<PegState>(std::move(pd));

  // Both conditions must hold, so both notifiers run the same check: an initialised client with no
  // server connection still gives false.
  auto ready = [this, wallet] {
    peg_->connectionChanged(wallet->client_state().initialized() && wallet->server_connection().value());
  };
  // With peg_ as the context object, Qt drops these connections when that object is destroyed.
  connect(&wallet->client_state(), &state::Notifier::changed, peg_.get(), ready);
  connect(&wallet->server_connection(), &state::Notifier::changed, peg_.get(), ready);
  connect(wallet, &bw::BrevistoWallet::clientStarting, peg_.get(), [this] { peg_->clientStarting(); });
  // The signals report later changes only, so the present state is passed on once by hand.
  ready();

  if (a.main_frame) {
    // The hooks capture this and read peg_ at each call, so they must not be called once this
    // object is gone.
    auto& hooks = a.main_frame->hooks();
    hooks.swapReset = [this] { peg_->swapReset(); };
    hooks.switchToPegs = [this] { peg_->switchToPegs(); };
    hooks.switchToSwaps = [this] { peg_->switchToSwaps(); };
  }
}

void SwapServices::allPegsUpdate(const pb::From_UpdatedPegs& m) {
  peg_->allPegsUpdate(m);
  // Read back from peg_ after its update, not from the message, so the wallet state gets the list
  // as peg_ now holds it.
  wallet_state_.setPegItems(peg_->allItems());
  next_.allPegsUpdate(m);
}
void SwapServices::pegOrderFeesSetState(const pb::From_UpdatedPegs& m) {
  peg_->pegOrderFeesSetState(m);
  next_.pegOrderFeesSetState(m);
}
void SwapServices::resetAllPegs(const bw::Done& d) {
  peg_->resetAllPegs();
  // The wallet state has its own list from allPegsUpdate, which has to be emptied along with the
  // one in peg_.
  wallet_state_.setPegItems({});
  next_.resetAllPegs(d);
}
void SwapServices::resetPegOrderFees(const bw::Done& d) {
  peg_->resetPegOrderFees();
  next_.resetPegOrderFees(d);
}
void SwapServices::pegSubscribedValue(const pb::From_SubscribedValue& m) {
  peg_->subscribedValue(m);
  next_.pegSubscribedValue(m);
}
bool SwapServices::pegInWaitTx(const pb::From_PeginWaitTx& m) {
  const bool answered = peg_->pegInWaitTx(m);
  // next_ stands left of || so that it is called even when peg_ has answered; with the operands
  // swapped, a true answered would skip it. The result is true if either one answered.
  return next_.pegInWaitTx(m) || answered;
}
bool SwapServices::pegResult(const pb::From_PegResult& m) {
  const bool answered = peg_->pegResult(m);
  return next_.pegResult(m) || answered;
}
void SwapServices::pegStop(const bw::Done& d) {
  peg_->pegStop();
  next_.pegStop(d);
}
void SwapServices::onPegOutAmountReceived(const pb::From_PegOutAmount& m) {
  peg_->onPegOutAmountReceived(m);
  next_.onPegOutAmountReceived(m);
}
void SwapServices::setSwapNetworkError(const std::string& t) {
  peg_->setNetworkError(t);
  next_.setSwapNetworkError(t);
}
void SwapServices::pegOutEditFeeRateResult(const bw::PegOutEditFeeRateResult& r) {
  peg_->pegEditResult(r.success, r.error, r.requestId);
  next_.pegOutEditFeeRateResult(r);
}
void SwapServices::setPegInMinimumAmount(const std::int64_t& v) {
  peg_->setPegInMinimumAmount(v);
  next_.setPegInMinimumAmount(v);
}
void SwapServices::setPegOutMinimumAmount(const std::int64_t& v) {
  peg_->setPegOutMinimumAmount(v);
  next_.setPegOutMinimumAmount(v);
}
void SwapServices::setPegInServerFeePercent(const double& v) {
  peg_->setPegInServerFeePercent(v);
  next_.setPegInServerFeePercent(v);
}
void SwapServices::setPegOutServerFeePercent(const double& v) {
  peg_->setPegOutServerFeePercent(v);
  next_.setPegOutServerFeePercent(v);
}
void SwapServices::setBitcoinFeeRates(const pb::ServerStatus& s) {
  peg_->setBitcoinFeeRates(s);
  next_.setBitcoinFeeRates(s);
}
void SwapServices::getPegOutAmount(const bw::Done& d) {
  peg_->getPegOutAmount();
  next_.getPegOutAmount(d);
}
void SwapServices::setMarkets(const pb::From_MarketList& m) {
  instant_->setMarkets({m.markets().begin(), m.markets().end()});
  next_.setMarkets(m);
}
void SwapServices::addMarketInfo(const pb::MarketInfo& m) {
  instant_->addMarket(m);
  next_.addMarketInfo(m);
}
void SwapServices::removeAssetPair(const pb::AssetPair& p) {
  instant_->removeMarket(p);
  next_.removeAssetPair(p);
}
void SwapServices::setQuote(const pb::From_Quote& q) {
  instant_->setQuote(q);
  next_.setQuote(q);
}
void SwapServices::setAcceptQuote(const pb::From_AcceptQuote& a) {
  instant_->setAcceptQuote(a);
  next_.setAcceptQuote(a);
}
// A plain lookup, so stopping at the first yes is fine here, unlike in pegInWaitTx and pegResult.
bool SwapServices::knownPeg(const std::string& txid) const { return peg_->knownPeg(txid) || next_.knownPeg(txid); }

void install_swap_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs) {
  desktop.add(QStringLiteral("DInstantSwap"), QStringLiteral("qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml"));
  desktop.add(QStringLiteral("DPegInOut"), QStringLiteral("qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml"));
  dialogs.register_kind(QStringLiteral("DAcceptQuoteErrorDialog"),
                        QStringLiteral("qrc:/Brevisto/Desktop/Swap/DAcceptQuoteErrorDialog.qml"));
  // A tap beside a fee-rate dialog closes it and changes nothing.
  const QVariantMap dismissible{{QStringLiteral("dismissible"), true}};
  dialogs.register_kind(QStringLiteral("DFeeRatesDialog"), QStringLiteral("qrc:/Brevisto/Desktop/Peg/DFeeRatesDialog.qml"),
                        dismissible);
  // Two kinds open the same QML page, so a change to that page affects both.
  dialogs.register_kind(QStringLiteral("DPegOutEditFeeRateDialog"),
                        QStringLiteral("qrc:/Brevisto/Desktop/Peg/DFeeRatesDialog.qml"), dismissible);
  dialogs.register_kind(QStringLiteral("DPegPopup"), QStringLiteral("qrc:/Brevisto/Desktop/Peg/DPegDialog.qml"));
}

void install_phone_swap_screens(state::ScreenRegistry& phone) {
  phone.add(QStringLiteral("InstantSwap"), QStringLiteral("qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml"));
}

}  // namespace app::providers::swap

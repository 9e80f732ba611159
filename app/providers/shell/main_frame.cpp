/*
 * Serves the desktop main page from one shared value: the getters read the leased arguments on
 * each call and keep no copy, and the change signal of the leased notifier is passed on as
 * `changed`, so all four properties refresh together. Presses flow the other way, through `tap`,
 * which stores new arguments in the lease and then runs the hook of the chosen tab. The other
 * buttons go straight to the dialog or the wallet.
 */
#include "app/providers/shell/main_frame.h"

#include "app/providers/wallet/brevisto_wallet.h"

namespace app::providers::shell {

namespace {
// Calling an empty std::function throws, so a hook that nobody has set is skipped.
void call(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

MainFrame::MainFrame(UiStateArgsProvider& args, const state::ScreenRegistry& screens, DesktopDialog& dialog,
                     wallet::BrevistoWallet& wallet, QObject* parent)
    : QObject(parent), args_(args), lease_(args.acquire()), screens_(screens), dialog_(dialog), wallet_(wallet) {
  connect(&*lease_, &state::Notifier::changed, this, &MainFrame::changed);
}

int MainFrame::current_index() const { return lease_->value().currentIndex; }

QString MainFrame::item() const {
  return QString::fromUtf8(navigation_item_name(lease_->value().navigationItemEnum));
}

QString MainFrame::content_screen() const {
  using E = WalletMainNavigationItemEnum;
  switch (lease_->value().navigationItemEnum) {
    case E::home: return QStringLiteral("DHome");
    case E::accounts: return {};
    case E::assetDetails: return QStringLiteral("AssetDetails");
    case E::transactions: return QStringLiteral("DTxHistory");
    case E::pegs: return QStringLiteral("DPegInOut");
    case E::markets: return QStringLiteral("DMarkets");
    case E::swap: return QStringLiteral("DInstantSwap");
    case E::addresses: return QStringLiteral("DAddresses");
  }
  return {};
}

QString MainFrame::content_source() const {
  const QString screen = content_screen();
  return screen.isEmpty() ? QString() : screens_.source(screen);
}

void MainFrame::tap(int index) {
  using E = WalletMainNavigationItemEnum;
  // The order is reset, store, tab hook: a reset that ran last could undo what switchToPegs or
  // switchToSwaps has just prepared.
  call(hooks_.swapReset);
  const WalletMainArguments next = lease_->value().fromIndexDesktop(index);
  lease_->setWalletMainArguments(next);
  if (next.navigationItemEnum == E::pegs) call(hooks_.switchToPegs);
  if (next.navigationItemEnum == E::swap) call(hooks_.switchToSwaps);
  if (next.navigationItemEnum == E::transactions) call(hooks_.reloadTransactionsIfEmpty);
}

void MainFrame::send() {
  call(hooks_.resetSendState);
  dialog_.showSendTx();
}
void MainFrame::receive() { dialog_.showGenerateAddress(); }
void MainFrame::importTx() { dialog_.openTxImport(); }
void MainFrame::openSettings() { wallet_.settingsViewPage(); }

}  // namespace app::providers::shell

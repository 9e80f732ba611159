#pragma once
// The desktop main page's frame: which tab shows (the main-page arguments of
// the state container) and what the toolbar buttons do. The swap, peg and
// transaction-list state of later screens plug in through `MainFrameHooks`.
#include "app/providers/page_status.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/state/navigator.h"

#include <QObject>
#include <QString>

#include <functional>

namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::shell {

struct MainFrameHooks {
  std::function<void()> swapReset;      // before every tab change
  std::function<void()> switchToPegs;   // the peg tab was chosen
  std::function<void()> switchToSwaps;  // the instant swap tab was chosen
  // The transaction tab was chosen: reloads the list when it holds nothing.
  std::function<void()> reloadTransactionsIfEmpty;
  // Before the send popup opens: a fresh creation state and outputs.
  std::function<void()> resetSendState;
};

class MainFrame : public QObject {
  Q_OBJECT
  // The highlighted button of the bottom bar, and the content shown
  // ("home", "markets", ...: the main-page tab names).
  Q_PROPERTY(int currentIndex READ current_index NOTIFY changed)
  Q_PROPERTY(QString item READ item NOTIFY changed)
  // The screen of the shown content ("DHome", ...; empty for "accounts",
  // which the desktop has not) and its QML file (the placeholder until built).
  Q_PROPERTY(QString contentScreen READ content_screen NOTIFY changed)
  Q_PROPERTY(QString contentSource READ content_source NOTIFY changed)

 public:
  MainFrame(UiStateArgsProvider& args, const state::ScreenRegistry& screens, DesktopDialog& dialog,
            wallet::BrevistoWallet& wallet, QObject* parent = nullptr);

  MainFrameHooks& hooks() { return hooks_; }
  int current_index() const;
  QString item() const;
  QString content_screen() const;
  QString content_source() const;

  // A bottom-bar button with its desktop tab index was pressed.
  Q_INVOKABLE void tap(int index);
  Q_INVOKABLE void send();
  Q_INVOKABLE void receive();
  Q_INVOKABLE void importTx();
  Q_INVOKABLE void openSettings();

 signals:
  void changed();

 private:
  UiStateArgsProvider& args_;
  UiStateArgsProvider::Lease lease_;
  const state::ScreenRegistry& screens_;
  DesktopDialog& dialog_;
  wallet::BrevistoWallet& wallet_;
  MainFrameHooks hooks_;
};

}  // namespace app::providers::shell

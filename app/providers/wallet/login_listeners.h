#pragma once
// The root views' reactions to the login state and the app lifecycle. Each
// renders nothing and lives as long as the root view that mounts it: the
// desktop root mounts `DesktopLoginErrorListener`, the phone-style root
// `ServerLoginErrorListener` and `AppLifecycleWalletListener`.
#include "app/providers/app_lifecycle.h"
#include "app/providers/page_status.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/state/after_event_queue.h"

#include <QObject>

namespace app::providers::wallet {

// A login error is shown in the error dialog (an empty text when it has
// none); after the dialog closes the first-launch page returns and the login
// and Jade registration states start over.
class DesktopLoginErrorListener : public QObject {
  Q_OBJECT
 public:
  DesktopLoginErrorListener(BrevistoWallet& wallet, PageStatusNotifier& status, SettingsServices& settings,
                            UiServices& ui, state::AfterEventQueue& after_event, QObject* parent = nullptr);

 private:
  void on_change();

  BrevistoWallet& wallet_;
  PageStatusNotifier& status_;
  SettingsServices& settings_;
  UiServices& ui_;
  state::AfterEventQueue& after_event_;
};

// Phone-style: acts once per new login state, after the current event. On the
// locked-wallet page an error only resets the state (the page shows it); an
// error with a message is shown in the error dialog and then leads to the
// first-launch page; an error without a message is not presented.
class ServerLoginErrorListener : public QObject {
  Q_OBJECT
 public:
  ServerLoginErrorListener(BrevistoWallet& wallet, PageStatusNotifier& status, UiServices& ui,
                           state::AfterEventQueue& after_event, QObject* parent = nullptr);

 private:
  void on_change();

  BrevistoWallet& wallet_;
  PageStatusNotifier& status_;
  UiServices& ui_;
  state::AfterEventQueue& after_event_;
};

// Phone-style: tells the library each lifecycle state the app reports.
class AppLifecycleWalletListener : public QObject {
  Q_OBJECT
 public:
  AppLifecycleWalletListener(BrevistoWallet& wallet, AppLifecycleNotifier& lifecycle, QObject* parent = nullptr);

 private:
  BrevistoWallet& wallet_;
  AppLifecycleNotifier& lifecycle_;
};

}  // namespace app::providers::wallet

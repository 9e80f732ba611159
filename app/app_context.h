#pragma once
// The app's state container: every notifier and service kept for the run,
// created once at start and owned by the QML engine. QML reaches it as the
// singleton `App` of module "Brevisto".
#include "app/models/client_ffi.h"
#include "app/providers/page_status.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/state/after_event_queue.h"
#include "app/state/notifier.h"
#include "app/state/route_service.h"

#include <QObject>

#include <memory>

namespace app {

class AppContext : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* pageStatus READ page_status_object CONSTANT)
  Q_PROPERTY(QObject* routes READ routes_object NOTIFY rootMountedChanged)
  Q_PROPERTY(QObject* dialogs READ dialogs_object CONSTANT)
  Q_PROPERTY(bool rootMounted READ root_mounted NOTIFY rootMountedChanged)
  Q_PROPERTY(QString startError READ start_error NOTIFY startErrorChanged)
  Q_PROPERTY(bool isDesktop READ is_desktop NOTIFY rootMountedChanged)
  Q_PROPERTY(QObject* wallet READ wallet_object CONSTANT)

 public:
  // `library_path`: the client library's full path; empty: beside the program.
  explicit AppContext(QString library_path = {}, QObject* parent = nullptr);
  ~AppContext() override;

  state::AfterEventQueue& after_event() { return after_event_; }
  providers::PageStatusNotifier& page_status() { return page_status_; }
  providers::UiStateArgsProvider& ui_state_args() { return ui_state_args_; }
  // The navigator of the interface in use, and both by name.
  state::RouteService& routes();
  state::RouteService& desktop_routes() { return desktop_routes_; }
  state::RouteService& phone_routes() { return phone_routes_; }
  state::DialogService& dialogs() { return dialogs_; }

  bool root_mounted() const { return root_mounted_; }
  // Shows the root view (the flavour is fixed by then).
  void mount_root();
  const QString& start_error() const { return start_error_; }
  void set_start_error(QString text);
  bool is_desktop() const;
  providers::wallet::BrevistoWallet& wallet() { return *wallet_; }
  // Runs the warm-up and starts the client; a failed start is shown on the page.
  void start_client();

 signals:
  void rootMountedChanged();
  void startErrorChanged();

 private:
  QObject* page_status_object() { return &page_status_; }
  QObject* routes_object() { return &routes(); }
  QObject* dialogs_object() { return &dialogs_; }
  QObject* wallet_object() { return wallet_.get(); }

  state::AfterEventQueue after_event_;
  providers::PageStatusNotifier page_status_;
  providers::UiStateArgsProvider ui_state_args_;
  state::RouteService desktop_routes_;
  state::RouteService phone_routes_;
  state::DialogService dialogs_;
  providers::UiStateArgsProvider::Lease ui_state_args_lease_;
  models::Lib lib_;
  providers::wallet::WalletServices wallet_services_;
  providers::wallet::MarketServices market_services_;
  providers::wallet::SettingsServices settings_services_;
  std::unique_ptr<providers::wallet::UiServices> ui_services_;
  std::unique_ptr<providers::wallet::BrevistoWallet> wallet_;
  bool root_mounted_ = false;
  QString start_error_;
};

}  // namespace app

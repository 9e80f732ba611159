#pragma once
// The app's state container: every notifier and service kept for the run,
// created once at start and owned by the QML engine. QML reaches it as the
// singleton `App` of module "Brevisto".
#include "app/models/client_ffi.h"
#include "app/providers/market/market_state.h"
#include "app/providers/market/services_hub.h"
#include "app/providers/amp/amp_registration.h"
#include "app/providers/app_lifecycle.h"
#include "app/providers/connect/connect_state.h"
#include "app/providers/endpoint/endpoint_owner.h"
#include "app/providers/connect/connect_view.h"
#include "app/providers/connect/desktop_menus.h"
#include "app/providers/page_status.h"
#include "app/providers/settings/app_settings.h"
#include "app/providers/shell/page_storage.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/shell/explorer_links.h"
#include "app/providers/shell/main_frame.h"
#include "app/providers/shell/window_attention.h"
#include "app/providers/swap/swap_services.h"
#include "app/providers/shell/warmup.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/phone_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/after_event_queue.h"
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"
#include "app/state/notifier.h"
#include "app/state/stream.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace app {

class AppContext : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* pageStatus READ page_status_object CONSTANT)
  // The navigator of the interface in use.
  Q_PROPERTY(QObject* navigator READ navigator_object NOTIFY rootMountedChanged)
  Q_PROPERTY(QObject* dialogs READ dialogs_object CONSTANT)
  Q_PROPERTY(bool rootMounted READ root_mounted NOTIFY rootMountedChanged)
  Q_PROPERTY(QString startError READ start_error NOTIFY startErrorChanged)
  Q_PROPERTY(bool isDesktop READ is_desktop NOTIFY rootMountedChanged)
  Q_PROPERTY(QObject* wallet READ wallet_object CONSTANT)
  // The wallet and payment state of the wallet screens.
  Q_PROPERTY(QObject* walletState READ wallet_state_object CONSTANT)
  // The environment's name while it is not the main Liquid one; empty otherwise.
  Q_PROPERTY(QString envBanner READ env_banner NOTIFY rootMountedChanged)
  // Every page status by name, in declaration order.
  Q_PROPERTY(QStringList statusNames READ status_names CONSTANT)
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  // Arabic and Urdu: the screens lay out mirrored (numbers, amounts,
  // addresses and ids stay left to right).
  Q_PROPERTY(bool rightToLeft READ right_to_left NOTIFY languageChanged)
  // Settings, PIN and onboarding state.
  Q_PROPERTY(QObject* settings READ settings_object CONSTANT)
  // The desktop popups (`showSendTx`, `closePopups`, ...) and the main page's frame.
  Q_PROPERTY(QObject* desktopDialog READ desktop_dialog_object CONSTANT)
  Q_PROPERTY(QObject* mainFrame READ main_frame_object CONSTANT)
  // `openTxidUrl(txid, isLiquid, unblinded)`: a transaction in the block explorer.
  Q_PROPERTY(QObject* explorerLinks READ explorer_links_object CONSTANT)
  // The long lists' scroll positions: the key text of their storage keys,
  // and the main page's bucket (emptied whenever the open tab changes).
  Q_PROPERTY(QObject* pageStorageKeyData READ page_storage_key_data_object CONSTANT)
  Q_PROPERTY(QObject* pageStorageBucket READ page_storage_bucket_object CONSTANT)
  // The instant swap (`swap.instant`) and the pegs (`swap.peg`).
  Q_PROPERTY(QObject* swap READ swap_object CONSTANT)
  // The markets page's state.
  Q_PROPERTY(QObject* market READ market_object CONSTANT)
  // The phone-style wallet screens' flow, and the web-app request dialog and sessions.
  Q_PROPERTY(QObject* phoneWallet READ phone_wallet_object CONSTANT)
  Q_PROPERTY(QObject* connectView READ connect_view_object CONSTANT)
  // The desktop toolbar's notifications and connections menus.
  Q_PROPERTY(QObject* connectMenus READ connect_menus_object CONSTANT)

 public:
  // `library_path`: the client library's full path; empty: beside the program.
  explicit AppContext(QString library_path = {}, QObject* parent = nullptr);
  ~AppContext() override;

  state::AfterEventQueue& after_event() { return after_event_; }
  providers::PageStatusNotifier& page_status() { return page_status_; }
  providers::UiStateArgsProvider& ui_state_args() { return ui_state_args_; }
  // The navigator of the interface in use, and both by name.
  state::Navigator& navigator();
  state::Navigator& desktop_navigator() { return desktop_navigator_; }
  state::Navigator& phone_navigator() { return phone_navigator_; }
  state::ScreenRegistry& desktop_screens() { return desktop_screens_; }
  state::ScreenRegistry& phone_screens() { return phone_screens_; }
  state::DialogService& dialogs() { return dialogs_; }
  providers::shell::DesktopDialog& desktop_dialog() { return *desktop_dialog_; }
  providers::shell::MainFrame& main_frame() { return *main_frame_; }
  providers::shell::WarmupApp& warmup() { return warmup_; }
  // The desktop window's attention service, for the store of web-app
  // requests; null until the desktop window exists (and on the phone-style interface).
  providers::shell::DesktopWindowService* attention() { return attention_.get(); }
  void set_attention_window(QWindow* window);

  bool root_mounted() const { return root_mounted_; }
  // Shows the root view of the flavour (fixed by then) with its listeners.
  void mount_root();
  // Where the link the program was started with comes from; asked once,
  // when the root view mounts.
  void set_start_link_source(providers::connect::StartLinkSource source) { start_link_source_ = std::move(source); }
  const QString& start_error() const { return start_error_; }
  void set_start_error(QString text);
  bool is_desktop() const;
  providers::wallet::BrevistoWallet& wallet() { return *wallet_; }
  providers::wallet_state::WalletState& wallet_state() { return wallet_services_; }
  providers::settings::AppSettings& settings() { return *settings_services_; }
  providers::swap::SwapServices& swap() { return swap_services_; }
  providers::market::MarketState& market() { return *market_state_; }
  // The AMP-ID registration (both services' state and the VIZa client).
  providers::amp::AmpRegistration& amp() { return *amp_; }
  providers::AppLifecycleNotifier& lifecycle() { return lifecycle_; }
  // Web-app connections: pending requests, sessions, automatic signing, links.
  providers::connect::ConnectState& connect_state() { return *connect_; }
  // The desktop notifications; made at the first use, when the session bus is reached.
  providers::connect::DesktopNotifications& desktop_notifications();
  // Links handed over by later starts of the program, for the app-link handler.
  state::Stream<QString>& incoming_links() { return incoming_links_; }
  QString env_banner() const;
  QStringList status_names() const;
  const QString& language() const { return language_; }
  bool right_to_left() const;
  // Runs the warm-up and starts the client; a failed start is shown on the page.
  void start_client();
  // Switches the texts to an offered language ("es") and stores the choice;
  // the English texts are the keys, so "en" or a language without a table
  // shows English. Texts re-render at once. False for a code not offered.
  Q_INVOKABLE bool setLanguage(const QString& code);
  // A system back request the phone-style navigator did not take itself.
  Q_INVOKABLE void backRequested();
  // The QML file of a phone-style screen by name (the placeholder until it is built).
  Q_INVOKABLE QString phoneScreenSource(const QString& name) const { return phone_screens_.source(name); }
  providers::wallet_state::PhoneWallet& phone_wallet() { return *phone_wallet_; }
  providers::connect::ConnectView& connect_view() { return *connect_view_; }

 signals:
  void rootMountedChanged();
  void startErrorChanged();
  void languageChanged();

 private:
  void make_connect_state();
  QObject* page_status_object() { return &page_status_; }
  QObject* navigator_object() { return &navigator(); }
  QObject* dialogs_object() { return &dialogs_; }
  QObject* desktop_dialog_object() { return desktop_dialog_.get(); }
  QObject* main_frame_object() { return main_frame_.get(); }
  QObject* explorer_links_object() { return explorer_links_.get(); }
  QObject* page_storage_key_data_object() { return &page_storage_key_data_; }
  QObject* page_storage_bucket_object() { return &page_storage_bucket_; }
  QObject* wallet_object() { return wallet_.get(); }
  QObject* wallet_state_object() { return &wallet_services_; }
  QObject* settings_object() { return settings_services_.get(); }
  QObject* swap_object() { return &swap_services_; }
  QObject* market_object() { return market_state_.get(); }
  QObject* phone_wallet_object() { return phone_wallet_.get(); }
  QObject* connect_view_object() { return connect_view_.get(); }
  QObject* connect_menus_object() { return connect_menus_.get(); }
  void make_phone_wallet();

  state::AfterEventQueue after_event_;
  providers::PageStatusNotifier page_status_;
  providers::UiStateArgsProvider ui_state_args_;
  state::ScreenRegistry desktop_screens_;
  state::ScreenRegistry phone_screens_;
  state::Navigator desktop_navigator_;
  state::Navigator phone_navigator_;
  state::DialogService dialogs_;
  providers::UiStateArgsProvider::Lease ui_state_args_lease_;
  models::Lib lib_;
  providers::wallet_state::WalletState wallet_services_{after_event_};
  // The market operations reach every state that takes them (the markets page).
  providers::market::MarketServicesHub market_services_;
  std::unique_ptr<providers::market::MarketState> market_state_;
  // The instant swap and pegs; every operation goes on to `market_services_`.
  providers::swap::SwapServices swap_services_{wallet_services_, market_services_};
  std::unique_ptr<providers::settings::PreferencesStore> prefs_store_;
  providers::settings::LibsecretStore secret_store_;
  std::unique_ptr<providers::settings::AppSettings> settings_services_;
  providers::AppLifecycleNotifier lifecycle_;
  state::Stream<QString> incoming_links_;
  providers::connect::StartLinkSource start_link_source_;
  std::unique_ptr<providers::wallet::UiServices> ui_services_;
  std::unique_ptr<providers::wallet::BrevistoWallet> wallet_;
  std::unique_ptr<providers::connect::DesktopNotifications> os_notifications_;
  std::unique_ptr<providers::connect::ConnectState> connect_;
  std::unique_ptr<providers::wallet_state::PhoneWallet> phone_wallet_;
  std::unique_ptr<providers::connect::ConnectView> connect_view_;
  std::unique_ptr<providers::connect::DesktopConnectMenus> connect_menus_;
  std::unique_ptr<providers::shell::DesktopDialog> desktop_dialog_;
  std::unique_ptr<providers::shell::MainFrame> main_frame_;
  std::unique_ptr<providers::amp::AmpRegistration> amp_;
  providers::shell::WarmupApp warmup_;
  std::unique_ptr<providers::shell::ExplorerLinks> explorer_links_;
  providers::shell::PageStorageKeyData page_storage_key_data_;
  providers::shell::PageStorageBucket page_storage_bucket_;
  std::unique_ptr<providers::shell::QtAttentionWindow> attention_window_;
  std::unique_ptr<providers::shell::DesktopWindowService> attention_;
  // The root view's listeners, made when it is mounted.
  std::vector<std::unique_ptr<QObject>> root_listeners_;
  // The local endpoint of the desktop interface, when started with its flag;
  // it goes first, before the state its requests reach.
  std::unique_ptr<providers::endpoint::EndpointOwner> endpoint_;
  // English plural forms, installed beneath the chosen language's table.
  std::unique_ptr<QTranslator> plural_translator_;
  std::unique_ptr<QTranslator> translator_;
  QString language_ = QStringLiteral("en");
  bool root_mounted_ = false;
  QString start_error_;
};

}  // namespace app

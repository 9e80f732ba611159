#include "app/app_context.h"

#include "app/common/utils/build_config.h"

#include "base/log.h"

#include <QStandardPaths>

namespace app {

namespace {

// Error and message dialogs through the app's dialog service.
class DialogUi : public providers::wallet::UiServices {
 public:
  explicit DialogUi(state::DialogService& dialogs) : dialogs_(dialogs) {}
  state::Async<state::Done> showErrorDialog(const std::string& text, std::optional<std::string> button) override {
    QVariantMap args{{"text", QString::fromStdString(text)}};
    if (button) args.insert("button", QString::fromStdString(*button));
    return dialogs_.show("error", args).map([](const QVariant&) { return state::Done{}; });
  }
  void popToFirstRoute() override { dialogs_.close_all(); }

 private:
  state::DialogService& dialogs_;
};

}  // namespace

AppContext::AppContext(QString library_path, QObject* parent)
    : QObject(parent),
      ui_state_args_([] { return std::make_unique<providers::UiStateArgsNotifier>(); }),
      desktop_routes_("desktop", page_status_),
      phone_routes_("phone", page_status_),
      lib_(library_path.isEmpty() ? models::default_client_library_path() : library_path) {
  for (auto* routes : {&desktop_routes_, &phone_routes_}) {
    routes->set_fallback({QStringLiteral("StatusPage.qml")});
    routes->map(providers::Status::walletLoading, {QStringLiteral("LoadingPage.qml")});
  }
  // The main-page listener watches the tab arguments for the whole run.
  ui_state_args_lease_ = ui_state_args_.acquire();
  ui_services_ = std::make_unique<DialogUi>(dialogs_);
  wallet_ = std::make_unique<providers::wallet::BrevistoWallet>(providers::wallet::BrevistoWallet::Deps{
      after_event_, page_status_, ui_state_args_, lib_, wallet_services_, market_services_, settings_services_,
      *ui_services_, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
}

void AppContext::start_client() {
  base::log::info("app::app_context", "Warming done.");
  after_event_.defer([this] {
    wallet_->startClient().then([this](const std::optional<std::string>& error) {
      if (!error) return;
      base::log::error("app::app_context", "client start failed: {}", *error);
      // The start stops here; the loading page says why instead of waiting for ever.
      set_start_error(tr(error->c_str()));
    });
  });
}

AppContext::~AppContext() = default;

state::RouteService& AppContext::routes() { return is_desktop() ? desktop_routes_ : phone_routes_; }

void AppContext::mount_root() {
  if (root_mounted_) return;
  root_mounted_ = true;
  dialogs_.set_mounted(true);
  emit rootMountedChanged();
  start_client();
}

void AppContext::set_start_error(QString text) {
  if (text == start_error_) return;
  start_error_ = std::move(text);
  emit startErrorChanged();
}

bool AppContext::is_desktop() const { return !root_mounted_ || common::utils::FlavorConfig::isDesktop(); }

}  // namespace app

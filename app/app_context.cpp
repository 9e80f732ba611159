#include "app/app_context.h"

#include "app/common/utils/build_config.h"

namespace app {

AppContext::AppContext(QObject* parent)
    : QObject(parent),
      ui_state_args_([] { return std::make_unique<providers::UiStateArgsNotifier>(); }),
      desktop_routes_("desktop", page_status_),
      phone_routes_("phone", page_status_) {
  for (auto* routes : {&desktop_routes_, &phone_routes_}) {
    routes->set_fallback({QStringLiteral("StatusPage.qml")});
    routes->map(providers::Status::walletLoading, {QStringLiteral("LoadingPage.qml")});
  }
  // The main-page listener watches the tab arguments for the whole run.
  ui_state_args_lease_ = ui_state_args_.acquire();
}

AppContext::~AppContext() = default;

state::RouteService& AppContext::routes() { return is_desktop() ? desktop_routes_ : phone_routes_; }

void AppContext::mount_root() {
  if (root_mounted_) return;
  root_mounted_ = true;
  dialogs_.set_mounted(true);
  emit rootMountedChanged();
}

void AppContext::set_start_error(QString text) {
  if (text == start_error_) return;
  start_error_ = std::move(text);
  emit startErrorChanged();
}

bool AppContext::is_desktop() const { return !root_mounted_ || common::utils::FlavorConfig::isDesktop(); }

}  // namespace app

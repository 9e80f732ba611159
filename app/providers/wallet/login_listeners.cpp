/*
 * Turns changes of the login state and the app lifecycle into dialogs, page changes and calls on
 * the wallet. Both error listeners follow the wallet's server_login() and hand their work to the
 * after-event queue. Once the user closes the dialog, they set the page first and reset the login
 * state second. The listeners keep plain references, so the wallet, notifiers, services and queue
 * have to outlive them.
 */
#include "app/providers/wallet/login_listeners.h"

namespace app::providers::wallet {

DesktopLoginErrorListener::DesktopLoginErrorListener(BrevistoWallet& wallet, PageStatusNotifier& status,
                                                     SettingsServices& settings, UiServices& ui,
                                                     state::AfterEventQueue& after_event, QObject* parent)
    : QObject(parent), wallet_(wallet), status_(status), settings_(settings), ui_(ui), after_event_(after_event) {
  connect(&wallet_.server_login(), &state::Notifier::changed, this, &DesktopLoginErrorListener::on_change);
}

void DesktopLoginErrorListener::on_change() {
  // A copy is taken because the state may have changed again by the time the deferred dialog
  // opens.
  const ServerLoginState value = wallet_.server_login().value();
  if (value.kind != ServerLoginState::Kind::error) return;
  // Presented after the current event, so the state is not changed while
  // its own change is still being told.
  after_event_.defer([this, message = value.message.value_or("")] {
    ui_.showErrorDialog(message, std::nullopt).then([this](const Done&) {
      status_.set(Status::noWallet);
      wallet_.server_login().reset();
      settings_.setJadeOnboardingRegistration(JadeOnboardingRegistrationState::idle);
    });
  });
}

ServerLoginErrorListener::ServerLoginErrorListener(BrevistoWallet& wallet, PageStatusNotifier& status,
                                                   UiServices& ui, state::AfterEventQueue& after_event,
                                                   QObject* parent)
    : QObject(parent), wallet_(wallet), status_(status), ui_(ui), after_event_(after_event) {
  connect(&wallet_.server_login(), &state::Notifier::changed, this, &ServerLoginErrorListener::on_change);
}

void ServerLoginErrorListener::on_change() {
  // The login state is captured when the change is signalled, while the page is read when the
  // deferred call runs. A page change in between therefore decides whether the error is shown or
  // just reset.
  after_event_.defer([this, value = wallet_.server_login().value()] {
    if (value.kind != ServerLoginState::Kind::error) return;
    if (status_.value() == Status::lockedWalet) {
      wallet_.server_login().reset();
      return;
    }
    if (!value.message) return;
    ui_.showErrorDialog(*value.message, std::nullopt).then([this](const Done&) {
      status_.set(Status::noWallet);
      wallet_.server_login().reset();
    });
  });
}

AppLifecycleWalletListener::AppLifecycleWalletListener(BrevistoWallet& wallet, AppLifecycleNotifier& lifecycle,
                                                       QObject* parent)
    : QObject(parent), wallet_(wallet), lifecycle_(lifecycle) {
  connect(&lifecycle_, &state::Notifier::changed, this, [this] {
    // The state is optional; until the app has reported one, nothing is forwarded.
    if (const auto s = lifecycle_.value().state) wallet_.handleAppStateChange(*s);
  });
}

}  // namespace app::providers::wallet

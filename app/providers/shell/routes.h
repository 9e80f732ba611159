#pragma once
// The route tables of both interfaces. The desktop navigator moves by the
// action that each page status asks for; the phone-style navigator's stack is
// a pure function of the page status.
#include "app/providers/page_status.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/state/navigator.h"

#include <QObject>

#include <optional>
#include <vector>

namespace app::providers::shell {

// --- desktop ---

// The route of a route name; none for names the table does not list.
// `firstLaunchEmpty`: no create or import flow is running (the PIN set-up then
// opens as a dialog from the settings).
std::optional<state::Route> desktop_route(const QString& name, bool firstLaunchEmpty);
// The page shown for a name without a route: the scaffold page reading "ERROR".
state::Route desktop_error_route(const QString& name);

struct DesktopAction {
  enum class Kind { none, clear, keepFirst, replaceFirst };
  Kind kind = Kind::none;
  QString route;
  // Facade steps started without waiting, in order.
  enum class Step { setImportWalletBiometricPrompt, walletBiometricSkip, newWalletBackupPrompt };
  std::vector<Step> steps;
  bool operator==(const DesktopAction&) const = default;
};

// What the desktop navigator does for a page status.
DesktopAction desktop_action(Status status, wallet::FirstLaunchStateType firstLaunch);

// Runs the desktop action of every new page status on the desktop navigator.
class DesktopRouteListener : public QObject {
  Q_OBJECT
 public:
  DesktopRouteListener(PageStatusNotifier& status, wallet::BrevistoWallet& wallet,
                       wallet::SettingsServices& settings, state::Navigator& navigator, QObject* parent = nullptr);
  void map_status();

 private:
  void run_steps(std::vector<DesktopAction::Step> steps);

  PageStatusNotifier& status_;
  wallet::BrevistoWallet& wallet_;
  wallet::SettingsServices& settings_;
  state::Navigator& navigator_;
};

// --- phone-style ---

// The page stack of a page status, bottom first.
std::vector<state::Route> phone_pages(Status status);

class PhoneRouteListener : public QObject {
  Q_OBJECT
 public:
  PhoneRouteListener(PageStatusNotifier& status, state::Navigator& navigator, QObject* parent = nullptr);

 private:
  PageStatusNotifier& status_;
  state::Navigator& navigator_;
};

// A back request the phone-style navigator did not take itself: with one page
// it reaches the page's own back action (the facade's back step).
void phone_back_request(state::Navigator& navigator, wallet::BrevistoWallet& wallet);

}  // namespace app::providers::shell

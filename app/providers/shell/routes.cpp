/*
 * Maps page statuses to navigation for both interfaces. On the desktop, a changed status or
 * first-launch state reaches `map_status`, which asks `desktop_action` for a move, resolves its
 * route name through the table, applies it to the navigator and then runs the wallet steps. The
 * phone listener instead replaces the whole stack with the pages of the current status, so earlier
 * moves do not matter there. The mapping functions hold no state, while the listeners keep
 * references, so the notifier, wallet, settings and navigator have to outlive them.
 */
#include "app/providers/shell/routes.h"

#include "base/log.h"

#include <QPointer>

#include <array>

namespace app::providers::shell {

namespace {

constexpr std::string_view kRoutesTarget = "app::providers::shell::routes";
using state::Route;
using Kind = Route::Kind;

// A row holds plain literals so that the whole table can be constexpr. `dismissible` is true
// unless a row says otherwise, as the last two do.
struct DesktopRow {
  const char* name;
  const char* screen;
  Kind kind;
  bool dismissible = true;
};

// "/pinSetup" is listed apart: its kind depends on the first-launch state.
constexpr std::array kDesktopRoutes = {
    DesktopRow{"/", "PreLaunchPage", Kind::page},
    DesktopRow{"/noWallet", "DFirstLaunch", Kind::page},
    DesktopRow{"/reviewLicense", "DLicense", Kind::page},
    DesktopRow{"/networkAccessOnboarding", "DNetworkAccessOnboarding", Kind::page},
    DesktopRow{"/importWallet", "DWalletImport", Kind::page},
    DesktopRow{"/importWalletError", "DImportWalletError", Kind::page},
    DesktopRow{"/newWalletBackupPrompt", "DNewWalletBackupPrompt", Kind::page},
    DesktopRow{"/newWalletBackupSkipPrompt", "DNewWalletBackupSkipPrompt", Kind::page},
    DesktopRow{"/newWalletBackupView", "DNewWalletBackup", Kind::page},
    DesktopRow{"/newWalletBackupCheck", "DNewWalletBackupCheck", Kind::page},
    DesktopRow{"/newWalletBackupCheckFailed", "DNewWalletBackupCheckFailed", Kind::page},
    DesktopRow{"/newWalletBackupCheckSucceed", "DNewWalletBackupCheckSucceed", Kind::page},
    DesktopRow{"/newWalletPinWelcome", "NewWalletPinWelcome", Kind::page},
    DesktopRow{"/registered", "DesktopWalletMain", Kind::dialog},
    DesktopRow{"/settingsPage", "DSettings", Kind::dialog},
    DesktopRow{"/settingsBackup", "DSettingsViewBackup", Kind::dialog},
    DesktopRow{"/settingsDescriptors", "DWalletDescriptors", Kind::dialog},
    DesktopRow{"/settingsAboutUs", "DSettingsAboutUs", Kind::dialog},
    DesktopRow{"/settingsLogs", "DSettingsLogs", Kind::dialog},
    DesktopRow{"/pinSuccess", "DSettingsPinSuccess", Kind::dialog},
    DesktopRow{"/settingsNetwork", "DSettingsNetworkAccess", Kind::dialog},
    DesktopRow{"/stokrLogin", "DAmpLogin", Kind::dialog},
    DesktopRow{"/ampRegister", "DAmpRegister", Kind::page},
    DesktopRow{"/vizaRegister", "DAmpLogin", Kind::dialog},
    DesktopRow{"/vizaSubmitAmp", "DVizaSubmitAmp", Kind::dialog},
    DesktopRow{"/vizaSubmitFinish", "DVizaSubmitFinishDialog", Kind::dialog},
    DesktopRow{"/jadeImport", "DJadeImport", Kind::dialog},
    DesktopRow{"/jadeInfoDialog", "DJadeInfoDialog", Kind::dialog},
    DesktopRow{"/settingsFiat", "DSettingsDefaultCurrency", Kind::dialog},
    DesktopRow{"/stokrRestrictionsInfo", "DStokrCountryRestrictionsInfoPopup", Kind::dialog, false},
    DesktopRow{"/stokrRegister", "DStokrNeedRegisterPopup", Kind::dialog, false},
};

}  // namespace

std::optional<Route> desktop_route(const QString& name, bool firstLaunchEmpty) {
  // The kind has to agree with the move that `desktop_action` picks from the same state: empty
  // pairs a dialog with keepFirst, any other state pairs a page with clear.
  if (name == QLatin1String("/pinSetup")) {
    return Route{name, QStringLiteral("DPinSetup"), firstLaunchEmpty ? Kind::dialog : Kind::page};
  }
  // Names are compared whole and with case, and the first match wins, so a second row with the
  // same name would have no effect.
  for (const auto& row : kDesktopRoutes) {
    if (name == QLatin1String(row.name)) {
      return Route{name, QString::fromLatin1(row.screen), row.kind, row.dismissible};
    }
  }
  return std::nullopt;
}

// Gives a usable route even for an unknown name, so `map_status` has something to push. The route
// keeps the name that failed, and only its screen is the fallback.
Route desktop_error_route(const QString& name) {
  base::log::error(kRoutesTarget, "Unhandled page status {}", name.toStdString());
  return Route{name, QStringLiteral("BreVistoScaffoldPage"), Kind::page};
}

// The route names below must match the table's text exactly; a misspelt one still compiles and
// ends at the error route. They cannot be derived from the status either: settingsCurrency leads
// to "/settingsFiat" and stokrNeedRegister to "/stokrRegister".
DesktopAction desktop_action(Status status, wallet::FirstLaunchStateType firstLaunch) {
  using A = DesktopAction;
  using S = Status;
  const bool empty = firstLaunch == wallet::FirstLaunchStateType::empty;
  const auto clear = [](const char* r) { return A{A::Kind::clear, QString::fromLatin1(r), {}}; };
  const auto keep = [](const char* r) { return A{A::Kind::keepFirst, QString::fromLatin1(r), {}}; };
  switch (status) {
    case S::walletLoading: return clear("/");
    case S::noWallet:
    case S::selectEnv: return clear("/noWallet");
    case S::reviewLicense: return clear("/reviewLicense");
    case S::importWallet: return clear("/importWallet");
    case S::importWalletError: return clear("/importWalletError");
    case S::importWalletSuccess:
      // The one action with both a route and a step: the main page is pushed first, then the step
      // runs.
      return A{A::Kind::clear, QStringLiteral("/registered"), {A::Step::setImportWalletBiometricPrompt}};
    case S::newWalletPinWelcome: return clear("/newWalletPinWelcome");
    case S::pinWelcome:
    case S::pinSetup: return empty ? keep("/pinSetup") : clear("/pinSetup");
    case S::pinSuccess:
      if (empty) return keep("/pinSuccess");
      // Inside a create or import flow there is no success page, only steps. With createWallet
      // they are walletBiometricSkip, then newWalletBackupPrompt; with another non-empty state the
      // second is setImportWalletBiometricPrompt.
      return A{A::Kind::none,
               {},
               {A::Step::walletBiometricSkip, firstLaunch == wallet::FirstLaunchStateType::createWallet
                                                  ? A::Step::newWalletBackupPrompt
                                                  : A::Step::setImportWalletBiometricPrompt}};
    case S::newWalletBackupPrompt: return clear("/newWalletBackupPrompt");
    case S::newWalletBackupView: return clear("/newWalletBackupView");
    case S::newWalletBackupCheck: return clear("/newWalletBackupCheck");
    case S::newWalletBackupCheckFailed: return clear("/newWalletBackupCheckFailed");
    case S::newWalletBackupCheckSucceed: return clear("/newWalletBackupCheckSucceed");
    // The only status that uses replaceFirst; importWalletSuccess reaches the same route by
    // clearing.
    case S::registered: return A{A::Kind::replaceFirst, QStringLiteral("/registered"), {}};
    case S::settingsPage: return keep("/settingsPage");
    case S::settingsBackup: return keep("/settingsBackup");
    case S::settingsDescriptors: return keep("/settingsDescriptors");
    case S::settingsAboutUs: return keep("/settingsAboutUs");
    case S::settingsNetwork: return keep("/settingsNetwork");
    case S::settingsLogs: return keep("/settingsLogs");
    case S::settingsCurrency: return keep("/settingsFiat");
    case S::ampRegister: return keep("/ampRegister");
    case S::stokrLogin: return keep("/stokrLogin");
    case S::vizaRegister: return keep("/vizaRegister");
    case S::vizaSubmitAmp: return keep("/vizaSubmitAmp");
    case S::vizaSubmitFinish: return keep("/vizaSubmitFinish");
    case S::jadeImport: return keep("/jadeImport");
    case S::stokrRestrictionsInfo: return keep("/stokrRestrictionsInfo");
    case S::stokrNeedRegister: return keep("/stokrRegister");
    case S::networkAccessOnboarding: return clear("/networkAccessOnboarding");
    // A status not listed gives kind none and no steps, which `map_status` logs as unhandled. A
    // status added later lands here too, so check whether it needs a case of its own.
    default: return {};
  }
}

DesktopRouteListener::DesktopRouteListener(PageStatusNotifier& status, wallet::BrevistoWallet& wallet,
                                           wallet::SettingsServices& settings, state::Navigator& navigator,
                                           QObject* parent)
    : QObject(parent), status_(status), wallet_(wallet), settings_(settings), navigator_(navigator) {
  connect(&status_, &state::Notifier::changed, this, &DesktopRouteListener::map_status);
  // The first-launch state decides some routes (the PIN set-up's kind) too.
  QPointer<DesktopRouteListener> self(this);
  // This watcher is a plain callback, which Qt does not disconnect when the listener is destroyed.
  // The QPointer becomes null at that point, so a late call does nothing.
  settings_.watchFirstLaunchState([self] {
    if (self) self->map_status();
  });
  // Connecting does not replay earlier changes, so the status already set is mapped by hand. Both
  // subscriptions exist by now, so a change that this first mapping causes is noticed as well.
  map_status();
}

// Takes the list by value because it is used up on the way. For walletBiometricSkip and
// newWalletBackupPrompt, the first call starts the skip and hands the remaining one-step list to
// its continuation; the second call runs the prompt and recurses with an empty list, which ends
// the chain.
void DesktopRouteListener::run_steps(std::vector<DesktopAction::Step> steps) {
  // Each step starts when the one before it has finished; nobody waits for the last.
  if (steps.empty()) return;
  const auto step = steps.front();
  // Must come before `next` copies the list; otherwise the continuation would start the same step
  // again without end.
  steps.erase(steps.begin());
  const auto next = [this, steps](const auto&) { run_steps(steps); };
  switch (step) {
    case DesktopAction::Step::setImportWalletBiometricPrompt: wallet_.setImportWalletBiometricPrompt().then(next); break;
    case DesktopAction::Step::walletBiometricSkip: wallet_.walletBiometricSkip().then(next); break;
    case DesktopAction::Step::newWalletBackupPrompt:
      // This step counts as done when the call returns, so the rest starts directly instead of
      // through `next`.
      wallet_.newWalletBackupPrompt();
      run_steps(steps);
      break;
  }
}

// A first-launch change maps the unchanged status again, and the result can differ: at pinSetup,
// leaving the empty state turns a kept-first dialog into a page that clears the stack.
void DesktopRouteListener::map_status() {
  // Read once and used for both the action and the route, so the move and the route's kind rest on
  // the same state.
  const auto first_launch = settings_.firstLaunchState();
  const DesktopAction action = desktop_action(status_.value(), first_launch);
  // Both parts are tested because pinSuccess inside a flow has kind none but still brings steps; a
  // test of the kind alone would drop them.
  if (action.kind == DesktopAction::Kind::none && action.steps.empty()) {
    base::log::warn(kRoutesTarget, "Unhandled {}", status_text(status_.value()));
    return;
  }
  if (action.kind != DesktopAction::Kind::none) {
    const bool empty = first_launch == wallet::FirstLaunchStateType::empty;
    auto route = desktop_route(action.route, empty);
    // Has to precede the switch, which dereferences the optional in each pushing case.
    if (!route) route = desktop_error_route(action.route);
    switch (action.kind) {
      case DesktopAction::Kind::clear: navigator_.push_clear(*route); break;
      case DesktopAction::Kind::keepFirst: navigator_.push_keep_first(*route); break;
      case DesktopAction::Kind::replaceFirst: navigator_.replace_first(*route); break;
      // Cannot be reached, as the enclosing test excludes it; it keeps the switch complete over
      // the enumeration.
      case DesktopAction::Kind::none: break;
    }
  }
  // Started after the push, so a status they set navigates later and wins.
  run_steps(action.steps);
}

namespace {

// Phone routes use the screen's name as the route name too, so they need no entry in the desktop
// table.
Route page(const char* screen) { return Route{QString::fromLatin1(screen), QString::fromLatin1(screen), Kind::page}; }
// The final false is the dismissible flag: no phone popup built here is dismissible.
Route popup(const char* screen) {
  return Route{QString::fromLatin1(screen), QString::fromLatin1(screen), Kind::popup, false};
}

}  // namespace

// Each result is a complete stack with at least one entry, not a change to the present one. A
// popup therefore names the pages beneath it where it needs them: newWalletBackupCheck gives the
// prompt page, the backup popup and the check popup, three deep, while importWalletSuccess stands
// alone.
std::vector<Route> phone_pages(Status status) {
  using S = Status;
  switch (status) {
    case S::walletLoading: return {page("PreLaunchPage")};
    case S::reviewLicense: return {popup("LicenseTerms")};
    // No code sets networkAccessOnboarding; the first-launch page keeps the stack valid.
    case S::networkAccessOnboarding:
    case S::noWallet:
    case S::jadeImport: return {page("FirstLaunchPage")};
    case S::selectEnv: return {page("FirstLaunchPage"), popup("SelectEnv")};
    case S::lockedWalet: return {page("WalletLocked")};
    case S::importWallet: return {page("FirstLaunchPage"), page("WalletImport")};
    case S::importWalletBiometricPrompt: return {page("ImportWalletBiometricPrompt")};
    case S::importWalletSuccess: return {popup("ImportWalletSuccess")};
    case S::importWalletError: return {popup("ImportWalletError")};
    case S::newWalletBackupPrompt: return {page("WalletBackupNewPrompt")};
    case S::newWalletBackupView: return {page("WalletBackupNewPrompt"), popup("WalletBackup")};
    case S::newWalletBackupCheck:
      return {page("WalletBackupNewPrompt"), popup("WalletBackup"), popup("WalletBackupCheck")};
    case S::newWalletBackupCheckFailed: return {page("WalletBackupNewPrompt"), popup("WalletBackupCheckFailed")};
    case S::newWalletBackupCheckSucceed: return {page("WalletBackupNewPrompt"), popup("WalletBackupCheckSucceed")};
    case S::newWalletBiometricPrompt: return {page("NewWalletBiometricPrompt")};
    case S::registered:
    case S::assetsSelect:
    case S::assetDetails:
    case S::assetReceive:
    // Five statuses share this one-page stack, so moving among them leaves the phone's pages the
    // same.
    case S::assetReceiveFromWalletMain: return {page("WalletMain")};
    // The same screen serves two statuses differently: here it is a page above the main page, for
    // swapTxDetails a popup with nothing beneath.
    case S::txDetails: return {page("WalletMain"), page("TxDetailsPopup")};
    case S::txEditMemo: return {page("TxMemo")};
    case S::swapWaitPegTx: return {page("WalletMain"), page("PegInAddress")};
    case S::swapTxDetails: return {popup("TxDetailsPopup")};
    case S::settingsPage: return {page("Settings")};
    case S::settingsBackup: return {page("Settings"), page("SettingsViewBackup")};
    case S::settingsDescriptors: return {page("Settings"), page("WalletDescriptorsScreen")};
    case S::settingsAboutUs: return {page("Settings"), page("SettingsAboutUs")};
    case S::settingsNetwork: return {page("Settings"), page("SettingsNetwork")};
    case S::settingsSecurity: return {page("Settings"), page("SettingsSecurity")};
    case S::settingsLogs: return {page("Settings"), page("SettingsLogs")};
    case S::settingsCurrency: return {page("Settings"), page("SettingsDefaultCurrency")};
    case S::paymentPage: return {page("PaymentPage")};
    case S::paymentAmountPage: return {page("PaymentAmountPage")};
    case S::paymentSend: return {popup("PaymentSendPopup")};
    case S::newWalletPinWelcome: return {page("NewWalletPinWelcome")};
    case S::pinWelcome: return {page("PinWelcome")};
    case S::pinSetup: return {page("PinSetup")};
    case S::pinSuccess: return {popup("PinSuccess")};
    case S::stokrLogin: return {page("AmpRegister"), popup("StokrLogin")};
    case S::vizaRegister: return {page("AmpRegister"), popup("VizaRegister")};
    case S::vizaSubmitAmp: return {page("AmpRegister"), popup("VizaSubmitAmp")};
    case S::ampRegister:
    // The finished submission shows the bare register page, so the popup that vizaSubmitAmp had
    // above it is gone.
    case S::vizaSubmitFinish: return {page("AmpRegister")};
    case S::generateWalletAddress: return {page("GenerateAddressScreen")};
    case S::walletAddressDetail: return {page("AssetReceiveScreen")};
    case S::transactions: return {page("Transactions")};
    case S::stokrRestrictionsInfo: return {popup("StokrCountryRestrictionsInfoPopup")};
    case S::stokrNeedRegister: return {popup("StokrNeedRegisterPopup")};
    case S::jadeBluetoothPermission: return {page("JadeBluetoothPermission")};
    case S::jadeDevices: return {page("JadeDevices")};
    case S::jadeConnecting: return {page("JadeConnecting")};
    case S::jadeLogin: return {page("JadeLogin")};
    case S::marketSwap: return {page("MarketSwapPage")};
    case S::marketLimit: return {page("MarketLimitPage")};
  }
  // Reached only by a value outside the listed cases. The switch has no default, so a compiler can
  // warn about a status left out, and this return still keeps the stack from being empty.
  return {page("FirstLaunchPage")};
}

PhoneRouteListener::PhoneRouteListener(PageStatusNotifier& status, state::Navigator& navigator, QObject* parent)
    : QObject(parent), status_(status), navigator_(navigator) {
  // Reads the status when it runs, so the same function serves the first stack and later changes.
  const auto update = [this] { navigator_.set_stack(phone_pages(status_.value())); };
  // Passing `this` as the context ends the connection together with the listener, so the lambda is
  // not called on a destroyed object.
  connect(&status_, &state::Notifier::changed, this, update);
  update();
}

// The depth decides who handles the request. For settingsBackup the stack is Settings and
// SettingsViewBackup, so depth 2 pops one page and the wallet is not told; for settingsPage, with
// depth 1, the wallet's goBack takes over and the last page is not popped here.
void phone_back_request(state::Navigator& navigator, wallet::BrevistoWallet& wallet) {
  if (navigator.depth() > 1) {
    navigator.pop();
  } else {
    wallet.goBack();
  }
}

}  // namespace app::providers::shell

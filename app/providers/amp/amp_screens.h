#pragma once
// What the phone-style AMP-ID registration page and its popups show and do,
// over the run's AMP-ID registration state. One object lives in each page
// that shows it (QML type `AmpRegisterScreen`); `role` says which page it
// serves, so each page's reactions run once: "page" (the registration page:
// the status check, the VIZa popup when asked for, the connection's end,
// the failure message), "vizaRegister" (connect, the Auth eID link, on to
// the submit popup), "vizaSubmit" (waiting for the AMP ID to be added, or
// back with the failure) and "stokr".
#include "app/providers/amp/amp_registration.h"
#include "app/providers/page_status.h"
#include "app/state/navigator.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>

#include <optional>

#include <vector>

namespace app {
class AppContext;
}

namespace app::providers::amp {

class AmpRegisterScreen : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString role READ role WRITE set_role)
  // The desktop views: the Auth eID request is shown as a QR code instead
  // of opened, and the VIZa steps end in the finish dialog.
  Q_PROPERTY(bool desktop READ desktop WRITE set_desktop)
  // The Auth eID request link while the VIZa login waits for the app, else empty.
  Q_PROPERTY(QString vizaRequestLink READ viza_request_link NOTIFY changed)
  Q_PROPERTY(QString ampId READ amp_id NOTIFY changed)
  Q_PROPERTY(QString stokrStatus READ stokr_status NOTIFY changed)
  Q_PROPERTY(QString vizaStatus READ viza_status NOTIFY changed)
  Q_PROPERTY(QString vizaLogin READ viza_login NOTIFY changed)
  Q_PROPERTY(QVariantList stokrSecurities READ stokr_securities NOTIFY changed)
  Q_PROPERTY(QVariantList vizaSecurities READ viza_securities NOTIFY changed)
  // The VIZa box stays active in the test environments (5, 6).
  Q_PROPERTY(bool testnet READ testnet NOTIFY changed)
  // The last VIZa failure, shown for 3 seconds by the page.
  Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
  // The submit popup sent the AMP ID and waits (never cleared while shown).
  Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
  Q_PROPERTY(QString vizaHost READ viza_host NOTIFY changed)
  Q_PROPERTY(QString stokrHost READ stokr_host NOTIFY changed)

 public:
  explicit AmpRegisterScreen(QObject* parent = nullptr);
  ~AmpRegisterScreen() override;
  void classBegin() override {}
  void componentComplete() override;
  // Without QML (tests): the container to serve.
  void attach(AppContext& app);

  QString role() const { return role_; }
  void set_role(const QString& r) { role_ = r; }
  bool desktop() const { return desktop_; }
  void set_desktop(bool d) { desktop_ = d; }
  QString viza_request_link() const;
  QString amp_id() const;
  QString stokr_status() const;
  QString viza_status() const;
  QString viza_login() const;
  QVariantList stokr_securities() const;
  QVariantList viza_securities() const;
  bool testnet() const;
  QString failure() const { return failure_; }
  bool waiting() const { return waiting_; }
  QString viza_host() const;
  QString stokr_host() const;

  Q_INVOKABLE void copyAmpId();
  Q_INVOKABLE void stokrRegister();
  Q_INVOKABLE void vizaRegister();
  // NOT NOW: the main page after the first wallet load, else the settings.
  Q_INVOKABLE void notNow();
  // The desktop page's CONTINUE or NOT NOW: the page no longer shows by
  // itself after a login, and the main page follows.
  Q_INVOKABLE void continueToWallet();
  // The close button of the VIZa login and STOKR popups.
  Q_INVOKABLE void closeRegistration();
  Q_INVOKABLE void login();
  Q_INVOKABLE void addGaid();
  // FINISH, CANCEL and the close button of the submit popup.
  Q_INVOKABLE void finish();
  Q_INVOKABLE void openAutheidSite();
  Q_INVOKABLE void openStokrSignup();
  Q_INVOKABLE void openVizaSite();
  Q_INVOKABLE void openStokrSite();
  // The page showed the failure: it is cleared.
  Q_INVOKABLE void failureShown();

 signals:
  void changed();
  void failureChanged();

 private:
  void react();
  void refresh();
  // True when the VIZa connection closed under this dialog (it then went back).
  bool connection_lost(VizaLoginState::Kind now, Status own);
  AmpIdState& state();
  VizaProtocolHandler& viza();

  AppContext* app_ = nullptr;
  QString role_ = QStringLiteral("page");
  bool desktop_ = false;
  QString failure_;
  bool waiting_ = false;
  std::string last_request_id_;
  // The VIZa login state this view saw last (none before its first look).
  std::optional<VizaLoginState::Kind> seen_login_;
  std::vector<QMetaObject::Connection> connections_;
};

// The QML type `AmpRegisterScreen` (registered once).
void register_amp_screen_type();
// The desktop AMP register page and its service dialogs.
void install_amp_screens(state::ScreenRegistry& desktop);

}  // namespace app::providers::amp

/*
 * Turns changes of the shared AMP-ID state into page changes, link openings and failure messages
 * for the QML views. A button handler mostly just sets a state or sends a request; the notifiers
 * then call react(), which runs after the current event and decides by role_ what follows. Several
 * objects with different roles can watch the same state at once, so a step often starts in one
 * object and is carried on by another. The role has to be set before attach(), which picks the
 * connections and the first action by it.
 */
#include "app/providers/amp/amp_screens.h"

#include "app/app_context.h"
#include "app/components/url_opener.h"
#include "base/log.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

namespace app::providers::amp {

namespace {
constexpr std::string_view kAmpScreensTarget = "app::providers::amp::screens";
using LK = VizaLoginState::Kind;
using GK = GaidState::Kind;

QString gaid_name(const GaidState& s) { return QString::fromStdString(s.variant_name()); }

QVariantList securities_list(const std::vector<SecuritiesItem>& items) {
  QVariantList out;
  for (const auto& i : items) {
    // The map keys are the names under which QML reads each entry.
    out.push_back(QVariantMap{{"token", QString::fromStdString(i.token)}, {"assetId", QString::fromStdString(i.assetId)}});
  }
  return out;
}

void open_site(const std::string& host, const char* path = "") {
  components::UrlOpener().open(QStringLiteral("https://%1%2").arg(QString::fromStdString(host), QLatin1String(path)));
}
}  // namespace

AmpRegisterScreen::AmpRegisterScreen(QObject* parent) : QObject(parent) {}

AmpRegisterScreen::~AmpRegisterScreen() {
  // Cut here, while the members the slots use still exist; QObject's own cleanup would come only
  // after they are destroyed.
  for (auto& c : connections_) QObject::disconnect(c);
}

void AmpRegisterScreen::componentComplete() {
  auto* engine = qmlEngine(this);
  // The app state is looked up as a direct child of the QML engine, so it has to be parented there
  // before a page is created. Without it the object stays detached: the getters give empty values
  // and the actions do nothing.
  auto* app = engine ? engine->findChild<AppContext*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!app) {
    base::log::error(kAmpScreensTarget, "no app state for the AMP registration page");
    return;
  }
  attach(*app);
}

void AmpRegisterScreen::attach(AppContext& app) {
  app_ = &app;
  auto& s = state();
  // Bindings are told first, then the page's own reaction is queued.
  const auto on_change = [this] {
    emit changed();
    react();
  };
  connections_.push_back(connect(&s.viza_login(), &state::Notifier::changed, this, on_change));
  // A change of registration status only updates what is shown; it needs no reaction from the
  // page.
  connections_.push_back(connect(&s.viza_gaid(), &state::Notifier::changed, this, &AmpRegisterScreen::changed));
  connections_.push_back(connect(&s.stokr_gaid(), &state::Notifier::changed, this, &AmpRegisterScreen::changed));
  connections_.push_back(connect(&s.viza_register_failed(), &state::Notifier::changed, this, on_change));
  if (role_ == QLatin1String("page")) {
    // The check runs again whenever its inputs change.
    connections_.push_back(connect(&s.amp_id(), &state::Notifier::changed, this, [this] {
      emit changed();
      refresh();
    }));
    connections_.push_back(connect(&app.wallet().server_login(), &state::Notifier::changed, this, [this] { refresh(); }));
    refresh();
  }
  // The popup starts connecting as soon as it opens, so the socket may be ready before the user
  // presses the login button.
  if (role_ == QLatin1String("vizaRegister")) viza().connectToSocket();
  emit changed();
  // The state may already have moved on before this object was created, so it is looked at once
  // without waiting for a change.
  react();
}

AmpIdState& AmpRegisterScreen::state() { return app_->amp().state(); }
VizaProtocolHandler& AmpRegisterScreen::viza() { return app_->amp().viza(); }

void AmpRegisterScreen::refresh() {
  if (!app_) return;
  const bool logged_in = app_->wallet().server_login().value().kind == wallet::ServerLoginState::Kind::login;
  state().refresh_amp_status(logged_in);
}

// Each page acts on the VIZa state after the current event, and only while
// it is still the top page.
void AmpRegisterScreen::react() {
  if (!app_) return;
  QPointer<AmpRegisterScreen> self(this);
  // The object can be destroyed before the deferred call runs, hence the guarded pointer. The
  // state is read inside the call, so several changes in one event are judged by their final
  // value.
  app_->after_event().defer([self] {
    if (!self || !self->app_) return;
    auto& st = self->state();
    const auto login = st.viza_login().value();
    auto& status = self->app_->page_status();
    if (self->role_ == QLatin1String("page")) {
      // Second half of vizaRegister(), which only sets loginDialog. The status check keeps the
      // popup from opening when the user has already left the page.
      if (login.kind == LK::loginDialog && status.value() == Status::ampRegister) status.set(Status::vizaRegister);
      // Closing a dialog sets loading, and this ends the connection behind it. disconnect() sets
      // loading itself, but returns at once when nothing is connected, so the two do not chase
      // each other.
      if (login.kind == LK::loading) self->viza().disconnect();
      const std::string failure = st.viza_register_failed().value();
      // react() also runs for login changes while the message is up; without the comparison each
      // of them would start another timer for the same text.
      if (!failure.empty() && self->failure_.toStdString() != failure) {
        self->failure_ = QString::fromStdString(failure);
        emit self->failureChanged();
        // Shown for three seconds, then cleared.
        QTimer::singleShot(std::chrono::seconds(3), self.data(), [self] {
          if (self) self->failureShown();
        });
      }
    } else if (self->role_ == QLatin1String("vizaRegister")) {
      if (self->desktop_) {
        // Called before the other checks because it also records the login state for the next
        // comparison.
        if (self->connection_lost(login.kind, Status::vizaRegister)) return;
        // The desktop shows the request as a QR code; the account decides the next dialog.
        if (login.kind == LK::logged && status.value() == Status::vizaRegister) status.set(Status::vizaSubmitAmp);
        if (login.kind == LK::gaidAdded && status.value() == Status::vizaRegister) status.set(Status::vizaSubmitFinish);
        return;
      }
      // The login state can be seen again with the same request, for example when only the failure
      // text changes. Remembering the id keeps the app link from being opened twice.
      if (login.kind == LK::login && login.requestId != self->last_request_id_) {
        self->last_request_id_ = login.requestId;
        const QUrl link = autheid_request_link(self->app_->amp().config().autheid_host, login.requestId);
        base::log::debug(kAmpScreensTarget, "Opening url: {}", link.toString().toStdString());
        components::UrlOpener().open_app_link(link, QStringLiteral("autheid"));
      }
      // Outside the desktop both results lead to the submit popup, which also shows an AMP ID that
      // was already added.
      if ((login.kind == LK::logged || login.kind == LK::gaidAdded) && status.value() == Status::vizaRegister) {
        status.set(Status::vizaSubmitAmp);
      }
    } else if (self->role_ == QLatin1String("vizaSubmit")) {
      if (self->desktop_ && self->connection_lost(login.kind, Status::vizaSubmitAmp)) return;
      // waiting_ is set once and stays set for the life of this view, which also blocks a second
      // addGaid() from it.
      if (login.kind == LK::gaidWaiting && !self->waiting_) {
        self->waiting_ = true;
        emit self->changed();
      }
      if (self->desktop_ && login.kind == LK::gaidAdded && status.value() == Status::vizaSubmitAmp) {
        status.set(Status::vizaSubmitFinish);
      }
      if (login.kind == LK::gaidError) {
        // Leaves gaidError first, so that a later reaction does not handle the same error again.
        // errorAndGoBack() would reset the state only if the connection were still open.
        st.viza_login().set(VizaLoginState::of(LK::loading));
        self->viza().errorAndGoBack(
            self->desktop_
                ? QCoreApplication::translate("AmpRegister", "Adding AMP ID failed or cancelled by the user").toStdString()
                : QCoreApplication::translate("AmpRegister", "Adding AMP ID failed. Try again.").toStdString());
      }
    }
  });
}

// The VIZa state fell back to loading under an open dialog: the service or
// the network closed the connection, and the login or the request it
// carried is gone with it. The user goes back to the page with the reason
// instead of waiting for an answer that cannot come.
bool AmpRegisterScreen::connection_lost(VizaLoginState::Kind now, Status own) {
  // Only a fall from another state counts. Seen logged and now loading is a loss; a first look at
  // loading is not, since seen_login_ is still empty, and neither is loading after loading.
  const bool lost = seen_login_ && *seen_login_ != LK::loading && now == LK::loading;
  seen_login_ = now;
  // finish() sets loading on purpose, but moves the page status on as well, so by the time of the
  // deferred check this dialog is no longer current and no loss is reported.
  if (!lost || app_->page_status().value() != own) return false;
  base::log::warn(kAmpScreensTarget, "the VIZa connection closed under the open dialog");
  viza().errorAndGoBack(
      QCoreApplication::translate("AmpRegister", "The connection to VIZa was lost. Try again.").toStdString());
  return true;
}

QString AmpRegisterScreen::amp_id() const { return app_ ? QString::fromStdString(app_->amp().state().amp_id().value()) : QString(); }
QString AmpRegisterScreen::stokr_status() const { return app_ ? gaid_name(app_->amp().state().stokr_gaid().value()) : QString(); }
QString AmpRegisterScreen::viza_status() const { return app_ ? gaid_name(app_->amp().state().viza_gaid().value()) : QString(); }
QString AmpRegisterScreen::viza_login() const {
  return app_ ? QString::fromStdString(app_->amp().state().viza_login().value().variant_name()) : QString();
}
QVariantList AmpRegisterScreen::stokr_securities() const {
  return app_ ? securities_list(app_->amp().state().stokr_securities()) : QVariantList();
}
QVariantList AmpRegisterScreen::viza_securities() const {
  return app_ ? securities_list(app_->amp().state().viza_securities()) : QVariantList();
}
bool AmpRegisterScreen::testnet() const {
  // Without an app the environment counts as 0, which is not a test one.
  const int env = app_ ? app_->settings().env() : 0;
  return env == 5 || env == 6;
}
QString AmpRegisterScreen::viza_host() const { return app_ ? QString::fromStdString(app_->amp().config().domains.viza) : QString(); }
QString AmpRegisterScreen::stokr_host() const { return app_ ? QString::fromStdString(app_->amp().config().domains.stokr) : QString(); }

void AmpRegisterScreen::copyAmpId() {
  // The clipboard needs a GUI application; under a plain QCoreApplication the call does nothing.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) gui->clipboard()->setText(amp_id());
}

void AmpRegisterScreen::stokrRegister() {
  if (!app_ || state().stokr_gaid().value().kind != GK::unregistered) return;
  app_->page_status().set(Status::stokrLogin);
}

void AmpRegisterScreen::vizaRegister() {
  if (!app_) return;
  const auto k = state().viza_gaid().value().kind;
  // While the status is still loading nothing can start. An AMP ID with any other status than
  // unregistered can go through the steps again only in a test environment.
  if (k == GK::loading || (k != GK::unregistered && !testnet())) return;
  state().viza_login().set(VizaLoginState::of(LK::loginDialog));
}

void AmpRegisterScreen::notNow() {
  if (!app_) return;
  auto& config = app_->settings().config();
  // The flag is read before setShowAmpOnboarding() is called, so the next page follows from its
  // value before this click.
  app_->page_status().set(config.record().showAmpOnboarding ? Status::registered : Status::settingsPage);
  config.setShowAmpOnboarding();
}

void AmpRegisterScreen::continueToWallet() {
  if (!app_) return;
  app_->settings().config().setShowAmpOnboarding();
  app_->page_status().set(Status::registered);
}

QString AmpRegisterScreen::viza_request_link() const {
  if (!app_) return {};
  const auto login = app_->amp().state().viza_login().value();
  if (login.kind != LK::login) return {};
  // Scanned by the phone's camera: the request on the Auth eID site.
  QUrl link = autheid_request_link(app_->amp().config().autheid_host, login.requestId);
  // Only the scheme differs from the app link; host, path and request id stay the same.
  link.setScheme(QStringLiteral("https"));
  return link.toString();
}

void AmpRegisterScreen::closeRegistration() {
  if (!app_) return;
  state().reset_status();
  // The object with the page role sees loading and closes the VIZa connection.
  state().viza_login().set(VizaLoginState::of(LK::loading));
  app_->wallet().goBack();
}

void AmpRegisterScreen::login() {
  // If the socket is not open yet, the request is queued and goes out once it is.
  if (app_) viza().login();
}

void AmpRegisterScreen::addGaid() {
  if (!app_ || waiting_) return;
  viza().addGaid();
}

void AmpRegisterScreen::finish() {
  if (!app_) return;
  state().viza_login().set(VizaLoginState::of(LK::loading));
  app_->page_status().set(Status::ampRegister);
}

void AmpRegisterScreen::openAutheidSite() {
  if (app_) open_site(app_->amp().config().autheid_host.toStdString());
}
void AmpRegisterScreen::openStokrSignup() {
  if (app_) open_site(app_->amp().config().domains.stokr, "/signup");
}
void AmpRegisterScreen::openVizaSite() {
  if (app_) open_site(app_->amp().config().domains.viza);
}
void AmpRegisterScreen::openStokrSite() {
  if (app_) open_site(app_->amp().config().domains.stokr);
}

void AmpRegisterScreen::failureShown() {
  if (!app_) return;
  // Both copies are cleared. With failure_ empty, the same text can be shown again after a later
  // failure, and the empty state starts no new timer when react() runs for it.
  failure_.clear();
  emit failureChanged();
  state().viza_register_failed().set({});
}

void register_amp_screen_type() {
  // The static local makes repeated calls register the type a single time.
  static const int type = qmlRegisterType<AmpRegisterScreen>("Brevisto", 1, 0, "AmpRegisterScreen");
  (void)type;
}

void install_amp_screens(state::ScreenRegistry& desktop) {
  register_amp_screen_type();
  const QString base = QStringLiteral("qrc:/Brevisto/Desktop/Amp/");
  desktop.add(QStringLiteral("DAmpRegister"), base + "DAmpRegisterPage.qml");
  desktop.add(QStringLiteral("DAmpLogin"), base + "DAmpLoginDialog.qml");
  desktop.add(QStringLiteral("DVizaSubmitAmp"), base + "DVizaSubmitAmpDialog.qml");
  desktop.add(QStringLiteral("DVizaSubmitFinishDialog"), base + "DVizaSubmitFinishDialog.qml");
}

}  // namespace app::providers::amp

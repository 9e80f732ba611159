/*
 * Drives the phone-style settings pages: the row actions, the descriptor export, the server choice
 * and the proxy edits. The values the pages read are computed on demand from the configuration,
 * the pending server choice, the wallet and the page status, and the constructor passes changes of
 * these sources on as the pages' own signals. guarded() holds busy_ while a row action waits for
 * its answer and refuses a second one. Server edits become a pending choice, which saveServer()
 * applies or keeps for the restart, while proxy edits are stored and sent as they are made.
 */
#include "app/providers/settings/phone_settings.h"

#include "app/common/utils/build_config.h"
#include "app/components/url_opener.h"
#include "base/fs.h"
#include "base/log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QFile>
#include <QUrl>

namespace app::providers::settings {

namespace {

constexpr std::string_view kPhoneSettingsTarget = "app::providers::settings::phone_settings";
constexpr auto kWebsite = "https://brevisto.app";

// A port typed into a form: digits only, 1 to 65535; none otherwise.
std::optional<int> port_value(const QString& text) {
  // Five digits keep the number at 99999 or less, so toInt() cannot overflow. Leading zeros pass
  // within that length: "00080" gives 80, but "000080" gives none.
  if (text.isEmpty() || text.size() > 5) return std::nullopt;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  const int n = text.toInt();
  if (n < 1 || n > 65535) return std::nullopt;
  return n;
}

}  // namespace

PhoneSettings::PhoneSettings(Deps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  connect(&deps_.settings, &AppSettings::changed, this, &PhoneSettings::changed);
  // The network page's values fall back to the stored record, so a settings change has to refresh
  // them as well as the Settings page.
  connect(&deps_.settings, &AppSettings::changed, this, &PhoneSettings::networkChanged);
  connect(&deps_.settings.network(), &NetworkSettingsNotifier::changed, this, &PhoneSettings::networkChanged);
  connect(&deps_.amp.amp_id(), &state::Notifier::changed, this, &PhoneSettings::changed);
  connect(&deps_.wallet, &wallet::BrevistoWallet::changed, this, &PhoneSettings::phraseChanged);
  connect(&deps_.status, &state::Notifier::changed, this, [this] {
    // Each visit of the descriptors page asks once again; the proxy tab's
    // note belongs to one visit of the network page.
    if (deps_.status.value() != Status::settingsDescriptors) descriptor_ack_ = false;
    if (deps_.status.value() != Status::settingsNetwork && !proxy_problem_.isEmpty()) {
      proxy_problem_.clear();
      emit networkChanged();
    }
    // phrase_words() depends on the page status and not only on the wallet, so every page change
    // has to make the pages read the words again. On leaving the recovery-phrase page they become
    // an empty list.
    emit phraseChanged();
  });
}

bool PhoneSettings::jade_wallet() const { return !deps_.settings.settings().jadeId.empty(); }
bool PhoneSettings::network_settings_enabled() const { return common::utils::FlavorConfig::enableNetworkSettings(); }
QString PhoneSettings::amp_id() const { return QString::fromStdString(deps_.amp.amp_id().value()); }
QString PhoneSettings::website() const { return QString::fromLatin1(kWebsite); }

QStringList PhoneSettings::phrase_words() const {
  // Only the recovery-phrase page shows the words.
  QStringList out;
  if (deps_.status.value() != Status::settingsBackup) return out;
  for (const auto& w : deps_.wallet.getMnemonicWords()) out.push_back(QString::fromStdString(w));
  return out;
}

QString PhoneSettings::phrase_intro() const {
  // The count comes from the words on show, so away from the recovery-phrase page it is 0 and the
  // general text at the end is used.
  const auto n = phrase_words().size();
  if (n == 12) {
    return tr(
        "Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably "
        "offline.");
  }
  if (n == 24) {
    return tr(
        "Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably "
        "offline.");
  }
  return tr(
             "Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, "
             "preferably offline.")
      .arg(n);
}

QVariantList PhoneSettings::languages() const { return language_entries(); }

// This getter and the server getters below take a field from the edited choice first and from the
// stored record when the choice leaves it absent. A choice made by selectServer() has no host,
// port or TLS flag, so the personal server form then starts with the stored ones.
QString PhoneSettings::server_type() const {
  const auto m = deps_.settings.network().model();
  const auto& s = deps_.settings.config().record();
  return QString::fromStdString(network_type_name(m.settingsNetworkType.value_or(s.settingsNetworkType)));
}

int PhoneSettings::server_env() const {
  const auto m = deps_.settings.network().model();
  return m.env.value_or(deps_.settings.config().record().env);
}

bool PhoneSettings::need_save() const { return deps_.settings.network().needSave(); }
bool PhoneSettings::need_restart() const { return deps_.settings.network().needRestart(); }

QString PhoneSettings::edited_host() const {
  const auto m = deps_.settings.network().model();
  return QString::fromStdString(m.host.value_or(deps_.settings.config().record().networkHost));
}

QString PhoneSettings::edited_port() const {
  const auto m = deps_.settings.network().model();
  // The port as stored, 0 included: the form shows what the choice holds.
  return QString::number(m.port.value_or(deps_.settings.config().record().networkPort));
}

bool PhoneSettings::edited_tls() const {
  const auto m = deps_.settings.network().model();
  return m.useTls.value_or(deps_.settings.config().record().networkUseTLS);
}

// The flag is set before the action starts, so an answer that is ready at once still clears it
// afterwards. An action must complete on every path, which is why refused steps return
// state::done(): an answer that never came would leave busy_ set and have each later action
// ignored.
void PhoneSettings::guarded(const std::function<state::Async<state::Done>()>& action) {
  if (busy_) {
    base::log::debug(kPhoneSettingsTarget, "a settings action is under way; the tap is ignored");
    return;
  }
  busy_ = true;
  emit busyChanged();
  action().then([this](const state::Done&) {
    busy_ = false;
    emit busyChanged();
  });
}

void PhoneSettings::viewBackup() {
  if (jade_wallet()) return;
  guarded([this] { return deps_.wallet.settingsViewBackup(); });
}

void PhoneSettings::viewDescriptors() {
  if (!deps_.settings.has_descriptors()) return;
  guarded([this] { return deps_.settings.openDescriptors(); });
}

void PhoneSettings::togglePin() {
  if (jade_wallet()) return;
  guarded([this]() -> state::Async<state::Done> {
    // Switching off keeps busy_ until the wallet answers, whether with true or false. Switching on
    // only starts the set-up page, so that action ends at once and busy_ does not cover the entry
    // of the new PIN.
    if (deps_.settings.use_pin()) return deps_.wallet.disablePinProtection().map([](const bool&) { return state::Done{}; });
    // The PIN set-up page takes over; it leaves back to the settings.
    deps_.settings.startPinFromSettings();
    return state::done();
  });
}

void PhoneSettings::toggleBiometric() {
  if (!deps_.settings.biometric_available()) return;
  guarded([this]() -> state::Async<state::Done> {
    if (deps_.settings.use_biometric()) return deps_.wallet.settingsDisableBiometric();
    return deps_.wallet.disablePinProtection().chain([this](const bool& off) -> state::Async<state::Done> {
      // A false answer ends the action as done: busy_ is released and settingsEnableBiometric() is
      // not reached.
      if (!off) return state::done();
      return deps_.wallet.settingsEnableBiometric();
    });
  });
}

void PhoneSettings::viewAboutUs() {
  if (!busy_) deps_.wallet.settingsViewAboutUs();
}
void PhoneSettings::openNetwork() {
  if (busy_ || !network_settings_enabled()) return;
  // The page opens on the server tab at each visit. The tab is reset and announced before the
  // status changes, so the page does not come up with the tab of the last visit.
  proxy_tab_ = false;
  emit networkChanged();
  deps_.status.set(Status::settingsNetwork);
}
void PhoneSettings::openCurrency() {
  if (!busy_) deps_.status.set(Status::settingsCurrency);
}
void PhoneSettings::openAmpRegister() {
  if (!busy_) deps_.status.set(Status::ampRegister);
}

void PhoneSettings::openLanguages() {
  guarded([this] {
    return deps_.dialogs.show(QStringLiteral("phoneLanguages"), {{QStringLiteral("dismissible"), false}})
        .map([this](const QVariant& code) {
          // The page answers the language chosen, or nothing for back.
          if (code.typeId() == QMetaType::QString && deps_.set_language) deps_.set_language(code.toString());
          return state::Done{};
        });
  });
}

void PhoneSettings::openLogs() {
  guarded([this] {
    return deps_.dialogs.show(QStringLiteral("phoneLogs"), {{QStringLiteral("dismissible"), false}})
        .map([](const QVariant&) { return state::Done{}; });
  });
}

void PhoneSettings::openLicenses() {
  // Nothing waits for this page's answer, so it runs outside guarded(): it can open while another
  // action is under way, and it leaves busy_ alone.
  deps_.dialogs.show(QStringLiteral("phoneLicenses"), {{QStringLiteral("dismissible"), false}});
}

void PhoneSettings::copyAmpId() {
  const QString id = amp_id();
  if (id.isEmpty()) return;
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(id);
}

void PhoneSettings::openWebsite() { components::UrlOpener().open(website()); }

void PhoneSettings::deleteWallet() {
  guarded([this] {
    return deps_.dialogs.show(QStringLiteral("phoneDeleteWallet"), {{QStringLiteral("dismissible"), false}})
        .chain([this](const QVariant& yes) -> state::Async<state::Done> {
          // Deletion passes two gates in order: the answer must be a valid true, then
          // isAuthenticated() must answer true. A no at either one ends the action as done, so
          // busy_ is released and settingsDeletePromptConfirm() is not reached.
          if (!yes.isValid() || !yes.toBool()) return state::done();
          return deps_.wallet.isAuthenticated().chain([this](const bool& ok) -> state::Async<state::Done> {
            if (!ok) return state::done();
            return deps_.wallet.settingsDeletePromptConfirm();
          });
        });
  });
}

QString PhoneSettings::descriptor(const QString& which) const {
  // Any name other than "nested" gives the native descriptor. shareDescriptor() picks the file
  // name by the same test, so the two must change together or a file would carry the wrong name.
  return which == QLatin1String("nested") ? deps_.settings.nested_descriptor() : deps_.settings.native_descriptor();
}

// Answers true at once when this visit has already been confirmed, otherwise asks. A question
// closed without an answer counts as no. A no is not kept, so the next copy or share asks again,
// while a yes lasts until the constructor's status handler clears it.
state::Async<bool> PhoneSettings::ensure_ack() {
  if (descriptor_ack_) return state::Async<bool>::ready(true);
  return deps_.ui.showDescriptorCopyConfirmation().map([this](const std::optional<bool>& answer) {
    // Granted only while the page is still shown.
    const bool granted = answer.value_or(false) && deps_.status.value() == Status::settingsDescriptors;
    if (granted) descriptor_ack_ = true;
    return granted;
  });
}

void PhoneSettings::copyDescriptor(const QString& which) {
  // Read before the question and captured by value, so what lands on the clipboard is the
  // descriptor as it was at the tap. An empty one ends here without a question.
  const QString text = descriptor(which);
  if (text.isEmpty()) return;
  ensure_ack().then([this, text](const bool& granted) {
    // The page is checked here too, because ensure_ack() answers from the kept flag without
    // looking at the status.
    if (!granted || deps_.status.value() != Status::settingsDescriptors) return;
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
  });
}

void PhoneSettings::shareDescriptor(const QString& which) {
  const QString text = descriptor(which);
  if (text.isEmpty()) return;
  const QString name = which == QLatin1String("nested") ? QStringLiteral("nested_segwit_descriptor.txt")
                                                        : QStringLiteral("native_segwit_descriptor.txt");
  ensure_ack().then([this, text, name](const bool& granted) {
    if (granted) emit shareTextRequested(name, text);
  });
}

bool PhoneSettings::saveText(const QUrl& destination, const QString& text) {
  // Only a file URL has a local path to write to; any other scheme is refused before anything is
  // written.
  if (!destination.isLocalFile()) return false;
  auto written = base::write_file_atomic(destination.toLocalFile().toStdString(), text.toStdString());
  if (!written) {
    base::log::error(kPhoneSettingsTarget, "the descriptor could not be saved");
    return false;
  }
  return true;
}

void PhoneSettings::setProxyTab(bool proxy) {
  // Choosing the tab already shown keeps the problem text. A real switch drops it, since it
  // described an edit on the proxy tab.
  if (proxy_tab_ == proxy) return;
  proxy_tab_ = proxy;
  proxy_problem_.clear();
  emit networkChanged();
}

void PhoneSettings::selectServer(const QString& type, int env) {
  const auto t = network_type_from_name(type.toStdString());
  // A personal server needs a host and a port, so it comes in through applyPersonal() and is
  // ignored here, as is an unknown name.
  if (!t || *t == SettingsNetworkType::personal) return;
  // Host, port and TLS flag stay absent on purpose: applySettings() copies only the fields that
  // are present, so the stored personal server values survive the choice of another server.
  deps_.settings.network().setModel(
      NetworkSettingsModel{NetworkSettingsModel::Kind::apply, t, env, std::nullopt, std::nullopt, std::nullopt});
}

void PhoneSettings::openCustomHost() {
  deps_.dialogs.show(QStringLiteral("phoneCustomHost"), {{QStringLiteral("dismissible"), false}});
}

bool PhoneSettings::logged_in() const {
  return deps_.wallet.server_login().value().kind == wallet::ServerLoginState::Kind::login;
}

// There are two ways through. When the environment changes, for example from 0 to 1, the user is
// told first and the choice is only stored as pending. When just the kind of server changes, it is
// applied to the record and sent at once. Both end in `finish`, which looks at the login state at
// that moment.
void PhoneSettings::saveServer() {
  auto& network = deps_.settings.network();
  if (!network.needSave() || busy_) return;
  // Captured by value in the callbacks below, since on the restart path it runs after this method
  // has returned. It holds only `this` and no reference to the local `network`.
  const auto finish = [this] {
    if (logged_in()) {
      deps_.status.set(Status::registered);
    } else {
      emit networkDone();
    }
  };
  if (network.needRestart()) {
    guarded([this, finish] {
      return deps_.ui.settingsErrorDialog(tr("Network changes will take effect on restart"), tr("OK"))
          .map([this, finish](const state::Done&) {
            deps_.settings.network().save();
            finish();
            return state::Done{};
          });
    });
    return;
  }
  // The record is updated before the wallet is told to send, as the call carries no values of its
  // own.
  network.applySettings();
  deps_.wallet.sendNetworkSettings();
  finish();
}

bool PhoneSettings::leaveNetwork() {
  if (logged_in()) {
    deps_.wallet.goBack();
    return false;
  }
  return true;
}

QString PhoneSettings::personalProblem(const QString& host, const QString& port) const {
  // The host is trimmed here and again in applyPersonal(), so spaces around it do no harm. The
  // port is not trimmed: "443 " is refused.
  if (host.trimmed().isEmpty()) return tr("Please enter the server host");
  if (!port_value(port)) return tr("The port must be between 1 and 65535");
  return {};
}

bool PhoneSettings::applyPersonal(const QString& host, const QString& port, bool tls) {
  // This check also protects the dereference of port_value(port) below: no problem means that the
  // port has a value.
  if (!personalProblem(host, port).isEmpty()) return false;
  NetworkSettingsModel m{NetworkSettingsModel::Kind::apply,
                         SettingsNetworkType::personal,
                         personal_server_env(deps_.settings.env()),
                         host.trimmed().toStdString(),
                         *port_value(port),
                         tls};
  deps_.settings.network().setModel(m);
  deps_.settings.applyChoiceBeforeAnyWallet();
  // True means that the form was whole. It is also returned when setModel() found the choice equal
  // to the stored settings and kept nothing pending.
  return true;
}

// `before` must be built before the caller changes the record, because the message after the
// change is read from the record here. Switching on a usable proxy sends two messages but counts
// once in proxy_sends_.
void PhoneSettings::send_proxy(const pb::To_ProxySettings& before) {
  const auto changes = proxy_change(before, proxy_message(deps_.settings.config().record()));
  if (changes.empty()) return;
  ++proxy_sends_;
  for (const auto& m : changes) deps_.wallet.sendProxySettings(m);
}

void PhoneSettings::setUseProxy(bool on) {
  const auto& record = deps_.settings.config().record();
  if (on) {
    const auto& p = record.proxySettings;
    const std::string problem =
        proxy_problem(p ? p->host : std::nullopt, p ? p->port : std::nullopt);
    // A switched-on proxy without a usable address would leave every
    // connection direct: the switch stays off and the tab says why.
    if (!problem.empty()) {
      proxy_problem_ = translated_proxy_problem(problem);
      emit networkChanged();
      return;
    }
  }
  proxy_problem_.clear();
  // Setting the state already held stores and sends nothing; it only clears the problem text.
  if (record.useProxy != on) {
    const auto before = proxy_message(record);
    deps_.settings.config().setUseProxy(on);
    send_proxy(before);
  }
  emit networkChanged();
}

void PhoneSettings::editProxy(const QString& host, const QString& port) {
  const auto& record = deps_.settings.config().record();
  const std::optional<ProxySettings> next = proxy_from_fields(host, port);
  if (record.useProxy) {
    // Emptying both fields gives no settings at all, which counts as a missing host, so it is
    // refused too while the proxy is on.
    const std::string problem = proxy_problem(next ? next->host : std::nullopt, next ? next->port : std::nullopt);
    // While the proxy is on, an address it cannot use is neither stored nor
    // sent: the last whole one stays in effect and the tab says why.
    if (!problem.empty()) {
      proxy_problem_ = translated_proxy_problem(problem);
      emit networkChanged();
      return;
    }
  }
  proxy_problem_.clear();
  const auto before = proxy_message(record);
  // With the proxy off, a half-typed address is stored as well, such as a host without a port;
  // setUseProxy() judges it at switch-on. Nothing is sent then, since the messages before and
  // after are both empty.
  deps_.settings.config().setProxySettings(next);
  send_proxy(before);
  emit networkChanged();
}

void install_phone_settings_screens(state::ScreenRegistry& phone, state::DialogService& dialogs,
                                    PhoneSettings::Deps deps) {
  const auto qml = [](const char* file) { return QStringLiteral("qrc:/Brevisto/Phone/Settings/") + QLatin1String(file); };
  struct Screen {
    const char* name;
    const char* file;
  };
  for (const Screen& s : {
           Screen{"Settings", "SettingsPage.qml"},
           Screen{"SettingsViewBackup", "SettingsViewBackupPage.qml"},
           Screen{"WalletDescriptorsScreen", "WalletDescriptorsPage.qml"},
           Screen{"SettingsAboutUs", "SettingsAboutUsPage.qml"},
           Screen{"SettingsNetwork", "SettingsNetworkPage.qml"},
           Screen{"SettingsDefaultCurrency", "SettingsDefaultCurrencyPage.qml"},
           Screen{"SettingsLogs", "SettingsLogsPage.qml"},
       }) {
    phone.add(QString::fromLatin1(s.name), qml(s.file));
  }
  // The logs page is registered both as a screen and as a dialog kind; openLogs() uses the dialog.
  // These kind names must match the ones the open methods and deleteWallet() pass to show().
  dialogs.register_kind(QStringLiteral("phoneLogs"), qml("SettingsLogsPage.qml"));
  dialogs.register_kind(QStringLiteral("phoneLanguages"), qml("LanguagesPage.qml"));
  dialogs.register_kind(QStringLiteral("phoneLicenses"), qml("SettingsLicensesPage.qml"));
  dialogs.register_kind(QStringLiteral("phoneCustomHost"), qml("SettingsCustomHostPage.qml"));
  dialogs.register_kind(QStringLiteral("phoneDeleteWallet"), qml("DeleteWalletDialog.qml"));
  auto& settings = deps.settings;
  // As the parent, `settings` deletes this object, so the wallet, the dialogs and the other
  // objects referred to in `deps` must stay alive while the pages use it.
  settings.set_phone(new PhoneSettings(std::move(deps), &settings));
}

}  // namespace app::providers::settings

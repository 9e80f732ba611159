#include "app/providers/settings/app_settings.h"

#include "app/common/utils/build_config.h"
#include "app/providers/settings/licenses.h"
#include "app/providers/settings/terms.h"
#include "app/providers/wallet/login_state.h"
#include "base/fs.h"
#include "base/log.h"

#include <QClipboard>
#include <algorithm>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace app::providers::settings {

namespace {
constexpr std::string_view kAppSettingsTarget = "app::providers::settings::app_settings";
}  // namespace

AppSettings::AppSettings(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(deps),
      config_(deps.store),
      network_(config_),
      encryption_(deps.secrets),
      rates_(config_) {
  PinDeps pin{config_,
              [this](const std::string& pin, state::RequestId id) { return wallet_ && wallet_->sendEncryptPin(pin, id); },
              [this](const std::string& pin, state::RequestId id) { return wallet_ && wallet_->sendDecryptPin(pin, id); },
              [this](Status s) {
                if (status_) status_->set(s);
              },
              [this]() -> Async<bool> {
                if (!dialogs_) return Async<bool>::ready(false);
                QVariantMap args;
                args["title"] = tr("Delete the wallet?");
                args["text"] = tr(
                    "This was the third wrong PIN. The backup of this wallet's recovery phrase was never confirmed: "
                    "if it is deleted now and the phrase was not written down, the funds are lost for good.\n\n"
                    "Delete the wallet anyway?");
                args["button"] = tr("DELETE");
                args["cancelButton"] = tr("KEEP WALLET");
                return dialogs_->show(QStringLiteral("confirm"), args).map([](const QVariant& v) { return v.toBool(); });
              },
              [this]() -> Async<Done> { return wallet_ ? wallet_->settingsDeletePromptConfirm() : state::done(); },
              deps.clock,
              [this](const QString& text) -> Async<Done> {
                if (!dialogs_) return state::done();
                // On the first page, after the deletion closed every dialog.
                QVariantMap args;
                args["text"] = text;
                args["button"] = tr("OK");
                args["dismissible"] = false;
                return dialogs_->show(QStringLiteral("error"), args).map([](const QVariant&) { return Done{}; });
              }};
  pin.authenticate = [this]() -> Async<bool> {
    return wallet_ ? wallet_->isAuthenticated() : Async<bool>::ready(false);
  };
  pin_setup_ = std::make_unique<PinSetup>(pin);
  pin_unlock_ = std::make_unique<PinUnlock>(pin);
  jade_ = std::make_unique<jade::JadeState>(
      jade::JadeState::Deps{deps.clock, [this] { return !config_.record().jadeId.empty(); },
                            [this] { return config_.record().showAmpOnboarding; },
                            [] { return common::utils::FlavorConfig::isDesktop(); },
                            [] { return common::utils::FlavorConfig::enableJade(); }});
  jade_wallet_ = !config_.record().jadeId.empty();
  connect(&config_, &Configuration::changed, this, [this] {
    // A wallet that becomes or stops being a Jade wallet starts its lock state over.
    const bool jade = !config_.record().jadeId.empty();
    if (jade == jade_wallet_) return;
    jade_wallet_ = jade;
    jade_->rebuild_lock();
  });
  connect(&config_, &Configuration::changed, this, &AppSettings::changed);
  connect(&network_, &NetworkSettingsNotifier::changed, this, &AppSettings::networkChanged);
  connect(&config_, &Configuration::changed, this, &AppSettings::ratesChanged);
  connect(&rates_, &ConversionRates::changed, this, &AppSettings::ratesChanged);
  log_dir_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  secret_thread_.setMaxThreadCount(1);
  secret_thread_.setExpiryTimeout(-1);
  connect(&config_, &Configuration::writeErrorChanged, this, &AppSettings::changed);
  connect(pin_setup_.get(), &PinSetup::succeeded, this, [this](PinSetupCaller caller) {
    pin_success_caller_ = caller;
    if (!wallet_) return;
    // Where the set-up started decides where it leaves to (the onboarding
    // steps after a first-launch set-up are the route listener's).
    // The desktop says so first ("PIN successfully enabled", whose OK
    // leads back to the settings); the phone-style settings come back at once.
    if (caller == PinSetupCaller::settings && !common::utils::FlavorConfig::isDesktop()) wallet_->settingsViewPage();
    if (caller == PinSetupCaller::pinWelcome && first_launch_ == wallet::FirstLaunchStateType::empty) {
      wallet_->loginAndLoadMainPage();
    }
  });
  connect(pin_unlock_.get(), &PinUnlock::finished, this, [this](bool ok) {
    if (dialogs_ && unlock_dialog_) dialogs_->close(unlock_dialog_, ok);
    unlock_dialog_ = 0;
  });
}

AppSettings::~AppSettings() = default;

void AppSettings::attach(wallet::BrevistoWallet& wallet, state::DialogService& dialogs, wallet::UiServices& ui,
                         PageStatusNotifier& status) {
  wallet_ = &wallet;
  dialogs_ = &dialogs;
  ui_ = &ui;
  status_ = &status;
  jade_->attach(wallet, status);
  jade_->set_dialogs(dialogs);
  // Every way off the PIN set-up page but its own success (a back key, the
  // desktop dialog's barrier, a page another flow shows) leaves the form: a
  // reply still to come for it then stores nothing.
  connect(&status, &PageStatusNotifier::changed, this, [this, last = status.value()]() mutable {
    const Status now = status_->value();
    const bool left = last == Status::pinSetup && now != Status::pinSetup && now != Status::pinSuccess;
    last = now;
    if (left && pin_setup_->caller() != PinSetupCaller::empty) pin_setup_->leave();
  });
  connect(wallet_, &wallet::BrevistoWallet::clientStarting, this, [this] {
    pin_setup_->client_restarted();
    pin_unlock_->client_restarted();
  });
  connect(jade_.get(), &jade::JadeState::lockChanged, this, [this] {
    if (jade_->lock_state().kind != wallet::JadeLockState::Kind::error || unlock_error_shown_ || !dialogs_) return;
    if (!dialogs_->mounted()) return;
    unlock_error_shown_ = true;
    // Shown as they stand: the texts of the device's own unlock error.
    const QVariantMap args{{QStringLiteral("title"), QStringLiteral("Jade Unlock Error")},
                           {QStringLiteral("text"), QStringLiteral("There was an error with the Jade unlock. Please try again.")},
                           {QStringLiteral("button"), tr("Close")},
                           {QStringLiteral("dismissible"), true}};
    dialogs_->show(QStringLiteral("jadeUnlockError"), args).then([this](const QVariant&) {
      unlock_error_shown_ = false;
      jade_->dismissUnlockError();
    });
  });
  connect(wallet_, &wallet::BrevistoWallet::changed, this, [this] {
    const auto words = wallet_->getMnemonicWords();
    if (words.empty()) {
      // The facade let go of the phrase (a logout, a deletion, an import
      // starting): so does every copy here. Words typed into the import
      // page are the user's, not a copy, and stay while it is shown.
      pin_unlock_->forget_phrase();
      if (!(status_ && status_->value() == Status::importWallet) && !entry_.empty()) entry_.reset(word_size_);
    } else if (status_ && status_->value() != Status::importWallet) {
      entry_.show_phrase(words);
    }
    emit wordsChanged();
  });
}

void AppSettings::setMnemonicEncrypted(const std::string& bytes) {
  if (config_.record().usePinProtection && !bytes.empty()) {
    // The PIN data protects the phrase; no second copy is kept.
    forget_later(bytes);
    return;
  }
  const std::string previous = config_.record().mnemonicEncrypted;
  config_.setMnemonicEncrypted(bytes);
  if (previous != bytes) forget_later(previous);
}

Async<Done> AppSettings::deleteConfig() {
  forget_later(config_.record().mnemonicEncrypted);
  pin_unlock_->forget_phrase();
  config_.deleteConfig();
  set_first_launch(wallet::FirstLaunchStateType::empty);
  descriptors_.reset();
  backup_skipped_ = false;
  entry_.reset(12);
  emit wordsChanged();
  return state::done();
}

Async<bool> AppSettings::pinBlockadeUnlocked(const wallet::PinDialogArgs& args) {
  if (!dialogs_ || !dialogs_->mounted()) return Async<bool>::ready(false);
  pin_unlock_->init();
  QVariantMap map;
  map["title"] = args.title ? QString::fromStdString(*args.title) : tr("Unlock your wallet");
  map["showBackButton"] = args.showBackButton;
  map["accept"] = args.iconType == wallet::PinDialogArgs::IconType::disable ? QStringLiteral("DISABLE")
                                                                           : QStringLiteral("UNLOCK");
  auto result = dialogs_->show(QStringLiteral("pinUnlock"), map);
  const auto open = dialogs_->open();
  unlock_dialog_ = open.isEmpty() ? 0 : open.back().toMap().value("id").toInt();
  return result.map([this](const QVariant& v) {
    // Only the form's own success unlocks: a dialog closed with "true" by
    // anything else (a stray Enter, a frame's default answer) does not.
    const bool unlocked = v.isValid() && v.toBool() && pin_unlock_->result() == PinUnlock::Result::success;
    pin_unlock_->init();
    return unlocked;
  });
}

void AppSettings::report_no_secret_store() {
  secret_store_problem_ = tr("No keyring found. Please protect the wallet with a PIN.");
  emit changed();
  if (!ui_) return;
  ui_->showErrorDialog(secret_store_problem_.toStdString(), std::nullopt).then([this](const Done&) {
    // The phrase is never stored unprotected: the way on is a PIN.
    if (wallet_ && !wallet_->mnemonic().value().empty() && !config_.record().usePinProtection) {
      pin_setup_->start(first_launch_ == wallet::FirstLaunchStateType::empty ? PinSetupCaller::pinWelcome
                                                                            : PinSetupCaller::newWalletPinWelcome);
    }
  });
}

void AppSettings::forget_later(const std::string& stored) {
  if (!EncryptionRepository::is_protected_form(stored)) return;
  secret_thread_.start([this, stored] { encryption_.forget(stored); });
}

void AppSettings::settle_secret_store() {
  secret_thread_.waitForDone();
  QCoreApplication::sendPostedEvents(this);
}

Async<std::string> AppSettings::encryptBiometric(const std::string& phrase) {
  Async<std::string> result;
  secret_thread_.start([this, phrase, result] {
    auto bytes = encryption_.protect(phrase);
    QMetaObject::invokeMethod(
        this,
        [this, bytes = std::move(bytes), result] {
          if (!bytes) {
            report_no_secret_store();
            result.resolve({});
            return;
          }
          if (!secret_store_problem_.isEmpty()) {
            secret_store_problem_.clear();
            emit changed();
          }
          result.resolve(*bytes);
        },
        Qt::QueuedConnection);
  });
  return result;
}

Async<std::string> AppSettings::decryptBiometric(const std::string& bytes) {
  Async<std::string> result;
  secret_thread_.start([this, bytes, result] {
    auto read = encryption_.read(bytes);
    // A phrase an earlier version stored in the clear is protected now.
    std::optional<std::expected<std::string, std::string>> rewritten;
    if (read.clear && !read.phrase.empty()) rewritten = encryption_.protect(read.phrase);
    QMetaObject::invokeMethod(
        this,
        [this, bytes, read = std::move(read), rewritten = std::move(rewritten), result] {
          if (rewritten) {
            if (!*rewritten) {
              report_no_secret_store();
            } else if (bytes == config_.record().mnemonicEncrypted) {
              config_.setMnemonicEncrypted(**rewritten);
              base::log::info(kAppSettingsTarget, "the stored recovery phrase is now protected by the secret store");
            } else {
              // The stored value changed meanwhile: the new item is not needed.
              forget_later(**rewritten);
            }
          }
          result.resolve(read.phrase);
        },
        Qt::QueuedConnection);
  });
  return result;
}

void AppSettings::setConversionRates(const pb::From_ConversionRates& m) {
  std::map<std::string, double> reply(m.usd_conversion_rates().begin(), m.usd_conversion_rates().end());
  rates_.merge(reply);
}

void AppSettings::setDescriptors(const pb::From_Login_LoginInfo& info) {
  if (info.native_segwit_descriptor().empty() || info.nested_segwit_descriptor().empty()) {
    descriptors_.reset();
  } else {
    descriptors_ = std::pair{info.native_segwit_descriptor(), info.nested_segwit_descriptor()};
  }
  emit descriptorsChanged();
}

QString AppSettings::proxy_host() const {
  const auto& p = config_.record().proxySettings;
  return p && p->host ? QString::fromStdString(*p->host) : QString();
}
int AppSettings::proxy_port() const {
  const auto& p = config_.record().proxySettings;
  return p && p->port ? *p->port : 0;
}

QVariantList AppSettings::words() const {
  QVariantList out;
  for (int i = 0; i < entry_.length(); ++i) {
    const auto w = entry_.word(i);
    out.push_back(QVariantMap{
        {"word", QString::fromStdString(w.word)}, {"isCorrect", w.isCorrect}, {"unknown", entry_.unknown(i)}});
  }
  return out;
}

void AppSettings::set_first_launch(wallet::FirstLaunchStateType state) {
  if (first_launch_ == state) return;
  first_launch_ = state;
  for (const auto& changed : first_launch_watchers_) changed();
}

void AppSettings::watchFirstLaunchState(std::function<void()> changed) {
  first_launch_watchers_.push_back(std::move(changed));
}

void AppSettings::createWallet() {
  set_first_launch(wallet::FirstLaunchStateType::createWallet);
  backup_skipped_ = false;
  if (wallet_) wallet_->setReviewLicenseCreateWallet();
}

void AppSettings::importWallet() {
  set_first_launch(wallet::FirstLaunchStateType::importWallet);
  if (!wallet_) return;
  wallet_->mnemonic().clear();
  entry_.reset(word_size_);
  emit wordsChanged();
  wallet_->setReviewLicenseImportWallet();
}

void AppSettings::acceptTerms() {
  if (!wallet_) return;
  wallet_->setLicenseAccepted();
  // A new wallet only when that was the choice; otherwise (an import, or no
  // choice known) the import page.
  if (first_launch_ == wallet::FirstLaunchStateType::createWallet) {
    wallet_->setReviewLicenseCreateWallet();
  } else {
    wallet_->startMnemonicImport();
    wallet_->notifyListeners();
  }
}

void AppSettings::setWordCount(int n) {
  word_size_ = n == 24 ? 24 : 12;
  entry_.reset(word_size_);
  emit wordsChanged();
}

void AppSettings::setWord(int index, const QString& text) {
  const auto before = entry_.word(index).word;
  entry_.validate(text.toStdString(), index);
  const auto typed = entry_.word(index).word;
  // Only a whole word submits (a unique prefix such as "aba" stays in its
  // cell until the rest of the word is typed), so no typed letter can land
  // in the next cell.
  if (typed != before && entry_.suggestions(typed, 2).size() == 1) entry_.validate_on_submit(typed, index);
  emit wordsChanged();
  importPhrase();
}

void AppSettings::submitWord(int index, const QString& text, const QString& highlighted) {
  entry_.validate_on_submit(text.toStdString(), index);
  if (!highlighted.isEmpty()) entry_.validate_on_submit(highlighted.toStdString(), index);
  emit wordsChanged();
  importPhrase();
}

void AppSettings::focusWord(int index) {
  entry_.validate_all();
  entry_.set_focus(index);
  emit wordsChanged();
}

bool AppSettings::pasteWords(const QString& text) {
  const bool ok = entry_.paste(text.toStdString());
  emit wordsChanged();
  if (ok && entry_.valid()) importPhrase();
  return ok;
}

void AppSettings::importPhrase() {
  if (!wallet_ || !entry_.valid() || import_pending_) return;
  const std::string phrase = entry_.mnemonic();
  if (!wallet_->validateMnemonic(phrase)) {
    wallet_->setImportWalletResult(false);
    return;
  }
  // The user typed the phrase: it is written down.
  config_.setBackupConfirmed(true);
  // One import per phrase: a key that arrives before the queued step runs
  // (Enter right after the last word completed itself) starts no second one.
  import_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, phrase] {
        import_pending_ = false;
        wallet_->importMnemonic(phrase);
      },
      Qt::QueuedConnection);
}

void AppSettings::pinWelcomeYes() { pin_setup_->start(PinSetupCaller::newWalletPinWelcome); }

void AppSettings::pinWelcomeNotNow() {
  if (!wallet_) return;
  if (first_launch_ == wallet::FirstLaunchStateType::importWallet) {
    wallet_->setImportWalletBiometricPrompt();
  } else {
    wallet_->walletBiometricSkip().then([this](const bool& ok) {
      if (ok) wallet_->newWalletBackupPrompt();
    });
  }
}

void AppSettings::pinWelcomeLeave() {
  set_first_launch(wallet::FirstLaunchStateType::empty);
  if (status_) status_->set(Status::noWallet);
}

void AppSettings::startPinFromSettings() { pin_setup_->start(PinSetupCaller::settings); }

void AppSettings::pinSetupBack() {
  const auto caller = pin_setup_->caller();
  pin_setup_->leave();
  if (!wallet_ || !status_) return;
  switch (caller) {
    case PinSetupCaller::settings: wallet_->settingsViewPage(); break;
    case PinSetupCaller::pinWelcome: wallet_->setPinWelcome(); break;
    case PinSetupCaller::newWalletPinWelcome:
      // Back to the welcome page: a new wallet's with a phrase made afresh,
      // an imported wallet's with the phrase typed for it (never replaced).
      if (first_launch_ == wallet::FirstLaunchStateType::importWallet) {
        status_->set(Status::newWalletPinWelcome);
      } else {
        wallet_->setNewWalletPinWelcome();
        // Every copy of the phrase (the backup's words) follows the new one.
        wallet_->notifyListeners();
      }
      break;
    case PinSetupCaller::empty: break;
  }
}

void AppSettings::backupConfirmed() { config_.setBackupConfirmed(true); }

void AppSettings::skipBackup() {
  if (backup_skipped_ || !wallet_) return;
  backup_skipped_ = true;
  wallet_->loginAndLoadMainPage();
}

QString AppSettings::edited_network_type() const {
  return QString::fromStdString(
      network_type_name(network_.model().settingsNetworkType.value_or(config_.record().settingsNetworkType)));
}

int AppSettings::edited_env() const { return network_.model().env.value_or(config_.record().env); }

QString AppSettings::edited_host() const {
  const auto m = network_.model();
  return m.kind == NetworkSettingsModel::Kind::apply ? QString::fromStdString(m.host.value_or(std::string()))
                                                     : QString::fromStdString(config_.record().networkHost);
}

QString AppSettings::edited_port() const {
  const auto m = network_.model();
  const auto port = m.kind == NetworkSettingsModel::Kind::apply ? m.port : std::optional<int>(config_.record().networkPort);
  // 0 is no port: the field starts empty rather than with a value it cannot apply.
  return port && *port > 0 ? QString::number(*port) : QString();
}

bool AppSettings::edited_tls() const {
  const auto m = network_.model();
  return m.kind == NetworkSettingsModel::Kind::apply ? m.useTls.value_or(false) : config_.record().networkUseTLS;
}

QString AppSettings::proxy_problem_text() const {
  if (!proxy_refusal_.isEmpty()) return proxy_refusal_;
  const auto& r = config_.record();
  if (!r.useProxy) return {};
  const auto& p = r.proxySettings;
  const std::string problem = proxy_problem(p ? p->host : std::nullopt, p ? p->port : std::nullopt);
  return problem.empty() ? QString() : translated_proxy_problem(problem);
}

void AppSettings::selectServer(const QString& type, int env) {
  const auto t = network_type_from_name(type.toStdString());
  if (!t || *t == SettingsNetworkType::personal || (env != 0 && env != 5)) return;
  network_.setModel(
      NetworkSettingsModel{NetworkSettingsModel::Kind::apply, t, env, std::nullopt, std::nullopt, std::nullopt});
}

bool AppSettings::applyPersonalServer(const QString& host, const QString& port, bool tls) {
  bool ok = false;
  const int n = port.toInt(&ok);
  if (host.isEmpty() || !ok || n < 1 || n > 65535) return false;
  // The pending choice: SAVE of the network view puts it in effect when it
  // changes the kind of server or the environment; a new host, port or TLS
  // setting of the personal server in effect waits for the next start.
  network_.setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, SettingsNetworkType::personal,
                                         personal_server_env(config_.record().env), host.toStdString(), n, tls});
  applyChoiceBeforeAnyWallet();
  return true;
}

void AppSettings::applyChoiceBeforeAnyWallet() {
  // The first launch's pages, no wallet stored, and none logged in this run.
  if (!status_ || (status_->value() != Status::noWallet && status_->value() != Status::networkAccessOnboarding)) return;
  const auto& r = config_.record();
  if (!wallet_ || wallet_->login_state().value().requested) return;
  if (!r.jadeId.empty() || !r.mnemonicEncrypted.empty() || r.usePinProtection) return;
  if (network_.model().kind != NetworkSettingsModel::Kind::apply || network_.needRestart()) return;
  network_.applySettings();
  if (wallet_) wallet_->sendNetworkSettings();
}

void AppSettings::openCustomHost() {
  if (!dialogs_ || !status_) return;
  // Opened from the settings of a wallet (logged in or still reaching for
  // its server) the form leads back to the network dialog; opened from the
  // first launch it leads back to the first-launch page. The wallet's page,
  // not its server link, decides: a wallet whose server is unreachable is
  // still a wallet.
  const bool wallet = status_->value() != Status::networkAccessOnboarding && status_->value() != Status::noWallet;
  // The form takes the place of the network view below it.
  status_->set(wallet ? Status::registered : Status::noWallet);
  QVariantMap args;
  args["dismissible"] = true;
  dialogs_->show(QStringLiteral("desktopCustomHost"), args).then([this, wallet](const QVariant& how) {
    // APPLY, BACK and the close button lead back to the network dialog; a
    // plain dismissal only closes the form.
    if (how.toString() != QStringLiteral("leave") || !wallet || !status_) return;
    status_->set(Status::registered);
    status_->set(Status::settingsNetwork);
  });
}

void AppSettings::applyNetwork() {
  if (!network_.needSave()) return;
  network_.applySettings();
  if (wallet_) wallet_->sendNetworkSettings();
}

void AppSettings::closeRestartNotice(bool keepChoice) {
  if (keepChoice) network_.save();
  if (!status_) return;
  // The first launch's network view is a page of its own: closing the
  // notice there goes back to the first-launch page, never to a main page
  // without a wallet.
  const bool first_launch =
      status_->value() == Status::noWallet || status_->value() == Status::networkAccessOnboarding;
  status_->set(first_launch ? Status::noWallet : Status::registered);
}

void AppSettings::send_proxy_change(const pb::To_ProxySettings& before) {
  if (!wallet_) return;
  for (const auto& m : proxy_change(before, proxy_message(config_.record()))) wallet_->sendProxySettings(m);
}

bool AppSettings::refuse_unusable_proxy(const std::optional<ProxySettings>& p) {
  const std::string problem = proxy_problem(p ? p->host : std::nullopt, p ? p->port : std::nullopt);
  if (problem.empty()) return false;
  proxy_refusal_ = translated_proxy_problem(problem);
  emit changed();
  return true;
}

bool AppSettings::clear_proxy_refusal_unless(bool changes) {
  const bool had_refusal = !proxy_refusal_.isEmpty();
  proxy_refusal_.clear();
  if (!changes && had_refusal) emit changed();
  return changes;
}

void AppSettings::setUseProxy(bool on) {
  const auto& record = config_.record();
  // Switched on without a usable address nothing could connect: the
  // switch stays off and the form says why.
  if (on && !record.useProxy && refuse_unusable_proxy(record.proxySettings)) return;
  if (!clear_proxy_refusal_unless(record.useProxy != on)) return;
  const auto before = proxy_message(record);
  config_.setUseProxy(on);
  send_proxy_change(before);
  emit changed();
}

void AppSettings::editProxy(const QString& host, const QString& port) {
  const auto& record = config_.record();
  const std::optional<ProxySettings> next = proxy_from_fields(host, port);
  // While the proxy is on, an address it cannot use is neither stored nor
  // sent: the last whole one stays in effect and the form says why.
  if (record.useProxy && refuse_unusable_proxy(next)) return;
  if (!clear_proxy_refusal_unless(next != record.proxySettings)) return;
  const auto before = proxy_message(record);
  config_.setProxySettings(next);
  send_proxy_change(before);
  emit changed();
}

void AppSettings::proxyFormShown() {
  if (proxy_refusal_.isEmpty()) return;
  proxy_refusal_.clear();
  emit changed();
}

QString AppSettings::deleteWallet() {
  if (!wallet_ || !dialogs_) return {};
  // The stored phrase and PIN data go with the wallet: the user confirms
  // knowing that, and the safe answer is the default one. From the
  // first-launch page (a login that failed) the confirmation is enough; from
  // the settings YES asks the owner for proof first (`confirmDeleteWallet`)
  // while the dialog stays open, so a refused proof leaves it as it was.
  const bool first_launch = status_ && status_->value() == Status::noWallet;
  QVariantMap args;
  args["firstLaunch"] = first_launch;
  if (!first_launch) {
    dialogs_->show(QStringLiteral("DSettingsDeleteWallet"), args);
    return {};
  }
  dialogs_->show(QStringLiteral("DeleteWalletConfirmationDialog"), args).then([this](const QVariant& yes) {
    if (yes.isValid() && yes.toBool() && wallet_) wallet_->deleteWalletAndCleanup();
  });
  return {};
}

void AppSettings::confirmDeleteWallet() {
  if (!wallet_ || delete_pending_) return;
  delete_pending_ = true;
  std::weak_ptr<int> alive = alive_;
  wallet_->isAuthenticated().then([this, alive](const bool& ok) {
    if (alive.expired()) return;
    delete_pending_ = false;
    // The deletion closes every dialog, this one too.
    if (ok && wallet_) wallet_->settingsDeletePromptConfirm();
  });
}

bool AppSettings::pasteClipboard() {
  const auto* clipboard = QGuiApplication::clipboard();
  return clipboard && pasteWords(clipboard->text());
}

void AppSettings::viewBackup() {
  if (wallet_) wallet_->settingsViewBackup();
}

void AppSettings::copyPhrase(bool windowActive) {
  if (!windowActive || !wallet_ || !dialogs_ || !status_ || status_->value() != Status::settingsBackup) return;
  QVariantMap args;
  args["title"] = tr("Copy the recovery phrase?");
  args["text"] = tr(
      "Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the "
      "system clipboard and cleared from it again after one minute.");
  args["button"] = tr("COPY");
  dialogs_->show(QStringLiteral("confirm"), args).then([this](const QVariant& yes) {
    // Nothing is copied once the view was left meanwhile.
    if (!yes.isValid() || !yes.toBool() || !wallet_ || !status_ || status_->value() != Status::settingsBackup) return;
    auto* clipboard = QGuiApplication::clipboard();
    const QString phrase = QString::fromStdString(wallet_->mnemonic().value());
    if (!clipboard || phrase.isEmpty()) return;
    clipboard->setText(phrase);
    std::weak_ptr<int> alive = alive_;
    const int notice = phrase_copied_ = ++phrase_copies_;
    emit phraseCopiedChanged();
    deps_.clock->schedule(deps_.clock->now() + kCopiedNotice, [this, alive, notice] {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [this, alive, notice] {
            if (alive.expired() || phrase_copied_ != notice) return;
            dismissPhraseCopied();
          },
          Qt::QueuedConnection);
    });
    deps_.clock->schedule(deps_.clock->now() + kClipboardClear, [alive, phrase] {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [alive, phrase] {
            if (alive.expired()) return;
            auto* c = QGuiApplication::clipboard();
            if (c && c->text() == phrase) c->clear();
          },
          Qt::QueuedConnection);
    });
  });
}

void AppSettings::dismissPhraseCopied() {
  if (phrase_copied_ == 0) return;
  phrase_copied_ = 0;
  emit phraseCopiedChanged();
}

void AppSettings::disablePin() {
  if (!wallet_) return;
  wallet_->disablePinProtection().then([this](const bool& off) {
    if (!off || !wallet_ || !status_ || !dialogs_) return;
    // The result dialog takes the settings dialog's place over the main page.
    status_->set(Status::registered);
    QVariantMap args;
    args["text"] = tr("PIN successfully disabled");
    dialogs_->show(QStringLiteral("DSettingsPinDisableSuccess"), args);
  });
}

void AppSettings::showSettings() {
  if (wallet_) wallet_->settingsViewPage();
}

QVariantList AppSettings::backup_choices() const {
  QVariantList out;
  if (!wallet_) return out;
  for (const auto& [pos, words] : wallet_->backupCheckChoices()) {
    QStringList w;
    for (const auto& x : words) w.push_back(QString::fromStdString(x));
    out.push_back(QVariantMap{{"position", pos}, {"words", w}});
  }
  return out;
}

QVariantMap AppSettings::backup_selected() const {
  QVariantMap out;
  for (const auto& [pos, index] : backup_selected_) out.insert(QString::number(pos), index);
  return out;
}

void AppSettings::showBackup() {
  if (wallet_) wallet_->backupNewWalletEnable();
}

void AppSettings::backupPrompt() {
  if (wallet_) wallet_->newWalletBackupPrompt();
}

void AppSettings::startBackupCheck() {
  if (!wallet_) return;
  backup_selected_.clear();
  wallet_->backupNewWalletCheck(QRandomGenerator::global()->generate());
  emit backupChanged();
  emit backupSelectedChanged();
}

void AppSettings::selectBackupWord(int position, int index) {
  if (!wallet_) return;
  backup_selected_[position] = index;
  wallet_->backupNewWalletSelect(position, index);
  emit backupSelectedChanged();
}

void AppSettings::verifyBackup() {
  if (wallet_) wallet_->backupNewWalletVerify();
}

void AppSettings::finishBackup() {
  config_.setBackupConfirmed(true);
  if (wallet_) wallet_->loginAndLoadMainPage();
}

void AppSettings::logoTapped() {
  if (!env_taps_.tap() || !dialogs_) return;
  QVariantMap args;
  args["env"] = config_.record().env;
  dialogs_->show(QStringLiteral("selectEnv"), args);
}

void AppSettings::switchEnv(int env) {
  // The same environment too ("CLOSE"): the pending server change is dropped
  // and the app ends, so both buttons leave the same state behind.
  config_.setEnv(env);
  network_.setModel(NetworkSettingsModel{});
  exit_(0);
}

void AppSettings::goBack() {
  if (wallet_) wallet_->goBack();
}

QString AppSettings::app_version() const {
  // The version name without the build number the library is given.
  const QString full = QString::fromLatin1(wallet::BrevistoWallet::kVersion);
  return full.section(QLatin1Char('+'), 0, 0);
}

QStringList AppSettings::currencies() const {
  QStringList out;
  for (const auto& r : rates_.rates()) out.push_back(QString::fromStdString(r.name));
  return out;
}

QString AppSettings::default_currency() const {
  const auto r = rates_.default_rate();
  return r ? QString::fromStdString(r->name) : QString();
}

void AppSettings::setDefaultCurrency(const QString& name) {
  for (const auto& r : rates_.rates()) {
    if (QString::fromStdString(r.name) == name) {
      rates_.set_default(r);
      return;
    }
  }
}

void AppSettings::viewDescriptors() { openDescriptors(); }

Async<Done> AppSettings::openDescriptors() {
  if (!wallet_ || !descriptors_) return state::done();
  const auto settings = config_.record().bridge_view();
  auto open = [this] {
    if (status_ && descriptors_) status_->set(Status::settingsDescriptors);
  };
  if (settings.usePinProtection) {
    return pinBlockadeUnlocked(wallet::PinDialogArgs{}).map([open](const bool& ok) {
      if (ok) open();
      return Done{};
    });
  }
  if (!settings.jadeId.empty()) {
    // A Jade wallet stores no phrase; the unlocked device proves the owner.
    // A device not known to be unlocked is asked again and nothing opens.
    if (jade_->lock_state().kind == wallet::JadeLockState::Kind::unlocked) {
      open();
      return state::done();
    }
    jade_->refreshLockState();
    return state::done();
  }
  return decryptBiometric(settings.mnemonicEncrypted).map([this, open](const std::string& phrase) {
    if (wallet_ && !phrase.empty() && phrase == wallet_->mnemonic().value() && wallet_->validateMnemonic(phrase)) open();
    return Done{};
  });
}

QVariantList AppSettings::licenseGroups() const {
  static const char* kinds[] = {"separator", "paragraph", "divider"};
  QVariantList out;
  for (const auto& g : group_licenses(bundled_licenses())) {
    QVariantList views;
    for (const auto& v : g.views) {
      views.push_back(QVariantMap{{"kind", QString::fromLatin1(kinds[static_cast<int>(v.kind)])},
                                  {"text", QString::fromStdString(v.text)},
                                  {"indent", v.indent}});
    }
    out.push_back(QVariantMap{{"key", QString::fromStdString(g.key)}, {"count", g.count}, {"views", views}});
  }
  return out;
}

bool AppSettings::exportLog(const QString& base, const QUrl& destination) {
  if (base != QLatin1String("brevisto") && base != QLatin1String("brevisto_prev")) return false;
  // Every outcome is said on the page; a failure is also logged.
  const auto failed = [this](const std::string& why) {
    base::log::error(kAppSettingsTarget, "share log failed: {}", why);
    log_export_notice_ = tr("The log could not be saved. Choose another folder or name and try again.");
    log_export_failed_ = true;
    emit logExportChanged();
    return false;
  };
  const QString source = log_dir_ + QLatin1Char('/') + base + QStringLiteral(".log");
  if (!destination.isLocalFile()) return failed("the destination is no local file");
  if (!QFileInfo::exists(source)) {
    // No such log (no previous run has left one): nothing to copy, nothing to say.
    base::log::info(kAppSettingsTarget, "share log: there is no {} log yet", base.toStdString());
    log_export_notice_.clear();
    log_export_failed_ = false;
    emit logExportChanged();
    return false;
  }
  const QString target = destination.toLocalFile();
  // The save dialog has asked about replacing a file of that name; it is
  // replaced only by a whole copy (written beside it, then renamed over it),
  // so a copy that fails leaves the user's file as it was.
  const auto text = base::read_file(std::filesystem::path(QFile::encodeName(source).toStdString()));
  if (!text) return failed("the log could not be read: " + text.error().message());
  if (auto written = base::write_file_atomic(std::filesystem::path(QFile::encodeName(target).toStdString()), *text); !written) {
    return failed("the copy could not be written: " + written.error().message());
  }
  log_export_notice_ = tr("The log was saved to %1.").arg(QDir::toNativeSeparators(target));
  log_export_failed_ = false;
  emit logExportChanged();
  return true;
}

void AppSettings::clearLogExportNotice() {
  if (log_export_notice_.isEmpty() && !log_export_failed_) return;
  log_export_notice_.clear();
  log_export_failed_ = false;
  emit logExportChanged();
}

void AppSettings::set_release_host(std::string host_url, std::string extra_ca_pem) {
  release_.reset();
  if (host_url.empty()) {
    emit releaseChanged();
    return;
  }
  ReleaseCheck::Options options;
  options.host_url = std::move(host_url);
  options.extra_ca_pem = std::move(extra_ca_pem);
  options.timeout = std::chrono::seconds(30);
  release_ = std::make_unique<ReleaseCheck>(config_, std::move(options), deps_.clock);
  connect(release_.get(), &ReleaseCheck::changed, this, &AppSettings::releaseChanged);
  if (release_watched_) release_->start();
  emit releaseChanged();
}

void AppSettings::watchRelease() {
  release_watched_ = true;
  if (release_) release_->start();
}

void AppSettings::ackRelease() {
  if (release_) release_->ack();
}

QString AppSettings::new_release_version() const {
  if (!release_) return {};
  const auto& s = release_->state();
  return s.desktop && s.desktop->version ? QString::fromStdString(*s.desktop->version) : QString();
}

}  // namespace app::providers::settings

namespace app::providers::settings {

// --- the phone-style onboarding ---

Async<bool> AppSettings::canAuthenticateWithBiometrics() {
  if (!config_.record().jadeId.empty()) return Async<bool>::ready(false);
  return Async<bool>::ready(biometric_ && biometric_->available());
}

QVariantList AppSettings::env_choices() const {
  QVariantList out;
  for (int code : wallet::envValues()) {
    out.push_back(QVariantMap{{"code", code}, {"name", QString::fromStdString(wallet::envName(code).value_or(""))}});
  }
  return out;
}

QVariantList AppSettings::terms_entries() const {
  static const QVariantList entries = [] {
    QVariantList out;
    QFile f(QStringLiteral(":/assets/terms/gpl-3.0.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
      base::log::error(kAppSettingsTarget, "the terms of use are missing from the resources");
      return out;
    }
    const auto entries = settings::terms_entries(f.readAll().toStdString());
    const auto markup = settings::terms_markup(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      out.push_back(QVariantMap{{"title", QString::fromStdString(entries[i].title)},
                                {"text", QString::fromStdString(entries[i].text)},
                                {"markup", QString::fromStdString(markup[i])}});
    }
    return out;
  }();
  return entries;
}

bool AppSettings::enable_jade() const { return common::utils::FlavorConfig::enableJade(); }

bool AppSettings::local_endpoint_offered() const { return common::utils::FlavorConfig::enableLocalEndpoint(); }

QString AppSettings::new_release_changes() const {
  if (!release_) return {};
  const auto& s = release_->state();
  return s.desktop && s.desktop->changes ? QString::fromStdString(*s.desktop->changes) : QString();
}

namespace {
constexpr const char* kSite = "https://brevisto.app";
}  // namespace

QString AppSettings::faq_url() const { return QString::fromLatin1(kSite) + QStringLiteral("/faq/"); }

QString AppSettings::download_url() const { return QString::fromLatin1(kSite) + QStringLiteral("/downloads/"); }

void AppSettings::showLanguages() {
  if (dialogs_) dialogs_->show(QStringLiteral("desktopLanguages"), {});
}

void AppSettings::toggleEndpoint() { config_.setEnableEndpoint(!config_.record().enableEndpoint); }

QVariantList AppSettings::languages() const { return language_entries(); }

bool AppSettings::china_server_pending() const {
  const auto& m = config_.record().networkSettingsModel;
  return m && m->kind == NetworkSettingsModel::Kind::apply && m->settingsNetworkType == SettingsNetworkType::brevistoChina;
}

void AppSettings::firstLaunchShown() {
  if (status_ && status_->value() == Status::noWallet) set_first_launch(wallet::FirstLaunchStateType::empty);
}

void AppSettings::firstLaunchTapped() {
  if (!env_taps_.tap() || !status_) return;
  setSelectedEnv(config_.record().env);
  status_->set(Status::selectEnv);
}

void AppSettings::setSelectedEnv(int env) {
  if (env == selected_env_) return;
  selected_env_ = env;
  emit envChoiceChanged();
}

void AppSettings::applySelectedEnv() {
  // "CLOSE" as well as "SWITCH AND EXIT": the choice is stored, the pending
  // network change dropped, and the app ends; only the close icon goes back.
  switchEnv(selected_env_);
}

void AppSettings::firstLaunchLanguageChosen(const QString& code) {
  if (code != QLatin1String("zh")) return;
  const auto& s = config_.record();
  // A server the user chose (a personal one, or a choice waiting for the
  // next start) stays; so does the environment.
  const bool pending = s.networkSettingsModel && s.networkSettingsModel->kind == NetworkSettingsModel::Kind::apply;
  if (pending || s.settingsNetworkType != SettingsNetworkType::brevisto) return;
  network_.setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, SettingsNetworkType::brevistoChina, s.env,
                                         std::nullopt, std::nullopt, std::nullopt});
  base::log::info(kAppSettingsTarget, "the China server is chosen for the next start");
  emit changed();
}

void AppSettings::firstLaunchLanguageShown(const QString& code) {
  if (code != QLatin1String("zh")) return;
  network_.setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, SettingsNetworkType::brevistoChina, 0,
                                         std::nullopt, std::nullopt, std::nullopt});
  network_.save();
  base::log::info(kAppSettingsTarget, "the China server is chosen for the next start");
  emit changed();
}

void AppSettings::openNetworkDialog() {
  if (!dialogs_) return;
  QVariantMap args;
  args["screenSource"] = network_screen_source_ ? network_screen_source_() : QString();
  args["dismissible"] = false;
  dialogs_->show(QStringLiteral("phoneNetwork"), args);
}

void AppSettings::importContinue() {
  if (wallet_) wallet_->setPinWelcome();
}

void AppSettings::retryImport() {
  if (!wallet_) return;
  entry_.reset(word_size_);
  emit wordsChanged();
  wallet_->startMnemonicImport();
}

bool AppSettings::typeWord(int index, const QString& text) {
  entry_.validate(text.toStdString(), index);
  const auto cell = entry_.word(index);
  // A whole word that begins a longer one ("act" of "action") waits for
  // the user: the done key or a suggestion takes it.
  const bool final_word = cell.isCorrect && entry_.suggestions(cell.word, 2).size() == 1;
  if (final_word) entry_.next_word(index);
  emit wordsChanged();
  if (final_word && index == entry_.length() - 1) importPhrase();
  return final_word;
}

bool AppSettings::doneWord(int index, const QString& text) {
  std::string word = text.trimmed().toLower().toStdString();
  const auto options = entry_.suggestions(word, 1);
  const bool whole = std::binary_search(bip39_words().begin(), bip39_words().end(), word);
  if (!whole && !options.empty()) word = options.front();
  const bool ok = entry_.validate_on_submit(word, index);
  emit wordsChanged();
  if (ok && index == entry_.length() - 1) importPhrase();
  return ok;
}

QStringList AppSettings::wordSuggestions(const QString& prefix) const {
  QStringList out;
  for (const auto& w : entry_.suggestions(prefix.toStdString())) {
    out.push_back(QString::fromStdString(w));
  }
  return out;
}

void AppSettings::pinWelcomeYesPhone(bool newWallet) {
  pin_setup_->start(newWallet ? PinSetupCaller::newWalletPinWelcome : PinSetupCaller::pinWelcome);
}

void AppSettings::pinWelcomeNotNowPhone(bool newWallet) {
  if (!wallet_) return;
  if (!newWallet || first_launch_ == wallet::FirstLaunchStateType::importWallet) {
    wallet_->setImportWalletBiometricPrompt();
    return;
  }
  wallet_->newWalletBiometricPrompt();
  // The phrase in memory is a new one: the backup shows it.
  wallet_->notifyListeners();
}

void AppSettings::pinSuccessContinue() {
  if (!wallet_) return;
  const auto caller = pin_success_caller_;
  pin_success_caller_ = PinSetupCaller::empty;
  switch (caller) {
    case PinSetupCaller::settings: wallet_->settingsViewPage(); break;
    case PinSetupCaller::pinWelcome: wallet_->loginAndLoadMainPage(); break;
    case PinSetupCaller::newWalletPinWelcome: wallet_->newWalletBackupPrompt(); break;
    case PinSetupCaller::empty: break;
  }
}

void AppSettings::biometricAnswer(bool enable) {
  if (!wallet_ || !status_ || biometric_busy_) return;
  const Status page = status_->value();
  if (page != Status::newWalletBiometricPrompt && page != Status::importWalletBiometricPrompt) return;
  biometric_busy_ = true;
  emit biometricBusyChanged();
  auto stored = enable ? wallet_->walletBiometricEnable() : wallet_->walletBiometricSkip();
  std::weak_ptr<int> alive = alive_;
  stored.then([this, alive, page](const bool& ok) {
    if (alive.expired()) return;
    biometric_busy_ = false;
    emit biometricBusyChanged();
    if (!ok || !status_ || status_->value() != page) return;
    if (page == Status::newWalletBiometricPrompt) {
      wallet_->newWalletBackupPrompt();
    } else {
      wallet_->loginAndLoadMainPage();
    }
  });
}

void AppSettings::askSkipBackup() {
  if (!dialogs_ || backup_skipped_) return;
  QVariantMap args;
  args["dismissible"] = true;
  dialogs_->show(QStringLiteral("backupSkip"), args).then([this](const QVariant& answer) {
    const QString a = answer.toString();
    if (a == QLatin1String("backup")) {
      showBackup();
    } else if (a == QLatin1String("skip")) {
      skipBackup();
    }
  });
}

}  // namespace app::providers::settings

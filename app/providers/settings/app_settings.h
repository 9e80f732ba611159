#pragma once
// The settings, security and onboarding state the bridge reaches through
// `SettingsServices`, and the screens through the properties and calls below
// (QML: `App.settings`).
#include "app/providers/amp/amp_id_state.h"
#include "app/providers/settings/biometric.h"
#include "app/providers/connect/connect_state.h"
#include "app/providers/jade/jade_state.h"
#include "app/providers/settings/configuration.h"
#include "app/providers/settings/network_settings.h"
#include "app/providers/settings/phrase_protection.h"
#include "app/providers/settings/pin_state.h"
#include "app/providers/settings/small_state.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/state/dialog_service.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace app::providers::settings {

namespace pb = ::brevisto::proto;

class AppSettings : public QObject, public wallet::SettingsServices {
  Q_OBJECT
  Q_PROPERTY(QString loadError READ load_error CONSTANT)
  Q_PROPERTY(QString writeError READ write_error NOTIFY changed)
  Q_PROPERTY(QObject* pinSetup READ pin_setup_object CONSTANT)
  Q_PROPERTY(QObject* pinUnlock READ pin_unlock_object CONSTANT)
  Q_PROPERTY(bool usePin READ use_pin NOTIFY changed)
  // A sensor the platform reports (never for a Jade wallet), and the setting.
  Q_PROPERTY(bool biometricAvailable READ biometric_available NOTIFY changed)
  Q_PROPERTY(bool useBiometric READ use_biometric NOTIFY changed)
  Q_PROPERTY(int env READ env NOTIFY changed)
  Q_PROPERTY(QString networkType READ network_type NOTIFY changed)
  Q_PROPERTY(QString networkHost READ network_host NOTIFY changed)
  Q_PROPERTY(int networkPort READ network_port NOTIFY changed)
  Q_PROPERTY(bool networkUseTls READ network_use_tls NOTIFY changed)
  Q_PROPERTY(bool useProxy READ use_proxy NOTIFY changed)
  Q_PROPERTY(QString proxyHost READ proxy_host NOTIFY changed)
  Q_PROPERTY(int proxyPort READ proxy_port NOTIFY changed)
  // The edited server choice of the network access views.
  Q_PROPERTY(QString editedNetworkType READ edited_network_type NOTIFY networkChanged)
  Q_PROPERTY(int editedEnv READ edited_env NOTIFY networkChanged)
  Q_PROPERTY(QString editedHost READ edited_host NOTIFY networkChanged)
  Q_PROPERTY(QString editedPort READ edited_port NOTIFY networkChanged)
  Q_PROPERTY(bool editedTls READ edited_tls NOTIFY networkChanged)
  Q_PROPERTY(bool networkNeedSave READ network_need_save NOTIFY networkChanged)
  Q_PROPERTY(bool networkNeedRestart READ network_need_restart NOTIFY networkChanged)
  // Why the proxy switch or the last applied address was refused, or why
  // the switched-on proxy lets nothing through ("" otherwise).
  Q_PROPERTY(QString proxyProblem READ proxy_problem_text NOTIFY changed)
  Q_PROPERTY(int wordCount READ word_count NOTIFY wordsChanged)
  Q_PROPERTY(int wordFocus READ word_focus NOTIFY wordsChanged)
  Q_PROPERTY(QVariantList words READ words NOTIFY wordsChanged)
  Q_PROPERTY(QString secretStoreProblem READ secret_store_problem NOTIFY changed)
  // The backup check: one entry per asked position {position, words}, and
  // the chosen word's index by position.
  Q_PROPERTY(QVariantList backupChoices READ backup_choices NOTIFY backupChanged)
  Q_PROPERTY(QVariantMap backupSelected READ backup_selected NOTIFY backupSelectedChanged)
  Q_PROPERTY(bool backupSkipped READ backup_skipped NOTIFY wordsChanged)
  // The "Copied" notice of the phrase view, for `kCopiedNotice` after a copy.
  Q_PROPERTY(bool phraseCopied READ phrase_copied NOTIFY phraseCopiedChanged)
  // The about, licences, logs, currency and descriptors dialogs.
  Q_PROPERTY(QString appVersion READ app_version CONSTANT)
  Q_PROPERTY(QString logFolder READ log_folder CONSTANT)
  // What the last log export came to: "The log was saved to <path>." or
  // that it failed (`logExportFailed`); empty before one.
  Q_PROPERTY(QString logExportNotice READ log_export_notice NOTIFY logExportChanged)
  Q_PROPERTY(bool logExportFailed READ log_export_failed NOTIFY logExportChanged)
  Q_PROPERTY(QStringList currencies READ currencies NOTIFY ratesChanged)
  Q_PROPERTY(QString defaultCurrency READ default_currency NOTIFY ratesChanged)
  Q_PROPERTY(bool hasDescriptors READ has_descriptors NOTIFY descriptorsChanged)
  // The settings row "Use local api server": shown only with the start flag.
  Q_PROPERTY(bool localEndpointOffered READ local_endpoint_offered CONSTANT)
  Q_PROPERTY(bool endpointEnabled READ endpoint_enabled NOTIFY changed)
  // The maker's FAQ page.
  Q_PROPERTY(QString faqUrl READ faq_url CONSTANT)
  Q_PROPERTY(QString nativeSegwitDescriptor READ native_descriptor NOTIFY descriptorsChanged)
  Q_PROPERTY(QString nestedSegwitDescriptor READ nested_descriptor NOTIFY descriptorsChanged)
  // A newer desktop release than this build and the last one acknowledged.
  Q_PROPERTY(bool newRelease READ new_release NOTIFY releaseChanged)
  Q_PROPERTY(QString newReleaseVersion READ new_release_version NOTIFY releaseChanged)
  // The published release's change notes; empty when it gives none.
  Q_PROPERTY(QString newReleaseChanges READ new_release_changes NOTIFY releaseChanged)
  // The maker's download page, opened by the release notice's "Yes".
  Q_PROPERTY(QString downloadUrl READ download_url CONSTANT)
  // The phone-style onboarding: the environment picked in the hidden
  // environment popup (not stored yet), the offered environments
  // [{code, name}], the China server choice waiting for the next start, a
  // biometric answer under way, and the wrong PINs since the last unlock.
  Q_PROPERTY(int selectedEnv READ selected_env NOTIFY envChoiceChanged)
  Q_PROPERTY(QVariantList envChoices READ env_choices CONSTANT)
  Q_PROPERTY(bool chinaServerPending READ china_server_pending NOTIFY changed)
  Q_PROPERTY(bool biometricBusy READ biometric_busy NOTIFY biometricBusyChanged)
  Q_PROPERTY(int wrongPinAttempts READ wrong_pin_attempts NOTIFY changed)
  // The terms of use: [{title, text, markup}], one heading or paragraph each;
  // markup is the entry as escaped styled text with its bold and underlined spans.
  Q_PROPERTY(QVariantList termsEntries READ terms_entries CONSTANT)
  // The interface languages [{code, name}], each name in its own language.
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)
  // The start-up switch that offers the Jade on the first-launch page.
  Q_PROPERTY(bool enableJade READ enable_jade CONSTANT)
  // A create or import begun on the first-launch page is under way.
  Q_PROPERTY(bool firstLaunchFlow READ first_launch_flow NOTIFY wordsChanged)
  // The phone-style settings pages' state (phone_settings.h); null until installed.
  Q_PROPERTY(QObject* phone READ phone CONSTANT)
  // The Jade device state.
  Q_PROPERTY(QObject* jade READ jade_object CONSTANT)

 public:
  struct Deps {
    PreferencesStore& store;
    SecretStore& secrets;
    std::shared_ptr<brevisto_common::ws::Clock> clock;
  };
  explicit AppSettings(Deps deps, QObject* parent = nullptr);
  ~AppSettings() override;

  // The bridge and the dialogs, once they exist.
  void attach(wallet::BrevistoWallet& wallet, state::DialogService& dialogs, wallet::UiServices& ui,
              PageStatusNotifier& status);

  Configuration& config() { return config_; }
  NetworkSettingsNotifier& network() { return network_; }
  PinSetup& pin_setup() { return *pin_setup_; }
  PinUnlock& pin_unlock() { return *pin_unlock_; }
  MnemonicEntry& entry() { return entry_; }
  ConversionRates& rates() { return rates_; }
  EncryptionRepository& encryption() { return encryption_; }
  std::optional<std::pair<std::string, std::string>> descriptors() const { return descriptors_; }
  bool backup_skipped() const { return backup_skipped_; }

  // --- SettingsServices ---
  wallet::BrevistoSettings settings() const override { return config_.record().bridge_view(); }
  int env() const override { return config_.record().env; }
  wallet::FirstLaunchStateType firstLaunchState() const override { return first_launch_; }
  void watchFirstLaunchState(std::function<void()> changed) override;
  pb::To_ProxySettings proxySettings() const override { return proxy_message(config_.record()); }
  void setLicenseAccepted(const Done&) override { config_.setLicenseAccepted(); }
  void setMnemonicEncrypted(const std::string& bytes) override;
  void setJadeId(const std::string& id) override { config_.setJadeId(id); }
  void activateBiometricProtection(const Done&) override { config_.activateBiometricProtection(); }
  void setUseBiometricProtection(const bool& on) override { config_.setUseBiometricProtection(on); }
  void deactivatePinProtection(const std::string& bytes) override { config_.deactivatePinProtection(bytes); }
  Async<Done> deleteConfig() override;
  void onPinData(const wallet::PinDataState& reply) override { pin_setup_->on_pin_data(reply); }
  Async<Done> onPinDecrypted(const wallet::PinDecryptedData& data) override { return pin_unlock_->on_decrypted(data); }
  bool pinDecryptAwaited(std::uint64_t request_id) const override {
    return request_id != 0 && pin_unlock_->waiting() && pin_unlock_->request_id() == request_id;
  }
  Async<bool> pinBlockadeUnlocked(const wallet::PinDialogArgs& args) override;
  // Biometric protection is offered only where the platform has it (never
  // for a Jade wallet).
  Async<bool> canAuthenticateWithBiometrics() override;
  wallet::PinDecryptedData lastPinDecrypted() const override { return pin_unlock_->last(); }
  Async<std::string> encryptBiometric(const std::string& phrase) override;
  Async<std::string> decryptBiometric(const std::string& bytes) override;
  void setConversionRates(const pb::From_ConversionRates& m) override;
  void setDescriptors(const pb::From_Login_LoginInfo& info) override;
  void resetWalletDescriptors(const Done&) override {
    descriptors_.reset();
    emit descriptorsChanged();
  }
  void setFirstLaunchEmpty(const Done&) override { set_first_launch(wallet::FirstLaunchStateType::empty); }
  void resetFirstLaunchState(const Done&) override { set_first_launch(wallet::FirstLaunchStateType::empty); }
  void resetPinCounter(const Done&) override { config_.setWrongPinAttempts(0); }
  // The AMP-ID registration state the bridge's AMP-ID answers go to.
  void attach_amp(amp::AmpIdState& amp) { amp_ = &amp; }
  void setAmpId(const std::string& id) override {
    if (amp_) amp_->amp_id().set(id);
  }
  void resetAmpId(const Done&) override {
    if (amp_) amp_->clean();
  }
  void setGaidStatus(const pb::From_GaidStatus& answer) override {
    if (amp_) amp_->on_gaid_status(answer);
  }
  bool stokrHasAsset(const std::string& assetId) const override { return amp_ && amp_->stokr_has_asset(assetId); }
  bool vizaHasAsset(const std::string& assetId) const override { return amp_ && amp_->viza_has_asset(assetId); }
  void setJadeDevices(const wallet::JadeDevicesState& s) override { jade_->set_devices(s); }
  void resetJadeDevices(const Done&) override { jade_->reset_devices(); }
  void setJadeLockState(const wallet::JadeLockState& s) override { jade_->set_lock_state(s); }
  void setJadeVerifyAddressState(const wallet::JadeVerifyAddressState& s) override { jade_->set_verify(s); }
  void setJadeStatus(const pb::From_JadeStatus& m) override { jade_->set_status(m); }
  void setJadeOnboardingRegistration(const wallet::JadeOnboardingRegistrationState& s) override {
    jade_->set_registration(s);
  }
  jade::JadeState& jade() { return *jade_; }
  QObject* jade_object() { return jade_.get(); }

  // --- the screens ---
  QString load_error() const { return config_.load_error(); }
  QString write_error() const { return config_.write_error(); }
  bool use_pin() const { return config_.record().usePinProtection; }
  bool biometric_available() const {
    return config_.record().jadeId.empty() && biometric_ && biometric_->available();
  }
  bool use_biometric() const { return config_.record().useBiometricProtection; }
  QString network_type() const { return QString::fromStdString(network_type_name(config_.record().settingsNetworkType)); }
  QString network_host() const { return QString::fromStdString(config_.record().networkHost); }
  int network_port() const { return config_.record().networkPort; }
  bool network_use_tls() const { return config_.record().networkUseTLS; }
  bool use_proxy() const { return config_.record().useProxy; }
  QString proxy_host() const;
  int proxy_port() const;
  QString edited_network_type() const;
  int edited_env() const;
  QString edited_host() const;
  QString edited_port() const;
  bool edited_tls() const;
  QString proxy_problem_text() const;
  bool network_need_save() const { return network_.needSave(); }
  bool network_need_restart() const { return network_.needRestart(); }
  // The size switch: a pasted phrase of the other length does not move it.
  int word_count() const { return word_size_; }
  int word_focus() const { return entry_.focus(); }
  QVariantList words() const;
  QString secret_store_problem() const { return secret_store_problem_; }
  QVariantList backup_choices() const;
  QVariantMap backup_selected() const;
  QString app_version() const;
  QString log_folder() const { return log_dir_; }
  QString log_export_notice() const { return log_export_notice_; }
  bool log_export_failed() const { return log_export_failed_; }
  bool new_release() const { return release_ && release_->show_notice(); }
  QString new_release_version() const;
  QString new_release_changes() const;
  QString download_url() const;
  QStringList currencies() const;
  QString default_currency() const;
  bool has_descriptors() const { return descriptors_.has_value(); }
  bool local_endpoint_offered() const;
  bool endpoint_enabled() const { return config_.record().enableEndpoint; }
  QString faq_url() const;
  QString native_descriptor() const { return descriptors_ ? QString::fromStdString(descriptors_->first) : QString(); }
  QString nested_descriptor() const { return descriptors_ ? QString::fromStdString(descriptors_->second) : QString(); }

  Q_INVOKABLE void createWallet();
  Q_INVOKABLE void importWallet();
  Q_INVOKABLE void acceptTerms();
  Q_INVOKABLE void setWordCount(int n);
  // The desktop word field's text changed: the current cell holds it in
  // lower case; a whole word that no other word of the list begins moves on.
  Q_INVOKABLE void setWord(int index, const QString& text);
  // Tab or Enter in the desktop word field: the typed text, then the
  // highlighted completion ("" with none shown) are submitted for the cell;
  // on the last cell the import starts.
  Q_INVOKABLE void submitWord(int index, const QString& text, const QString& highlighted);
  // A pressed cell: every cell is checked again and the pressed one becomes current.
  Q_INVOKABLE void focusWord(int index);
  // Exactly 12 or 24 parts split at single spaces fill the table, each
  // checked as it stands; the import starts when all are words of the list.
  Q_INVOKABLE bool pasteWords(const QString& text);
  Q_INVOKABLE void importPhrase();
  Q_INVOKABLE void pinWelcomeYes();
  Q_INVOKABLE void pinWelcomeNotNow();
  // Escape on the PIN welcome: back to the first launch page.
  Q_INVOKABLE void pinWelcomeLeave();
  // Back to the settings dialog (from the PIN result dialogs).
  Q_INVOKABLE void showSettings();
  // Flips the stored `enable_endpoint`; the local endpoint follows it.
  Q_INVOKABLE void toggleEndpoint();
  // The desktop language chooser, over the settings dialog.
  Q_INVOKABLE void showLanguages();
  Q_INVOKABLE void startPinFromSettings();
  Q_INVOKABLE void pinSetupBack();
  Q_INVOKABLE void backupConfirmed();
  Q_INVOKABLE void skipBackup();
  // --- the network access views ---
  // A listed server (not the personal one) becomes the edited choice.
  Q_INVOKABLE void selectServer(const QString& type, int env);
  // The personal server form's choice, in effect at once unless it needs a
  // restart; false (nothing changes) while a field is empty or the port is
  // not a number in 1..65535.
  Q_INVOKABLE bool applyPersonalServer(const QString& host, const QString& port, bool tls);
  // The personal server form takes the place of the network view. When it
  // closes with "leave" (APPLY, BACK, its close button) a logged-in wallet
  // shows the network dialog again; the first-launch page stays as it is.
  Q_INVOKABLE void openCustomHost();
  // SAVE of a choice that needs no restart: it takes effect and the library
  // works through the new server.
  Q_INVOKABLE void applyNetwork();
  // At the first launch, before any wallet exists, a personal server's
  // pending choice is put in effect at once (nothing runs that would wait
  // for a restart), so the first wallet syncs through it. A choice that
  // needs another environment still waits for the restart.
  void applyChoiceBeforeAnyWallet();
  // The restart notice closes: OK (`keepChoice`) stores the edited server
  // choice again for the next start; the first-launch page stays, any other
  // page gives way to the main page.
  Q_INVOKABLE void closeRestartNotice(bool keepChoice);
  // The proxy form, each step applied as a whole (never per keystroke):
  // the switch goes on only with a usable address; while it is on, an
  // address the proxy cannot use is refused and the last whole one stays in
  // effect. Each change is stored, and sent when what the library would use
  // changes. The form says why a step was refused until the next one.
  Q_INVOKABLE void setUseProxy(bool on);
  Q_INVOKABLE void editProxy(const QString& host, const QString& port);
  // The proxy form is shown again: a refusal of an earlier visit is old news.
  Q_INVOKABLE void proxyFormShown();
  Q_INVOKABLE QString deleteWallet();
  // YES of the settings' delete dialog: the PIN (or a readable stored
  // phrase) first, then the deletion; a refusal leaves the dialog open.
  Q_INVOKABLE void confirmDeleteWallet();
  Q_INVOKABLE void showBackup();
  // Back to the backup prompt from the phrase view or the check pages.
  Q_INVOKABLE void backupPrompt();
  Q_INVOKABLE void startBackupCheck();
  Q_INVOKABLE void selectBackupWord(int position, int index);
  Q_INVOKABLE void verifyBackup();
  // The check passed: the backup is confirmed and the wallet opens.
  Q_INVOKABLE void finishBackup();
  // A tap on the first-launch logo; the eighth opens the environment dialog.
  Q_INVOKABLE void logoTapped();
  // Stores the environment (the current one too) and ends the app.
  Q_INVOKABLE void switchEnv(int env);
  Q_INVOKABLE void goBack();
  // The clipboard's text as a pasted phrase.
  Q_INVOKABLE bool pasteClipboard();
  Q_INVOKABLE void viewBackup();
  // "Copy mnemonic" of the phrase view, asked while the window has the focus:
  // after the user confirms, the held phrase goes to the clipboard, and it is
  // cleared from there again after `kClipboardClear` unless something else
  // was copied meanwhile.
  Q_INVOKABLE void copyPhrase(bool windowActive);
  static constexpr std::chrono::seconds kClipboardClear{60};
  static constexpr std::chrono::seconds kCopiedNotice{3};
  bool phrase_copied() const { return phrase_copied_ != 0; }
  Q_INVOKABLE void dismissPhraseCopied();
  Q_INVOKABLE void disablePin();
  // The descriptors open after the PIN (or the stored phrase) proves the owner.
  Q_INVOKABLE void viewDescriptors();
  // The same, answered when the check has ended (opened or not).
  Async<Done> openDescriptors();
  QObject* phone() const { return phone_; }
  void set_phone(QObject* phone) { phone_ = phone; }
  Q_INVOKABLE void setDefaultCurrency(const QString& name);
  // The licence groups: {key, count, views: [{kind, text, indent}]}.
  Q_INVOKABLE QVariantList licenseGroups() const;
  // Copies the library's log "<base>.log" (base "brevisto" or "brevisto_prev")
  // to the chosen file; false when there is no such log or the copy failed.
  Q_INVOKABLE bool exportLog(const QString& base, const QUrl& destination);
  // A logs page that opens starts without an earlier export's notice.
  Q_INVOKABLE void clearLogExportNotice();
  // The folder the library keeps its logs in (its work folder).
  void set_log_dir(QString dir) { log_dir_ = std::move(dir); }
  // Where the release file is fetched from ("" leaves the check off).
  void set_release_host(std::string host_url, std::string extra_ca_pem = {});
  // The first view of the notice starts the check; it repeats daily.
  Q_INVOKABLE void watchRelease();
  Q_INVOKABLE void ackRelease();
  ReleaseCheck* release_check() { return release_.get(); }

  // --- the phone-style onboarding ---
  int selected_env() const { return selected_env_; }
  QVariantList env_choices() const;
  QVariantList terms_entries() const;
  QVariantList languages() const;
  bool enable_jade() const;
  bool first_launch_flow() const { return first_launch_ != wallet::FirstLaunchStateType::empty; }
  bool china_server_pending() const;
  bool biometric_busy() const { return biometric_busy_; }
  int wrong_pin_attempts() const { return config_.record().wrongPinAttempts; }
  void set_biometric(std::unique_ptr<BiometricAuthenticator> b) {
    biometric_ = std::move(b);
    emit changed();
  }
  // The phone's network settings screen, shown in the first-launch dialog.
  void set_network_screen_source(std::function<QString()> f) { network_screen_source_ = std::move(f); }

  // The first-launch page is on screen as the page of `noWallet`: a choice
  // left over from an earlier visit no longer steers the terms.
  Q_INVOKABLE void firstLaunchShown();
  // A tap on the first-launch page's upper part; the eighth opens the
  // environment popup (page status `selectEnv`).
  Q_INVOKABLE void firstLaunchTapped();
  Q_INVOKABLE void setSelectedEnv(int env);
  // The popup's button: stores the picked environment and ends the app; the
  // unchanged one only closes the popup.
  Q_INVOKABLE void applySelectedEnv();
  // The user picked a language on the first-launch page. For "zh" the
  // China server becomes the choice for the next start, but only while the
  // user has made no server choice of their own, in the current environment.
  Q_INVOKABLE void firstLaunchLanguageChosen(const QString& code);
  // The phone-style first launch, put on screen or in a new language: in
  // Chinese the China server of environment 0 becomes the edited network
  // choice, stored for the next start, whatever choice was saved before.
  Q_INVOKABLE void firstLaunchLanguageShown(const QString& code);
  Q_INVOKABLE void openNetworkDialog();
  // The import result popups: on to the PIN question, or the import page
  // again with empty cells.
  Q_INVOKABLE void importContinue();
  Q_INVOKABLE void retryImport();
  // A typed word cell: the pager moves on only once the text can be no
  // other word of the list; the last cell then starts the import. True
  // when it moved on.
  Q_INVOKABLE bool typeWord(int index, const QString& text);
  // The keyboard's done key or a tapped suggestion: a part of a word
  // completes to its first suggestion.
  Q_INVOKABLE bool doneWord(int index, const QString& text);
  // Every word of the list that starts with the text (none for "").
  Q_INVOKABLE QStringList wordSuggestions(const QString& prefix) const;
  // The PIN welcome pages: `newWallet` for the one after creating a wallet.
  Q_INVOKABLE void pinWelcomeYesPhone(bool newWallet);
  Q_INVOKABLE void pinWelcomeNotNowPhone(bool newWallet);
  // CONTINUE on the PIN success popup: where the set-up started decides.
  Q_INVOKABLE void pinSuccessContinue();
  // The biometric question of a new or an imported wallet. A second tap
  // while the answer is stored does nothing.
  Q_INVOKABLE void biometricAnswer(bool enable);
  // NOT NOW on the backup prompt: the skip confirmation.
  Q_INVOKABLE void askSkipBackup();

  // --- web-app connections: the dispatcher's operations go to the
  // container's connect state (app/providers/connect/settings_services.cpp) ---
  void set_connect(providers::connect::ConnectState* state) { connect_ = state; }
  void addNotification(const pb::From_SignerRequest& request) override;
  void cancelNotification(const std::string& reqId) override;
  void replaceSessions(const pb::From_SessionList& list) override;
  void addSession(const pb::Session& session) override;
  void removeSessions(const std::string& sessionId) override;
  void removeAutosign(const std::string& domain) override;
  std::vector<pb::Session> sessions() const override;
  bool isAutosign(const std::string& domain) const override;
  std::optional<wallet::AutosignFallthrough> autosignCheck(const std::map<std::string, pb::Asset>& assets,
                                                           const std::string& policyAssetId,
                                                           const std::map<std::string, double>& pricesUsd,
                                                           const pb::From_SignerRequest_Sign& sign) const override;
  std::optional<std::string> initialLink() const override;
  std::string handleAppUri(const std::string& link) override;
  void setUniversalLinkResult(const std::string& text) override;
  Async<Done> showNotification(const std::string& title, const std::string& body) override;
  void requestTxFromBackend(const Done&) override;
  void notificationTxsUpdated(const pb::From_UpdatedTxs& m) override;
  void notificationTxShown(const pb::TransItem& item) override;
  // Waits for the secret-store calls under way and delivers their answers
  // (tests and shutdown).
  void settle_secret_store();

 signals:
  void changed();
  void logExportChanged();
  void wordsChanged();
  void backupChanged();
  void backupSelectedChanged();
  void ratesChanged();
  void descriptorsChanged();
  void releaseChanged();
  void envChoiceChanged();
  void biometricBusyChanged();
  void networkChanged();
  void phraseCopiedChanged();

 private:
  amp::AmpIdState* amp_ = nullptr;
  QObject* phone_ = nullptr;
  QObject* pin_setup_object() { return pin_setup_.get(); }
  QObject* pin_unlock_object() { return pin_unlock_.get(); }
  void report_no_secret_store();

  Deps deps_;
  Configuration config_;
  providers::connect::ConnectState* connect_ = nullptr;
  std::unique_ptr<jade::JadeState> jade_;
  bool jade_wallet_ = false;
  bool unlock_error_shown_ = false;
  NetworkSettingsNotifier network_;
  QString proxy_refusal_;
  // True, with the form's refusal text set, when `p` could carry no traffic.
  bool refuse_unusable_proxy(const std::optional<ProxySettings>& p);
  // Clears the refusal text; `changes` is returned, and when nothing
  // changes a cleared text is still announced.
  bool clear_proxy_refusal_unless(bool changes);
  void send_proxy_change(const pb::To_ProxySettings& before);
  EncryptionRepository encryption_;
  std::unique_ptr<PinSetup> pin_setup_;
  std::unique_ptr<PinUnlock> pin_unlock_;
  MnemonicEntry entry_;
  bool import_pending_ = false;
  int word_size_ = 12;
  ConversionRates rates_;
  wallet::BrevistoWallet* wallet_ = nullptr;
  state::DialogService* dialogs_ = nullptr;
  wallet::UiServices* ui_ = nullptr;
  PageStatusNotifier* status_ = nullptr;
  void set_first_launch(wallet::FirstLaunchStateType state);
  wallet::FirstLaunchStateType first_launch_ = wallet::FirstLaunchStateType::empty;
  std::vector<std::function<void()>> first_launch_watchers_;
  std::optional<std::pair<std::string, std::string>> descriptors_;
  bool backup_skipped_ = false;
  bool delete_pending_ = false;
  QString secret_store_problem_;
  int unlock_dialog_ = 0;
  std::map<int, int> backup_selected_;
  SelectEnvTap env_taps_;
  int selected_env_ = 0;
  bool biometric_busy_ = false;
  // Where the last successful PIN set-up started.
  PinSetupCaller pin_success_caller_ = PinSetupCaller::empty;
  std::unique_ptr<BiometricAuthenticator> biometric_ = std::make_unique<NoBiometricSensor>();
  std::function<QString()> network_screen_source_;
  QString log_dir_;
  QString log_export_notice_;
  bool log_export_failed_ = false;
  std::unique_ptr<ReleaseCheck> release_;
  bool release_watched_ = false;
  // The secret store answers over D-Bus and may take seconds: its calls run
  // here, one at a time and in order, never on the UI thread.
  QThreadPool secret_thread_;
  void forget_later(const std::string& stored);
  std::function<void(int)> exit_ = [](int code) { QCoreApplication::exit(code); };
  // Timers that may fire after this object is gone check it first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  // The shown notice's number (0: none); a later copy's notice outlives the
  // time of an earlier one.
  int phrase_copied_ = 0;
  int phrase_copies_ = 0;

 public:
  // How the app ends after an environment switch (tests record it).
  void set_exit(std::function<void(int)> f) { exit_ = std::move(f); }
};

}  // namespace app::providers::settings

#pragma once
// The state of the phone-style settings pages (QML: `App.settings.phone`):
// the Settings page's actions, one at a time; the recovery-phrase text; the
// descriptors' one confirmation per visit; the network access page's tab,
// edited server choice and SAVE; the personal server form's check; the
// proxy tab's edits, stored and sent as they are typed. Pages that lie over
// everything (logs, language, licences, personal server, the delete
// question) open as dialogs of the dialog service.
#include "app/providers/amp/amp_id_state.h"
#include "app/providers/page_status.h"
#include "app/providers/settings/app_settings.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace app::providers::settings {

class PhoneSettings : public QObject {
  Q_OBJECT
  // An action of the Settings page is under way (a PIN or phrase check, a
  // question); the rows take no second tap until it ends.
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(bool jadeWallet READ jade_wallet NOTIFY changed)
  Q_PROPERTY(bool networkSettingsEnabled READ network_settings_enabled CONSTANT)
  Q_PROPERTY(QString ampId READ amp_id NOTIFY changed)
  Q_PROPERTY(QString website READ website CONSTANT)
  // The recovery-phrase page: the held phrase's words and the text above them.
  Q_PROPERTY(QStringList phraseWords READ phrase_words NOTIFY phraseChanged)
  Q_PROPERTY(QString phraseIntro READ phrase_intro NOTIFY phraseChanged)
  // The languages {code, name, icon} and the current one.
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)
  // The network access page.
  Q_PROPERTY(bool proxyTab READ proxy_tab NOTIFY networkChanged)
  Q_PROPERTY(QString serverType READ server_type NOTIFY networkChanged)
  Q_PROPERTY(int serverEnv READ server_env NOTIFY networkChanged)
  Q_PROPERTY(bool needSave READ need_save NOTIFY networkChanged)
  Q_PROPERTY(bool needRestart READ need_restart NOTIFY networkChanged)
  // The edited choice's personal server values, for the form's start.
  Q_PROPERTY(QString editedHost READ edited_host NOTIFY networkChanged)
  Q_PROPERTY(QString editedPort READ edited_port NOTIFY networkChanged)
  Q_PROPERTY(bool editedTls READ edited_tls NOTIFY networkChanged)
  // The proxy tab: why the typed address is not in effect ("" when it is).
  Q_PROPERTY(QString proxyProblem READ proxy_problem_text NOTIFY networkChanged)

 public:
  struct Deps {
    AppSettings& settings;
    wallet::BrevistoWallet& wallet;
    state::DialogService& dialogs;
    UtilsProvider& ui;
    PageStatusNotifier& status;
    amp::AmpIdState& amp;
    std::function<bool(const QString&)> set_language;
  };
  explicit PhoneSettings(Deps deps, QObject* parent = nullptr);

  bool busy() const { return busy_; }
  bool jade_wallet() const;
  bool network_settings_enabled() const;
  QString amp_id() const;
  QString website() const;
  QStringList phrase_words() const;
  QString phrase_intro() const;
  QVariantList languages() const;
  bool proxy_tab() const { return proxy_tab_; }
  QString server_type() const;
  int server_env() const;
  bool need_save() const;
  bool need_restart() const;
  QString edited_host() const;
  QString edited_port() const;
  bool edited_tls() const;
  QString proxy_problem_text() const { return proxy_problem_; }

  // --- the Settings page's rows ---
  Q_INVOKABLE void viewBackup();
  Q_INVOKABLE void viewDescriptors();
  Q_INVOKABLE void togglePin();
  // Off: PIN protection is switched off first (asking for the PIN), and
  // only then biometric protection on.
  Q_INVOKABLE void toggleBiometric();
  Q_INVOKABLE void viewAboutUs();
  Q_INVOKABLE void openNetwork();
  Q_INVOKABLE void openCurrency();
  Q_INVOKABLE void openLanguages();
  Q_INVOKABLE void openLogs();
  Q_INVOKABLE void openAmpRegister();
  Q_INVOKABLE void copyAmpId();
  Q_INVOKABLE void openWebsite();
  // The delete question; after YES the owner proves it (PIN or stored phrase).
  Q_INVOKABLE void deleteWallet();
  Q_INVOKABLE void openLicenses();

  // --- the language page ---

  // --- the descriptors page (`which`: "native" or "nested") ---
  Q_INVOKABLE void copyDescriptor(const QString& which);
  Q_INVOKABLE void shareDescriptor(const QString& which);
  // Writes a shared descriptor to the file the save dialog chose (owner-only).
  Q_INVOKABLE bool saveText(const QUrl& destination, const QString& text);

  // --- the network access page ---
  Q_INVOKABLE void setProxyTab(bool proxy);
  Q_INVOKABLE void selectServer(const QString& type, int env);
  Q_INVOKABLE void openCustomHost();
  Q_INVOKABLE void saveServer();
  // Leaves the page: back to the settings when logged in; otherwise the
  // page, shown as a dialog, closes itself (true).
  Q_INVOKABLE bool leaveNetwork();

  // --- the personal server form ---
  // Why the form cannot be applied ("" when it can).
  Q_INVOKABLE QString personalProblem(const QString& host, const QString& port) const;
  // Edits the pending choice; false (nothing changes) when the form is not whole.
  Q_INVOKABLE bool applyPersonal(const QString& host, const QString& port, bool tls);

  // --- the proxy tab ---
  Q_INVOKABLE void setUseProxy(bool on);
  Q_INVOKABLE void editProxy(const QString& host, const QString& port);

  // How many proxy requests the tab has sent (tests).
  int proxy_sends() const { return proxy_sends_; }

 signals:
  void busyChanged();
  void changed();
  void phraseChanged();
  void networkChanged();
  // A descriptor the user chose to share: the page offers it as a file.
  void shareTextRequested(const QString& name, const QString& text);
  // SAVE finished while not logged in: the page shown as a dialog closes.
  void networkDone();

 private:
  // Runs `action` unless one is under way; `busy` until its answer.
  void guarded(const std::function<state::Async<state::Done>()>& action);
  state::Async<bool> ensure_ack();
  QString descriptor(const QString& which) const;
  bool logged_in() const;
  void send_proxy(const pb::To_ProxySettings& before);

  Deps deps_;
  bool busy_ = false;
  bool proxy_tab_ = false;
  bool descriptor_ack_ = false;
  QString proxy_problem_;
  std::string last_proxy_sent_;
  int proxy_sends_ = 0;
};

// Registers the phone-style settings screens and dialog kinds and makes the
// pages' state (owned by `deps.settings`, reached as `App.settings.phone`).
void install_phone_settings_screens(state::ScreenRegistry& phone, state::DialogService& dialogs,
                                    PhoneSettings::Deps deps);

}  // namespace app::providers::settings

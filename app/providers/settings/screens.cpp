/*
 * Fills the screen registry and the dialog service with names that lead to QML files, one function
 * for the desktop interface and one for the phone-style one. Each function walks a local table of
 * name and relative path, turns the path into a qrc URL under its own root, and hands the pair to
 * the registry; dialogs are then registered one by one in the same way. No page is opened here.
 * Where both functions run, the phone one has to come second, because the "pinUnlock" kind is in
 * both and the later form is the one meant to stay.
 */
#include "app/providers/settings/screens.h"

#include "app/providers/amp/amp_screens.h"
#include "app/providers/settings/app_settings.h"

#include <QtQml>

namespace app::providers::settings {

void register_desktop_screens(state::ScreenRegistry& screens, state::DialogService& dialogs) {
  // Builds the full URL from a path relative to the desktop root: "Settings/LogsPage.qml" becomes
  // "qrc:/Brevisto/Desktop/Settings/LogsPage.qml". The path is joined unchecked, so it must match
  // the resource's folder and file name exactly, and stay within Latin-1.
  const auto qml = [](const char* file) { return QStringLiteral("qrc:/Brevisto/Desktop/") + QString::fromLatin1(file); };
  struct Screen {
    const char* name;
    const char* file;
  };
  // Each row spells out Screen{...} because a braced list in a range-for needs one known element
  // type. Two names may share a file, as both network access screens do; such a page serves both
  // entries.
  for (const Screen& s : {
           Screen{"DFirstLaunch", "Onboarding/FirstLaunchPage.qml"},
           Screen{"DLicense", "Onboarding/LicensePage.qml"},
           Screen{"DWalletImport", "Onboarding/WalletImportPage.qml"},
           Screen{"DImportWalletError", "Onboarding/ImportErrorPage.qml"},
           Screen{"NewWalletPinWelcome", "Onboarding/PinWelcomePage.qml"},
           Screen{"DPinSetup", "Onboarding/PinSetupPage.qml"},
           Screen{"DSettingsPinSuccess", "Onboarding/PinSuccessPage.qml"},
           Screen{"DNewWalletBackupPrompt", "Onboarding/BackupPromptPage.qml"},
           Screen{"DNewWalletBackup", "Onboarding/BackupViewPage.qml"},
           Screen{"DSettingsViewBackup", "Settings/RecoveryPhrasePage.qml"},
           Screen{"DNewWalletBackupCheck", "Onboarding/BackupCheckPage.qml"},
           Screen{"DNewWalletBackupCheckFailed", "Onboarding/BackupCheckFailedPage.qml"},
           Screen{"DNewWalletBackupCheckSucceed", "Onboarding/BackupCheckSucceedPage.qml"},
           Screen{"DSettings", "Settings/SettingsPage.qml"},
           Screen{"DSettingsNetworkAccess", "Settings/NetworkAccessPage.qml"},
           Screen{"DNetworkAccessOnboarding", "Settings/NetworkAccessPage.qml"},
           Screen{"DWalletDescriptors", "Settings/DescriptorsPage.qml"},
           Screen{"DSettingsAboutUs", "Settings/AboutUsPage.qml"},
           Screen{"DSettingsLogs", "Settings/LogsPage.qml"},
           Screen{"DSettingsDefaultCurrency", "Settings/CurrencyPage.qml"},
       }) {
    screens.add(QString::fromLatin1(s.name), qml(s.file));
  }
  dialogs.register_kind(QStringLiteral("pinUnlock"), qml("Onboarding/PinUnlockDialog.qml"));
  dialogs.register_kind(QStringLiteral("confirm"), qml("Onboarding/ConfirmDialog.qml"));
  // The same file is also the "DSettingsPinSuccess" screen above, so a change to that page has to
  // work both as a screen and as a dialog.
  dialogs.register_kind(QStringLiteral("DSettingsPinDisableSuccess"), qml("Onboarding/PinSuccessPage.qml"));
  // One view for both: the settings' delete dialog and the first launch's confirmation.
  dialogs.register_kind(QStringLiteral("DSettingsDeleteWallet"), qml("Settings/DeleteWalletDialog.qml"));
  dialogs.register_kind(QStringLiteral("DeleteWalletConfirmationDialog"), qml("Settings/DeleteWalletDialog.qml"));
  dialogs.register_kind(QStringLiteral("desktopLanguages"), qml("Settings/LanguagesDialog.qml"));
  // A dialog here, while the phone-style interface has its environment choice as the screen
  // "SelectEnv"; the two names differ in case and go to different registries.
  dialogs.register_kind(QStringLiteral("selectEnv"), qml("Onboarding/SelectEnvDialog.qml"));
  dialogs.register_kind(QStringLiteral("desktopCustomHost"), qml("Settings/CustomHostDialog.qml"));
}

}  // namespace app::providers::settings

namespace app::providers::settings {

void install_phone_onboarding_screens(state::ScreenRegistry& screens, state::DialogService& dialogs,
                                      AppSettings& settings) {
  // The same joining as on the desktop but under the Phone root, so equal relative paths such as
  // "Onboarding/FirstLaunchPage.qml" name different files in the two interfaces.
  const auto qml = [](const char* file) { return QStringLiteral("qrc:/Brevisto/Phone/") + QString::fromLatin1(file); };
  struct Screen {
    const char* name;
    const char* file;
  };
  // Several outcomes share one page here: import success and error, backup check failed and
  // succeeded, and both biometric prompts. "NewWalletPinWelcome" is the one screen name that the
  // desktop table holds too, there with its own page.
  for (const Screen& s : {
           Screen{"FirstLaunchPage", "Onboarding/FirstLaunchPage.qml"},
           Screen{"SelectEnv", "Onboarding/SelectEnvPage.qml"},
           Screen{"LicenseTerms", "Onboarding/LicenseTermsPage.qml"},
           Screen{"WalletImport", "Onboarding/WalletImportPage.qml"},
           Screen{"ImportWalletSuccess", "Onboarding/ImportResultPage.qml"},
           Screen{"ImportWalletError", "Onboarding/ImportResultPage.qml"},
           Screen{"WalletBackupNewPrompt", "Onboarding/BackupPromptPage.qml"},
           Screen{"WalletBackup", "Onboarding/BackupPhrasePage.qml"},
           Screen{"WalletBackupCheck", "Onboarding/BackupCheckPage.qml"},
           Screen{"WalletBackupCheckFailed", "Onboarding/BackupResultPage.qml"},
           Screen{"WalletBackupCheckSucceed", "Onboarding/BackupResultPage.qml"},
           Screen{"NewWalletBiometricPrompt", "Onboarding/BiometricPromptPage.qml"},
           Screen{"ImportWalletBiometricPrompt", "Onboarding/BiometricPromptPage.qml"},
           Screen{"PinWelcome", "Pin/PinWelcomePage.qml"},
           Screen{"NewWalletPinWelcome", "Pin/PinWelcomePage.qml"},
           Screen{"PinSetup", "Pin/PinSetupPage.qml"},
           Screen{"PinSuccess", "Pin/PinSuccessPage.qml"},
           Screen{"AmpRegister", "Amp/AmpRegisterPage.qml"},
           Screen{"StokrLogin", "Amp/StokrLoginPage.qml"},
           Screen{"VizaRegister", "Amp/VizaRegisterPage.qml"},
           Screen{"VizaSubmitAmp", "Amp/VizaSubmitAmpPage.qml"},
       }) {
    screens.add(QString::fromLatin1(s.name), qml(s.file));
  }
  amp::register_amp_screen_type();
  dialogs.register_kind(QStringLiteral("pinUnlock"), qml("Pin/PinProtectionDialog.qml"));
  dialogs.register_kind(QStringLiteral("backupSkip"), qml("Onboarding/BackupSkipDialog.qml"));
  dialogs.register_kind(QStringLiteral("phoneNetwork"), qml("Onboarding/NetworkSettingsDialog.qml"));
  // The lambda looks the page up when it is called, not now, so "SettingsNetwork", which is not in
  // the table above, may be registered later. It holds the registry by reference: the registry has
  // to live as long as the settings can call it.
  settings.set_network_screen_source([&screens] { return screens.source(QStringLiteral("SettingsNetwork")); });
}

}  // namespace app::providers::settings

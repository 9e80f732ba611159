#include "app/providers/settings/screens.h"

namespace app::providers::settings {

void register_desktop_screens(state::ScreenRegistry& screens, state::DialogService& dialogs) {
  const auto qml = [](const char* file) { return QStringLiteral("qrc:/Brevisto/Desktop/") + QString::fromLatin1(file); };
  struct Screen {
    const char* name;
    const char* file;
  };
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
           Screen{"DSettingsViewBackup", "Onboarding/BackupViewPage.qml"},
           Screen{"DNewWalletBackupCheck", "Onboarding/BackupCheckPage.qml"},
           Screen{"DNewWalletBackupCheckFailed", "Onboarding/BackupResultPage.qml"},
           Screen{"DNewWalletBackupCheckSucceed", "Onboarding/BackupResultPage.qml"},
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
  dialogs.register_kind(QStringLiteral("selectEnv"), qml("Onboarding/SelectEnvDialog.qml"));
}

}  // namespace app::providers::settings

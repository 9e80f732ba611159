/*
 * Ties each Jade page and dialog name to the address of its QML file, desktop names in one
 * function and phone-style names in the other, so that the navigator and the dialog service can
 * open them by name.
 */
#include "app/providers/jade/screens.h"

namespace app::providers::jade {

void install_jade_screens(state::ScreenRegistry& screens, state::DialogService& dialogs) {
  screens.add(QStringLiteral("DJadeImport"), QStringLiteral("qrc:/Brevisto/Desktop/Jade/DJadeImportPage.qml"));
  dialogs.register_kind(QStringLiteral("jadeUnlockError"), QStringLiteral("qrc:/Brevisto/Dialogs/JadeUnlockErrorDialog.qml"));
  dialogs.register_kind(QStringLiteral("jadeDeviceSettings"),
                        QStringLiteral("qrc:/Brevisto/Desktop/Jade/DSettingsJadeDevice.qml"));
  dialogs.register_kind(QStringLiteral("jadeInfoDesktop"), QStringLiteral("qrc:/Brevisto/Desktop/Jade/DJadeInfoDialog.qml"));
}

void install_phone_jade_screens(state::ScreenRegistry& screens, state::DialogService& dialogs) {
  // Builds the full address from a bare file name, since the phone-style files share one folder:
  // "JadeLoginPage.qml" becomes "qrc:/Brevisto/Phone/Jade/JadeLoginPage.qml".
  const auto qml = [](const char* file) { return QStringLiteral("qrc:/Brevisto/Phone/Jade/") + QString::fromLatin1(file); };
  screens.add(QStringLiteral("JadeBluetoothPermission"), qml("JadeBluetoothPermissionPage.qml"));
  screens.add(QStringLiteral("JadeDevices"), qml("JadeDevicesPage.qml"));
  screens.add(QStringLiteral("JadeConnecting"), qml("JadeConnectingPage.qml"));
  screens.add(QStringLiteral("JadeLogin"), qml("JadeLoginPage.qml"));
  dialogs.register_kind(QStringLiteral("jadeInfoPhone"), qml("JadeInfoDialog.qml"));
}

}  // namespace app::providers::jade

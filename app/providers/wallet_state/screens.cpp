#include "app/providers/wallet_state/screens.h"

namespace app::providers::wallet_state {

void install_wallet_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs) {
  const QString base = QStringLiteral("qrc:/Brevisto/Desktop/Wallet/");
  desktop.add(QStringLiteral("DHome"), base + "DHomePage.qml");
  desktop.add(QStringLiteral("DTxHistory"), base + "DTxHistoryPage.qml");
  desktop.add(QStringLiteral("DAddresses"), base + "DAddressesPage.qml");
  const char* kinds[][2] = {
      {"DTxPopup", "DTxDialog.qml"},
      {"DSendPopup", "DSendDialog.qml"},
      {"DReceiveAddressDialog", "DReceiveDialog.qml"},
      {"DExportCsvPopup", "DExportCsvDialog.qml"},
      {"DSelectInputsPopup", "DSelectInputsDialog.qml"},
      {"DAddressDetails", "DAddressDetailsDialog.qml"},
      {"DOpenTxImport", "DImportOutputsDialog.qml"},
  };
  for (const auto& [kind, file] : kinds) dialogs.register_kind(QString::fromLatin1(kind), base + file);
}

}  // namespace app::providers::wallet_state

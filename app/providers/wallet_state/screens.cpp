/*
 * Ties the names of wallet screens and dialogs to the QML files that draw them, and links the
 * wallet state to the main frame and the settings' rates. The two install functions only fill the
 * registries handed to them, one set for the desktop and one for the phone. The connect function
 * leaves callbacks behind that keep working on the wallet after it returns, so the objects passed
 * in have to stay alive as long as those callbacks can run.
 */
#include "app/providers/wallet_state/screens.h"

#include "app/providers/settings/app_settings.h"
#include "app/providers/shell/main_frame.h"
#include "app/providers/wallet_state/wallet_state.h"

namespace app::providers::wallet_state {

void install_wallet_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs) {
  const QString base = QStringLiteral("qrc:/Brevisto/Desktop/Wallet/");
  desktop.add(QStringLiteral("DHome"), base + "DHomePage.qml");
  desktop.add(QStringLiteral("DTxHistory"), base + "DTxHistoryPage.qml");
  desktop.add(QStringLiteral("DAddresses"), base + "DAddressesPage.qml");
  // Each pair is a dialog kind and its file relative to the base: "DTxPopup" becomes
  // qrc:/Brevisto/Desktop/Wallet/DTxDialog.qml.
  const char* kinds[][2] = {
      {"DTxPopup", "DTxDialog.qml"},
      {"DSendPopup", "DSendDialog.qml"},
      {"DReceiveAddressDialog", "DReceiveDialog.qml"},
      {"DGenerateAddressPopup", "DGenerateAddressDialog.qml"},
      {"DExportCsvPopup", "DExportCsvDialog.qml"},
      {"DSelectInputsPopup", "DSelectInputsDialog.qml"},
      {"DAddressDetails", "DAddressDetailsDialog.qml"},
      {"DOpenTxImport", "DImportOutputsDialog.qml"},
      {"DAssetInfo", "DAssetInfoDialog.qml"},
      {"DExportTxSuccess", "DExportTxSuccessDialog.qml"},
      {"DViewTxPopup", "DViewTxPopup.qml"},
  };
  for (const auto& [kind, file] : kinds) dialogs.register_kind(QString::fromLatin1(kind), base + file);
}

// The flag decides only the two fee-rate dialogs at the end; everything before them is registered
// either way.
void install_phone_wallet_screens(state::ScreenRegistry& phone, state::DialogService& dialogs, bool phone_interface) {
  const QString base = QStringLiteral("qrc:/Brevisto/Phone/");
  // The files carry their own folder here, because wallet and peg pages share one base.
  const char* screens[][2] = {
      {"WalletMain", "Wallet/WalletMainPage.qml"},
      {"WalletLocked", "Wallet/WalletLockedPage.qml"},
      {"Transactions", "Wallet/TransactionsPage.qml"},
      {"TxDetailsPopup", "Wallet/TxDetailsPage.qml"},
      {"TxMemo", "Wallet/TxMemoPage.qml"},
      {"GenerateAddressScreen", "Wallet/GenerateAddressPage.qml"},
      {"AssetReceiveScreen", "Wallet/ReceiveAddressPage.qml"},
      {"PaymentPage", "Wallet/PaymentAddressPage.qml"},
      {"PaymentAmountPage", "Wallet/PaymentAmountPage.qml"},
      {"PaymentSendPopup", "Wallet/PaymentConfirmPage.qml"},
      {"PegInAddress", "Peg/PegInAddressPage.qml"},
  };
  for (const auto& [screen, file] : screens) phone.add(QString::fromLatin1(screen), base + file);
  // No scanner fills it: a tap beside it or back closes it, and its
  // opener hears that it closed.
  dialogs.register_kind(QStringLiteral("PhoneScan"), base + "Wallet/ScanDialog.qml",
                        {{QStringLiteral("dismissible"), true}});
  dialogs.register_kind(QStringLiteral("VuziruvaDialog"), base + "Connect/ConnectRequestDialog.qml");
  dialogs.register_kind(QStringLiteral("VuziruvaSessionsDialog"), base + "Connect/SessionsDialog.qml");
  if (phone_interface) {
    // A tap beside a fee-rate dialog closes it and changes nothing.
    const QVariantMap dismissible{{QStringLiteral("dismissible"), true}};
    dialogs.register_kind(QStringLiteral("DFeeRatesDialog"), base + "Peg/FeeRatesDialog.qml", dismissible);
    dialogs.register_kind(QStringLiteral("DPegOutEditFeeRateDialog"), base + "Peg/FeeRatesDialog.qml", dismissible);
  }
}

void connect_wallet_state(WalletState& wallet, shell::MainFrame& frame, settings::AppSettings& settings) {
  frame.hooks().resetSendState = [&wallet] { wallet.closeReview(); };
  // A list that already has entries is kept as it is; only an empty one is loaded again.
  frame.hooks().reloadTransactionsIfEmpty = [&wallet] {
    if (wallet.txs().allTxs->size() == 0) wallet.retryLoad();
  };
  // A missing rate and one whose text does not parse end the same way: the wallet's default rate
  // is cleared, so no outdated value stays.
  auto rate = [&wallet, &settings] {
    const auto r = settings.rates().default_rate();
    auto value = r ? Decimal::parse(r->rate) : std::nullopt;
    if (r && value) wallet.set_default_rate(std::pair{r->name, *value});
    else wallet.set_default_rate(std::nullopt);
  };
  // The signal reports later changes only, so this call takes over the rate already present.
  rate();
  // With the wallet as context object, Qt drops the connection when either side is destroyed.
  QObject::connect(&settings, &settings::AppSettings::ratesChanged, &wallet, rate);
}

}  // namespace app::providers::wallet_state

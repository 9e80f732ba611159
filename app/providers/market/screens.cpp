/*
 * Registers the QML files of the markets pages and their dialogs, once for the desktop layout and
 * once for the phone layout. Pages go into the given screen registry and dialogs into the dialog
 * service, each under a name that is looked up later. Both functions only fill these tables and
 * open nothing.
 */
#include "app/providers/market/screens.h"

namespace app::providers::market {

void install_market_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs) {
  const QString base = QStringLiteral("qrc:/Brevisto/Desktop/Markets/");
  desktop.add(QStringLiteral("DMarkets"), base + "DMarketsPage.qml");
  desktop.add(QStringLiteral("DStokrCountryRestrictionsInfoPopup"), base + "DStokrCountryRestrictionsInfoPopup.qml");
  desktop.add(QStringLiteral("DStokrNeedRegisterPopup"), base + "DStokrNeedRegisterPopup.qml");
  // Each pair is a kind and its file. The kind is the key, so the file may be named differently:
  // `DEditOrderErrorDialog` opens the general `DMessageErrorDialog.qml`.
  const char* kinds[][2] = {
      {"DPreviewOrderDialog", "DPreviewOrderDialog.qml"},
      {"DLimitPanelReviewOrderDialog", "DLimitReviewOrderDialog.qml"},
      {"OrderSubmitDialog", "DOrderSubmitDialog.qml"},
      {"DEditOrderDialog", "DEditOrderDialog.qml"},
      {"DDeleteOrderDialog", "DDeleteOrderDialog.qml"},
      {"DStartOrderFailureDialog", "DStartOrderFailureDialog.qml"},
      {"DEditOrderErrorDialog", "DMessageErrorDialog.qml"},
  };
  // `fromLatin1` reads one byte per character, so the names in the table must stay within Latin-1.
  for (const auto& [kind, file] : kinds) dialogs.register_kind(QString::fromLatin1(kind), base + file);
}

void install_phone_market_screens(state::ScreenRegistry& phone, state::DialogService& dialogs) {
  const QString base = QStringLiteral("qrc:/Brevisto/Phone/Markets/");
  const char* screens[][2] = {
      {"MarketsTab", "MarketsTab.qml"},
      {"MarketSwapPage", "MarketSwapPage.qml"},
      {"MarketLimitPage", "MarketLimitPage.qml"},
      {"MarketSelectPopup", "MarketSelectPopup.qml"},
      {"MarketChartsPopup", "MarketChartsPopup.qml"},
      {"StokrCountryRestrictionsInfoPopup", "StokrCountryRestrictionsInfoPopup.qml"},
      {"StokrNeedRegisterPopup", "StokrNeedRegisterPopup.qml"},
  };
  for (const auto& [screen, file] : screens) phone.add(QString::fromLatin1(screen), base + file);
  // Two kinds may share one file: the errors of starting an order and of accepting a quote both
  // use `MobileStartOrderErrorDialog.qml`, yet stay separate kinds.
  const char* kinds[][2] = {
      {"MobileOrderPreviewDialog", "MobileOrderPreviewDialog.qml"},
      {"MobileOrderSubmitDialog", "MobileOrderSubmitDialog.qml"},
      {"MobileStartOrderErrorDialog", "MobileStartOrderErrorDialog.qml"},
      {"MobileAcceptQuoteErrorDialog", "MobileStartOrderErrorDialog.qml"},
      {"MobileDeleteOrderDialog", "MobileDeleteOrderDialog.qml"},
      {"StokrBlockedCountriesPopup", "StokrBlockedCountriesPopup.qml"},
  };
  for (const auto& [kind, file] : kinds) dialogs.register_kind(QString::fromLatin1(kind), base + file);
}

}  // namespace app::providers::market

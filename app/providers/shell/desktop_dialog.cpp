/*
 * Turns requests for desktop popups into dialog routes and turns their closing into typed answers.
 * The public methods pass a kind to open(), directly or through showPopup(), which picks the layer
 * from the kind; open() then hands everything to the dialog service. Callers that wait get the
 * popup's QVariant mapped to Done or to a DialogReturnValue, while the void methods drop the
 * result. The route name ties opening to closing, because closePopups() selects dialogs by it.
 */
#include "app/providers/shell/desktop_dialog.h"
#include "app/brevisto_protobuf/trans_item.h"

namespace app::providers::shell {

using Layer = state::DialogService::Layer;

std::string tx_popup_item_id(const brevisto::proto::TransItem& item) { return brevisto_protobuf::details_id(item); }

DesktopDialog::DesktopDialog(state::DialogService& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs), current_tx_(this) {
  dialogs_.register_kind(QStringLiteral("DNeedRestartPopupDialog"),
                         QStringLiteral("qrc:/Brevisto/Desktop/DNeedRestartPopupDialog.qml"));
}

state::Async<QVariant> DesktopDialog::showPopup(const QString& kind, QVariantMap args) {
  // A kind missing from this list falls to the root layer, so a new popup meant for the own layer
  // must be added here.
  static const QStringList own{QStringLiteral("DSendPopup"), QStringLiteral("DSelectInputsPopup"),
                               QStringLiteral("DExportCsvPopup")};
  return open(kind, own.contains(kind) ? Layer::own : Layer::root, std::move(args));
}

state::Async<QVariant> DesktopDialog::open(const QString& kind, Layer layer, QVariantMap args, const QString& route) {
  // Overwrites a "popup" entry the caller may have passed, so the argument always matches the kind
  // being opened.
  args.insert(QStringLiteral("popup"), kind);
  return dialogs_.show_route(kind, std::move(args), route, layer);
}

static state::Async<state::Done> done_when(state::Async<QVariant> closed) {
  return closed.map([](const QVariant&) { return state::Done{}; });
}

state::Async<state::Done> DesktopDialog::showTx(const brevisto::proto::TransItem& item, bool showAsPeg) {
  // Old popups go before the id changes, so a transaction popup still open is not switched to the
  // new item while it closes. The id is set before open(), so the new popup finds it both in the
  // notifier and in its "txid" argument.
  closePopups();
  current_tx_.set(tx_popup_item_id(item));
  QVariantMap args{{QStringLiteral("txid"), QString::fromStdString(current_tx_.value())}};
  return done_when(open(showAsPeg ? QStringLiteral("DPegPopup") : QStringLiteral("DTxPopup"), Layer::root, args));
}

void DesktopDialog::showSendTx() { showPopup(QStringLiteral("DSendPopup")); }
void DesktopDialog::showSelectInputs() { showPopup(QStringLiteral("DSelectInputsPopup")); }
void DesktopDialog::showRecvAddress() { showPopup(QStringLiteral("DReceiveAddressDialog")); }
void DesktopDialog::showGenerateAddress() { showPopup(QStringLiteral("DGenerateAddressPopup")); }
void DesktopDialog::openTxImport() { showPopup(QStringLiteral("DOpenTxImport")); }

state::Async<DialogReturnValue> DesktopDialog::openViewTx() {
  return open(QStringLiteral("DViewTxPopup"), Layer::root).map([](const QVariant& v) {
    // A popup closed without an answer gives an empty string here and so counts as cancelled, as
    // does any text other than "accepted".
    return v.toString() == QLatin1String("accepted") ? DialogReturnValue::accepted() : DialogReturnValue::cancelled();
  });
}

state::Async<state::Done> DesktopDialog::openExportTxSuccess() {
  return done_when(open(QStringLiteral("DExportTxSuccess"), Layer::root));
}
state::Async<state::Done> DesktopDialog::showExportCsv() {
  return done_when(showPopup(QStringLiteral("DExportCsvPopup")));
}
void DesktopDialog::showAssetInfoDialog(const QVariantMap& asset) {
  open(QStringLiteral("DAssetInfo"), Layer::root, {{QStringLiteral("asset"), asset}});
}
state::Async<state::Done> DesktopDialog::showNeedRestartDialog() {
  return done_when(open(QStringLiteral("DNeedRestartPopupDialog"), Layer::root));
}
state::Async<state::Done> DesktopDialog::showAcceptQuoteErrorDialog() {
  // Uses its own route name, which closePopups() does not ask for.
  return done_when(open(QStringLiteral("DAcceptQuoteErrorDialog"), Layer::own, {}, kDesktopQuoteErrorRoute));
}

void DesktopDialog::closePopups() {
  dialogs_.close_top_routes(Layer::root, kDesktopPopupRoute);
  dialogs_.close_top_routes(Layer::own, kDesktopPopupRoute);
}

}  // namespace app::providers::shell

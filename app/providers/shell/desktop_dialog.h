#pragma once
// The desktop popups: every secondary screen of the desktop main page opens
// through one operation here, as a dialog route named "/desktopPopup" (the
// quote error "/desktopQuoteError"), over the whole root view ("root") or
// over the desktop root's pages ("own"). The popups themselves come with
// their screens: each kind's QML file is registered in the dialog service
// (the restart notice here).
#include "app/brevisto_protobuf/messages.h"
#include "app/state/async.h"
#include "app/state/dialog_service.h"
#include "app/state/family.h"
#include "app/state/notifier.h"

#include <QObject>
#include <QString>

#include <string>

namespace app::providers::shell {

// The answer of a popup that asks for a decision.
struct DialogReturnValue {
  enum class Kind { accepted, cancelled };
  Kind kind = Kind::cancelled;
  static DialogReturnValue accepted() { return {Kind::accepted}; }
  static DialogReturnValue cancelled() { return {Kind::cancelled}; }
  bool operator==(const DialogReturnValue&) const = default;
  std::string variant_name() const { return kind == Kind::accepted ? "accepted" : "cancelled"; }
  std::string text() const { return "DialogReturnValue." + variant_name() + "()"; }
};

inline const QString kDesktopPopupRoute = QStringLiteral("/desktopPopup");
inline const QString kDesktopQuoteErrorRoute = QStringLiteral("/desktopQuoteError");

// The id of the transaction the transaction popups show.
class CurrentTxPopupItemNotifier : public state::ValueNotifier<std::string> {
 public:
  explicit CurrentTxPopupItemNotifier(QObject* parent = nullptr)
      : ValueNotifier("currentTxPopupItemProvider", std::string(), parent) {}
};

// The transaction id a popup of the item shows: a peg's received side for a
// peg-in, its sent side for a peg-out, else the transaction's own id.
std::string tx_popup_item_id(const brevisto::proto::TransItem& item);

class DesktopDialog : public QObject {
  Q_OBJECT
 public:
  DesktopDialog(state::DialogService& dialogs, QObject* parent = nullptr);

  CurrentTxPopupItemNotifier& current_tx_popup_item() { return current_tx_; }

  // Closes the popups first; completes when the transaction popup closes.
  state::Async<state::Done> showTx(const brevisto::proto::TransItem& item, bool showAsPeg);
  Q_INVOKABLE void showSendTx();
  Q_INVOKABLE void showSelectInputs();
  Q_INVOKABLE void showRecvAddress();
  Q_INVOKABLE void showGenerateAddress();
  Q_INVOKABLE void openTxImport();
  // The popup's answer; cancelled when it closed without one.
  state::Async<DialogReturnValue> openViewTx();
  state::Async<state::Done> openExportTxSuccess();
  state::Async<state::Done> showExportCsv();
  // `asset`: the asset record, as the popup reads it.
  void showAssetInfoDialog(const QVariantMap& asset);
  state::Async<state::Done> showNeedRestartDialog();
  // The same from QML, not waited for (the network settings' SAVE).
  Q_INVOKABLE void openNeedRestartDialog() { showNeedRestartDialog(); }
  state::Async<state::Done> showAcceptQuoteErrorDialog();
  // Closes the "/desktopPopup" dialogs on top of the root layer, then of the own one.
  Q_INVOKABLE void closePopups();
  // Any popup of the wallet screens by its kind, on its layer (own for the
  // send, input-selection and export popups, root for the others), as a
  // "/desktopPopup" route so that `closePopups` closes it too.
  state::Async<QVariant> showPopup(const QString& kind, QVariantMap args = {});

 private:
  state::Async<QVariant> open(const QString& kind, state::DialogService::Layer layer, QVariantMap args = {},
                              const QString& route = kDesktopPopupRoute);

  state::DialogService& dialogs_;
  CurrentTxPopupItemNotifier current_tx_;
};

// The popup kinds of the operations above.
inline constexpr const char* kDesktopPopupKinds[] = {
    "DTxPopup",       "DPegPopup",        "DSendPopup",       "DSelectInputsPopup",      "DReceiveAddressDialog",
    "DGenerateAddressPopup", "DOpenTxImport", "DViewTxPopup", "DExportTxSuccess", "DExportCsvPopup",
    "DAssetInfo",     "DNeedRestartPopupDialog", "DAcceptQuoteErrorDialog"};

}  // namespace app::providers::shell

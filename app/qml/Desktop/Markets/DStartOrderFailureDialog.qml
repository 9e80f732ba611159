import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Why a taken order could not go on: the server's error, the quote's error,
// a low balance (with the amounts), or the AMP ID registration it needs.
MarketDialogFrame {
    id: dialog
    objectName: "dStartOrderFailureDialog"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var f: market.startOrderFailure
    MarketSizes { id: sizes }
    frameWidth: sizes.smallDialogWidth
    title: f.title || ""
    bodyHeight: f.kind === "lowBalance" ? sizes.lowBalanceBodyHeight : sizes.failureBodyHeight
    onCloseRequested: market.closeStartOrderFailure()
    content: [
        DErrorIcon { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.gapL - Theme.gapS },
        MarketLabel {
            objectName: "startOrderFailureText"
            Layout.fillWidth: true
            visible: dialog.f.error !== undefined
            text: dialog.f.error || ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        },
        ColumnLayout {
            Layout.fillWidth: true
            visible: dialog.f.kind === "lowBalance"
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Deliver"); amount: dialog.f.deliverAmount || ""; ticker: dialog.f.deliverTicker || ""; assetId: dialog.f.deliverAssetId || "" }
            MarketDivider {}
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Receive"); amount: dialog.f.receiveAmount || ""; ticker: dialog.f.receiveTicker || ""; assetId: dialog.f.receiveAssetId || "" }
            MarketDivider {}
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Available"); amount: dialog.f.availableAmount || ""; ticker: dialog.f.deliverTicker || ""; assetId: dialog.f.deliverAssetId || "" }
            MarketLabel {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("For partial fills, please place a limit order at the bid/offer price, or use the market order function.")
            }
        },
        ColumnLayout {
            visible: dialog.f.kind === "unregisteredGaid"
            MarketLabel { text: qsTr("Please register your AMP ID at") }
            MarketLink { url: dialog.f.link || "" }
        },
        Item { Layout.fillHeight: true },
        DCustomTextBigButton {
            objectName: "startOrderFailureClose"
            filled: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.closeButtonWidth
            Layout.preferredHeight: sizes.closeButtonHeight
            text: qsTr("Close")
            focus: true
            onClicked: dialog.market.closeStartOrderFailure()
        }
    ]
}

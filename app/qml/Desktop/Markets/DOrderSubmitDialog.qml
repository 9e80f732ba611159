import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The server's answer to a limit order: the stored order, its refusal, or
// the AMP ID registration it needs.
MarketDialogFrame {
    id: dialog
    objectName: "dOrderSubmitDialog"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var s: market.submitResult
    MarketSizes { id: sizes }
    // A refusal has only the close button in its title row; its own title
    // stands under the error mark.
    title: s.kind === "success" ? qsTr("Order submit success")
         : s.kind === "error" ? "" : qsTr("Unregistered AMP ID")
    successMark: s.kind === "success"
    bodyHeight: sizes.resultBodyHeight
    onCloseRequested: market.closeSubmitResult()

    content: [
        ColumnLayout {
            Layout.fillWidth: true
            visible: dialog.s.kind === "success"
            spacing: Theme.gapS
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Product"); amount: dialog.s.product || "" }
            MarketDivider {}
            MarketAssetRow { objectName: "submitAmountRow"; Layout.fillWidth: true; label: qsTr("Amount"); amount: dialog.s.amount || ""; ticker: dialog.s.amountTicker || ""; assetId: dialog.s.amountAssetId || "" }
            MarketDivider {}
            MarketAssetRow { objectName: "submitPriceRow"; Layout.fillWidth: true; label: qsTr("Price per unit"); amount: dialog.s.price || ""; ticker: dialog.s.priceTicker || ""; assetId: dialog.s.priceAssetId || "" }
            MarketDivider {}
            MarketAssetRow { objectName: "submitTotalRow"; Layout.fillWidth: true; label: qsTr("Total"); amount: dialog.s.total || ""; ticker: dialog.s.priceTicker || ""; assetId: dialog.s.priceAssetId || "" }
            MarketDivider {}
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Side"); amount: dialog.s.sideText || ""; valueColor: dialog.s.sell ? Theme.marketSell : Theme.marketBuy }
            MarketDivider {}
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Order type"); amount: dialog.s.orderType || "" }
            MarketDivider {}
            MarketAssetRow { Layout.fillWidth: true; label: qsTr("Two step"); amount: dialog.s.twoStep || "" }
            MarketAssetRow { Layout.fillWidth: true; visible: dialog.s.tracking === true; label: qsTr("Price tracking"); amount: dialog.s.trackingText || "" }
        },
        ColumnLayout {
            Layout.fillWidth: true
            visible: dialog.s.kind === "error"
            spacing: 0
            MarketErrorMark { Layout.alignment: Qt.AlignHCenter }
            MarketLabel {
                objectName: "submitErrorTitle"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: sizes.resultTitleGap
                text: qsTr("Order submit error")
                size: Theme.text22
                strong: true
            }
            MarketLabel {
                objectName: "submitErrorText"
                Layout.fillWidth: true
                Layout.topMargin: sizes.resultTextGap
                text: dialog.s.error || ""
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        },
        Item { Layout.fillHeight: true },
        ColumnLayout {
            visible: dialog.s.kind === "unregisteredGaid"
            MarketLabel { text: qsTr("Please register your AMP ID at") }
            MarketLink { url: dialog.s.link || "" }
        },
        DCustomTextBigButton {
            objectName: "submitResultClose"
            filled: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.closeButtonWidth
            Layout.preferredHeight: sizes.closeButtonHeight
            Layout.topMargin: Theme.gapM
            text: dialog.s.kind === "success" ? qsTr("OK") : qsTr("Close")
            focus: true
            onClicked: dialog.market.closeSubmitResult()
        }
    ]
}

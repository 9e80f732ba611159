import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The swap proposal: what the wallet delivers and receives at the quote,
// its fees and the seconds it still holds; Accept takes it.
MarketDialogFrame {
    id: dialog
    objectName: "dPreviewOrderDialog"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var p: market.preview
    MarketSizes { id: sizes }
    title: qsTr("Swap proposal")
    onCloseRequested: market.closePreview()

    content: [
        MarketAssetRow { objectName: "previewDeliver"; Layout.fillWidth: true; label: qsTr("Deliver"); amount: dialog.p.deliverAmount || ""; ticker: dialog.p.deliverTicker || ""; assetId: dialog.p.deliverAssetId || ""; fiat: dialog.p.deliverFiat || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "previewReceive"; Layout.fillWidth: true; label: qsTr("Receive"); amount: dialog.p.receiveAmount || ""; ticker: dialog.p.receiveTicker || ""; assetId: dialog.p.receiveAssetId || ""; fiat: dialog.p.receiveFiat || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "previewPrice"; Layout.fillWidth: true; label: qsTr("Price"); amount: dialog.p.price || ""; ticker: dialog.p.priceTicker || ""; assetId: dialog.p.priceAssetId || ""; fiat: dialog.p.priceFiat || "" },
        MarketDivider {},
        MarketAssetRow {
            Layout.fillWidth: true
            label: qsTr("Side")
            amount: dialog.p.sideText || ""
            valueColor: dialog.p.sell ? Theme.marketSell : Theme.marketBuy
        },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; visible: dialog.p.showOrderType === true; label: qsTr("Order type"); amount: dialog.p.orderType || "" },
        MarketDivider { visible: dialog.p.showOrderType === true },
        MarketAssetRow { objectName: "previewFixedFee"; Layout.fillWidth: true; label: qsTr("Fixed fee"); amount: dialog.p.fixedFee || ""; ticker: dialog.p.feeTicker || ""; assetId: dialog.p.feeAssetId || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "previewServerFee"; Layout.fillWidth: true; label: qsTr("Server fee"); amount: dialog.p.serverFee || ""; ticker: dialog.p.feeTicker || ""; assetId: dialog.p.feeAssetId || "" },
        MarketDivider {},
        MarketAssetRow {
            objectName: "previewTtl"
            Layout.fillWidth: true
            label: qsTr("Time-to-live")
            amount: qsTr("%1 s.").arg(dialog.p.ttl !== undefined ? dialog.p.ttl : 0)
        },
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            DButton {
                objectName: "previewCancel"
                Layout.preferredWidth: sizes.dialogButtonWidth
                text: dialog.p.acceptState === "accepting" ? qsTr("Close") : qsTr("Cancel")
                onClicked: dialog.market.closePreview()
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "previewAccept"
                Layout.preferredWidth: sizes.dialogButtonWidth
                kind: "filled"
                focus: true
                text: qsTr("Accept")
                enabled: dialog.p.acceptEnabled === true
                onClicked: dialog.market.acceptPreview()
                BusyIndicator {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    running: dialog.p.acceptState === "accepting"
                    visible: running
                }
            }
        }
    ]
}

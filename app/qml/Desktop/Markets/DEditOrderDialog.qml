import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Changes the amount and price (or the tracking offset) of an own online
// order, or deletes it after a question.
MarketDialogFrame {
    id: dialog
    objectName: "dEditOrderDialog"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var e: market.edit
    MarketSizes { id: sizes }
    title: qsTr("Edit order")
    onCloseRequested: market.closeEdit()

    content: [
        MarketAmountField {
            id: amount
            Layout.fillWidth: true
            fieldName: "editAmountField"
            label: qsTr("Amount")
            ticker: dialog.e.amountTicker || ""
            assetId: dialog.e.amountAssetId || ""
            ampMarket: dialog.e.amountAmp === true
            precision: dialog.e.amountPrecision !== undefined ? dialog.e.amountPrecision : 8
            text: dialog.e.amount || ""
            fiatText: dialog.e.amountFiat || ""
            showBalance: true
            balanceText: dialog.e.amountBalance || ""
            onEdited: t => dialog.market.setEditAmount(t)
            Component.onCompleted: amount.input.forceActiveFocus()
        },
        MarketAmountField {
            Layout.fillWidth: true
            fieldName: "editPriceField"
            label: dialog.e.priceLabel || ""
            ticker: dialog.e.priceTicker || ""
            assetId: dialog.e.priceAssetId || ""
            ampMarket: dialog.e.priceAmp === true
            precision: dialog.e.pricePrecision !== undefined ? dialog.e.pricePrecision : 8
            text: dialog.e.price || ""
            fiatText: dialog.e.priceFiat || ""
            showBalance: true
            balanceText: dialog.e.priceBalance || ""
            readOnly: dialog.e.tracking === true
            onEdited: t => dialog.market.setEditPrice(t)
        },
        MarketAssetRow { objectName: "editDeliver"; Layout.fillWidth: true; label: qsTr("Deliver"); amount: dialog.e.deliverAmount || ""; ticker: dialog.e.deliverTicker || ""; assetId: dialog.e.deliverAssetId || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "editReceive"; Layout.fillWidth: true; label: qsTr("Receive"); amount: dialog.e.receiveAmount || ""; ticker: dialog.e.receiveTicker || ""; assetId: dialog.e.receiveAssetId || "" },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Order type"); amount: dialog.e.orderType || "" },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Side"); amount: dialog.e.sideText || ""; valueColor: dialog.e.sell ? Theme.marketSell : Theme.marketBuy },
        Rectangle {
            objectName: "editTrackingPanel"
            Layout.fillWidth: true
            visible: dialog.e.tracking === true
            implicitHeight: trackingColumn.implicitHeight + 2 * Theme.gapS
            radius: Theme.radius
            color: Theme.swapPanel
            // An order keeps the kind it was placed with: the switch only shows it.
            DTrackingPrice {
                id: trackingColumn
                anchors.fill: parent
                anchors.margins: Theme.gapS
                namePrefix: "editTracking"
                tracking: true
                value: dialog.e.trackingValue || 0
                buy: dialog.e.sell !== true
                switchEnabled: false
                valueText: dialog.e.trackingText || ""
                onMoved: f => dialog.market.setEditTrackingPosition(f)
            }
        },
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            DButton {
                objectName: "editBack"
                Layout.preferredWidth: sizes.editButtonWidth
                Layout.preferredHeight: sizes.editButtonHeight
                text: qsTr("Back")
                onClicked: dialog.market.closeEdit()
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "editAccept"
                Layout.preferredWidth: sizes.editButtonWidth
                Layout.preferredHeight: sizes.editButtonHeight
                kind: "filled"
                text: qsTr("Accept")
                enabled: dialog.e.acceptEnabled === true
                onClicked: dialog.market.acceptEdit()
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "editDelete"
                Layout.preferredWidth: sizes.editButtonWidth
                Layout.preferredHeight: sizes.editButtonHeight
                kind: "filled"
                leftPadding: Theme.gapS
                rightPadding: Theme.gapS
                icon.source: "qrc:/assets/delete.svg"
                icon.width: sizes.deleteIconSize
                icon.height: sizes.deleteIconSize
                text: qsTr("Delete")
                onClicked: dialog.market.deleteEdited()
            }
        }
    ]
}

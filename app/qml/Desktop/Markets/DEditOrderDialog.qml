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
            precision: dialog.e.amountPrecision !== undefined ? dialog.e.amountPrecision : 8
            text: dialog.e.amount || ""
            onEdited: t => dialog.market.setEditAmount(t)
            Component.onCompleted: amount.input.forceActiveFocus()
        },
        MarketAmountField {
            Layout.fillWidth: true
            fieldName: "editPriceField"
            label: dialog.e.priceLabel || ""
            ticker: dialog.e.priceTicker || ""
            precision: dialog.e.pricePrecision !== undefined ? dialog.e.pricePrecision : 8
            text: dialog.e.price || ""
            readOnly: dialog.e.tracking === true
            onEdited: t => dialog.market.setEditPrice(t)
        },
        MarketAssetRow { objectName: "editDeliver"; Layout.fillWidth: true; label: qsTr("Deliver"); amount: dialog.e.deliverAmount || ""; ticker: dialog.e.deliverTicker || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "editReceive"; Layout.fillWidth: true; label: qsTr("Receive"); amount: dialog.e.receiveAmount || ""; ticker: dialog.e.receiveTicker || "" },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Order type"); amount: dialog.e.orderType || "" },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Side"); amount: dialog.e.sideText || ""; valueColor: dialog.e.sell ? Theme.marketSell : Theme.marketBuy },
        ColumnLayout {
            Layout.fillWidth: true
            visible: dialog.e.tracking === true
            MarketLabel { text: qsTr("Track index price") }
            BreVistoSlider {
                objectName: "editTrackingSlider"
                Layout.fillWidth: true
                value: ((dialog.e.trackingValue || 0) + 5) / 10
                leftColor: dialog.e.sell ? Theme.trackingPriceStyle.badSideColor : Theme.trackingPriceStyle.goodSideColor
                rightColor: dialog.e.sell ? Theme.trackingPriceStyle.goodSideColor : Theme.trackingPriceStyle.badSideColor
                thumbFill: Theme.trackingThumb(dialog.e.trackingValue || 0, dialog.e.sell === true)
                onMoved: f => dialog.market.setEditTrackingPosition(f)
            }
            RowLayout {
                Layout.fillWidth: true
                MarketLabel { text: "-5.0%" }
                Item { Layout.fillWidth: true }
                MarketLabel { text: dialog.e.trackingText || "" }
                Item { Layout.fillWidth: true }
                MarketLabel { text: "+5.0%" }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            DButton { objectName: "editBack"; text: qsTr("Back"); onClicked: dialog.market.closeEdit() }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "editAccept"
                kind: "filled"
                text: qsTr("Accept")
                enabled: dialog.e.acceptEnabled === true
                onClicked: dialog.market.acceptEdit()
            }
            Item { Layout.fillWidth: true }
            DButton { objectName: "editDelete"; kind: "filled"; text: qsTr("Delete"); onClicked: dialog.market.deleteEdited() }
        }
    ]
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The limit-order form: amount and price, the minimum errors, the aggregate
// and balance lines, and the button that opens the review. Enter in the
// amount field opens the review too: every order is reviewed.
ColumnLayout {
    id: form
    readonly property var market: App.market
    MarketSizes { id: sizes }
    spacing: Theme.gapS

    // The fields scroll when the tab is short; the order button stays in
    // view below them.
    Flickable {
        id: fieldsScroll
        objectName: "orderFieldsScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 0
        implicitHeight: fields.implicitHeight
        contentWidth: width
        contentHeight: fields.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: BreVistoScrollBar { policy: fieldsScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
        ColumnLayout {
            id: fields
            // Clear of the scroll bar when there is one, so that nothing at
            // the fields' far end (MAX) lies under it: the bar is at the
            // right, or at the left when the layout is mirrored.
            width: fieldsScroll.width - (fieldsScroll.interactive ? Theme.scrollbarThickness + Theme.gapXS : 0)
            x: fieldsScroll.LayoutMirroring.enabled ? fieldsScroll.width - width : 0
            spacing: Theme.gapS
            MarketAmountField {
                id: amount
                Layout.fillWidth: true
                fieldName: "limitAmountField"
                label: qsTr("Amount")
                ticker: form.market.baseTicker
                assetId: form.market.baseAssetId
                ampMarket: form.market.baseAmpMarket
                precision: form.market.basePrecision
                text: form.market.limitAmount
                showMax: form.market.sell
                errorText: form.market.limitAmountError
                onEdited: t => form.market.setLimitAmount(t)
                onMaxClicked: form.market.limitMax()
                // Enter sends the order at once with the choices held, without the review.
                onSubmitted: form.market.limitSubmit()
                Component.onCompleted: amount.input.forceActiveFocus()
            }
            MarketAmountField {
                Layout.fillWidth: true
                fieldName: "limitPriceField"
                label: form.market.priceLabel
                ticker: form.market.quoteSide ? form.market.baseTicker : form.market.quoteTicker
                assetId: form.market.quoteSide ? form.market.baseAssetId : form.market.quoteAssetId
                ampMarket: form.market.quoteSide ? form.market.baseAmpMarket : form.market.quoteAmpMarket
                precision: form.market.quoteSide ? form.market.basePrecision : form.market.quotePrecision
                text: form.market.limitPrice
                errorText: form.market.limitPriceError
                onEdited: t => form.market.setLimitPrice(t)
            }
            MarketAssetRow {
                compact: true
                objectName: "aggregateRow"
                Layout.fillWidth: true
                label: form.market.aggregateLabel
                amount: form.market.aggregateText
                ticker: form.market.quoteTicker
                assetId: form.market.quoteAssetId
                iconSize: sizes.markIconSize
                error: form.market.aggregateTooHigh
            }
            MarketAssetRow {
                compact: true
                objectName: "balanceRow"
                Layout.fillWidth: true
                label: form.market.balanceLabel
                amount: form.market.balanceText
                ticker: form.market.balanceTicker
                assetId: form.market.sell ? form.market.baseAssetId : form.market.quoteAssetId
                iconSize: sizes.markIconSize
            }
        }
    }
    OrderButton {
        objectName: "limitOrderButton"
        Layout.alignment: Qt.AlignHCenter
        // A locked Jade is unlocked first; the order needs a second press.
        text: App.settings.jade.locked ? qsTr("Unlock").toUpperCase() : form.market.buttonText
        sell: form.market.sell
        enabled: App.settings.jade.locked || form.market.limitButtonEnabled
        onClicked: App.settings.jade.locked ? App.settings.jade.refreshLockState() : form.market.limitContinue()
    }
}

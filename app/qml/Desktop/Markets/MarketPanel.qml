import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The market-order form: the asset the amount is typed in, the amount, the
// server's live quote for it and the button that opens its preview.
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
            // the fields' far end (MAX, a ticker) lies under it: the bar is at the
            // right, or at the left when the layout is mirrored.
            width: fieldsScroll.width - (fieldsScroll.interactive ? Theme.scrollbarThickness + Theme.gapXS : 0)
            x: fieldsScroll.LayoutMirroring.enabled ? fieldsScroll.width - width : 0
            spacing: Theme.gapS
            SwitchButton {
                objectName: "marketSideSwitch"
                Layout.fillWidth: true
                falseText: form.market.baseTicker
                trueText: form.market.quoteTicker
                value: form.market.quoteSide
                highlightColor: Theme.marketBuy
                onToggled: v => form.market.setQuoteSide(v)
            }
            MarketAmountField {
                id: amount
                Layout.fillWidth: true
                fieldName: "marketAmountField"
                label: qsTr("Amount")
                ticker: form.market.marketAmountTicker
                assetId: form.market.quoteSide ? form.market.quoteAssetId : form.market.baseAssetId
                ampMarket: form.market.quoteSide ? form.market.quoteAmpMarket : form.market.baseAmpMarket
                precision: form.market.marketAmountPrecision
                text: form.market.marketAmount
                fiatText: form.market.marketAmountFiat
                showBalance: true
                balanceText: form.market.marketAmountBalance
                showMax: form.market.sell
                onEdited: t => form.market.setMarketAmount(t)
                onMaxClicked: form.market.marketMax()
                onSubmitted: form.market.marketContinue(true)
                Component.onCompleted: amount.input.forceActiveFocus()
                // Cleared for a new side, pair or direction: typed into afresh.
                Connections {
                    target: form.market
                    function onMarketAmountReset() { amount.input.forceActiveFocus() }
                }
            }
            // The quote's result: at most one of these shows.
            MarketLabel {
                objectName: "marketQuoteError"
                Layout.fillWidth: true
                visible: form.market.quoteKind === "error"
                text: form.market.quoteView.error !== undefined ? form.market.quoteView.error : ""
                color: Theme.danger
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                objectName: "marketQuoteSuccess"
                Layout.fillWidth: true
                visible: form.market.quoteKind === "success" || form.market.quoteKind === "lowBalance"
                readonly property bool low: form.market.quoteKind === "lowBalance"
                readonly property var view: form.market.quoteView
                spacing: Theme.gapXS
                MarketAssetRow {
                    objectName: "quoteDeliver"
                    compact: true
                    Layout.fillWidth: true
                    label: qsTr("Deliver")
                    amount: parent.view.deliverAmount !== undefined ? parent.view.deliverAmount : ""
                    ticker: parent.view.deliverTicker !== undefined ? parent.view.deliverTicker : ""
                    assetId: parent.view.deliverAssetId !== undefined ? parent.view.deliverAssetId : ""
                    error: parent.low
                }
                MarketDivider {}
                MarketAssetRow {
                compact: true
                    Layout.fillWidth: true
                    label: qsTr("Receive")
                    amount: parent.view.receiveAmount !== undefined ? parent.view.receiveAmount : ""
                    ticker: parent.view.receiveTicker !== undefined ? parent.view.receiveTicker : ""
                    assetId: parent.view.receiveAssetId !== undefined ? parent.view.receiveAssetId : ""
                    error: parent.low
                }
                MarketDivider {}
                MarketAssetRow {
                    objectName: "marketQuotePrice"
                    compact: true
                    Layout.fillWidth: true
                    visible: !parent.low
                    label: qsTr("Price")
                    amount: parent.view.price !== undefined ? parent.view.price : ""
                    ticker: parent.view.priceTicker !== undefined ? parent.view.priceTicker : ""
                    assetId: parent.view.priceAssetId !== undefined ? parent.view.priceAssetId : ""
                }
                MarketAssetRow {
                compact: true
                    Layout.fillWidth: true
                    visible: parent.low
                    label: qsTr("Available")
                    amount: parent.view.availableAmount !== undefined ? parent.view.availableAmount : ""
                    ticker: parent.view.deliverTicker !== undefined ? parent.view.deliverTicker : ""
                    assetId: parent.view.deliverAssetId !== undefined ? parent.view.deliverAssetId : ""
                    error: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: form.market.quoteKind === "unregisteredGaid"
                MarketLabel { text: qsTr("Unregistered AMP ID"); color: Theme.danger }
                MarketLabel { text: qsTr("Register AMP ID at:"); color: Theme.danger }
                MarketLink { url: form.market.quoteView.link !== undefined ? form.market.quoteView.link : "" }
            }
        }
    }
    OrderButton {
        objectName: "marketOrderButton"
        Layout.alignment: Qt.AlignHCenter
        // A locked Jade is unlocked first; the order needs a second press.
        text: App.settings.jade.locked ? qsTr("Unlock").toUpperCase() : form.market.buttonText
        sell: form.market.sell
        enabled: App.settings.jade.locked || form.market.marketButtonEnabled
        onClicked: App.settings.jade.locked ? App.settings.jade.refreshLockState() : form.market.marketContinue(false)
    }
}

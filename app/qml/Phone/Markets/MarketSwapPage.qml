import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The market order: Sell or Buy at once against the book, the amount in the
// base or the quote asset, the server's quote for it, and CONTINUE to its
// preview. The cross in the header leads back to the markets tab.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var market: App.market
    readonly property var jade: App.settings.jade
    Component.onCompleted: market.marketPageShown()
    Component.onDestruction: market.pageHidden()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MarketHeader {
            Layout.fillWidth: true
            Layout.topMargin: 14
        }
        Flickable {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + Theme.gapM
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: body
                x: Theme.gapM
                width: parent.width - 2 * Theme.gapM
                spacing: Theme.gapM
                MarketIndexPrice { Layout.fillWidth: true; Layout.topMargin: Theme.gapM }
                SwitchButton {
                    objectName: "sideSwitch"
                    Layout.fillWidth: true
                    implicitHeight: 40
                    visible: page.market.productName !== ""
                    value: page.market.quoteSide
                    falseText: page.market.baseTicker
                    trueText: page.market.quoteTicker
                    // The current side in the market's buy colour, as on the desktop.
                    highlightColor: Theme.marketBuy
                    onToggled: v => page.market.setQuoteSide(v)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.market.productName !== ""
                    spacing: Theme.gapS
                    MarketAmountInput {
                        id: amount
                        Layout.fillWidth: true
                        fieldName: "marketAmount"
                        label: qsTr("Amount")
                        ticker: page.market.marketAmountTicker
                        assetId: page.market.quoteSide ? page.market.quoteAssetId : page.market.baseAssetId
                        ampMarket: page.market.quoteSide ? page.market.quoteAmpMarket : page.market.baseAmpMarket
                        text: page.market.marketAmount
                        precision: page.market.marketAmountPrecision
                        showMax: page.market.sell
                        // The balance of the field's asset, base or quote, buying or selling.
                        note: page.market.marketAmountBalance !== ""
                              ? qsTr("Balance: %1").arg(page.market.marketAmountBalance) : ""
                        fiatText: {
                            const currency = App.walletState.currencyTicker
                            const value = App.phoneWallet.fiatValue(amount.assetId, page.market.marketAmount)
                            return value !== "" && currency !== "" ? qsTr("≈ %1 %2").arg(value).arg(currency) : ""
                        }
                        focus: true
                        onEdited: t => page.market.setMarketAmount(t)
                        onMaxClicked: page.market.marketMax()
                        onSubmitted: page.market.marketContinue(true)
                        Component.onCompleted: amount.input.forceActiveFocus()
                        // Cleared for a new side, pair or direction: typed into afresh.
                        Connections {
                            target: page.market
                            function onMarketAmountReset() { amount.input.forceActiveFocus() }
                        }
                    }
                    // The quote for the typed amount.
                    MarketText {
                        objectName: "quoteError"
                        Layout.fillWidth: true
                        visible: page.market.quoteKind === "error"
                        text: page.market.quoteView.error || ""
                        color: Theme.danger
                        wrapMode: Text.Wrap
                        size: Theme.text14
                    }
                    QuoteBox {
                        objectName: "quoteSuccess"
                        Layout.fillWidth: true
                        visible: page.market.quoteKind === "success" || page.market.quoteKind === "lowBalance"
                        danger: page.market.quoteKind === "lowBalance"
                        view: page.market.quoteView
                    }
                    ColumnLayout {
                        visible: page.market.quoteKind === "unregisteredGaid"
                        MarketText { text: qsTr("Unregistered AMP ID"); color: Theme.danger }
                        MarketText { text: qsTr("Register AMP ID at:"); color: Theme.danger }
                        LinkText { url: page.market.quoteView.link || "" }
                    }
                }
            }
        }
        BigButton {
            objectName: "marketContinue"
            fill: Theme.accent
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            Layout.bottomMargin: 40
            Layout.topMargin: Theme.gapM
            font.weight: Theme.weightBold
            text: page.jade.locked ? qsTr("Unlock").toUpperCase() : page.market.buttonText
            enabled: page.jade.locked || page.market.marketButtonEnabled
            onClicked: {
                // A locked Jade is unlocked first; the order needs a second press.
                if (page.jade.locked) return page.jade.refreshLockState()
                amount.input.focus = false
                page.market.marketContinue(false)
            }
        }
    }
}

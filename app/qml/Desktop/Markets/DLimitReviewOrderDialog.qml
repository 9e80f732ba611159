import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The review of a limit order before it goes to the server: the order as it
// will be sent, its time-to-live, sign type, order type and price tracking.
MarketDialogFrame {
    id: dialog
    objectName: "dLimitReviewOrderDialog"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var r: market.review
    MarketSizes { id: sizes }
    title: qsTr("Review limit order")
    onCloseRequested: market.closeReview()

    content: [
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Product"); amount: dialog.r.product },
        MarketDivider {},
        MarketAssetRow { Layout.fillWidth: true; label: qsTr("Amount"); amount: dialog.r.amount; ticker: dialog.r.amountTicker; assetId: dialog.r.amountAssetId || "" },
        MarketDivider {},
        MarketAssetRow { objectName: "reviewPrice"; Layout.fillWidth: true; label: dialog.r.priceLabel; amount: dialog.r.price; ticker: dialog.r.priceTicker; assetId: dialog.r.priceAssetId || "" },
        MarketDivider {},
        MarketAssetRow {
            Layout.fillWidth: true
            label: dialog.r.aggregateLabel
            amount: dialog.r.aggregate
            ticker: dialog.market.quoteTicker
            assetId: dialog.r.quoteAssetId || ""
            error: dialog.r.aggregateTooHigh
        },
        MarketDivider {},
        MarketAssetRow {
            Layout.fillWidth: true
            label: qsTr("Side")
            amount: dialog.r.sideText
            valueColor: dialog.r.sell ? Theme.marketSell : Theme.marketBuy
        },
        MarketDivider {},
        RowLayout {
            Layout.fillWidth: true
            MarketLabel { text: qsTr("Time-to-live"); accent: true; Layout.fillWidth: true }
            DButton {
                id: ttlButton
                objectName: "ttlButton"
                Layout.preferredWidth: sizes.ttlButtonWidth
                text: dialog.r.ttlLabel
                onClicked: ttlMenu.open()
                Menu {
                    id: ttlMenu
                    // Closed without a choice: the order lives without a limit.
                    property bool chosen: false
                    y: ttlButton.height
                    width: sizes.ttlMenuWidth
                    onAboutToShow: chosen = false
                    onClosed: if (!chosen) dialog.market.setTtl(-1)
                    Instantiator {
                        model: dialog.market.ttlLabels
                        delegate: MenuItem {
                            required property string modelData
                            required property int index
                            objectName: "ttl" + index
                            text: modelData
                            height: sizes.ttlEntryHeight
                            onTriggered: {
                                ttlMenu.chosen = true
                                dialog.market.setTtl(index)
                            }
                        }
                        onObjectAdded: (index, object) => ttlMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => ttlMenu.removeItem(object)
                    }
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            MarketLabel { text: qsTr("Sign type"); accent: true }
            // The two kinds explained under a hover of the help icon.
            Image {
                objectName: "signTypeHelp"
                source: "qrc:/assets/help.svg"
                sourceSize.width: sizes.iconSize
                sourceSize.height: sizes.iconSize
                Accessible.name: qsTr("Sign type")
                BreVistoToolTip {
                    objectName: "signTypeTip"
                    shown: signHover.hovered
                    text: qsTr("Online orders (recommended):\n- Are not tied to specific UTXOs (spending UTXOs won't cancel online orders).\n- Can be partially matched, making them more flexible.\n- Order amount can be more than the available wallet balance.\n- Allow price editing.\n- Requires the application to be open and your computer to be running.\n\nOffline orders:\n- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).\n- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.\n- Order amount cannot exceed available wallet balance.\n- Does not allow price editing.\n- Allows the application to be offline.")
                }
                HoverHandler { id: signHover }
            }
            Item { Layout.fillWidth: true }
            SwitchButton {
                objectName: "signTypeSwitch"
                falseText: qsTr("Online")
                trueText: qsTr("Offline")
                value: !dialog.r.online
                enabled: dialog.r.onlineEnabled
                onToggled: v => dialog.market.setOnline(!v)
            }
        },
        RowLayout {
            Layout.fillWidth: true
            MarketLabel { text: qsTr("Order type"); accent: true; Layout.fillWidth: true }
            SwitchButton {
                objectName: "orderTypeSwitch"
                falseText: qsTr("Public")
                trueText: qsTr("Private")
                value: !dialog.r.publicOrder
                onToggled: v => dialog.market.setPrivate(v)
            }
        },
        DTrackingPrice {
            Layout.fillWidth: true
            tracking: dialog.r.tracking
            value: dialog.r.trackingValue
            buy: !dialog.r.sell
            switchEnabled: dialog.r.trackingEnabled
            valueText: dialog.r.trackingText
            onToggled: on => dialog.market.setTracking(on)
            onMoved: f => dialog.market.setTrackingPosition(f)
        },
        OrderButton {
            objectName: "reviewSubmit"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            text: qsTr("SUBMIT")
            sell: dialog.r.sell
            enabled: dialog.r.submitEnabled
            focus: true
            onClicked: dialog.market.submitReview()
        }
    ]
}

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
                    visible: signHover.hovered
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
        RowLayout {
            Layout.fillWidth: true
            MarketLabel { text: qsTr("Track index price"); Layout.fillWidth: true }
            Switch {
                id: trackingSwitch
                objectName: "trackingSwitch"
                checked: dialog.r.tracking
                enabled: dialog.r.trackingEnabled
                Accessible.name: qsTr("Track index price")
                onToggled: dialog.market.setTracking(checked)
                padding: 0
                // The track is the whole switch: its width is the switch's own.
                implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
                indicator: Rectangle {
                    objectName: "trackingSwitchTrack"
                    implicitWidth: 40
                    implicitHeight: 22
                    x: trackingSwitch.leftPadding
                    y: (trackingSwitch.height - height) / 2
                    radius: 20
                    opacity: trackingSwitch.enabled ? 1 : 0.5
                    color: trackingSwitch.checked ? Theme.trackingPriceStyle.switchActiveColor
                                                  : Theme.trackingPriceStyle.switchInactiveColor
                    border.width: trackingSwitch.visualFocus ? Theme.focusWidth : 0
                    border.color: Theme.white
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        y: 2
                        x: trackingSwitch.checked ? parent.width - width - 2 : 2
                        color: Theme.trackingPriceStyle.switchKnobColor
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
                contentItem: Item {}
            }
        },
        ColumnLayout {
            Layout.fillWidth: true
            visible: dialog.r.tracking
            BreVistoSlider {
                objectName: "trackingSlider"
                Layout.fillWidth: true
                value: (dialog.r.trackingValue + 5) / 10
                // A sell order gains above the index price, a buy order below it.
                leftColor: dialog.r.sell ? Theme.trackingPriceStyle.badSideColor : Theme.trackingPriceStyle.goodSideColor
                rightColor: dialog.r.sell ? Theme.trackingPriceStyle.goodSideColor : Theme.trackingPriceStyle.badSideColor
                thumbFill: Theme.trackingThumb(dialog.r.trackingValue, dialog.r.sell)
                onMoved: f => dialog.market.setTrackingPosition(f)
            }
            // The slider runs from -5 at the left in every language, so the
            // scale under it stays unmirrored too.
            RowLayout {
                Layout.fillWidth: true
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                MarketLabel { objectName: "trackingMin"; text: "-5.0%" }
                Item { Layout.fillWidth: true }
                MarketLabel { objectName: "trackingText"; text: dialog.r.trackingText }
                Item { Layout.fillWidth: true }
                MarketLabel { objectName: "trackingMax"; text: "+5.0%" }
            }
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

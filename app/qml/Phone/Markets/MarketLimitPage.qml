pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The limit order: amount and price per unit, its time to live, public or
// private, always two-step here; CONTINUE sends it once the wallet's
// signing check has passed.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var market: App.market
    readonly property var jade: App.settings.jade
    readonly property var review: market.review
    Component.onCompleted: market.pageShown()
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
                spacing: 6
                MarketIndexPrice { Layout.fillWidth: true; Layout.topMargin: Theme.gapM }
                MarketAmountInput {
                    id: amount
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapL - 6
                    fieldName: "limitAmount"
                    label: qsTr("Amount")
                    ticker: page.market.baseTicker
                    assetId: page.market.baseAssetId
                    ampMarket: page.market.baseAmpMarket
                    text: page.market.limitAmount
                    precision: page.market.basePrecision
                    showMax: page.market.sell
                    errorText: page.market.limitAmountError
                    // (the amount and its ticker isolated, so they read in this order in any language)
                    note: page.market.balanceText !== "" ? page.market.balanceLabel + ": \u2066" + page.market.balanceText + " " + page.market.balanceTicker + "\u2069" : ""
                    focus: true
                    onEdited: t => page.market.setLimitAmount(t)
                    onMaxClicked: page.market.limitMax()
                    onSubmitted: price.input.forceActiveFocus()
                }
                MarketAmountInput {
                    id: price
                    Layout.fillWidth: true
                    fieldName: "limitPrice"
                    label: page.market.priceLabel
                    ticker: page.market.quoteTicker
                    assetId: page.market.quoteAssetId
                    ampMarket: page.market.quoteAmpMarket
                    text: page.market.limitPrice
                    precision: page.market.quotePrecision
                    errorText: page.market.limitPriceError
                    onEdited: t => page.market.setLimitPrice(t)
                    onSubmitted: page.submit()
                }
                // Time to live.
                AbstractButton {
                    id: ttl
                    objectName: "ttlChooser"
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: Theme.gapS
                    implicitWidth: Theme.marketSwitchWidth
                    implicitHeight: Theme.marketSwitchHeight
                    Accessible.name: qsTr("TTL") + " " + (page.review.ttlLabel || "")
                    onClicked: menu.open()
                    background: Rectangle {
                        radius: 6
                        color: Theme.trackNavy
                        border.width: ttl.visualFocus ? Theme.focusWidth : 0
                        border.color: Theme.focusRing
                    }
                    contentItem: RowLayout {
                        spacing: 6
                        Item { implicitWidth: 0 }
                        IconImage {
                            source: "qrc:/assets/clock.svg"
                            sourceSize.width: Theme.iconTiny
                            sourceSize.height: Theme.iconTiny
                            color: Theme.accent
                            Accessible.ignored: true
                        }
                        MarketText { text: qsTr("TTL"); size: Theme.text13; color: Theme.accent }
                        Item { Layout.fillWidth: true }
                        MarketText { objectName: "ttlLabel"; text: page.review.ttlLabel || ""; size: Theme.text13 }
                        IconImage {
                            source: "qrc:/assets/arrow_down.svg"
                            sourceSize.width: 12
                            sourceSize.height: 12
                            color: Theme.white
                            rotation: menu.visible ? 180 : 0
                            Behavior on rotation { NumberAnimation { duration: 150 } }
                        }
                        Item { implicitWidth: 0 }
                    }
                    Menu {
                        id: menu
                        y: ttl.height
                        width: ttl.width
                        background: Rectangle { color: Theme.popupBlue; radius: 6 }
                        Repeater {
                            model: page.market.ttlLabels
                            delegate: MenuItem {
                                id: entry
                                required property string modelData
                                required property int index
                                objectName: "ttl" + index
                                implicitHeight: 30
                                leftPadding: 9
                                rightPadding: 9
                                onTriggered: page.market.setTtl(index)
                                contentItem: MarketText {
                                    text: entry.modelData
                                    size: Theme.text13
                                    color: entry.index === page.review.ttlIndex ? Theme.textSecondary
                                         : entry.highlighted ? Theme.accent : Theme.white
                                }
                                background: Item {}
                            }
                        }
                    }
                }
                SwitchButton {
                    objectName: "orderTypeSwitch"
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: Theme.marketSwitchWidth
                    implicitHeight: Theme.marketSwitchHeight
                    value: !page.review.publicOrder
                    falseText: qsTr("Public")
                    trueText: qsTr("Private")
                    onToggled: v => page.market.setPrivate(v)
                }
                // Orders placed here are always two-step.
                SwitchButton {
                    objectName: "signTypeSwitch"
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: Theme.marketSwitchWidth
                    implicitHeight: Theme.marketSwitchHeight
                    enabled: false
                    value: !page.review.online
                    falseText: qsTr("Online")
                    trueText: qsTr("Offline")
                }
            }
        }
        BigButton {
            objectName: "limitContinue"
            fill: Theme.accent
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: 40
            font.weight: Theme.weightBold
            text: page.jade.locked ? qsTr("Unlock").toUpperCase() : page.market.buttonText
            enabled: page.jade.locked || page.market.limitButtonEnabled
            // A locked Jade is unlocked first; the order needs a second press.
            onClicked: page.jade.locked ? page.jade.refreshLockState() : page.submit()
        }
    }
    function submit() {
        amount.input.focus = false
        price.input.focus = false
        market.limitSubmit()
    }
}

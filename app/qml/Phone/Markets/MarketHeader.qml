import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The band on top of the order pages: the pair (a tap opens the picker),
// Sell or Buy, and the cross back to the markets tab.
Rectangle {
    id: header
    readonly property var market: App.market
    implicitHeight: Theme.marketHeaderHeight
    color: Theme.marketCard
    radius: 16
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapS
        anchors.rightMargin: Theme.gapS
        spacing: Theme.gapS
        AbstractButton {
            id: ticker
            objectName: "headerPair"
            implicitHeight: 40
            Accessible.name: header.market.productName
            onClicked: header.market.openPairPicker()
            contentItem: RowLayout {
                spacing: 0
                // "L-BTC / USDt" reads left to right in either direction.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                MarketText {
                    visible: header.market.productName !== ""
                    Layout.maximumWidth: 80
                    text: header.market.baseTicker
                    elide: Text.ElideMiddle
                    medium: true
                }
                MarketText {
                    visible: header.market.productName !== ""
                    text: " / " + header.market.quoteTicker
                    medium: true
                }
                IconImage {
                    source: "qrc:/assets/arrow_down.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                    color: Theme.white
                    Accessible.ignored: true
                }
            }
            background: Rectangle {
                radius: Theme.radius
                color: ticker.down ? Theme.selectionBlue : Theme.transparent
                border.width: ticker.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
        }
        Item { Layout.fillWidth: true }
        SwitchButton {
            objectName: "sellBuySwitch"
            implicitWidth: 130
            implicitHeight: 35
            value: !header.market.sell
            falseText: qsTr("Sell")
            trueText: qsTr("Buy")
            highlightColor: header.market.sell ? Theme.marketSell : Theme.marketBuy
            onToggled: v => header.market.setSell(!v)
        }
        CustomBackButton {
            objectName: "headerClose"
            cross: true
            implicitWidth: 40
            implicitHeight: 40
            backAction: () => header.market.closeOrderPage()
        }
    }
}

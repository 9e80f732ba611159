import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The index price (or the last price) of the shown pair; a tap puts it into
// the limit order's price.
AbstractButton {
    id: button
    objectName: "indexPriceButton"
    readonly property var market: App.market
    implicitHeight: 36
    Accessible.name: market.indexPriceLabel + " " + market.indexPriceText
    onClicked: market.useIndexPrice()
    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gapXS
            MarketText { text: button.market.indexPriceLabel; color: Theme.accent; size: Theme.text14 }
            // The price and its ticker read left to right in either direction.
            RowLayout {
                spacing: Theme.gapXS
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                MarketText { objectName: "indexPriceText"; text: button.market.indexPriceText; size: Theme.text14 }
                AssetMark { visible: button.market.indexPriceText !== ""; assetId: button.market.quoteAssetId }
                MarketText { visible: button.market.indexPriceText !== ""; text: button.market.quoteTicker; size: Theme.text14 }
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.selectionBlue : Theme.transparent
        border.width: button.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"

// One half of an order-book row: amount and price over the depth bar, which
// grows from the middle of the book outward; own orders carry a mark and a border.
AbstractButton {
    id: item
    property bool bid: true
    property bool present: false
    property bool own: false
    property string amount
    property string price
    property real percent: 0
    property string emptyText
    readonly property color sideColor: bid ? Theme.marketBuy : Theme.marketSell
    MarketSizes { id: sizes }
    implicitHeight: sizes.bookRowHeight
    hoverEnabled: present
    enabled: present
    padding: Theme.gapXS
    Accessible.name: amount + " " + price

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapXS / 2
            visible: item.present
            radius: Theme.gapXS
            color: item.hovered ? (item.bid ? Theme.orderRowBidHover : Theme.orderRowAskHover) : Theme.orderRow
            border.width: item.own ? Theme.borderWidth : 0
            border.color: item.sideColor
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, item.percent))
                height: parent.height
                anchors.right: item.bid ? parent.right : undefined
                anchors.left: item.bid ? undefined : parent.left
                radius: Theme.gapXS
                color: item.bid ? Theme.marketBuyDepth : Theme.marketSellDepth
            }
        }
    }
    contentItem: Item {
        MarketLabel {
            objectName: "emptyColumnText"
            anchors.centerIn: parent
            // The empty column's message, in the order rows' colour and padding.
            anchors.horizontalCenterOffset: (Theme.orderRowElementStyle.leftPadding - Theme.orderRowElementStyle.rightPadding) / 2
            anchors.verticalCenterOffset: (Theme.orderRowElementStyle.topPadding - Theme.orderRowElementStyle.bottomPadding) / 2
            visible: item.emptyText !== ""
            text: item.emptyText
            color: Theme.orderRowElementStyle.color
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapS
            anchors.rightMargin: Theme.gapS
            visible: item.present
            layoutDirection: item.bid ? Qt.LeftToRight : Qt.RightToLeft
            spacing: Theme.gapS
            MarketLabel { text: item.amount; size: Theme.text13 }
            Item { Layout.fillWidth: true }
            Rectangle {
                visible: item.own
                implicitWidth: sizes.ownMark
                implicitHeight: sizes.ownMark
                radius: width / 2
                color: item.sideColor
            }
            MarketLabel { text: item.price; size: Theme.text13; color: item.sideColor }
        }
    }
}

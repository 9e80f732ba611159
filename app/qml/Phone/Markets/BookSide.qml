import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"

// One side of an order book row: amount and price, a depth bar behind them;
// a bid reads amount then price, an offer price then amount. A tap takes the order.
AbstractButton {
    id: side
    property bool bid: true
    property bool present: false
    property bool own: false
    property string amount
    property string price
    property real percent: 0
    property string emptyText
    enabled: present
    implicitHeight: 32
    Accessible.name: side.price + " " + side.amount
    background: Item {
        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            width: parent.width * Math.max(0, Math.min(1, side.percent / 100))
            x: side.bid ? parent.width - width : 0
            color: side.bid ? Theme.marketBuyDepth : Theme.marketSellDepth
            visible: side.present
        }
        Rectangle {
            anchors.fill: parent
            color: side.down ? Theme.selectionBlue : Theme.transparent
        }
    }
    contentItem: Item {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapM
            anchors.rightMargin: Theme.gapM
            visible: side.present
            spacing: Theme.gapXS
            MarketText {
                Layout.fillWidth: true
                text: side.bid ? side.amount : side.price
                size: Theme.text14
                color: side.bid ? Theme.textPrimary : Theme.marketSell
                font.weight: side.own ? Theme.weightBold : Theme.weightRegular
            }
            MarketText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: side.bid ? side.price : side.amount
                size: Theme.text14
                color: side.bid ? Theme.marketBuy : Theme.textPrimary
                font.weight: side.own ? Theme.weightBold : Theme.weightRegular
            }
        }
        MarketText {
            objectName: "emptyColumnText"
            anchors.centerIn: parent
            // The empty column's message, in the order rows' colour and padding.
            anchors.horizontalCenterOffset: (Theme.orderRowElementStyle.leftPadding - Theme.orderRowElementStyle.rightPadding) / 2
            anchors.verticalCenterOffset: (Theme.orderRowElementStyle.topPadding - Theme.orderRowElementStyle.bottomPadding) / 2
            visible: !side.present && side.emptyText !== ""
            text: side.emptyText
            size: Theme.text13
            color: Theme.orderRowElementStyle.color
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The own limit orders live on the server, with their time left and the
// copy, edit and delete actions.
ColumnLayout {
    id: list
    readonly property var market: App.market
    readonly property var shares: [110, 150, 150, 190, 55, 95, 75, 260]
    readonly property real shareSum: 1085
    MarketSizes { id: sizes }
    spacing: 0

    Row {
        Layout.fillWidth: true
        Layout.preferredHeight: sizes.columnTitleHeight
        Repeater {
            model: [qsTr("Trading pair"), qsTr("Amount"), qsTr("Price per unit"), qsTr("Total"), qsTr("Side"),
                    qsTr("Order type"), qsTr("Two step"), qsTr("TTL")]
            delegate: MarketLabel {
                required property string modelData
                required property int index
                width: parent.width * list.shares[index] / list.shareSum
                text: modelData
                muted: true
                size: Theme.text13
            }
        }
    }
    MarketDivider {}
    MarketLabel {
        objectName: "workingOrdersEmpty"
        Layout.topMargin: Theme.gapXL
        Layout.alignment: Qt.AlignHCenter
        visible: list.market.ownOrders.count === 0
        text: list.market.connected ? qsTr("No working orders") : qsTr("Connecting ...")
        muted: true
    }
    ListView {
        objectName: "workingOrders"
        ScrollBar.vertical: BreVistoScrollBar {}
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: list.market.ownOrders.count > 0
        clip: true
        model: list.market.ownOrders
        delegate: Rectangle {
            id: row
            objectName: "workingOrder" + index
            required property int index
            required property string orderId
            required property string productName
            required property string amountString
            required property string amountTicker
            required property string priceString
            required property string priceTicker
            required property string total
            required property string sideText
            required property bool sell
            required property string orderTypeText
            required property string twoStepText
            required property string expiry
            required property bool expiring
            required property bool canCopy
            required property bool canEdit
            required property bool exclamationMark
            required property bool questionMark
            width: ListView.view.width
            height: sizes.tableRowHeight
            color: expiring ? Theme.expiringRow : Theme.transparent
            Behavior on color { ColorAnimation { duration: Theme.routeTransition } }
            Row {
                anchors.fill: parent
                MarketLabel {
                    width: parent.width * list.shares[0] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.productName + (row.exclamationMark ? " ⚠" : row.questionMark ? " ?" : "")
                    ToolTip.visible: hovered.hovered && (row.exclamationMark || row.questionMark)
                    ToolTip.text: row.exclamationMark
                        ? qsTr("Order amount become less than the minimum after partially matching or there is no UTXOs")
                        : qsTr("Not enough UTXOs to cover the requested amount")
                    HoverHandler { id: hovered }
                }
                MarketLabel {
                    objectName: "orderAmount" + row.index
                    width: parent.width * list.shares[1] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.amountString + " " + row.amountTicker
                }
                MarketLabel {
                    width: parent.width * list.shares[2] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.priceString + " " + row.priceTicker
                }
                MarketLabel {
                    width: parent.width * list.shares[3] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.total + " " + row.priceTicker
                }
                MarketLabel {
                    width: parent.width * list.shares[4] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.sideText
                    color: row.sell ? Theme.marketSell : Theme.marketBuy
                }
                MarketLabel {
                    width: parent.width * list.shares[5] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.orderTypeText
                }
                MarketLabel {
                    width: parent.width * list.shares[6] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.twoStepText
                }
                RowLayout {
                    width: parent.width * list.shares[7] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gapXS
                    MarketLabel { objectName: "expiry" + row.index; text: row.expiry; Layout.fillWidth: true }
                    DButton {
                        objectName: "copyOrder" + row.index
                        visible: row.canCopy
                        text: qsTr("Copy")
                        onClicked: list.market.copyShareLink(row.orderId)
                    }
                    DButton {
                        objectName: "editOrder" + row.index
                        visible: row.canEdit
                        text: qsTr("Edit")
                        onClicked: list.market.editOrder(row.orderId)
                    }
                    DButton {
                        objectName: "deleteOrder" + row.index
                        text: qsTr("Delete")
                        onClicked: list.market.deleteOrder(row.orderId)
                    }
                }
            }
        }
    }
}

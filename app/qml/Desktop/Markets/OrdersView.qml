pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The order book of the shown market: the index (or last) price that fills
// the limit price, the chart button, and bids beside offers.
ColumnLayout {
    id: view
    readonly property var market: App.market
    MarketSizes { id: sizes }
    spacing: Theme.gapS

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: sizes.bookHeaderHeight
        radius: Theme.radius
        color: Theme.transparent
        border.width: Theme.borderWidth
        border.color: Theme.outlineBlue
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapM
            anchors.rightMargin: Theme.gapM
            MarketLabel { text: qsTr("Order book"); size: Theme.text18; strong: true }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: indexButton
                objectName: "indexPriceButton"
                visible: view.market.indexPriceLabel !== ""
                hoverEnabled: true
                padding: Theme.gapS
                Accessible.name: view.market.indexPriceLabel + " " + view.market.indexPriceText
                onClicked: view.market.useIndexPrice()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle { radius: Theme.gapXS; color: indexButton.hovered ? Theme.selectionBlue : Theme.transparent }
                contentItem: RowLayout {
                    spacing: Theme.gapXS
                    MarketLabel { text: view.market.indexPriceLabel; color: Theme.indexPriceLabel; size: Theme.text13; strong: true }
                    // The price and its ticker read left to right in either direction.
                    RowLayout {
                        spacing: Theme.gapXS
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true
                        MarketLabel { objectName: "indexPriceText"; text: view.market.indexPriceText; size: Theme.text13 }
                        AssetIcon {
                            objectName: "indexPriceIcon"
                            visible: view.market.quoteAssetId !== ""
                            assetId: view.market.quoteAssetId
                            ticker: view.market.quoteTicker
                            implicitWidth: sizes.smallIconSize
                            implicitHeight: sizes.smallIconSize
                            Layout.leftMargin: 2
                        }
                        MarketLabel { objectName: "indexPriceTicker"; text: view.market.quoteTicker; size: Theme.text13 }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "chartButton"
                implicitHeight: sizes.chartButtonHeight
                leftPadding: sizes.chartButtonInset
                rightPadding: sizes.chartButtonInset
                topPadding: 0
                bottomPadding: 0
                icon.source: "qrc:/assets/chart.svg"
                icon.width: sizes.chartIconSize
                icon.height: sizes.chartIconSize
                font.pixelSize: Theme.text13
                text: qsTr("Chart")
                onClicked: view.market.showChart()
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gapM
        Layout.rightMargin: Theme.gapM
        MarketLabel { text: qsTr("Amount"); accent: true; size: Theme.text13; Layout.fillWidth: true }
        MarketLabel { text: qsTr("Bid"); accent: true; size: Theme.text13; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
        Item { implicitWidth: Theme.gapM }
        MarketLabel { text: qsTr("Offer"); accent: true; size: Theme.text13; Layout.fillWidth: true }
        MarketLabel { text: qsTr("Amount"); accent: true; size: Theme.text13; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    }
    // Without the trading server: which server cannot be reached, across
    // the book's width (the halves say "Connecting ...").
    MarketLabel {
        objectName: "bookServerNotice"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gapM
        Layout.rightMargin: Theme.gapM
        visible: !view.market.connected && App.walletState.serversUnreachable
        text: App.walletState.serverNotice
        size: Theme.text13
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
    }
    ListView {
        id: rows
        objectName: "orderBook"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.market.book
        // Without the trading server the book is the last one known.
        opacity: view.market.connected ? 1 : 0.4
        ScrollBar.vertical: BreVistoScrollBar {}
        delegate: Row {
            id: row
            required property int index
            required property bool bidPresent
            required property bool bidOwn
            required property string bidAmount
            required property string bidPrice
            required property real bidPercent
            required property bool bidEmptyText
            required property bool askPresent
            required property bool askOwn
            required property string askAmount
            required property string askPrice
            required property real askPercent
            required property bool askEmptyText
            width: ListView.view.width
            OrderItem {
                objectName: "bid" + row.index
                width: row.width / 2
                bid: true
                present: row.bidPresent
                own: row.bidOwn
                amount: row.bidAmount
                price: row.bidPrice
                percent: row.bidPercent
                emptyText: !row.bidEmptyText ? "" : view.market.connected ? qsTr("No active bids") : qsTr("Connecting ...")
                onClicked: view.market.clickBookOrder(row.index, true)
            }
            OrderItem {
                objectName: "ask" + row.index
                width: row.width / 2
                bid: false
                present: row.askPresent
                own: row.askOwn
                amount: row.askAmount
                price: row.askPrice
                percent: row.askPercent
                emptyText: !row.askEmptyText ? "" : view.market.connected ? qsTr("No active offers") : qsTr("Connecting ...")
                onClicked: view.market.clickBookOrder(row.index, false)
            }
        }
    }
}

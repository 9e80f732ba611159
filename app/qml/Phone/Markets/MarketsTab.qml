import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The markets tab of the phone-style main page: the order book of the chosen
// pair with its pair picker, chart and order buttons, or the user's working
// orders. The tab holds the markets state while it is shown.
FocusScope {
    id: tab
    property string screen
    objectName: "marketsTab"
    readonly property var market: App.market
    Component.onCompleted: market.pageShown()
    Component.onDestruction: market.pageHidden()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // "Markets" or "Orders".
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            Layout.topMargin: Theme.gapM
            implicitHeight: 36
            radius: Theme.radius
            color: Theme.marketBar
            RowLayout {
                anchors.fill: parent
                spacing: 0
                Repeater {
                    model: [false, true]
                    delegate: SwapButton {
                        required property bool modelData
                        readonly property bool chosen: modelData === tab.market.ordersView
                        objectName: modelData ? "ordersSegment" : "marketsSegment"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: modelData ? qsTr("Orders") : qsTr("Markets")
                        backgroundColor: chosen ? Theme.marketSegmentOn : Theme.transparent
                        textColor: chosen ? Theme.white : Theme.marketSegmentText
                        onClicked: tab.market.setOrdersView(modelData)
                    }
                }
            }
        }

        // The book of the chosen pair.
        ColumnLayout {
            objectName: "swapMarket"
            visible: !tab.market.ordersView
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                Layout.topMargin: Theme.gapS
                implicitHeight: Theme.marketPairButtonHeight
                AbstractButton {
                    id: pairButton
                    objectName: "pairButton"
                    visible: tab.market.hasMarket
                    implicitWidth: Theme.marketPairButtonWidth
                    implicitHeight: Theme.marketPairButtonHeight
                    Accessible.name: tab.market.productName
                    onClicked: tab.market.openPairPicker()
                    contentItem: RowLayout {
                        spacing: Theme.gapS
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            MarketText {
                                objectName: "pairText"
                                Layout.maximumWidth: 200
                                text: tab.market.productName
                                elide: Text.ElideMiddle
                                size: Theme.text18
                                medium: true
                            }
                            RowLayout {
                                visible: tab.market.indexPriceText !== ""
                                spacing: Theme.gapXS
                                // The price and its ticker read left to right in either direction.
                                LayoutMirroring.enabled: false
                                LayoutMirroring.childrenInherit: true
                                MarketText {
                                    objectName: "pairPrice"
                                    text: tab.market.indexPriceText
                                    size: Theme.text14
                                    color: Theme.textSecondary
                                }
                                AssetMark { assetId: tab.market.quoteAssetId }
                                MarketText { text: tab.market.quoteTicker; size: Theme.text14; color: Theme.textSecondary }
                            }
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
                        color: pairButton.down ? Theme.selectionBlue : Theme.transparent
                        border.width: pairButton.visualFocus ? Theme.focusWidth : 0
                        border.color: Theme.focusRing
                    }
                }
                Item { Layout.fillWidth: true }
                AbstractButton {
                    id: chartButton
                    objectName: "chartButton"
                    implicitWidth: Theme.marketChartButton
                    implicitHeight: Theme.marketChartButton
                    Accessible.name: qsTr("Chart")
                    onClicked: tab.market.openCharts()
                    contentItem: IconImage {
                        source: "qrc:/assets/chart.svg"
                        sourceSize.width: 20
                        sourceSize.height: 20
                        color: Theme.white
                    }
                    background: Rectangle {
                        radius: Theme.radius
                        color: chartButton.down ? Theme.selectionBlue : Theme.marketBar
                        border.width: chartButton.visualFocus ? Theme.focusWidth : 0
                        border.color: Theme.focusRing
                    }
                }
            }
            // Column titles: bid amount, bid price | offer price, offer amount.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                Layout.topMargin: Theme.gapS
                spacing: Theme.gapS
                MarketText { text: qsTr("Amount"); size: Theme.text12; color: Theme.textSecondary; Layout.fillWidth: true }
                MarketText { text: qsTr("Bid"); size: Theme.text12; color: Theme.textSecondary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
                MarketText { text: qsTr("Offer"); size: Theme.text12; color: Theme.textSecondary; Layout.fillWidth: true }
                MarketText { text: qsTr("Amount"); size: Theme.text12; color: Theme.textSecondary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
            }
            ListView {
                id: book
                objectName: "orderBook"
                ScrollBar.vertical: BreVistoScrollBar {}
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gapXS
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: tab.market.book
                // Without the server the book is unknown, not empty.
                MarketText {
                    objectName: "bookConnecting"
                    parent: book
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: Theme.gapL
                    visible: !tab.market.connected
                    text: qsTr("Connecting ...")
                    color: Theme.textSecondary
                }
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
                    BookSide {
                        objectName: "bid" + row.index
                        width: row.width / 2
                        bid: true
                        present: row.bidPresent
                        own: row.bidOwn
                        amount: row.bidAmount
                        price: row.bidPrice
                        percent: row.bidPercent
                        emptyText: row.bidEmptyText && tab.market.connected ? qsTr("No active bids") : ""
                        onClicked: tab.market.clickBookOrder(row.index, true)
                    }
                    BookSide {
                        objectName: "ask" + row.index
                        width: row.width / 2
                        bid: false
                        present: row.askPresent
                        own: row.askOwn
                        amount: row.askAmount
                        price: row.askPrice
                        percent: row.askPercent
                        emptyText: row.askEmptyText && tab.market.connected ? qsTr("No active offers") : ""
                        onClicked: tab.market.clickBookOrder(row.index, false)
                    }
                }
            }
            // The order pages.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                implicitHeight: Theme.marketBottomPanel
                spacing: Theme.gapS
                BigButton {
                    objectName: "marketOrderButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.marketTypeButtonHeight
                    fill: Theme.marketOrderButton
                    font.weight: Theme.weightBold
                    text: qsTr("Market order")
                    onClicked: tab.market.openMarketOrder()
                }
                BigButton {
                    objectName: "limitOrderButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.marketTypeButtonHeight
                    fill: Theme.marketOrderButton
                    font.weight: Theme.weightBold
                    text: qsTr("Limit order")
                    onClicked: tab.market.openLimitOrder()
                }
            }
        }

        // The user's working orders, or the empty view.
        Loader {
            objectName: "ordersViewLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: tab.market.ordersView
            visible: active
            sourceComponent: tab.market.ownOrders.count === 0 ? emptyOrders : ordersList
        }
    }
    Component { id: emptyOrders; WorkingOrdersEmpty {} }
    Component { id: ordersList; WorkingOrdersList {} }
}

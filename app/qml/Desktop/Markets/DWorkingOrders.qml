pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The own limit orders live on the server, with their time left and the
// copy, edit and delete actions.
ColumnLayout {
    id: list
    readonly property var market: App.market
    // Each column's share of the row, the same for the header and the rows.
    readonly property var shares: [115, 180, 150, 180, 60, 105, 80, 110]
    // The TTL cell holds the clock, the time left and up to three buttons:
    // on a narrow row it keeps that room and the other cells share the rest.
    // The widest time left is measured in the language shown.
    readonly property real ttlMinWidth: sizes.clockIconSize + sizes.clockGap + Math.ceil(ttlWidest)
                                        + 3 * sizes.rowButtonSize + Theme.gapXS
    readonly property real ttlWidest: Math.max(
        ttlMetrics.advanceWidth(qsTranslate("TimeLeft", "%1d %2h", "days and hours").arg(99).arg(23)),
        ttlMetrics.advanceWidth(qsTranslate("TimeLeft", "%1h %2m", "hours and minutes").arg(23).arg(59)),
        ttlMetrics.advanceWidth(qsTranslate("TimeLeft", "%1m %2s", "minutes and seconds").arg(59).arg(59)))
    MarketLabel { id: ttlProbe; visible: false }
    FontMetrics { id: ttlMetrics; font: ttlProbe.font }
    readonly property var headings: [qsTr("Trading pair"), qsTr("Amount"), qsTr("Price per unit"), qsTr("Total"), qsTr("Side"),
                                     qsTr("Order type"), qsTr("Two step"), qsTr("TTL")]
    // Every column keeps room for its heading, and the side, order type and
    // two-step ones for the widest of their words, a gap after it, so no
    // translation runs into the next column.
    readonly property var minimums: {
        const model = "app::providers::market::OwnOrdersModel"
        const widest = texts => Math.ceil(Math.max(...texts.map(t => ttlMetrics.advanceWidth(t)))) + Theme.gapS
        const words = [[], [], [], [], [qsTranslate(model, "Buy"), qsTranslate(model, "Sell")],
                       [qsTranslate(model, "Public"), qsTranslate(model, "Private")],
                       [qsTranslate(model, "Online"), qsTranslate(model, "Offline")], []]
        const least = headings.map((heading, i) => widest([heading].concat(words[i])))
        least[least.length - 1] = Math.max(least[least.length - 1], ttlMinWidth)
        return least
    }
    // Each column its share of the row, but never less than its least width:
    // a column held at it leaves the rest to the others, by their shares.
    function cellWidth(index, rowWidth) {
        const held = shares.map(() => false)
        let widths = []
        for (let pass = 0; pass < shares.length; ++pass) {
            let room = rowWidth, shareLeft = 0
            shares.forEach((share, i) => { if (held[i]) room -= minimums[i]; else shareLeft += share })
            widths = shares.map((share, i) => held[i] ? minimums[i] : room * share / shareLeft)
            const under = widths.map((w, i) => !held[i] && w < minimums[i])
            if (!under.includes(true)) break
            under.forEach((u, i) => { if (u) held[i] = true })
        }
        return widths[index]
    }
    MarketSizes { id: sizes }
    spacing: 0
    // A short panel cuts its rows, never paints them over what is above it.
    clip: true

    // An amount cell: the asset's icon, then its text.
    component AmountCell: RowLayout {
        id: cell
        property string assetId
        property string ticker
        property alias text: amountLabel.text
        property alias label: amountLabel
        spacing: Theme.gapXS
        AssetIcon {
            assetId: cell.assetId
            ticker: cell.ticker
            implicitWidth: sizes.iconSize
            implicitHeight: sizes.iconSize
        }
        MarketLabel { id: amountLabel; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    // A row's action: the icon alone, 24 by 24.
    component RowButton: DIconButton {
        id: rowButton
        implicitWidth: sizes.rowButtonSize
        implicitHeight: sizes.rowButtonSize
        padding: (sizes.rowButtonSize - sizes.iconSize) / 2
        leftPadding: padding
        rightPadding: padding
        icon.width: sizes.iconSize
        icon.height: sizes.iconSize
        BreVistoToolTip { shown: rowButton.hovered; text: rowButton.Accessible.name }
    }
    // A mark after the trading pair, with its reason on hover.
    component Mark: Image {
        id: mark
        property string reason
        sourceSize.width: sizes.markIconSize
        sourceSize.height: sizes.markIconSize
        Layout.leftMargin: 6
        Accessible.name: reason
        BreVistoToolTip { shown: markHover.hovered; text: mark.reason }
        HoverHandler { id: markHover }
    }

    Row {
        Layout.fillWidth: true
        Layout.preferredHeight: sizes.tableRowHeight
        Repeater {
            model: list.headings
            delegate: MarketLabel {
                required property string modelData
                required property int index
                objectName: "workingOrdersHeading" + index
                width: list.cellWidth(index, parent.width)
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: modelData
                muted: true
                size: Theme.text13
            }
        }
    }
    MarketDivider {}
    MarketLabel {
        objectName: "workingOrdersEmpty"
        Layout.topMargin: sizes.emptyTableGap
        Layout.alignment: Qt.AlignHCenter
        visible: list.market.ownOrders.count === 0
        text: list.market.connected ? qsTr("No working orders") : qsTr("Connecting ...")
        muted: true
    }
    Item {
        Layout.fillHeight: true
        visible: list.market.ownOrders.count === 0
    }
    ListView {
        objectName: "workingOrders"
        ScrollBar.vertical: BreVistoScrollBar {}
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: list.market.ownOrders.count > 0
        clip: true
        // Scrolls even while its rows fit.
        boundsBehavior: Flickable.DragOverBounds
        model: list.market.ownOrders
        // Each row a borderless button with square corners: a press only
        // highlights it.
        delegate: DButton {
            id: row
            objectName: "workingOrder" + index
            required property int index
            required property string orderId
            required property string productName
            required property string amountString
            required property string amountTicker
            required property string amountAssetId
            required property string priceString
            required property string priceTicker
            required property string priceAssetId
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
            kind: "withoutBorder"
            // An order about to expire is drawn red, fading in.
            style: ({ radius: st => 0, background: st => row.expiring ? Theme.expiringRow : undefined })
            colorDuration: Theme.rowColorAnimation
            focusPolicy: Qt.NoFocus
            Accessible.name: row.productName
            contentItem: Row {
                RowLayout {
                    width: list.cellWidth(0, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    MarketLabel {
                        objectName: "orderPair" + row.index
                        text: row.productName
                        elide: Text.ElideRight
                        // Room for the marks shown after it.
                        Layout.maximumWidth: parent.width - (row.exclamationMark ? sizes.markIconSize + sizes.clockGap : 0)
                                             - (row.questionMark ? sizes.markIconSize + sizes.clockGap : 0)
                    }
                    Mark {
                        objectName: "orderError" + row.index
                        visible: row.exclamationMark
                        source: "qrc:/assets/error.svg"
                        reason: qsTr("Order amount become less than the minimum after partially matching or there is no UTXOs")
                    }
                    Mark {
                        objectName: "orderWarning" + row.index
                        visible: row.questionMark
                        source: "qrc:/assets/warning.svg"
                        reason: qsTr("Not enough UTXOs to cover the requested amount")
                    }
                    Item { Layout.fillWidth: true }
                }
                AmountCell {
                    width: list.cellWidth(1, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    label.objectName: "orderAmount" + row.index
                    assetId: row.amountAssetId
                    ticker: row.amountTicker
                    text: row.amountString
                }
                AmountCell {
                    width: list.cellWidth(2, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    assetId: row.priceAssetId
                    ticker: row.priceTicker
                    text: row.priceString
                }
                AmountCell {
                    width: list.cellWidth(3, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    assetId: row.priceAssetId
                    ticker: row.priceTicker
                    text: row.total
                }
                MarketLabel {
                    width: list.cellWidth(4, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "orderSide" + row.index
                    text: row.sideText
                    color: row.sell ? Theme.marketSell : Theme.marketBuy
                }
                MarketLabel {
                    width: list.cellWidth(5, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "orderType" + row.index
                    text: row.orderTypeText
                }
                MarketLabel {
                    width: list.cellWidth(6, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "orderTwoStep" + row.index
                    text: row.twoStepText
                }
                RowLayout {
                    width: list.cellWidth(7, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Image {
                        source: "qrc:/assets/clock.svg"
                        sourceSize.width: sizes.clockIconSize
                        sourceSize.height: sizes.clockIconSize
                        Layout.rightMargin: sizes.clockGap
                        Accessible.ignored: true
                    }
                    MarketLabel { objectName: "expiry" + row.index; text: row.expiry; Layout.fillWidth: true }
                    RowButton {
                        objectName: "copyOrder" + row.index
                        visible: row.canCopy
                        icon.source: "qrc:/assets/copy.svg"
                        Accessible.name: qsTr("Copy")
                        onClicked: list.market.copyShareLink(row.orderId)
                    }
                    RowButton {
                        objectName: "editOrder" + row.index
                        visible: row.canEdit
                        icon.source: "qrc:/assets/edit.svg"
                        Accessible.name: qsTr("Edit")
                        onClicked: list.market.editOrder(row.orderId)
                    }
                    RowButton {
                        objectName: "deleteOrder" + row.index
                        icon.source: "qrc:/assets/delete.svg"
                        Accessible.name: qsTr("Delete")
                        onClicked: list.market.deleteOrder(row.orderId)
                    }
                }
            }
        }
    }
}

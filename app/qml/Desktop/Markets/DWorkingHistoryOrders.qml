pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The past orders, a page at a time: the first when the tab is shown, the
// next when the list is scrolled to its end.
ColumnLayout {
    id: list
    // An amount cell: the asset's icon, 4, then the amount.
    component AmountCell: Row {
        id: cell
        property string assetId
        property string ticker
        property alias text: amountLabel.text
        spacing: Theme.gapXS
        AssetIcon {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            assetId: cell.assetId
            ticker: cell.ticker
            implicitWidth: sizes.iconSize
            implicitHeight: sizes.iconSize
        }
        MarketLabel {
            id: amountLabel
            objectName: "amount"
            anchors.verticalCenter: parent.verticalCenter
            width: cell.width - sizes.iconSize - cell.spacing
            elide: Text.ElideRight
        }
    }
    readonly property var market: App.market
    readonly property var shares: [184, 184, 184, 184, 184, 80]
    readonly property real shareSum: 1000
    MarketSizes { id: sizes }
    spacing: 0
    // A short panel cuts its rows, never paints them over what is above it.
    clip: true
    // Each time the tab is built the history starts again; it goes with the tab.
    Component.onCompleted: market.loadFirstHistory()
    Component.onDestruction: market.historyHidden()

    Row {
        Layout.fillWidth: true
        Layout.preferredHeight: sizes.tableRowHeight
        Repeater {
            model: [qsTr("Date"), qsTr("Type"), qsTr("Sent"), qsTr("Received"), qsTr("Status"), qsTr("Link")]
            delegate: MarketLabel {
                required property string modelData
                required property int index
                width: parent.width * list.shares[index] / list.shareSum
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
        objectName: "historyEmpty"
        Layout.topMargin: sizes.emptyTableGap
        Layout.alignment: Qt.AlignHCenter
        visible: list.market.history.count === 0
        // Until its first page is answered the history is not known to be empty.
        text: !list.market.connected ? qsTr("Connecting ...")
            : list.market.historyFirstLoading ? qsTr("Loading ...") : qsTr("No transactions history")
        muted: true
    }
    Item {
        Layout.fillHeight: true
        visible: list.market.history.count === 0
    }
    ListView {
        id: rows
        objectName: "historyList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: list.market.history.count > 0
        clip: true
        model: list.market.history
        ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
        onAtYEndChanged: if (atYEnd && count > 0) list.market.loadMoreHistory(contentY - originY)
        footer: Item {
            width: ListView.view.width
            height: list.market.historyHasMore ? sizes.tableRowHeight : 0
            BusyIndicator { anchors.centerIn: parent; running: list.market.historyHasMore; visible: running }
        }
        // Each row a borderless button with square corners: a press only
        // highlights it.
        delegate: DButton {
            id: row
            objectName: "historyRow" + index
            required property int index
            required property string date
            required property string typeText
            required property string sentAmount
            required property string sentTicker
            required property string receivedAmount
            required property string receivedTicker
            required property string sentAssetId
            required property string receivedAssetId
            required property string statusText
            required property string statusDescription
            required property string txid
            width: ListView.view.width
            height: sizes.tableRowHeight
            kind: "withoutBorder"
            style: ({ radius: st => 0 })
            focusPolicy: Qt.NoFocus
            Accessible.name: row.date
            contentItem: Row {
                MarketLabel { width: parent.width * list.shares[0] / list.shareSum; anchors.verticalCenter: parent.verticalCenter; text: row.date }
                MarketLabel { width: parent.width * list.shares[1] / list.shareSum; anchors.verticalCenter: parent.verticalCenter; text: row.typeText }
                AmountCell {
                    objectName: "historySent" + row.index
                    width: parent.width * list.shares[2] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    assetId: row.sentAssetId
                    ticker: row.sentTicker
                    text: row.sentAmount
                }
                AmountCell {
                    objectName: "historyReceived" + row.index
                    width: parent.width * list.shares[3] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    assetId: row.receivedAssetId
                    ticker: row.receivedTicker
                    text: row.receivedAmount
                }
                MarketLabel {
                    objectName: "historyStatus" + row.index
                    width: parent.width * list.shares[4] / list.shareSum
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.statusText
                    BreVistoToolTip { visible: statusHover.hovered && row.statusDescription !== ""; text: row.statusDescription }
                    HoverHandler { id: statusHover }
                }
                Item {
                    width: parent.width * list.shares[5] / list.shareSum
                    height: parent.height
                    DIconButton {
                        id: historyLink
                        objectName: "historyLink" + row.index
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.txid !== ""
                        // Not greyed while a dialog covers the page.
                        drawnEnabled: true
                        implicitWidth: sizes.rowButtonSize + Theme.gapS
                        implicitHeight: sizes.rowButtonSize + Theme.gapS
                        // The transactions tables' link icon.
                        icon.source: "qrc:/assets/link2.svg"
                        icon.width: Theme.txLinkIcon
                        icon.height: Theme.txLinkIcon
                        Accessible.name: qsTr("Open")
                        BreVistoToolTip { visible: historyLink.hovered; text: qsTr("Open") }
                        onClicked: App.explorerLinks.openTxidUrl(row.txid, true, false)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A table of transactions: date, type, sent, received, confirmations and
// the explorer link; a row opens the transaction's details. Header, rows and
// their separator lines stand `sideInset` in from both sides; while
// `loading` a spinner turns over the list; with `storageKey` the list's
// scroll position survives a rebuild.
ColumnLayout {
    id: table
    property var rows
    property string emptyText: qsTr("No transactions")
    property real sideInset: 0
    property real headerHeight: Theme.txHeaderHeight
    // A line above every row, and the empty text's distance from the header's line.
    property bool rowSeparators: false
    property real emptyTop: Theme.txEmptyTop
    property bool loading: false
    property string storageKey
    // The columns' shares of the width: date, type, sent, received,
    // confirmations, link. Each table that shows one passes its own.
    required property var flexes
    readonly property real totalFlex: flexes.reduce((a, b) => a + b, 0)
    // Where each column starts, in flex units.
    readonly property var flexStarts: flexes.map((f, i) => flexes.slice(0, i).reduce((a, b) => a + b, 0))
    readonly property var ws: App.walletState
    spacing: 0
    // The row's local date and time, as 2024-03-01 13:45:12.
    function when(createdAt) {
        const d = new Date(createdAt)
        return Qt.formatDateTime(d, "yyyy-MM-dd ") + Qt.formatDateTime(d, "HH:mm:ss")
    }
    // The type's small picture.
    function typeIcon(kind) {
        return "qrc:/assets/tx_icons/" + ({ received: "recv", sent: "sent", swap: "swap", internal: "internal",
                                            pegIn: "pegin", pegOut: "pegout" }[kind] || "unknown") + ".svg"
    }

    component Cells: Item {
        id: cells
        property var texts: []
        property var colors: []
        property string typeIcon
        // The asset of each cell's amount ("" for none).
        property var assets: []
        property int fontSize: Theme.text14
        implicitHeight: Theme.gapXL
        Repeater {
            model: cells.texts.length
            Item {
                id: cell
                required property int index
                objectName: "column" + index
                // The first column at the start: the left, or the right when
                // the layout is mirrored (a position is not mirrored by itself).
                readonly property real start: table.totalFlex > 0 ? cells.width * table.flexStarts[index] / table.totalFlex : 0
                x: cells.LayoutMirroring.enabled ? cells.width - start - width : start
                width: table.totalFlex > 0 ? cells.width * table.flexes[index] / table.totalFlex : 0
                height: cells.height
                Image {
                    id: picture
                    objectName: cell.index === 1 ? "rowTypeIcon" : ""
                    visible: cell.index === 1 && cells.typeIcon !== ""
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 16 : 0
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: visible ? cells.typeIcon : ""
                    Accessible.ignored: true
                }
                AssetIcon {
                    id: assetPicture
                    objectName: "cellAsset" + cell.index
                    readonly property string shown: cells.assets.length > cell.index ? cells.assets[cell.index] : ""
                    visible: shown !== ""
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    assetId: shown
                    // The amount's ticker, its text's last word: its letter while there is no icon.
                    ticker: {
                        const t = cells.texts[cell.index] || ""
                        return t.substring(t.lastIndexOf(" ") + 1)
                    }
                }
                WalletLabel {
                    id: label
                    objectName: "cell" + cell.index
                    anchors.left: picture.visible ? picture.right : assetPicture.visible ? assetPicture.right : parent.left
                    anchors.leftMargin: picture.visible ? 11 : assetPicture.visible ? 8 : 0
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gapS
                    anchors.verticalCenter: parent.verticalCenter
                    text: cells.texts[cell.index]
                    color: cells.colors.length > cell.index ? cells.colors[cell.index] : Theme.textPrimary
                    font.pixelSize: cells.fontSize
                }
            }
        }
    }

    Cells {
        objectName: table.objectName + "Header"
        Layout.fillWidth: true
        Layout.leftMargin: table.sideInset
        Layout.rightMargin: table.sideInset
        Layout.preferredHeight: table.headerHeight
        fontSize: Theme.text12
        texts: [qsTr("Date"), qsTr("Type"), qsTr("Sent"), qsTr("Received"), qsTr("Confirmations"), qsTr("Link")]
        colors: [Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary]
    }
    Rectangle {
        objectName: table.objectName + "HeaderLine"
        Layout.fillWidth: true
        Layout.leftMargin: table.sideInset
        Layout.rightMargin: table.sideInset
        Layout.preferredHeight: 1
        color: Theme.separator
    }
    WalletLabel {
        objectName: table.objectName + "Empty"
        visible: list.count === 0
        Layout.topMargin: table.emptyTop
        Layout.leftMargin: table.sideInset
        text: table.emptyText
        secondary: true
    }
    ListView {
        id: list
        objectName: table.objectName + "View"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: table.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: BreVistoScrollBar {}
        PageStorageScroll {
            flickable: list
            bucket: table.storageKey !== "" ? App.pageStorageBucket : null
            storageKey: table.storageKey
        }
        BusyIndicator {
            objectName: table.objectName + "Loading"
            anchors.centerIn: parent
            width: Theme.txSpinnerSize
            height: Theme.txSpinnerSize
            running: table.loading
            visible: running
            palette.dark: Theme.textSecondary
        }
        // A row is one button in the borderless row style, square-cornered.
        delegate: DButton {
            id: row
            kind: "withoutBorder"
            style: ({ radius: st => 0 })
            required property int index
            required property string txid
            required property string dateText
            required property var createdAt
            // The transaction's kind by the model itself: `kind` is the button's style.
            required property var model
            required property string typeName
            required property string sentText
            required property string recvText
            required property string status
            required property bool confirmed
            required property bool isPeg
            required property string sentAssetId
            required property string recvAssetId
            required property string linkTxid
            required property bool linkLiquid
            required property bool linkUnblinded
            objectName: table.objectName + "Row" + index
            width: ListView.view.width - 2 * table.sideInset
            x: table.sideInset
            height: sizes.rowHeight + (table.rowSeparators ? 1 : 0)
            topPadding: table.rowSeparators ? 2 : 0
            bottomPadding: table.rowSeparators ? 1 : 0
            Accessible.name: typeName + " " + dateText
            WalletSizes { id: sizes }
            onClicked: table.ws.openTx(row.txid, row.isPeg)
            Rectangle {
                objectName: "rowSeparator"
                visible: table.rowSeparators
                width: parent.width
                height: 1
                color: Theme.separator
            }
            contentItem: Cells {
                texts: [table.when(row.createdAt), row.typeName, row.sentText, row.recvText, row.status, ""]
                // The type's picture before its name.
                typeIcon: table.typeIcon(row.model.kind)
                assets: ["", "", row.sentAssetId, row.recvAssetId, "", ""]
                colors: [Theme.textSecondary, Theme.textPrimary, Theme.textPrimary, Theme.textPrimary,
                         row.confirmed ? Theme.secondaryTextBlue : Theme.textPrimary, Theme.textPrimary]
            }
            // The block explorer's page of the transaction; a peg's shows
            // its receiving transaction, with the unblinding values on Liquid.
            // At the start of the link column, like every cell's content.
            DIconButton {
                objectName: table.objectName + "Link" + row.index
                readonly property int column: table.flexes.length - 1
                readonly property real cellStart: table.totalFlex > 0 ? row.availableWidth * table.flexStarts[column] / table.totalFlex : 0
                x: row.leftPadding + (row.LayoutMirroring.enabled ? row.availableWidth - cellStart - width : cellStart)
                anchors.verticalCenter: parent.verticalCenter
                enabled: row.linkTxid !== ""
                // Greyed for no txid, not while a dialog covers the page.
                drawnEnabled: row.linkTxid !== ""
                icon.source: "qrc:/assets/link2.svg"
                icon.width: Theme.txLinkIcon
                icon.height: Theme.txLinkIcon
                Accessible.name: qsTr("Open in the explorer")
                onClicked: App.explorerLinks.openTxidUrl(row.linkTxid, row.linkLiquid, row.linkUnblinded)
            }
        }
    }
}

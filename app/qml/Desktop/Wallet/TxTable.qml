pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A table of transactions: date, type, sent, received, confirmations and
// the explorer link; a row opens the transaction's details.
ColumnLayout {
    id: table
    property var rows
    property string emptyText: qsTr("No transactions")
    readonly property var flexes: [183, 97, 205, 205, 105, 46]
    readonly property var ws: App.walletState
    spacing: 0

    component Cells: RowLayout {
        id: cells
        property var texts: []
        property var colors: []
        spacing: Theme.gapS
        Repeater {
            model: cells.texts.length
            WalletLabel {
                id: cell
                required property int index
                Layout.fillWidth: true
                Layout.preferredWidth: table.flexes[index]
                text: cells.texts[index]
                color: cells.colors.length > index ? cells.colors[index] : Theme.textPrimary
                font.pixelSize: Theme.text14
            }
        }
    }

    Cells {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.gapXL + Theme.gapS
        texts: [qsTr("Date"), qsTr("Type"), qsTr("Sent"), qsTr("Received"), qsTr("Confirmations"), qsTr("Link")]
        colors: [Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary]
    }
    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
    WalletLabel {
        visible: list.count === 0
        Layout.topMargin: Theme.gapL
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
        ScrollBar.vertical: ScrollBar {}
        delegate: AbstractButton {
            id: row
            required property int index
            required property string txid
            required property string dateText
            required property string timeText
            required property string typeName
            required property string sentText
            required property string recvText
            required property string status
            required property bool confirmed
            required property bool isPeg
            required property string linkTxid
            required property bool linkLiquid
            required property bool linkUnblinded
            objectName: table.objectName + "Row" + index
            width: ListView.view.width
            height: sizes.rowHeight
            hoverEnabled: true
            Accessible.name: typeName + " " + dateText
            WalletSizes { id: sizes }
            onClicked: table.ws.openTx(row.txid, row.isPeg)
            background: Rectangle { color: row.hovered ? Theme.selectionBlue : Theme.transparent }
            contentItem: Cells {
                texts: [row.dateText + " " + row.timeText, row.typeName, row.sentText, row.recvText, row.status, ""]
                colors: [Theme.textSecondary, Theme.textPrimary, Theme.textPrimary, Theme.textPrimary,
                         row.confirmed ? Theme.secondaryTextBlue : Theme.textPrimary, Theme.textPrimary]
            }
            // The block explorer's page of the transaction; a peg's shows
            // its receiving transaction, with the unblinding values on Liquid.
            DIconButton {
                objectName: table.objectName + "Link" + row.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: row.linkTxid !== ""
                icon.source: "qrc:/assets/link.svg"
                icon.width: Theme.gapM
                icon.height: Theme.gapM
                Accessible.name: qsTr("Open in the explorer")
                onClicked: App.explorerLinks.openTxidUrl(row.linkTxid, row.linkLiquid, row.linkUnblinded)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The wallet's transactions, newest first, with a header per local day;
// a click opens the transaction's details.
ListView {
    id: list
    readonly property var ws: App.walletState
    clip: true
    model: ws.transactions
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    WalletSizes { id: sizes }

    delegate: Column {
        id: row
        required property int index
        required property string txid
        required property bool showDate
        required property string dateText
        required property string timeText
        required property string typeName
        required property string amountText
        required property string status
        required property bool confirmed
        width: ListView.view.width

        WalletLabel {
            visible: row.showDate
            height: sizes.headerHeight
            verticalAlignment: Text.AlignBottom
            text: row.dateText
            secondary: true
            font.pixelSize: Theme.text12
        }
        Rectangle {
            objectName: "txRow" + row.index
            width: parent.width
            height: sizes.rowHeight
            color: mouse.containsMouse ? Theme.selectionBlue : Theme.transparent
            radius: Theme.radius
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapS
                anchors.rightMargin: Theme.gapS
                spacing: Theme.gapM
                WalletLabel { text: row.timeText; secondary: true }
                WalletLabel { text: row.typeName; strong: true; Layout.preferredWidth: sizes.rowHeight * 2 }
                WalletLabel {
                    text: row.status
                    color: row.confirmed ? Theme.textSecondary : Theme.accent
                    Layout.fillWidth: true
                }
                WalletLabel {
                    text: row.amountText
                    color: row.amountText.startsWith("+") ? Theme.mintGreen : Theme.textPrimary
                    horizontalAlignment: Text.AlignRight
                }
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    list.ws.showTx(row.txid)
                    list.ws.openDialog("DTxPopup")
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"

// One transaction or peg as a card: kind and status, then the amounts.
AbstractButton {
    id: row
    property string kind
    property string typeName
    property string status
    property bool confirmed: false
    property string amountText
    property string sentText
    property string recvText
    PhoneSizes { id: sizes }
    implicitHeight: sizes.txRowHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: typeName
    Keys.onReturnPressed: e => { row.clicked(); e.accepted = true }
    readonly property color kindColor: kind === "received" || kind === "pegIn" ? Theme.txIncoming
                                     : kind === "sent" || kind === "pegOut" ? Theme.txOutgoing
                                     : kind === "swap" ? Theme.txSwap
                                     : kind === "unknown" ? Theme.danger : Theme.txBright
    readonly property color statusColor: confirmed ? Theme.txBright : Theme.txMuted
    background: Rectangle {
        radius: 6
        color: Theme.stateColor(Theme.panelBlue, row.down, row.hovered)
        border.width: row.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
    contentItem: ColumnLayout {
        spacing: Theme.gapM
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 12
            spacing: Theme.gapS
            Rectangle { implicitWidth: 12; implicitHeight: 12; radius: 6; color: row.kindColor }
            PhoneText { text: row.typeName; color: row.kindColor }
            Item { Layout.fillWidth: true }
            PhoneText { text: row.status; color: row.statusColor; font.pixelSize: Theme.text14 }
            IconImage {
                source: "qrc:/assets/chevron_right.svg"
                sourceSize.width: 16
                sourceSize.height: 16
                color: row.statusColor
                Accessible.ignored: true
            }
        }
        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            columns: 2
            visible: row.kind !== "internal"
            PhoneText {
                text: row.kind === "received" || row.kind === "pegIn" ? qsTr("Received") : qsTr("Sent")
                color: Theme.txMuted
                font.pixelSize: Theme.text14
            }
            PhoneText {
                Layout.alignment: Qt.AlignRight
                visible: row.kind === "swap" && row.recvText !== ""
                text: qsTr("Received")
                color: Theme.txMuted
                font.pixelSize: Theme.text14
            }
            PhoneText {
                objectName: "txRowAmount"
                Layout.fillWidth: true
                text: row.kind === "swap" ? row.sentText : row.amountText
                color: text.indexOf("+") >= 0 ? Theme.txIncoming : Theme.textPrimary
                font.pixelSize: Theme.text18
            }
            PhoneText {
                Layout.alignment: Qt.AlignRight
                visible: row.kind === "swap" && row.recvText !== ""
                text: row.recvText
                color: Theme.txIncoming
                font.pixelSize: Theme.text18
            }
        }
    }
}

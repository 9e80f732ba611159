import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One transaction or peg as a card: the kind's icon and name with the
// status, then the amounts as the kind lays them out.
AbstractButton {
    id: row
    property string kind
    property string typeName
    property string status
    property bool confirmed: false
    property string amountText
    // The two sides of a swap or unknown card, signed: what went out, what came in.
    property string deliveredText
    property string receivedText
    property bool multipleOutputs: false
    property string recvTickers
    property string pegAddress
    PhoneSizes { id: sizes }
    implicitHeight: sizes.txRowHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: typeName
    Keys.onReturnPressed: e => { row.clicked(); e.accepted = true }
    readonly property color statusColor: confirmed ? Theme.txBright : Theme.txMuted
    readonly property string iconName: ({ received: "recv", sent: "sent", swap: "swap", internal: "internal",
                                          unknown: "unknown", pegIn: "pegin", pegOut: "pegout" })[kind] || "unknown"
    readonly property bool isPeg: kind === "pegIn" || kind === "pegOut"
    // The label line: the own side at the left, the counterpart at the right.
    readonly property string fromLabel: kind === "received" ? qsTr("From")
                                      : kind === "pegIn" ? qsTr("Received")
                                      : kind === "pegOut" ? qsTr("To") : qsTr("Sent")
    readonly property string toLabel: kind === "pegIn" ? qsTr("From")
                                    : kind === "sent" || kind === "pegOut" ? qsTr("To") : qsTr("Received")
    function amountColor(text) { return text.indexOf("+") >= 0 ? Theme.txIncoming : Theme.textPrimary }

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
            // At the card's top, as in every card, also over an internal
            // transfer's empty balance area.
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 12
            spacing: Theme.gapS
            Image {
                objectName: "txKindIcon:" + row.iconName
                source: "qrc:/assets/tx_icons/" + row.iconName + ".svg"
                sourceSize.width: 24
                sourceSize.height: 24
                Accessible.ignored: true
            }
            PhoneText { text: row.typeName }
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
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            spacing: 2
            visible: row.kind !== "internal"
            RowLayout {
                Layout.fillWidth: true
                PhoneText {
                    visible: row.kind !== "received"
                    text: row.fromLabel
                    color: Theme.txMuted
                    font.pixelSize: Theme.text14
                }
                Item { Layout.fillWidth: true }
                PhoneText {
                    visible: row.kind === "received" || row.isPeg || ((row.kind === "swap" || row.kind === "unknown") && row.receivedText !== "")
                    text: row.toLabel
                    color: Theme.txMuted
                    font.pixelSize: Theme.text14
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Item { visible: row.kind === "sent"; implicitWidth: row.multipleOutputs ? 9 : 6 }
                MultipleOutputsIcon {
                    objectName: "multipleOutputsIcon"
                    visible: row.kind === "sent" && row.multipleOutputs
                }
                Item { visible: row.kind === "sent" && row.multipleOutputs; implicitWidth: 6 }
                PhoneText {
                    objectName: "txRowAmount"
                    visible: row.kind !== "received"
                    text: row.kind === "sent" && row.multipleOutputs ? qsTr("Multiple outputs")
                        : row.kind === "swap" || row.kind === "unknown" ? row.deliveredText : row.amountText
                    color: row.amountColor(text)
                    font.pixelSize: Theme.text18
                }
                Item { Layout.fillWidth: true }
                PhoneText {
                    objectName: "txRowSwapReceived"
                    visible: (row.kind === "swap" || row.kind === "unknown") && row.receivedText !== ""
                    text: row.receivedText
                    color: row.amountColor(text)
                    font.pixelSize: Theme.text18
                }
                MiddleEllipsisText {
                    objectName: "txRowPegAddress"
                    Layout.preferredWidth: 100
                    visible: row.isPeg
                    fullText: row.pegAddress
                    horizontalAlignment: Text.AlignRight
                    color: Theme.txMuted
                    font.pixelSize: Theme.text14
                }
                PhoneText {
                    objectName: "txRowReceived"
                    visible: row.kind === "received"
                    text: row.multipleOutputs ? row.recvTickers : row.amountText
                    color: Theme.txIncoming
                    font.pixelSize: Theme.text18
                }
                Item { visible: row.kind === "received" && row.multipleOutputs; implicitWidth: 9 }
                MultipleOutputsIcon { visible: row.kind === "received" && row.multipleOutputs }
            }
        }
        // An internal transfer's balance area: empty.
        Item { objectName: "txRowEmptyBalance"; visible: row.kind === "internal"; Layout.fillHeight: true }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// A peg's details: direction, amounts, addresses, transactions and the
// selected Bitcoin fee rate, which a peg-out not yet paid out may raise.
WalletDialogFrame {
    id: dialog
    objectName: "dPegDialog"
    property var args: ({})
    // Set by the dialog host for every kind; unused here.
    property string text
    property string buttonText
    signal done(var result)
    readonly property var peg: App.swap.peg
    readonly property var item: peg.details
    title: item.found && item.isPegIn ? qsTr("Peg-In") : qsTr("Peg-Out")
    onArgsChanged: if (args.txid !== undefined) peg.showDetails(args.txid)
    onCloseRequested: done(undefined)

    content: [
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gapL
            rowSpacing: Theme.gapS
            visible: dialog.item.found === true
            WalletLabel { text: qsTr("Amount sent"); secondary: true }
            WalletLabel { text: dialog.item.sendAmount !== undefined ? dialog.item.sendAmount : "" }
            WalletLabel { text: qsTr("Amount received"); secondary: true }
            WalletLabel { text: dialog.item.recvAmount !== undefined ? dialog.item.recvAmount : "" }
            WalletLabel { text: qsTr("Sent to"); secondary: true }
            WalletLabel {
                Layout.fillWidth: true
                text: dialog.item.addrSend !== undefined ? dialog.item.addrSend : ""
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideNone
            }
            WalletLabel { text: qsTr("Received at"); secondary: true }
            WalletLabel {
                Layout.fillWidth: true
                text: dialog.item.addrRecv !== undefined ? dialog.item.addrRecv : ""
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideNone
            }
            WalletLabel { text: qsTr("Selected fee rate"); secondary: true }
            RowLayout {
                WalletLabel {
                    objectName: "pegFeeRate"
                    text: dialog.item.feeRate ? qsTr("%1 sat/vbyte").arg(dialog.item.feeRate) : qsTr("N/A")
                }
                DButton {
                    objectName: "pegFeeEdit"
                    visible: dialog.item.canBump === true
                    text: qsTr("Edit")
                    font.pixelSize: Theme.text12
                    padding: Theme.gapXS
                    onClicked: dialog.peg.openFeeBump()
                }
            }
        },
        WalletLabel {
            visible: dialog.item.found !== true
            text: qsTr("This peg is not known yet.")
        },
        DButton {
            objectName: "pegDialogClose"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            focus: true
            onClicked: dialog.done(undefined)
        }
    ]
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// A peg's details: direction, amounts, addresses, conversion rate, status,
// the selected Bitcoin fee rate (which a peg-out not yet paid out may
// raise), the next block's rate and the Bitcoin network fee, and the
// deposit and payout in their block explorers.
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
            WalletLabel { text: qsTr("Conversion rate"); secondary: true }
            WalletLabel { objectName: "pegConversionRate"; text: dialog.item.conversionRate !== undefined ? dialog.item.conversionRate : "" }
            WalletLabel { text: qsTr("Status"); secondary: true }
            WalletLabel { objectName: "pegStatus"; text: dialog.item.status !== undefined ? dialog.item.status : "" }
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
            WalletLabel { text: qsTr("Next block fee rate"); secondary: true }
            WalletLabel { objectName: "pegNextBlockFeeRate"; text: dialog.item.nextBlockFeeRate !== undefined ? dialog.item.nextBlockFeeRate : "" }
            WalletLabel { text: qsTr("Bitcoin network fee"); secondary: true }
            WalletLabel { objectName: "pegBitcoinNetworkFee"; text: dialog.item.bitcoinNetworkFee !== undefined ? dialog.item.bitcoinNetworkFee : "" }
        },
        // The deposit and the payout in their block explorers.
        RowLayout {
            Layout.fillWidth: true
            visible: dialog.item.found === true
            spacing: Theme.gapS
            DButton {
                objectName: "pegPayInLink"
                Layout.fillWidth: true
                text: qsTr("Link to explorer\n(pay-in)")
                onClicked: App.explorerLinks.openTxidUrl(dialog.item.txidSend, !dialog.item.isPegIn, false)
            }
            DButton {
                objectName: "pegPayOutLink"
                Layout.fillWidth: true
                enabled: dialog.item.txidRecv !== undefined && dialog.item.txidRecv !== ""
                text: qsTr("Link to explorer\n(pay-out)")
                onClicked: App.explorerLinks.openTxidUrl(dialog.item.txidRecv, dialog.item.isPegIn, dialog.item.isPegIn)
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

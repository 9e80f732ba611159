pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A transaction's details: kind, status, date, amounts, fee, memo and id.
WalletDialogFrame {
    id: dialog
    objectName: "dTxDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var tx: App.walletState.currentTx
    title: tx.typeName !== undefined ? tx.typeName : qsTr("Transaction")
    onCloseRequested: accepted()

    content: [
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gapL
            rowSpacing: Theme.gapS
            WalletLabel { text: qsTr("Status"); secondary: true }
            WalletLabel { text: dialog.tx.status !== undefined ? dialog.tx.status : ""; Layout.fillWidth: true }
            WalletLabel { text: qsTr("Date"); secondary: true }
            WalletLabel { text: dialog.tx.date !== undefined ? dialog.tx.date : "" }
            WalletLabel { text: qsTr("Amount"); secondary: true }
            WalletLabel { objectName: "txAmount"; text: dialog.tx.amount !== undefined ? dialog.tx.amount : ""; strong: true }
            WalletLabel { text: qsTr("Network fee"); secondary: true }
            WalletLabel { text: dialog.tx.fee !== undefined ? dialog.tx.fee : "" }
            WalletLabel { text: qsTr("My notes"); secondary: true }
            WalletField {
                id: memoField
                objectName: "memoField"
                Layout.fillWidth: true
                placeholderText: qsTr("Only visible to you")
                // Every change is saved at once; the field starts from the note as it stood.
                Component.onCompleted: text = dialog.tx.memo !== undefined ? dialog.tx.memo : ""
                onTextEdited: App.walletState.setMemo(dialog.tx.txid, text)
            }
            WalletLabel { text: qsTr("Transaction ID"); secondary: true }
            WalletLabel {
                text: dialog.tx.txid !== undefined ? dialog.tx.txid : ""
                Layout.fillWidth: true
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideNone
            }
        },
        DButton {
            objectName: "txDialogClose"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            focus: true
            onClicked: dialog.accepted()
        }
    ]
}

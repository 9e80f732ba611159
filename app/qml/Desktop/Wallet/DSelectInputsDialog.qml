pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Coin control: the wallet's unspent outputs, each chosen or not.
WalletDialogFrame {
    id: dialog
    objectName: "dSelectInputsDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    title: qsTr("Select inputs")
    onCloseRequested: accepted()
    WalletSizes { id: sizes }

    content: [
        ListView {
            id: list
            objectName: "utxoList"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.assetListHeight * 2
            clip: true
            model: dialog.ws.utxos
            delegate: RowLayout {
                id: utxoRow
                required property var modelData
                required property int index
                width: ListView.view.width
                height: sizes.rowHeight
                CheckBox {
                    objectName: "utxo" + utxoRow.index
                    checked: utxoRow.modelData.selected
                    onToggled: dialog.ws.toggleInput(utxoRow.index)
                    Accessible.name: qsTr("Use output %1").arg(utxoRow.index + 1)
                }
                WalletLabel {
                    Layout.fillWidth: true
                    text: utxoRow.modelData.txid + ":" + utxoRow.modelData.vout
                    secondary: true
                    elide: Text.ElideMiddle
                }
                WalletLabel { text: utxoRow.modelData.amount; strong: true }
            }
        },
        WalletLabel {
            visible: list.count === 0
            text: qsTr("No unspent outputs")
            secondary: true
        },
        RowLayout {
            Layout.fillWidth: true
            WalletLabel {
                Layout.fillWidth: true
                text: qsTr("%n input(s) selected", "", dialog.ws.selectedInputCount)
            }
            DButton { text: qsTr("Clear"); onClicked: dialog.ws.clearInputs() }
            DButton {
                objectName: "inputsDone"
                kind: "filled"
                text: qsTr("Done")
                focus: true
                onClicked: dialog.accepted()
            }
        }
    ]
}

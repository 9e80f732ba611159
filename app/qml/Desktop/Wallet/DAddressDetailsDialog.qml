import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One address: both of its forms, its place in the wallet and its outputs.
WalletDialogFrame {
    id: dialog
    objectName: "dAddressDetails"
    property string text
    property string buttonText
    signal accepted()
    readonly property var d: App.walletState.addressDetails
    title: qsTr("Address details")
    onCloseRequested: accepted()

    content: [
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gapL
            rowSpacing: Theme.gapS
            WalletLabel { text: qsTr("Address"); secondary: true }
            WalletLabel { text: dialog.d.address !== undefined ? dialog.d.address : ""; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; elide: Text.ElideNone }
            WalletLabel { text: qsTr("Unconfidential address"); secondary: true }
            WalletLabel { text: dialog.d.unconfidential !== undefined ? dialog.d.unconfidential : ""; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; elide: Text.ElideNone }
            WalletLabel { text: qsTr("Index"); secondary: true }
            WalletLabel { text: dialog.d.index !== undefined ? dialog.d.index : "" }
            WalletLabel { text: qsTr("Outputs"); secondary: true }
            WalletLabel { text: dialog.d.utxoCount !== undefined ? dialog.d.utxoCount : "" }
        },
        DButton {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            focus: true
            onClicked: dialog.accepted()
        }
    ]
}

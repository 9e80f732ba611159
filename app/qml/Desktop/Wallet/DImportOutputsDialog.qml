import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Imports an outputs file: a valid file goes straight to the send dialog's
// review; a refused one says why.
WalletDialogFrame {
    id: dialog
    objectName: "dImportOutputsDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    property string notice
    title: qsTr("Import transaction")
    onCloseRequested: accepted()

    content: [
        WalletLabel {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Choose an outputs file (.json) with the receivers of a payment.")
        },
        WalletLabel {
            objectName: "importNotice"
            Layout.fillWidth: true
            visible: dialog.notice !== ""
            color: Theme.danger
            wrapMode: Text.Wrap
            text: dialog.notice
        },
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gapM
            DButton { text: qsTr("Close"); onClicked: dialog.accepted() }
            DButton {
                objectName: "importChoose"
                kind: "filled"
                text: qsTr("Choose file")
                focus: true
                onClicked: openDialog.open()
            }
        },
        FileDialog {
            id: openDialog
            objectName: "outputsOpenDialog"
            fileMode: FileDialog.OpenFile
            currentFolder: dialog.ws.documentsFolder
            nameFilters: [qsTr("Outputs json (*.json)")]
            onAccepted: {
                if (!dialog.ws.importOutputs(selectedFile)) {
                    dialog.notice = dialog.ws.outputsError
                    return
                }
                const problem = dialog.ws.startReview(false)
                if (problem !== "") {
                    dialog.notice = problem
                    return
                }
                dialog.accepted()
                dialog.ws.showSendDialog()
            }
        }
    ]
}

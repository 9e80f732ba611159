import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The unsigned transaction of the send review: the library's PSET with a
// copy button, and its outputs saved as a file. It answers "accepted" once
// the file was written, "cancelled" on BACK or its close button.
WalletDialogFrame {
    id: dialog
    objectName: "dViewTxPopup"
    property string text
    property string buttonText
    signal done(var result)
    readonly property var ws: App.walletState
    // The created transaction as Base64 PSET, empty without one.
    readonly property string pset: ws.createState === "created" && ws.review.pset !== undefined ? ws.review.pset : ""
    // Some ten kilobytes: the box shows its start and end, the copy takes it all.
    readonly property string psetShown: pset.length > 120 ? pset.slice(0, 100) + "\u2026" + pset.slice(-19) : pset
    title: "Unsigned transaction (PSET)"
    toasts: true
    onCloseRequested: done("cancelled")
    WalletSizes { id: sizes }

    content: [
        DTextIconContainer {
            objectName: "viewTxPset"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.viewTxBoxHeight
            text: dialog.psetShown
            iconButton: Component {
                DIconButton {
                    objectName: "viewTxCopy"
                    icon.source: "qrc:/assets/copy.svg"
                    icon.width: Theme.text18
                    icon.height: Theme.text18
                    icon.color: Theme.accent
                    Accessible.name: qsTr("Copy")
                    onClicked: dialog.ws.copyText(dialog.pset)
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            DButton {
                objectName: "viewTxBack"
                Layout.preferredWidth: Theme.bigButtonWidth - Theme.gapXL - 2
                text: qsTr("BACK")
                onClicked: dialog.done("cancelled")
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "viewTxExport"
                Layout.preferredWidth: Theme.bigButtonWidth - Theme.gapXL - 2
                kind: "filled"
                text: qsTr("EXPORT FILE")
                onClicked: saveOutputs.open()
            }
        },
        SystemFileDialog {
            id: saveOutputs
            objectName: "outputsSaveDialog"
            fileMode: FileDialog.SaveFile
            acceptLabel: qsTr("Save")
            currentFolder: dialog.ws.documentsFolder
            selectedFile: currentFolder + "/" + dialog.ws.suggestedOutputsName()
            nameFilters: [qsTr("Outputs json (*.json)")]
            // Not written: the dialog stays, its message says so.
            onAccepted: {
                if (!dialog.ws.saveOutputs(selectedFile)) {
                    dialog.ws.showToast(qsTr("The outputs file was not saved"))
                    return
                }
                dialog.ws.dismissToast()
                dialog.done("accepted")
            }
        }
    ]
}

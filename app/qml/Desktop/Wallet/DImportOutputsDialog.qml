import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Imports a transaction: a pasted link (a private swap proposal starts its
// order on the Swap Markets tab, a connection or signing link goes to the
// library) or an outputs file, which goes straight to the send dialog's
// review; a refused file says why in the dialog's message bar.
WalletDialogFrame {
    id: dialog
    objectName: "dImportOutputsDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    title: ""
    toasts: true
    onCloseRequested: accepted()
    Component.onCompleted: ws.resetImportLink()
    WalletSizes { id: sizes }

    // What a submitted link leads to.
    function follow(result) {
        if (result === "swap") {
            App.swap.instant.stopQuotes()
            dialog.accepted()
            App.mainFrame.tap(1)
        } else if (result === "close") {
            dialog.accepted()
        }
    }

    content: [
        WalletLabel {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            wrapMode: Text.Wrap
            text: qsTr("Import transaction or paste private swap proposal")
            font.pixelSize: Theme.text20
            strong: true
        },
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            Layout.preferredHeight: linkField.font.pixelSize * 3 * 1.4 + Theme.gapM
            radius: Theme.radius
            color: Theme.white
            border.width: dialog.ws.importLinkError !== "" ? 1 : 0
            border.color: Theme.danger
            TextArea {
                textFormat: TextEdit.PlainText
                id: linkField
                objectName: "importLinkField"
                anchors.fill: parent
                anchors.rightMargin: Theme.gapXL + Theme.gapS
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.labelInk
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                placeholderText: qsTr("Paste transaction hash")
                placeholderTextColor: Theme.disabledText
                inputMethodHints: Qt.ImhNoPredictiveText
                background: null
                onTextChanged: dialog.ws.importLinkEdited(text)
                Keys.onReturnPressed: e => { e.accepted = true }
            }
            DIconButton {
                objectName: "importPaste"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !linkField.activeFocus
                icon.source: "qrc:/assets/paste.svg"
                icon.width: Theme.gapL
                icon.height: Theme.gapL
                icon.color: Theme.labelInk
                Accessible.name: qsTr("Paste")
                onClicked: {
                    linkField.text = Helpers.pasteSingleLine()
                    dialog.follow(dialog.ws.submitImportLink(linkField.text, true))
                }
            }
        },
        WalletLabel {
            objectName: "importLinkError"
            Layout.leftMargin: Theme.gapM
            visible: text !== ""
            text: dialog.ws.importLinkError
            color: Theme.danger
            font.pixelSize: Theme.text12
        },
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            Layout.topMargin: Theme.gapM
            DButton {
                objectName: "importChoose"
                Layout.preferredWidth: sizes.twoButtonWidth
                text: qsTr("IMPORT FILE")
                focus: true
                onClicked: openDialog.open()
            }
            Item { Layout.fillWidth: true }
            DButton {
                objectName: "importContinue"
                Layout.preferredWidth: sizes.twoButtonWidth
                kind: "filled"
                text: qsTr("CONTINUE")
                enabled: dialog.ws.importLinkReady
                onClicked: dialog.follow(dialog.ws.submitImportLink(linkField.text, false))
            }
        },
        SystemFileDialog {
            id: openDialog
            objectName: "outputsOpenDialog"
            fileMode: FileDialog.OpenFile
            currentFolder: dialog.ws.documentsFolder
            nameFilters: [qsTr("Outputs json (*.json)")]
            onAccepted: {
                if (!dialog.ws.importOutputs(selectedFile)) {
                    dialog.ws.showToast(dialog.ws.outputsError)
                    return
                }
                const problem = dialog.ws.startReview(false)
                if (problem !== "") {
                    dialog.ws.showToast(problem)
                    return
                }
                dialog.accepted()
                dialog.ws.showSendDialog()
            }
            // No file chosen: an earlier refusal is said again.
            onRejected: dialog.ws.showToast(dialog.ws.outputsError)
        }
    ]
}

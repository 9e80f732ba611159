import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The CSV export: the full list is loaded first, then "Export" asks where
// to save; a cancelled or failed save is told, a written file closes it.
WalletDialogFrame {
    id: dialog
    objectName: "dExportCsvDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    title: qsTr("Export CSV")
    onCloseRequested: accepted()

    content: [
        WalletLabel {
            objectName: "exportStatus"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.ws.exportState === "loaded" ? qsTr("Transactions loaded: %1").arg(dialog.ws.exportCount)
                : dialog.ws.exportState === "error" ? qsTr("Error loading transactions: %1").arg(dialog.ws.exportError)
                : qsTr("Loading transactions...")
        },
        ProgressBar {
            Layout.fillWidth: true
            visible: dialog.ws.exportState === "loading" || dialog.ws.exportState === "empty"
            indeterminate: true
            Accessible.name: qsTr("Loading transactions indicator")
        },
        WalletLabel {
            objectName: "exportResult"
            Layout.fillWidth: true
            visible: dialog.ws.exportResult !== "" && dialog.ws.exportResult !== "success"
            color: Theme.danger
            wrapMode: Text.Wrap
            text: dialog.ws.exportResult
        },
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gapM
            DButton {
                visible: dialog.ws.exportState === "error"
                text: qsTr("Try again")
                onClicked: dialog.ws.retryLoad()
            }
            DButton {
                objectName: "exportClose"
                text: qsTr("Close")
                onClicked: dialog.accepted()
            }
            DButton {
                objectName: "exportSave"
                kind: "filled"
                text: qsTr("Export")
                focus: true
                enabled: dialog.ws.exportState === "loaded"
                onClicked: saveDialog.open()
            }
        },
        FileDialog {
            id: saveDialog
            objectName: "csvSaveDialog"
            fileMode: FileDialog.SaveFile
            title: qsTr("Export CSV")
            currentFolder: dialog.ws.documentsFolder
            selectedFile: currentFolder + "/transactions.csv"
            nameFilters: [qsTr("CSV files (*.csv)")]
            onAccepted: if (dialog.ws.exportCsv(selectedFile)) dialog.accepted()
            onRejected: dialog.ws.exportCsv("")
        }
    ]
}

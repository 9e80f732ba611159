import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The CSV export: the full list is loaded afresh, then "Export" asks where
// to save. A written file closes the dialog; a cancelled choice of the
// place changes nothing here (it is logged), a failed write is told.
DPopupWithClose {
    id: dialog
    objectName: "dExportCsvDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    implicitHeight: Theme.exportDialogHeight
    scrollOwner: "child"
    onCloseRequested: accepted()
    // However the dialog goes (its own buttons, or every popup closed for a
    // link or a request while the save dialog is open), the export ends:
    // a save still waiting for its place is cancelled (the place's own
    // dialog goes with this one).
    Component.onDestruction: ws.closeExport()
    Keys.onEscapePressed: e => { dialog.accepted(); e.accepted = true }

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 0
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.exportDialogInset
            spacing: 0
            WalletLabel {
                objectName: "exportTitle"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Export CSV")
                font.pixelSize: Theme.text24
                font.weight: Theme.weightMedium
            }
            WalletLabel {
                objectName: "exportStatus"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                wrapMode: Text.Wrap
                text: dialog.ws.exportState === "loaded" ? qsTr("Transactions loaded: %1").arg(dialog.ws.exportCount)
                    : dialog.ws.exportState === "error" ? qsTr("Error loading transactions: %1").arg(dialog.ws.exportError)
                    : qsTr("Loading transactions...")
            }
            ProgressBar {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXS
                visible: dialog.ws.exportState === "loading" || dialog.ws.exportState === "empty"
                indeterminate: true
                Accessible.name: qsTr("Loading transactions indicator")
            }
            WalletLabel {
                objectName: "exportResult"
                Layout.fillWidth: true
                visible: dialog.ws.exportResult !== "" && dialog.ws.exportResult !== "success"
                color: Theme.danger
                elide: Text.ElideRight
                text: dialog.ws.exportResult
            }
            Item { Layout.fillHeight: true }
            // The buttons at the row's ends; the free width between them is the gap.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                DButton {
                    objectName: "exportSave"
                    Layout.preferredWidth: Theme.exportButtonWidth
                    Layout.preferredHeight: Theme.exportButtonHeight
                    text: qsTr("Export")
                    icon.source: "qrc:/assets/export.svg"
                    icon.color: enabled ? Theme.white : Theme.textDisabled
                    spacing: Theme.gapM
                    focus: true
                    enabled: dialog.ws.exportState === "loaded"
                    onClicked: {
                        saveDialog.request = dialog.ws.beginCsvSave()
                        saveDialog.open()
                    }
                }
                Item { Layout.fillWidth: true }
                DButton {
                    objectName: "exportClose"
                    Layout.preferredWidth: Theme.exportButtonWidth
                    Layout.preferredHeight: Theme.exportButtonHeight
                    kind: "filled"
                    text: qsTr("Close")
                    onClicked: dialog.accepted()
                }
            }
        }
    }
    SystemFileDialog {
        id: saveDialog
        objectName: "csvSaveDialog"
        fileMode: FileDialog.SaveFile
        title: qsTr("Export CSV")
        acceptLabel: qsTr("Save")
        currentFolder: dialog.ws.documentsFolder
        selectedFile: currentFolder + "/transactions.csv"
        nameFilters: [qsTr("CSV files (*.csv)")]
        // The save this dialog chooses the place for; once the state has
        // ended it (the export went), the dialog closes with it.
        property real request: 0
        onAccepted: if (dialog.ws.exportCsv(request, selectedFile)) dialog.accepted()
        onRejected: dialog.ws.exportCsv(request, "")
    }
    Connections {
        target: dialog.ws
        function onChanged() {
            if (saveDialog.visible && dialog.ws.csvSaveRequest !== saveDialog.request)
                saveDialog.close()
        }
    }
}

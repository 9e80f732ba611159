import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Logs": exports the library's current or previous log as a text file.
SettingsDialogFrame {
    id: page
    property string base: "brevisto"
    title: qsTr("Logs")
    bodyWidth: 420
    onBack: App.settings.goBack()

    function choose(name) {
        page.base = name
        exportMenu.close()
        saveDialog.open()
    }

    DButton {
        id: exportButton
        objectName: "logsExport"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        Layout.bottomMargin: 152
        Layout.preferredWidth: 344
        Layout.preferredHeight: 44
        text: qsTr("Export")
        onClicked: { exportMenu.open(); exportCurrent.forceActiveFocus() }
    }
    Menu {
        id: exportMenu
        objectName: "logsMenu"
        parent: exportButton
        x: Math.min(244, exportButton.width - width)
        y: 46
        width: 240
        MenuItem { id: exportCurrent; objectName: "exportLog"; height: 48; text: qsTr("Export log"); onTriggered: page.choose("brevisto") }
        MenuItem { objectName: "exportPrevLog"; height: 48; text: qsTr("Export previous log"); onTriggered: page.choose("brevisto_prev") }
    }
    FileDialog {
        id: saveDialog
        objectName: "logSaveDialog"
        fileMode: FileDialog.SaveFile
        title: qsTr("Export log")
        currentFolder: App.walletState.documentsFolder
        selectedFile: currentFolder + "/" + page.base + ".txt"
        nameFilters: [qsTr("Text files (*.txt)")]
        // A missing log copies nothing and says nothing.
        onAccepted: App.settings.exportLog(page.base, selectedFile)
    }
}

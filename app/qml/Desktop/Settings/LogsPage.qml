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
    Component.onCompleted: App.settings.clearLogExportNotice()

    component LogItem: MenuItem {
        id: control
        height: 48
        contentItem: Label {
            textFormat: Text.PlainText
            leftPadding: Theme.gapS
            text: control.text
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: control.highlighted || control.hovered ? Theme.panelBlue : Theme.transparent
            radius: Theme.radius
            border.width: control.visualFocus ? Theme.focusWidth : 0
            border.color: Theme.focusRing
        }
    }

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
        Layout.preferredWidth: 344
        Layout.preferredHeight: 44
        text: qsTr("Export")
        onClicked: { exportMenu.open(); exportCurrent.forceActiveFocus() }
    }
    // Where the copy went, or that it failed.
    Label {
        objectName: "logExportNotice"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        Layout.bottomMargin: 152 - Theme.gapS - implicitHeight
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        text: App.settings.logExportNotice
        color: App.settings.logExportFailed ? Theme.danger : Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    Menu {
        id: exportMenu
        objectName: "logsMenu"
        parent: exportButton
        // Under the button's end: its right end, or its left end when mirrored.
        readonly property real fromStart: Math.min(244, exportButton.width - width)
        x: exportButton.LayoutMirroring.enabled ? exportButton.width - width - fromStart : fromStart
        y: 46
        width: 240
        background: Rectangle { color: Theme.popupBlue; radius: Theme.radius; border.color: Theme.outlineBlue }
        LogItem { id: exportCurrent; objectName: "exportLog"; text: qsTr("Export log"); onTriggered: page.choose("brevisto") }
        LogItem { objectName: "exportPrevLog"; text: qsTr("Export previous log"); onTriggered: page.choose("brevisto_prev") }
    }
    SystemFileDialog {
        id: saveDialog
        objectName: "logSaveDialog"
        fileMode: FileDialog.SaveFile
        title: qsTr("Export log")
        acceptLabel: qsTr("Save")
        currentFolder: App.walletState.documentsFolder
        selectedFile: currentFolder + "/" + page.base + ".txt"
        nameFilters: [qsTr("Text files (*.txt)")]
        // The page says what came of it (a missing log copies nothing).
        onAccepted: App.settings.exportLog(page.base, selectedFile)
    }
}

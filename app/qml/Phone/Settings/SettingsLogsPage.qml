import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Logs": the library's current or previous log, offered as a text file
// through the save dialog. Shown over every page by the Settings row; its
// back arrow (and the system back) closes it.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    // Set when the page is shown as a dialog.
    property var args: null
    property string base: "brevisto"
    // Set by the dialog frame; not shown.
    property string text
    property string buttonText
    signal done(var result)
    objectName: args !== null ? "phoneLogs" : "screen:" + screen
    implicitWidth: Window.width
    implicitHeight: Window.height
    Component.onCompleted: App.settings.clearLogExportNotice()
    function leave() {
        if (page.args !== null) page.done(undefined)
        else App.wallet.goBack()
    }
    Keys.onBackPressed: e => { page.leave(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Logs"); backAction: () => page.leave() } }

    component LogItem: MenuItem {
        id: item
        height: 48
        contentItem: Label {
            textFormat: Text.PlainText
            leftPadding: Theme.gapS
            text: item.text
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: item.highlighted || item.hovered ? Theme.shade(Theme.settingsRowFill, 0.1) : Theme.settingsRowFill
            border.width: item.visualFocus ? Theme.focusWidth : 0
            border.color: Theme.focusRing
        }
    }

    function choose(name) {
        page.base = name
        exportMenu.close()
        saveDialog.open()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        spacing: 0
        Button {
            id: exportButton
            objectName: "logsExport"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            implicitHeight: Theme.settingsExportHeight
            focus: true
            text: qsTr("Export")
            Keys.onReturnPressed: e => { exportButton.clicked(); e.accepted = true }
            onClicked: { exportMenu.open(); exportCurrent.forceActiveFocus() }
            contentItem: Label {
                textFormat: Text.PlainText
                text: exportButton.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            background: Rectangle {
                radius: Theme.radius
                color: Theme.stateColor(Theme.settingsRowFill, exportButton.down, exportButton.hovered)
                border.width: exportButton.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
        }
        // Where the copy went, or that it failed.
        Label {
            objectName: "logExportNotice"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: App.settings.logExportNotice
            color: App.settings.logExportFailed ? Theme.danger : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        Item { Layout.fillHeight: true }
    }
    Menu {
        id: exportMenu
        objectName: "logsMenu"
        parent: exportButton
        y: 0
        width: exportButton.width
        background: Rectangle { color: Theme.settingsRowFill; radius: Theme.radius }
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
        onAccepted: App.settings.exportLog(page.base, selectedFile)
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The recovery phrase, word by word, to write down. Reached from the
// settings it can also be copied ("Copy mnemonic" or the plain key C) while
// the window has the focus; the state asks first and clears the clipboard
// again.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property bool fromSettings: screen === "DSettingsViewBackup"
    Keys.onPressed: e => {
        if (page.fromSettings && e.key === Qt.Key_C && e.modifiers === Qt.NoModifier) {
            App.settings.copyPhrase(Window.active)
            e.accepted = true
        }
    }
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL
    Card { anchors.fill: column; anchors.margins: -Theme.gapXL; visible: page.fromSettings }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: qsTr("Your recovery phrase") }
        BodyText {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.bigButtonWidth * 2
            text: qsTr("Write these words down in this order and keep them offline.")
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            rowSpacing: Theme.gapS
            columnSpacing: Theme.gapS
            Repeater {
                model: App.settings.words
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "backupWord" + index
                    Layout.preferredWidth: Theme.bigButtonWidth * 2 / 3
                    Layout.preferredHeight: Theme.bigButtonHeight * 3 / 4
                    radius: Theme.radius
                    color: Theme.selectionBlue
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gapM
                        text: (index + 1) + ".  " + modelData.word
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                    }
                }
            }
        }
        DButton {
            objectName: "copyMnemonicButton"
            Layout.alignment: Qt.AlignRight
            visible: page.fromSettings
            enabled: Window.active
            text: qsTr("Copy mnemonic")
            onClicked: App.settings.copyPhrase(Window.active)
        }
        BigButton {
            objectName: "backupNextButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            focus: true
            text: page.fromSettings ? qsTr("CLOSE") : qsTr("NEXT")
            onClicked: page.fromSettings ? App.settings.goBack() : App.settings.startBackupCheck()
        }
    }
}

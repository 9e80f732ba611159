import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The hidden environment choice: the picked environment is stored (the same
// one too, with "CLOSE") and the app ends so that the next start uses it.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    property int selected: -1
    Component.onCompleted: selected = App.settings.env
    objectName: "selectEnvDialog"
    focus: true
    Keys.onReturnPressed: e => { dialog.close(); e.accepted = true }
    Keys.onEnterPressed: e => { dialog.close(); e.accepted = true }
    implicitWidth: Theme.errorDialogWidth * 2
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL
    function close() {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, false)
    }
    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: qsTr("Select env") }
        BodyText { Layout.fillWidth: true; text: qsTr("Changes will take effect after application restart.") }
        RadioButton {
            palette.windowText: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
            objectName: "envLiquid"
            text: "Liquid"
            checked: dialog.selected === 0
            onClicked: dialog.selected = 0
        }
        RadioButton {
            palette.windowText: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
            objectName: "envTestnet"
            text: "Testnet"
            checked: dialog.selected === 5
            onClicked: dialog.selected = 5
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapM
            DButton {
                objectName: "envSwitch"
                text: dialog.selected === App.settings.env ? qsTr("CLOSE") : qsTr("SWITCH AND EXIT")
                onClicked: App.settings.switchEnv(dialog.selected)
            }
            DButton {
                objectName: "envCancel"
                focus: true
                kind: "filled"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The PIN unlock form: closes itself (through the state) on success or when
// the wallet was deleted; Escape leaves it without unlocking.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    readonly property var form: App.settings.pinUnlock
    objectName: "pinUnlockDialog"
    implicitWidth: column.implicitWidth + 2 * Theme.gapXL
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL
    focus: true

    Keys.onPressed: e => {
        if (e.key >= Qt.Key_1 && e.key <= Qt.Key_9) dialog.form.key(e.key - Qt.Key_1)
        else if (e.key === Qt.Key_0) dialog.form.key(10)
        else if (e.key === Qt.Key_Backspace) dialog.form.key(9)
        else if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter) dialog.form.key(11)
        else return
        e.accepted = true
    }

    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: qsTr("Unlock your wallet") }
        BodyText { Layout.fillWidth: true; text: qsTr("Enter your PIN") }
        PinDots {
            objectName: "unlockPin"
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("PIN")
            length: dialog.form.length
            revealable: false
            active: true
            error: dialog.form.error !== ""
        }
        BodyText {
            objectName: "unlockMessage"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.bigButtonWidth * 2
            error: dialog.form.error !== ""
            text: dialog.form.error !== "" ? dialog.form.error : " "
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.form.waiting
            running: visible
        }
        PinKeypad {
            Layout.alignment: Qt.AlignHCenter
            enabled: !dialog.form.waiting
            acceptText: qsTr("UNLOCK")
            onPressed: position => dialog.form.key(position)
        }
    }
}

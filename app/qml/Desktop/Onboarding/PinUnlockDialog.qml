import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The PIN unlock form: closes itself (through the state) on success or when
// the wallet was deleted; Escape and Back leave it without unlocking. The
// caller names it and its accept key ("Disable PIN protection", DISABLE).
FocusScope {
    id: dialog
    property string text
    property string buttonText
    property var args: ({})
    readonly property bool backShown: args.showBackButton !== false
    readonly property var form: App.settings.pinUnlock
    objectName: "pinUnlockDialog"
    implicitWidth: column.implicitWidth + 2 * Theme.gapXL
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL
    focus: true

    // Closes the form without unlocking.
    function leave() {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, false)
    }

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
        RowLayout {
            Layout.fillWidth: true
            Title {
                objectName: "unlockTitle"
                Layout.fillWidth: true
                text: dialog.args.title ? dialog.args.title : qsTr("Unlock your wallet")
            }
            // Shown with Back, and leaves as Back does.
            DCloseButton {
                objectName: "unlockClose"
                visible: dialog.backShown
                onClicked: dialog.leave()
            }
        }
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
            acceptText: dialog.args.accept === "DISABLE" ? qsTr("DISABLE") : qsTr("UNLOCK")
            onPressed: position => dialog.form.key(position)
        }
        DCustomTextBigButton {
            objectName: "unlockBack"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.backShown
            implicitWidth: 260
            implicitHeight: 44
            text: qsTr("Back")
            onClicked: dialog.leave()
        }
    }
}

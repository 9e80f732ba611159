import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// PIN set-up: the PIN and its confirmation, typed on the keyboard or the keypad.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property var form: App.settings.pinSetup
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL

    // Digits, Backspace and Enter of the keyboard go to the form as keypad keys.
    function keyPosition(event) {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) return event.key - Qt.Key_1
        if (event.key === Qt.Key_0) return 10
        if (event.key === Qt.Key_Backspace) return 9
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) return 11
        return -1
    }
    focus: true
    Keys.onPressed: e => {
        const p = keyPosition(e)
        if (p >= 0) { page.form.key(p); e.accepted = true }
        else if (e.key === Qt.Key_Tab) { page.form.tap(); e.accepted = true }
        else if (e.key === Qt.Key_Escape) { App.settings.pinSetupBack(); e.accepted = true }
    }

    Card {
        anchors.fill: column
        anchors.margins: -Theme.gapXL
    }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapM
        Title {
            Layout.fillWidth: true
            text: qsTr("Enable PIN protection")
        }
        BodyText {
            Layout.fillWidth: true
            text: qsTr("Enter a PIN of 6 to 8 digits")
        }
        PinDots {
            objectName: "firstPin"
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("PIN")
            length: page.form.firstLength
            active: !page.form.secondFocused
            enabled: page.form.firstEnabled
            MouseArea { anchors.fill: parent; onClicked: if (page.form.secondFocused) page.form.tap() }
        }
        PinDots {
            objectName: "secondPin"
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("Confirm PIN")
            length: page.form.secondLength
            active: page.form.secondFocused
            error: page.form.error !== ""
            enabled: page.form.secondEnabled
            MouseArea { anchors.fill: parent; onClicked: if (!page.form.secondFocused) page.form.tap() }
        }
        BodyText {
            objectName: "pinSetupMessage"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.bigButtonWidth * 2
            error: page.form.error !== ""
            text: page.form.error !== "" ? page.form.error
                : page.form.overdue ? qsTr("This is taking longer than usual. Press ENTER to try again.")
                : " "
        }
        PinKeypad {
            Layout.alignment: Qt.AlignHCenter
            enabled: page.form.firstEnabled
            acceptText: qsTr("ENABLE")
            onPressed: position => page.form.key(position)
        }
        DButton {
            objectName: "pinBackButton"
            Layout.alignment: Qt.AlignHCenter
            focusPolicy: Qt.NoFocus
            text: qsTr("BACK")
            onClicked: App.settings.pinSetupBack()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// PIN set-up: the PIN and its confirmation, typed on the keyboard or the
// keypad. From the settings it is the dialog "Enable PIN protection" with
// close and BACK; in the first launch a bare page that BACK or Escape leaves.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property var form: App.settings.pinSetup
    readonly property bool fromSettings: !App.settings.firstLaunchFlow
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
        anchors.margins: -Theme.gapL
        visible: page.fromSettings
    }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 344
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapM
            visible: page.fromSettings
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { Layout.fillWidth: true; text: qsTr("Enable PIN protection") }
            DCloseButton { objectName: "pinSetupClose"; onClicked: App.settings.pinSetupBack() }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: qsTr("Set your PIN (6-8 digits)")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        }
        PinDots {
            objectName: "firstPin"
            Layout.topMargin: 10
            label: qsTr("Set your PIN (6-8 digits)")
            digits: page.form.firstPin
            active: !page.form.secondFocused
            enabled: page.form.firstEnabled
            onPressed: if (page.form.secondFocused) page.form.tap()
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            text: qsTr("Confirm your PIN")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        }
        PinDots {
            objectName: "secondPin"
            Layout.topMargin: 10
            label: qsTr("Confirm your PIN")
            digits: page.form.secondPin
            active: page.form.secondFocused
            error: page.form.error !== ""
            enabled: page.form.secondEnabled
            onPressed: if (!page.form.secondFocused) page.form.tap()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "d-pin-setup-message-reserve"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapS
            Layout.minimumHeight: 36
            wrapMode: Text.Wrap
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            text: page.form.error !== "" ? page.form.error
                : page.form.hint !== "" ? page.form.hint
                : ""
        }
        PinKeypad {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            enabled: page.form.firstEnabled
            acceptText: !page.form.secondFocused ? ""
                      : !page.fromSettings ? qsTr("SAVE")
                      : App.settings.usePin ? qsTr("DISABLE") : qsTr("ENABLE")
            onPressed: position => page.form.key(position)
        }
        DCustomTextBigButton {
            objectName: "pinBackButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            implicitWidth: 266
            // In the first launch too: the way back is not only the Escape key.
            focusPolicy: Qt.NoFocus
            text: qsTr("BACK")
            onClicked: App.settings.pinSetupBack()
        }
    }
}

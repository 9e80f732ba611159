import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The PIN unlock over whatever is on screen: the state closes it when the
// PIN unlocked the wallet; back answers no.
FocusScope {
    id: dialog
    property var args
    property string text
    property string buttonText
    signal done(var result)
    readonly property var form: App.settings.pinUnlock
    objectName: "pinUnlockDialog"
    focus: true
    implicitWidth: Window.width
    implicitHeight: Window.height
    Keys.onBackPressed: e => { e.accepted = true; dialog.done(false) }
    // Every key is the form's: a stray Enter must never answer for it.
    Keys.onPressed: e => {
        let p = -1
        if (e.key >= Qt.Key_1 && e.key <= Qt.Key_9) p = e.key - Qt.Key_1
        else if (e.key === Qt.Key_0) p = 10
        else if (e.key === Qt.Key_Backspace) p = 9
        else if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter) p = 11
        if (p >= 0) dialog.form.key(p)
        e.accepted = e.key !== Qt.Key_Escape
    }

    OnboardingSizes { id: sizes }

    Rectangle { anchors.fill: parent; color: Theme.background }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        CustomAppBar {
            Layout.fillWidth: true
            title: dialog.args && dialog.args.title ? dialog.args.title : qsTr("Unlock your wallet")
            backAction: () => dialog.done(false)
        }
        Flickable {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: Math.max(height, column.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: column
                x: sizes.side
                width: parent.width - 2 * sizes.side
                height: Math.max(parent.height, implicitHeight)
                spacing: 0
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapL
                    Layout.preferredHeight: 1
                    color: Theme.separator
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.topMargin: Theme.gapXL
                    text: qsTr("Enter your PIN")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text15
                    font.weight: Theme.weightMedium
                }
                PinTextField {
                    objectName: "unlockPinField"
                    Layout.fillWidth: true
                    Layout.topMargin: sizes.pinLabelGap
                    length: dialog.form.length
                    enabled: !dialog.form.waiting
                    error: dialog.form.error !== ""
                    message: dialog.form.error
                    attempt: dialog.form.attempts
                    onTapped: dialog.forceActiveFocus()
                }
                BusyIndicator {
                    objectName: "unlockWaiting"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapM
                    visible: dialog.form.waiting
                    running: visible
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM }
                PinKeyboard {
                    objectName: "unlockKeyboard"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Theme.gapXL
                    enabled: !dialog.form.waiting
                    // Its own look, except during the first launch, where the
                    // set-up's look of the field in use holds.
                    acceptLook: !App.settings.firstLaunchFlow
                                ? (dialog.args && dialog.args.accept === "DISABLE" ? "disable" : "unlock")
                                : App.settings.pinSetup.secondFocused ? "save" : "icon"
                    onPressed: position => dialog.form.key(position)
                }
            }
        }
    }
}

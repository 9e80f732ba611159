import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// A PIN of 6 to 8 digits, typed twice on the keypad; the set-up state
// keeps the digits and sends the PIN for protection.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    paintedBackground: false
    readonly property var form: App.settings.pinSetup
    readonly property string acceptLook: !App.settings.firstLaunchFlow ? (App.settings.usePin ? "disable" : "enable")
                                       : form.secondFocused ? "save" : "icon"
    Keys.onBackPressed: e => { e.accepted = true; App.settings.pinSetupBack() }
    // A hardware keyboard's digits, Backspace and Enter are keypad keys too.
    Keys.onPressed: e => {
        let p = -1
        if (e.key >= Qt.Key_1 && e.key <= Qt.Key_9) p = e.key - Qt.Key_1
        else if (e.key === Qt.Key_0) p = 10
        else if (e.key === Qt.Key_Backspace) p = 9
        else if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter) p = 11
        if (p < 0) return
        page.form.key(p)
        e.accepted = true
    }

    OnboardingSizes { id: sizes }

    Rectangle { anchors.fill: parent; color: Theme.background; z: -1 }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Protect your wallet")
            backAction: () => App.settings.pinSetupBack()
        }
    }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: sizes.side
            width: parent.width - 2 * sizes.side
            height: Math.max(page.height - Theme.topBarHeight, implicitHeight)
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
                text: qsTr("Set your PIN (6-8 digits)")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text15
                font.weight: Theme.weightMedium
            }
            PinTextField {
                objectName: "firstPinField"
                Layout.fillWidth: true
                Layout.topMargin: sizes.pinLabelGap
                length: page.form.firstLength
                enabled: page.form.firstEnabled
                current: !page.form.secondFocused
                onTapped: page.form.tap()
            }
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: Theme.gapL - 2
                text: qsTr("Confirm your PIN")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text15
                font.weight: Theme.weightMedium
            }
            PinTextField {
                objectName: "secondPinField"
                Layout.fillWidth: true
                Layout.topMargin: sizes.pinLabelGap
                length: page.form.secondLength
                enabled: page.form.secondEnabled
                current: page.form.secondFocused
                error: page.form.error !== ""
                message: page.form.error
                onTapped: page.form.tap()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "pinOverdue"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                visible: page.form.hint !== ""
                text: page.form.hint
                color: Theme.accent
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text12
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM }
            PinKeyboard {
                objectName: "pinKeyboard"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapXL
                enabled: page.form.firstEnabled
                acceptLook: page.acceptLook
                onPressed: position => page.form.key(position)
            }
        }
    }
}

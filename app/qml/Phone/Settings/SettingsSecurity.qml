import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"

// A switch row: the icon, the title and an on/off switch showing `value`.
// The switch takes no input of its own; a tap anywhere on the row presses
// it, and the switch moves only when the state behind `value` changes.
AbstractButton {
    id: control
    property bool value: false
    property string picture
    implicitHeight: Theme.settingsButtonHeight
    implicitWidth: 343
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: RowLayout {
        spacing: Theme.gapM
        IconImage {
            Layout.leftMargin: Theme.gapM
            source: control.picture
            sourceSize.width: Theme.settingsIconSize
            sourceSize.height: Theme.settingsIconSize
            color: Theme.white
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.text
            elide: Text.ElideRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Rectangle {
            objectName: "securitySwitch"
            Layout.rightMargin: Theme.gapM
            implicitWidth: Theme.settingsSwitchWidth
            implicitHeight: Theme.settingsSwitchHeight
            radius: height / 2
            color: control.value ? Theme.accent : Theme.trackNavy
            Behavior on color { ColorAnimation { duration: Theme.settingsSwitchTime } }
            Rectangle {
                width: parent.height - 4
                height: width
                radius: width / 2
                y: 2
                x: control.value ? parent.width - width - 2 : 2
                color: Theme.white
                Behavior on x { NumberAnimation { duration: Theme.settingsSwitchTime } }
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.stateColor(Theme.settingsRowFill, control.down, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

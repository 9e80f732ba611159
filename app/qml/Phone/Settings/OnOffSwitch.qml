import QtQuick
import QtQuick.Controls
import "../../Theme"

// The on/off switch of the settings forms: it shows `value` and reports
// `wished(!value)` when pressed; it moves when its owner's state does.
AbstractButton {
    id: control
    property bool value: false
    signal wished(bool value)
    implicitWidth: Theme.settingsSwitchWidth
    implicitHeight: Theme.settingsSwitchHeight
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: wished(!value)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    background: Rectangle {
        radius: height / 2
        color: control.value ? Theme.accent : Theme.trackNavy
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focusRing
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

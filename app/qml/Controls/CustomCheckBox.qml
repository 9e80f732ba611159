import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The check box of desktop lists. It keeps no state: a press reports
// `wished(!value)`; the owner sets `value`.
AbstractButton {
    id: control
    property bool value: false
    signal wished(bool value)
    implicitWidth: 16
    implicitHeight: 16
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: wished(!value)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    background: Rectangle {
        radius: 4
        color: control.value ? Theme.accent : Theme.transparent
        border.width: control.visualFocus ? 2 : 1
        border.color: control.value || control.visualFocus ? Theme.accent : Theme.outlineBlue
        opacity: control.enabled ? 1 : 0.5
        Behavior on color { ColorAnimation { duration: Theme.mediumAnimation } }
    }
    contentItem: IconImage {
        source: "qrc:/assets/check.svg"
        sourceSize.width: 13
        sourceSize.height: 13
        color: Theme.deepNavy
        opacity: control.value ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.mediumAnimation } }
    }
}

import QtQuick
import QtQuick.Controls
import "../Theme"

// A round radio button with its content beside it. It keeps no state: a
// press reports `wished(!on)` (false for a checked button); the owner sets `on`.
AbstractButton {
    id: control
    property bool on: false
    default property alias content: holder.data
    signal wished(bool value)

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: on
    onClicked: wished(!on)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    implicitWidth: row.implicitWidth + 4
    implicitHeight: Math.max(Theme.radioSize, holder.childrenRect.height) + 4

    contentItem: Row {
        id: row
        spacing: 6
        Rectangle {
            id: circle
            objectName: "radioCircle"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.radioSize
            height: Theme.radioSize
            radius: width / 2
            color: Theme.transparent
            border.color: control.on ? Theme.accent : control.down ? Theme.primary : Qt.rgba(1, 1, 1, 0.45)
            border.width: control.on ? (control.hovered && !control.down ? 3.4 : 5) : control.down ? 4.5 : 1
            Behavior on border.width { NumberAnimation { duration: Theme.mediumAnimation; easing.type: Easing.InOutQuad } }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 2 * parent.border.width
                height: width
                radius: width / 2
                color: control.on ? Theme.deepNavy
                     : Qt.rgba(0x60 / 255, 0x8f / 255, 0xaa / 255, control.down ? 1 : control.hovered ? 0.8 : 0)
            }
        }
        Item {
            id: holder
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            width: implicitWidth
            height: implicitHeight
        }
    }
    background: Rectangle {
        color: Theme.transparent
        radius: Theme.gapXS
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

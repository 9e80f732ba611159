import QtQuick
import QtQuick.Controls
import "../Theme"

// A round radio button with its content beside it. It keeps no state: a
// press reports `wished(!on)` (false for a checked button); the owner sets `on`.
AbstractButton {
    id: control
    property bool on: false
    // The thinner rings of the send popup's address-and-amount rows.
    property bool outputs: false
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
            readonly property var look: Theme.radioDecoration(control.on, control.outputs, !control.enabled,
                                                              control.down, control.hovered)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.radioSize
            height: Theme.radioSize
            radius: width / 2
            color: look.fill
            border.color: look.border
            border.width: look.width
            Behavior on border.width { NumberAnimation { duration: Theme.mediumAnimation; easing.type: Easing.InOutQuad } }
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

import QtQuick
import QtQuick.Controls
import "../Theme"

// A round (or rounded, with `cornerRadius`) pressable surface around an
// icon, with an optional label under it.
AbstractButton {
    id: control
    property color color: Theme.panelBlue
    property real size: 42
    property real cornerRadius: -1
    property string label
    property int labelSize: Theme.text14
    default property alias content: holder.data
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    implicitWidth: Math.max(size, caption.implicitWidth)
    implicitHeight: size + (label !== "" ? caption.implicitHeight + 8 : 0)
    contentItem: Item {}
    background: Item {
        Rectangle {
            id: surface
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.size
            height: control.size
            radius: control.cornerRadius >= 0 ? control.cornerRadius : control.size / 2
            color: control.down ? Theme.shade(control.color, -0.15) : control.hovered ? Theme.shade(control.color, -0.1) : control.color
            border.width: control.visualFocus ? 1 : 0
            border.color: Theme.focusRing
            Behavior on color { ColorAnimation { duration: 200 } }
            Item { id: holder; anchors.centerIn: parent; width: childrenRect.width; height: childrenRect.height }
        }
        Label {
            textFormat: Text.PlainText
            id: caption
            anchors.top: surface.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            visible: control.label !== ""
            text: control.label
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: control.labelSize
        }
    }
}

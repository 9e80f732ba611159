import QtQuick
import QtQuick.Controls
import "../../Theme"

// A PIN field: one dot per digit typed (never the digits), eight places.
Rectangle {
    id: field
    property int length: 0
    property bool active: false
    property bool error: false
    property string label
    implicitWidth: Theme.bigButtonWidth
    implicitHeight: Theme.bigButtonHeight
    radius: Theme.radius
    color: Theme.selectionBlue
    border.width: Theme.borderWidth
    border.color: error ? Theme.danger : active ? Theme.focusRing : Theme.transparent
    Accessible.name: label
    Row {
        anchors.centerIn: parent
        spacing: Theme.gapS
        Repeater {
            model: 8
            delegate: Rectangle {
                required property int index
                width: Theme.gapM
                height: Theme.gapM
                radius: width / 2
                color: index < field.length ? Theme.textPrimary : Theme.transparent
                border.width: Theme.borderWidth
                border.color: Theme.textSecondary
                visible: index < Math.max(6, field.length)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import "../Theme"

// The big action button: a filled, rounded button that Return and Enter press too.
Button {
    id: control
    property color fill: Theme.bigButtonFill

    implicitWidth: Theme.bigButtonWidth
    implicitHeight: Theme.bigButtonHeight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    font.weight: Theme.weightRegular

    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }

    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.stateColor(control.fill, control.down, control.hovered)
        opacity: control.enabled ? 1 : 0.5
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text-only button in the accent colour (MAX, the fee rate choice).
AbstractButton {
    id: control
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    padding: Theme.gapS
    contentItem: PhoneText {
        text: control.text
        color: control.enabled ? Theme.accent : Theme.textDisabled
        font.weight: Theme.weightMedium
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down || control.hovered ? Theme.shade(Theme.panelBlue, 0.1) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

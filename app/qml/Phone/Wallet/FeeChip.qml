import QtQuick
import QtQuick.Controls
import "../../Theme"

// One fee-rate chip of the fee-rate dialog.
AbstractButton {
    id: control
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    contentItem: PhoneText {
        text: control.text
        font.pixelSize: Theme.text12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.shade(Theme.accentBlue, -0.15) : Theme.accentBlue
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

import QtQuick
import QtQuick.Controls
import "../../Theme"

// The phone-style full-width action button, 54 high: filled with the accent
// colour, or transparent with an accent border (`outlined`) or without one.
// Disabled, its fill is drawn at half alpha and its label at half opacity.
Button {
    id: control
    property bool filled: true
    property bool outlined: false
    property color labelColor: filled ? Theme.white : Theme.accent
    property bool boldLabel: false
    implicitHeight: Theme.bigButtonHeight
    implicitWidth: Theme.bigButtonWidth
    focusPolicy: Qt.StrongFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    font.weight: boldLabel ? Theme.weightBold : Theme.weightMedium
    font.letterSpacing: Theme.buttonLetterSpacing
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.labelColor
        opacity: control.enabled ? 1 : 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: !control.filled ? (control.down ? Qt.rgba(1, 1, 1, 0.1) : Theme.transparent)
             : Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, control.enabled ? 1 : 0.5)
        border.width: control.outlined || control.visualFocus ? Theme.borderWidth : 0
        border.color: control.visualFocus ? Theme.white : Theme.accent
    }
}

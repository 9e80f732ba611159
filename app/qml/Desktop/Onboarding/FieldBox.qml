import QtQuick
import QtQuick.Controls
import "../../Theme"

// A one-line text field in the dark theme (light text on the panel colour,
// the focus ring when it has the keys).
TextField {
    id: field
    property bool error: false
    color: error ? Theme.danger : Theme.textPrimary
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    leftPadding: Theme.gapM
    background: Rectangle {
        implicitHeight: Theme.bigButtonHeight * 3 / 4
        radius: Theme.radius
        color: Theme.selectionBlue
        border.width: Theme.borderWidth
        border.color: field.activeFocus ? Theme.focusRing : field.error ? Theme.danger : Theme.transparent
    }
}

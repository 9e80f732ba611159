import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The plain form field of the settings forms: black text on white, the hint
// in light blue-grey. `kind` picks the formatters (TextFieldFormatter.Port
// for a port; Plain, the default, for none).
FormattedTextField {
    id: field
    kind: TextFieldFormatter.Plain
    color: Theme.black
    placeholderTextColor: Theme.hintBlue
    selectionColor: Theme.textSelection
    selectedTextColor: Theme.textSelected
    font.pixelSize: Theme.text16
    leftPadding: 10
    rightPadding: 10
    topPadding: 18
    bottomPadding: 18
    implicitHeight: 56
    cursorDelegate: Rectangle {
        width: 2
        height: 20
        color: Theme.black
        visible: field.activeFocus && field.cursorVisible
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.white
        border.width: field.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
}

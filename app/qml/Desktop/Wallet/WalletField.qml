import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text field of the wallet forms: themed, Return handled by the form.
TextField {
    id: field
    color: Theme.textPrimary
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.textSelection
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text14
    leftPadding: Theme.gapS
    rightPadding: Theme.gapS
    background: Rectangle {
        color: Theme.deepNavy
        radius: Theme.radius
        border.width: field.activeFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

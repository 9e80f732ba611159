import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// One candidate word of the backup check: white when picked.
AbstractButton {
    id: control
    implicitWidth: 109
    implicitHeight: 39
    checkable: false
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    background: Rectangle {
        radius: Theme.radius
        color: control.checked ? Theme.white : Theme.shade(Theme.selectionBlue, control.hovered ? -0.1 : 0)
        border.width: control.visualFocus ? Theme.focusWidth + 1 : (control.checked ? 0 : 1)
        border.color: control.visualFocus ? Theme.focusRing : Theme.outlineBlue
        Behavior on color { ColorAnimation { duration: Theme.mediumAnimation; easing.type: Easing.InOutQuad } }
    }
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text.length > 0 ? control.text.charAt(0) + control.text.substring(1).toLowerCase() : ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: control.checked ? Theme.labelInk : Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.letterSpacing: 0.5
    }
}

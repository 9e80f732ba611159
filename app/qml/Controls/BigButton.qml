import QtQuick
import QtQuick.Controls
import "../Theme"

// The big action button: a rounded box of the big-button blue (or `fill`)
// that Return and Enter press too. Hover and press darken the fill; a
// disabled button shows fill and label at half alpha and keeps the default
// pointer, an enabled one shows the pointing hand.
Button {
    id: control
    property color fill: Theme.bigButtonBlue
    property color labelColor: Theme.white

    implicitWidth: Theme.customBigButtonWidth
    implicitHeight: Theme.customBigButtonHeight
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    font.weight: Theme.weightRegular

    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }

    HoverHandler { cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }

    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? control.labelColor
                               : Qt.rgba(control.labelColor.r, control.labelColor.g, control.labelColor.b, 0.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        objectName: "bigButtonBackground"
        radius: Theme.radius
        color: Theme.customBigButtonStyle.background(!control.enabled, control.down, control.hovered, control.fill)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

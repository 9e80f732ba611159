import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"

// An icon-only button, round unless a style gives it corners.
AbstractButton {
    id: control
    property url iconSource
    property int iconSize: 20
    // A style record with `fill`, `foreground` and `radius`; none: a round chip.
    property QtObject buttonStyle: null
    implicitWidth: 36
    implicitHeight: 36
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Item {
        IconImage {
            anchors.centerIn: parent
            source: control.iconSource
            sourceSize.width: control.iconSize
            sourceSize.height: control.iconSize
            color: control.buttonStyle ? control.buttonStyle.foreground : Theme.white
        }
    }
    background: Rectangle {
        radius: control.buttonStyle ? control.buttonStyle.radius : width / 2
        color: control.buttonStyle ? Theme.stateColor(control.buttonStyle.fill, control.down, control.hovered)
             : control.down ? Theme.selectionBlue : Theme.marketChip
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

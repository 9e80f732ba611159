import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"

// A round icon-only button.
AbstractButton {
    id: control
    property url iconSource
    property int iconSize: 20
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
            color: Theme.white
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.selectionBlue : Theme.marketChip
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}

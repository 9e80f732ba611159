import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The expand/collapse arrow of a sliding panel: `turn` 0 closed (arrow
// mirrored), 1 open (as drawn), in between the flip in progress.
AbstractButton {
    id: control
    property real turn: 0
    implicitWidth: 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    contentItem: IconImage {
        id: arrow
        source: "qrc:/assets/arrow_down.svg"
        sourceSize.width: 22
        sourceSize.height: 22
        color: Theme.white
        // Flipped about its middle, where the picture is drawn.
        transform: Rotation {
            origin.x: arrow.width / 2
            origin.y: arrow.height / 2
            axis { x: 1; y: 0; z: 0 }
            angle: 180 + 180 * control.turn
        }
    }
    background: Rectangle { radius: 24; color: control.down ? Qt.rgba(1, 1, 1, 0.1) : Theme.transparent }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The expand/collapse arrow of a sliding panel: `turn` 0 closed (arrow
// mirrored), 1 open (as drawn), in between the flip in progress.
AbstractButton {
    id: control
    property real turn: 0
    implicitWidth: Theme.maximizeButtonSize
    implicitHeight: Theme.maximizeButtonSize
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Item {
        IconImage {
            id: arrow
            objectName: "maximizeArrow"
            anchors.centerIn: parent
            source: "qrc:/assets/mini_button.svg"
            width: Theme.maximizeArrowWidth
            height: Theme.maximizeArrowHeight
            sourceSize.width: Theme.maximizeArrowWidth
            sourceSize.height: Theme.maximizeArrowHeight
            color: Theme.white
            // Flipped about its middle, where the picture is drawn.
            transform: Rotation {
                objectName: "maximizeTurn"
                origin.x: arrow.width / 2
                origin.y: arrow.height / 2
                axis { x: 1; y: 0; z: 0 }
                angle: 180 + 180 * control.turn
            }
        }
    }
    background: Rectangle {
        radius: Theme.maximizeButtonSize / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.1) : Theme.transparent
        Behavior on color { ColorAnimation { duration: Theme.maximizeTime } }
    }
}

import QtQuick
import "../../Theme"

// Several outputs: four bright dots on a dark blue disc, 20 by 20.
Item {
    id: icon
    implicitWidth: 20
    implicitHeight: 20
    readonly property real cx: width / 2
    readonly property real cy: height / 2
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.bigButtonBlue
    }
    Repeater {
        model: [[-1, -1], [1, -1], [-1, 1], [1, 1]]
        Rectangle {
            required property var modelData
            readonly property real r: 0.1 * icon.width
            x: icon.cx + modelData[0] * 0.3 * icon.cx - r
            y: icon.cy + modelData[1] * 0.3 * icon.cy - r
            width: 2 * r
            height: 2 * r
            radius: r
            color: Theme.txBright
        }
    }
}

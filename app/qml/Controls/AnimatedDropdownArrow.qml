import QtQuick
import QtQuick.Controls.impl
import "../Theme"

// The drop-down arrow: turns half a turn (pointing up) while open, back when closed, in 150 ms.
IconImage {
    id: arrow
    property bool open: false
    property color tint: Theme.white
    source: "qrc:/assets/arrow_down.svg"
    sourceSize.width: 20
    sourceSize.height: 20
    color: tint
    rotation: open ? -180 : 0
    Behavior on rotation { NumberAnimation { duration: 150 } }
}

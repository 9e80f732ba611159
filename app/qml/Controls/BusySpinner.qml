import QtQuick

// The busy indicator: ten rings on a circle, starting at the top, that fill
// one after another clockwise and then empty in the same order, one ring
// every 100 ms (a spinner's pace of ten frames a second). Nothing moves in
// between, so only the ring that changed is drawn again.
Item {
    id: spinner
    property bool running: true
    property color color: "white"
    // 0 to 19: the rings filled so far (0 to 9), then those emptied (10 to 19).
    property int step: 0
    readonly property int rings: 10
    readonly property real padding: 6
    readonly property real side: Math.max(0, Math.min(width, height) - 2 * padding)
    readonly property real ringRadius: Math.floor(side / 12)
    // Whether ring `i` is filled at `step`.
    function filled(i, step) {
        return step < rings ? i <= step : i > step - rings
    }
    implicitWidth: 48 + 2 * padding
    implicitHeight: 48 + 2 * padding

    Timer {
        interval: 100
        repeat: true
        running: spinner.running && spinner.visible
        onTriggered: spinner.step = (spinner.step + 1) % (2 * spinner.rings)
    }
    Repeater {
        model: spinner.rings
        delegate: Rectangle {
            required property int index
            readonly property real angle: index / spinner.rings * 2 * Math.PI
            readonly property real reach: spinner.side / 2 - spinner.ringRadius
            x: spinner.width / 2 + reach * Math.sin(angle) - spinner.ringRadius
            y: spinner.height / 2 - reach * Math.cos(angle) - spinner.ringRadius
            width: 2 * spinner.ringRadius
            height: width
            radius: spinner.ringRadius
            antialiasing: true
            visible: spinner.running
            color: spinner.filled(index, spinner.step) ? spinner.color : "transparent"
            border.color: spinner.color
            border.width: 1
        }
    }
}

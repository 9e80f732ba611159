import QtQuick
import "../Theme"

// Five progress dots whose opacities swing between 0.2 and 1 once every
// 1.2 s, each a quarter of a period after the one before. The phase moves
// in 12 steps a period (ten a second), enough for so slow a swing, and only
// the dots' own row is drawn again.
Row {
    id: dots
    property real phase: 0
    property bool running: visible
    // The opacity of the dot with delay `d` at phase `t` (0 to 1).
    function dotOpacity(t, d) {
        const s = (Math.sin((t - d) * 2 * Math.PI) + 1) / 2
        return 0.2 + 0.8 * s
    }
    width: Theme.dotsRowWidth
    height: Theme.dotSize
    spacing: (width - 5 * Theme.dotSize) / 4
    readonly property int steps: 12
    Timer {
        interval: 1200 / dots.steps
        repeat: true
        running: dots.running
        onTriggered: dots.phase = (Math.round(dots.phase * dots.steps) + 1) % dots.steps / dots.steps
    }
    Repeater {
        model: 5
        delegate: Rectangle {
            required property int index
            width: Theme.dotSize
            height: Theme.dotSize
            radius: Theme.dotSize / 2
            color: Theme.accent
            opacity: dots.dotOpacity(dots.phase, index * 0.25)
        }
    }
}

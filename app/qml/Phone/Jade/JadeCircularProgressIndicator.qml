import QtQuick
import QtQuick.Shapes
import "../../Theme"

// The Jade spinner: a turning arc over a dark track, the Jade logo in its
// middle with `showLogo`. The arc turns in twelve steps a round, one every
// 100 ms, so only its square is drawn again ten times a second; nothing
// moves in between.
Item {
    id: indicator
    property bool showLogo: false
    readonly property int steps: 12
    // 0 to steps - 1: the arc's position in its round.
    property int step: 0
    implicitWidth: Theme.jadeProgressSize
    implicitHeight: Theme.jadeProgressSize

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.transparent
        border.width: Theme.jadeProgressStroke
        border.color: Theme.trackNavy
    }
    Shape {
        id: arc
        objectName: "jadeProgressArc"
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: Theme.jadeProgressStroke
            fillColor: Theme.transparent
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.width / 2 - Theme.jadeProgressStroke / 2
                radiusY: arc.height / 2 - Theme.jadeProgressStroke / 2
                startAngle: -90
                sweepAngle: 100
            }
        }
        rotation: indicator.step * 360 / indicator.steps
    }
    Timer {
        interval: Theme.spinnerCycle / indicator.steps
        repeat: true
        running: indicator.visible
        onTriggered: indicator.step = (indicator.step + 1) % indicator.steps
    }
    Image {
        visible: indicator.showLogo
        anchors.centerIn: parent
        source: "qrc:/assets/jade.svg"
        sourceSize.width: Theme.jadeLogoSize
        sourceSize.height: Theme.jadeLogoSize
        Accessible.ignored: true
    }
}

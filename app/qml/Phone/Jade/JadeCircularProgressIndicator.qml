import QtQuick
import QtQuick.Shapes
import "../../Theme"

// The Jade spinner: a turning arc over a dark track, the Jade logo in its
// middle with `showLogo`.
Item {
    id: indicator
    property bool showLogo: false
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
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: Theme.spinnerCycle
            loops: Animation.Infinite
            running: indicator.visible
        }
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

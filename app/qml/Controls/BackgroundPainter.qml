import QtQuick
import QtQuick.Shapes
import Brevisto 1.0
import "../Theme"

// The page background: the dark blue gradient (top to bottom on the desktop,
// corner to corner in the phone-style interface) with a large faint shape over it.
// `topInset`: the height of the system area above the page (0 on the desktop).
// The phone-style one is a picture painted once per size (`PhoneBackground`),
// so a busy indicator on a phone page redraws only its own few pixels.
Item {
    id: painter
    property real topInset: 0
    readonly property bool desktop: App.isDesktop
    clip: true
    Rectangle {
        anchors.fill: parent
        visible: painter.desktop
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.backgroundBottom }
        }
    }
    Shape {
        objectName: "backgroundShape"
        visible: painter.desktop
        x: 14 - 200
        y: -painter.topInset / 2 - 340
        width: painter.width
        height: painter.height
        ShapePath {
            strokeWidth: -1
            // Relative positions -1..1 of the painted area, as fractions of it.
            fillGradient: LinearGradient {
                x1: painter.width * (1 + 0.5) / 2
                y1: painter.height * (1 + 0.0713) / 2
                x2: painter.width * (1 + 0.75) / 2
                y2: painter.height
                GradientStop { position: 0; color: Qt.rgba(0xe6 / 255, 0xf5 / 255, 0xfe / 255, 0.02) }
                GradientStop { position: 1; color: Qt.rgba(0xe6 / 255, 0xf5 / 255, 0xfe / 255, 0) }
            }
            // The phone-style background draws the same outline (phone_background.cpp).
            PathSvg {
                path: "M189.568 39.155C406.065 68.7224 862.337 301.845 1112.99 232.041C1363.64 162.237 1125.85 -236.525 1125.85 -236.525L1642.53 373.917C1531.33 1017.01 -231.083 -394.312 397.165 1001.09C152.528 923.93 25.112 561.522 25.112 561.522C-85.0035 201.454 -26.9288 9.5875 189.568 39.155Z"
            }
        }
    }
    PhoneBackground {
        objectName: "phoneBackground"
        anchors.fill: parent
        visible: !painter.desktop
        topInset: painter.topInset
        topColor: Theme.backgroundTop
        bottomColor: Theme.backgroundBottom
    }
}

import QtQuick
import QtQuick.Controls.impl
import "../../Theme"

// A fingerprint under a scanner: the bracketed frame, a band across the
// print, the scan line and its glow.
Item {
    id: logo
    OnboardingSizes { id: sizes }
    implicitWidth: sizes.scanWidth
    implicitHeight: sizes.glowTop + sizes.glowHeight
    Accessible.ignored: true

    Canvas {
        id: frame
        width: sizes.biometricFrameWidth
        height: sizes.biometricFrameHeight
        anchors.horizontalCenter: parent.horizontalCenter
        onPaint: {
            const c = getContext("2d")
            const w = width, h = height, r = sizes.bracketRadius, s = sizes.bracketStroke
            const arm = sizes.bracketArm, inset = s / 2, bend = s
            c.reset()
            c.fillStyle = Theme.background
            c.beginPath()
            c.roundedRect(0, 0, w, h, r, r)
            c.fill()
            c.strokeStyle = Theme.accent
            c.lineWidth = s
            c.lineCap = "round"
            const bracket = (x0, y0, cx, cy, x1, y1) => {
                c.beginPath()
                c.moveTo(x0, y0)
                c.arcTo(cx, cy, x1, y1, bend)
                c.lineTo(x1, y1)
                c.stroke()
            }
            bracket(inset, arm, inset, inset, arm, inset)
            bracket(w - inset, arm, w - inset, inset, w - arm, inset)
            bracket(w - arm, h - inset, w - inset, h - inset, w - inset, h - arm)
            bracket(inset, h - arm, inset, h - inset, arm, h - inset)
        }
        IconImage {
            anchors.centerIn: parent
            source: "qrc:/assets/onboarding/fingerprint.svg"
            sourceSize.width: sizes.fingerprint
            sourceSize.height: sizes.fingerprint
            color: Theme.labelPale
        }
    }
    Rectangle {
        y: sizes.bandTop
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizes.biometricFrameWidth
        height: sizes.bandHeight
        color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.79)
    }
    Rectangle {
        y: sizes.scanTop
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizes.scanWidth
        height: sizes.scanHeight
        radius: 1
        color: Theme.labelPale
    }
    Rectangle {
        y: sizes.glowTop
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizes.scanWidth
        height: sizes.glowHeight
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(Theme.accentBlue.r, Theme.accentBlue.g, Theme.accentBlue.b, 0.4) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
}

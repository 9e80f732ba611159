import QtQuick
import QtQuick.Controls
import "../Theme"

// The app's horizontal slider. It is told where the thumb is (`value` in
// [from, to]) but reports every change as a fraction of the track in [0, 1]
// (`moved`); the owner converts it and sets the new value. Dragging, a tap,
// and, with keyboard focus, the arrow keys (±0.001) and Delete (the middle).
// axisInteraction: "left" fills from the left end, "right" from the right,
// "center" from the middle.
Control {
    id: slider
    property real value: 0
    property real from: 0
    property real to: 1
    property var marks: []
    property string axisInteraction: "left"
    property real trackHeight: 2
    property real thumbSize: 20
    // The ticks under the track: every `hatchStep` of it; a step of 0 and a height of 0 draw none.
    property real hatchStep: 0.1
    property real hatchHeight: 10
    property bool hasHatchMarks: true
    property bool trackDot: false
    property color activeColor: Theme.primary
    property color inactiveColor: Qt.rgba(activeColor.r, activeColor.g, activeColor.b, 0.24)
    property color activeTickColor: Qt.rgba(1, 1, 1, 0.38)
    property color inactiveTickColor: Qt.rgba(0.79, 0.77, 0.82, 0.38)
    property color leftColor: Theme.coralRed
    property color rightColor: Theme.mintGreen
    property color thumbFill: "#0d47a1"
    property color thumbRing: "#40c4ff"
    signal moved(real fraction)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    implicitWidth: 144
    implicitHeight: Math.max(trackHeight, thumbSize) + (hasHatchMarks ? hatchHeight + 4 : 0)
    Accessible.role: Accessible.Slider

    // --- geometry (in the slider's own coordinates) ---
    function trackRect() {
        const h = trackHeight
        const top = (Math.max(thumbSize, h) - h) / 2
        return { left: h, top: top, right: width - 2 * h, bottom: top + h }
    }
    function trackWidth() { return width - 3 * trackHeight }
    function thumbX() { return trackHeight + trackWidth() * (value - from) / (to - from) }
    function markX(v) { return 1.5 * trackHeight + (v - from) * (trackWidth() - trackHeight) / (to - from) }
    function markActive(v) {
        const x = markX(v), c = thumbX()
        if (axisInteraction === "left") return !(x > c)
        if (axisInteraction === "right") return !(x < c)
        const r = trackRect(), m = (r.left + r.right) / 2
        return !((x < m && x < c) || (x > m && x > c))
    }
    function ringColor() {
        const r = trackRect(), m = (r.left + r.right) / 2, c = thumbX()
        if (axisInteraction === "center" && c < m) return leftColor
        if (axisInteraction === "center" && c > m) return rightColor
        return thumbRing
    }
    // The x of each hatch tick and their top and bottom.
    function hatchTicks() {
        const r = trackRect()
        const first = Math.round(1.5 * trackHeight - 0.5)
        const n = Math.round(hatchStep * 100)
        const spacing = n === 0 ? 0 : (r.right - r.left - trackHeight) / n
        const xs = []
        for (let i = 0; i <= n; ++i) xs.push(first + i * spacing)
        const top = Math.max(trackHeight, thumbSize) + 4
        return { xs: xs, top: top, bottom: top + hatchHeight }
    }
    function fractionAt(x) {
        const r = trackRect()
        const f = (x - r.left) / (r.right - r.left)
        return isNaN(f) ? 1 : Math.max(0, Math.min(1, f))
    }
    function clamp01(f) { return isNaN(f) ? 1 : Math.max(0, Math.min(1, f)) }
    function currentFraction() { return Math.round((value - from) / (to - from) * 1e8) / 1e8 }

    // --- keys: only while the focus shows (keyboard navigation) ---
    Keys.onPressed: e => {
        if (!slider.visualFocus) return
        if (e.key === Qt.Key_Right) { slider.moved(Math.min(1, slider.currentFraction() + 0.001)); e.accepted = true }
        else if (e.key === Qt.Key_Left) { slider.moved(Math.max(0, slider.currentFraction() - 0.001)); e.accepted = true }
        else if (e.key === Qt.Key_Delete) { slider.moved(0.5); e.accepted = true }
    }

    // --- pointer: a press reports its place; a drag adds its movement, unclamped ---
    property real dragFraction: 0
    property real lastX: 0
    MouseArea {
        objectName: "sliderArea"
        anchors.fill: parent
        preventStealing: true
        onPressed: m => {
            slider.forceActiveFocus(Qt.MouseFocusReason)
            slider.dragFraction = slider.fractionAt(m.x)
            slider.lastX = m.x
            slider.moved(slider.dragFraction)
        }
        onPositionChanged: m => {
            if (!pressed || m.x === slider.lastX) return
            slider.dragFraction += (m.x - slider.lastX) / slider.trackWidth()
            slider.lastX = m.x
            slider.moved(slider.clamp01(slider.dragFraction))
        }
        onReleased: slider.dragFraction = 0
        onCanceled: slider.dragFraction = 0
    }

    onValueChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onAxisInteractionChanged: canvas.requestPaint()
    onMarksChanged: canvas.requestPaint()
    onVisualFocusChanged: canvas.requestPaint()

    contentItem: Canvas {
        id: canvas
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = slider.trackRect(), h = slider.trackHeight, c = slider.thumbX()
            const m = (r.left + r.right) / 2, rad = h / 2
            const bar = (x0, x1, color) => {
                if (x1 <= x0) return
                ctx.fillStyle = color
                ctx.beginPath()
                ctx.roundedRect(x0, r.top, x1 - x0, h, rad, rad)
                ctx.fill()
            }
            const grad = (x0, x1, a, b) => {
                const g = ctx.createLinearGradient(x0, 0, x1, 0)
                g.addColorStop(0, a)
                g.addColorStop(1, b)
                return g
            }
            const faint = Qt.rgba(slider.activeColor.r, slider.activeColor.g, slider.activeColor.b, 0.1)
            if (slider.axisInteraction === "left") {
                bar(r.left, c, grad(r.left, r.right, slider.leftColor, faint))
                bar(c, r.right, slider.inactiveColor)
            } else if (slider.axisInteraction === "right") {
                bar(c, r.right, grad(r.left, r.right, faint, slider.rightColor))
                bar(r.left, c, slider.inactiveColor)
            } else {
                const inset = slider.trackDot ? 7.5 : 0
                bar(r.left + inset, r.right - inset, slider.inactiveColor)
                if (c >= m) { ctx.fillStyle = grad(m, r.right, faint, slider.rightColor); ctx.fillRect(m, r.top, c - m, h) }
                else { ctx.fillStyle = grad(r.left, m, slider.leftColor, faint); ctx.fillRect(c, r.top, m - c, h) }
            }
            const cy = (r.top + r.bottom) / 2
            if (slider.trackDot) {
                ctx.fillStyle = slider.inactiveColor
                for (const x of [r.left, r.right]) { ctx.beginPath(); ctx.arc(x, cy, 3.5, 0, 2 * Math.PI); ctx.fill() }
            }
            for (const v of slider.marks) {
                ctx.fillStyle = slider.markActive(v) ? slider.activeTickColor : slider.inactiveTickColor
                ctx.beginPath(); ctx.arc(slider.markX(v), cy, h / 4, 0, 2 * Math.PI); ctx.fill()
            }
            ctx.fillStyle = slider.thumbFill
            ctx.beginPath(); ctx.arc(c, cy, 9, 0, 2 * Math.PI); ctx.fill()
            ctx.strokeStyle = slider.visualFocus ? Theme.focusRing : slider.ringColor()
            ctx.lineWidth = 2
            ctx.beginPath(); ctx.arc(c, cy, 9, 0, 2 * Math.PI); ctx.stroke()
            if (slider.hasHatchMarks) {
                const t = slider.hatchTicks()
                ctx.fillStyle = Theme.black
                for (const x of t.xs) ctx.fillRect(x, t.top, 1, t.bottom - t.top)
            }
        }
    }
}

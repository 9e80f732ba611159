import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// The phone-style page background is a picture painted once per size: it
// shows, pixel for pixel, the two gradient-filled shapes the window's
// renderer draws, at any size and status-area inset, after a resize too.
TestCase {
    id: tc
    name: "Background"
    when: windowShown

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: host
        Window {
            visible: true
            color: "black"
        }
    }

    // The background as the renderer draws it from its vector shapes: the
    // corner-to-corner gradient and the faint outline 14 in from the left,
    // raised by half the inset.
    Component {
        id: drawn
        Item {
            id: ref
            property real topInset: 0
            clip: true
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 0; y1: 0; x2: ref.width; y2: ref.height
                        GradientStop { position: 0; color: Theme.backgroundTop }
                        GradientStop { position: 1; color: Theme.backgroundBottom }
                    }
                    startX: 0; startY: 0
                    PathLine { x: ref.width; y: 0 }
                    PathLine { x: ref.width; y: ref.height }
                    PathLine { x: 0; y: ref.height }
                    PathLine { x: 0; y: 0 }
                }
            }
            Shape {
                x: 14
                y: -ref.topInset / 2
                width: ref.width
                height: ref.height
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: ref.width * 1.25 / 2
                        y1: ref.height * (1 + 0.0713) / 2
                        x2: ref.width * 1.5 / 2
                        y2: ref.height
                        GradientStop { position: 0; color: Qt.rgba(0xe6 / 255, 0xf5 / 255, 0xfe / 255, 0.02) }
                        GradientStop { position: 1; color: Qt.rgba(0xe6 / 255, 0xf5 / 255, 0xfe / 255, 0) }
                    }
                    PathSvg {
                        path: "M189.568 39.155C406.065 68.7224 862.337 301.845 1112.99 232.041C1363.64 162.237 1125.85 -236.525 1125.85 -236.525L1642.53 373.917C1531.33 1017.01 -231.083 -394.312 397.165 1001.09C152.528 923.93 25.112 561.522 25.112 561.522C-85.0035 201.454 -26.9288 9.5875 189.568 39.155Z"
                    }
                }
            }
        }
    }

    Component {
        id: picture
        PhoneBackground {
            topColor: Theme.backgroundTop
            bottomColor: Theme.backgroundBottom
        }
    }

    function makeWindow(width, height) {
        const w = createTemporaryObject(host, null, { width: width, height: height })
        w.requestActivate()
        tryVerify(() => w.active)
        return w
    }

    // The window's pixels under `item`, once it has been drawn.
    function pixelsOf(item) {
        waitForRendering(item)
        return grabImage(item)
    }

    // Where two grabs differ: the count of pixels and the first one.
    function differences(a, b) {
        let count = 0
        let first = ""
        for (let y = 0; y < a.height; ++y) {
            for (let x = 0; x < a.width; ++x) {
                if (a.pixel(x, y) !== b.pixel(x, y)) {
                    if (count++ === 0) first = x + "," + y + ": " + a.pixel(x, y) + " drawn, " + b.pixel(x, y) + " in the picture"
                }
            }
        }
        return count + " pixels differ" + (first ? ", first at " + first : "")
    }

    function compareWithDrawn(w, pic, inset) {
        const ref = createTemporaryObject(drawn, w.contentItem, { width: pic.width, height: pic.height, topInset: inset })
        pic.visible = false
        const expected = pixelsOf(ref)
        ref.visible = false
        pic.visible = true
        const actual = pixelsOf(pic)
        verify(expected.equals(actual), differences(expected, actual))
        ref.destroy()
    }

    function test_picture_matches_the_drawn_shapes_data() {
        return [
            { tag: "default phone window", width: 400, height: 800, inset: 0 },
            { tag: "under a status area", width: 400, height: 800, inset: 24 },
            { tag: "small and odd-sized", width: 333, height: 601, inset: 7 },
            { tag: "wide and short", width: 1072, height: 620, inset: 0 },
        ]
    }

    function test_picture_matches_the_drawn_shapes(data) {
        const w = makeWindow(data.width, data.height)
        const pic = createTemporaryObject(picture, w.contentItem, { width: data.width, height: data.height, topInset: data.inset })
        compareWithDrawn(w, pic, data.inset)
    }

    // A resize or a new inset paints the picture again for the new size.
    function test_picture_follows_a_resize_and_the_inset() {
        const w = makeWindow(400, 800)
        const pic = createTemporaryObject(picture, w.contentItem, { width: 400, height: 800 })
        waitForRendering(pic)
        pic.width = 360
        pic.height = 700
        compareWithDrawn(w, pic, 0)
        pic.topInset = 30
        compareWithDrawn(w, pic, 30)
    }

    // The phone pages' background is the picture; the desktop keeps its own.
    function test_page_background_of_each_interface() {
        const w = makeWindow(400, 800)
        const b = createTemporaryObject(Qt.createComponent("qrc:/Brevisto/Controls/BackgroundPainter.qml"), w.contentItem,
                                        { width: 400, height: 800 })
        const pic = findChild(b, "phoneBackground")
        compare(pic.visible, !App.isDesktop)
        compare(findChild(b, "backgroundShape").visible, App.isDesktop)
        if (!App.isDesktop) compareWithDrawn(w, pic, 0)
    }
}

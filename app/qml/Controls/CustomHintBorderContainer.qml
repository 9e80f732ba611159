import QtQuick
import QtQuick.Shapes
import "../Theme"

// An outlined field, 48 high and as wide as it is given, with a caption (the
// hint with 8 of padding each side, c wide) sitting on its top edge 10 from
// the left. The outline leaves the top edge open for c from 10, or from W - c
// when the box is narrower than c plus 10. The content (a button) fills the box.
Item {
    id: box
    property string hintText
    property font hintFont: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.text14, weight: Theme.weightRegular })
    property color hintColor: Theme.textPrimary
    default property alias content: holder.data

    // The caption's laid-out size and where the open stretch of the top edge begins.
    readonly property real captionWidth: caption.width
    readonly property real captionHeight: caption.height
    readonly property real gapStart: Math.min(width - captionWidth, 10)

    implicitWidth: Math.max(captionWidth + 20, holder.childrenRect.width)
    implicitHeight: 48

    Item {
        id: holder
        objectName: "hintBorderContent"
        anchors.fill: parent
    }

    Shape {
        id: outline
        objectName: "hintBorderOutline"
        anchors.fill: parent
        readonly property real w: box.width
        readonly property real h: box.height
        readonly property real c: box.captionWidth
        readonly property real g: box.gapStart
        ShapePath {
            strokeWidth: 2
            strokeColor: "#2b6f95"
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            startX: outline.c + outline.g; startY: 0
            PathLine { x: outline.w - 8; y: 0 }
            PathCubic { control1X: outline.w - 8; control1Y: 0; control2X: outline.w; control2Y: 0; x: outline.w; y: 8 }
            PathLine { x: outline.w; y: outline.h - 8 }
            PathCubic { control1X: outline.w; control1Y: outline.h - 8; control2X: outline.w; control2Y: outline.h; x: outline.w - 8; y: outline.h }
            PathLine { x: 8; y: outline.h }
            PathCubic { control1X: 8; control1Y: outline.h; control2X: 0; control2Y: outline.h; x: 0; y: outline.h - 8 }
            PathLine { x: 0; y: 8 }
            PathCubic { control1X: 0; control1Y: 8; control2X: 0; control2Y: 0; x: 8; y: 0 }
            PathLine { x: outline.g; y: 0 }
        }
    }

    Text {
        textFormat: Text.PlainText
        id: caption
        objectName: "hintCaption"
        x: 10
        y: -height / 2
        leftPadding: 8
        rightPadding: 8
        text: box.hintText
        font: box.hintFont
        color: box.hintColor
    }
}

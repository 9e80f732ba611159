import QtQuick
import "../../Theme"

// A soft black shadow around the sides and top of a panel that rests on
// the bottom edge: rounded layers, each a point larger and as faint as the
// others, add up to the shadow's opacity under the panel and fade out over
// `blur` points around it. Nothing is drawn below the panel's bottom.
Item {
    id: shadow
    property real radius: 0
    property int blur: 8
    property real strength: 0.25
    clip: true
    Repeater {
        model: shadow.blur
        delegate: Rectangle {
            required property int index
            readonly property int grow: index + 1
            x: shadow.blur - grow
            y: shadow.blur - grow
            width: shadow.width - 2 * (shadow.blur - grow)
            height: shadow.height + shadow.radius + grow
            radius: shadow.radius + grow
            color: Theme.black
            // n layers of a each cover the middle with 1 - (1 - a)^n.
            opacity: 1 - Math.pow(1 - shadow.strength, 1 / shadow.blur)
        }
    }
}

import QtQuick
import "../Theme"

// Four page-position dots: passed pages filled dark, the current one in the
// accent colour, pages to come only outlined. `page` counts from 1.
Row {
    id: dots
    property int page: 1
    function dotColor(i) {
        return i < page - 1 ? Theme.passedDot : i === page - 1 ? Theme.accent : Theme.transparent
    }
    width: Theme.dotsRowWidth
    height: Theme.dotSize
    spacing: (width - 4 * Theme.dotSize) / 3
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            objectName: "pageDot" + index
            width: Theme.dotSize
            height: Theme.dotSize
            radius: Theme.dotSize / 2
            border.width: 1
            border.color: Theme.accent
            color: dots.dotColor(index)
        }
    }
}

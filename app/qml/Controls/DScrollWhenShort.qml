import QtQuick
import QtQuick.Controls

// Lays its content out at exactly `contentHeightFixed`; when the space is
// lower, the content scrolls instead of being squeezed.
Flickable {
    id: view
    default property alias content: body.data
    property real contentHeightFixed: 516
    contentWidth: width
    contentHeight: contentHeightFixed
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    ScrollBar.vertical: BreVistoScrollBar { policy: view.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    Item {
        id: body
        width: view.width
        height: view.contentHeightFixed
    }
}

import QtQuick
import QtQuick.Controls

// A vertical scroll view of one child that is at least as tall as the view:
// a shorter child is stretched to the view's height, a taller one scrolls.
// It answers a drag even when everything fits, springing back at the ends.
Flickable {
    id: view
    default property alias content: body.data
    readonly property Item child: body.children.length > 0 ? body.children[0] : null
    contentWidth: width
    contentHeight: body.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    ScrollBar.vertical: BreVistoScrollBar { policy: view.contentHeight > view.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    onChildChanged: if (child) child.anchors.fill = body
    Item {
        id: body
        width: view.width
        height: Math.max(view.height, view.child ? view.child.implicitHeight : 0)
    }
}

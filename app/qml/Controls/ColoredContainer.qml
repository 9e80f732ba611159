import QtQuick
import "../Theme"

// A framed, filled panel around its content.
Rectangle {
    default property alias content: holder.data
    property real padding: Theme.gapM
    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    radius: Theme.radius
    color: Theme.panelBlue
    border.width: 1
    border.color: Theme.outlineBlue
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: parent.padding
    }
}

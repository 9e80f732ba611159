import QtQuick
import Brevisto 1.0
import "../Theme"

// A framed, filled box around its content, in the colours of the interface
// unless a screen gives its own. The content sits inside the padding less the
// border's width on every side.
Rectangle {
    id: box
    default property alias content: holder.data
    property color fillColor: App.isDesktop ? Theme.panelBlue : Theme.containerBlueMobile
    property color borderColor: fillColor
    property real borderWidth: 1
    property real leftPadding: 12
    property real topPadding: 5
    property real rightPadding: 12
    property real bottomPadding: 5
    implicitWidth: holder.childrenRect.width + leftPadding + rightPadding - 2 * borderWidth
    implicitHeight: holder.childrenRect.height + topPadding + bottomPadding - 2 * borderWidth
    radius: 8
    color: fillColor
    border.width: borderWidth
    border.color: borderColor
    Item {
        id: holder
        objectName: "coloredContainerContent"
        anchors.fill: parent
        anchors.leftMargin: box.leftPadding - box.borderWidth
        anchors.topMargin: box.topPadding - box.borderWidth
        anchors.rightMargin: box.rightPadding - box.borderWidth
        anchors.bottomMargin: box.bottomPadding - box.borderWidth
    }
}

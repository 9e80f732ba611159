import QtQuick
import QtQuick.Controls.impl
import "../Theme"

// The round success mark: a panel-blue disc with an accent ring and the
// check picture (or the given content) in the middle.
Rectangle {
    id: icon
    property color imageColor: "#caf3ff"
    property url imageSource: "qrc:/assets/success.svg"
    default property alias content: holder.data
    implicitWidth: 102
    implicitHeight: 102
    radius: width / 2
    color: Theme.panelBlue
    border.width: 3
    border.color: Theme.accent
    Item {
        id: holder
        anchors.fill: parent
    }
    IconImage {
        objectName: "markImage"
        visible: holder.children.length === 0
        anchors.centerIn: parent
        source: icon.imageSource
        sourceSize.width: icon.height / 2.35
        sourceSize.height: icon.width / 3.3
        width: icon.height / 2.35
        height: icon.width / 3.3
        color: icon.imageColor
    }
}

import QtQuick
import "../Theme"

// A phone-style page that slides over the background: a panel 10 below the
// top with rounded top corners and the close cross at its top right.
BreVistoScaffold {
    id: page
    default property alias panelContent: holder.data
    property bool topSpacing: false
    property bool sidePadding: false
    property bool hideClose: false
    property var closeAction: null

    Item {
        anchors.fill: parent
        anchors.topMargin: 10
        Rectangle {
            objectName: "popupPanel"
            anchors.fill: parent
            color: Theme.popupBlue
            radius: 16
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
        }
        Item {
            id: holder
            anchors.fill: parent
            anchors.topMargin: page.topSpacing ? 28 : 0
            anchors.leftMargin: page.sidePadding ? 16 : 0
            anchors.rightMargin: page.sidePadding ? 16 : 0
        }
        CustomBackButton {
            objectName: "popupClose"
            visible: !page.hideClose
            cross: true
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 22
            anchors.topMargin: page.topSpacing ? 25 : 0
            backAction: page.closeAction
        }
    }
}

import QtQuick
import QtQuick.Controls
import "../Theme"

// The phone-style top bar: the back arrow, the title centred, an optional action.
Item {
    id: bar
    property string title
    property var backAction: null
    property color backColor: Theme.closeIcon
    property Component action: null
    implicitHeight: 56
    implicitWidth: 400
    CustomBackButton {
        objectName: "appBarBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        iconColor: bar.backColor
        backAction: bar.backAction
    }
    Label {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: bar.title
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text22
        font.weight: Theme.weightBold
    }
    Loader {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: bar.action
    }
}

import QtQuick
import QtQuick.Controls
import "../Theme"

// The page of a route name the route table does not know.
FocusScope {
    property string screen
    objectName: "routeError"
    Label {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTr("ERROR")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
}

import QtQuick
import QtQuick.Controls.impl
import "../Theme"

// The round error mark of error dialogs.
Rectangle {
    implicitWidth: 60
    implicitHeight: 60
    radius: width / 2
    color: Theme.panelBlue
    border.width: 3
    border.color: Theme.danger
    IconImage {
        anchors.centerIn: parent
        source: "qrc:/assets/error.svg"
        sourceSize.width: 23
        sourceSize.height: 23
        color: Theme.danger
    }
}

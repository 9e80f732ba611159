import QtQuick
import QtQuick.Controls
import Brevisto 1.0

// Start-up: the app is starting or the wallet is loading.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 24
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("BreVisto")
            color: "white"
            font.pixelSize: 40
            font.bold: true
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: App.startError === ""
            visible: running
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: App.startError !== ""
            text: App.startError
            color: "#ff7b7b"
            font.pixelSize: 16
        }
    }
}

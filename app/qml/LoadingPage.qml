import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "Theme"

// Start-up: the app is starting or the wallet is loading.
FocusScope {
    property string screen
    objectName: "preLaunchPage"
    Column {
        anchors.centerIn: parent
        spacing: Theme.gapL
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("BreVisto")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textDisplay
            font.weight: Theme.weightBold
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: App.startError === ""
            visible: running
            // The Basic style draws the dots in the palette's dark colour,
            // which vanishes on the dark background.
            palette.dark: Theme.accent
        }
        Label {
            objectName: "startError"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: App.startError !== ""
            text: App.startError
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}

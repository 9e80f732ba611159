import QtQuick
import "../../Theme"

// The shield with the lock over it, the picture of the backup pages.
Item {
    implicitWidth: 376
    implicitHeight: 202
    Accessible.ignored: true
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        source: "qrc:/assets/onboarding/shield_big.svg"
        sourceSize.width: 182
        sourceSize.height: 202
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 57
        source: "qrc:/assets/onboarding/locker.svg"
        sourceSize.width: 54
        sourceSize.height: 73
    }
}

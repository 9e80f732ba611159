import QtQuick
import "../../Theme"
import "../../Controls"

// The backup picture dimmed: the backdrop of the backup and check popups.
Item {
    BackgroundPainter { anchors.fill: parent }
    DNewWalletBackupLogo {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -120
    }
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }
}

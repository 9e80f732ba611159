import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "Theme"
import "Controls"

// The pre-launch page: the logo and the pulsing dots while the app warms up
// and the wallet loads; a start that failed says why in place of the dots.
FocusScope {
    id: page
    property string screen
    objectName: "preLaunchPage"
    readonly property bool phone: App.rootMounted && !App.isDesktop

    BackgroundPainter { anchors.fill: parent }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.phone ? 180 : 200
        width: Math.min(page.width - 2 * Theme.gapXL, 520)
        Image {
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/logo.svg"
            sourceSize.width: 110
            sourceSize.height: 108
            Accessible.name: qsTr("BreVisto")
        }
        Label {
            textFormat: Text.PlainText
            visible: page.phone
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 30
            text: qsTr("Wallet loading...")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Item { width: 1; height: 241 - (App.startError !== "" ? 180 : 0) }
        PulsingDots {
            objectName: "pulsingDots"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: App.startError === ""
        }
        Label {
            textFormat: Text.PlainText
            objectName: "startError"
            width: parent.width
            visible: App.startError !== ""
            text: App.startError
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}

import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../../Theme"

// The outcome of showing the receive address on the Jade: a spinner while
// the device shows it, "Verified" once the user confirmed the same address
// there, the library's reason in red when not; nothing before a check.
Item {
    id: line
    readonly property var jade: App.settings.jade
    readonly property string state_: jade.verifyState
    objectName: "jadeVerifyLine:" + state_
    visible: state_ !== "idle"
    implicitWidth: Math.max(box.implicitWidth, spinner.implicitWidth)
    implicitHeight: state_ === "verifying" ? 48 : box.implicitHeight

    BusyIndicator {
        id: spinner
        anchors.centerIn: parent
        visible: line.state_ === "verifying"
        running: visible
        palette.dark: Theme.white
    }
    Rectangle {
        id: box
        anchors.centerIn: parent
        visible: line.state_ === "success" || line.state_ === "error"
        implicitWidth: Math.min(label.implicitWidth + 2 * Theme.gapM, line.width > 0 ? line.width : 100000)
        implicitHeight: label.implicitHeight + Theme.gapS * 2
        width: implicitWidth
        height: implicitHeight
        radius: 8
        color: Theme.transparent
        border.width: 1
        border.color: Theme.accent
        Label {
            textFormat: Text.PlainText
            id: label
            objectName: "jadeVerifyText"
            anchors.fill: parent
            anchors.leftMargin: Theme.gapM
            anchors.rightMargin: Theme.gapM
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // The device's word, as it stands.
            text: line.state_ === "success" ? "Verified" : line.jade.verifyError
            color: line.state_ === "error" ? Theme.danger : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}

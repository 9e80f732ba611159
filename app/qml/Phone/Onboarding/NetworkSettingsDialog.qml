import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// The network settings over the first-launch page, in a dialog that only
// its close button ends.
FocusScope {
    id: dialog
    property var args
    property string text
    property string buttonText
    signal done(var result)
    objectName: "networkSettingsDialog"
    focus: true
    implicitWidth: Window.width
    implicitHeight: Window.height

    Rectangle { anchors.fill: parent; color: Theme.background }
    Loader {
        anchors.fill: parent
        focus: true
        source: dialog.args && dialog.args.screenSource ? dialog.args.screenSource : ""
        onLoaded: if (item.hasOwnProperty("screen")) item.screen = "SettingsNetwork"
    }
    CustomBackButton {
        objectName: "networkClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gapS
        z: 1
        cross: true
        backAction: () => dialog.done(null)
    }
}

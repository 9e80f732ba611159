import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// The network settings over the first-launch page, in a dialog that a tap
// beside it does not end: its close button, the page's back arrow and the
// system back do.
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
        id: networkPage
        anchors.fill: parent
        focus: true
        source: dialog.args && dialog.args.screenSource ? dialog.args.screenSource : ""
        onLoaded: {
            if (item.hasOwnProperty("screen")) item.screen = "SettingsNetwork"
            // The page shown as a dialog: its back arrow and the system back close it.
            if (item.hasOwnProperty("args")) item.args = dialog.args
        }
        Connections {
            target: networkPage.item
            ignoreUnknownSignals: true
            function onDone(result) { dialog.done(result) }
        }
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

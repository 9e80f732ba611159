import QtQuick
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A taken order that could not start, or a refused swap: its error, and
// CLOSE (also the cross and the back gesture).
BreVistoPopup {
    id: dialog
    objectName: "mobileStartOrderError"
    focus: true
    property string text
    property string buttonText
    property var args: ({})
    signal done(var result)
    readonly property var failure: App.market.startOrderFailure
    // A refused swap brings its text along; a failed start reads the state.
    readonly property bool acceptError: dialog.text !== ""
    implicitWidth: Window.width
    implicitHeight: Window.height
    // The back gesture runs the close action.
    Keys.onBackPressed: e => { dialog.done(undefined); e.accepted = true }
    topSpacing: true
    sidePadding: true
    closeAction: () => dialog.done(undefined)

    OrderErrorLayout {
        anchors.fill: parent
        bottomGap: 16
        title: dialog.acceptError ? qsTr("Order error") : (dialog.failure.title || qsTr("Order error"))
        message: dialog.acceptError ? dialog.text : (dialog.failure.error || "")
        prompt: !dialog.acceptError && dialog.failure.kind === "unregisteredGaid" ? qsTr("Please register your AMP ID at") : ""
        link: !dialog.acceptError && dialog.failure.kind === "unregisteredGaid" ? (dialog.failure.link || "") : ""
        onCloseClicked: dialog.done(undefined)
    }
}

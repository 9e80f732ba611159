import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Brevisto 1.0

ApplicationWindow {
    id: window
    visible: true
    title: qsTr("BreVisto")
    color: "#0b2a3d"

    // The pages of the current page status, from the navigator of the interface in use.
    Loader {
        id: page
        anchors.fill: parent
        source: App.rootMounted && App.routes.current !== "" ? App.routes.current : "LoadingPage.qml"
    }

    // Open dialogs, above the pages.
    Repeater {
        model: App.dialogs.open
        delegate: Popup {
            required property var modelData
            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            visible: true
            closePolicy: Popup.CloseOnEscape
            onClosed: App.dialogs.close(modelData.id)
            contentItem: Column {
                spacing: 16
                padding: 16
                Label {
                    text: modelData.text !== undefined ? modelData.text : ""
                    color: "white"
                    wrapMode: Text.Wrap
                    width: 320
                }
                Button {
                    text: modelData.button !== undefined ? modelData.button : qsTr("OK")
                    onClicked: App.dialogs.close(modelData.id, true)
                }
            }
            background: Rectangle { color: "#135579"; radius: 8 }
        }
    }
}

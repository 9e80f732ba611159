import QtQml
import QtQml.Models
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Brevisto 1.0
import "Theme"
import "Controls"

ApplicationWindow {
    id: window
    visible: true
    title: qsTr("BreVisto")
    color: Theme.background
    // Text selection of every control's field (plain text inputs set their own).
    palette.highlight: Theme.textSelection
    palette.highlightedText: Theme.textSelected

    BackgroundPainter { anchors.fill: parent }

    // The root view of the interface in use, once the flavour is fixed.
    Loader {
        id: root
        objectName: "rootLoader"
        anchors.fill: parent
        focus: true
        source: !App.rootMounted ? "LoadingPage.qml"
              : App.isDesktop ? "Desktop/DesktopRoot.qml" : "Phone/PhoneRoot.qml"
    }

    // Focus returns to the pages once the last dialog has closed.
    Connections {
        target: App.dialogs
        function onOpenChanged() {
            if (App.dialogs.open.length === 0) root.forceActiveFocus()
        }
    }

    // Open dialogs, above the pages; each answers through the dialog service.
    Instantiator {
        model: App.dialogs.open
        // A removed dialog is destroyed later; it closes at once, so its modal
        // layer takes no press meanwhile. Its entry is the service's business
        // by then (gone, or shown again by a new object).
        onObjectRemoved: (index, object) => {
            object.removed = true
            object.close()
        }
        delegate: Popup {
            id: popup
            required property var modelData
            parent: window.contentItem
            anchors.centerIn: parent
            modal: true
            focus: true
            visible: true
            padding: 0
            // A fixed dialog goes only when its state closes it.
            closePolicy: modelData.fixed ? Popup.NoAutoClose
                       : modelData.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                                               : Popup.CloseOnEscape
            property bool removed: false
            onClosed: if (!removed) App.dialogs.close(modelData.id)
            background: Item {}
            Overlay.modal: Rectangle { color: Theme.barrier }
            contentItem: Loader {
                id: dialogLoader
                focus: true
                Component.onCompleted: setSource(popup.modelData.source, {
                    text: popup.modelData.text !== undefined ? popup.modelData.text : "",
                    buttonText: popup.modelData.button !== undefined ? popup.modelData.button : ""
                })
                // Popups read all their arguments from `args`.
                onLoaded: if (item.hasOwnProperty("args")) item.args = popup.modelData
                Connections {
                    target: dialogLoader.item
                    ignoreUnknownSignals: true
                    function onAccepted() { App.dialogs.close(popup.modelData.id, true) }
                    // A popup's own answer ("accepted"), or none when it just closes.
                    function onDone(result) { App.dialogs.close(popup.modelData.id, result) }
                }
                // Phone-style: the system back key closes the dialog on top
                // unless the dialog answers it itself or only its state closes it.
                Keys.onBackPressed: e => {
                    if (App.isDesktop) return
                    if (!popup.modelData.fixed) App.dialogs.close(popup.modelData.id)
                    e.accepted = true
                }
                // Enter answers nothing here: a dialog that closes on Enter
                // says so itself (EnterToDismiss); the others keep it from
                // the pages beneath.
                Keys.onReturnPressed: e => { e.accepted = true }
                Keys.onEnterPressed: e => { e.accepted = true }
            }
        }
    }
}

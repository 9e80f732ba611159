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
    // Arabic and Urdu lay the screens out mirrored, the dialogs over them too;
    // a row of digits, an amount or an address keeps its own order.
    LayoutMirroring.enabled: App.rightToLeft
    LayoutMirroring.childrenInherit: true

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
        id: dialogViews
        // One row per dialog: a dialog opening or closing leaves the others
        // as the user has them.
        model: App.dialogs.rows
        // A removed dialog is destroyed later; it closes at once, so its modal
        // layer takes no press meanwhile. Its entry is gone by then.
        onObjectRemoved: (index, object) => {
            object.removed = true
            object.close()
        }
        delegate: Popup {
            id: popup
            required property var entry
            required property int index
            // Later dialogs above earlier ones, wherever they were inserted.
            z: index
            parent: window.contentItem
            anchors.centerIn: parent
            modal: true
            // The keys go to the dialog on top, also when one opens beneath it.
            focus: index === dialogViews.count - 1
            // A dialog that comes on top again takes the keys back.
            onFocusChanged: if (focus && opened) forceActiveFocus()
            visible: true
            padding: 0
            // A fixed dialog goes only when its state closes it.
            closePolicy: entry.fixed ? Popup.NoAutoClose
                       : entry.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                                           : Popup.CloseOnEscape
            property bool removed: false
            onClosed: if (!removed) App.dialogs.close(entry.id)
            background: Item {}
            Overlay.modal: Rectangle { color: Theme.barrier }
            contentItem: Loader {
                id: dialogLoader
                focus: true
                Component.onCompleted: setSource(popup.entry.source, {
                    text: popup.entry.text !== undefined ? popup.entry.text : "",
                    buttonText: popup.entry.button !== undefined ? popup.entry.button : ""
                })
                // Popups read all their arguments from `args`.
                onLoaded: if (item.hasOwnProperty("args")) item.args = popup.entry
                Connections {
                    target: dialogLoader.item
                    ignoreUnknownSignals: true
                    function onAccepted() { App.dialogs.close(popup.entry.id, true) }
                    // A popup's own answer ("accepted"), or none when it just closes.
                    function onDone(result) { App.dialogs.close(popup.entry.id, result) }
                }
                // Phone-style: the system back key closes the dialog on top
                // unless the dialog answers it itself or only its state closes it.
                Keys.onBackPressed: e => {
                    if (App.isDesktop) return
                    if (!popup.entry.fixed) App.dialogs.close(popup.entry.id)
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

import QtQuick
import QtQuick.Dialogs

// The system's open or save dialog of a screen or a dialog, declared inside
// what opens it. It closes when its owner goes (every popup closed for a
// payment link, a shown transaction or a request, a page left): a choice
// left on screen after that would save or open nothing.
FileDialog {
    id: fileDialog
    Component.onDestruction: close()
    // The window's dialogs stand at layers of their own (the later above the
    // earlier) while the system's dialog comes in at the bottom one: once
    // shown it is lifted over every popup of the window, also when its owner
    // is a dialog opened over another.
    onVisibleChanged: if (visible) lift()

    // The popups the window's overlay shows (the window is a Quick window).
    function shownPopups() {
        const root = parentWindow && parentWindow.contentItem ? parentWindow.contentItem.parent : null
        const shown = []
        for (let i = 0; root && i < root.children.length; ++i) {
            const layer = root.children[i]
            if (layer.modeless === undefined) continue
            for (let j = 0; j < layer.children.length; ++j) if (layer.children[j].visible) shown.push(layer.children[j])
        }
        return shown
    }
    function isFileDialog(popupItem) {
        for (let i = 0; i < popupItem.children.length; ++i)
            if (popupItem.children[i].objectName === "fileDialogListView") return true
        return false
    }
    function lift() {
        const shown = shownPopups()
        const top = shown.filter(c => !isFileDialog(c)).reduce((z, c) => Math.max(z, c.z), 0)
        shown.filter(isFileDialog).forEach(c => c.z = top + 1)
    }
}

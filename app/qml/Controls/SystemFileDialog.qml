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

    function overlayItems() {
        const root = parentWindow && parentWindow.contentItem ? parentWindow.contentItem.parent : null
        const overlay = root ? Array.prototype.find.call(root.children, c => c.modeless !== undefined) : undefined
        return overlay ? Array.prototype.slice.call(overlay.children) : []
    }
    function isFileDialog(popupItem) {
        return Array.prototype.some.call(popupItem.children, c => c.objectName === "fileDialogListView")
    }
    function lift() {
        const shown = overlayItems().filter(c => c.visible)
        const top = shown.filter(c => !isFileDialog(c)).reduce((z, c) => Math.max(z, c.z), 0)
        shown.filter(isFileDialog).forEach(c => c.z = top + 1)
    }
}

import QtQuick
import QtQuick.Dialogs

// The system's open or save dialog of a screen or a dialog, declared inside
// what opens it. It closes when its owner goes (every popup closed for a
// payment link, a shown transaction or a request, a page left): a choice
// left on screen after that would save or open nothing.
FileDialog {
    Component.onDestruction: close()
}

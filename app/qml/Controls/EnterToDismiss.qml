import QtQuick
import Brevisto 1.0

// Closes the dialog that holds it on the main Enter key, on the desktop only
// (the number-pad Enter does not count). Its content keeps its own keys first.
FocusScope {
    id: scope
    signal dismiss()
    focus: true
    Keys.onReturnPressed: e => {
        if (!App.isDesktop || e.isAutoRepeat) return
        scope.dismiss()
        e.accepted = true
    }
}

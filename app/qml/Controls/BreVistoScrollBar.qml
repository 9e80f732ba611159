import QtQuick
import QtQuick.Controls
import "../Theme"

// The scrollbar of both interfaces: a 4 px thumb over its track on the
// desktop; a 3 px rounded thumb that stays shown on the phone-style
// interface. Nothing is drawn while everything fits.
ScrollBar {
    id: bar
    policy: Theme.scrollbarAlwaysShown ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    padding: 0
    minimumSize: 0.05
    contentItem: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        radius: Theme.scrollbarRadius
        color: Theme.scrollbarThumb
        visible: bar.size < 1.0
        opacity: bar.policy === ScrollBar.AlwaysOn || bar.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.mediumAnimation } }
    }
    background: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        color: Theme.scrollbarTrack
        visible: bar.size < 1.0 && (bar.policy === ScrollBar.AlwaysOn || bar.active)
    }
}

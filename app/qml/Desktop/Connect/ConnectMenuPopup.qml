import QtQuick
import QtQuick.Controls
import "../../Theme"

// The frame of a toolbar drop-down: a dark card at the right edge of the
// window under its button that reveals itself from the top. It opens and
// closes with `wanted` and reports a press outside it (or Escape, when the
// user gave it the focus) through `dismissed`. It takes the keyboard focus
// only when `takeFocus` is set as it opens: a menu that opened by itself
// leaves the focus where it was.
Popup {
    id: menu
    property bool wanted: false
    property bool takeFocus: false
    property real fullHeight: 0
    property real reveal: 0
    signal dismissed()

    // How far the button's right edge is from the window's right edge.
    property real rightGap: 0
    // At the window's right edge, just under the button (the popup's parent).
    x: parent ? parent.width + rightGap - width - Theme.connectMenuEdge : 0
    y: parent ? parent.height + Theme.connectMenuEdge : 0
    width: Theme.connectMenuWidth
    height: Math.min(fullHeight, Overlay.overlay ? Overlay.overlay.height - parent.mapToItem(Overlay.overlay, 0, parent.height).y - 2 * Theme.connectMenuEdge : fullHeight) * reveal
    padding: Theme.connectMenuMargin
    modal: false
    dim: false
    focus: takeFocus
    clip: true
    closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape

    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onClosed: {
        takeFocus = false
        if (wanted) dismissed()
    }

    enter: Transition {
        NumberAnimation { property: "reveal"; from: menu.reveal; to: 1; duration: Theme.connectMenuOpenTime; easing.type: Easing.InOutQuad }
    }
    exit: Transition {
        NumberAnimation { property: "reveal"; from: menu.reveal; to: 0; duration: Theme.connectMenuCloseTime; easing.type: Easing.InOutQuad }
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.connectMenuCard
        border.width: Theme.borderWidth
        border.color: Theme.separator
    }
}

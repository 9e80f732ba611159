import QtQuick
import QtQuick.Controls
import "../../Theme"

// The frame of a toolbar drop-down: a dark card at the right edge of the
// window under its button (at the left edge when the layout is mirrored and
// the buttons stand there). The card is laid out at its full height and
// revealed from the top: opening lets it grow downwards, closing shrinks it
// upwards, and the drop-down leaves the screen only once it is fully hidden.
// A reversal (opened again while closing, closed while opening) runs on from
// where the reveal had got to.
//
// It opens and closes with `wanted` and reports a press anywhere outside the
// card (or Escape, when the user gave it the focus) through `dismissed`. It
// takes the keyboard focus only when `takeFocus` is set as it opens: a menu
// that opened by itself leaves the focus where it was.
Popup {
    id: menu
    property bool wanted: false
    property bool takeFocus: false
    property real fullHeight: 0
    // 0 hidden, 1 fully shown.
    property real reveal: 0
    // How often the drop-down came on screen (a reversal does not count).
    property int shownCount: 0
    // The body, laid out inside the card's margins at the card's full height.
    default property alias body: bodyScope.data
    readonly property alias bodyHeight: bodyScope.height
    signal dismissed()

    readonly property Item windowOverlay: Overlay.overlay
    // How far the button's right edge is from the window's right edge, and
    // in a mirrored layout its left edge from the window's left edge.
    property real rightGap: 0
    property real leftGap: 0
    // The card's colour and inner margin.
    property color cardColor: Theme.connectMenuCard
    property int cardPadding: Theme.connectMenuMargin
    property int cardRadius: Theme.radius
    // The card's whole height, kept inside the window.
    readonly property real cardHeight: Math.min(fullHeight, windowOverlay && parent
        ? windowOverlay.height - parent.mapToItem(windowOverlay, 0, parent.height).y - 2 * Theme.connectMenuEdge
        : fullHeight)
    // At the window's right edge, just under the button (the popup's parent);
    // mirrored, at its left edge.
    x: !parent ? 0 : parent.LayoutMirroring.enabled ? Theme.connectMenuEdge - leftGap
                                                     : parent.width + rightGap - width - Theme.connectMenuEdge
    y: parent ? parent.height + Theme.connectMenuEdge : 0
    width: Theme.connectMenuWidth
    height: Math.ceil(cardHeight * reveal)
    padding: 0
    modal: false
    dim: false
    focus: takeFocus
    closePolicy: Popup.NoAutoClose
    background: null

    onWantedChanged: run()
    Component.onCompleted: if (wanted) run()
    onOpened: shownCount += 1
    onClosed: takeFocus = false

    function run() {
        revealAnimation.stop()
        if (wanted && !visible) {
            // The catcher of outside presses first, so the card stacks above it.
            outside.open()
            open()
        }
        const target = wanted ? 1 : 0
        const full = wanted ? Theme.connectMenuOpenTime : Theme.connectMenuCloseTime
        revealAnimation.to = target
        revealAnimation.duration = Math.round(full * Math.abs(target - reveal))
        revealAnimation.start()
    }

    NumberAnimation {
        id: revealAnimation
        target: menu
        property: "reveal"
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Theme.connectMenuCurve
        onFinished: if (!menu.wanted) {
            menu.close()
            outside.close()
        }
    }

    // A transparent layer over the whole window: a press outside the card
    // closes the drop-down.
    Popup {
        id: outside
        parent: menu.windowOverlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        background: null
        contentItem: MouseArea {
            objectName: "connectMenuOutside"
            acceptedButtons: Qt.AllButtons
            onPressed: if (menu.wanted) menu.dismissed()
        }
    }

    contentItem: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: menu.cardHeight
            radius: menu.cardRadius
            color: menu.cardColor
            border.width: Theme.borderWidth
            border.color: Theme.separator
            FocusScope {
                id: bodyScope
                anchors.fill: parent
                anchors.margins: menu.cardPadding
                focus: true
                Keys.onEscapePressed: e => {
                    if (menu.wanted) menu.dismissed()
                    e.accepted = true
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The instant swap tab: what to deliver, the direction toggle with the
// dealer's index price, what to receive, and the button that takes the
// quote on screen. The swap state lives while the tab shows.
FocusScope {
    id: page
    objectName: "dInstantSwap"
    property string screen
    readonly property var swap: App.swap.instant

    Component.onCompleted: swap.shown()
    Component.onDestruction: swap.hidden()

    Rectangle {
        id: card
        objectName: "instantSwapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: Theme.swapCardWidth
        height: Math.min(Theme.swapCardHeight, page.height - 28)
        radius: Theme.radius
        color: Theme.background

        InstantSwap {
            anchors.fill: parent
        }
    }
}

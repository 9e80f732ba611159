import QtQuick
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The main page's Instant Swap tab: the shared swap view over the whole
// content area. The swap state lives while the tab shows.
FocusScope {
    id: tab
    objectName: "instantSwapTab"
    property string screen
    readonly property var swap: App.swap.instant

    Component.onCompleted: swap.shown()
    Component.onDestruction: swap.hidden()

    InstantSwap {
        anchors.fill: parent
        anchors.margins: Theme.gapM
    }
}

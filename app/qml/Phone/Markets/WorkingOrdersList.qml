pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The user's working orders, one card each, newest state from the server,
// and the "Copied" bar after a card's share link was copied.
Item {
    id: root
    readonly property var market: App.market
    // Set once a card here copied its link: the bar below is this list's.
    property bool linkCopied: false
    ListView {
        id: list
        objectName: "workingOrders"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        clip: true
        spacing: 10
        topMargin: 10
        bottomMargin: 10
        boundsBehavior: Flickable.StopAtBounds
        model: root.market.ownOrders
        delegate: WorkingOrderItem {
            width: ListView.view.width
            onLinkCopied: root.linkCopied = true
        }
    }
    CopiedBanner {
        objectName: "orderLinkCopied"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapM
        shown: root.linkCopied && App.phoneWallet.copied
        text: qsTr("Copied")
    }
}

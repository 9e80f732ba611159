pragma ComponentBehavior: Bound
import QtQuick
import Brevisto 1.0
import "../../Theme"

// The user's working orders, one card each, newest state from the server.
ListView {
    id: list
    objectName: "workingOrders"
    readonly property var market: App.market
    clip: true
    spacing: 10
    topMargin: 10
    bottomMargin: 10
    boundsBehavior: Flickable.StopAtBounds
    model: market.ownOrders
    delegate: WorkingOrderItem {
        width: ListView.view.width
    }
}

import QtQuick
import QtQuick.Layouts
import "../../Theme"

// The quote of a market order: what the wallet delivers and receives and
// the price; with `danger` the low balance with what is available.
Rectangle {
    id: box
    property var view: ({})
    property bool danger: false
    readonly property color labelColor: danger ? Theme.danger : Theme.textSecondary
    readonly property color valueColor: danger ? Theme.danger : Theme.textPrimary
    implicitHeight: rows.implicitHeight + 2 * Theme.gapM
    radius: Theme.radius
    color: Theme.marketCard
    border.width: danger ? Theme.borderWidth : 0
    border.color: Theme.danger

    GridLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: Theme.gapM
        columns: 3
        rowSpacing: Theme.gapS
        columnSpacing: Theme.gapXS
        MarketText { text: qsTr("Deliver"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        MarketText { objectName: "quoteDeliver"; text: box.view.deliverAmount || ""; color: box.valueColor; Layout.alignment: Qt.AlignRight }
        MarketText { text: box.view.deliverTicker || ""; color: box.valueColor }
        Rectangle { Layout.columnSpan: 3; Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        MarketText { text: qsTr("Receive"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        MarketText { objectName: "quoteReceive"; text: box.view.receiveAmount || ""; color: box.valueColor; Layout.alignment: Qt.AlignRight }
        MarketText { text: box.view.receiveTicker || ""; color: box.valueColor }
        Rectangle { Layout.columnSpan: 3; Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        MarketText { text: box.danger ? qsTr("Available") : qsTr("Price"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        MarketText {
            objectName: "quotePrice"
            text: (box.danger ? box.view.availableAmount : box.view.price) || ""
            color: box.valueColor
            Layout.alignment: Qt.AlignRight
        }
        MarketText { text: (box.danger ? box.view.deliverTicker : box.view.priceTicker) || ""; color: box.valueColor }
    }
}

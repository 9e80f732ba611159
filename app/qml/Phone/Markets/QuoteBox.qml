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
        columns: 2
        rowSpacing: Theme.gapS
        columnSpacing: Theme.gapXS
        MarketText { text: qsTr("Deliver"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        Figure { amountName: "quoteDeliver"; amount: box.view.deliverAmount || ""; ticker: box.view.deliverTicker || "" }
        Rectangle { Layout.columnSpan: 2; Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        MarketText { text: qsTr("Receive"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        Figure { amountName: "quoteReceive"; amount: box.view.receiveAmount || ""; ticker: box.view.receiveTicker || "" }
        Rectangle { Layout.columnSpan: 2; Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        MarketText { text: box.danger ? qsTr("Available") : qsTr("Price"); color: box.labelColor; size: Theme.text14; Layout.fillWidth: true }
        Figure {
            amountName: "quotePrice"
            amount: (box.danger ? box.view.availableAmount : box.view.price) || ""
            ticker: (box.danger ? box.view.deliverTicker : box.view.priceTicker) || ""
        }
    }

    // An amount and its ticker, in that order in either reading direction.
    component Figure: RowLayout {
        id: figure
        property string amountName
        property string amount
        property string ticker
        Layout.alignment: Qt.AlignRight
        spacing: Theme.gapXS
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        MarketText { objectName: figure.amountName; text: figure.amount; color: box.valueColor }
        MarketText { objectName: figure.amountName + "Ticker"; text: figure.ticker; color: box.valueColor }
    }
}

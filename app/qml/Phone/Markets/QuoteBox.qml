import QtQuick
import QtQuick.Layouts
import "../../Theme"

// The quote of a market order: what the wallet delivers and receives and
// the price; with `danger` the low balance with what is available.
Rectangle {
    id: box
    property var view: ({})
    property bool danger: false
    implicitHeight: rows.implicitHeight + 2 * Theme.gapM
    radius: Theme.radius
    color: Theme.marketCard
    border.width: danger ? Theme.borderWidth : 0
    border.color: Theme.danger

    component QuoteRow: RowLayout {
        id: r
        property string label
        property string amount
        property string ticker
        Layout.fillWidth: true
        MarketText { text: r.label; color: box.danger ? Theme.danger : Theme.textSecondary; size: Theme.text14; Layout.fillWidth: true }
        MarketText { text: r.amount; color: box.danger ? Theme.danger : Theme.textPrimary }
        MarketText { text: r.ticker; color: box.danger ? Theme.danger : Theme.textPrimary }
    }
    component Divider: Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }

    ColumnLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapS
        QuoteRow { objectName: "quoteDeliver"; label: qsTr("Deliver"); amount: box.view.deliverAmount || ""; ticker: box.view.deliverTicker || "" }
        Divider {}
        QuoteRow { objectName: "quoteReceive"; label: qsTr("Receive"); amount: box.view.receiveAmount || ""; ticker: box.view.receiveTicker || "" }
        Divider {}
        QuoteRow {
            visible: !box.danger
            label: qsTr("Price")
            amount: box.view.price || ""
            ticker: box.view.priceTicker || ""
        }
        QuoteRow {
            visible: box.danger
            label: qsTr("Available")
            amount: box.view.availableAmount || ""
            ticker: box.view.deliverTicker || ""
        }
    }
}

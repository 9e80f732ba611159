import QtQuick
import QtQuick.Layouts
import "../../Theme"

// One line of a quote or an order: the label, the amount, the asset's ticker.
// Its parts are named "label", "value" and "ticker" whatever the language;
// a row that must be found gives itself an object name.
Item {
    id: row
    property string label
    property string amount
    property string ticker
    property bool error: false
    // The row's text styles; the error ones while the row is flagged.
    readonly property QtObject rowStyle: Theme.marketAssetRowStyle
    property color valueColor: error ? rowStyle.amountErrorStyle.color : rowStyle.amountStyle.color
    // In the narrow order forms the ticker takes only its own width.
    property bool compact: false
    MarketSizes { id: sizes }
    implicitHeight: name.implicitHeight
    implicitWidth: name.implicitWidth + value.implicitWidth + tickerText.width + 2 * Theme.gapS
    MarketLabel {
        id: name
        objectName: "label"
        anchors.left: parent.left
        anchors.right: figure.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        size: (row.error ? row.rowStyle.labelErrorStyle : row.rowStyle.labelStyle).size
        color: (row.error ? row.rowStyle.labelErrorStyle : row.rowStyle.labelStyle).color
    }
    // The amount and its ticker read left to right in either direction: the
    // pair takes the row's far end (the left one when mirrored), the amount
    // always before the ticker.
    Item {
        id: figure
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: value.implicitWidth + Theme.gapS + tickerText.width
        height: Math.max(value.implicitHeight, tickerText.implicitHeight)
        MarketLabel {
            id: value
            objectName: "value"
            LayoutMirroring.enabled: false
            anchors.right: tickerText.left
            anchors.rightMargin: Theme.gapS
            anchors.verticalCenter: parent.verticalCenter
            text: row.amount
            size: (row.error ? row.rowStyle.amountErrorStyle : row.rowStyle.amountStyle).size
            color: row.valueColor
            elide: Text.ElideNone
        }
        MarketLabel {
            id: tickerText
            objectName: "ticker"
            LayoutMirroring.enabled: false
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.compact ? implicitWidth : sizes.assetBoxWidth
            text: row.ticker
            size: (row.error ? row.rowStyle.tickerErrorStyle : row.rowStyle.tickerStyle).size
            color: (row.error ? row.rowStyle.tickerErrorStyle : row.rowStyle.tickerStyle).color
            horizontalAlignment: Text.AlignRight
        }
    }
}

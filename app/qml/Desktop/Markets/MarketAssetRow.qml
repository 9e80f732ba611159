import QtQuick
import QtQuick.Layouts
import "../../Theme"

// One line of a quote or an order: the label, the amount, the asset's ticker.
RowLayout {
    id: row
    property string label
    property string amount
    property string ticker
    property bool error: false
    // In the narrow order forms the ticker takes only its own width.
    property bool compact: false
    property color valueColor: error ? Theme.danger : Theme.textPrimary
    MarketSizes { id: sizes }
    spacing: Theme.gapS
    MarketLabel {
        text: row.label
        accent: !row.error
        color: row.error ? Theme.danger : Theme.accent
        Layout.fillWidth: true
    }
    MarketLabel {
        objectName: "value:" + row.label
        text: row.amount
        color: row.valueColor
        horizontalAlignment: Text.AlignRight
    }
    MarketLabel {
        text: row.ticker
        color: row.error ? Theme.danger : Theme.textPrimary
        Layout.preferredWidth: row.compact ? implicitWidth : sizes.assetBoxWidth
        horizontalAlignment: Text.AlignRight
        visible: row.ticker !== "" || row.amount !== ""
    }
}

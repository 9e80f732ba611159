import QtQuick
import QtQuick.Layouts
import "../../Theme"

// One line of a quote or an order: the label, the amount, the asset's ticker.
Item {
    id: row
    property string label
    property string amount
    property string ticker
    property bool error: false
    property color valueColor: error ? Theme.danger : Theme.textPrimary
    // In the narrow order forms the ticker takes only its own width.
    property bool compact: false
    MarketSizes { id: sizes }
    implicitHeight: name.implicitHeight
    implicitWidth: name.implicitWidth + value.implicitWidth + tickerText.width + 2 * Theme.gapS
    MarketLabel {
        id: name
        anchors.left: parent.left
        anchors.right: value.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.error ? Theme.danger : Theme.accent
    }
    MarketLabel {
        id: value
        objectName: "value:" + row.label
        anchors.right: tickerText.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        text: row.amount
        color: row.valueColor
        elide: Text.ElideNone
    }
    MarketLabel {
        id: tickerText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.compact ? implicitWidth : sizes.assetBoxWidth
        text: row.ticker
        color: row.error ? Theme.danger : Theme.textPrimary
        horizontalAlignment: Text.AlignRight
    }
}

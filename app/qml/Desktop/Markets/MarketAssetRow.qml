import QtQuick
import QtQuick.Layouts
import "../../Theme"
import "../Wallet"

// One line of a quote or an order: the label, the amount, then a box of
// 80 with the asset's 20-pixel icon and its ticker at its right end; with
// `fiat`, a second line at the end: "≈ " and the amount's value in the
// default currency.
// Its parts are named "label", "value" and "ticker" whatever the language;
// a row that must be found gives itself an object name.
Item {
    id: row
    property string label
    property string amount
    property string ticker
    // The asset whose icon goes before the ticker; none for rows without one.
    property string assetId
    property int iconSize: sizes.iconSize
    property bool error: false
    property string fiat
    // The row's text styles; the error ones while the row is flagged.
    readonly property QtObject rowStyle: Theme.marketAssetRowStyle
    property color valueColor: error ? rowStyle.amountErrorStyle.color : rowStyle.amountStyle.color
    // In the narrow order forms the ticker takes only its own width.
    property bool compact: false
    MarketSizes { id: sizes }
    implicitHeight: band.height + (fiatLine.visible ? Theme.gapXS + fiatLine.implicitHeight : 0)
    implicitWidth: name.implicitWidth + figure.width + Theme.gapS
    // The line of the label and the figure.
    Item {
        id: band
        width: parent.width
        height: Math.max(name.implicitHeight, figure.height)
    }
    MarketLabel {
        id: fiatLine
        objectName: "fiat"
        visible: row.fiat !== ""
        anchors.right: parent.right
        anchors.top: band.bottom
        anchors.topMargin: Theme.gapXS
        text: "≈ " + row.fiat
        size: row.rowStyle.conversionStyle.size
        color: row.rowStyle.conversionStyle.color
    }
    MarketLabel {
        id: name
        objectName: "label"
        anchors.left: parent.left
        anchors.right: figure.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: band.verticalCenter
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
        anchors.verticalCenter: band.verticalCenter
        // The box: an 8 gap, the icon and the ticker, flush right; in the
        // narrow order forms only as wide as they are.
        readonly property real iconWidth: assetIcon.visible ? row.iconSize + Theme.gapXS : 0
        readonly property real boxWidth: row.compact ? Theme.gapS + iconWidth + tickerText.implicitWidth
                                                     : sizes.assetBoxWidth
        width: value.implicitWidth + boxWidth
        height: Math.max(value.implicitHeight, tickerText.implicitHeight, assetIcon.visible ? row.iconSize : 0)
        MarketLabel {
            id: value
            objectName: "value"
            LayoutMirroring.enabled: false
            anchors.right: parent.right
            anchors.rightMargin: figure.boxWidth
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
            width: Math.min(implicitWidth, figure.boxWidth - Theme.gapS - figure.iconWidth)
            text: row.ticker
            size: (row.error ? row.rowStyle.tickerErrorStyle : row.rowStyle.tickerStyle).size
            color: (row.error ? row.rowStyle.tickerErrorStyle : row.rowStyle.tickerStyle).color
            horizontalAlignment: Text.AlignRight
        }
        AssetIcon {
            id: assetIcon
            objectName: "icon:" + row.assetId
            visible: row.assetId !== ""
            LayoutMirroring.enabled: false
            anchors.right: tickerText.left
            anchors.rightMargin: Theme.gapXS
            anchors.verticalCenter: parent.verticalCenter
            width: row.iconSize
            height: row.iconSize
            assetId: row.assetId
            ticker: row.ticker
        }
    }
}

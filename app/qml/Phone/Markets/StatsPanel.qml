pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The shown market's details: its pair and, expanded, every 30-day figure;
// the arrow opens and closes it.
Rectangle {
    id: panel
    property bool expanded: false
    signal toggled()
    readonly property var market: App.market
    implicitHeight: column.implicitHeight + 2 * Theme.gapM
    radius: Theme.radius
    color: Theme.marketCard
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapS
        RowLayout {
            Layout.fillWidth: true
            AssetMark { assetId: panel.market.baseAssetId }
            MarketText { text: panel.market.productName; medium: true; Layout.fillWidth: true }
            AbstractButton {
                id: arrow
                objectName: panel.expanded ? "statsCollapse" : "statsExpand"
                implicitWidth: 32
                implicitHeight: 32
                Accessible.name: panel.expanded ? qsTr("Less") : qsTr("More")
                onClicked: panel.toggled()
                contentItem: IconImage {
                    source: "qrc:/assets/arrow_down.svg"
                    sourceSize.width: 16
                    sourceSize.height: 16
                    rotation: panel.expanded ? 0 : 180
                    color: Theme.white
                }
            }
        }
        Repeater {
            model: panel.expanded ? panel.market.stats : panel.market.stats.slice(0, 3)
            delegate: RowLayout {
                id: stat
                required property var modelData
                Layout.fillWidth: true
                MarketText { text: stat.modelData.label; color: Theme.textSecondary; size: Theme.text14; Layout.fillWidth: true }
                MarketText {
                    text: stat.modelData.value
                    color: stat.modelData.tone === "up" ? Theme.marketBuy
                         : stat.modelData.tone === "down" ? Theme.marketSell : Theme.textPrimary
                }
            }
        }
    }
}

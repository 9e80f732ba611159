import QtQuick
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The Swap Markets tab: order entry beside the order book, the working
// orders and history below; or, while charts are shown, the chart view.
// The page holds the markets state while it is shown.
FocusScope {
    id: page
    property string screen
    objectName: "dMarkets"
    readonly property var market: App.market
    MarketSizes { id: sizes }
    Component.onCompleted: market.pageShown()
    Component.onDestruction: market.pageHidden()

    ColumnLayout {
        id: trading
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.topMargin: Theme.gapM
        visible: !page.market.chartShown
        spacing: Theme.gapM
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            spacing: sizes.panelGap
            MarketOrderPanel {
                id: orderPanel
                objectName: "orderPanel"
                Layout.preferredWidth: sizes.panelWidth
                Layout.fillHeight: true
            }
            OrdersView {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        DTxAndOrdersPanel {
            // The upper band keeps its reserved height, or the order panel's
            // whole height where that is more, while the tab is tall enough;
            // below that the band shrinks and this panel keeps its least.
            // (the band holds the gap below the panel too)
            readonly property real bandHeight: Math.max(page.height - Theme.gapM
                                                        - Math.max(sizes.upperBand, orderPanel.wholeHeight + Theme.gapM),
                                                        sizes.lowerPanelMin)
            hideUnconfirmed: true
            Layout.fillWidth: true
            Layout.preferredHeight: bandHeight
            Layout.minimumHeight: bandHeight
            Layout.maximumHeight: bandHeight
        }
    }
    Loader {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        active: page.market.chartShown
        visible: active
        source: "DCharts.qml"
    }
}

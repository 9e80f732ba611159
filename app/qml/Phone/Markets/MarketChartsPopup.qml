import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtCharts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Chart": the candles of the shown market and its 30-day figures below,
// which open over the chart. Leaving the page ends the chart subscription.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var market: App.market
    readonly property var candles: App.market.candles
    property bool expanded: false
    // A back gesture pops the page: the subscription ends with it too.
    Component.onDestruction: market.hideChart()
    appBar: Component {
        CustomAppBar {
            title: qsTr("Chart")
            backAction: () => page.market.closeCharts()
        }
    }

    // Without a market there is nothing to draw: the page says why.
    Label {
        objectName: "chartNotice"
        anchors.centerIn: parent
        visible: text !== ""
        textFormat: Text.PlainText
        text: page.market.chartNotice
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.bottomMargin: Theme.gapM
        visible: page.market.productName !== ""
        spacing: Theme.gapM
        ChartView {
            id: chart
            objectName: "candleChart"
            Layout.fillWidth: true
            Layout.fillHeight: true
            antialiasing: true
            backgroundColor: Theme.panelBlue
            backgroundRoundness: Theme.radius
            legend.visible: false
            DateTimeAxis {
                id: timeAxis
                format: "MM-dd"
                tickCount: 4
                labelsColor: Theme.textSecondary
                gridLineColor: Theme.chartGrid
                min: new Date(page.candles.axisStart)
                max: new Date(page.candles.axisEnd)
            }
            ValueAxis {
                id: priceAxis
                labelsColor: Theme.textSecondary
                gridLineColor: Theme.chartGrid
                min: page.candles.minPrice * 0.98
                max: page.candles.maxPrice * 1.02
            }
            CandlestickSeries {
                axisX: timeAxis
                axisY: priceAxis
                increasingColor: Theme.marketBuy
                decreasingColor: Theme.marketSell
                bodyOutlineVisible: false
                HCandlestickModelMapper {
                    model: page.candles
                    timestampColumn: 0
                    openColumn: 1
                    highColumn: 2
                    lowColumn: 3
                    closeColumn: 4
                    firstSetRow: 0
                    lastSetRow: Math.max(0, page.candles.count - 1)
                }
            }
        }
        StatsPanel {
            Layout.fillWidth: true
            expanded: false
            onToggled: page.expanded = !page.expanded
        }
    }
    StatsPanel {
        objectName: "statsExpanded"
        visible: page.expanded && page.market.productName !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.bottomMargin: Theme.gapM
        expanded: true
        onToggled: page.expanded = !page.expanded
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The candle chart of the shown market with its statistics, and the way
// back to the trading view.
ColumnLayout {
    id: view
    readonly property var market: App.market
    readonly property var candles: App.market.candles
    MarketSizes { id: sizes }
    spacing: Theme.gapM

    RowLayout {
        Layout.fillWidth: true
        MarketLabel { text: view.market.productName; size: Theme.text22; strong: true }
        Item { Layout.fillWidth: true }
        DButton {
            objectName: "chartBackButton"
            text: qsTr("Back")
            onClicked: view.market.hideChart()
        }
    }
    ChartView {
        id: chart
        objectName: "candleChart"
        Layout.fillWidth: true
        Layout.fillHeight: true
        antialiasing: true
        backgroundColor: Theme.panelBlue
        backgroundRoundness: Theme.radius
        legend.visible: false
        margins.top: 0
        margins.bottom: 0
        DateTimeAxis {
            id: timeAxis
            format: "MM-dd HH:mm"
            labelsColor: Theme.textSecondary
            gridLineColor: Theme.chartGrid
            min: new Date(view.candles.firstTime - 1800000)
            max: new Date(view.candles.lastTime + 1800000)
        }
        ValueAxis {
            id: priceAxis
            labelsColor: Theme.textSecondary
            gridLineColor: Theme.chartGrid
            min: view.candles.minPrice * 0.98
            max: view.candles.maxPrice * 1.02
        }
        CandlestickSeries {
            id: series
            axisX: timeAxis
            axisY: priceAxis
            increasingColor: Theme.marketBuy
            decreasingColor: Theme.marketSell
            bodyOutlineVisible: false
            HCandlestickModelMapper {
                model: view.candles
                timestampColumn: 0
                openColumn: 1
                highColumn: 2
                lowColumn: 3
                closeColumn: 4
                firstSetRow: 0
                lastSetRow: Math.max(0, view.candles.count - 1)
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: sizes.statsHeight
        radius: Theme.radius
        color: Theme.panelBlue
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapM
            Repeater {
                model: view.market.stats
                delegate: ColumnLayout {
                    id: field
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: Theme.gapS
                    MarketLabel { text: field.modelData.label; muted: true; size: Theme.text13 }
                    MarketLabel {
                        objectName: "stat" + field.index
                        text: field.modelData.value
                        strong: true
                        color: field.modelData.tone === "up" ? Theme.marketBuy
                             : field.modelData.tone === "down" ? Theme.marketSell : Theme.textPrimary
                    }
                }
            }
        }
    }
}

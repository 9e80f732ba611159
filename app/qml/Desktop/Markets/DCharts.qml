pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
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

    // The statistics panel drawn over the chart, with both assets' details.
    property bool expanded: false

    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        DBackButton {
            objectName: "chartBackButton"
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
        // Without a market there is nothing to draw: the view says why.
        Label {
            objectName: "chartNotice"
            anchors.centerIn: parent
            z: 2
            visible: text !== ""
            textFormat: Text.PlainText
            text: view.market.chartNotice
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        DateTimeAxis {
            id: timeAxis
            format: "MM-dd HH:mm"
            labelsColor: Theme.textSecondary
            gridLineColor: Theme.chartGrid
            min: new Date(view.candles.axisStart)
            max: new Date(view.candles.axisEnd)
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
        id: statsPanel
        objectName: "chartStats"
        Layout.fillWidth: true
        // Expanded, it grows over the chart from below.
        Layout.preferredHeight: view.expanded ? Math.min(statsColumn.implicitHeight + 2 * Theme.gapM, view.height * 0.75)
                                              : statsColumn.implicitHeight + 2 * Theme.gapM
        Layout.topMargin: view.expanded ? -(Layout.preferredHeight - statsColumn.collapsedHeight - 2 * Theme.gapM) : 0
        z: 1
        radius: Theme.radius
        color: Theme.panelBlue
        clip: true
        Flickable {
            id: statsFlick
            ScrollBar.vertical: BreVistoScrollBar {}
            anchors.fill: parent
            anchors.margins: Theme.gapM
            contentHeight: statsColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ColumnLayout {
                id: statsColumn
                width: statsFlick.width
                spacing: 0
                readonly property real collapsedHeight: header.implicitHeight + Theme.gapL + fields.implicitHeight
                // The pair: both icons and tickers, and the toggle of the details.
                RowLayout {
                    id: header
                    objectName: "chartPairHeader"
                    Layout.fillWidth: true
                    visible: view.market.chartPair.length === 2
                    spacing: Theme.gapS
                    BrevistoCachedMemoryImage {
                        implicitWidth: 24; implicitHeight: 24
                        uniqueKey: header.visible ? view.market.chartPair[0].assetId : ""
                    }
                    MarketLabel { text: header.visible ? view.market.chartPair[0].ticker : ""; size: Theme.text22; strong: true }
                    MarketLabel { text: "/"; size: Theme.text22 }
                    BrevistoCachedMemoryImage {
                        implicitWidth: 24; implicitHeight: 24
                        uniqueKey: header.visible ? view.market.chartPair[1].assetId : ""
                    }
                    MarketLabel { text: header.visible ? view.market.chartPair[1].ticker : ""; size: Theme.text22; strong: true }
                    Item { Layout.fillWidth: true }
                    AbstractButton {
                        id: toggle
                        objectName: "chartDetailsToggle"
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: view.expanded ? qsTr("Hide the asset details") : qsTr("Show the asset details")
                        Keys.onReturnPressed: e => { view.expanded = !view.expanded; e.accepted = true }
                        Keys.onEnterPressed: e => { view.expanded = !view.expanded; e.accepted = true }
                        onClicked: view.expanded = !view.expanded
                        contentItem: IconImage {
                            objectName: "chartDetailsArrow"
                            source: view.expanded ? "qrc:/assets/arrow_down2.svg" : "qrc:/assets/arrow_up2.svg"
                            sourceSize.width: 24
                            sourceSize.height: 24
                            color: toggle.hovered ? Theme.white : Theme.accent
                        }
                        background: Rectangle {
                            color: Theme.transparent
                            border.width: toggle.visualFocus ? Theme.focusWidth : 0
                            border.color: Theme.focusRing
                            radius: Theme.radius
                        }
                    }
                }
                RowLayout {
                    id: fields
                    Layout.fillWidth: true
                    Layout.topMargin: header.visible ? Theme.gapL : 0
                    Repeater {
                        model: view.market.stats
                        delegate: ColumnLayout {
                            id: field
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: Theme.gapS
                            MarketLabel { Layout.fillWidth: true; text: field.modelData.label; muted: true; size: Theme.text13 }
                            MarketLabel {
                                Layout.fillWidth: true
                                objectName: "stat" + field.index
                                text: field.modelData.value
                                strong: true
                                color: field.modelData.tone === "up" ? Theme.marketBuy
                                     : field.modelData.tone === "down" ? Theme.marketSell : Theme.textPrimary
                            }
                            MarketLabel {
                                Layout.fillWidth: true
                                objectName: "statValueLine" + field.index
                                text: field.modelData.valueLine
                                muted: true
                                size: Theme.text12
                            }
                        }
                    }
                }
                // Both assets' details, while the panel is expanded.
                DChartsAssetPairDetails {
                    id: pairDetails
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapL
                    visible: view.expanded && pairDetails.pair.length === 2
                }
            }
        }
    }
}

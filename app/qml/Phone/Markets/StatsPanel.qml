pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The shown market's details: its pair and, expanded, every 30-day figure;
// the arrow opens and closes it.
Rectangle {
    id: panel
    property bool expanded: false
    signal toggled()
    readonly property var market: App.market
    // One labelled link of the asset info; a registry value the browser may
    // not open stays text.
    component Fact: ColumnLayout {
        id: fact
        property string label
        property string url
        property string plain
        Layout.fillWidth: true
        spacing: 0
        MarketText { text: fact.label + ":"; color: Theme.textSecondary; size: Theme.text12 }
        DUrlLink {
            objectName: "link"
            Layout.fillWidth: true
            visible: fact.url !== ""
            url: fact.url
            pixelSize: Theme.text12
        }
        MarketText {
            visible: fact.url === "" && fact.plain !== ""
            Layout.fillWidth: true
            text: fact.plain
            size: Theme.text12
            wrapMode: Text.WrapAnywhere
        }
    }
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
                MarketText {
                    text: stat.modelData.label
                    color: Theme.textSecondary
                    size: Theme.text14
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                }
                ColumnLayout {
                    spacing: 0
                    MarketText {
                        Layout.alignment: Qt.AlignRight
                        text: stat.modelData.value
                        color: stat.modelData.tone === "up" ? Theme.marketBuy
                             : stat.modelData.tone === "down" ? Theme.marketSell : Theme.textPrimary
                    }
                    // The figure's value in the default currency, once its price is known.
                    MarketText {
                        objectName: "statFiat:" + stat.modelData.key
                        Layout.alignment: Qt.AlignRight
                        visible: (stat.modelData.valueLine || "") !== ""
                        text: stat.modelData.valueLine || ""
                        color: Theme.textSecondary
                        size: Theme.text12
                    }
                }
            }
        }
        // Expanded: each asset of the pair with its issuer, explorer and agent links.
        Rectangle {
            visible: panel.expanded
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapS
            implicitHeight: 1
            color: Theme.separator
        }
        MarketText {
            objectName: "statsAssetInfo"
            visible: panel.expanded
            text: qsTr("Asset info")
            size: 18
            medium: true
        }
        Repeater {
            model: panel.expanded ? panel.market.chartPair : []
            delegate: ColumnLayout {
                id: info
                required property var modelData
                required property int index
                objectName: "statsAsset" + index
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    spacing: Theme.gapS
                    AssetMark { assetId: info.modelData.assetId }
                    MarketText {
                        Layout.fillWidth: true
                        text: info.modelData.ticker + " - " + info.modelData.name
                        size: Theme.text14
                    }
                }
                Fact {
                    objectName: "statsIssuer" + info.index
                    visible: info.modelData.domain !== ""
                    label: qsTr("Issuer")
                    url: info.modelData.issuerUrl
                    plain: info.modelData.domain
                }
                Fact {
                    objectName: "statsExplorer" + info.index
                    label: qsTr("Asset")
                    url: info.modelData.assetUrl
                }
                Fact {
                    objectName: "statsAgent" + info.index
                    visible: info.modelData.agentLink !== ""
                    label: qsTr("Registration Agent")
                    url: info.modelData.agentUrl
                    plain: info.modelData.agentLink
                }
            }
        }
    }
}

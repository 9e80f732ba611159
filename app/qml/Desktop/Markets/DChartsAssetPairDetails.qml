pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Both assets of the charted market under a divider, base first: icon,
// name and ticker, then the issuer's site, the asset's explorer page and
// the registration agent as links. Nothing while either asset is unknown.
ColumnLayout {
    id: details
    objectName: "chartPairDetails"
    readonly property var pair: App.market.chartPair
    visible: pair.length === 2
    spacing: 0

    // One label-and-link row: the label, a colon, and the address as a link.
    component AssetDetailsUrl: RowLayout {
        id: urlRow
        property string label
        property alias url: link.url
        property alias linkName: link.objectName
        spacing: Theme.gapM
        MarketLabel { text: qsTr("%1:").arg(urlRow.label); muted: true }
        DUrlLink { id: link }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapM
        implicitHeight: 1
        color: Theme.separator
    }
    Repeater {
        model: details.visible ? details.pair : []
        delegate: ColumnLayout {
            id: pairAsset
            required property var modelData
            required property int index
            objectName: "chartPairAsset" + index
            Layout.fillWidth: true
            Layout.topMargin: index === 0 ? 0 : Theme.gapM
            spacing: 6
            RowLayout {
                spacing: 0
                BrevistoCachedMemoryImage {
                    implicitWidth: 32; implicitHeight: 32
                    uniqueKey: pairAsset.modelData.assetId
                }
                MarketLabel {
                    Layout.leftMargin: pairAsset.index === 0 ? Theme.gapM : Theme.gapS
                    text: pairAsset.modelData.name
                    size: Theme.text22
                    strong: true
                }
                MarketLabel { Layout.leftMargin: Theme.gapS; text: pairAsset.modelData.ticker; size: Theme.text22 }
            }
            AssetDetailsUrl {
                visible: pairAsset.modelData.issuerUrl !== ""
                label: qsTr("Issuer")
                linkName: "chartIssuer" + pairAsset.index
                url: pairAsset.modelData.issuerUrl
            }
            AssetDetailsUrl {
                label: qsTr("Asset")
                linkName: "chartExplorer" + pairAsset.index
                url: pairAsset.modelData.assetUrl
            }
            AssetDetailsUrl {
                visible: pairAsset.modelData.agentUrl !== ""
                label: qsTr("Registration Agent")
                linkName: "chartAgent" + pairAsset.index
                url: pairAsset.modelData.agentUrl
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Product": every market of the server by kind, the shown one highlighted;
// a tap shows that market and closes the page.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var market: App.market
    appBar: Component {
        CustomAppBar {
            title: qsTr("Product")
            backAction: () => page.market.closePairPicker()
        }
    }

    ListView {
        id: groups
        objectName: "productColumns"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.market.productColumns
        // Opened again from the same tab or order page, the list stands
        // where it was left; each of those pages renews the key when shown.
        PageStorageScroll {
            flickable: groups
            bucket: App.pageStorageBucket
            storageKey: App.pageStorageKeyData.key + " + pairPicker"
        }
        delegate: ColumnLayout {
            id: group
            required property var modelData
            required property int index
            width: ListView.view.width
            visible: modelData.markets.length > 0
            height: visible ? implicitHeight : 0
            spacing: Theme.gapXS
            MarketText {
                Layout.topMargin: Theme.gapM
                text: group.modelData.title
                size: Theme.text14
                color: Theme.textSecondary
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
            Repeater {
                model: group.modelData.markets
                delegate: AbstractButton {
                    id: row
                    required property var modelData
                    required property int index
                    // Held down, or the market shown now.
                    readonly property bool filled: down || modelData.selected
                    objectName: "product" + group.index + "_" + index
                    Layout.fillWidth: true
                    implicitHeight: 40
                    Accessible.name: modelData.baseTicker + " / " + modelData.quoteTicker
                    onClicked: page.market.pickPair(modelData.base, modelData.quote)
                    background: Rectangle {
                        objectName: "productFill"
                        radius: Theme.radius
                        color: row.filled ? Theme.marketPickerHighlight : Theme.transparent
                        border.width: row.visualFocus ? Theme.focusWidth : 0
                        // The ring stays seen on a cyan fill.
                        border.color: row.filled ? Theme.textPrimary : Theme.focusRing
                    }
                    contentItem: RowLayout {
                        spacing: Theme.gapS
                        Item { implicitWidth: 0 }
                        AssetMark { assetId: row.modelData.base }
                        MarketText { text: row.modelData.baseTicker; medium: true }
                        MarketText { text: "/"; color: row.filled ? Theme.textPrimary : Theme.textSecondary }
                        AssetMark { assetId: row.modelData.quote }
                        MarketText { text: row.modelData.quoteTicker; medium: true }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}

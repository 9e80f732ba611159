pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The asset picker over the amount page: one row per asset on offer.
Rectangle {
    id: picker
    property var assets: []
    signal chosen(string assetId)
    signal closed()
    color: Theme.background
    PhoneSizes { id: sizes }
    function rowOf(assetId) {
        const rows = App.walletState.homeAssets
        for (let i = 0; i < rows.length; ++i) if (rows[i].assetId === assetId) return rows[i]
        return null
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        CustomAppBar {
            Layout.fillWidth: true
            title: qsTr("Select currency")
            backAction: () => picker.closed()
        }
        ListView {
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.gapL
            Layout.leftMargin: sizes.sideMargin
            Layout.rightMargin: sizes.sideMargin
            clip: true
            spacing: sizes.rowGap
            boundsBehavior: Flickable.DragOverBounds
            model: picker.assets
            delegate: AssetRow {
                id: entry
                required property var modelData
                required property int index
                readonly property var row: picker.rowOf(modelData.assetId)
                objectName: "pickerRow" + index
                width: ListView.view.width
                visible: row !== null
                height: row !== null ? implicitHeight : 0
                assetId: modelData.assetId
                ticker: modelData.ticker
                name: row ? row.name : ""
                amount: row ? row.amount : ""
                value: row ? row.value : ""
                ampMarket: row ? row.ampMarket : false
                onClicked: picker.chosen(modelData.assetId)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The asset picker over an amount field's page: one row per asset on offer, only
// those of the chosen inputs while coin control holds any; a disabled
// asset is greyed and takes no tap.
Rectangle {
    id: picker
    // The ids on offer and those shown disabled, published when it shows.
    property var offeredIds: []
    property var disabledIds: []
    signal chosen(string assetId)
    signal closed()
    color: Theme.background
    PhoneSizes { id: sizes }
    onVisibleChanged: {
        if (visible) App.walletState.setPaymentAssets(offeredIds, disabledIds)
        else App.walletState.clearPaymentAssets()
    }
    Component.onDestruction: if (visible) App.walletState.clearPaymentAssets()
    // Taps on the page underneath stop here.
    MouseArea { anchors.fill: parent }
    // The page it covers already starts under the environment's name.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        CustomAppBar {
            Layout.fillWidth: true
            title: qsTr("Select currency")
            backAction: () => picker.closed()
        }
        Rectangle {
            objectName: "pickerPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.gapL
            visible: list.count > 0
            color: Theme.panelBlue
            radius: Theme.gapM
            ListView {
                id: list
                objectName: "pickerList"
                anchors.fill: parent
                anchors.margins: sizes.sideMargin
                clip: true
                spacing: sizes.rowGap
                boundsBehavior: Flickable.DragOverBounds
                model: App.walletState.paymentPickerRows
                delegate: AssetRow {
                    required property var modelData
                    required property int index
                    objectName: "pickerRow" + index
                    width: ListView.view.width
                    enabled: !modelData.disabled
                    disabledRow: modelData.disabled
                    fill: Theme.surface
                    assetId: modelData.assetId
                    ticker: modelData.ticker
                    name: modelData.name
                    amount: modelData.amount
                    value: modelData.value
                    ampMarket: modelData.ampMarket
                    onClicked: picker.chosen(modelData.assetId)
                }
            }
        }
        Item { Layout.fillHeight: true; visible: list.count === 0 }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The wallet's visible assets under the total value; a row shows its
// asset's details in the same place.
FocusScope {
    id: tab
    objectName: "assetsTab"
    readonly property var wallet: App.walletState
    readonly property var phone: App.phoneWallet
    PhoneSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        spacing: Theme.gapM
        RowLayout {
            objectName: "assetsHeader"
            Layout.fillWidth: true
            // Taller only where the notice below takes a second line.
            Layout.preferredHeight: Math.max(sizes.headerHeight, headerColumn.implicitHeight)
            Layout.maximumHeight: Math.max(sizes.headerHeight, headerColumn.implicitHeight)
            ColumnLayout {
                id: headerColumn
                Layout.fillWidth: true
                spacing: Theme.gapXS
                Item { implicitHeight: 20 }
                PhoneText { text: qsTr("Total Value"); secondary: true }
                PhoneText {
                    objectName: "totalLbtc"
                    text: tab.wallet.totalLbtc
                    font.pixelSize: 28
                }
                PhoneText { objectName: "totalValue"; text: tab.wallet.currencyTicker + " " + tab.wallet.totalValueAmount; secondary: true }
                // Until the first sync the figures are not the wallet's yet.
                PhoneText {
                    objectName: "syncNotice"
                    Layout.fillWidth: true
                    visible: !tab.phone.syncComplete
                    wrapMode: Text.Wrap
                    text: qsTr("Not synced yet: balances may be incomplete")
                    color: Theme.warningOrange
                    font.pixelSize: Theme.text13
                }
                Item { Layout.fillHeight: true }
            }
            WalletTransactionsButton {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 20
            }
        }
        ListView {
            id: list
            objectName: "assetList"
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: sizes.rowGap
            boundsBehavior: Flickable.DragOverBounds
            model: tab.wallet.homeAssets
            delegate: AssetRow {
                required property var modelData
                required property int index
                objectName: "assetRow" + index
                width: ListView.view.width
                assetId: modelData.assetId
                name: modelData.name
                ticker: modelData.ticker
                amount: modelData.amount
                value: modelData.value
                ampMarket: modelData.ampMarket
                onClicked: tab.phone.selectAsset(modelData.assetId)
            }
        }
    }
    BusySpinner {
        objectName: "syncSpinner"
        anchors.centerIn: parent
        width: sizes.spinner
        height: sizes.spinner
        running: visible
        visible: !tab.phone.syncComplete
        color: Theme.white
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Settings"

// The home tab: the wallet's total in USD, its assets with their balances
// and values, the payment buttons and the latest transactions.
FocusScope {
    id: page
    objectName: "dHome"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    WalletSizes { id: sizes }
    Component.onCompleted: ws.showHistory()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapM
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gapXS
                WalletLabel { text: qsTr("Total balance"); secondary: true }
                WalletLabel {
                    objectName: "totalUsd"
                    text: qsTr("%1 USD").arg(page.ws.totalUsd)
                    strong: true
                    font.pixelSize: Theme.textDisplay
                }
            }
            DButton {
                objectName: "sendButton"
                kind: "filled"
                text: qsTr("Send")
                focus: true
                onClicked: page.ws.openDialog("DSendPopup")
            }
            DButton {
                objectName: "receiveButton"
                kind: "filled"
                text: qsTr("Receive")
                onClicked: page.ws.openDialog("DReceiveAddressDialog")
            }
            DButton {
                objectName: "importButton"
                text: qsTr("Import")
                onClicked: page.ws.openDialog("DOpenTxImport")
            }
            DButton {
                objectName: "exportButton"
                text: qsTr("Export CSV")
                onClicked: page.ws.openDialog("DExportCsvPopup")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.assetListHeight
            color: Theme.panelBlue
            radius: Theme.radius
            ListView {
                id: assets
                objectName: "assetList"
                anchors.fill: parent
                anchors.margins: Theme.gapS
                clip: true
                model: page.ws.assetRows
                delegate: Item {
                    id: assetRow
                    required property var modelData
                    width: ListView.view.width
                    height: sizes.rowHeight
                    RowLayout {
                        anchors.fill: parent
                        spacing: Theme.gapM
                        AssetIcon {
                            assetId: assetRow.modelData.assetId
                            ticker: assetRow.modelData.ticker
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            WalletLabel { Layout.fillWidth: true; text: assetRow.modelData.ticker; strong: true }
                            WalletLabel {
                                Layout.fillWidth: true
                                text: assetRow.modelData.account === 2 ? qsTr("Securities account") : qsTr("Regular account")
                                secondary: true
                                font.pixelSize: Theme.text12
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            WalletLabel {
                                Layout.alignment: Qt.AlignRight
                                text: assetRow.modelData.amount
                                strong: true
                            }
                            WalletLabel {
                                Layout.alignment: Qt.AlignRight
                                visible: assetRow.modelData.usd !== ""
                                text: qsTr("%1 USD").arg(assetRow.modelData.usd)
                                secondary: true
                                font.pixelSize: Theme.text12
                            }
                        }
                    }
                }
            }
        }

        NewReleaseNotice { Layout.fillWidth: true }
        WalletLabel { text: qsTr("Transactions"); strong: true; font.pixelSize: Theme.text18 }
        TxList {
            objectName: "homeTxList"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        WalletLabel {
            visible: page.ws.transactions.count === 0
            text: qsTr("No transactions")
            secondary: true
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// A peg's details: its direction with its picture, the time, the sent and
// received amounts, the conversion rate, the status, the selected Bitcoin
// fee rate (which a peg-out not yet paid out may raise), the next block's
// rate and the Bitcoin network fee, the deposit's id with its copy button,
// and the deposit and payout in their block explorers.
WalletDialogFrame {
    id: dialog
    objectName: "dPegDialog"
    frameWidth: Theme.detailsPopupWidth
    property var args: ({})
    // Set by the dialog host for every kind; unused here.
    property string text
    property string buttonText
    signal done(var result)
    readonly property var peg: App.swap.peg
    readonly property var item: peg.details
    onArgsChanged: if (args.txid !== undefined) peg.showDetails(args.txid)
    // The next block's fee rate streams while the popup is open.
    Component.onCompleted: peg.detailsOpened()
    Component.onDestruction: peg.detailsClosed()
    onCloseRequested: done(undefined)

    // A label on the left, a value on the right.
    component DetailRow: RowLayout {
        id: detailRow
        property string label
        property string value
        property string valueName
        Layout.fillWidth: true
        spacing: Theme.gapS
        WalletLabel { text: detailRow.label; color: Theme.accent }
        Item { Layout.fillWidth: true }
        WalletLabel { objectName: detailRow.valueName; text: detailRow.value }
    }

    content: [
        Item {
            visible: dialog.item.found !== true
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.emptyDetailsHeight
            WalletSizes { id: sizes }
        },
        ColumnLayout {
            visible: dialog.item.found === true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapS
            Layout.rightMargin: Theme.gapS
            spacing: Theme.gapS
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapS
                Image {
                    objectName: "pegTypeIcon"
                    source: dialog.item.isPegIn ? "qrc:/assets/tx_icons/pegin.svg" : "qrc:/assets/tx_icons/pegout.svg"
                    sourceSize.width: Theme.gapL
                    sourceSize.height: Theme.gapL
                }
                WalletLabel {
                    objectName: "pegTypeName"
                    text: dialog.item.isPegIn ? qsTr("Peg-In") : qsTr("Peg-Out")
                    font.pixelSize: Theme.text22
                    font.weight: Theme.weightMedium
                }
            }
            WalletLabel {
                objectName: "pegDate"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapM
                text: dialog.item.date !== undefined ? dialog.item.date : ""
                secondary: true
            }
            RowLayout {
                Layout.fillWidth: true
                WalletLabel { text: qsTr("Asset"); color: Theme.accent }
                Item { Layout.fillWidth: true }
                WalletLabel { text: qsTr("Amount"); color: Theme.accent }
            }
            TxDetailsAssetRow {
                objectName: "pegSentRow"
                Layout.fillWidth: true
                framed: true
                ticker: dialog.item.sentSide !== undefined ? dialog.item.sentSide.ticker : ""
                amount: dialog.item.sentSide !== undefined ? dialog.item.sentSide.amount : ""
            }
            TxDetailsAssetRow {
                objectName: "pegRecvRow"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapXS
                framed: true
                ticker: dialog.item.recvSide !== undefined ? dialog.item.recvSide.ticker : ""
                amount: dialog.item.recvSide !== undefined ? dialog.item.recvSide.amount : ""
            }
            DetailRow {
                label: qsTr("Conversion rate")
                value: dialog.item.conversionRate !== undefined ? dialog.item.conversionRate : ""
                valueName: "pegConversionRate"
            }
            DetailRow {
                label: qsTr("Status")
                value: dialog.item.status !== undefined ? dialog.item.status : ""
                valueName: "pegStatus"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapS
                WalletLabel { text: qsTr("Selected fee rate"); color: Theme.accent; font.pixelSize: Theme.text15; font.weight: Theme.weightMedium }
                Item { Layout.fillWidth: true }
                // "N/A", " sat/vbyte" and " sats" stay as they are in every language.
                WalletLabel {
                    objectName: "pegFeeRate"
                    text: dialog.item.feeRate ? dialog.item.feeRate + " sat/vbyte" : "N/A"
                }
                DIconButton {
                    objectName: "pegFeeEdit"
                    visible: dialog.item.canBump === true
                    icon.source: "qrc:/assets/edit.svg"
                    icon.width: Theme.gapM
                    icon.height: Theme.gapM
                    Accessible.name: qsTr("Edit the fee rate")
                    onClicked: dialog.peg.openFeeBump()
                }
            }
            DetailRow {
                label: qsTr("Next block fee rate")
                value: dialog.item.nextBlockFeeRate !== undefined ? dialog.item.nextBlockFeeRate : ""
                valueName: "pegNextBlockFeeRate"
            }
            RowLayout {
                Layout.fillWidth: true
                WalletLabel { text: qsTr("Bitcoin network fee"); color: Theme.accent; font.pixelSize: Theme.text15; font.weight: Theme.weightMedium }
                Item { Layout.fillWidth: true }
                WalletLabel {
                    objectName: "pegBitcoinNetworkFee"
                    text: dialog.item.bitcoinNetworkFee !== undefined ? dialog.item.bitcoinNetworkFee : ""
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                Layout.bottomMargin: Theme.gapS
                Layout.preferredHeight: 1
                color: Theme.separator
            }
            WalletLabel { text: qsTr("Transaction ID"); color: Theme.accent }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapXL
                WalletLabel {
                    objectName: "pegTxid"
                    Layout.fillWidth: true
                    text: dialog.item.txidSend !== undefined ? dialog.item.txidSend : ""
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideNone
                }
                DIconButton {
                    objectName: "pegCopyId"
                    icon.source: "qrc:/assets/copy2.svg"
                    icon.width: Theme.detailsCopyIcon
                    icon.height: Theme.detailsCopyIcon
                    Accessible.name: qsTr("Copy the transaction ID")
                    onClicked: App.walletState.copyText(dialog.item.txidSend)
                }
            }
        },
        // The deposit and the payout in their block explorers.
        Item {
            objectName: "detailsFooter"
            visible: dialog.item.found === true
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.detailsFooterHeight
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.detailsFooterGap
                DPopupLinkButton {
                    objectName: "pegPayInLink"
                    text: qsTr("Link to explorer\n(pay-in)")
                    onClicked: App.explorerLinks.openTxidUrl(dialog.item.txidSend, !dialog.item.isPegIn, false)
                }
                DPopupLinkButton {
                    objectName: "pegPayOutLink"
                    enabled: dialog.item.txidRecv !== undefined && dialog.item.txidRecv !== ""
                    opacity: enabled ? 1 : 0.4
                    text: qsTr("Link to explorer\n(pay-out)")
                    onClicked: App.explorerLinks.openTxidUrl(dialog.item.txidRecv, dialog.item.isPegIn, dialog.item.isPegIn)
                }
            }
        }
    ]
}

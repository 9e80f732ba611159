pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A transaction's details: its kind with its picture, the time, the amounts
// as the kind shows them (delivered and received of a swap with its price,
// the balances and the network fee of a payment), the status, the note, the
// id with its copy button, and the explorer links with and without the
// unblinding values. A transaction the wallet no longer has leaves the
// frame empty.
WalletDialogFrame {
    id: dialog
    objectName: "dTxDialog"
    frameWidth: Theme.detailsPopupWidth
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    // The transaction the opener named (a row, a sent payment, a finished
    // swap) becomes the one shown.
    property var args: ({})
    onArgsChanged: if (args.txid !== undefined && args.txid !== "") ws.showTx(args.txid)
    readonly property var tx: ws.currentTx
    readonly property bool found: tx.kind !== undefined
    readonly property string kind: found ? tx.kind : ""
    onCloseRequested: accepted()

    // A label on the left, a value on the right.
    component DetailRow: RowLayout {
        id: detailRow
        property string label
        property string value
        property color valueColor: Theme.textPrimary
        property string valueName
        Layout.fillWidth: true
        spacing: Theme.gapS
        WalletLabel { text: detailRow.label; color: Theme.accent }
        Item { Layout.fillWidth: true }
        WalletLabel { objectName: detailRow.valueName; text: detailRow.value; color: detailRow.valueColor }
    }
    // Two labels, one at each end.
    component SideRow: RowLayout {
        id: sideRow
        property string leftText
        property string rightText
        Layout.fillWidth: true
        WalletLabel { text: sideRow.leftText; color: Theme.accent }
        Item { Layout.fillWidth: true }
        WalletLabel { text: sideRow.rightText; color: Theme.accent }
    }
    // The balances panel: at most three rows in sight, the rest scrolls.
    component BalancesList: Rectangle {
        id: balancesList
        property var rows: []
        property string rowName
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(rows.length, 3) * sizes.detailRowHeight
        color: Theme.panelBlue
        radius: Theme.radius
        ListView {
            anchors.fill: parent
            clip: true
            model: balancesList.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: BreVistoScrollBar {}
            delegate: TxDetailsAssetRow {
                required property var modelData
                required property int index
                objectName: balancesList.rowName + index
                width: ListView.view.width
                divider: index > 0
                assetId: modelData.assetId
                ticker: modelData.ticker
                amount: modelData.amount
            }
        }
    }

    WalletSizes { id: sizes }

    content: [
        Item {
            visible: !dialog.found
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.emptyDetailsHeight
        },
        ColumnLayout {
            visible: dialog.found
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapS
            Layout.rightMargin: Theme.gapS
            spacing: Theme.gapS
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapS
                Image {
                    objectName: "txTypeIcon"
                    source: dialog.found ? dialog.tx.icon : ""
                    sourceSize.width: Theme.gapL
                    sourceSize.height: Theme.gapL
                }
                WalletLabel {
                    objectName: "txTypeName"
                    text: dialog.found ? dialog.tx.typeName : ""
                    font.pixelSize: Theme.text22
                    font.weight: Theme.weightMedium
                }
            }
            WalletLabel {
                objectName: "txDate"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapM
                text: dialog.found ? dialog.tx.date : ""
                secondary: true
            }

            // A swap: what left, what came, and the price.
            SideRow { visible: dialog.kind === "swap"; leftText: qsTr("Delivered") }
            TxDetailsAssetRow {
                objectName: "txDelivered"
                visible: dialog.kind === "swap"
                Layout.fillWidth: true
                framed: true
                assetId: dialog.found ? dialog.tx.delivered.assetId : ""
                ticker: dialog.found ? dialog.tx.delivered.ticker : ""
                amount: dialog.found ? dialog.tx.delivered.amount : ""
            }
            SideRow { visible: dialog.kind === "swap"; leftText: qsTr("Received") }
            TxDetailsAssetRow {
                objectName: "txReceived"
                visible: dialog.kind === "swap"
                Layout.fillWidth: true
                framed: true
                assetId: dialog.found ? dialog.tx.received.assetId : ""
                ticker: dialog.found ? dialog.tx.received.ticker : ""
                amount: dialog.found ? dialog.tx.received.amount : ""
            }
            DetailRow {
                visible: dialog.kind === "swap"
                Layout.topMargin: Theme.gapXS
                label: qsTr("Price per unit")
                value: dialog.found ? dialog.tx.price : ""
                valueName: "txPrice"
            }

            // A payment, a receipt or an internal move: the balances.
            SideRow {
                visible: dialog.kind === "sent" || dialog.kind === "received" || dialog.kind === "internal"
                leftText: qsTr("Asset")
                rightText: qsTr("Amount")
            }
            BalancesList {
                visible: dialog.kind === "sent" || dialog.kind === "received" || dialog.kind === "internal"
                rowName: "txBalance"
                rows: !dialog.found ? [] : dialog.kind === "sent" ? dialog.tx.balancesWithoutFee : dialog.tx.allBalances
            }
            // Only a fee the wallet paid: a payjoin's fee is in the balances above.
            SideRow { visible: dialog.kind === "sent" && dialog.tx.feePaid; leftText: qsTr("Network Fee") }
            TxDetailsAssetRow {
                objectName: "txNetworkFee"
                visible: dialog.kind === "sent" && dialog.tx.feePaid
                Layout.fillWidth: true
                framed: true
                assetId: dialog.found ? dialog.tx.networkFee.assetId : ""
                ticker: dialog.found ? dialog.tx.networkFee.ticker : ""
                amount: dialog.found ? dialog.tx.networkFee.amount : ""
            }

            // Any other kind: one plain row per balance.
            Repeater {
                model: dialog.kind === "unknown" || dialog.kind === "pegIn" || dialog.kind === "pegOut" ? dialog.tx.amountRows : []
                DetailRow {
                    required property string modelData
                    required property int index
                    label: qsTr("Amount")
                    value: modelData
                    valueName: "txAmountRow" + index
                }
            }

            DetailRow {
                Layout.topMargin: Theme.gapXS
                label: qsTr("Status")
                value: dialog.found ? dialog.tx.status : ""
                valueName: "txStatus"
                valueColor: dialog.found && dialog.tx.confirmed ? Theme.textPrimary : Theme.mutedLabel
            }
            RowLayout {
                visible: dialog.kind !== "swap"
                Layout.fillWidth: true
                spacing: Theme.gapM
                WalletLabel { text: qsTr("My notes"); color: Theme.accent }
                WalletField {
                    id: memoField
                    objectName: "memoField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Only visible to you")
                    // Every change is saved at once; the field starts from the note as it stood.
                    Component.onCompleted: text = dialog.tx.memo !== undefined ? dialog.tx.memo : ""
                    onTextEdited: dialog.ws.setMemo(dialog.tx.txid, text)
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
                    objectName: "txId"
                    Layout.fillWidth: true
                    text: dialog.tx.txid !== undefined ? dialog.tx.txid : ""
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideNone
                }
                DIconButton {
                    objectName: "txCopyId"
                    icon.source: "qrc:/assets/copy2.svg"
                    icon.width: Theme.detailsCopyIcon
                    icon.height: Theme.detailsCopyIcon
                    Accessible.name: qsTr("Copy the transaction ID")
                    onClicked: dialog.ws.copyText(dialog.tx.txid)
                }
            }
        },
        // The explorer's page of the transaction, plain or with the unblinding values.
        Item {
            objectName: "detailsFooter"
            visible: dialog.found
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.detailsFooterHeight
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.detailsFooterGap
                DPopupLinkButton {
                    objectName: "txBlindedLink"
                    text: qsTr("Link to explorer\n(blinded data)")
                    onClicked: App.explorerLinks.openTxidUrl(dialog.tx.txid, true, false)
                }
                DPopupLinkButton {
                    objectName: "txUnblindedLink"
                    text: qsTr("Link to explorer\n(unblinded data)")
                    onClicked: App.explorerLinks.openTxidUrl(dialog.tx.txid, true, true)
                }
            }
        }
    ]
}

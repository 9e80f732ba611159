pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Coin control: the wallet's addresses holding outputs, one account at a
// time, with check boxes for all, an address and one output; the count and
// the totals of the choice. Every tick changes the choice at once.
WalletDialogFrame {
    id: dialog
    objectName: "dSelectInputsDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    frameWidth: sizes.wideDialogWidth
    title: qsTr("Select inputs")
    onCloseRequested: accepted()
    WalletSizes { id: sizes }

    content: [
        RowLayout {
            Layout.fillWidth: true
            CustomCheckBox {
                objectName: "selectAllInputs"
                // Nothing listed: nothing to select.
                enabled: dialog.ws.inputGroups.length > 0
                value: dialog.ws.allInputsSelected
                onWished: on => dialog.ws.setAllInputs(on)
                Accessible.name: qsTr("Select all outputs")
            }
            WalletLabel { Layout.fillWidth: true; text: qsTr("Address/Hash"); secondary: true; font.pixelSize: Theme.text12 }
            WalletLabel { text: qsTr("Asset"); secondary: true; font.pixelSize: Theme.text12; Layout.preferredWidth: sizes.valueColumn / 2 }
            WalletLabel { text: qsTr("Balance"); secondary: true; font.pixelSize: Theme.text12; Layout.preferredWidth: sizes.valueColumn / 2 }
        },
        ListView {
            id: list
            objectName: "inputGroups"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.assetListHeight
            clip: true
            model: dialog.ws.inputGroups
            ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: ColumnLayout {
                id: group
                required property var modelData
                required property int index
                width: ListView.view.width
                spacing: 0
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: sizes.rowHeight
                    color: group.modelData.expanded ? Theme.panelBlue : Theme.transparent
                    RowLayout {
                        anchors.fill: parent
                        CustomCheckBox {
                            objectName: "inputAddress" + group.index
                            value: group.modelData.allSelected
                            onWished: on => dialog.ws.setAddressInputs(group.modelData.address, on)
                            Accessible.name: qsTr("Use every output of %1").arg(group.modelData.address)
                        }
                        AbstractButton {
                            objectName: "inputGroup" + group.index
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Accessible.name: group.modelData.address
                            onClicked: dialog.ws.toggleInputGroup(group.modelData.address)
                            contentItem: RowLayout {
                                WalletLabel { Layout.fillWidth: true; text: group.modelData.address; elide: Text.ElideMiddle }
                                AnimatedDropdownArrow { open: group.modelData.expanded }
                            }
                        }
                    }
                }
                Repeater {
                    model: group.modelData.expanded ? group.modelData.utxos : []
                    AbstractButton {
                        id: utxoRow
                        required property var modelData
                        required property int index
                        objectName: "utxo" + group.index + "_" + index
                        Layout.fillWidth: true
                        Layout.preferredHeight: sizes.rowHeight
                        Layout.leftMargin: Theme.gapXL
                        // Clear of the scroll bar, which would cover the amount.
                        Layout.rightMargin: Theme.gapM
                        Accessible.name: modelData.txid
                        onClicked: dialog.ws.toggleUtxo(modelData.txid, modelData.vout, modelData.account)
                        contentItem: RowLayout {
                            // The row's own press toggles the output; the box only shows it.
                            CustomCheckBox {
                                value: utxoRow.modelData.selected
                                focusPolicy: Qt.NoFocus
                                onWished: utxoRow.clicked()
                                Accessible.ignored: true
                            }
                            WalletLabel { Layout.fillWidth: true; text: utxoRow.modelData.txid; elide: Text.ElideMiddle; secondary: true }
                            // Left of the asset column, so the columns stay under their headings.
                            AmpFlag { objectName: "inputAmp"; visible: utxoRow.modelData.ampMarket; implicitWidth: 47; implicitHeight: 20 }
                            AssetIcon { assetId: utxoRow.modelData.assetId; ticker: utxoRow.modelData.ticker }
                            WalletLabel { text: utxoRow.modelData.ticker; Layout.preferredWidth: sizes.valueColumn / 4 }
                            WalletLabel {
                                Layout.preferredWidth: sizes.valueColumn / 2
                                horizontalAlignment: Text.AlignRight
                                text: utxoRow.modelData.amount
                            }
                        }
                    }
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            WalletLabel { text: qsTr("Wallet:"); color: Theme.accent; font.weight: Theme.weightMedium }
            WalletMenuButton {
                objectName: "inputsWalletBox"
                Layout.leftMargin: Theme.gapS
                options: [qsTr("Regular"), qsTr("AMP")]
                current: dialog.ws.inputsWallet === 2 ? 1 : 0
                onChosen: index => dialog.ws.setInputsWallet(index === 1 ? 2 : 1)
                // Closed without a choice: back to the regular wallet.
                onDismissed: dialog.ws.setInputsWallet(1)
            }
        },
        WalletLabel {
            text: qsTr("Inputs details")
            font.pixelSize: Theme.text18
            font.weight: Theme.weightMedium
        },
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: details.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.panelBlue
            ColumnLayout {
                id: details
                anchors.fill: parent
                anchors.margins: Theme.gapM
                RowLayout {
                    WalletLabel { Layout.fillWidth: true; text: qsTr("Transaction inputs:"); color: Theme.accent }
                    WalletLabel { objectName: "inputCount"; text: dialog.ws.selectedInputCount + " / 256" }
                }
                WalletLabel { text: qsTr("Total amounts:"); color: Theme.accent }
                Repeater {
                    model: dialog.ws.inputTotals
                    RowLayout {
                        id: total
                        required property var modelData
                        Layout.fillWidth: true
                        AssetIcon { assetId: total.modelData.assetId; ticker: total.modelData.ticker }
                        WalletLabel { Layout.fillWidth: true; text: total.modelData.ticker }
                        WalletLabel { objectName: "inputTotal"; text: total.modelData.amount; strong: true }
                    }
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            WalletLabel {
                Layout.fillWidth: true
                text: qsTr("Network fees will be visible on the transaction review screen.")
                secondary: true
                font.pixelSize: Theme.text12
            }
            DButton {
                objectName: "inputsDone"
                kind: "filled"
                text: qsTr("CONTINUE")
                focus: true
                onClicked: dialog.accepted()
            }
        }
    ]
}

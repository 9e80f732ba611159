pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Coin control: the wallet's addresses holding outputs, one account at a
// time, with check boxes for all, an address and one output; the count and
// the totals of the choice. Every tick changes the choice at once. Until
// an account's lists are in, the address list is a spinner; the details
// show the choice as it stands meanwhile.
WalletDialogFrame {
    id: dialog
    objectName: "dSelectInputsDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property bool listed: ws.addressesState === "data"
    readonly property real assetShare: Theme.inputTotalsAssetShare
    frameWidth: sizes.wideDialogWidth
    // As tall as the window allows: the address list grows into what the
    // rest leaves, up to its own height at most.
    implicitHeight: Math.min(Theme.selectInputsDialogHeight,
                             Window.height > 0 ? Window.height - 2 * Theme.gapM : Theme.selectInputsDialogHeight)
    title: qsTr("Select inputs")
    onCloseRequested: accepted()
    WalletSizes { id: sizes }

    content: [
        RowLayout {
            Layout.fillWidth: true
            CustomCheckBox {
                objectName: "selectAllInputs"
                visible: dialog.listed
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
        // The address list takes the room up to its height at most; what is
        // left stays free under the wallet line, above the details.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.inputsListMinHeight + Theme.gapM + walletLine.implicitHeight
            Layout.preferredHeight: Layout.minimumHeight
            Item {
                id: listBox
                width: parent.width
                height: Math.min(Theme.inputsListMaxHeight, parent.height - Theme.gapM - walletLine.height)
                BusySpinner {
                    objectName: "inputsSpinner"
                    anchors.centerIn: parent
                    color: Theme.accent
                    running: !dialog.listed
                    visible: running
                }
                ListView {
                    id: list
                    objectName: "inputGroups"
                    anchors.fill: parent
                    visible: dialog.listed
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
                }
            }
            RowLayout {
                id: walletLine
                anchors.top: listBox.bottom
                anchors.topMargin: Theme.gapM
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
            }
        },
        WalletLabel {
            text: qsTr("Inputs details")
            font.pixelSize: Theme.text18
            font.weight: Theme.weightMedium
        },
        Rectangle {
            id: detailsBox
            Layout.fillWidth: true
            Layout.preferredHeight: details.implicitHeight + 2 * details.anchors.margins
            radius: Theme.radius
            color: Theme.panelBlue
            ColumnLayout {
                id: details
                anchors.fill: parent
                anchors.margins: Theme.gapS
                spacing: 0
                RowLayout {
                    WalletLabel { Layout.fillWidth: true; text: qsTr("Transaction inputs:"); color: Theme.accent }
                    WalletLabel { objectName: "inputCount"; text: dialog.ws.selectedInputCount + " / 256" }
                }
                DPopupSeparator { Layout.fillWidth: true; Layout.topMargin: Theme.gapS; Layout.bottomMargin: Theme.gapS }
                WalletLabel { text: qsTr("Total amounts:"); color: Theme.accent; Layout.bottomMargin: Theme.gapXS }
                // The totals under their own head, one row per asset in the order chosen.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.inputTotalsHeight
                    radius: Theme.radius
                    color: Theme.shade(detailsBox.color, -0.10)
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.gapS
                        spacing: 0
                        Item {
                            id: totalsHead
                            objectName: "inputTotalsHeader"
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.inputTotalsHeaderHeight
                            WalletLabel {
                                anchors.left: parent.left
                                width: dialog.assetShare * totalsHead.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Asset"); secondary: true; font.pixelSize: Theme.text12
                            }
                            WalletLabel {
                                anchors.right: parent.right
                                width: (1 - dialog.assetShare) * totalsHead.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Balance"); secondary: true; font.pixelSize: Theme.text12
                            }
                        }
                        DPopupSeparator { Layout.fillWidth: true; Layout.topMargin: Theme.gapS }
                        ListView {
                            objectName: "inputTotals"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            model: dialog.ws.inputTotals
                            ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                            delegate: Item {
                                id: total
                                required property var modelData
                                width: ListView.view.width
                                height: Theme.inputTotalRowHeight
                                RowLayout {
                                    anchors.left: parent.left
                                    width: dialog.assetShare * total.width
                                    height: parent.height
                                    spacing: Theme.gapXS + 2
                                    AssetIcon { assetId: total.modelData.assetId; ticker: total.modelData.ticker }
                                    WalletLabel { Layout.fillWidth: true; text: total.modelData.ticker }
                                }
                                WalletLabel {
                                    objectName: "inputTotal"
                                    anchors.right: parent.right
                                    width: (1 - dialog.assetShare) * total.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: total.modelData.amount
                                    strong: true
                                }
                                DPopupSeparator { anchors.bottom: parent.bottom; width: parent.width }
                            }
                        }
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

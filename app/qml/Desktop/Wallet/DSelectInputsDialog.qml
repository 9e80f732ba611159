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
    // As wide and as tall as the window allows: the address list grows
    // into what the rest leaves, up to its own height at most.
    frameWidth: Math.min(Theme.selectInputsDialogWidth,
                         Window.width > 0 ? Window.width - 2 * Theme.gapM : Theme.selectInputsDialogWidth)
    implicitHeight: Math.min(Theme.selectInputsDialogHeight,
                             Window.height > 0 ? Window.height - 2 * Theme.gapM : Theme.selectInputsDialogHeight)
    title: qsTr("Select inputs")
    onCloseRequested: accepted()

    // A cell of a row of weighted columns: it takes the share
    // flexes[column] / (sum of flexes) of its row's width, after the cells
    // before it (from the right when the layout is mirrored).
    component FlexCell: Item {
        required property var flexes
        required property int column
        readonly property real total: flexes.reduce((a, b) => a + b, 0)
        readonly property real start: parent ? parent.width * flexes.slice(0, column).reduce((a, b) => a + b, 0) / total : 0
        objectName: "column" + column
        x: LayoutMirroring.enabled && parent ? parent.width - start - width : start
        width: parent ? parent.width * flexes[column] / total : 0
        height: parent ? parent.height : 0
        clip: true
    }

    content: [
        // The header over the address list, which takes the room up to its
        // height at most; what is left stays free under the wallet line,
        // above the details.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: listHead.implicitHeight + Theme.inputsListMinHeight + Theme.gapM + walletLine.implicitHeight
            Layout.preferredHeight: Layout.minimumHeight
            ColumnLayout {
                id: listHead
                width: parent.width
                spacing: 0
                Item {
                    objectName: "inputsHeader"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.checkBoxSize
                    FlexCell {
                        flexes: Theme.inputsFlexes
                        column: 0
                        RowLayout {
                            anchors.fill: parent
                            spacing: 0
                            // The box's place is kept while it is hidden.
                            Item {
                                Layout.leftMargin: Theme.inputsGap
                                implicitWidth: selectAll.implicitWidth
                                implicitHeight: selectAll.implicitHeight
                                CustomCheckBox {
                                    id: selectAll
                                    objectName: "selectAllInputs"
                                    visible: dialog.listed
                                    value: dialog.ws.allInputsSelected
                                    onWished: on => dialog.ws.setAllInputs(on)
                                    Accessible.name: qsTr("Select all outputs")
                                }
                            }
                            WalletLabel {
                                Layout.leftMargin: Theme.inputsGap
                                Layout.fillWidth: true
                                text: qsTr("Address/Hash"); secondary: true; font.pixelSize: Theme.text12
                            }
                        }
                    }
                    FlexCell {
                        flexes: Theme.inputsFlexes
                        column: 1
                        WalletLabel { anchors.verticalCenter: parent.verticalCenter; width: parent.width; text: qsTr("Asset"); secondary: true; font.pixelSize: Theme.text12 }
                    }
                    FlexCell {
                        flexes: Theme.inputsFlexes
                        column: 2
                        WalletLabel { anchors.verticalCenter: parent.verticalCenter; width: parent.width; text: qsTr("Balance"); secondary: true; font.pixelSize: Theme.text12 }
                    }
                }
                DPopupSeparator { Layout.fillWidth: true; Layout.topMargin: Theme.inputsHeaderGap }
                // The AMP wallet's outputs are offered but could not be listed.
                AmpMissingNotice {
                    reason: dialog.ws.inputsAmpMissing
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapS
                }
            }
            Item {
                id: listBox
                y: listHead.height
                width: parent.width
                height: Math.min(Theme.inputsListMaxHeight, parent.height - listHead.height - Theme.gapM - walletLine.height)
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
                    // One address: its row, then its outputs' rows, which
                    // open and close over 150 ms.
                    delegate: Rectangle {
                        id: group
                        required property var modelData
                        required property int index
                        readonly property bool expanded: modelData.expanded
                        readonly property int utxoCount: modelData.utxos.length
                        objectName: "inputGroupBox" + index
                        width: ListView.view.width
                        height: Theme.inputsAddressRowHeight + (expanded ? Theme.inputsAddressRowHeight * utxoCount : 0)
                        Behavior on height { NumberAnimation { id: growing; duration: Theme.inputsGroupTime; easing.type: Easing.InQuad } }
                        clip: true
                        color: expanded ? Theme.panelBlue : Theme.transparent
                        // The whole row opens and closes the group; the box takes its own presses.
                        AbstractButton {
                            objectName: "inputGroup" + group.index
                            width: parent.width
                            height: Theme.inputsUtxoRowHeight
                            Accessible.name: group.modelData.address
                            onClicked: dialog.ws.toggleInputGroup(group.modelData.address)
                        }
                        Item {
                            objectName: "inputAddressRow" + group.index
                            width: parent.width
                            height: Theme.inputsUtxoRowHeight
                            FlexCell {
                                flexes: Theme.inputsFlexes
                                column: 0
                                RowLayout {
                                    anchors.fill: parent
                                    spacing: Theme.inputsGap
                                    CustomCheckBox {
                                        objectName: "inputAddress" + group.index
                                        Layout.leftMargin: Theme.inputsGap
                                        value: group.modelData.allSelected
                                        onWished: on => dialog.ws.setAddressInputs(group.modelData.address, on)
                                        Accessible.name: qsTr("Use every output of %1").arg(group.modelData.address)
                                    }
                                    WalletLabel {
                                        objectName: "inputAddressText"
                                        Layout.maximumWidth: Theme.inputsAddressWidth
                                        text: group.modelData.address
                                        font.pixelSize: Theme.text14
                                        elide: Text.ElideMiddle
                                    }
                                    AnimatedDropdownArrow {
                                        open: group.expanded
                                        tint: group.expanded ? Theme.accent : Theme.white
                                    }
                                    Item { Layout.fillWidth: true }
                                }
                            }
                            FlexCell { flexes: Theme.inputsFlexes; column: 1 }
                            FlexCell { flexes: Theme.inputsFlexes; column: 2 }
                        }
                        DPopupSeparator {
                            y: Theme.inputsUtxoRowHeight
                            x: group.expanded ? Theme.inputsIndent : 0
                            Behavior on x { NumberAnimation { duration: Theme.inputsGroupTime } }
                            width: parent.width - x
                        }
                        Column {
                            y: Theme.inputsAddressRowHeight
                            x: Theme.inputsIndent
                            width: parent.width - x
                            visible: group.expanded || growing.running
                            Repeater {
                                model: group.modelData.utxos
                                Item {
                                    id: utxoItem
                                    required property var modelData
                                    required property int index
                                    width: group.width - Theme.inputsIndent
                                    height: Theme.inputsAddressRowHeight
                                    AbstractButton {
                                        id: utxoRow
                                        objectName: "utxo" + group.index + "_" + utxoItem.index
                                        width: parent.width
                                        height: Theme.inputsUtxoRowHeight
                                        Accessible.name: utxoItem.modelData.txid
                                        onClicked: dialog.ws.toggleUtxo(utxoItem.modelData.txid, utxoItem.modelData.vout, utxoItem.modelData.account)
                                        contentItem: Item {
                                            objectName: "inputUtxoRow"
                                            FlexCell {
                                                flexes: Theme.inputsUtxoFlexes
                                                column: 0
                                                RowLayout {
                                                    anchors.fill: parent
                                                    spacing: Theme.inputsGap
                                                    // The row's own press toggles the output; the box only shows it.
                                                    CustomCheckBox {
                                                        Layout.leftMargin: Theme.inputsGap
                                                        value: utxoItem.modelData.selected
                                                        focusPolicy: Qt.NoFocus
                                                        onWished: utxoRow.clicked()
                                                        Accessible.ignored: true
                                                    }
                                                    WalletLabel {
                                                        Layout.fillWidth: true
                                                        text: utxoItem.modelData.txid
                                                        font.pixelSize: Theme.text14
                                                        elide: Text.ElideMiddle
                                                        secondary: true
                                                    }
                                                }
                                            }
                                            FlexCell {
                                                flexes: Theme.inputsUtxoFlexes
                                                column: 1
                                                RowLayout {
                                                    anchors.fill: parent
                                                    spacing: Theme.gapXS + 2
                                                    AssetIcon { id: tickerIcon; assetId: utxoItem.modelData.assetId; ticker: utxoItem.modelData.ticker }
                                                    // A long ticker gives way to the chip.
                                                    WalletLabel {
                                                        id: tickerText
                                                        Layout.maximumWidth: Math.max(0, parent.width - tickerIcon.width - parent.spacing
                                                                                      - (ampChip.visible ? ampChip.width + parent.spacing : 0))
                                                        text: utxoItem.modelData.ticker
                                                        elide: Text.ElideRight
                                                    }
                                                    AmpFlag { id: ampChip; objectName: "inputAmp"; visible: utxoItem.modelData.ampAccount }
                                                    Item { Layout.fillWidth: true }
                                                }
                                            }
                                            FlexCell {
                                                flexes: Theme.inputsUtxoFlexes
                                                column: 2
                                                WalletLabel {
                                                    objectName: "inputUtxoAmount"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: parent.width
                                                    text: utxoItem.modelData.amount
                                                    elide: Text.ElideRight
                                                }
                                            }
                                        }
                                        leftPadding: Theme.inputsGap
                                    }
                                    DPopupSeparator {
                                        visible: utxoItem.index < group.utxoCount - 1
                                        y: Theme.inputsUtxoRowHeight
                                        width: parent.width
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The "Select currency" picker over a dialog: one row per asset on offer
// (icon, name, balance and its value), only those of the chosen inputs
// while coin control holds any; a disabled asset is greyed and takes no
// click. Choosing a row closes the picker.
Popup {
    id: picker
    // The ids on offer and those shown disabled, published when it opens.
    property var offeredIds: []
    property var disabledIds: []
    signal chosen(string assetId)
    onAboutToShow: App.walletState.setPaymentAssets(offeredIds, disabledIds)
    onClosed: App.walletState.clearPaymentAssets()
    WalletSizes { id: sizes }
    anchors.centerIn: Overlay.overlay
    width: Theme.popupWidth
    height: sizes.pickerHeight
    modal: true
    focus: true
    padding: 0
    // The dialog under it stays visible: no dimming.
    Overlay.modal: Item {}
    background: Item {}
    contentItem: DPopupWithClose {
        objectName: "dPaymentSelectAsset"
        scrollOwner: "child"
        closeAction: () => picker.close()
        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 0
            WalletLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapXL + Theme.gapS
                text: qsTr("Select currency")
                font.pixelSize: Theme.text24
                font.weight: Theme.weightMedium
            }
            ListView {
                id: list
                objectName: "pickerList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gapXL
                Layout.bottomMargin: Theme.gapS
                Layout.leftMargin: Theme.gapXL + Theme.gapS
                Layout.rightMargin: Theme.gapXL + Theme.gapS
                clip: true
                spacing: Theme.gapS
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: BreVistoScrollBar {}
                model: App.walletState.paymentPickerRows
                delegate: AbstractButton {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool disabledRow: modelData.disabled
                    objectName: "pickerRow" + index
                    width: ListView.view.width
                    height: sizes.pickerRowHeight
                    enabled: !disabledRow
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: modelData.name
                    Keys.onReturnPressed: e => { entry.clicked(); e.accepted = true }
                    onClicked: { picker.close(); picker.chosen(modelData.assetId) }
                    leftPadding: Theme.gapM
                    rightPadding: Theme.gapM
                    background: Rectangle {
                        radius: Theme.radius
                        color: entry.disabledRow ? Theme.rowDisabled : Theme.stateColor(Theme.panelBlue, entry.down, entry.hovered)
                        border.width: entry.visualFocus ? Theme.focusWidth : 0
                        border.color: Theme.focusRing
                    }
                    contentItem: RowLayout {
                        spacing: Theme.gapM
                        AssetIcon {
                            Layout.preferredWidth: sizes.bigIconSize
                            Layout.preferredHeight: sizes.bigIconSize
                            assetId: entry.modelData.assetId
                            ticker: entry.modelData.ticker
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapXS
                            RowLayout {
                                Layout.fillWidth: true
                                WalletLabel {
                                    Layout.fillWidth: true
                                    text: entry.modelData.name
                                    color: entry.disabledRow ? Theme.textDisabled : Theme.textPrimary
                                    font.pixelSize: Theme.text17
                                    font.weight: Theme.weightMedium
                                }
                                WalletLabel {
                                    objectName: "pickerAmount_" + entry.modelData.ticker
                                    text: entry.modelData.amount
                                    color: entry.disabledRow ? Theme.textDisabled : Theme.textPrimary
                                    font.pixelSize: Theme.text17
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                WalletLabel { text: entry.modelData.ticker; secondary: true }
                                AmpFlag { visible: entry.modelData.ampMarket }
                                Item { Layout.fillWidth: true }
                                WalletLabel { text: entry.modelData.value; secondary: true }
                            }
                        }
                    }
                }
            }
        }
    }
}

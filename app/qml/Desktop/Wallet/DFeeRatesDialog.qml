pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The bitcoin fee rate of a peg-out: a slider between the floor and the
// ceiling, the server's rates as chips, "Save" to keep the edited rate.
WalletDialogFrame {
    id: dialog
    objectName: "dFeeRatesDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var fr: App.walletState.feeRates
    title: qsTr("Fee Rate")
    onCloseRequested: accepted()
    Component.onCompleted: fr.open()

    content: [
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: body.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.panelBlue
            ColumnLayout {
                id: body
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapS
                WalletLabel { text: qsTr("Custom fee rate:") }
                BreVistoSlider {
                    id: slider
                    objectName: "feeRateSlider"
                    Layout.fillWidth: true
                    // A range of one point (the floor) leaves nothing to slide.
                    enabled: dialog.fr.ceiling > dialog.fr.floor
                    from: dialog.fr.floor
                    to: enabled ? dialog.fr.ceiling : dialog.fr.floor + 1
                    value: Math.max(from, Math.min(to, dialog.fr.value))
                    focus: true
                    onMoved: fraction => dialog.fr.moveSlider(fraction)
                }
                RowLayout {
                    Layout.fillWidth: true
                    WalletLabel { text: dialog.fr.floorText; secondary: true }
                    Item { Layout.fillWidth: true }
                    WalletLabel { objectName: "newFee"; text: dialog.fr.valueText; strong: true }
                    Item { Layout.fillWidth: true }
                    WalletLabel { text: dialog.fr.ceilingText; secondary: true }
                }
                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
                ListView {
                    objectName: "feeChips"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.bigButtonHeight
                    orientation: ListView.Horizontal
                    spacing: Theme.gapXS
                    clip: true
                    model: dialog.fr.chips
                    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: DButton {
                        id: chip
                        required property var modelData
                        required property int index
                        objectName: "feeChip" + index
                        text: modelData.text
                        onClicked: dialog.fr.pickChip(index)
                    }
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapM
            DButton {
                objectName: "feeCancel"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: dialog.accepted()
            }
            DButton {
                objectName: "feeSave"
                Layout.fillWidth: true
                kind: "filled"
                text: qsTr("Save")
                onClicked: { dialog.fr.save(); dialog.accepted() }
            }
        }
    ]
}

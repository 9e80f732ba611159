pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The Bitcoin fee rate of a peg-out: a slider between the floor and the
// ceiling and the server's rates as quick choices. For a new peg-out "Save"
// keeps the rate for the request; for a placed one it asks for the change.
WalletDialogFrame {
    id: dialog
    objectName: "dFeeRatesDialog"
    property var args: ({})
    // Set by the dialog host for every kind; unused here.
    property string text
    property string buttonText
    signal done(var result)
    readonly property var peg: App.swap.peg
    title: qsTr("Fee Rate")
    onCloseRequested: { peg.feeDialogClose(); done(undefined) }

    content: [
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 165
            radius: Theme.radius
            color: Theme.barBlue
            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 14
                anchors.bottomMargin: Theme.gapS
                spacing: 6
                WalletLabel { text: qsTr("Custom fee rate:") }
                BreVistoSlider {
                    objectName: "feeSlider"
                    Layout.fillWidth: true
                    from: dialog.peg.feeDialogMin
                    to: dialog.peg.feeDialogMax
                    value: Math.max(from, Math.min(to, dialog.peg.feeDialogValue))
                    hasHatchMarks: false
                    onMoved: f => dialog.peg.feeDialogSlide(f)
                }
                // The slider runs from its lowest rate at the left in every
                // language, so the scale under it stays unmirrored too.
                RowLayout {
                    Layout.fillWidth: true
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    WalletLabel { objectName: "feeMinValue"; text: qsTr("%1 sats").arg(dialog.peg.feeDialogMinText); secondary: true }
                    Item { Layout.fillWidth: true }
                    WalletLabel {
                        objectName: "feeNewValue"
                        text: qsTr("New fee: %1").arg(qsTr("%1 sats").arg(dialog.peg.feeDialogValueText))
                        strong: true
                    }
                    Item { Layout.fillWidth: true }
                    WalletLabel { objectName: "feeMaxValue"; text: qsTr("%1 sats").arg(dialog.peg.feeDialogMaxText); secondary: true }
                }
                DPopupSeparator { Layout.fillWidth: true }
                ListView {
                    objectName: "feeChoices"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 31
                    orientation: ListView.Horizontal
                    spacing: Theme.gapXS
                    clip: true
                    model: dialog.peg.feeChoices
                    ScrollBar.horizontal: BreVistoScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: DButton {
                        required property var modelData
                        objectName: "feeChoice:" + modelData.text
                        width: 73
                        height: 23
                        padding: 0
                        leftPadding: 2
                        rightPadding: 2
                        text: qsTr("%1 sat").arg(modelData.text)
                        font.pixelSize: Theme.text12
                        font.weight: Theme.weightRegular
                        font.letterSpacing: 0
                        onClicked: dialog.peg.feeDialogChoose(modelData.value)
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
                onClicked: { dialog.peg.feeDialogClose(); dialog.done(undefined) }
            }
            DButton {
                objectName: "feeSave"
                Layout.fillWidth: true
                kind: "filled"
                focus: true
                text: qsTr("Save")
                onClicked: if (dialog.peg.feeDialogSave()) { dialog.peg.feeDialogClose(); dialog.done("accepted") }
            }
        }
    ]
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The bitcoin fee rate of a peg-out, phone form: a slider between the floor
// and the ceiling and the server's rates as chips. For a new peg-out "Save"
// keeps the rate; for a placed one it asks the library for the change.
Rectangle {
    id: dialog
    objectName: "phoneFeeRatesDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    readonly property var peg: App.swap.peg
    PhoneSizes { id: sizes }
    implicitWidth: 400
    implicitHeight: sizes.dialogHeight
    radius: Theme.radius
    color: Theme.popupBlue
    focus: true

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapL
        anchors.rightMargin: Theme.gapL
        spacing: Theme.gapM
        PhoneText { Layout.topMargin: Theme.gapM; text: qsTr("Fee Rate"); font.pixelSize: Theme.text18 }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: sizes.sliderBox
            radius: Theme.radius
            color: Theme.barBlue
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6
                PhoneText { text: qsTr("Custom fee rate:") }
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
                    PhoneText { objectName: "feeMinValue"; text: qsTr("%1 sats").arg(dialog.peg.feeDialogMinText); secondary: true; font.pixelSize: Theme.text13 }
                    Item { Layout.fillWidth: true }
                    PhoneText {
                        objectName: "feeNewValue"
                        text: qsTr("New fee: %1").arg(qsTr("%1 sats").arg(dialog.peg.feeDialogValueText))
                        font.pixelSize: Theme.text13
                    }
                    Item { Layout.fillWidth: true }
                    PhoneText { objectName: "feeMaxValue"; text: qsTr("%1 sats").arg(dialog.peg.feeDialogMaxText); secondary: true; font.pixelSize: Theme.text13 }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
                ListView {
                    objectName: "feeChoices"
                    Layout.fillWidth: true
                    Layout.preferredHeight: sizes.chipHeight + 8
                    orientation: ListView.Horizontal
                    spacing: Theme.gapXS
                    clip: true
                    model: dialog.peg.feeChoices
                    ScrollBar.horizontal: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: FeeChip {
                        required property var modelData
                        objectName: "feeChoice:" + modelData.shortText
                        width: sizes.chipWidth
                        height: sizes.chipHeight
                        text: qsTr("%1 sat").arg(modelData.shortText)
                        onClicked: dialog.peg.feeDialogChoose(modelData.value)
                    }
                }
            }
        }
        BigButton {
            objectName: "feeSave"
            fill: Theme.accent
            Layout.fillWidth: true
            implicitHeight: 44
            text: qsTr("Save")
            onClicked: if (dialog.peg.feeDialogSave()) { dialog.peg.feeDialogClose(); dialog.done("accepted") }
        }
        BigButton {
            objectName: "feeCancel"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapM
            implicitHeight: 44
            fill: Theme.transparent
            labelColor: Theme.accent
            text: qsTr("Cancel")
            onClicked: { dialog.peg.feeDialogClose(); dialog.done(undefined) }
        }
    }
}

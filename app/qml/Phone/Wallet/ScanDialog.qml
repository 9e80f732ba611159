import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The scan dialog. This device has no camera scanner, so it says so and
// takes the address or payment link of the QR code as text instead: CONTINUE
// answers with it and the page underneath takes the request. A tap beside
// it or back closes it with no answer.
FocusScope {
    id: dialog
    objectName: "scanDialog"
    property var args
    property string text
    property string buttonText
    signal done(var result)
    readonly property var phone: App.phoneWallet
    property string typed
    // A bitcoin address (the peg-out's payout) is checked by its form; a
    // Liquid address or payment link here.
    readonly property bool bitcoin: !!args && args.addressKind === "bitcoin"
    readonly property bool valid: typed !== "" && (bitcoin || phone.isLiquidAddress(typed))
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 2 * Theme.gapL
    focus: true
    function submit() { if (dialog.valid) dialog.done(dialog.typed) }
    Keys.onBackPressed: e => { dialog.done(undefined); e.accepted = true }
    // The field lets Enter through to here.
    Keys.onReturnPressed: e => { dialog.submit(); e.accepted = true }
    Keys.onEnterPressed: e => { dialog.submit(); e.accepted = true }

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.popupBlue }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        PhoneText {
            objectName: "scanTitle"
            Layout.fillWidth: true
            text: qsTr("Scan QR code")
            font.pixelSize: Theme.text18
            font.weight: Theme.weightMedium
        }
        PhoneText {
            objectName: "scanNoCamera"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            secondary: true
            text: dialog.bitcoin ? qsTr("This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.")
                                 : qsTr("This device has no camera scanner. Paste or type the address or payment link of the QR code instead.")
        }
        ShareCopyScanTextFormField {
            id: entry
            objectName: "scanText"
            Layout.fillWidth: true
            hasPaste: false
            hasScan: false
            errorText: dialog.typed !== "" && !dialog.valid ? qsTr("Invalid address") : ""
            isAddress: dialog.bitcoin ? null : (t => dialog.phone.isLiquidAddress(t))
            field.focus: true
            onEdited: v => dialog.typed = v
        }
        PhoneBigButton {
            objectName: "scanContinue"
            Layout.fillWidth: true
            text: qsTr("CONTINUE")
            enabled: dialog.valid
            opacity: enabled ? 1 : 0.5
            onClicked: dialog.submit()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The first step of a payment: whom to pay. A complete Liquid address or
// payment link goes on to the amount page at once.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    focus: true
    Component.onCompleted: phone.paymentShown()
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }

    appBar: Component { CustomAppBar { title: qsTr("Whom to pay") } }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapM
        ShareCopyScanTextFormField {
            id: address
            objectName: "whomToPay"
            Layout.fillWidth: true
            hasPaste: false
            hasScan: true
            errorText: page.phone.payAddressError
            isAddress: text => page.phone.isLiquidAddress(text)
            field.focus: true
            onEdited: v => page.phone.setPayAddress(v)
            // A payment link typed into the field is read once the typing ends.
            onEditingFinished: page.phone.finishPayAddress()
            // The field was cleared: its error goes with the text.
            onScanRequested: { page.phone.setPayAddress(""); page.phone.openScan() }
            // A scanned address shows in the field.
            Connections {
                target: page.phone
                function onPayAddressScanned(a) { address.setValue(a) }
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "payContinue"
            fill: Theme.accent
            Layout.fillWidth: true
            text: qsTr("CONTINUE")
            enabled: page.phone.payAddressError === ""
            onClicked: page.phone.payContinue()
        }
    }
}

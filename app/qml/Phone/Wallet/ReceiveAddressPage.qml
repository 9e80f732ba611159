import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../../Desktop/Jade"

// A new receive address of the chosen account as a QR code and as text,
// with copy and share and, for a Jade wallet, the check on the device.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var wallet: App.walletState
    readonly property bool amp: wallet.receiveAccount === 2
    property bool wrapped: true
    PhoneSizes { id: sizes }
    focus: true
    readonly property var jade: App.settings.jade
    Component.onCompleted: { jade.watchVerify(); phone.receiveShown() }
    Component.onDestruction: jade.unwatchVerify()
    // A new address: an outcome about the previous one goes.
    readonly property string shownAddress: wallet.receiveAddress
    property string checkedAddress
    onShownAddressChanged: if (shownAddress !== checkedAddress) { checkedAddress = shownAddress; jade.resetVerify() }
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Generate address")
            action: Component {
                CustomBackButton {
                    objectName: "receiveClose"
                    cross: true
                    backAction: () => page.phone.closeReceive()
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapM
        PhoneText {
            objectName: "receiveSuccess"
            visible: page.wallet.receiveAddress !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.amp ? qsTr("Address for AMP Securities wallet successfully generated")
                           : qsTr("Address for regular wallet successfully generated")
        }
        // While the address is asked for; one the library could not hand
        // out says why in its own message.
        BusyIndicator {
            objectName: "receiveBusy"
            Layout.alignment: Qt.AlignHCenter
            visible: page.wallet.receivePending
            running: visible
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: page.wallet.receiveAddress !== ""
            implicitWidth: sizes.qrBox
            implicitHeight: sizes.qrBox
            radius: 16
            color: Theme.qrBox
            Image {
                id: qr
                objectName: "receiveQr"
                anchors.centerIn: parent
                width: sizes.qrSize
                height: sizes.qrSize
                sourceSize.width: sizes.qrSize
                sourceSize.height: sizes.qrSize
                smooth: false
                source: page.wallet.receiveAddress !== "" ? "image://qr/" + encodeURIComponent(page.wallet.receiveAddress) : ""
                Accessible.name: qsTr("QR code of the address")
            }
        }
        PhoneText { visible: page.wallet.receiveAddress !== ""; text: qsTr("Receiving address"); secondary: true }
        RowLayout {
            Layout.fillWidth: true
            visible: page.wallet.receiveAddress !== ""
            WrappedAddressReceive {
                objectName: "receiveAddressText"
                Layout.fillWidth: true
                address: page.wallet.receiveAddress
                grouped: page.wrapped
            }
            RoundedButton {
                objectName: "wrapToggle"
                label: ""
                Accessible.name: qsTr("Show the whole address")
                size: 36
                color: Theme.transparent
                onClicked: page.wrapped = !page.wrapped
                IconImage {
                    source: "qrc:/assets/phone/short_text.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                    color: page.wrapped ? Theme.mutedLabel : Theme.white
                    Accessible.ignored: true
                }
            }
        }
        JadeVerifyLine {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: page.wallet.receiveAddress !== ""
            spacing: Theme.gapXL
            RoundedLabelButton {
                objectName: "receiveCopy"
                label: qsTr("Copy")
                iconSource: "qrc:/assets/phone/copy.svg"
                color: Theme.containerBlueMobile
                onClicked: page.phone.copyText(page.wallet.receiveAddress)
            }
            RoundedLabelButton {
                objectName: "receiveShare"
                label: qsTr("Share")
                iconSource: "qrc:/assets/phone/share.svg"
                color: Theme.containerBlueMobile
                onClicked: page.phone.shareText(page.wallet.receiveAddress)
            }
            RoundedLabelButton {
                objectName: "receiveVerify"
                visible: page.jade.jadeWallet
                label: qsTr("Verify")
                iconSource: "qrc:/assets/phone/verify.svg"
                color: Theme.containerBlueMobile
                onClicked: page.jade.verifyAddress(page.wallet.receiveAddress)
            }
        }
        CopiedBanner {
            objectName: "copiedBanner"
            Layout.fillWidth: true
            shown: page.phone.copied
            text: page.amp ? qsTr("AMP address copied") : qsTr("Liquid address copied")
        }
    }
}

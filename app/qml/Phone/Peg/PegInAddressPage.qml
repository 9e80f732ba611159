import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// After a peg-in request: the server's bitcoin address to send BTC to, the
// minimum amount and the peg-in notes, with copy, share and QR code.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var peg: App.swap.peg
    readonly property var phone: App.phoneWallet
    readonly property string address: peg.pegAddress
    PhoneSizes { id: sizes }
    focus: true
    // Back closes the QR code first; else it leaves the peg: the peg tab of
    // the main page, the peg stopped.
    Keys.onBackPressed: e => {
        if (qrPopup.opened) qrPopup.close()
        else App.wallet.goBack()
        e.accepted = true
    }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Send BTC to this address")
            backAction: () => page.phone.pegAddressBack()
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: page.address === ""
        running: visible
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: 0
        visible: page.address !== ""
        AbstractButton {
            objectName: "pegInAddressBox"
            Layout.fillWidth: true
            padding: Theme.gapM
            onClicked: page.phone.copyText(page.address)
            onPressAndHold: page.phone.copyText(page.address)
            background: Rectangle { radius: Theme.radius; color: Theme.panelBlue }
            contentItem: ColumnLayout {
                RowLayout {
                    PhoneText {
                        objectName: "pegInAddressText"
                        Layout.fillWidth: true
                        text: page.address
                        wrapMode: Text.WrapAnywhere
                        horizontalAlignment: Text.AlignHCenter
                    }
                    IconImage {
                        source: "qrc:/assets/phone/copy.svg"
                        sourceSize.width: 16
                        sourceSize.height: 16
                        color: Theme.white
                        Accessible.ignored: true
                    }
                }
                PhoneText {
                    objectName: "pegInMinimum"
                    Layout.fillWidth: true
                    // Shown once the server has said what it is.
                    visible: page.peg.pegInMinAmount !== ""
                    wrapMode: Text.Wrap
                    text: qsTr("Minimum amount: %1 BTC").arg(page.peg.pegInMinAmount)
                    font.pixelSize: Theme.text13
                    secondary: true
                }
            }
        }
        // The peg-in lines the peg tab shows, with the server's figures.
        Rectangle {
            objectName: "pegInDescription"
            Layout.topMargin: Theme.gapXL
            Layout.fillWidth: true
            visible: notes.visible
            implicitHeight: notes.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.panelBlue
            PegInInfoLines {
                id: notes
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.gapM
                peg: page.peg
                gap: 8
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            RoundedLabelButton {
                objectName: "pegInCopy"
                Layout.fillWidth: true
                label: qsTr("Copy")
                iconSource: "qrc:/assets/phone/copy.svg"
                color: Theme.containerBlueMobile
                onClicked: page.phone.copyText(page.address)
            }
            RoundedLabelButton {
                objectName: "pegInShare"
                Layout.fillWidth: true
                label: qsTr("Share")
                iconSource: "qrc:/assets/phone/share.svg"
                color: Theme.containerBlueMobile
                onClicked: page.phone.shareText(page.address)
            }
            RoundedLabelButton {
                objectName: "pegInQr"
                Layout.fillWidth: true
                label: qsTr("QR code")
                iconSource: "qrc:/assets/phone/qr_code_scan.svg"
                color: Theme.containerBlueMobile
                onClicked: qrPopup.open()
            }
        }
        CopiedBanner {
            objectName: "pegCopiedBanner"
            Layout.topMargin: Theme.gapS
            Layout.bottomMargin: Theme.gapS
            Layout.fillWidth: true
            shown: page.phone.copied
            text: qsTr("Bitcoin address copied")
        }
    }
    Popup {
        id: qrPopup
        objectName: "pegInQrPopup"
        parent: page
        anchors.centerIn: parent
        modal: true
        padding: Theme.gapM
        background: Rectangle { radius: Theme.radius; color: Theme.popupBlue }
        contentItem: Rectangle {
            objectName: "pegInQrCode"
            implicitWidth: 300
            implicitHeight: 300
            radius: 16
            color: Theme.qrBox
            Image {
                anchors.centerIn: parent
                width: 260
                height: 260
                sourceSize.width: 260
                sourceSize.height: 260
                smooth: false
                source: qrPopup.visible && page.address !== "" ? "image://qr/" + encodeURIComponent(page.address) : ""
            }
        }
    }
}

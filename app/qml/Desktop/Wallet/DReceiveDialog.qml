pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Jade"

// A receive address of the chosen account with its QR code. Until the
// library's new address arrives nothing can be copied: a busy indicator.
WalletDialogFrame {
    id: dialog
    objectName: "dReceiveDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property string address: ws.receiveAddress
    title: qsTr("Generate address")
    onCloseRequested: { ws.resetReceive(); accepted() }

    content: [
        WalletLabel {
            objectName: "receiveSuccess"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.address !== ""
            font.pixelSize: Theme.text16
            text: dialog.ws.selectedAccountType === 2 ? qsTr("Address for AMP Securities wallet successfully generated")
                                                      : qsTr("Address for regular wallet successfully generated")
        },
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.qrSize
            Layout.preferredHeight: sizes.qrSize
            WalletSizes { id: sizes }
            BusyIndicator {
                objectName: "receiveBusy"
                anchors.centerIn: parent
                running: dialog.address === ""
                visible: running
            }
            Image {
                objectName: "receiveQr"
                anchors.fill: parent
                visible: dialog.address !== ""
                source: dialog.address !== "" ? "image://qr/" + encodeURIComponent(dialog.address) : ""
                sourceSize.width: sizes.qrSize
                sourceSize.height: sizes.qrSize
                fillMode: Image.PreserveAspectFit
                smooth: false
                Accessible.name: qsTr("QR code of the receive address")
            }
        },
        WalletLabel {
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.address !== ""
            text: qsTr("Receiving address")
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        },
        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapS
            Repeater {
                model: dialog.ws.receiveGroups
                WalletLabel {
                    required property string modelData
                    text: modelData
                    font.pixelSize: Theme.text16
                    font.weight: Theme.weightMedium
                }
            }
        },
        JadeVerifyLine {
            id: verifyLine
            Layout.fillWidth: true
            readonly property string shown: dialog.address
            property string checked
            Component.onCompleted: jade.watchVerify()
            Component.onDestruction: jade.unwatchVerify()
            onShownChanged: if (shown !== checked) { checked = shown; jade.resetVerify() }
        },
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapM
            DButton {
                objectName: "copyAddress"
                kind: "filled"
                text: qsTr("Copy")
                enabled: dialog.address !== ""
                focus: true
                onClicked: dialog.ws.copyText(dialog.address)
            }
            DButton {
                objectName: "receiveVerify"
                visible: verifyLine.jade.jadeWallet
                enabled: dialog.address !== ""
                text: qsTr("Verify")
                onClicked: verifyLine.jade.verifyAddress(dialog.address)
            }
            DButton {
                objectName: "receiveDone"
                text: qsTr("Close")
                onClicked: { dialog.ws.resetReceive(); dialog.accepted() }
            }
        }
    ]
}

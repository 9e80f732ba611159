pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Jade"

// A receive address of the chosen account with its QR code. Until the
// library's new address arrives nothing can be copied: a busy indicator,
// while the request waits (one the library could not answer says why in
// its own message and leaves the box empty).
// A copy says so in the banner at the foot for a moment.
WalletDialogFrame {
    id: dialog
    objectName: "dReceiveDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property string address: ws.receiveAddress
    // The address in groups (on) or as one selectable text (off); every opening starts grouped.
    property bool grouped: true
    title: qsTr("Generate address")
    // Closing keeps the current address and the chosen account.
    onCloseRequested: accepted()

    content: [
        WalletLabel {
            objectName: "receiveSuccess"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.address !== ""
            font.pixelSize: Theme.text16
            text: dialog.ws.selectedAccountType === 2 ? qsTr("Address for AMP Securities wallet successfully generated")
                                                      : qsTr("Address for regular wallet successfully generated")
        },
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.qrBoxSize
            Layout.preferredHeight: sizes.qrBoxSize
            radius: Theme.gapM
            color: dialog.address !== "" ? Theme.qrBox : Theme.transparent
            WalletSizes { id: sizes }
            BusyIndicator {
                objectName: "receiveBusy"
                anchors.centerIn: parent
                running: dialog.ws.receivePending
                visible: running
            }
            Image {
                objectName: "receiveQr"
                anchors.centerIn: parent
                width: sizes.qrSize
                height: sizes.qrSize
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
        // The address in groups of four (the first two and the last two
        // stand out) or as one selectable text.
        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: sizes.addressRowHeight
            visible: dialog.address !== ""
            spacing: Theme.gapS
            Flow {
                objectName: "receiveGroups"
                Layout.fillWidth: true
                visible: dialog.grouped
                // The groups read left to right in every language, as the address does.
                LayoutMirroring.enabled: false
                spacing: 5
                Repeater {
                    model: dialog.ws.receiveGroups
                    WalletLabel {
                        required property string modelData
                        required property int index
                        objectName: "receiveGroup" + index
                        text: modelData
                        font.pixelSize: Theme.text16
                        color: index < 2 || index >= dialog.ws.receiveGroups.length - 2 ? Theme.accent : Theme.textPrimary
                    }
                }
            }
            TextEdit {
                textFormat: TextEdit.PlainText
                selectionColor: Theme.textSelection
                selectedTextColor: Theme.textSelected
                objectName: "receivePlain"
                Layout.fillWidth: true
                Layout.preferredWidth: sizes.valueColumn * 2
                visible: !dialog.grouped
                text: dialog.address
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            DIconButton {
                objectName: "receiveGroupToggle"
                icon.source: "qrc:/assets/phone/short_text.svg"
                icon.width: Theme.gapL
                icon.height: Theme.gapL
                icon.color: dialog.grouped ? Theme.mutedLabel : Theme.white
                Accessible.name: qsTr("Show the address in groups")
                onClicked: dialog.grouped = !dialog.grouped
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
        // Round white buttons with their labels under them.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapXL
            RoundedButton {
                objectName: "copyAddress"
                size: sizes.roundButtonSize
                color: Theme.white
                label: qsTr("Copy")
                enabled: dialog.address !== ""
                opacity: enabled ? 1 : 0.5
                focus: true
                onClicked: dialog.ws.copyReceiveAddress()
                IconImage {
                    source: "qrc:/assets/copy.svg"
                    sourceSize.width: sizes.roundButtonIcon
                    sourceSize.height: sizes.roundButtonIcon
                    color: Theme.panelBlue
                    Accessible.ignored: true
                }
            }
            RoundedButton {
                objectName: "receiveVerify"
                visible: verifyLine.jade.jadeWallet
                size: sizes.roundButtonSize
                color: Theme.white
                label: qsTr("Verify")
                enabled: dialog.address !== ""
                opacity: enabled ? 1 : 0.5
                onClicked: verifyLine.jade.verifyAddress(dialog.address)
                IconImage {
                    source: "qrc:/assets/phone/verify.svg"
                    sourceSize.width: sizes.roundButtonIcon
                    sourceSize.height: sizes.roundButtonIcon
                    color: Theme.panelBlue
                    Accessible.ignored: true
                }
            }
        },
        Rectangle {
            objectName: "receiveCopiedBanner"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.bannerHeight
            radius: Theme.radius
            color: Theme.containerBlueMobile
            opacity: dialog.ws.receiveCopied !== "" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
            WalletLabel {
                anchors.centerIn: parent
                text: dialog.ws.receiveCopied
                font.pixelSize: Theme.text16
                strong: true
            }
        }
    ]
}

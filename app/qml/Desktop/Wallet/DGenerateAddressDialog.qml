pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The first step of receiving: the account that receives. A press on the
// other card selects it; a press on the selected card or "GENERATE" opens
// the receive address dialog for it.
WalletDialogFrame {
    id: dialog
    objectName: "dGenerateAddressDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    title: qsTr("Generate address")
    onCloseRequested: accepted()
    // Every opening starts with the regular wallet and no address.
    Component.onCompleted: { ws.resetReceive(); ws.selectAccountType(1) }

    function generate() {
        dialog.accepted()
        dialog.ws.generateAddress()
    }

    component OptionCard: AbstractButton {
        id: card
        property int account: 1
        property string iconSource
        property string subtitle
        property string description
        readonly property bool selected: dialog.ws.selectedAccountType === account
        readonly property color ink: selected ? Theme.white : Theme.scrollThumbBlue
        // Both cards share the panel's width equally, whatever their texts.
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.gapS
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        Keys.onReturnPressed: e => { card.clicked(); e.accepted = true }
        Keys.onEnterPressed: e => { card.clicked(); e.accepted = true }
        onClicked: {
            if (selected) dialog.generate()
            else dialog.ws.selectAccountType(account)
        }
        background: Rectangle {
            radius: Theme.radius
            color: card.selected ? Theme.containerBlueMobile : Theme.transparent
            border.width: card.visualFocus ? Theme.focusWidth : 0
            border.color: Theme.focusRing
        }
        contentItem: ColumnLayout {
            spacing: Theme.gapS
            IconImage {
                objectName: card.objectName + "Icon"
                Layout.alignment: Qt.AlignHCenter
                source: card.iconSource
                sourceSize.width: Theme.generateCardIconSize
                sourceSize.height: Theme.generateCardIconSize
                color: card.ink
                Accessible.ignored: true
            }
            WalletLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: card.text
                font.weight: Theme.weightMedium
                font.pixelSize: Theme.text16
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: card.ink
            }
            WalletLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: card.subtitle
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: card.ink
            }
            WalletLabel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: card.description
                color: card.ink
            }
        }
    }

    content: [
        WalletLabel { text: qsTr("Select address type"); font.pixelSize: Theme.text16 },
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.generateCardHeight
            radius: Theme.radius
            color: Theme.panelBlue
            RowLayout {
                anchors.fill: parent
                spacing: 2
                OptionCard {
                    objectName: "regularCard"
                    account: 1
                    iconSource: "qrc:/assets/regular_wallet.svg"
                    focus: true
                    text: qsTr("Regular wallet")
                    subtitle: qsTr("Single-signature wallet")
                    description: qsTr("Your default wallet which contains asset are secured by a single key under your control.")
                }
                OptionCard {
                    objectName: "ampCard"
                    account: 2
                    iconSource: "qrc:/assets/amp_wallet.svg"
                    text: qsTr("AMP Securities wallet")
                    subtitle: qsTr("2-of-2 multi-signature wallet")
                    description: qsTr("Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.")
                }
            }
        },
        DButton {
            objectName: "generateButton"
            Layout.fillWidth: true
            kind: "filled"
            text: qsTr("GENERATE")
            onClicked: dialog.generate()
        }
    ]
}

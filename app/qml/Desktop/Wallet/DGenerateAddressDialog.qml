pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
        property string subtitle
        property string description
        readonly property bool selected: dialog.ws.selectedAccountType === account
        Layout.fillWidth: true
        Layout.fillHeight: true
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
            color: card.selected ? Theme.bigButtonBlue : Theme.transparent
            border.width: card.visualFocus || card.selected ? Theme.focusWidth : 0
            border.color: card.visualFocus ? Theme.focusRing : Theme.accent
        }
        contentItem: ColumnLayout {
            spacing: Theme.gapS
            WalletLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: card.text
                strong: true
                font.pixelSize: Theme.text16
                color: card.selected ? Theme.white : Theme.secondaryTextBlue
            }
            WalletLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: card.subtitle
                color: card.selected ? Theme.white : Theme.secondaryTextBlue
            }
            WalletLabel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: card.description
                color: card.selected ? Theme.white : Theme.secondaryTextBlue
            }
        }
    }

    content: [
        WalletLabel { text: qsTr("Select address type"); font.pixelSize: Theme.text16 },
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.cardHeight
            radius: Theme.radius
            color: Theme.panelBlue
            WalletSizes { id: sizes }
            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.gapXS
                spacing: Theme.gapXS
                OptionCard {
                    objectName: "regularCard"
                    account: 1
                    focus: true
                    text: qsTr("Regular wallet")
                    subtitle: qsTr("Single-signature wallet")
                    description: qsTr("Your default wallet which contains asset are secured by a single key under your control.")
                }
                OptionCard {
                    objectName: "ampCard"
                    account: 2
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

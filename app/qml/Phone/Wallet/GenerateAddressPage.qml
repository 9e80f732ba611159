import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Which account the new receive address is for: the regular wallet or the
// AMP securities wallet. A second press on the chosen card goes on.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property int selected: App.walletState.selectedAccountType
    PhoneSizes { id: sizes }
    focus: true
    Component.onCompleted: phone.generateShown()
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }

    appBar: Component { CustomAppBar { title: qsTr("Generate address") } }

    component Option: AbstractButton {
        id: option
        property int account
        property string iconSource
        property string title
        property string subtitle
        property string description
        property bool selected: false
        implicitWidth: 400
        padding: 16
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: title
        Keys.onReturnPressed: e => { option.clicked(); e.accepted = true }
        readonly property color ink: selected ? Theme.white : Theme.optionMuted
        background: Rectangle {
            radius: Theme.radius
            color: option.selected ? Theme.optionBorder : Theme.transparent
            border.width: option.visualFocus ? 2 : 1
            border.color: option.visualFocus ? Theme.focusRing : Theme.optionBorder
        }
        contentItem: ColumnLayout {
            spacing: Theme.gapS
            RowLayout {
                spacing: Theme.gapM
                IconImage {
                    objectName: "optionIcon"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignTop
                    source: option.iconSource
                    sourceSize.width: 44
                    sourceSize.height: 44
                    color: option.ink
                    Accessible.ignored: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    PhoneText { text: option.title; color: option.ink; font.weight: Theme.weightMedium }
                    PhoneText { Layout.fillWidth: true; text: option.subtitle; color: option.ink; wrapMode: Text.Wrap }
                }
            }
            PhoneText {
                objectName: "optionDescription"
                Layout.fillWidth: true
                text: option.description
                color: option.ink
                font.pixelSize: Theme.text14
                wrapMode: Text.Wrap
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapM
        PhoneText { text: qsTr("Select address type") }
        Option {
            objectName: "optionRegular"
            Layout.fillWidth: true
            account: 1
            selected: page.selected === 1
            iconSource: "qrc:/assets/phone/wallet_regular.svg"
            title: qsTr("Regular wallet")
            subtitle: qsTr("Single-signature wallet")
            description: qsTr("Your default wallet which contains asset are secured by a single key under your control.")
            onClicked: page.phone.pickAccount(1)
        }
        Option {
            objectName: "optionAmp"
            Layout.fillWidth: true
            account: 2
            selected: page.selected === 2
            iconSource: "qrc:/assets/phone/wallet_amp.svg"
            title: qsTr("AMP Securities wallet")
            subtitle: qsTr("2-of-2 multi-signature wallet")
            description: qsTr("Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.")
            onClicked: page.phone.pickAccount(2)
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "generateButton"
            fill: Theme.accent
            Layout.fillWidth: true
            text: qsTr("GENERATE")
            onClicked: page.phone.generate()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"
import "../Wallet" as Wallet

// Registration with STOKR happens on its web site.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    closeAction: () => amp.closeRegistration()
    Keys.onBackPressed: e => { e.accepted = true }

    AmpRegisterScreen { id: amp; role: "stokr" }
    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/onboarding/stokr_logo.svg"
            sourceSize.width: sizes.vizaLogoWidth
            sourceSize.height: sizes.vizaLogoHeight
            Accessible.ignored: true
        }
        StokrLoginPanels {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            Layout.leftMargin: sizes.side
            Layout.rightMargin: sizes.side
            ampId: amp.ampId
            onCopy: App.phoneWallet.copyText(amp.ampId)
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "stokrOpenButton"
            Layout.fillWidth: true
            Layout.leftMargin: sizes.side
            Layout.rightMargin: sizes.side
            Layout.bottomMargin: Theme.gapXL
            text: qsTr("OPEN IN BROWSER")
            onClicked: amp.openStokrSignup()
        }
        ServiceBottomPanel {
            Layout.fillWidth: true
            host: amp.stokrHost
            onOpen: amp.openStokrSite()
        }
    }

    Wallet.CopiedBanner {
        objectName: "copiedBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapXL * 5 + Theme.gapM  // above the button
        width: parent.width - 2 * sizes.side
        shown: App.phoneWallet.copied
        text: qsTr("Copied") + ": " + amp.ampId
    }
}

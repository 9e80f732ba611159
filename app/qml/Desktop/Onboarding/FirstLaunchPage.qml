import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// No wallet yet: create one, import one, or change the network; after a
// failed login it says so and offers to delete the stored wallet.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property bool loginError: App.wallet.serverLogin.variant === "error"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapXL, Theme.bigButtonWidth * 2)
        spacing: Theme.gapM

        Rectangle {
            objectName: "logo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonHeight * 2
            Layout.preferredHeight: Theme.bigButtonHeight * 2
            radius: width / 2
            color: Theme.primary
            border.width: logoFocus.activeFocus ? Theme.focusWidth : 0
            border.color: Theme.focusRing
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("BreVisto logo image")
            Accessible.description: qsTr("Change environment")
            Label {
                anchors.centerIn: parent
                text: "B"
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textDisplay
                font.weight: Theme.weightBold
                Accessible.ignored: true
            }
            Item {
                id: logoFocus
                anchors.fill: parent
                activeFocusOnTab: true
                Keys.onSpacePressed: e => { App.settings.logoTapped(); e.accepted = true }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: App.settings.logoTapped()
            }
        }
        Title {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            text: qsTr("Welcome in BreVisto")
        }
        BodyText {
            Layout.fillWidth: true
            text: qsTr("Settlement infrastructure for a digital era")
        }
        BodyText {
            objectName: "loginErrorText"
            Layout.fillWidth: true
            visible: page.loginError
            error: true
            text: qsTr("Connection issues detected. Check your network connection and restart the app.")
        }
        BodyText {
            objectName: "storeProblem"
            Layout.fillWidth: true
            visible: App.settings.loadError !== "" || App.settings.writeError !== ""
            error: true
            text: App.settings.writeError !== "" ? App.settings.writeError : App.settings.loadError
        }
        BigButton {
            objectName: "createWalletButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapXL
            focus: true
            enabled: !page.loginError
            text: qsTr("CREATE NEW WALLET")
            onClicked: App.settings.createWallet()
        }
        DButton {
            objectName: "importWalletButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            enabled: !page.loginError
            text: qsTr("IMPORT WALLET")
            onClicked: App.settings.importWallet()
        }
        DButton {
            objectName: "jadeButton"
            visible: App.settings.jade.enabled
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapS
            Layout.preferredWidth: Theme.jadeRegisterWidth
            enabled: !page.loginError
            text: "JADE"
            icon.source: "qrc:/assets/jade.svg"
            icon.color: Theme.transparent
            onClicked: App.settings.jade.openImport()
        }
    }

    RowLayout {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gapL
        spacing: Theme.gapS
        DButton {
            objectName: "deleteWalletButton"
            visible: page.loginError
            text: qsTr("Delete wallet")
            onClicked: App.settings.deleteWallet()
        }
        DButton {
            objectName: "networkButton"
            text: qsTr("Network")
            onClicked: App.pageStatus.setStatus("networkAccessOnboarding")
        }
    }
}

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
    // In Chinese the China server becomes the choice for the next start, when
    // the page shows and whenever the language turns to Chinese on it; a
    // server the user chose stays (the settings keep that rule).
    Component.onCompleted: {
        forceActiveFocus()
        App.settings.firstLaunchLanguageChosen(App.language)
    }
    Connections {
        target: App
        function onLanguageChanged() { App.settings.firstLaunchLanguageChosen(App.language) }
    }
    readonly property bool loginError: App.wallet.serverLogin.variant === "error"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapXL, Theme.bigButtonWidth * 2)
        spacing: 0

        // The logo; its eighth tap opens the environment choice.
        AbstractButton {
            id: logo
            objectName: "logo"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 110
            implicitHeight: 108
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("BreVisto logo image")
            Accessible.description: qsTr("Change environment")
            onClicked: App.settings.logoTapped()
            Keys.onSpacePressed: e => { App.settings.logoTapped(); e.accepted = true }
            background: Rectangle {
                color: Theme.transparent
                radius: Theme.radius
                border.width: logo.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
            contentItem: Image {
                source: "qrc:/assets/logo.svg"
                sourceSize.width: 110
                sourceSize.height: 108
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
        }
        Title {
            Layout.fillWidth: true
            Layout.topMargin: Theme.firstLaunchTitleGap
            text: qsTr("Welcome in BreVisto")
        }
        BodyText {
            Layout.fillWidth: true
            Layout.topMargin: Theme.firstLaunchSubtitleGap
            text: qsTr("Settlement infrastructure for a digital era")
        }
        BodyText {
            objectName: "loginErrorText"
            Layout.fillWidth: true
            Layout.topMargin: Theme.firstLaunchErrorGap
            visible: page.loginError
            error: true
            text: qsTr("Connection issues detected. Check your network connection and restart the app.")
        }
        BodyText {
            objectName: "storeProblem"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            visible: App.settings.loadError !== "" || App.settings.writeError !== ""
            error: true
            text: App.settings.writeError !== "" ? App.settings.writeError : App.settings.loadError
        }
        DCustomTextBigButton {
            objectName: "createWalletButton"
            filled: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.firstLaunchButtonWidth
            Layout.preferredHeight: Theme.firstLaunchButtonHeight
            Layout.topMargin: page.loginError ? Theme.firstLaunchButtonsGapAfterError : Theme.firstLaunchButtonsGap
            focus: true
            enabled: !page.loginError
            text: qsTr("CREATE NEW WALLET")
            onClicked: App.settings.createWallet()
        }
        DButton {
            objectName: "importWalletButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.firstLaunchButtonGap
            Layout.preferredWidth: Theme.firstLaunchButtonWidth
            Layout.preferredHeight: Theme.firstLaunchButtonHeight
            enabled: !page.loginError
            text: qsTr("IMPORT WALLET")
            onClicked: App.settings.importWallet()
        }
        DButton {
            objectName: "jadeButton"
            visible: App.settings.jade.enabled
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.firstLaunchButtonGap
            Layout.preferredWidth: Theme.firstLaunchButtonWidth
            Layout.preferredHeight: Theme.firstLaunchButtonHeight
            enabled: !page.loginError
            text: "JADE"
            spacing: Theme.firstLaunchIconGap
            icon.width: Theme.jadeLogoSize
            icon.height: Theme.jadeLogoSize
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
        LangSelector {
            objectName: "languageSelector"
            languages: App.settings.languages
        }
        DButton {
            objectName: "networkButton"
            implicitWidth: 170
            implicitHeight: 39
            text: qsTr("Network")
            icon.source: "qrc:/assets/network.svg"
            icon.width: 24
            icon.height: 24
            onClicked: App.pageStatus.setStatus("networkAccessOnboarding")
        }
    }
}

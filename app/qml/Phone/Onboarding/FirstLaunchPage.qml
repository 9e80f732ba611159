import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// No wallet yet: create one, import a recovery phrase or use a Jade; the
// language and the network settings; eight taps on the upper part open the
// hidden environment choice.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    readonly property bool loginError: App.wallet.serverLogin.variant === "error"
    Component.onCompleted: {
        App.settings.firstLaunchShown()
        if (visible) App.settings.firstLaunchLanguageShown(App.language)
    }
    // Each time the page is put on screen, and at each change of language
    // while it is, Chinese chooses the China server for the next start.
    onVisibleChanged: if (visible) App.settings.firstLaunchLanguageShown(App.language)
    Connections {
        target: App
        function onLanguageChanged() { if (page.visible) App.settings.firstLaunchLanguageShown(App.language) }
    }
    // The first page has no way back inside the app.
    Keys.onBackPressed: e => { e.accepted = true; App.wallet.goBack() }

    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sizes.side
        anchors.rightMargin: sizes.side
        spacing: 0

        // The upper part: every tap outside its two controls counts.
        Item {
            id: upper
            Layout.fillWidth: true
            Layout.preferredHeight: upperColumn.implicitHeight
            MouseArea {
                objectName: "firstLaunchTapArea"
                anchors.fill: parent
                onClicked: App.settings.firstLaunchTapped()
            }
            ColumnLayout {
                id: upperColumn
                width: parent.width
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM
                    LangSelector {
                        objectName: "languageSelector"
                        Layout.preferredWidth: sizes.langWidth
                        languages: App.settings.languages
                    }
                    Item { Layout.fillWidth: true }
                    AbstractButton {
                        id: networkButton
                        objectName: "networkButton"
                        Layout.preferredHeight: sizes.topRowHeight
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("Network")
                        onClicked: App.settings.openNetworkDialog()
                        Keys.onReturnPressed: e => { networkButton.clicked(); e.accepted = true }
                        // The outlined text button of the phone-style theme.
                        leftPadding: Theme.outlinedTextButtonTheme.padding
                        rightPadding: Theme.outlinedTextButtonTheme.padding
                        contentItem: Row {
                            spacing: Theme.gapS
                            IconImage {
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/assets/onboarding/network.svg"
                                sourceSize.width: sizes.iconSize
                                sourceSize.height: sizes.iconSize
                                color: Theme.accent
                                Accessible.ignored: true
                            }
                            Label {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Network")
                                color: Theme.outlinedTextButtonTheme.foreground
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.outlinedTextButtonTheme.textSize
                            }
                        }
                        background: Rectangle {
                            objectName: "networkButtonOutline"
                            radius: Theme.outlinedTextButtonTheme.radius
                            color: networkButton.down ? Qt.rgba(1, 1, 1, 0.1) : Theme.transparent
                            border.width: networkButton.visualFocus ? 2 * Theme.outlinedTextButtonTheme.borderWidth
                                                                    : Theme.outlinedTextButtonTheme.borderWidth
                            border.color: networkButton.visualFocus ? Theme.white : Theme.outlinedTextButtonTheme.borderColor
                        }
                    }
                }
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapXL
                    source: "qrc:/assets/logo.svg"
                    sourceSize.width: sizes.logoWidth
                    sourceSize.height: sizes.logoHeight
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapXL
                    text: qsTr("Welcome in BreVisto")
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text22
                    font.weight: Theme.weightBold
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM
                    text: qsTr("BreVisto is the easiest way to send, receive and swap on the Liquid network.")
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "loginErrorText"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM
                    visible: page.loginError
                    text: qsTr("Connection issues detected. Check your network connection and restart the app.")
                    color: Theme.danger
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "chinaServerNotice"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM
                    visible: App.settings.chinaServerPending
                    text: qsTr("The BreVisto server for China will be used from the next start. You can change it under Network.")
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
        }

        Item { Layout.fillHeight: true }

        PhoneBigButton {
            objectName: "createWalletButton"
            Layout.fillWidth: true
            enabled: !page.loginError
            text: qsTr("CREATE NEW WALLET")
            onClicked: App.settings.createWallet()
        }
        PhoneBigButton {
            objectName: "importWalletButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: App.settings.enableJade ? 0 : sizes.bottomMargin
            enabled: !page.loginError
            filled: false
            outlined: true
            labelColor: Theme.white
            text: qsTr("IMPORT WALLET")
            onClicked: App.settings.importWallet()
        }
        PhoneBigButton {
            id: jadeButton
            objectName: "jadeButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: sizes.bottomMargin
            visible: App.settings.enableJade
            enabled: !page.loginError
            filled: false
            outlined: true
            Accessible.name: "JADE"
            onClicked: App.settings.jade.openImport()
            contentItem: Item {
                implicitHeight: jadeRow.implicitHeight
                opacity: jadeButton.enabled ? 1 : 0.5
                Row {
                    id: jadeRow
                    anchors.centerIn: parent
                    spacing: Theme.gapS
                    IconImage {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/assets/onboarding/jade.svg"
                        sourceSize.width: sizes.iconSize
                        sourceSize.height: sizes.iconSize
                        color: Theme.white
                        Accessible.ignored: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "JADE"
                        color: Theme.white
                        font: jadeButton.font
                    }
                }
            }
        }
    }
}

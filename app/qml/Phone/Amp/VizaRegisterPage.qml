import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The VIZa login through the Auth eID app.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    closeAction: () => amp.closeRegistration()
    Keys.onBackPressed: e => { e.accepted = true }

    AmpRegisterScreen { id: amp; role: "vizaRegister" }
    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/onboarding/viza_logo.svg"
            sourceSize.width: sizes.vizaLogoWidth
            sourceSize.height: sizes.vizaLogoHeight
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.leftMargin: sizes.side
            Layout.rightMargin: sizes.side
            text: qsTr("Register in your AMP ID with VIZa using Auth eID")
            color: Theme.white
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: sizes.bodyLarge
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.preferredHeight: info.implicitHeight + Theme.gapL + Theme.gapS
            color: Theme.transparent
            ColumnLayout {
                id: info
                anchors.top: parent.top
                anchors.topMargin: Theme.gapL
                width: parent.width
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    source: "qrc:/assets/onboarding/autheid_logo.svg"
                    sourceSize.width: sizes.autheidLogo
                    sourceSize.height: sizes.autheidLogo
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.leftMargin: sizes.autheidSide
                    Layout.rightMargin: sizes.autheidSide
                    Layout.topMargin: sizes.securitiesGap
                    text: qsTr("To register AMP ID with VIZa, you will need an Auth eID app")
                    color: Theme.white
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: lower.implicitHeight + 2 * sizes.titleTop
            color: Theme.barBlue
            ColumnLayout {
                id: lower
                anchors.centerIn: parent
                width: parent.width - 2 * sizes.autheidInfoSide
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Don't have the Auth eID App? ")
                    color: Theme.white
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                AbstractButton {
                    objectName: "autheidSiteLink"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: linkText.implicitWidth
                    implicitHeight: linkText.implicitHeight
                    onClicked: amp.openAutheidSite()
                    contentItem: Label {
                        textFormat: Text.PlainText
                        id: linkText
                        text: qsTr("Get started here")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "vizaLoginButton"
            Layout.fillWidth: true
            Layout.leftMargin: sizes.side
            Layout.rightMargin: sizes.side
            Layout.bottomMargin: Theme.gapXL
            boldLabel: true
            text: qsTr("REGISTER")
            onClicked: amp.login()
        }
        ServiceBottomPanel {
            Layout.fillWidth: true
            host: amp.vizaHost
            onOpen: amp.openVizaSite()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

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
        Repeater {
            model: [qsTr("Create an account on the STOKR web site."),
                    qsTr("Verify your identity there."),
                    qsTr("Add the AMP ID of this wallet to your STOKR account.")]
            delegate: Label {
                textFormat: Text.PlainText
                required property string modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: index === 0 ? Theme.gapL : Theme.gapS
                Layout.leftMargin: sizes.side
                Layout.rightMargin: sizes.side
                text: qsTr("%1. %2").arg(index + 1).arg(modelData)
                color: Theme.white
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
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
}

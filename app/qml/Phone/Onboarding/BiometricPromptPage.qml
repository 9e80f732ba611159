import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Whether the stored recovery phrase of a new or an imported wallet is
// protected by biometric authentication. Shown only where the platform
// offers it; the answer is stored once, a second tap meanwhile does nothing.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true }

    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sizes.side
        anchors.rightMargin: sizes.side
        spacing: 0
        BiometricLogo {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: sizes.pictureTop
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            Layout.leftMargin: sizes.titleSide - sizes.side
            Layout.rightMargin: sizes.titleSide - sizes.side
            text: qsTr("Do you wish to activate biometric authentication?")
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
            Layout.topMargin: Theme.gapS + Theme.gapXS
            text: qsTr("Protect your keys by enabling biometric authentication")
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "biometricYesButton"
            Layout.fillWidth: true
            enabled: !App.settings.biometricBusy
            text: qsTr("YES")
            onClicked: App.settings.biometricAnswer(true)
        }
        PhoneBigButton {
            objectName: "biometricNotNowButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: Theme.gapM
            enabled: !App.settings.biometricBusy
            filled: false
            text: qsTr("NOT NOW")
            onClicked: App.settings.biometricAnswer(false)
        }
    }
}

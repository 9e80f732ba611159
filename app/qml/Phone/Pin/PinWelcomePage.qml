import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// Whether the new or imported wallet is protected by a PIN.
BreVistoScaffold {
    id: page
    property string screen
    readonly property bool newWallet: screen === "NewWalletPinWelcome"
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true }

    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: sizes.side
            width: parent.width - 2 * sizes.side
            height: Math.max(page.height, implicitHeight)
            spacing: 0
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: sizes.pictureTop
                source: "qrc:/assets/onboarding/locker2.svg"
                sourceSize.width: sizes.lock2Width
                sourceSize.height: sizes.lock2Height
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXL
                text: qsTr("Do you wish to set a PIN to protect your wallet?")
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
                text: qsTr("Protect your wallet with the PIN")
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapL }
            PhoneBigButton {
                objectName: "pinYesButton"
                Layout.fillWidth: true
                text: qsTr("YES")
                onClicked: App.settings.pinWelcomeYesPhone(page.newWallet)
            }
            PhoneBigButton {
                objectName: "pinNotNowButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                Layout.bottomMargin: Theme.gapM
                filled: false
                text: qsTr("NOT NOW")
                onClicked: App.settings.pinWelcomeNotNowPhone(page.newWallet)
            }
        }
    }
}

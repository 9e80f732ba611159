import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The wallet exists but is locked: a tap anywhere, or UNLOCK, unlocks it.
// Back does nothing here.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    PhoneSizes { id: sizes }
    focus: true
    Component.onCompleted: phone.lockedShown()
    Keys.onBackPressed: e => { e.accepted = true }

    TapHandler {
        enabled: !page.phone.loginBusy
        onTapped: page.phone.unlock()
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item { Layout.preferredHeight: 92; Layout.fillHeight: true }
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/logo.svg"
            sourceSize.width: 158
            sourceSize.height: 158
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Item { Layout.preferredHeight: page.phone.loginBusy ? 332 : 236; Layout.fillHeight: true }
        PulsingDots {
            objectName: "unlockBusy"
            Layout.alignment: Qt.AlignHCenter
            visible: page.phone.loginBusy
        }
        IconImage {
            Layout.alignment: Qt.AlignHCenter
            visible: !page.phone.loginBusy
            source: App.settings.usePin ? "qrc:/assets/phone/locker.svg" : "qrc:/assets/phone/fingerprint.svg"
            sourceSize.width: sizes.lockIcon
            sourceSize.height: sizes.lockIcon
            color: Theme.white
            Accessible.ignored: true
        }
        PhoneText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            visible: !page.phone.loginBusy
            text: App.settings.usePin ? qsTr("Unlock your wallet") : qsTr("Touch to unlock")
        }
        PhoneText {
            objectName: "unlockError"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.leftMargin: Theme.gapL
            Layout.rightMargin: Theme.gapL
            visible: !page.phone.loginBusy && page.phone.unlockError !== ""
            text: page.phone.unlockError
            color: Theme.danger
            wrapMode: Text.Wrap
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.preferredHeight: 14 }
        PhoneBigButton {
            objectName: "unlockButton"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapL
            Layout.rightMargin: Theme.gapL
            Layout.topMargin: Theme.gapS
            Layout.bottomMargin: 14
            visible: !page.phone.loginBusy
            text: qsTr("UNLOCK")
            focus: true
            onClicked: page.phone.unlock()
        }
    }
}

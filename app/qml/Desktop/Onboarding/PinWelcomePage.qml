import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// After a wallet was created or imported: protect it with a PIN?
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapXL, Theme.bigButtonWidth * 2)
        spacing: Theme.gapM
        Title {
            Layout.fillWidth: true
            text: qsTr("Protect your wallet with a PIN")
        }
        BodyText {
            Layout.fillWidth: true
            text: qsTr("A PIN of 6 to 8 digits will be asked every time the wallet opens.")
        }
        BodyText {
            objectName: "secretStoreProblem"
            Layout.fillWidth: true
            visible: App.settings.secretStoreProblem !== ""
            error: true
            text: App.settings.secretStoreProblem
        }
        BigButton {
            objectName: "pinYesButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            focus: true
            text: qsTr("YES")
            onClicked: App.settings.pinWelcomeYes()
        }
        DButton {
            objectName: "pinNotNowButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            text: qsTr("NOT NOW")
            onClicked: App.settings.pinWelcomeNotNow()
        }
    }
}

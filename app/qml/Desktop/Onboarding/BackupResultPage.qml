import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The backup check's outcome.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property bool passed: screen === "DNewWalletBackupCheckSucceed"
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapXL, Theme.bigButtonWidth * 2)
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: page.passed ? qsTr("Well done!") : qsTr("Oops!") }
        BodyText {
            Layout.fillWidth: true
            text: page.passed ? qsTr("Your backup is correct. Keep the recovery phrase safe.")
                              : qsTr("Some words did not match. Look at your recovery phrase again.")
        }
        BigButton {
            objectName: "backupResultButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            focus: true
            text: page.passed ? qsTr("CONTINUE") : qsTr("RETRY")
            onClicked: page.passed ? App.settings.finishBackup() : App.settings.showBackup()
        }
    }
}

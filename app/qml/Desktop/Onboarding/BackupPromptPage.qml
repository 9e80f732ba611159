import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A new wallet: back its recovery phrase up now, or later.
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
        Title { Layout.fillWidth: true; text: qsTr("Back up your wallet") }
        BodyText {
            Layout.fillWidth: true
            text: qsTr("Your recovery phrase is the only way to restore the wallet. Write it down and keep it safe.")
        }
        BigButton {
            objectName: "backupNowButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            focus: true
            enabled: !App.settings.backupSkipped
            text: qsTr("BACKUP MY WALLET")
            onClicked: App.settings.showBackup()
        }
        DButton {
            objectName: "skipBackupButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            enabled: !App.settings.backupSkipped
            text: qsTr("SKIP FOR NOW")
            onClicked: App.settings.skipBackup()
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: App.settings.backupSkipped
            running: visible
        }
    }
}

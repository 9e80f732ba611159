import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The typed phrase is not a valid recovery phrase.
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
        Title { Layout.fillWidth: true; text: qsTr("Oops!") }
        BodyText {
            Layout.fillWidth: true
            text: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
        }
        BigButton {
            objectName: "importRetryButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            focus: true
            text: qsTr("RETRY")
            onClicked: App.pageStatus.setStatus("importWallet")
        }
    }
}
